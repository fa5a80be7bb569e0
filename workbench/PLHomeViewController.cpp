/*
 * Fills the home list from one PLHomeHandel and turns taps on its rows into pushed screens.
 * viewDidLoad builds the list, raises the pop-ups that are due and starts a load; appearances and
 * pulls call setHomeData again. Answers land in the handel's model, which the nested Table reads
 * afresh for a cell and the tap handlers read to choose a screen. The user's role decides both how
 * many rows there are and what an item index means, so those two places must change together. The
 * consent is raised before the survey invitation, because the invitation looks at policyPresenter_
 * to decide whether it has to wait.
 */
#include "workbench/PLHomeViewController.h"

#include <string>

#include "analytics/PLOwnerRootViewController.h"
#include "analytics/PLPocketZServeClientViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/text/PLString.h"
#include "order_centre/PLHomeOrderCenterViewController.h"
#include "platform/device/PushClient.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "property_files/PLPropertyFileController.h"
#include "ui/base/PLSettingsAlert.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLRefreshHeader.h"
#include "workbench/PLHomeFeatureScreens.h"
#include "workbench/PLMessageCenterListViewController.h"
#include "workbench/PLNotificationReminder.h"
#include "workbench/PLPolicyConsent.h"
#include "workbench/PLSatisfiedInvitation.h"
#include "workbench/home/PLEngineerFormReportTableViewCell.h"
#include "workbench/ranking/PLRankingListHomeViewController.h"
#include "workbench/report_forms/PLReportFormsViewController.h"

namespace {

// A namespace-scope object whose constructor does the registering at start-up, so nothing else
// here refers to it by name.
os::RegisterClass<PLHomeViewController> PLHomeViewControllerRegistration("PLHomeViewController");

constexpr const char* kNoticeMessage =
    "此应用程序没有打开通知权限，可能会影响消息通知\n在“设置-隐私-通知”中开启即可";

// Gives an empty string when nobody is signed in; reducedRole then finds no code and the page
// takes its full form.
std::string permission() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->permission() : std::string();
}

}  // namespace

// The list's data source and delegate. The page owns it, so it may point back at the page.
class PLHomeViewController::Table final : public ui::TableViewDataSource,
                                          public ui::TableViewDelegate {
 public:
  // Only stores the reference, because the page is still being constructed when it passes itself
  // in.
  explicit Table(PLHomeViewController& page) : page_(page) {}

  // The role is read again on every call. Leaving out row 3 is enough to hide the data report,
  // since that row is the default case in both switches below.
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return reducedRole() ? 3 : 4; }

  // Rows have fixed positions, so the row number alone picks the cell type. A failed dequeue or
  // cast gives a plain blank cell for rows 0, 1 and 3, because the list needs some cell for each
  // row it counted. Before the first answer there is no model, and those rows appear without
  // figures.
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    auto data = page_.homeHandelModel()->homeOtherModel();
    switch (indexPath.row) {
      case 0: {
        auto cell = std::dynamic_pointer_cast<PLHomeMissionIconCell>(
            tableView.dequeueReusableCellWithIdentifier(PLHomeMissionIconCell::kNibName));
        if (!cell) return std::make_shared<ui::TableViewCell>();
        cell->setDelegate(page_.weakSelf<PLHomeViewController>());
        if (data) {
          cell->setHomeWorkBenchModel(data->workBench);
          cell->noActivateLab().setText(os::format("%ld", data->noHandleCount));
          // A missing and an empty deliverNum both show as "0", so the label is not left blank
          // once a model is there.
          cell->approveNumLab().setText(
              data->deliverNum && !data->deliverNum->empty() ? *data->deliverNum : "0");
        }
        return cell;
      }
      case 1: {
        auto cell = std::dynamic_pointer_cast<PLHomeMyDataCell>(
            tableView.dequeueReusableCellWithIdentifier(PLHomeMyDataCell::kNibName));
        if (!cell) return std::make_shared<ui::TableViewCell>();
        cell->setDelegate(page_.weakSelf<PLHomeViewController>());
        if (data) cell->setInformationModel(data->workOrderInformation);
        return cell;
      }
      case 2: {
        auto cell = std::dynamic_pointer_cast<PLHomeCommonFunctionTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier(
                PLHomeCommonFunctionTableViewCell::kReuseIdentifier, indexPath));
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
        cell->setDelegate(page_.weakSelf<PLHomeViewController>());
        // Passed on even when there is no model yet, unlike the other rows, which skip their
        // setter in that case.
        cell->configEngneerModelWithEngneerModel(data);
        return cell;
      }
      default: {
        auto cell = std::dynamic_pointer_cast<PLEngineerFormReportTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier(
                PLEngineerFormReportTableViewCell::kReuseIdentifier));
        // configUI registers nothing for this identifier, so the first dequeue finds no cell and
        // it is loaded from its nib here. The tap block is set at that moment only, and a reused
        // cell keeps it. The block holds the page weakly because the page owns the list that holds
        // the cell.
        if (!cell) {
          cell = ui::Nib::loadFirst<PLEngineerFormReportTableViewCell>(
              PLEngineerFormReportTableViewCell::kNibName);
          if (!cell) return std::make_shared<ui::TableViewCell>();
          std::weak_ptr<PLHomeViewController> weak = page_.weakSelf<PLHomeViewController>();
          cell->setDidSelectMoreInformation([weak] {
            if (auto page = weak.lock()) page->formReportDidMoreInformation();
          });
        }
        if (data) cell->setReportModel(data->dataReport);
        return cell;
      }
    }
  }

  // Rows 0 and 2 scale with the list's width, the others are fixed. At a width of 375, row 0 is
  // 330 * 78 / 165 + 40 = 196 and row 2 is 315 * 27 / 63 + 80 = 215. The product must come before
  // the division: 78 / 165 taken on its own would be integer division and give 0.
  std::optional<double> heightForRowAtIndexPath(ui::TableView&,
                                                const ui::IndexPath& indexPath) override {
    const double width = page_.view()->bounds().width();
    switch (indexPath.row) {
      case 0:
        return (width - 45) * 78 / 165 + 40;
      case 1:
        return 447;
      case 2:
        return (width - 60) * 27 / 63 + 80;
      default:
        return 139;
    }
  }

 private:
  PLHomeViewController& page_;
};

PLHomeViewController::PLHomeViewController() : table_(std::make_shared<Table>(*this)) {
  // These blocks are the page's own members, so a plain `this` is enough; a copy kept beyond the
  // page's life would point at a destroyed object.
  homeMissionIconViewTapClick = [this](long tag) { homeMissionIconTapped(tag); };
  dealClickEventWithTag = [this](long tag) { dealClickWithTag(tag); };
}

// Something else may still hold the list view after the page is gone, and Table has a bare
// reference to the page. Detaching both roles keeps the list from asking a Table whose page no
// longer exists. There is no list to detach if the view was never loaded.
PLHomeViewController::~PLHomeViewController() {
  if (tableView_) {
    tableView_->setDataSource({});
    tableView_->setDelegate({});
  }
}

const std::shared_ptr<PLHomeHandel>& PLHomeViewController::homeHandelModel() {
  // Made on first use and then kept, so the requests, the rows and the taps work on the same
  // model.
  if (!homeHandelModel_) homeHandelModel_ = std::make_shared<PLHomeHandel>();
  return homeHandelModel_;
}

// Looks for each code anywhere in the permission string, so one match among several codes is
// enough: a string holding both "AP01" and "AP06" gives true.
bool PLHomeViewController::reducedRole() {
  const std::string role = permission();
  for (const char* code : {"AP02", "AP06", "AP07"})
    if (role.find(code) != std::string::npos) return true;
  return false;
}

// ---- Building the view ----

void PLHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  // The list must exist before setHomeData is called, since the answer is dropped for display when
  // tableView_ is null. The consent comes before popSatisfiedView, which would otherwise see no
  // open consent and put the invitation up at once.
  configUI();
  if (PLPolicyConsent::isDue()) popPolicyView();
  popSatisfiedView();
  setHomeData();
}

void PLHomeViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillAppear(animated);
  // The bar belongs to the whole navigation stack, so a screen shown in between may have hidden
  // it.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
  setHomeData();
}

void PLHomeViewController::configUI() {
  OS_ASSERT_MAIN_THREAD();
  auto content = plView();
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  // Zero switches height estimating off, so the list works with the exact values from
  // heightForRowAtIndexPath.
  tableView_->setEstimatedRowHeight(0);
  tableView_->setEstimatedSectionHeaderHeight(0);
  tableView_->setEstimatedSectionFooterHeight(0);
  tableView_->registerClass<PLHomeCommonFunctionTableViewCell>(
      PLHomeCommonFunctionTableViewCell::kReuseIdentifier);
  tableView_->registerNib(ui::Nib::nibWithName(PLHomeMissionIconCell::kNibName),
                          PLHomeMissionIconCell::kNibName);
  tableView_->registerNib(ui::Nib::nibWithName(PLHomeMyDataCell::kNibName),
                          PLHomeMyDataCell::kNibName);
  // The page owns the list, the list owns the header and the header owns this block; a strong
  // pointer to the page would close that circle and keep all of them alive.
  std::weak_ptr<PLHomeViewController> weak = weakSelf<PLHomeViewController>();
  tableView_->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto page = weak.lock()) page->setHomeData();
  }));
  tableView_->setDataSource(table_);
  tableView_->setDelegate(table_);
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  showNoticeReminderIfDue();
}

// ---- Pop-ups ----

bool PLHomeViewController::isAllowedNotification() {
  return os::PushClient::shared().currentNotificationSettingsTypes() != 0;
}

void PLHomeViewController::showNoticeReminderIfDue() {
  // The order matters: claimIfDue marks the reminder as shown, so it is asked only when
  // notifications are off. With notifications on, the waiting period is not used up.
  if (isAllowedNotification() || !PLNotificationReminder::claimIfDue()) return;
  if (auto* nav = navigationController()) PLPresentSettingsAlert(*nav, kNoticeMessage);
}

void PLHomeViewController::popPolicyView() {
  OS_ASSERT_MAIN_THREAD();
  // Keeps a second call from replacing a consent that is still on screen. Whether the consent is
  // due is not checked here; viewDidLoad does that before calling.
  if (policyPresenter_ && policyPresenter_->isPresenting()) return;
  policyPresenter_ = PLPolicyConsent::present(weakSelf<PLHomeViewController>());
}

void PLHomeViewController::policyViewClickWithClickType(std::int64_t clickType) {
  OS_ASSERT_MAIN_THREAD();
  // The card keeps its buttons live while it leaves: only the first answer counts.
  auto presenter = policyPresenter_;
  // The local copy of the pointer keeps the presenter alive through the answer, even if
  // policyPresenter_ changes meanwhile. Click types outside 0 to 3 are ignored.
  if (!presenter || !presenter->isPresenting() || clickType < 0 || clickType > 3) return;
  // With this answer the waiting invitation is given up. The flag is cleared before the answer is
  // passed on, so the block below finds nothing to show even if it runs.
  if (clickType == 2) satisfiedWaitsForConsent_ = false;
  std::weak_ptr<PLHomeViewController> weak = weakSelf<PLHomeViewController>();
  // The block brings up an invitation that popSatisfiedView held back. The flag goes down before
  // presenting, so a second run of the block shows nothing more.
  PLPolicyConsent::answer(*presenter, clickType, *this, [weak] {
    auto page = weak.lock();
    if (!page || !page->satisfiedWaitsForConsent_) return;
    page->satisfiedWaitsForConsent_ = false;
    page->presentSatisfiedPopView();
  });
}

void PLHomeViewController::popSatisfiedView() {
  OS_ASSERT_MAIN_THREAD();
  // Claiming comes before the look at the consent, so an invitation that has to wait is already
  // counted as shown and lives on only in satisfiedWaitsForConsent_.
  if (!PLSatisfiedInvitation::claimIfDue()) return;
  // Due with the consent: it waits for the user to agree.
  if (policyPresenter_ && policyPresenter_->isPresenting()) {
    satisfiedWaitsForConsent_ = true;
    return;
  }
  presentSatisfiedPopView();
}

void PLHomeViewController::presentSatisfiedPopView() {
  if (satisfiedPresenter_ && satisfiedPresenter_->isPresenting()) return;
  satisfiedPresenter_ = PLSatisfiedInvitation::present(weakSelf<PLHomeViewController>());
}

void PLHomeViewController::popViewClickToDetail(bool toDetail) {
  OS_ASSERT_MAIN_THREAD();
  // Same guard as for the consent: a tap that arrives when the invitation is no longer presenting
  // is ignored, and the local copy keeps the presenter alive during the answer.
  auto presenter = satisfiedPresenter_;
  if (!presenter || !presenter->isPresenting()) return;
  PLSatisfiedInvitation::answer(*presenter, toDetail, navigationController());
}

// ---- Reactions ----

void PLHomeViewController::pushFeature(const std::shared_ptr<ui::ViewController>& controller) {
  // The controller must not be null; callers pass a new object or test the pointer first. The flag
  // is set before the push because the push reads it.
  controller->setHidesBottomBarWhenPushed(true);
  if (auto* nav = navigationController()) nav->pushViewController(controller, true);
}

void PLHomeViewController::homeMissionIconTapped(long tag) {
  OS_ASSERT_MAIN_THREAD();
  // A tag without a screen gives a null pointer, and the tap then does nothing.
  if (auto screen = PLMissionCounterScreen(tag)) pushFeature(screen);
}

// Tags 11 and 12 open screens for one project and take its id and name from the loaded model. Any
// other tag goes to PLPersonalDataScreen and needs no project.
void PLHomeViewController::dealClickWithTag(long tag) {
  OS_ASSERT_MAIN_THREAD();
  auto data = homeHandelModel()->homeOtherModel();
  auto project = data ? data->workOrderInformation : nullptr;
  const std::string projectId = project ? project->projectId.value_or("") : "";
  const std::string projectName = project ? project->projectName.value_or("") : "";
  switch (tag) {
    case 11:
    case 12:
      // The id is empty when the model has not arrived, carries no project or has a project
      // without an id. Tapping 11 before the first answer therefore shows the toast and pushes
      // nothing.
      if (projectId.empty()) {
        PLToast::shareInstance().showMessage("暂无权限");
        return;
      }
      if (tag == 11) {
        PLUtilities::track("enter_serve_proprietor");
        auto owner = std::make_shared<PLOwnerRootViewController>();
        owner->setProjectId(projectId);
        owner->setProjectName(projectName);
        pushFeature(owner);
      } else {
        PLUtilities::track("enter_serve_project");
        auto served = std::make_shared<PLPocketZServeClientViewController>();
        served->setProjectIdString(projectId);
        served->setProjectNameString(projectName);
        pushFeature(served);
      }
      return;
    default:
      if (auto screen = PLPersonalDataScreen(tag)) pushFeature(screen);
      return;
  }
}

void PLHomeViewController::homeCommonDidSelectTableViewIndexPathRowOfItemWithItemIndex(
    int64_t itemIndex) {
  OS_ASSERT_MAIN_THREAD();
  // The reduced roles have their own item order: index 0 is the ranking list and any other index
  // the message centre. This path does not look at the model.
  if (reducedRole()) {
    if (itemIndex == 0)
      pushFeature(std::make_shared<PLRankingListHomeViewController>());
    else
      pushFeature(std::make_shared<PLMessageCenterListViewController>());
    return;
  }
  auto data = homeHandelModel()->homeOtherModel();
  // Item 0 is the order centre only when showGrabSheet is set; otherwise the items move up by one.
  // With it set, index 1 gives k = 1, the property files. Without it, index 0 gives k = 1, index 1
  // the ranking list and index 2 the message centre. A model that has not arrived counts as not
  // set.
  const int64_t k = data && data->showGrabSheet ? itemIndex : itemIndex + 1;
  switch (k) {
    case 0:
      pushFeature(std::make_shared<PLHomeOrderCenterViewController>());
      return;
    case 1: {
      PLUtilities::track("functions_archives");
      PLHomeCommonFunctionTableViewCell::notePropertyFileOpened();
      pushFeature(std::make_shared<PLPropertyFileController>());
      return;
    }
    case 2:
      PLUtilities::track("functions_billboard");
      pushFeature(std::make_shared<PLRankingListHomeViewController>());
      return;
    default:
      PLUtilities::track("functions_messagecenter");
      pushFeature(std::make_shared<PLMessageCenterListViewController>());
      return;
  }
}

void PLHomeViewController::formReportDidMoreInformation() {
  OS_ASSERT_MAIN_THREAD();
  auto user = PLSingleton::shareInstance().user();
  // A missing user, a missing code and an empty code all end in city code "1" below, while a
  // missing company name is passed as an empty string.
  const auto code = user ? user->companyCode() : std::nullopt;
  auto report = std::make_shared<PLReportFormsViewController>();
  report->setCityType(3);
  report->setViewShowType(3);
  report->setBatchName(user ? user->companyName().value_or("") : "");
  report->setCityCode(code && !code->empty() ? *code : "1");
  pushFeature(report);
}

// ---- Requests ----

void PLHomeViewController::setHomeData() {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLHomeViewController> weak = weakSelf<PLHomeViewController>();
  // Two independent requests start here, and either may answer first. Their blocks hold the page
  // weakly, so a closed page is not kept alive by a slow answer. The header is ended after each
  // outcome because the load may have come from a pull.
  homeHandelModel()->homeOtherRequest(
      nullptr,
      [weak] {
        auto page = weak.lock();
        if (!page || !page->tableView_) return;
        page->tableView_->reloadData();
        if (auto* header = page->tableView_->mj_header()) header->endRefreshing();
      },
      [weak](const std::optional<std::string>& message) {
        PLToast::shareInstance().showMessage(message.value_or(""));
        // A pull that failed ends too, keeping the figures shown.
        auto page = weak.lock();
        if (page && page->tableView_)
          if (auto* header = page->tableView_->mj_header()) header->endRefreshing();
      });
  // Each call takes the next number and its block remembers it. If loads 1 and 2 are both under
  // way, the answer to 1 finds t0Loads_ at 2 and is dropped, whichever order they arrive in.
  // Opening the page causes exactly this, as viewDidLoad and viewWillAppear both load.
  const uint64_t load = ++t0Loads_;
  homeHandelModel()->homeToGetCompanyT0(
      nullptr,
      [weak, load](const os::Value& result) {
        auto page = weak.lock();
        // Only a dictionary names the T0 companies; anything else keeps the list the session has.
        if (!page || load != page->t0Loads_ || !result.is_object()) return;
        // A dictionary without "T0" stores an empty value and so replaces the session's list,
        // unlike an answer that is no dictionary. A failed request changes nothing and shows no
        // message.
        PLSingleton::shareInstance().setT0CompanyIDArray(result.contains("T0") ? result["T0"]
                                                                               : os::Value());
      },
      [](const std::optional<std::string>&) {});
}
