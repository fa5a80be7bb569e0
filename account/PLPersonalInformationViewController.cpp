/*
 * Builds the personal tab and keeps it in step with the signed-in user held by PLSingleton.
 * viewDidLoad creates the views, starts observing organisation switches and fills the labels and
 * rows through setupDatsSeeting(), which the observer calls again later. The head image takes a
 * separate path: showHeadImage() runs on each appearance, puts up the role placeholder and then
 * fetches the user's own picture. The table reads its rows from leftContentArrary_, and their
 * positions there also decide which screen a tap opens.
 */
#include "account/PLPersonalInformationViewController.h"

#include "account/PLPersonalSeetinTableViewCell.h"
#include "account/PLSettingViewController.h"
#include "account/PLSwitchIdentityViewController.h"
#include "account/PLUserBasicInforViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "foundation/text/PLString.h"
#include "platform/os/Bundle.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLPersonalInformationViewController> PLPersonalInformationViewControllerScene(
    "Personal", "PLPersonalInformationViewController");

constexpr const char* kSwitchCompanyNotification = "com.switchCompany.notification.pelor";
constexpr double kRowHeight = 55;
constexpr double kHeadSide = 64;

// Three of the row titles use their own Chinese text as the key.
std::string localized(const std::string& key) {
  return os::Bundle::main().localizedString(key);
}

}  // namespace

void PLShowFetchedHeadImage(const std::shared_ptr<ui::ImageView>& view, const std::string& key) {
  // Held weakly, so a download still running does not keep the view of a closed screen alive.
  std::weak_ptr<ui::ImageView> image = view;
  PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
      {key},
      [image](const std::vector<ui::ImagePtr>& images) {
        // A key that could not be fetched comes back as the generic resource placeholder.
        auto shown = image.lock();
        // The resource placeholder has a name while a downloaded picture has none, so an empty
        // name marks the real image. Without this test a failed key would replace the role
        // placeholder already on screen.
        if (shown && !images.empty() && images.front() && images.front()->name().empty())
          shown->setImage(images.front());
      },
      [](const std::optional<std::string>&) {});
}

PLPersonalInformationViewController::PLPersonalInformationViewController() = default;
PLPersonalInformationViewController::~PLPersonalInformationViewController() = default;

// ---- Building the view ----

void PLPersonalInformationViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  // The views must exist before setupDatsSeeting() runs, since it writes to the labels and the
  // table without checking them.
  buildView();
  std::weak_ptr<PLPersonalInformationViewController> weak =
      weakSelf<PLPersonalInformationViewController>();
  observers_.observe(kSwitchCompanyNotification, [weak](const os::Notification&) {
    if (auto self = weak.lock()) self->setupDatsSeeting();
  });
  setupDatsSeeting();
}

void PLPersonalInformationViewController::buildView() {
  const double w = ui::Screen::main().bounds().width();
  view()->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, w, 200));
  header->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  view()->addSubview(header);

  userHeaderImgView_ = std::make_shared<ui::ImageView>();
  userHeaderImgView_->setFrame(ui::Rect(20, 70, kHeadSide, kHeadSide));
  userHeaderImgView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  userHeaderImgView_->layer().setCornerRadius(kHeadSide / 2);
  userHeaderImgView_->layer().setBorderWidth(3);
  userHeaderImgView_->layer().setBorderColor(PLColorFromHex("f7fffe"));
  userHeaderImgView_->setClipsToBounds(true);
  view()->addSubview(userHeaderImgView_);

  // The text starts 15 points right of the head image, at x = 20 + 64 + 15 = 99. On a screen 390
  // wide that leaves 390 - 99 - 20 = 271 for the labels.
  const double textX = 20 + kHeadSide + 15;
  userNameLab_ = std::make_shared<ui::Label>(ui::Rect(textX, 70, w - textX - 20, 28));
  userNameLab_->setFont(ui::Font::named("PingFangSC-Semibold", 20));
  userNameLab_->setTextColor(ui::Color::whiteColor());
  view()->addSubview(userNameLab_);
  userTypeLab_ = std::make_shared<ui::Label>(ui::Rect(textX, 100, w - textX - 20, 80));
  userTypeLab_->setFont(PLRegularFont(13));
  userTypeLab_->setTextColor(ui::Color::whiteColor());
  userTypeLab_->setNumberOfLines(4);
  view()->addSubview(userTypeLab_);

  // The card is exactly four rows tall, 4 * 55 = 220, and the table inside does not scroll, so a
  // fifth row would need a taller card. Its top at 190 overlaps the 200-point green header by 10.
  tableBGView_ = std::make_shared<ui::View>(ui::Rect(15, 190, w - 30, 4 * kRowHeight));
  tableBGView_->setBackgroundColor(ui::Color::whiteColor());
  tableBGView_->layer().setCornerRadius(6);
  tableBGView_->layer().setShadowColor(ui::Color::lightGray());
  tableBGView_->layer().setShadowOffset({0, 1});
  tableBGView_->layer().setShadowOpacity(1);
  view()->addSubview(tableBGView_);

  seetingTableView_ =
      std::make_shared<ui::TableView>(tableBGView_->bounds(), ui::TableViewStyle::Plain);
  seetingTableView_->layer().setCornerRadius(6);
  // The clipping sits on the table and the shadow on the card behind it. Clipping the card itself
  // would cut its shadow off.
  seetingTableView_->setClipsToBounds(true);
  seetingTableView_->setRowHeight(kRowHeight);
  seetingTableView_->setScrollEnabled(false);
  // shared_from_this() requires that a shared_ptr already owns the controller, so buildView()
  // cannot be called from the constructor.
  seetingTableView_->setDataSource(
      std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  seetingTableView_->setDelegate(
      std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  tableBGView_->addSubview(seetingTableView_);
}

void PLPersonalInformationViewController::setupDatsSeeting() {
  OS_ASSERT_MAIN_THREAD();
  auto user = PLSingleton::shareInstance().user();
  // With no user, or a user without a name, the helper receives an empty string. The label shows
  // "无" whenever its result is empty.
  const std::string name = PLString::nameOrPhoneEncryption(user ? user->name.value_or("") : "");
  userNameLab_->setText(name.empty() ? "无" : name);
  userTypeLab_->setText(user ? user->permissionName() : "");

  // No user and no organisation list both count as zero, and the row then reads "共0个".
  const size_t companies =
      user && user->companyStructures ? user->companyStructures->size() : size_t{0};
  // The order is fixed by other code: cellForRowAtIndexPath treats row 1 specially and
  // didSelectRowAtIndexPath maps rows 0, 2 and 3 to screens. Moving or inserting an entry means
  // changing both.
  leftContentArrary_ = {
      {{"titleName", os::format("%@人信息", localized("pl_common_entries"))},
       {"img", "pl_personal_update_geren_xinxi"}},
      {{"titleName", localized("我服务的组织")},
       {"img", "icon-服务"},
       {"info", os::format("共%lu个", static_cast<unsigned long>(companies))}},
      {{"titleName", localized("当前生效组织")},
       {"img", "icon-组织"},
       {"info", user ? user->companyName().value_or("") : ""}},
      {{"titleName", localized("设置")}, {"img", "icon-设置"}},
  };
  // The cell class has to be registered before the table asks for cells, as each one is dequeued
  // by this identifier. A refill after an organisation switch registers it again.
  seetingTableView_->registerClass(PLPersonalSeetinTableViewCell::kIdentifier, [] {
    return std::make_shared<PLPersonalSeetinTableViewCell>();
  });
  seetingTableView_->reloadData();
}

// ---- Reactions ----

void PLPersonalInformationViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillAppear(animated);
  // Repeated on each appearance because a screen opened from here may have shown the bar again
  // when it closed.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, true);
  showHeadImage();
}

void PLPersonalInformationViewController::showHeadImage() {
  auto user = PLSingleton::shareInstance().user();
  const std::string placeholder = PLRoleHeaderImageName(user ? user->permission() : "");
  // Set first on each appearance, so that a picture from an earlier key does not stay up when the
  // user now has none.
  userHeaderImgView_->setImage(ui::Image::named(placeholder));
  if (!user) return;
  // Kept on the user so that the full-screen head image page can show the same placeholder.
  user->headerImgNamePlace = placeholder;
  if (PLString::isNilOrEmpty(user->headImg)) return;
  PLShowFetchedHeadImage(userHeaderImgView_, *user->headImg);  // the placeholder stays till then
}

int64_t PLPersonalInformationViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(leftContentArrary_.size());
}

std::shared_ptr<ui::TableViewCell> PLPersonalInformationViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLPersonalSeetinTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLPersonalSeetinTableViewCell::kIdentifier,
                                                  indexPath));
  const size_t row = static_cast<size_t>(indexPath.row);
  // A row beyond the entries gets the dequeued cell without further setup instead of reading past
  // the end.
  if (row >= leftContentArrary_.size()) return cell;
  const Entry& entry = leftContentArrary_[row];
  // at() throws on a missing key, so each entry must carry "img" and "titleName". "info" is
  // optional and is looked up with find().
  cell->seetingImg().setImage(ui::Image::named(entry.at("img")));
  cell->seetingLab().setText(entry.at("titleName"));
  auto info = entry.find("info");
  // Cells are reused, so the text is cleared for rows without "info"; otherwise a count or
  // organisation name from another row could remain.
  cell->seetingInfoLab().setText(info == entry.end() ? "" : info->second);
  cell->isShowNew().setHidden(true);
  if (row == 1) {
    // The organisations row opens nothing, so it shows no arrow.
    cell->setAccessoryView(std::make_shared<ui::View>(ui::Rect(0, 0, 1, 30)));
  } else {
    // A cell last used for row 1 still carries the blank view, which must go before the arrow is
    // set.
    cell->setAccessoryView(nullptr);
    cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  }
  return cell;
}

void PLPersonalInformationViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                                  const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  std::shared_ptr<ui::ViewController> next;
  switch (indexPath.row) {
    case 0:
      next = std::make_shared<PLUserBasicInforViewController>();
      break;
    case 2:
      next = std::make_shared<PLSwitchIdentityViewController>();
      break;
    case 3:
      next = std::make_shared<PLSettingViewController>();
      break;
    // Row 1 ends here, as would any unknown row, so next is never null when it is pushed.
    default:
      return;
  }
  if (auto* nav = navigationController()) nav->pushViewController(next, true);
}
