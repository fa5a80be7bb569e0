#include "manager_home/PLManagerHomeViewController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "account/PLLoginViewModel.h"
#include "account/PLPersonalInformationViewController.h"
#include "analytics/PLOwnerRootViewController.h"
#include "analytics/PLPocketZServeClientViewController.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "foundation/text/PLString.h"
#include "manager_home/PLHomeAdminPocketZTableViewCell.h"
#include "manager_home/PLHomeAdministrictorTimeTableViewCell.h"
#include "manager_home/PLSinglePickerView.h"
#include "manager_home/PLSwitchCityViewController.h"
#include "missions/list/choosers/PLMissionChoosePropertyController.h"
#include "order_centre/PLHomeOrderCenterViewController.h"
#include "platform/device/PushClient.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "property_files/PLPropertyFileController.h"
#include "ui/base/PLSettingsAlert.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "workbench/PLHomeFeatureScreens.h"
#include "workbench/PLMessageCenterListViewController.h"
#include "workbench/PLNotificationReminder.h"
#include "workbench/PLPolicyConsent.h"
#include "workbench/PLSatisfiedInvitation.h"
#include "workbench/ranking/PLRankingListHomeViewController.h"

namespace {

os::RegisterClass<PLManagerHomeViewController> PLManagerHomeViewControllerRegistration(
    "PLManagerHomeViewController");

constexpr const char* kGroupRole = "AP03";
constexpr const char* kRegionRole = "AP04";
constexpr const char* kCompanyRole = "AP05";
constexpr const char* kPeriods[] = {"近一周", "近一月", "近一季", "近一年"};

std::string permission() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->permission() : std::string();
}

// The text of a dictionary's entry: a text as it is, a number as its decimal form, else "".
std::string textOf(const os::Value& dictionary, const char* key) {
  if (!dictionary.is_object()) return "";
  const auto found = dictionary.find(key);
  if (found == dictionary.end()) return "";
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number_integer()) return std::to_string(found->get<int64_t>());
  if (found->is_number()) {
    const double number = found->get<double>();
    return number == std::floor(number) && std::fabs(number) < 1e15
               ? std::to_string(static_cast<int64_t>(number))
               : os::format("%g", number);
  }
  return "";
}

// A decimal whole number, or the fallback for an empty text or anything else.
int64_t wholeNumberOr(const std::string& text, int64_t fallback) {
  size_t i = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size() || text.size() > 18) return fallback;
  for (size_t j = i; j < text.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(text[j]))) return fallback;
  return std::stoll(text);
}

// The owner analytics screens take the signed-in user's own scope, whatever the page shows: the
// company for "AP05", the region for "AP04", nothing for the other roles.
template <typename Screen>
void handOverUserScope(Screen& screen) {
  auto user = PLSingleton::shareInstance().user();
  const std::string role = permission();
  if (!user) return;
  if (role == kCompanyRole) {
    screen.setCompanyId(user->companyCode().value_or(""));
    screen.setCompanyName(user->companyName().value_or(""));
  } else if (role == kRegionRole) {
    screen.setAreaId(user->regionCode.value_or(""));
    screen.setAreaName(user->regionName.value_or(""));
  }
}

template <typename Screen>
std::shared_ptr<Screen> ownerAnalytics(const char* className) {
  auto screen = os::ClassRegistry::shared().create<Screen>(className);
  if (screen) handOverUserScope(*screen);
  return screen;
}

}  // namespace

PLManagerHomeViewController::PLManagerHomeViewController() {
  homeMissionIconViewTapClick = [this](long tag) { homeMissionIconTapped(tag); };
  dealClickEventWithTag = [this](long tag) { dealClickWithTag(tag); };
}

PLManagerHomeViewController::~PLManagerHomeViewController() = default;

const std::shared_ptr<PLHomeHandel>& PLManagerHomeViewController::homeHandelModel() {
  if (!homeHandelModel_) homeHandelModel_ = std::make_shared<PLHomeHandel>();
  return homeHandelModel_;
}

// ---- building the view ----

void PLManagerHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
  setupUI();
  loadHomeData();
  showSatisfactionInvitationIfNeeded();
  const std::string role = permission();
  cityType_ = role == kGroupRole ? "1" : role == kRegionRole ? "2" : "3";
}

void PLManagerHomeViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
  auto user = PLSingleton::shareInstance().user();
  if (user && !PLString::isNilOrEmpty(user->headImg) && headerView_) {
    std::weak_ptr<PLHomeHeaderView> header = headerView_;
    PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
        {*user->headImg},
        [header](const std::vector<ui::ImagePtr>& images) {
          if (auto view = header.lock(); view && !images.empty())
            view->iconImgView().setImage(images.front());
        },
        [](const std::optional<std::string>&) {});  // the role image stays
  }
  loadHomeData();
}

void PLManagerHomeViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  headerView_ = std::make_shared<PLHomeHeaderView>();
  std::weak_ptr<PLManagerHomeViewController> weak = weakSelf<PLManagerHomeViewController>();
  headerView_->setDidShowUserInfo([weak] {
    auto page = weak.lock();
    if (!page) return;
    auto board = ui::Storyboard::storyboardWithName("Personal");
    auto personal = board ? std::dynamic_pointer_cast<PLPersonalInformationViewController>(
                                board->instantiateViewControllerWithIdentifier(
                                    "PLPersonalInformationViewController"))
                          : nullptr;
    if (personal) page->pushFeature(personal);
  });

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(ui::Color::whiteColor());
  tableView_->setEstimatedRowHeight(0);
  tableView_->setEstimatedSectionHeaderHeight(0);
  tableView_->setEstimatedSectionFooterHeight(0);
  tableView_->registerClass<PLHomeCommonFunctionTableViewCell>(
      PLHomeCommonFunctionTableViewCell::kReuseIdentifier);
  // For every role, so that the rows follow a role that changes while the page exists.
  tableView_->registerNib(ui::Nib::nibWithName(PLHomeMissionIconCell::kNibName),
                          PLHomeMissionIconCell::kNibName);
  tableView_->registerNib(ui::Nib::nibWithName(PLHomeMyDataCell::kNibName),
                          PLHomeMyDataCell::kNibName);
  tableView_->setDataSource(weakSelf<PLManagerHomeViewController>());
  tableView_->setDelegate(weakSelf<PLManagerHomeViewController>());

  auto content = plView();
  content->addSubview(headerView_);
  headerView_->setHidden(true);
  content->addSubview(tableView_);
  headerView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(headerViewHeight_);
  });
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  showNotificationReminderIfDue();
}

// ---- the list ----

PLManagerHomeViewController::Row PLManagerHomeViewController::rowAt(int64_t row) const {
  if (permission() == kCompanyRole) {
    static constexpr Row kRows[] = {Row::MissionCounters, Row::MyData, Row::CommonFunctions,
                                    Row::DataReport, Row::Period};
    return row >= 0 && row < 5 ? kRows[row] : Row::None;
  }
  static constexpr Row kRows[] = {Row::CommonFunctions, Row::OwnerEntry, Row::DataReport};
  return row >= 0 && row < 3 ? kRows[row] : Row::Period;
}

int64_t PLManagerHomeViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return permission() == kCompanyRole ? 5 : 4;
}

std::optional<double> PLManagerHomeViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const double width = view()->bounds().width();
  switch (rowAt(indexPath.row)) {
    case Row::MissionCounters:
      return (width - 45) * 78 / 165 + 40;
    case Row::MyData:
      return 447;
    case Row::CommonFunctions:
      return (width - 60) * 27 / 63 + 80;
    case Row::OwnerEntry:
      return 130;
    case Row::DataReport:
      return 225;
    case Row::Period:
      return 332;
    case Row::None:
      break;
  }
  return 0;
}

std::shared_ptr<ui::TableViewCell> PLManagerHomeViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto result = homeHandelModel()->homeModel();
  auto city = result ? result->cityMap : nullptr;
  std::weak_ptr<PLManagerHomeViewController> weak = weakSelf<PLManagerHomeViewController>();
  switch (rowAt(indexPath.row)) {
    case Row::MissionCounters: {
      auto cell = std::dynamic_pointer_cast<PLHomeMissionIconCell>(
          tableView.dequeueReusableCellWithIdentifier(PLHomeMissionIconCell::kNibName));
      if (!cell) break;
      cell->setDelegate(weakSelf<PLManagerHomeViewController>());
      cell->setCityModel(city);
      cell->approveNumLab().setText(
          PLStringOrDefault(result ? result->deliverNum : std::nullopt, std::string("0")));
      return cell;
    }
    case Row::MyData: {
      auto cell = std::dynamic_pointer_cast<PLHomeMyDataCell>(
          tableView.dequeueReusableCellWithIdentifier(PLHomeMyDataCell::kNibName));
      if (!cell) break;
      cell->setDelegate(weakSelf<PLManagerHomeViewController>());
      cell->setCityModel(city);
      return cell;
    }
    case Row::CommonFunctions: {
      auto cell = std::dynamic_pointer_cast<PLHomeCommonFunctionTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(
              PLHomeCommonFunctionTableViewCell::kReuseIdentifier, indexPath));
      cell->setDelegate(weakSelf<PLManagerHomeViewController>());
      if (result) cell->configAdministractorModel(result);
      return cell;
    }
    case Row::OwnerEntry: {
      auto cell = std::dynamic_pointer_cast<PLHomeAdminPocketZTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(
              PLHomeAdminPocketZTableViewCell::kReuseIdentifier));
      if (!cell) {
        cell = std::make_shared<PLHomeAdminPocketZTableViewCell>(
            ui::TableViewCellStyle::Default, PLHomeAdminPocketZTableViewCell::kReuseIdentifier);
        cell->setDidSelectIndexBlock([weak](int64_t tag) {
          if (auto page = weak.lock()) page->dealClickWithTag(static_cast<long>(tag) + 10);
        });
      }
      cell->updateData(city);
      return cell;
    }
    case Row::DataReport: {
      auto cell = std::dynamic_pointer_cast<PLHomeAdminDataReportTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(
              PLHomeAdminDataReportTableViewCell::kReuseIdentifier));
      if (!cell) {
        cell = std::make_shared<PLHomeAdminDataReportTableViewCell>(
            ui::TableViewCellStyle::Default, PLHomeAdminDataReportTableViewCell::kReuseIdentifier);
        cell->setDelegate(weakSelf<PLManagerHomeViewController>());
      }
      cell->cityNameLab().setText(cityNameStr_);
      cell->updateData(result ? result->dataReport : nullptr);
      return cell;
    }
    case Row::Period: {
      auto cell = std::dynamic_pointer_cast<PLHomeAdministrictorTimeTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(
              PLHomeAdministrictorTimeTableViewCell::kReuseIdentifier));
      if (!cell) {
        cell = std::make_shared<PLHomeAdministrictorTimeTableViewCell>(
            ui::TableViewCellStyle::Default,
            PLHomeAdministrictorTimeTableViewCell::kReuseIdentifier);
        cell->setSiftTimeDidSelectBlock([weak](int64_t value) {
          if (auto page = weak.lock()) page->periodCellDidReport(value);
        });
      }
      if (result) {
        const std::shared_ptr<PLHomeOperationalIndicatorModel> periods[] = {
            result->oneWeek, result->oneMonth, result->aQuarterOf, result->oneYear};
        const auto index = timeIndexValue_ >= 0 && timeIndexValue_ < 4 ? timeIndexValue_ : 0;
        cell->updateData(periods[index], timeIndexValue_);
      }
      return cell;
    }
    case Row::None:
      break;
  }
  return std::make_shared<ui::TableViewCell>();
}

// ---- reactions ----

void PLManagerHomeViewController::pushFeature(
    const std::shared_ptr<ui::ViewController>& controller) {
  if (!controller) return;
  controller->setHidesBottomBarWhenPushed(true);
  if (auto* nav = navigationController()) nav->pushViewController(controller, true);
}

void PLManagerHomeViewController::applyCityInformation(const os::Value& city) {
  OS_ASSERT_MAIN_THREAD();
  // A choice without an id names no scope the server knows.
  const auto id = city.find("cityId");
  if (id == city.end() || !id->is_string() || id->get<std::string>().empty()) return;
  cityCodeStr_ = id->get<std::string>();
  cityNameStr_ = textOf(city, "cityName");
  cityType_ = textOf(city, "cityType");
  loadHomeData();
}

void PLManagerHomeViewController::reportFormsDidSelectCityInformation(const os::Value& city) {
  applyCityInformation(city);
}

void PLManagerHomeViewController::periodCellDidReport(int64_t value) {
  OS_ASSERT_MAIN_THREAD();
  if (value >= 0) return;
  auto picker = std::make_shared<PLSinglePickerView>(ui::Rect());
  picker->setDataArray(std::vector<std::string>(std::begin(kPeriods), std::end(kPeriods)));
  picker->setSelectIndex(timeIndexValue_);
  std::weak_ptr<PLManagerHomeViewController> weak = weakSelf<PLManagerHomeViewController>();
  picker->setDidSelectIndexValue([weak](int64_t index) {
    auto page = weak.lock();
    if (!page) return;
    page->timeIndexValue_ = index;
    if (page->tableView_) page->tableView_->reloadData();
  });
  picker->show();
}

void PLManagerHomeViewController::homeMissionIconTapped(long tag) {
  OS_ASSERT_MAIN_THREAD();
  pushFeature(PLMissionCounterScreen(tag));
}

void PLManagerHomeViewController::dealClickWithTag(long tag) {
  OS_ASSERT_MAIN_THREAD();
  if (tag == 11)
    pushFeature(ownerAnalytics<PLOwnerRootViewController>("PLOwnerRootViewController"));
  else if (tag == 12)
    pushFeature(
        ownerAnalytics<PLPocketZServeClientViewController>("PLPocketZServeClientViewController"));
  else
    pushFeature(PLPersonalDataScreen(tag));
}

void PLManagerHomeViewController::homeCommonDidSelectTableViewIndexPathRowOfItemWithItemIndex(
    int64_t itemIndex) {
  OS_ASSERT_MAIN_THREAD();
  // The row's tiles follow the role, so a position means a function only through the row's own
  // rule; this page never gives the row engineer data.
  using Cell = PLHomeCommonFunctionTableViewCell;
  switch (Cell::functionAt(itemIndex, nullptr)) {
    case Cell::OrderCentre:
      pushFeature(std::make_shared<PLHomeOrderCenterViewController>());
      return;
    case Cell::PropertyFile:
      openPropertyFile();
      return;
    case Cell::Ranking:
      PLUtilities::track("functions_billboard");
      pushFeature(std::make_shared<PLRankingListHomeViewController>());
      return;
    case Cell::MessageCentre:
      PLUtilities::track("functions_messagecenter");
      pushFeature(std::make_shared<PLMessageCenterListViewController>());
      return;
    default:
      return;
  }
}

class PLManagerHomeViewController::PropertyChoice final
    : public PLMissionChoosePropertyResultDelegate {
 public:
  explicit PropertyChoice(std::weak_ptr<PLManagerHomeViewController> home)
      : home_(std::move(home)) {}
  void propertyHasCompletedSelectionResultsDictionary(
      const PLMissionChoosePropertyResult& result) override {
    if (auto home = home_.lock()) home->showChosenPropertyFile(result);
  }

 private:
  std::weak_ptr<PLManagerHomeViewController> home_;
};

void PLManagerHomeViewController::openPropertyFile() {
  const auto remembered = PLHomeHandel::readPropertyFileHouseInformationHistory(0);
  if (!remembered || remembered->empty()) {
    // Nothing remembered: the location is chosen first, and the chooser opens the file.
    auto chooser = std::make_shared<PLMissionChoosePropertyController>();
    chooser->viewType = 1;
    chooser->reportRange = "0";
    chooser->penetrateType = 1;
    if (!propertyChoice_)
      propertyChoice_ = std::make_shared<PropertyChoice>(weakSelf<PLManagerHomeViewController>());
    chooser->delegate = propertyChoice_;
    pushFeature(chooser);
    return;
  }
  PLUtilities::track("functions_archives");
  PLHomeCommonFunctionTableViewCell::notePropertyFileOpened();
  auto file = std::make_shared<PLPropertyFileController>();
  PLMissionChoosePropertyResult last;
  last.models = *remembered;
  file->lastSelectDic = std::move(last);
  pushFeature(file);
}

void PLManagerHomeViewController::showChosenPropertyFile(
    const PLMissionChoosePropertyResult& chosen) {
  OS_ASSERT_MAIN_THREAD();
  // The chooser has counted the opening and remembered the location; the file gets it as a
  // remembered one, the same as the next opening from this page would.
  auto file = std::make_shared<PLPropertyFileController>();
  file->setHidesBottomBarWhenPushed(true);
  PLMissionChoosePropertyResult last;
  last.models = chosen.models;
  file->lastSelectDic = std::move(last);
  auto* nav = navigationController();
  if (!nav) return;
  auto stack = nav->viewControllers();
  const auto here = std::find_if(stack.begin(), stack.end(),
                                 [this](const auto& screen) { return screen.get() == this; });
  // The chooser pops itself once its result is handed over: the file goes just beneath it.
  if (here == stack.end() || here + 1 == stack.end()) {
    pushFeature(file);
    return;
  }
  stack.insert(stack.end() - 1, file);
  nav->setViewControllers(std::move(stack), false);
}

void PLManagerHomeViewController::dataReportCellDidClick(int64_t tag) {
  OS_ASSERT_MAIN_THREAD();
  if (tag == PLHomeAdminDataReportTableViewCell::kMoreTag) {
    auto report = std::make_shared<PLReportFormsViewController>();
    report->setDelegate(weakSelf<PLManagerHomeViewController>());
    report->setCityCode(cityCodeStr_);
    report->setBatchName(cityNameStr_);
    const int64_t level = wholeNumberOr(cityType_, 1);
    report->setCityType(level);
    report->setViewShowType(level);
    pushFeature(report);
    return;
  }
  if (tag != PLHomeAdminDataReportTableViewCell::kCityTag || permission() == kCompanyRole) return;
  auto cities = std::make_shared<PLSwitchCityViewController>();
  if (!cityNameStr_.empty()) {
    cities->setLastCityId(cityCodeStr_);
    cities->setLastCityName(cityNameStr_);
  }
  std::weak_ptr<PLManagerHomeViewController> weak = weakSelf<PLManagerHomeViewController>();
  cities->setDidSelectCityInfo([weak](const os::Value& city) {
    if (auto page = weak.lock()) page->applyCityInformation(city);
  });
  pushFeature(cities);
}

// ---- pop-ups ----

bool PLManagerHomeViewController::isNotificationEnabled() const {
  const auto& push = os::PushClient::shared();
  return !push.hasNotificationSettings() || push.currentNotificationSettingsTypes() != 0;
}

void PLManagerHomeViewController::showNotificationReminderIfDue() {
  if (isNotificationEnabled() || !PLNotificationReminder::claimIfDue()) return;
  ui::ViewController* presenter = navigationController();
  if (!presenter) presenter = this;
  PLPresentTitledSettingsAlert(*presenter, "未授权通知权限", "在“设置-隐私-通知”中开启即可");
}

void PLManagerHomeViewController::showSatisfactionInvitationIfNeeded() {
  OS_ASSERT_MAIN_THREAD();
  if (!PLSatisfiedInvitation::claimIfDue()) return;
  satisfiedPresenter_ = PLSatisfiedInvitation::present(weakSelf<PLManagerHomeViewController>());
}

void PLManagerHomeViewController::popViewClickToDetail(bool toDetail) {
  OS_ASSERT_MAIN_THREAD();
  // The card keeps its buttons live while it leaves: only the first answer counts.
  auto presenter = satisfiedPresenter_;
  if (!presenter || !presenter->isPresenting()) return;
  PLSatisfiedInvitation::answer(*presenter, toDetail, navigationController());
}

void PLManagerHomeViewController::policyViewClickWithClickType(std::int64_t clickType) {
  OS_ASSERT_MAIN_THREAD();
  if (clickType == 0 || clickType == 1) {
    PLPolicyConsent::showAgreement(*this, clickType);
    return;
  }
  auto presenter = satisfiedPresenter_;
  const bool showing = presenter && presenter->isPresenting();
  if (clickType == 2) {
    if (showing) {
      PLPolicyPopView::dismissAndTerminate(*presenter, PLPopupAnimationDuration);
    } else {
      // Nothing to take away: the dismissal is over at once.
      os::MainQueue::after(0.3, [] { ui::Application::shared().terminate(0); });
    }
    return;
  }
  if (showing) presenter->dismiss(PLPopupAnimationDuration);
  // The agreement is reported as read; the answer changes nothing here.
  std::make_shared<PLLoginViewModel>(nullptr, PLLoginViewModel::UpdateAgreementReadFlag)
      ->fetchUpdateAgreementReadFlag([](const os::Value&) {},
                                     [](const std::optional<std::string>&) {});
}

// ---- requests ----

void PLManagerHomeViewController::loadHomeData() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLHomeAdministratorRequestModel::model();
  auto user = PLSingleton::shareInstance().user();
  const std::string role = permission();
  if (!scopeTaken_ && !homeHandelModel()->homeModel()) {
    if (role == kGroupRole) {
      cityNameStr_ = "集团";
      cityCodeStr_ = "01";
    } else if (role == kRegionRole) {
      cityNameStr_ = PLStringOrDefault(user ? user->regionName : std::nullopt, std::string("无"));
      cityCodeStr_ = PLStringOrDefault(user ? user->regionCode : std::nullopt, std::string("无"));
    } else {
      cityNameStr_ =
          PLStringOrDefault(user ? user->companyName() : std::nullopt, std::string("无"));
      cityCodeStr_ =
          PLStringOrDefault(user ? user->companyCode() : std::nullopt, std::string("无"));
    }
  }
  scopeTaken_ = true;
  if (role == kCompanyRole) body->jurisdiction = role;
  body->accountId = user ? user->accountId.value_or("") : "";
  body->code = cityCodeStr_;
  std::weak_ptr<PLManagerHomeViewController> weak = weakSelf<PLManagerHomeViewController>();
  homeHandelModel()->homeRequest(
      body,
      [weak] {
        auto page = weak.lock();
        if (!page) return;
        auto result = page->homeHandelModel()->homeModel();
        auto user = PLSingleton::shareInstance().user();
        if (page->headerView_)
          page->headerView_->titleLabel().setText(
              (result ? result->greeting.value_or("") : std::string()) + "！" +
              (user ? user->name.value_or("") : std::string()));
        if (page->tableView_) page->tableView_->reloadData();
      },
      [](const std::optional<std::string>& message) {
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
