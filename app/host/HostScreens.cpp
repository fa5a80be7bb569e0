#include "app/host/HostScreens.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/host/DemoBatch.h"
#include "app/host/DemoBatchScope.h"
#include "app/host/DemoRXBatch.h"
#include "approvals/PLApproveResultInfomationViewController.h"
#include "approvals/quote/PLApprovalQuoteViewController.h"
#include "customers/info_file/PLUpdateCIFInfoHandle.h"
#include "customers/info_file/address/PLAddressSelectionPopView.h"
#include "inspection/acceptance/problems/PLAddProblemViewController.h"
#include "inspection/acceptance/problems/PLProblemListViewController.h"
#include "inspection/acceptance/problems/PLUIBaseTableViewController.h"
#include "inspection/rx/PLAdditionalProblemViewController.h"
#include "inspection/rx/PLCheckProblemViewController.h"
#include "inspection/rx/PLInspectionItemsViewController.h"
#include "inspection/rx/PLRXProblemDetailViewController.h"
#include "online_check/PLCheckOnlinePositionSelectViewController.h"
#include "online_check/PLCheckOnlineResourceListViewController.h"
#include "order_centre/PLChampionRankingAlertView.h"
#include "order_centre/PLHomeMonthFinishOrderView.h"
#include "order_centre/PLHomeOrderCollectViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "property_files/PLPropertyRepairAndComplaintsController.h"
#include "quotes/PLApprovalEnterViewController.h"
#include "rectification/PLCheckRelistViewController.h"
#include "rectification/PLMakeRecheckListViewController.h"
#include "rectification/PLProblemBatchRecheckViewController.h"
#include "rectification/PLProblemChooseEngineerViewController.h"
#include "rectification/PLProblemPastDetailViewController.h"
#include "rectification/PLProblemSendOrderViewController.h"
#include "ui/widgets/PLShadowButton.h"

namespace {

// Screens pushed from a tab leave the tab bar behind, as the workbench's functions do.
void pushedOverTheTabs(ui::ViewController& screen) {
  screen.setHidesBottomBarWhenPushed(true);
}

// The visit form's way in: the demo room's orders to choose from; confirming goes back, as the
// form does with the ids it takes.
void chooseVisitOrders(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  auto* orders = dynamic_cast<PLPropertyRepairAndComplaintsController*>(&screen);
  if (!orders) return;
  orders->roomId = "101001";
  orders->showState = 0;
  std::weak_ptr<ui::ViewController> weak = screen.weakSelf<ui::ViewController>();
  orders->confirmChoiceClickedBlock = [weak](const std::string&, std::uint64_t) {
    auto shown = weak.lock();
    if (shown && shown->navigationController())
      shown->navigationController()->popViewController(true);
  };
}

// The problem form of a new problem of the demo batch's water system, as a batch detail opens it.
void newProblemOfTheDemoBatch(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  DemoBatchScope::enter(screen, DemoBatch::open);
  if (auto* form = dynamic_cast<PLAddProblemViewController*>(&screen)) {
    form->setSysModel(DemoBatch::system());
    form->setStep(1);
  }
}

// The check problems of the demo batch's water system, over every acceptance position.
void problemsOfTheDemoBatch(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  DemoBatchScope::enter(screen, DemoBatch::open);
  if (auto* list = dynamic_cast<PLUIBaseTableViewController*>(&screen)) {
    list->statusTitle = "查验问题";
    list->sysModel = DemoBatch::system();
    list->step = 1;
  }
}

// The problem summary of the demo batch's water system, as a system detail opens it.
void problemSummaryOfTheDemoBatch(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  DemoBatchScope::enter(screen, DemoBatch::open);
  if (auto* list = dynamic_cast<PLProblemListViewController*>(&screen)) {
    list->setSys_id(DemoBatch::system()->sys_id);
    list->setStep(1);
  }
}

// The item entry of a demo quote's sub-classification, as the quote editor opens it.
void quoteItemsOfADemoClassification(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  auto* entry = dynamic_cast<PLApprovalEnterViewController*>(&screen);
  if (!entry) return;
  entry->model = PLEngineeringModel::model();
  entry->model->title = entry->model->key = "示例拆除";
  entry->subModel = PLSubEngineeringModel::model();
  entry->subModel->title = entry->subModel->key = "示例墙面";
  entry->projectId = "demo-p1";
}

// The approval trail of the demo settlement quote, as the approval history opens it; the demo
// account is the approver the trail waits for.
void theDemoQuoteTrail(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  if (auto* trail = dynamic_cast<PLApproveResultInfomationViewController*>(&screen)) {
    trail->setOrderId(70001);
    trail->setIsApproveHistory(true);
  }
}

// The demo settlement quote opened for approval, as its trail's approve button opens it. The
// opinion starts empty: a prefilled one would be sent whichever decision the person makes.
void theDemoQuoteForApproval(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  if (auto* quote = dynamic_cast<PLApprovalQuoteViewController*>(&screen)) quote->setOrderId(70001);
}

// A passed problem of the demo answers that was re-opened once, as the passed tab opens it.
void aPassedDemoProblem(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  if (auto* detail = dynamic_cast<PLProblemPastDetailViewController*>(&screen)) {
    detail->problemId = 30002;
    detail->isActivateOrder = "1";
  }
}

// The recheck persons of a demo problem, as the rectification detail hands them over; the
// chooser goes back with its choice.
void demoRecheckPersons(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  auto* chooser = dynamic_cast<PLProblemChooseEngineerViewController*>(&screen);
  if (!chooser) return;
  const std::pair<std::int64_t, const char*> people[] = {{701, "演示复验人"},
                                                         {702, "演示复验人乙"}};
  for (const auto& [id, name] : people) {
    auto person = PLCompanyModel::model();
    person->recheckPersonId = id;
    person->recheckPersonName = std::string(name);
    chooser->dataArray.push_back(person);
  }
  chooser->rightNowEngineer = chooser->dataArray.front();
  chooser->resultBlock = [](const std::shared_ptr<PLCompanyModel>&) {};
}

// The demo second-line room's problems, as the area check's tabs show them.
void problemsOfTheDemoRoom(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  DemoBatchScope::enter(screen, DemoRXBatch::open);
  if (auto* list = dynamic_cast<PLRXProblemListViewController*>(&screen)) {
    list->setRoomModel(DemoRXBatch::room());
    list->setTitleHeight(0);
  }
}

// The newest problem of the demo room's failed standard, as its lists open it.
void aProblemOfTheDemoRoom(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  DemoBatchScope::enter(screen, DemoRXBatch::open);
  if (auto* detail = dynamic_cast<PLRXProblemDetailViewController*>(&screen)) {
    detail->setModel(DemoRXBatch::problem());
    detail->setRoomModel(DemoRXBatch::room());
  }
}

// The demo room's failed standard, as a standard's card of the check list opens it.
void aStandardOfTheDemoRoom(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  DemoBatchScope::enter(screen, DemoRXBatch::open);
  if (auto* items = dynamic_cast<PLInspectionItemsViewController*>(&screen)) {
    items->setRoomModel(DemoRXBatch::room());
    items->setStandardModel(DemoRXBatch::standard());
  }
}

// The demo batch's problems to recheck, as the rectification home's recheck tab shows them to an
// inspection engineer.
void demoBatchProblemsToRecheck(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  auto* list = dynamic_cast<PLProblemSendOrderViewController*>(&screen);
  if (!list) return;
  list->status = "2";
  list->vcType = 0;
  list->batchName = "演示批次";
  list->setBatchId(301);
}

// The demo batch's problems as the rectification home hands them to a list of its own: read-only
// (the dispatch list) or selectable (the send-order list), under no state.
void demoBatchProblemsInAList(ui::ViewController& screen, std::uint64_t vcType) {
  pushedOverTheTabs(screen);
  auto* list = dynamic_cast<PLProblemSendOrderViewController*>(&screen);
  if (!list) return;
  list->vcType = vcType;
  list->batchName = "演示批次";
  list->setBatchId(301);
}
void demoBatchDispatchList(ui::ViewController& screen) {
  demoBatchProblemsInAList(screen, 1);
}
void demoBatchSendOrderList(ui::ViewController& screen) {
  demoBatchProblemsInAList(screen, 0);
}

// The demo batch's problems to rectify, as the rectification home's first tab shows them.
void demoBatchProblemsToRectify(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  auto* list = dynamic_cast<PLProblemSendOrderViewController*>(&screen);
  if (!list) return;
  list->status = "1";
  list->vcType = 0;
  list->batchName = "演示批次";
  list->setBatchId(301);
}

// The demo batch's recheck lists, as the batch recheck screen opens them.
void recheckListsOfTheDemoBatch(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  if (auto* lists = dynamic_cast<PLCheckRelistViewController*>(&screen)) lists->batchId = 301;
}

// The demo batch's batch recheck, as the rectification home opens it for its current batch.
void batchRecheckOfTheDemoBatch(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  auto* recheck = dynamic_cast<PLProblemBatchRecheckViewController*>(&screen);
  if (!recheck) return;
  recheck->batchId = 301;
  recheck->batchName = "演示批次";
  recheck->project_name = "演示项目";
}

// A recheck list of the demo batch's problems, fetched by the batch as in select-all mode.
void recheckListOfTheDemoBatch(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  auto* maker = dynamic_cast<PLMakeRecheckListViewController*>(&screen);
  if (!maker) return;
  maker->batchId = 301;
  maker->titleDic = {{"batchName", "演示批次"},
                     {"floorName", "演示项目"},
                     {"companyName", "演示物业"},
                     {"builderName", "演示建设公司、演示装饰公司"}};
}

// The ranking is a page of the order centre, below its bar: pushed alone, it starts under the
// navigation bar instead of behind it.
void rankingBelowTheBar(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  screen.setEdgesForExtendedLayout(ui::EdgeNone);
}

// The grab statistics with the two projects the demo engineer grabs in, as the order centre
// hands them over.
void statisticsOfTheDemoProjects(ui::ViewController& screen) {
  pushedOverTheTabs(screen);
  auto* page = dynamic_cast<PLHomeOrderCollectViewController*>(&screen);
  if (!page) return;
  PLHomeOrderCollectViewController::Projects projects;
  for (const auto& [name, id] : {std::pair<const char*, std::int64_t>{"示例花园", 8101},
                                 std::pair<const char*, std::int64_t>{"示例公馆", 8102}}) {
    auto project = PLOrderCenterListRoomProjectModel::model();
    project->productName = name;
    project->productId = id;
    projects.push_back(project);
  }
  page->setProjectArray(std::move(projects));
}

// The champion alert, which no screen shows, with a demo text.
std::string showChampionAlert() {
  if (!ui::Application::shared().keyWindow()) return "no key window";
  auto alert = std::make_shared<PLChampionRankingAlertView>();
  alert->alertInfoLab().setText("演示：恭喜您获得上周第1名");
  alert->show();
  return "";
}

// The filter pop-up, which no screen shows, with demo titles below the navigation bar. The pop-up
// leaves it to its user what confirming does: here 确认 takes it off the window, the choice going
// nowhere.
std::string showMonthFinishOrderFilter() {
  if (!ui::Application::shared().keyWindow()) return "no key window";
  auto filter = std::make_shared<PLHomeMonthFinishOrderView>(ui::Rect(0, 88, 0, 0));
  filter->setDataSourceArrary({"全部", "演示类型一", "演示类型二", "演示类型三", "演示类型四"});
  std::weak_ptr<ui::View> weak = filter;
  filter->confirmButton().addAction(
      [weak](ui::Control&) {
        if (auto shown = weak.lock()) shown->removeFromSuperview();
      },
      ui::TouchUpInside);
  filter->show();
  return "";
}

// The address chooser, which the customer information form will open, over the shipped tables.
std::string showAddressChooser() {
  if (!ui::Application::shared().keyWindow()) return "no key window";
  auto tables = std::make_shared<PLUpdateCIFInfoHandle>();
  tables->dealLocalDataArray();
  auto chooser = PLAddressSelectionPopView::initWithFrame();
  chooser->setAbroadArray(tables->abroadTable());
  chooser->setProvincesArray(tables->provincesTable());
  chooser->setCitiesArray(tables->citiesTable());
  chooser->setAreasArray(tables->areasTable());
  chooser->show();
  chooser->setResultArray({});
  return "";
}

// The position chooser as the room check opens it for a demo room whose living room has a
// material; the choice goes nowhere.
std::string showPositionChooser() {
  ui::ViewController* shown = HostScreens::shownController();
  if (!shown) return "no window shows a screen";
  auto chooser = std::make_shared<PLCheckOnlinePositionSelectViewController>();
  auto material = std::make_shared<PLInspectMaterialModel>();
  material->classTag = "客厅";
  chooser->setCurrentMaterials(PLCheckOnlinePositionSelectViewController::Materials{material});
  chooser->setSelectedPositions(
      PLCheckOnlinePositionSelectViewController::Names{"房间整体", "客厅"});
  chooser->selectedResult = [](const PLCheckOnlinePositionSelectViewController::Names&) {};
  shown->present(chooser, true);
  return "";
}

// A position's material grid as a room check page shows it: demo materials without files (the
// placeholder pictures), a video among them and one with a warning, then the camera item.
std::string showPositionMaterials() {
  ui::ViewController* shown = HostScreens::shownController();
  if (!shown) return "no window shows a screen";
  auto* nav = shown->navigationController();
  if (!nav) nav = dynamic_cast<ui::NavigationController*>(shown);
  if (!nav) return "no navigation stack is shown";
  auto list = std::make_shared<PLCheckOnlineResourceListViewController>("客厅");
  list->setHidesBottomBarWhenPushed(true);
  PLCheckOnlineResourceListViewController::Materials materials;
  for (const auto& [type, status] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 2}}) {
    auto m = std::make_shared<PLInspectMaterialModel>();
    m->classTag = "客厅";
    m->materialsType = type;
    m->approvalStatus = status;
    materials.push_back(m);
  }
  nav->pushViewController(list, true);
  list->setMaterials(materials);
  return "";
}

// A stack of its own for a screen that hides the bar of the stack it is on (HostScreen::ownStack).
class HostOwnStack final : public ui::NavigationController {
 public:
  using ui::NavigationController::NavigationController;
  void setNavigationBarHidden(bool hidden, bool animated) override {
    ui::NavigationController::setNavigationBarHidden(hidden && viewControllers().size() > 1,
                                                     animated);
  }
  std::shared_ptr<ui::ViewController> popViewController(bool animated) override {
    if (viewControllers().size() > 1) return ui::NavigationController::popViewController(animated);
    dismiss(animated);
    return nullptr;
  }
};

struct HostPopup {
  const char* className;
  std::string (*show)();
};
const HostPopup kHostPopups[] = {
    {"PLChampionRankingAlertView", showChampionAlert},
    {"PLHomeMonthFinishOrderView", showMonthFinishOrderFilter},
    {"PLAddressSelectionPopView", showAddressChooser},
    {"PLCheckOnlinePositionSelectViewController", showPositionChooser},
    {"PLCheckOnlineResourceListViewController", showPositionMaterials},
};

}  // namespace

const std::vector<HostScreen>& HostScreens::entries() {
  static const std::vector<HostScreen> table = {
      {"PLHomeViewController", "Engineer home page", pushedOverTheTabs},
      {"PLManagerHomeViewController", "Manager home page", pushedOverTheTabs},
      {"PLPersonalVideoViewController", "Training course", pushedOverTheTabs},
      {"PLPropertyRepairAndComplaintsController", "Repair and complaint orders of a visit",
       chooseVisitOrders},
      {"PLAddProblemViewController", "Check-acceptance problem form (demo batch)",
       newProblemOfTheDemoBatch},
      {"PLUIBaseTableViewController", "Check-acceptance problem options (demo batch)",
       problemsOfTheDemoBatch},
      {"PLApprovalEnterViewController", "Quote item entry (demo classification)",
       quoteItemsOfADemoClassification},
      {"PLProblemPastDetailViewController", "Passed rectification problem (demo problem)",
       aPassedDemoProblem},
      {"PLProblemChooseEngineerViewController", "Recheck-engineer chooser (demo persons)",
       demoRecheckPersons},
      {"PLProblemSendOrderViewController", "Rectification problems to recheck (demo batch)",
       demoBatchProblemsToRecheck},
      {"PLProblemSendOrderViewController", "Rectification dispatch list (demo batch)",
       demoBatchDispatchList},
      {"PLProblemSendOrderViewController", "Rectification send-order list (demo batch)",
       demoBatchSendOrderList},
      {"PLProblemSendOrderViewController", "Rectification problems to rectify (demo batch)",
       demoBatchProblemsToRectify},
      {"PLCheckRelistViewController", "Recheck lists (demo batch)", recheckListsOfTheDemoBatch},
      {"PLProblemBatchRecheckViewController", "Batch recheck (demo batch)",
       batchRecheckOfTheDemoBatch},
      {"PLMakeRecheckListViewController", "Recheck list picture (demo batch)",
       recheckListOfTheDemoBatch},
      {"PLUIListViewController", "Check-acceptance task platform", nullptr, true},
      {"PLProblemListViewController", "Check-acceptance problem summary (demo batch)",
       problemSummaryOfTheDemoBatch},
      {"PLCheckProblemViewController", "Second-line problems of a space (demo room)",
       problemsOfTheDemoRoom},
      {"PLAdditionalProblemViewController",
       "Second-line problems outside the standards (demo room)", problemsOfTheDemoRoom},
      {"PLRXProblemDetailViewController", "Second-line problem detail (demo room)",
       aProblemOfTheDemoRoom},
      {"PLInspectionItemsViewController", "Second-line check items of a standard (demo room)",
       aStandardOfTheDemoRoom},
      {"PLHouseHomeViewController", "House-inspection entrance", pushedOverTheTabs},
      {"PLApproveResultInfomationViewController", "Settlement quote approval trail (demo quote)",
       theDemoQuoteTrail},
      {"PLApprovalQuoteViewController", "Settlement quote approval (demo quote)",
       theDemoQuoteForApproval},
      {"PLHomeScambleCenterViewController", "Order pool with grab countdowns", pushedOverTheTabs},
      {"PLHomeScrambleListViewController", "Grab ranking", rankingBelowTheBar},
      {"PLHomeOrderCollectViewController", "Grab statistics (demo projects)",
       statisticsOfTheDemoProjects},
      {"PLHomePocketZSelectProjectViewController",
       "Owner dashboards project selection (steps of the signed-in role)", pushedOverTheTabs},
      {"PLChampionRankingAlertView", "Champion ranking alert (demo text)", nullptr},
      {"PLHomeMonthFinishOrderView", "Order filter pop-up (demo titles)", nullptr},
      {"PLAddressSelectionPopView", "Address chooser (shipped area tables)", nullptr},
      {"PLCheckOnlinePositionSelectViewController", "Online-check position chooser (demo room)",
       nullptr},
      {"PLCheckOnlineResourceListViewController", "Online-check materials of a position (demo)",
       nullptr},
  };
  return table;
}

std::string HostScreens::open(const std::string& className, const std::string& caption) {
  OS_ASSERT_MAIN_THREAD();
  const HostScreen* entry = nullptr;
  for (const auto& e : entries())
    if (e.className == className && (caption.empty() || e.caption == caption)) entry = &e;
  if (!entry) return "no screens-menu entry \"" + className + "\"";
  for (const auto& popup : kHostPopups)
    if (className == popup.className) return popup.show();
  auto screen = os::ClassRegistry::shared().create<ui::ViewController>(className);
  if (!screen) return "\"" + className + "\" is not a registered screen";
  ui::ViewController* shown = shownController();
  if (!shown) return "no window shows a screen";
  if (entry->setUp) entry->setUp(*screen);
  auto* nav = entry->ownStack ? nullptr : shown->navigationController();
  if (!nav && !entry->ownStack) nav = dynamic_cast<ui::NavigationController*>(shown);
  if (nav) {
    // The screen below may hide the bar (the workbench does); the screens' own openers show it
    // before they push, and a screen that wants none hides it again as it appears.
    if (nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, false);
    nav->pushViewController(screen, true);
    return "";
  }
  // No navigation stack is shown (or the screen needs one of its own): the screen comes in one
  // of its own, over the whole window.
  std::shared_ptr<ui::NavigationController> own =
      entry->ownStack ? std::make_shared<HostOwnStack>(screen)
                      : std::make_shared<ui::NavigationController>(screen);
  own->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  shown->present(own, true);
  return "";
}

ui::ViewController* HostScreens::shownController() {
  auto* window = ui::Application::shared().keyWindow();
  ui::ViewController* shown = window ? window->rootViewController().get() : nullptr;
  while (shown) {
    if (auto presented = shown->presentedViewController()) {
      shown = presented.get();
    } else if (auto* child = shown->shownChildViewController()) {
      shown = child;
    } else {
      break;
    }
  }
  return shown;
}

bool HostScreens::isPopup(const std::string& className) {
  for (const auto& popup : kHostPopups)
    if (className == popup.className) return true;
  return false;
}

std::string HostScreens::back() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController* shown = shownController();
  if (!shown) return "no window shows a screen";
  auto* nav = shown->navigationController();
  if (!nav) nav = dynamic_cast<ui::NavigationController*>(shown);
  if (nav && nav->viewControllers().size() > 1) {
    nav->popViewController(true);
    return "";
  }
  // The first screen of its stack: the stack (or the screen) goes if it was presented.
  ui::ViewController* top = nav ? static_cast<ui::ViewController*>(nav) : shown;
  for (ui::ViewController* c = top; c; c = c->parentViewController()) {
    if (c->presentingViewController()) {
      c->dismiss(true);
      return "";
    }
  }
  return "the screen shown is the first of its stack and was not presented";
}
