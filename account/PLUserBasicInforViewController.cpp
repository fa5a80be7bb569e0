#include "account/PLUserBasicInforViewController.h"

#include "account/PLPersonalBasicInfoTableViewCell.h"
#include "account/PLUpdateImailViewController.h"
#include "account/PLUpdateUserPhoneViewController.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr int64_t kPhoneRow = 1;
constexpr int64_t kMailRow = 2;

std::optional<std::string> masked(const std::optional<std::string>& text,
                                  std::string (*mask)(const std::string&)) {
  if (!text) return std::nullopt;
  return mask(*text);
}

}  // namespace

PLUserBasicInforViewController::PLUserBasicInforViewController()
    : listTitles_{"姓名", "手机", "邮箱", "账号", "承建商"} {
  if (auto user = PLSingleton::shareInstance().user()) {
    listDatas_ = {masked(user->name, PLString::nameOrPhoneEncryption),
                  masked(user->phone, PLString::nameOrPhoneEncryption),
                  masked(user->mail, PLString::emailEncryption),
                  masked(user->accountNumber, PLString::phoneEncryption), user->builderName};
  }
}

PLUserBasicInforViewController::~PLUserBasicInforViewController() = default;

void PLUserBasicInforViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("个人信息");
  auto user = PLSingleton::shareInstance().user();
  const std::string permission = user ? user->permission() : "";
  // Only a single builder's role has a builder company to show.
  if (permission != "AP07" && permission != "AP02") listTitles_.resize(4);

  listView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  listView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  listView_->setBackgroundColor(PLRGBColor(240, 240, 240));
  listView_->setRowHeight(56);
  listView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listView_->registerClass(PLPersonalBasicInfoTableViewCell::kIdentifier,
                           [] { return std::make_shared<PLPersonalBasicInfoTableViewCell>(); });
  listView_->setTableFooterView(std::make_shared<ui::View>());
  listView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  listView_->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(listView_);

  std::weak_ptr<PLUserBasicInforViewController> weak = weakSelf<PLUserBasicInforViewController>();
  observers_.observe(PLUpdatePhoneNumberNotification, [weak](const os::Notification&) {
    if (auto self = weak.lock()) self->updatePhone();
  });
}

void PLUserBasicInforViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLUserBasicInforViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, true);
}

void PLUserBasicInforViewController::updatePhone() {
  OS_ASSERT_MAIN_THREAD();
  auto user = PLSingleton::shareInstance().user();
  listDatas_[kPhoneRow] = user ? user->phone : std::nullopt;
  if (listView_) listView_->reloadData();
}

int64_t PLUserBasicInforViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(listTitles_.size());
}

std::shared_ptr<ui::TableViewCell> PLUserBasicInforViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLPersonalBasicInfoTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLPersonalBasicInfoTableViewCell::kIdentifier,
                                                  indexPath));
  const auto row = static_cast<size_t>(indexPath.row);
  if (row >= listTitles_.size()) return cell;
  cell->titleNameLab().setText(listTitles_[row]);
  cell->rightContent().setText(listDatas_[row].value_or(""));
  const bool opensEditor = indexPath.row == kPhoneRow || indexPath.row == kMailRow;
  cell->rightArrowImg().setImage(opensEditor ? ui::Image::named("icon_next") : nullptr);
  cell->setNeedsLayout();
  return cell;
}

void PLUserBasicInforViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, true);
  auto* nav = navigationController();
  auto user = PLSingleton::shareInstance().user();
  if (indexPath.row == kPhoneRow) {
    auto next = std::make_shared<PLUpdateUserPhoneViewController>();
    next->setCurrentPhoneNumber(user ? user->phone.value_or("") : "");
    if (nav) nav->pushViewController(next, true);
  } else if (indexPath.row == kMailRow) {
    auto next = std::make_shared<PLUpdateImailViewController>();
    next->setCurrentEmailString(user ? user->mail.value_or("") : "");
    std::weak_ptr<PLUserBasicInforViewController> weak = weakSelf<PLUserBasicInforViewController>();
    next->setUpdateSucessBlock([weak](const std::string& mail) {
      // In memory only: the stored user info keeps the old address until the next sign-in.
      if (auto current = PLSingleton::shareInstance().user()) current->mail = mail;
      if (auto self = weak.lock()) {
        self->listDatas_[kMailRow] = mail;
        if (self->listView_) self->listView_->reloadData();
      }
    });
    if (nav) nav->pushViewController(next, true);
  }
}
