#include "missions/list/contacts/PLMissionChooseContacterController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/list/edit/PLMissionAddContacterCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLocalizedText.h"

namespace {
ui::RegisterScene<PLMissionChooseContacterController> PLMissionChooseContacterControllerScene(
    "MissonNewOne", "PLMissionChooseContacterController");
ui::RegisterSegue addContacter("MissonNewOne", "PLMissionChooseContacterController",
                               PLMissionChooseContacterController::kAddContacterSegue,
                               "PLMissionAddContacterViewController");

constexpr double kRowHeight = 48;

std::string masked(const std::optional<std::string>& text) {
  const std::string none = PLLocalizedText("pl_common_None");
  if (PLString::isNilOrEmpty(text)) return none;
  return PLStringOrDefault(PLString::nameOrPhoneEncryption(*text), none);
}
}  // namespace

std::string PLMissionChooseContacterController::contactText(
    const std::optional<std::string>& name, const std::optional<std::string>& phone) {
  return masked(name) + "  " + masked(phone);
}

void PLMissionChooseContacterController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  initBarButtonWithTitle("选择联系人");

  addButton_ = ui::Button::make(ui::ButtonType::Custom);
  addButton_->setFrame({0, 0, 32, 32});
  addButton_->setImage(ui::Image::named("mission_addcontacter"), ui::StateNormal);
  std::weak_ptr<PLMissionChooseContacterController> weak =
      self<PLMissionChooseContacterController>();
  addButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->addContacterTap();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(addButton_));

  tableView_ = std::make_shared<ui::TableView>(view()->bounds());
  tableView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setDataSource(self<PLMissionChooseContacterController>());
  tableView_->setDelegate(self<PLMissionChooseContacterController>());
  tableView_->registerClass(PLMissionAddContacterCell::kReuseIdentifier,
                            [] { return std::make_shared<PLMissionAddContacterCell>(); });
  view()->addSubview(tableView_);
  view()->bringSubviewToFront(noContentView().get());
}

void PLMissionChooseContacterController::addContacterTap() {
  OS_ASSERT_MAIN_THREAD();
  performSegueWithIdentifier(kAddContacterSegue);
}

int64_t PLMissionChooseContacterController::numberOfRowsInSection(ui::TableView&, int64_t) {
  setHiddenNoContentView(!contactList.empty());
  if (contactList.empty()) {
    noContentView()->noContentImgView()->setImage(ui::Image::named("no_contacter"));
    noContentView()->noContentRemark()->setText("暂无可选联系人");
  }
  return static_cast<int64_t>(contactList.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionChooseContacterController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLMissionAddContacterCell>(
      tableView.dequeueReusableCellWithIdentifier(PLMissionAddContacterCell::kReuseIdentifier,
                                                  indexPath));
  const auto index = static_cast<std::size_t>(indexPath.row);
  const Row row = index < contactList.size() ? contactList[index] : nullptr;
  cell->personLabel().setText(row ? contactText(row->contactName, row->contactPhone) : "");
  cell->selectImgView().setHidden(!(row && row->ID && lastContactId && *row->ID == *lastContactId));
  return cell;
}

std::optional<double> PLMissionChooseContacterController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return kRowHeight;
}

void PLMissionChooseContacterController::didSelectRowAtIndexPath(ui::TableView&,
                                                                 const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto index = static_cast<std::size_t>(indexPath.row);
  if (index >= contactList.size()) return;
  if (resultBlock) resultBlock(contactList[index]);
  if (auto* nav = navigationController()) nav->popViewController(true);
}
