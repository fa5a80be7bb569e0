/*
 * Runs a screen that queries rooms and lists them under a tappable location bar. viewDidLoad
 * builds the bar, the search button and the table, then starts the location query or the
 * own-households query; both fill one request body and go through one handler object. A good
 * answer ends in showRooms, which reloads the table, and the table's callbacks read the rooms
 * straight from the handler. The chooser comes back through
 * propertyHasCompletedSelectionResultsDictionary, which rewrites the body and queries again.
 * Blocks hold the screen weakly, so an answer that arrives after it is gone does not touch it.
 */
#include "property_files/PLPropertyFileController.h"

#include "customers/portrait/PLCustomerVisitListViewController.h"
#include "customers/portrait/PLPropertyFileUserPortraitViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/text/PLString.h"
#include "missions/list/PLMissionUserRoles.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Font.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "property_files/PLPropertyDetailController.h"
#include "property_files/PLPropertySearchController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"

namespace {

os::RegisterClass<PLPropertyFileController> PLPropertyFileControllerRegistration(
    "PLPropertyFileController");

// Either role is enough. The answer decides two things: whether the location text starts with the
// company, and whether the chooser is opened with penetrateType 1.
bool isGovernorRole() {
  return PLMissionUserRoles::userHas("AP03") || PLMissionUserRoles::userHas("AP04");
}

// A name of the location's record, "无" when it has none.
std::string nameOf(const PLMissionChoosePropertyResult& result, const std::string& key,
                   std::optional<std::string> PLMissionPropertyInfoModel::*field) {
  // A missing record becomes nullopt and so takes the same default as a record whose field is
  // unset. The member pointer lets the caller pick which name is read.
  auto model = result.model(key);
  return PLStringOrDefault(model ? (*model).*field : std::nullopt, std::string("无"));
}

}  // namespace

PLPropertyFileController::PLPropertyFileController() = default;
PLPropertyFileController::~PLPropertyFileController() = default;

// ---- state ----

std::shared_ptr<ui::View> PLPropertyFileController::unitView() {
  OS_ASSERT_MAIN_THREAD();
  // unitLabel_ is made in here as well, so this has to run before anything writes to the label.
  if (unitView_) return unitView_;
  const double screenWidth = ui::Screen::main().bounds().width();
  const double middle = kUnitViewHeight / 2;
  unitView_ = std::make_shared<ui::View>();
  unitView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));

  auto flag = std::make_shared<ui::ImageView>(ui::Image::named("flag_gn_16_16"));
  flag->setFrame(ui::Rect(11, middle - 8, 16, 16));
  unitView_->addSubview(flag);

  // With a bar height of 40, middle is 20 and the label spans y 11.75 to 28.25. On a screen 375
  // wide it runs from x 28 to 342, which leaves 5 points before the arrow at 347.
  unitLabel_ = std::make_shared<ui::Label>(ui::Rect(28, middle - 8.25, screenWidth - 61, 16.5));
  unitLabel_->setTextAlignment(ui::TextAlignment::Left);
  unitLabel_->setFont(ui::Font::named("PingFangSC-Regular", 12));
  unitLabel_->setTextColor(PLColorFromHex("#666666"));
  unitLabel_->setText("无");
  unitView_->addSubview(unitLabel_);

  auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("online_greyarrow"));
  arrow->setFrame(ui::Rect(screenWidth - 28, middle - 3.25, 9, 6.5));
  unitView_->addSubview(arrow);

  // 39.5 plus 0.5 ends exactly at the bar's height of 40. The position is written out, so a change
  // of kUnitViewHeight has to be made here too.
  auto line = std::make_shared<ui::View>(ui::Rect(0, 39.5, screenWidth, 0.5));
  line->setBackgroundColor(PLColorFromHex("#E6E6E6").withAlpha(0.5));
  unitView_->addSubview(line);

  unitView_->setUserInteractionEnabled(true);
  // The screen holds this view and the view its gesture, so a strong pointer to the screen in the
  // block would close a cycle and keep them all alive.
  unitView_->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [weak = weakSelf<PLPropertyFileController>()](ui::GestureRecognizer&) {
        if (auto screen = weak.lock()) screen->choosePropertyClick();
      }));
  return unitView_;
}

std::shared_ptr<ui::TableView> PLPropertyFileController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (!tableView_) {
    tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
    tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    // Rows take their height from their cells' layout; 87 is an estimate until they are measured.
    tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
    tableView_->setEstimatedRowHeight(87);
    tableView_->setDataSource(weakSelf<PLPropertyFileController>());
    tableView_->setDelegate(weakSelf<PLPropertyFileController>());
  }
  return tableView_;
}

std::shared_ptr<PLPropertyFileHandel> PLPropertyFileController::propertyFileHandel() {
  OS_ASSERT_MAIN_THREAD();
  if (!propertyFileHandel_) propertyFileHandel_ = std::make_shared<PLPropertyFileHandel>();
  return propertyFileHandel_;
}

std::shared_ptr<PLPropertyFileRequestModel> PLPropertyFileController::fileRequestModel() {
  OS_ASSERT_MAIN_THREAD();
  if (!fileRequestModel_) fileRequestModel_ = PLPropertyFileRequestModel::model();
  return fileRequestModel_;
}

std::shared_ptr<PLNoContentInfromationView> PLPropertyFileController::errorView() {
  OS_ASSERT_MAIN_THREAD();
  // The view is sized from view()->frame() and starts hidden, so making it does not show it; the
  // failure path of searchResultData does that. A tap on it sends the own-households query again.
  if (!errorView_) {
    errorView_ = std::make_shared<PLNoContentInfromationView>(view()->frame());
    errorView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    errorView_->setHidden(true);
    view()->addSubview(errorView_);
    std::weak_ptr<PLPropertyFileController> weak = weakSelf<PLPropertyFileController>();
    errorView_->setClicked([weak] {
      if (auto screen = weak.lock()) screen->searchResultData();
    });
  }
  return errorView_;
}

std::shared_ptr<PLPropertyFileGuideView> PLPropertyFileController::guideView() const {
  auto popup = guidePopup_.lock();
  // Both pointers are weak, so remembering the guide does not prolong its life. A popup that is
  // gone or no longer presenting counts as no guide, even if the guide object still exists.
  if (!popup || !popup->isPresenting()) return nullptr;
  return guideView_.lock();
}

// ---- building the view ----

void PLPropertyFileController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // This must come before either query: the location branch writes to unitLabel_ and the other
  // disables rightButton_, and both are null until setupUI has run.
  setupUI();
  if (lastSelectDic)
    propertyHasCompletedSelectionResultsDictionary(*lastSelectDic);
  else
    searchResultData();
}

void PLPropertyFileController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // The bar belongs to the navigation controller, not to this screen, so it may arrive here hidden
  // by another one.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, animated);
}

void PLPropertyFileController::setupUI() {
  initBarButtonWithTitle(PLLocalizedText("pl_home_normal_function_house"));
  rightButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 24, 24));
  rightButton_->setImage(ui::Image::named("home_search"));
  std::weak_ptr<PLPropertyFileController> weak = weakSelf<PLPropertyFileController>();
  rightButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->searchClick();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightButton_));

  auto content = plView();
  auto bar = unitView();
  auto table = tableView();
  content->addSubview(bar);
  content->addSubview(table);
  // Constraints between views need them in one hierarchy, so both subviews are added first. The
  // table hangs from the bar's bottom and therefore follows kUnitViewHeight.
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kUnitViewHeight);
  });
  table->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(bar->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });
}

// ---- reactions ----

void PLPropertyFileController::propertyHasCompletedSelectionResultsDictionary(
    const PLMissionChoosePropertyResult& result) {
  OS_ASSERT_MAIN_THREAD();
  using Info = PLMissionPropertyInfoModel;
  const std::string project = nameOf(result, "projectModel", &Info::projectName);
  const std::string building = nameOf(result, "buildingModel", &Info::buildingName);
  const std::string stage = nameOf(result, "stageModel", &Info::stageName);
  const std::string unitName = nameOf(result, "unitModel", &Info::unitName);
  // This text is set before the query goes out and stays if the query fails; a good answer
  // replaces it in showRooms. Project A, building B, no stage and unit 1 give "A-B-无-1".
  if (isGovernorRole()) {
    const std::string company = nameOf(result, "companyModel", &Info::companyName);
    unitLabel_->setText(os::format("%@-%@-%@-%@-%@", company, project, building, stage, unitName));
  } else {
    unitLabel_->setText(os::format("%@-%@-%@-%@", project, building, stage, unitName));
  }
  // When viewDidLoad calls this, result is the value inside lastSelectDic, which is then copied
  // onto itself. After a visit to the chooser it replaces the remembered location.
  lastSelectDic = result;

  auto body = fileRequestModel();
  // A level without a record yields 0, and that 0 is still written to the body. Skipping it would
  // leave the id of an earlier choice in the shared body and mix two locations.
  auto idOf = [&result](const std::string& key, std::int64_t Info::*field) {
    auto model = result.model(key);
    return model ? (*model).*field : 0;
  };
  body->buildingId = idOf("buildingModel", &Info::buildingId);
  body->projectId = idOf("projectModel", &Info::projectId);
  body->stageId = idOf("stageModel", &Info::stageId);
  const std::int64_t floor = idOf("floorModel", &Info::floor);
  // Floor 0 means no floor and is sent as empty text, while 12 becomes "12". The empty text also
  // overwrites the floor of an earlier choice.
  body->floor = floor != 0 ? os::format("%ld", static_cast<long>(floor)) : std::string();
  auto unit = result.model("unitModel");
  const std::optional<std::string> unitValue = unit ? unit->unit : std::nullopt;
  // "无" is a display text for no unit, so it is sent as an empty string. A missing unit record or
  // an unset unit stays nullopt instead.
  body->unit = unitValue && *unitValue == "无" ? std::optional<std::string>("") : unitValue;
  mutebleKeywordSearchData();
}

void PLPropertyFileController::choosePropertyClick() {
  OS_ASSERT_MAIN_THREAD();
  auto chooser = std::make_shared<PLMissionChoosePropertyController>();
  // The chooser reports through this delegate, which leads back to
  // propertyHasCompletedSelectionResultsDictionary.
  chooser->delegate = weakSelf<PLPropertyFileController>();
  chooser->viewType = 1;
  chooser->reportRange = "0";
  // Before a first choice the chooser receives an empty result.
  chooser->lastSelectDic = lastSelectDic.value_or(PLMissionChoosePropertyResult{});
  if (isGovernorRole()) chooser->penetrateType = 1;
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLPropertyFileController::searchClick() {
  OS_ASSERT_MAIN_THREAD();
  PLUtilities::track("archives_searchpage");
  if (auto* nav = navigationController())
    nav->pushViewController(std::make_shared<PLPropertySearchController>(), true);
}

void PLPropertyFileController::showGuideView() {
  OS_ASSERT_MAIN_THREAD();
  auto* window = ui::Application::shared().keyWindow();
  // The rows of the new list must have their measured heights.
  tableView()->layoutIfNeeded();
  const auto rows = tableView()->indexPathsForVisibleRows();
  // The guide is positioned against the first visible row. Without a window or a row nothing is
  // shown and the key is not stored, so a later own list can try again.
  if (!window || rows.empty()) return;
  // The row's rectangle is in the table's coordinates, but the guide covers the whole screen,
  // hence the conversion. The button's top is measured up from the row's bottom edge, so it does
  // not depend on how tall the row's text has made it.
  const ui::Rect row = tableView()->rectForRowAtIndexPath(rows.front());
  const ui::Rect inWindow = tableView()->convertRectTo(row, window);
  const double buttonTop =
      inWindow.maxY() - PLPropertyFileListCell::kButtonHeight - PLPropertyFileListCell::kBottomGap;
  auto guide = PLPropertyFileGuideView::make(ui::Screen::main().bounds(), buttonTop);
  auto popup = ui::PopupPresenter::make(guide);
  popup->layout = ui::PopupLayout::Center;
  popup->slideStyle = ui::PopupSlideStyle::Fade;
  // A tap on the mask must not close the guide, because that would bypass resultBlock, where the
  // key is stored.
  popup->dismissOnMaskTouched = false;
  popup->maskColor = ui::Color(0, 0, 0, 0.6);
  // The popup is made around the guide, so a strong pointer to it in the guide's own block could
  // keep both alive.
  std::weak_ptr<ui::PopupPresenter> weakPopup = popup;
  // The key is written when the guide reports its end, not when it appears; if the app quits
  // halfway, the guide is shown again.
  guide->resultBlock = [weakPopup] {
    if (auto shown = weakPopup.lock()) shown->dismiss();
    auto& defaults = os::UserDefaults::standard();
    defaults.setString(kGuideKey, "1");
    defaults.synchronize();
  };
  popup->show(nullptr, 0.3, false);
  guidePopup_ = popup;
  guideView_ = guide;
}

void PLPropertyFileController::cellIndexButtonDidSelect(const PLPropertyFileListCell::Room& room,
                                                        long index) {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  // Every branch below reads the room and pushes onto nav, so both must be there. An index that
  // matches neither tag does nothing.
  if (!room || !nav) return;
  if (index == PLPropertyFileListCell::kPortraitTag) {
    nav->pushViewController(PLPropertyFileUserPortraitViewController::forRoom(*room), true);
  } else if (index == PLPropertyFileListCell::kVisitTag) {
    // The room's visits, for its id as text and its owners.
    auto visits = std::make_shared<PLCustomerVisitListViewController>();
    // A room without an id leaves the visits screen's roomId at its initial value.
    if (room->roomId) visits->roomId = std::to_string(*room->roomId);
    visits->ownerList = room->ownerList;
    nav->pushViewController(visits, true);
  }
}

int64_t PLPropertyFileController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The row count and the cells both read the handler's current rooms, so the table has to be
  // reloaded whenever these change, as showRooms does.
  return static_cast<int64_t>(propertyFileHandel()->searchRooms().size());
}

std::shared_ptr<ui::TableViewCell> PLPropertyFileController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  std::weak_ptr<PLPropertyFileController> weak = weakSelf<PLPropertyFileController>();
  return PLPropertyFileListCell::forRoom(
      tableView, propertyFileHandel()->searchRooms(), indexPath.row,
      [weak](ui::Button& sender, const PLPropertyFileListCell::Room& room) {
        // The button's tag is what tells the portrait button from the visit button.
        if (auto screen = weak.lock()) screen->cellIndexButtonDidSelect(room, sender.tag());
      });
}

void PLPropertyFileController::didSelectRowAtIndexPath(ui::TableView&,
                                                       const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto room =
      PLPropertyFileListCell::roomAt(propertyFileHandel()->searchRooms(), indexPath.row);
  // A row that yields no room is ignored, so the detail is not opened without one.
  if (!room) return;
  auto detail = std::make_shared<PLPropertyDetailController>();
  detail->roomID = room->roomId;
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}

// ---- requests ----

void PLPropertyFileController::showRooms() {
  // Both queries end here. An answer without a title clears the label instead of leaving the
  // previous location above the new rooms.
  unitLabel_->setText(propertyFileHandel()->searchResultTitle().value_or(""));
  // The argument says whether to hide the no-content view: true with rooms, false with an empty
  // list.
  setHiddenNoContentView(!propertyFileHandel()->searchRooms().empty());
  tableView()->reloadData();
}

void PLPropertyFileController::searchResultData() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::nullopt, 1);
  auto body = fileRequestModel();
  auto user = PLSingleton::shareInstance().user();
  // Read afresh for each own-households query; without a signed-in user the account is sent unset.
  body->appAccount = user ? user->accountId : std::nullopt;
  body->searchType = "1";
  // The search button stays disabled until an answer arrives, so each handler that can end the
  // wait has to enable it again.
  rightButton_->setEnabled(false);
  std::weak_ptr<PLPropertyFileController> weak = weakSelf<PLPropertyFileController>();
  propertyFileHandel()->propertyFileConditionalQuery(
      body,
      [weak] {
        // The HUD is closed before the screen is checked; otherwise leaving the screen during a
        // query would keep it up.
        PLLoading::dismissLoadingHUD();
        auto screen = weak.lock();
        if (!screen) return;
        // The field is read directly because errorView() would build the view just to hide it.
        if (screen->errorView_) screen->errorView_->setHidden(true);
        screen->rightButton_->setEnabled(true);
        screen->showRooms();
        const auto stored = os::UserDefaults::standard().stringForKey(kGuideKey);
        // This follows showRooms because the guide needs the reloaded rows. The location query has
        // no such step.
        if (stored.value_or("") != "1" && !screen->propertyFileHandel()->searchRooms().empty())
          screen->showGuideView();
      },
      [weak](const std::optional<std::string>& message) {
        auto screen = weak.lock();
        if (screen) {
          // The first failure creates the view here. It is then brought to the front so that the
          // bar and the table do not cover it.
          auto failure = screen->errorView();
          failure->setHidden(false);
          screen->view()->bringSubviewToFront(failure.get());
          screen->rightButton_->setEnabled(true);
        }
        PLLoading::dismissLoadingHUD();
        if (screen) PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLPropertyFileController::mutebleKeywordSearchData() {
  OS_ASSERT_MAIN_THREAD();
  auto body = fileRequestModel();
  // The location itself must already be in the body. appAccount is left as it stands.
  body->searchType = "2";
  PLLoading::showLoadingHUD(std::nullopt, 1);
  std::weak_ptr<PLPropertyFileController> weak = weakSelf<PLPropertyFileController>();
  propertyFileHandel()->propertyFileConditionalQuery(
      body,
      [weak] {
        PLLoading::dismissLoadingHUD();
        auto screen = weak.lock();
        if (!screen) return;
        // This answer may have superseded an own-households query, whose answer now never comes.
        screen->rightButton_->setEnabled(true);
        screen->showRooms();
      },
      [weak](const std::optional<std::string>& message) {
        // A failure here gives just the message: it neither raises errorView nor reloads the
        // table.
        PLLoading::dismissLoadingHUD();
        auto screen = weak.lock();
        if (!screen) return;
        screen->rightButton_->setEnabled(true);
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
