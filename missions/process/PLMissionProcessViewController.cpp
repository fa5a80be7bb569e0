/*
 * Runs the screen for adding a follow-up to a mission, with a contact, dispatch, plan and report
 * page inside progressShowScrollView_. viewDidLoad builds the pages and initUI finishes the set-up
 * a moment later: it picks the tabs, starts the loads, copies taskInfoModel into the forms'
 * request bodies and connects the forms' closures and delegates back to this class. User roles,
 * company codes and the mission's state decide what is shown and asked for. A report first uploads
 * its picture groups, counted down in finishGroup, and is then sent by missionProcessReport.
 * Successful submissions end in submissionSucceeded, which notifies other screens and leaves.
 */
#include "missions/process/PLMissionProcessViewController.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringDate.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/detail/postponement/PLMissionAppovalHandle.h"
#include "missions/list/PLMissionUserRoles.h"
#include "missions/list/edit/PLMissionToEditViewController.h"
#include "missions/list/records/PLMissionEditHandle.h"
#include "missions/list/records/PLMissionEditRequest.h"
#include "missions/list/records/PLMissionEditRequestModel.h"
#include "missions/process/PLMissionProcessPlanSubmitViewController.h"
#include "missions/process/PLMissionProcessRequest.h"
#include "missions/process/PLMissionProcessRequestPlanModel.h"
#include "missions/process/PLMissionProcessSelectWorkersViewController.h"
#include "missions/process/PLMissionWorkerLatitudeModel.h"
#include "missions/process/PLMissonRequestModel.h"
#include "missions/process/PLSelectEstimateCategoryViewController.h"
#include "missions/process/PLSelectPlanLevelFirstViewController.h"
#include "missions/process/PLSelectionWithNetViewController.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "quotes/PLApprovalAddViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/capture/PLSignatureViewController.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

ui::RegisterScene<PLMissionProcessViewController> PLMissionProcessViewControllerScene(
    "MissonProcess", "PLMissionProcessViewController");
// The segue's identifier is the string senderOrderAction performs and the destination is the class
// prepareForSegue tests for, so a change of name has to be made in those places too.
ui::RegisterSegue toWorkers("MissonProcess", "PLMissionProcessViewController",
                            "PLMissionProcessSelectWorkersViewController",
                            "PLMissionProcessSelectWorkersViewController");

using PLMissionUserRoles::companyHas;
using PLMissionUserRoles::userHas;
using PLMissionUserRoles::userSupportsFee;
using Page = PLMissionProcessScrollView::Page;
using Report = PLMissionProcessReportView;

// The order type that brings the dispatch and plan tabs; isRepairOrUntyped compares the mission's
// type with it exactly.
constexpr const char* kRepair = "维修";
// The tab titles are looked up under these keys. A title is also what identifies a tab: a tap
// passes the shown text, and setContentOffsetOfProgressShowScrollView compares it with the same
// lookups.
constexpr const char* kContactKey = "pl_mission_detail_buttonTitle_contactList";
constexpr const char* kSendOrderKey = "pl_mission_detail_buttonTitle_sendOrderList";
constexpr const char* kPlanKey = "pl_mission_detail_buttonTitle_planList";
constexpr const char* kReportKey = "pl_mission_detail_buttonTitle_reportList";
constexpr const char* kQuoteNotice = "发起报价并审批通过之后，才能进行跟进汇报";
// The refusal of the submission; its text differs from the notice's by one character, as users
// know it.
constexpr const char* kQuoteRefusal = "发起报价并审批通过之后，才能进行跟迸汇报";
constexpr const char* kNoBeforePhotos = "请上传维修前图片";
constexpr const char* kNoAfterPhotos = "请上传维修完成图片";
constexpr const char* kNoAcceptancePeople = "请联系后台管理员配置验收人";

// The upload groups of a report and their object-key prefixes.
enum Group : int {
  SignGroup = 1,
  // Used by the closing states, which upload the after photos at each press.
  AfterGroup = 2,
  // Used by the working states, which upload the after photos only when they differ from the last
  // successful upload. One attempt never starts both this group and AfterGroup.
  ChangedAfterGroup = 3,
  SideGroup = 4,
  BeforeGroup = 5
};
// Read with at(), which throws for a missing key, so a new group needs its entry here as well.
// Both after-photo groups share one prefix.
const std::map<int, const char*> kGroupPaths = {
    {SignGroup, "new/customerService/progressReport/sign"},
    {AfterGroup, "new/customerService/progressReport/img"},
    {ChangedAfterGroup, "new/customerService/progressReport/img"},
    {SideGroup, "new/customerService/progressReport/proofImg"},
    {BeforeGroup, "new/customerService/progressReport/beforeImg"},
};

// An absent text matches no option, so a mission without a state fails tests for particular
// states.
bool isOneOf(const std::optional<std::string>& text, std::initializer_list<const char*> options) {
  if (!text) return false;
  return std::any_of(options.begin(), options.end(),
                     [&](const char* option) { return *text == option; });
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// Keys "a" and "b" give "a,b", and an empty list gives an empty string. The comma depends on what
// has been written so far, so an empty first key leaves no comma before the second.
std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) out += (out.empty() ? "" : ",") + key;
  return out;
}

// Gives an empty string when no user is signed in or the user has no account number, so callers
// can compare and send it without a test.
std::string accountId() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->accountId.value_or("") : std::string();
}

// The shared end of a failed request. It needs no screen, so blocks can call it after the screen
// has gone; a missing message shows as empty text.
void toastFailure(const std::optional<std::string>& message) {
  PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(message.value_or(""));
}

}  // namespace

// One press of the report's save button: the keys each started group made, and the after photos
// it put up.
struct PLMissionProcessViewController::ReportAttempt {
  // Compared by the upload answers, so that an answer for an earlier press is recognized and
  // dropped.
  std::uint64_t id = 0;
  // An entry with an empty list still means that the group was started; missionProcessReport asks
  // for the entry itself and not for its length when it looks at the after photos.
  std::map<int, std::vector<std::string>> keys;
  // Taken when the upload starts. finishGroup remembers these and not the grid's present pictures,
  // which the user may have changed during the transfer.
  Photos afterPhotos;
};

PLMissionProcessViewController::PLMissionProcessViewController() = default;
PLMissionProcessViewController::~PLMissionProcessViewController() = default;

// ---- state
// ----------------------------------------------------------------------------------------

PLMissionProcessHandle& PLMissionProcessViewController::missionProcessHandle() {
  // Made on first use and kept for the life of the screen. It holds results between calls, such as
  // the close reasons, the workers, the rating template and the estimate categories, so a new
  // handler for each request would lose them.
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return *missionProcessHandle_;
}

PLMissionOSSHandle& PLMissionProcessViewController::missionOSSHandel() {
  // The object keys of an upload are read back from this handler right after the upload is
  // started, so both calls must reach the same object.
  if (!missionOSSHandel_) missionOSSHandel_ = std::make_shared<PLMissionOSSHandle>();
  return *missionOSSHandel_;
}

PLMissionMainteanceInformationHandel&
PLMissionProcessViewController::missionMainInformationHandel() {
  if (!missionMainInformationHandel_)
    missionMainInformationHandel_ = std::make_shared<PLMissionMainteanceInformationHandel>();
  return *missionMainInformationHandel_;
}

std::shared_ptr<PLMissionProcessReportView> PLMissionProcessViewController::reportForm() const {
  // The scroll view gives its forms out as weak pointers. The result is null before viewDidLoad
  // has made the pages, and the caller's pointer keeps the form alive while it is used. The three
  // accessors below work the same way.
  return progressShowScrollView_ ? progressShowScrollView_->reportView().lock() : nullptr;
}

std::shared_ptr<PLMissionProcessContactView> PLMissionProcessViewController::contactForm() const {
  return progressShowScrollView_ ? progressShowScrollView_->contactView().lock() : nullptr;
}

std::shared_ptr<PLMissionProcessSenderOrderView> PLMissionProcessViewController::senderForm()
    const {
  return progressShowScrollView_ ? progressShowScrollView_->senderOrderView().lock() : nullptr;
}

std::shared_ptr<PLMissionProcessPlanView> PLMissionProcessViewController::planForm() const {
  return progressShowScrollView_ ? progressShowScrollView_->planView().lock() : nullptr;
}

bool PLMissionProcessViewController::isRepairOrUntyped() const {
  // A missing mission and a missing or empty type count as repair. Such a screen therefore shows
  // all four tabs and loads the plan data and estimate categories.
  if (!taskInfoModel) return true;
  const auto& type = taskInfoModel->orderType;
  return !type || type->empty() || *type == kRepair;
}

std::string PLMissionProcessViewController::planTitle() const {
  // Users with AP02 or AP10 in a company that supports fees see the quote title in place of the
  // plan title. The title is worked out anew at each use, and the page switch accepts both texts.
  if ((userHas("AP02") || userHas("AP10")) && userSupportsFee()) return kPlanQuoteTitle;
  return PLLocalizedText(kPlanKey);
}

// ---- building the view
// ------------------------------------------------------------------------------

void PLMissionProcessViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  // The pages are built before initUI asks for the forms, and stay hidden until their tabs and
  // first page are settled. They become visible in initUI or, when a letter has to be loaded,
  // after that letter has arrived.
  progressShowScrollView_ = std::make_shared<PLMissionProcessScrollView>();
  progressShowScrollView_->buildPages();
  progressShowScrollView_->setHidden(true);
  // The pages fill the content view, under the navigation bar.
  progressShowScrollView_->setFrame(plView()->bounds());
  plView()->addSubview(progressShowScrollView_);
  initUI();
}

void PLMissionProcessViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
  // Only set when the signature pad was presented. The report page is shown again 0.02 s after the
  // return, and the flag is cleared with it, so an ordinary return to this screen leaves the page
  // alone.
  if (!presentReturn_) return;
  auto weak = weakSelf<PLMissionProcessViewController>();
  os::MainQueue::after(0.02, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->progressShowScrollView_->showPage(Page::ReportPage);
    self->presentReturn_ = false;
  });
}

void PLMissionProcessViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // Layout can run before viewDidLoad has made the pages.
  if (!progressShowScrollView_) return;
  progressShowScrollView_->setFrame(plView()->bounds());
}

void PLMissionProcessViewController::initUI() {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLMissionProcessViewController>();
  // The 0.02 s are longer than the 0.01 s of the set-up block below, so the pages appear with
  // their tabs and starting page already chosen.
  auto showPages = [weak] {
    os::MainQueue::after(0.02, [weak] {
      if (auto self = weak.lock()) self->progressShowScrollView_->setHidden(false);
    });
  };
  if (onlySendOrder) {
    initBarButtonWithTitle(
        PLLocalizedText("pl_mission_detail_progressCell_sendOrder_builderLetter"));
    // A letter shows the pages once it has loaded.
    if (letterCode.empty()) showPages();
  } else {
    showPages();
    initBarButtonWithTitle("新增跟进");
  }
  if (auto report = reportForm())
    report->setOrderStatus(taskInfoModel ? taskInfoModel->orderStatus.value_or("") : "");
  if (auto sender = senderForm())
    sender->setBtnSelectTag(taskInfoModel ? taskInfoModel->tag.value_or("") : "");

  // This block runs in a later turn of the main thread, after the rest of this method. The two
  // delegates made further down therefore exist by the time they are handed to the forms here.
  os::MainQueue::after(0.01, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // The tabs come before handelData because they may create classifyView_, which the
    // classification's answer fills. dealTaskInfo comes after handelData, so the loads started
    // there cannot count on the forms having their request bodies yet.
    self->setProgreeTypeChooseViewUI();
    self->imageViewsFirstDesign();
    self->progressShowScrollView_->setBasicUI(self->sendOrderType.value_or(""));
    self->handelData();
    auto report = self->reportForm();
    if (report) report->setPldelegte(self->reportDelegate_);
    if (auto plan = self->planForm()) plan->setPlDelegate(self->planDelegate_);
    if (self->taskInfoModel) self->dealTaskInfo();
    if (auto sender = self->senderForm()) sender->setShouldRepairHidden(self->onlySendOrder);
    if (report) {
      report->setTaskType(self->taskInfoModel ? self->taskInfoModel->orderType.value_or("") : "");
      report->setIsTherePlanList(self->isTherePlanList);
    }
    self->contactBlockToSub();
    self->senderOrderBlock();
    self->letterNextBlock();
    self->setUpAssignView();
    self->reportBlock();
  });

  // The plan form's requests.
  planDelegate_ = std::make_shared<PLMissionProcessPlanDelegate>();
  planDelegate_->nextToSubPlan = [weak](const PLPlanNodes& lines, const std::string& title,
                                        const std::string& totalTime, const std::string& content) {
    if (auto self = weak.lock()) self->nextToSubPlan(lines, title, totalTime, content);
  };
  planDelegate_->getPlanTypeWithDataArray =
      [weak](const PLPlanNodes& tree, std::shared_ptr<PLMissionPPlanRequestModel> model1,
             std::shared_ptr<PLMissionPPlanRequestModel> model2, std::int64_t level,
             PLMissionProcessPlanDelegate::TypeBlock block) {
        if (auto self = weak.lock())
          self->getPlanTypeWithDataArray(tree, std::move(model1), std::move(model2), level,
                                         std::move(block));
      };
  // The plan form's retry runs the same load as the first time, reading the stored plan and asking
  // the server again.
  planDelegate_->getDataAgainWhenNetErrorComing = [weak] {
    if (auto self = weak.lock()) self->configProcessPlanData();
  };

  // The report form's requests come back to this screen.
  reportDelegate_ = std::make_shared<PLProcessPushActionReportDelegate>();
  reportDelegate_->toDoSigningName = [weak] {
    if (auto self = weak.lock()) self->toDoSigningName();
  };
  reportDelegate_->toSelectApprovalMan = [weak] {
    if (auto self = weak.lock()) self->toSelectApprovalMan();
  };
  // Retries the template and the workers together, since the rating rows need both.
  reportDelegate_->toGetMouldAndWorkersAgain = [weak] {
    if (auto self = weak.lock()) self->handleWorkersArray();
  };
  reportDelegate_->toGetCloseRasonsAgain = [weak] {
    if (auto self = weak.lock()) self->handleColseResonsArray();
  };
  reportDelegate_->popToDealWithNoBuilderIDWhenColseMission = [weak] {
    if (auto self = weak.lock()) self->popToDealWithNoBuilderIDWhenColseMission();
  };
  reportDelegate_->pushToChooseEstimateCategory = [weak] {
    if (auto self = weak.lock()) self->pushToChooseEstimateCategory();
  };
  reportDelegate_->typeClickeToCloseMisson = [weak](const std::string& label) {
    if (auto self = weak.lock()) self->typeClickeToCloseMisson(label);
  };
}

void PLMissionProcessViewController::setProgreeTypeChooseViewUI() {
  OS_ASSERT_MAIN_THREAD();
  const std::string contact = PLLocalizedText(kContactKey);
  const std::string sendOrder = PLLocalizedText(kSendOrderKey);
  const std::string report = PLLocalizedText(kReportKey);
  const std::string plan = planTitle();
  const bool fee = userSupportsFee();
  const bool ap02 = userHas("AP02");
  const bool ap07 = userHas("AP07");
  // Without a mission the state is absent and none of the state rules below applies.
  const std::optional<std::string> status =
      taskInfoModel ? taskInfoModel->orderStatus : std::nullopt;

  // A dispatch-only screen has a single tab. Repair and untyped missions get four, other types
  // only contact and report.
  std::vector<std::string> items;
  if (onlySendOrder) {
    items = {sendOrder};
  } else if (isRepairOrUntyped()) {
    items = {contact, sendOrder, plan, report};
  } else {
    items = {contact, report};
  }

  // Hidden tabs: each step that decides replaces the list of the step before.
  hiddenTabs_.clear();
  // Hides dispatch for company code 010204, for AP02 users without fees, for AP07 users and for
  // missions whose isMnOpen is exactly "0". An absent isMnOpen does not hide it.
  if (companyHas("010204")) {
    hiddenTabs_ = {"派单"};
  } else if ((ap02 && !fee) || ap07 ||
             (taskInfoModel && taskInfoModel->isMnOpen.value_or("") == "0")) {
    hiddenTabs_ = {"派单"};
  }
  // With fees the list made above is replaced, not extended. An AP02 user without AP07 and AP10
  // loses only the plan tab here, even if dispatch was hidden a step earlier. A user with both
  // AP02 and AP10 but not AP07 keeps the earlier list.
  if (fee) {
    if (ap07)
      hiddenTabs_ = {"派单", "方案"};
    else if (!(ap02 && userHas("AP10")))
      hiddenTabs_ = {plan};
  }
  // A mission waiting to be accepted overrules the role rules: it opens on the report and the
  // other three tabs are hidden.
  const bool waiting = status && *status == "待受理";
  if (waiting) {
    typeTitle = report;
    hiddenTabs_ = {"联系", "派单", "方案"};
  }
  configStrips(items);

  // The opener may ask for a tab this user cannot see; the screen then starts on the contact page.
  // This runs after the hidden list is final, since an earlier test would miss the tabs added by
  // the later rules.
  if (typeTitle && contains(hiddenTabs_, *typeTitle)) typeTitle = "联系";
  // For AP02 users the two running states win over the tab the opener asked for, which is why this
  // follows the fallback.
  if (ap02 && isOneOf(status, {"实施中", "工长待派单"})) typeTitle = "汇报";
  if (ap02 && fee) setUpClassify();
  // An absent title is passed as an empty string, which the page switch answers with the contact
  // page.
  setContentOffsetOfProgressShowScrollView(typeTitle.value_or(""));
}

void PLMissionProcessViewController::configStrips(const std::vector<std::string>& items) {
  // The order must follow the page numbers, because the loop uses one index both for the title and
  // for the page.
  const std::string pageTitles[] = {PLLocalizedText(kContactKey), PLLocalizedText(kSendOrderKey),
                                    planTitle(), PLLocalizedText(kReportKey)};
  const bool waiting = taskInfoModel && taskInfoModel->orderStatus.value_or("") == "待受理";
  const double width = ui::Screen::main().bounds().width();
  // Leaves 30 for the two outer margins and 25.5 for the gaps, and shares the rest among four
  // tabs. A screen 375 wide gives (375 - 55.5) / 4 = 79.875 for each.
  const double itemWidth = (width - 30 - 25.5) / 4;
  auto weak = weakSelf<PLMissionProcessViewController>();
  for (int i = 0; i < PLMissionProcessScrollView::kPageCount; ++i) {
    auto& strip = progressShowScrollView_->strip(static_cast<Page>(i));
    std::vector<std::string> chosen;
    std::vector<std::string> others;
    // Each page has its own strip with its own tab fixed as chosen. The other tabs are listed as
    // not choosable, so a tap on one changes no selection but reaches the block below, which
    // switches the page. While the mission waits to be accepted, the report tab is the chosen one
    // on all strips.
    if (onlySendOrder) {
      chosen = {PLLocalizedText(kSendOrderKey)};
    } else {
      chosen = {waiting ? pageTitles[3] : pageTitles[i]};
      for (int j = 0; j < PLMissionProcessScrollView::kPageCount; ++j)
        if (j != i) others.push_back(pageTitles[j]);
    }
    strip.setIsSimple(true);
    strip.setCannotChoosedItems(others);
    strip.setShouldNotShowItems(hiddenTabs_);
    strip.setCannotItemClickBlock([weak](const std::string& item) {
      if (auto self = weak.lock()) self->setContentOffsetOfProgressShowScrollView(item);
    });
    // The strip reports its height through this block. The page index is captured by value, so
    // each height goes to the page that strip belongs to.
    strip.setMarginsRL(15, 32, itemWidth, 15, 4, PLMissionProcessScrollView::kStripMaxHeight, items,
                       chosen, [weak, i](double height) {
                         if (auto self = weak.lock())
                           self->progressShowScrollView_->setStripHeight(static_cast<Page>(i),
                                                                         height);
                       });
  }
}

// ---- pages
// ----------------------------------------------------------------------------------------

void PLMissionProcessViewController::setContentOffsetOfProgressShowScrollView(
    const std::string& title) {
  OS_ASSERT_MAIN_THREAD();
  // The keyboard is closed before the page changes, so no field of a page out of view stays
  // active.
  progressShowScrollView_->plAllFirstResponserResign();
  if (title == PLLocalizedText(kSendOrderKey)) {
    progressShowScrollView_->showPage(Page::SenderOrderPage);
  } else if (title == PLLocalizedText(kPlanKey) || title == kPlanQuoteTitle) {
    queryTaskIsExistConfirmPlanWithPlanIndex(Page::PlanPage);
  } else if (title == PLLocalizedText(kReportKey)) {
    // The page is shown even while a quote is pending. The notice lies on top of it, and the
    // submission makes the same test again before it sends.
    progressShowScrollView_->showPage(Page::ReportPage);
    if (quoteBlocksReport()) showQuoteNotice();
  } else {
    // Also takes the empty title and texts that match no tab.
    progressShowScrollView_->showPage(Page::ContactPage);
  }
}

void PLMissionProcessViewController::queryTaskIsExistConfirmPlanWithPlanIndex(int index) {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::string(), 0);
  PLLoading::dismissLoadingHUD();
  // The form's switch view is turned off before the page comes into sight. The index is cast to a
  // page without a range test, so callers must pass a valid page number.
  if (auto plan = planForm()) plan->showSwitchPlanView(false);
  progressShowScrollView_->showPage(static_cast<Page>(index));
}

bool PLMissionProcessViewController::quoteBlocksReport() const {
  // Needs fee support, the role AP02 and a state in which the quote is still to be made or
  // approved. Without a mission nothing is blocked. It is used when the report page opens and
  // again when a report is submitted, so both follow one rule.
  return userSupportsFee() && userHas("AP02") && taskInfoModel &&
         isOneOf(taskInfoModel->orderStatus, {"待报价", "报价审批中"});
}

void PLMissionProcessViewController::presentPop(
    const std::shared_ptr<PLCancelConfirmLabelsPopView>& pop,
    std::function<void(const std::string& title)> chosen) {
  auto presenter = ui::PopupPresenter::make(pop);
  presenter->layout = ui::PopupLayout::Center;
  presenter->slideStyle = ui::PopupSlideStyle::Shrink;
  // A touch beside the pop-up does not close it; the user has to press one of its buttons.
  presenter->dismissOnMaskTouched = false;
  // The block below is kept by the pop-up itself, so it holds the presenter weakly and does not
  // prolong its life.
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  pop->setSelectionBlock([weakPresenter, chosen](const std::string& title) {
    // Copies: dismissing the pop-up ends this block.
    const std::string picked = title;
    const auto then = chosen;
    if (auto shown = weakPresenter.lock()) shown->dismiss(0.28);
    if (then) then(picked);
  });
  presenter->show(nullptr, 0.28, true);
}

void PLMissionProcessViewController::showQuoteNotice() {
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 150));
  pop->titleLable().setText("温馨提示");
  pop->titleLable().setFont(PLRegularFont(16));
  pop->contentLable().setText(kQuoteNotice);
  pop->contentLable().setTextAlignment(ui::TextAlignment::Center);
  pop->contentLable().setTextColor(PLColorFromHex("#666666"));
  pop->hiddenCancelBtnAndConfirmBtnTitle("知道了");
  // The notice asks for no decision, so there is nothing to run after it is closed.
  presentPop(pop, nullptr);
}

// ---- set-up
// -----------------------------------------------------------------------------------------

void PLMissionProcessViewController::imageViewsFirstDesign() {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  if (!report) return;
  auto self = this->self<ui::ViewController>();
  std::weak_ptr<PLMissionProcessReportView> weakReport = report;
  // The form places its sections by the grids' heights.
  auto relayout = [weakReport](double) {
    if (auto form = weakReport.lock()) form->setNeedsLayout();
  };
  // Without a mission the watermark comes from an empty mission record, so the grids still get a
  // text. It is set on all four grids before they are configured.
  const std::string watermark =
      taskInfoModel ? taskInfoModel->photoWatermark() : PLMissionDetailInfoModel().photoWatermark();
  for (auto* grid : {&report->sideStationImageView(), &report->afterImageView(),
                     &report->beforeImageView(), &report->repairingImageView()})
    grid->setHouseInformationStr(watermark);

  report->beforeImageView().canfigSelfViewController(self, true, true, std::string("维修前图片"), 0,
                                                     false, std::vector<std::string>{}, relayout);
  // The grid for pictures taken during the repair is only configured when the opener supplied such
  // pictures.
  if (!reportMiddleImages.empty())
    report->repairingImageView().canfigSelfViewController(
        self, true, false, std::string("维修中图片"), 15, false, reportMiddleImages, relayout);
  report->setOrderType(taskInfoModel ? taskInfoModel->orderType.value_or("") : "");
  report->afterImageView().canfigSelfViewController(self, true, true,
                                                    std::string("维修后图片(选填)"), 0, false,
                                                    std::vector<std::string>{}, relayout);
  // The single picture and the hidden album and edit menu are set before the grid is configured;
  // the other grids keep their usual limits.
  auto& side = report->sideStationImageView();
  side.setImgCount(1);
  side.setEditMenuHidden(true);
  side.setAlbumHidden(true);
  side.canfigSelfViewController(self, true, true, std::string("维修旁站图片(选填)"), 0, false,
                                std::vector<std::string>{}, relayout);
}

void PLMissionProcessViewController::handelData() {
  OS_ASSERT_MAIN_THREAD();
  // Comes before the dispatch-only return, because the letter is the one thing such a screen
  // loads.
  if (!letterCode.empty()) configProcessOrderBuilderData();
  if (onlySendOrder) return;
  // Plan data and estimate categories belong to repair missions; other types have no plan tab and
  // skip both requests.
  if (isRepairOrUntyped()) {
    configProcessPlanData();
    getEstimateCategory(taskInfoModel ? taskInfoModel->builderId : std::nullopt);
  }
  handleColseResonsArray();
  getHouseEngineerData();
  // Flag 0 asks for the engineers of the mission's own repair party, since the user has not chosen
  // one on the form yet.
  getEnginnerData(0);
  getWorkerEngineerData();
  getProjectClassify();
}

void PLMissionProcessViewController::dealTaskInfo() {
  OS_ASSERT_MAIN_THREAD();
  if (!taskInfoModel) return;
  // The form gets the time stamp and the knowledge whether contacts exist, and decides itself
  // whether a remark about lateness is needed. A missing stamp is passed as an empty string.
  if (auto contact = contactForm())
    contact->compareAccountTimeToDealShouldOutTimeMarkNecessary(
        taskInfoModel->resAccountTimeStamp.value_or(""), isThereContactList);
  changeToSenderOrderInfo();
  changeToLetterInfo();
  changeToRepotInfo();
  // Comes after changeToRepotInfo, because the answer writes the first approver into the request
  // body that method creates.
  appovalMenRequest();
}

// ---- report page: hand-over
// ----------------------------------------------------------------------

void PLMissionProcessViewController::changeToRepotInfo() {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  if (!report || !taskInfoModel) return;
  const auto& m = *taskInfoModel;
  auto body = PLMissionProcessRequestModel::model();
  body->orderId = m.orderId;
  // A new report starts in the doing state. The form's body is the one later submitted, so what
  // the user picks is written into this same object.
  body->progressStatus = Report::kDoing;
  body->positionId = m.positionId;
  body->posProductionId = m.posProductionId;
  body->problemId = m.problemId;
  body->handleTimeStamp = m.handleTimeStamp;
  body->builderId = m.builderId;
  body->maintenancePartyId = m.repairBusinessId;
  // A signature from an earlier report travels in signatureUrlRp, apart from signatureUrl, which
  // is filled at submission. Its presence also marks the customer as signed.
  body->signatureUrlRp = signImageUrl;
  body->isProprietor = m.isProprietor;
  body->couldUpdateCustomerInfo = m.couldUpdateCustomerInfo;
  if (!signImageUrl.empty()) body->isCstSigned = "1";
  report->setProcessRequestModel(body);
  // The responsible party is given to the form as a category model carrying only a name and an id.
  auto builder = PLMissionEstimateCategoryModel::model();
  builder->name = m.builderName;
  builder->id = m.builderId;
  report->setBuilderModel(builder);
  if (!signImageUrl.empty()) signImageToFetch();
}

void PLMissionProcessViewController::signImageToFetch() {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  if (!report) return;
  // The placeholder is shown during the download. It stays when the download fails or brings no
  // usable picture, while the address in the request body is untouched by this.
  report->setSignImage(ui::Image::named("占位图"));
  std::weak_ptr<PLMissionProcessReportView> weakReport = report;
  PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
      {signImageUrl},
      [weakReport](const std::vector<ui::ImagePtr>& images) {
        auto form = weakReport.lock();
        if (form && !images.empty() && images.front()) form->setSignImage(images.front());
      },
      [](const std::optional<std::string>& message) {
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLMissionProcessViewController::reportBlock() {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  if (!report) return;
  auto weak = weakSelf<PLMissionProcessViewController>();
  // The save button's way into the submission. It must be set after the pages exist, since without
  // a form there is nothing to listen to.
  report->setDidSureSaveItem([weak] {
    if (auto self = weak.lock()) self->reportHandelWithType();
  });
}

// ---- report page: submission
// ----------------------------------------------------------------------

void PLMissionProcessViewController::reportHandelWithType() {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  // Without a request body there is no state to report, so the press is ignored before the loading
  // display appears.
  if (!report || !report->processRequestModel()) return;
  PLLoading::showLoadingHUD(std::string(kSubmittingText), 0);
  // A new attempt replaces one still running. The number only grows, so answers of the replaced
  // attempt no longer match and cannot lower the new count.
  attempt_ = std::make_shared<ReportAttempt>();
  attempt_->id = ++attempts_;
  uploadType_ = 0;

  const auto& body = *report->processRequestModel();
  const std::string status = body.progressStatus.value_or("");
  const bool isSigned = os::textIntegerValue(body.isCstSigned.value_or("")) == 1;
  const bool earlierSignature = !body.signatureUrlRp.value_or("").empty();
  const Photos& after = report->afterImageView().photosArray();
  std::vector<int> groups;
  // Chooses the picture groups by state. For example, a report in the doing state that is signed,
  // has one before photo, no side photo and unchanged after photos starts the signature and before
  // groups, so two uploads have to finish.
  if (isOneOf(status, {Report::kDoing, Report::kPreparing, Report::kRepairFinished})) {
    if (isSigned) groups.push_back(SignGroup);
    if (!report->beforeImageView().photosArray().empty()) groups.push_back(BeforeGroup);
    if (!report->sideStationImageView().photosArray().empty()) groups.push_back(SideGroup);
    // After photos already in object storage go out again by their keys.
    if (!after.empty() && after != uploadedAfterPhotos_) groups.push_back(ChangedAfterGroup);
  } else {
    // In the closing states a signature that already has an address is not uploaded again, and the
    // side photos go along only with the finished state. Before photos are not uploaded here.
    if (isSigned && !earlierSignature) groups.push_back(SignGroup);
    if (status == Report::kFinished && !report->sideStationImageView().photosArray().empty())
      groups.push_back(SideGroup);
    if (!after.empty()) groups.push_back(AfterGroup);
  }
  if (groups.empty()) {
    // With nothing to upload no answer would ever bring the count down, so the report is sent
    // directly.
    missionProcessReport();
    return;
  }
  // Counted before any starts, so that no early answer finds the count at zero.
  uploadType_ = groups.size();
  // The number is copied because a failing group can end the attempt during this loop. The
  // remaining groups then find no matching attempt and return without uploading.
  const std::uint64_t attempt = attempt_->id;
  for (int group : groups) missionProcessUploadImgView(group, attempt);
}

void PLMissionProcessViewController::missionProcessUploadImgView(int group, std::uint64_t attempt) {
  auto report = reportForm();
  // Stops a group whose attempt has ended or been replaced since the press.
  if (!report || !attempt_ || attempt_->id != attempt) return;
  Photos images;
  switch (group) {
    case SignGroup:
      if (report->signImage()) images = {report->signImage()};
      break;
    case AfterGroup:
    case ChangedAfterGroup:
      images = report->afterImageView().photosArray();
      // Kept with the attempt so that, on success, the keys are remembered together with the very
      // pictures they stand for.
      attempt_->afterPhotos = images;
      break;
    case SideGroup:
      images = report->sideStationImageView().photosArray();
      break;
    default:
      images = report->beforeImageView().photosArray();
      break;
  }
  const std::string path = kGroupPaths.at(group);
  auto weak = weakSelf<PLMissionProcessViewController>();
  auto& oss = missionOSSHandel();
  oss.uploadMissionImageToOSS(images, path, false, [weak, attempt, group](bool succeeded) {
    if (auto self = weak.lock()) self->finishGroup(attempt, group, succeeded);
  });
  // The keys are made before any transfer; this attempt sends these and no earlier ones.
  const PLMissionOSSHandle::Keys* keys = nullptr;
  switch (group) {
    case SignGroup:
      keys = &oss.ossSignArray();
      break;
    case SideGroup:
      keys = &oss.ossSideImageArray();
      break;
    case BeforeGroup:
      keys = &oss.ossBeforeImageArray();
      break;
    // Both after-photo groups read the same key list. That causes no mix-up, because an attempt
    // starts at most one of them.
    default:
      keys = &oss.ossImageArray();
      break;
  }
  // An absent key list is stored as an empty one, so the group still counts as started.
  attempt_->keys[group] = keys->value_or(std::vector<std::string>{});
}

void PLMissionProcessViewController::finishGroup(std::uint64_t attempt, int group, bool succeeded) {
  // An abandoned attempt's late answers change nothing.
  if (!attempt_ || attempt_->id != attempt) return;
  // One failed group ends the whole attempt, since the report would lack pictures. Groups still
  // running answer later, find no attempt and are ignored by the test above. The loading display
  // closes and the form keeps its entries.
  if (!succeeded) {
    attempt_.reset();
    uploadType_ = 0;
    PLLoading::dismissLoadingHUD();
    return;
  }
  // Remembered only after success. If the report itself is refused later, the next press in a
  // working state can send these keys again without another upload.
  if (group == AfterGroup || group == ChangedAfterGroup) {
    uploadedAfterPhotos_ = attempt_->afterPhotos;
    uploadedAfterKeys_ = attempt_->keys[group];
  }
  // With two groups the first answer lowers the count from 2 to 1 and nothing is sent; the second
  // brings it to 0 and sends the report.
  if (uploadType_ > 0) --uploadType_;
  if (uploadType_ == 0) missionProcessReport();
}

void PLMissionProcessViewController::endSubmission(const std::string& toast) {
  // Ends the attempt without sending, so a late upload answer cannot start the report after the
  // refusal. The remembered after photos and keys stay for the next press.
  attempt_.reset();
  PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(toast);
}

void PLMissionProcessViewController::missionProcessReport() {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  // Besides the form and its body this needs a live attempt, because the keys of this press are
  // read from it.
  if (!report || !report->processRequestModel() || !attempt_) return;
  auto body = report->processRequestModel();
  const std::string status = body->progressStatus.value_or("");
  if (quoteBlocksReport()) return endSubmission(kQuoteRefusal);
  // Before photos are required in the doing and repair-finished states, and after photos in
  // repair-finished as well. The grids themselves are tested and not the keys, since unchanged
  // after photos have no keys in this attempt.
  if (isOneOf(status, {Report::kDoing, Report::kRepairFinished}) &&
      report->beforeImageView().photosArray().empty())
    return endSubmission(kNoBeforePhotos);
  if (status == Report::kRepairFinished && report->afterImageView().photosArray().empty())
    return endSubmission(kNoAfterPhotos);

  // Each started group sends the keys it made; a group not started sends none, except after
  // photos that are still the ones last put up.
  auto keysOf = [this](int group) {
    auto found = attempt_->keys.find(group);
    return found == attempt_->keys.end() ? std::vector<std::string>{} : found->second;
  };
  // At most one of the two after groups is present, and the one that was started supplies the
  // keys.
  std::vector<std::string> afterKeys = keysOf(AfterGroup);
  if (attempt_->keys.count(ChangedAfterGroup)) afterKeys = keysOf(ChangedAfterGroup);
  const Photos& after = report->afterImageView().photosArray();
  // Suppose two photos went up as "a" and "b" and the server then refused the report. A second
  // press with the same photos starts no after group, and this takes "a" and "b" again. Without it
  // imgUrl would be sent empty.
  if (!attempt_->keys.count(AfterGroup) && !attempt_->keys.count(ChangedAfterGroup) &&
      !after.empty() && after == uploadedAfterPhotos_)
    afterKeys = uploadedAfterKeys_;
  // The three fields are written at each submission, also with an empty string, so keys from an
  // earlier press do not remain in the reused body.
  body->imgUrl = joined(afterKeys);
  body->proofImgUrl = joined(keysOf(SideGroup));
  body->maintainBeforeUrl = joined(keysOf(BeforeGroup));
  if (os::textIntegerValue(body->isCstSigned.value_or("")) == 1) {
    const auto signKeys = keysOf(SignGroup);
    // The earlier signature's address wins while it is there. After a new signature that field is
    // empty, and the first key of the signature group is sent; without a key the field stays
    // absent.
    if (!body->signatureUrlRp.value_or("").empty())
      body->signatureUrl = body->signatureUrlRp;
    else
      body->signatureUrl = signKeys.empty() ? std::optional<std::string>() : signKeys.front();
  }

  // Ratings go along only when a mission is closed, in companies with code 010405 and for users
  // with neither AP02 nor AP07. typeClickeToCloseMisson loads the workers under the same company
  // and role test, so the two conditions have to change together.
  if (isOneOf(status, {Report::kFinished, Report::kSpecialClosed}) && companyHas("010405") &&
      !userHas("AP02") && !userHas("AP07")) {
    auto& handle = missionProcessHandle();
    body->companyId = accountId();
    body->templateId = handle.mouldID();
    body->evaluateBy = accountId();
    body->maintenanceId = handle.choosedWorkerArrayIDS();
    if (!report->worksArray().empty()) {
      // Builds a list of lists, one inner list for each worker in the form's order. Two workers
      // with three ratings each give two inner lists of three entries; a worker without ratings
      // gives an empty inner list, so positions are kept.
      os::Value lists = os::Value::array();
      for (const auto& worker : report->worksArray()) {
        os::Value list = os::Value::array();
        if (worker && worker->starArray)
          for (const auto& rating : *worker->starArray) {
            if (!rating) continue;
            list.push_back({{"scoreValue", rating->scoreValue.value_or("")},
                            {"subjectId", worker->id.value_or("")},
                            {"dimensionId", rating->dimensionId.value_or("")}});
          }
        lists.push_back(list);
      }
      body->evaluateList = lists;
    }
  }
  // appovalMenRequest puts an approver into the body in advance, whatever state is chosen later.
  // Only the special closing needs one, so the other states send both fields empty.
  if (status != Report::kSpecialClosed) {
    body->approverName = "";
    body->approverEmail = "";
  }
  // The body is the form's own model, so the state the user chose is replaced by its code here.
  // The text is kept in status for the failure block to put back.
  body->progressStatus = PLMissionProcessRequestModel::progressStatusCode(status);
  // The uploads of this press are used up. Ending the attempt before the request means a further
  // upload answer cannot send the report twice.
  attempt_.reset();

  auto weak = weakSelf<PLMissionProcessViewController>();
  std::weak_ptr<PLMissionProcessRequestModel> weakBody = body;
  missionProcessHandle().submitByType(
      PLMissionProcessRequest::NewReport, body,
      [weak] {
        if (auto self = weak.lock()) self->submissionSucceeded(std::nullopt);
      },
      [weakBody, status](const std::optional<std::string>& message) {
        // The form keeps its entries and shows the state the user chose.
        if (auto sent = weakBody.lock()) sent->progressStatus = status;
        toastFailure(message);
      });
}

void PLMissionProcessViewController::popSendOrderScreen() {
  OS_ASSERT_MAIN_THREAD();
  if (auto nav = navigationController()) nav->popViewController(true);
}

// ---- dispatch page
// ----------------------------------------------------------------------------------

namespace {

constexpr const char* kChooseText = "请选择";
constexpr const char* kChooseResponsibleFirst = "请先选择责任方";
constexpr const char* kChooseRepairFirst = "请先选择维修方";
constexpr const char* kSendOrderList = "sendOrder";

// A missing name and an empty one both show the localized prompt to choose, so a label is never
// left blank by them.
std::string orChoosePrompt(const std::optional<std::string>& name) {
  return name && !name->empty() ? *name : PLLocalizedText("pl_common_toChooseAItem");
}

// An absent or empty text gives no number, so the request field stays unset and does not become 0.
// The text "12" gives 12.
std::optional<std::int64_t> integerOf(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return os::textIntegerValue(*text);
}

// A value that is no list gives no rows, and entries that are no objects are skipped, so callers
// can pass an answer on without testing its form.
PLMissionProcessViewController::People peopleOf(const os::Value& list) {
  PLMissionProcessViewController::People rows;
  if (!list.is_array()) return rows;
  for (const auto& row : list)
    if (row.is_object()) rows.push_back(PLMissionPropertyInfoModel::fromDictionary(row));
  return rows;
}

std::string userPhone() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->phone.value_or("") : std::string();
}

std::string userCompanyCode() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->companyCode().value_or("") : std::string();
}

}  // namespace

void PLMissionProcessViewController::changeToSenderOrderInfo() {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  if (!sender || !taskInfoModel) return;
  const auto& m = *taskInfoModel;
  auto body = PLMissionProcessRequestModel::model();
  // Until this body is set, the choosers and the preselection of an engineer return early, because
  // they write their result into it.
  body->orderId = m.orderId;
  body->builderId = m.builderId;
  body->builderName = m.builderName;
  body->maintenanceName = m.repairBusinessName;
  body->maintenancePartyId = m.repairBusinessId;
  body->builderEngineerName = m.builderEngineerName;
  body->builderEngineerId = m.builderEngineerId;
  sender->setRepairModel(body);
}

void PLMissionProcessViewController::changeToLetterInfo() {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  if (!sender || !taskInfoModel) return;
  const auto& m = *taskInfoModel;
  auto letter = PLMissionPNewLetterRequestModel::model();
  letter->isMnOpen = m.isMnOpen;
  letter->taskId = m.orderId;
  letter->taskCode = m.orderCode;
  letter->stageName = m.stageName;
  letter->stageId = integerOf(m.stageId);
  letter->projectId = integerOf(m.projectId);
  letter->builderId = integerOf(m.builderId);
  // The letter names the rooms, joined by commas. A mission without rooms whose isProprietor is
  // not "2" uses the stage name. With "2" and no rooms the field becomes an empty string.
  const bool noRooms = !m.roomList || m.roomList->empty();
  if (m.isProprietor.value_or("") != "2" && noRooms)
    letter->roomName = m.stageName;
  else
    letter->roomName = joined(m.roomArray.value_or(std::vector<std::string>{}));
  // The time text is set only when there is a stamp; otherwise the field stays unset.
  if (!PLString::isNilOrEmpty(m.acceptTimeStamp))
    letter->acceptTimeStr = PLString::formateTimeInterval(m.acceptTimeStamp, "yyyy-MM-dd HH:mm:ss");
  letter->builderName = m.builderName;
  // Name and phone are put together without a separator, and a missing part adds nothing.
  letter->pelorPartner = m.engineerName.value_or("") + userPhone();
  letter->projectCorporation = m.proCompanyName;
  letter->companyId = userCompanyCode();
  letter->maintenanceContent = m.orderTitle;
  sender->setBuilderModel(letter);
}

void PLMissionProcessViewController::senderOrderBlock() {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  if (!sender) return;
  auto weak = weakSelf<PLMissionProcessViewController>();
  // One closure receives the form's actions as numbers, and senderOrderAction sorts them out.
  sender->setDidSaveOrNext([weak](std::int64_t action) {
    if (auto self = weak.lock()) self->senderOrderAction(action);
  });
}

void PLMissionProcessViewController::senderOrderAction(std::int64_t action) {
  using Action = PLMissionProcessSenderOrderView::Action;
  switch (action) {
    case Action::ChooseEngineer:
      // Users who dispatch to repair workers pick them on the worker selection.
      if (userHas("AP02") || userHas("AP07")) {
        performSegueWithIdentifier("PLMissionProcessSelectWorkersViewController", this);
      } else {
        pushToChooseEngineerWithType(2);
      }
      break;
    case Action::SaveSendOrder:
      if (auto sender = senderForm(); sender && taskInfoModel) {
        // Called for its effect: it makes sure the handler exists before the member pointer is
        // passed on. Without the call the form could be given a null handler.
        missionProcessHandle();
        sender->sendOrderSubmit(missionProcessHandle_, *taskInfoModel,
                                weakSelf<PLMissionProcessViewController>());
      }
      break;
    case Action::ChoosePropertyEngineer:
      // Type 1 chooses the property's engineer, type 2 above the engineer of the repair party.
      pushToChooseEngineerWithType(1);
      break;
    case Action::ChooseLastestTime:
      toSetMissionOrderLastestFinishedTime();
      break;
    case Action::ChooseResponsibleParty:
      didSelectRepairOrResponsibleParty(1);
      break;
    case Action::ChooseRepairParty:
      didSelectRepairOrResponsibleParty(2);
      break;
    case Action::AssignBuilderWorkers:
      assignBuilderEngineer();
      break;
    default:
      break;
  }
}

void PLMissionProcessViewController::letterNextBlock() {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  if (!sender) return;
  auto weak = weakSelf<PLMissionProcessViewController>();
  sender->setLetterNext([weak](std::shared_ptr<PLMissionPNewLetterRequestModel> letter) {
    if (auto self = weak.lock()) self->submitLetter(letter);
  });
}

void PLMissionProcessViewController::submitLetter(
    const std::shared_ptr<PLMissionPNewLetterRequestModel>& letter) {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  if (!sender || !letter) return;
  auto body = PLMissionProcessRequestModel::model();
  body->content = letter->projectCorporation;
  body->type = 1;
  if (const auto& repair = sender->repairModel()) {
    // The mission and the property engineer chosen on the form come from the dispatch body, not
    // from the letter.
    body->orderId = repair->orderId;
    body->repairEngineerId = repair->repairEngineerId;
  }
  PLLoading::showLoadingHUD(std::string(kSubmittingText), 0);
  auto weak = weakSelf<PLMissionProcessViewController>();
  missionProcessHandle().submitByType(
      PLMissionProcessRequest::Assignment, body,
      [weak] {
        // Naming the dispatch list makes submissionSucceeded post the second notification too.
        if (auto self = weak.lock()) self->submissionSucceeded(std::string(kSendOrderList));
      },
      [](const std::optional<std::string>& message) { toastFailure(message); });
}

void PLMissionProcessViewController::didSelectRepairOrResponsibleParty(int type) {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  auto nav = navigationController();
  if (!sender || !nav || !sender->repairModel()) return;
  const bool repair = type == 2;
  // The repair party can only be chosen once a responsible party is set; otherwise a message says
  // so and no chooser opens.
  if (repair && PLString::isNilOrEmpty(sender->repairModel()->builderId)) {
    PLToast::shareInstance().showMessage(kChooseResponsibleFirst);
    return;
  }
  // A chooser kept by the singleton is used again if there is one. Its placeholder and its answer
  // block are therefore set anew at each opening, or it would still serve the earlier choice.
  auto chooser = PLSingleton::shareInstance().companyVC();
  if (!chooser) chooser = std::make_shared<PLSelectionWithNetViewController>();
  chooser->setPlaceHolder(repair ? "请选择维修方" : "请选择责任方");
  auto weak = weakSelf<PLMissionProcessViewController>();
  chooser->setMarkInfo({}, false,
                       [weak, repair](const PLSelectionWithNetViewController::Records& rows) {
                         auto self = weak.lock();
                         auto form = self ? self->senderForm() : nullptr;
                         if (!form || rows.empty() || !rows.front() || !form->repairModel()) return;
                         form->setResponsiblePartyArrary(rows);
                         const auto& row = *rows.front();
                         auto& body = *form->repairModel();
                         // Choosing X as responsible party sets both parties to X. Choosing Y as
                         // repair party afterwards changes only the repair party, so the body
                         // holds X and Y.
                         if (!repair) {
                           body.builderId = row.builderId;
                           body.builderName = row.builderName;
                           form->builderName_r().setText(orChoosePrompt(row.builderName));
                         }
                         // A responsible party is the repair party too until another is chosen.
                         body.maintenancePartyId = row.builderId;
                         body.maintenanceName = row.builderName;
                         form->repairName_r().setText(orChoosePrompt(row.builderName));
                         // Shown first: a choice that sends nothing dismisses it again.
                         PLLoading::showLoadingHUD(std::string(), 0);
                         // Called after the new party is in the body, because flag 1 takes the
                         // party to ask for from there.
                         self->getEnginnerData(1);
                       });
  nav->pushViewController(chooser, true);
}

void PLMissionProcessViewController::getEnginnerData(int flag) {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  if (!sender || !taskInfoModel) return;
  // At set-up the mission's repair party is asked for before the form has its body.
  const auto repair = sender->repairModel();
  const auto& m = *taskInfoModel;
  // An engineer belongs to one repair party, so the old choice, its label and the old list are
  // cleared before the new party's engineers are asked for. Nobody from the former party can then
  // be picked while the answer is on its way.
  if (repair) repair->builderEngineerId = "";
  sender->repairWokers_r().setText(kChooseText);
  sendEngineerDataArray_.clear();
  // Counted before the early return below, so an older request still running is dropped even if
  // this call sends nothing.
  const std::uint64_t request = ++engineerRequests_;

  auto body = std::make_shared<PLMissionEditRequestModel>();
  // Flag 1 takes the repair party chosen on the form; other values take the one stored with the
  // mission.
  if (flag == 1)
    body->builderId = repair ? repair->maintenancePartyId : std::nullopt;
  else
    body->builderId = m.repairBusinessId;
  std::uint64_t kind = PLMissionEditRequest::EngineerByRoom;
  // With isProprietor "1" the engineers are looked up by project and stage, which needs a party.
  // Without one nothing is sent, and the loading display put up by the party choice is closed
  // here. Other missions are looked up by room.
  if (m.isProprietor.value_or("") == "1") {
    body->projectId = m.projectId;
    body->stageId = m.stageId;
    if (PLString::isNilOrEmpty(body->builderId)) {
      PLLoading::dismissLoadingHUD();
      return;
    }
    kind = PLMissionEditRequest::EngineerByStage;
  } else {
    // Only the first room of the mission is used for the lookup.
    if (m.roomList && !m.roomList->empty()) body->roomId = m.roomList->front().roomId;
    body->posProductionId = m.posProductionId;
  }
  auto weak = weakSelf<PLMissionProcessViewController>();
  auto handle = std::make_shared<PLMissionEditHandle>();
  handle->fetchDataListType(
      kind, body,
      [weak, request, handle](const os::Value& result) {
        auto self = weak.lock();
        // A newer party choice asked again: only its answer counts.
        if (!self || request != self->engineerRequests_) return;
        PLLoading::dismissLoadingHUD();
        auto form = self->senderForm();
        if (!form || !result.is_object()) return;
        if (result.contains("engineer"))
          self->sendEngineerDataArray_ = peopleOf(result["engineer"]);
        // A single engineer leaves nothing to choose and is filled in; with several the user picks
        // one.
        if (self->sendEngineerDataArray_.size() == 1) self->setSendEngineerData();
        if (!result.contains("builder") || !result["builder"].is_array()) return;
        std::vector<std::shared_ptr<PLMissionCompanysDBModel>> builders;
        for (const auto& row : result["builder"])
          if (row.is_object()) builders.push_back(PLMissionCompanysDBModel::fromDictionary(row));
        if (!form->repairModel()) return;
        auto& repair = *form->repairModel();
        // The first builder of the answer is filled in only when neither party is set yet. A party
        // from the mission or chosen by the user is not overwritten. One builder then serves as
        // both parties.
        if (builders.empty() || !builders.front() || !PLString::isNilOrEmpty(repair.builderId) ||
            !PLString::isNilOrEmpty(repair.maintenancePartyId))
          return;
        const auto& first = *builders.front();
        repair.builderId = first.ID;
        repair.maintenancePartyId = first.ID;
        form->builderName_r().setText(first.name.value_or(""));
        form->repairName_r().setText(first.name.value_or(""));
      },
      [weak, request, handle](const std::optional<std::string>& message) {
        auto self = weak.lock();
        // An outdated request fails silently, so it neither shows a message nor closes the loading
        // display of the newer one.
        if (!self || request != self->engineerRequests_) return;
        toastFailure(message);
      });
}

void PLMissionProcessViewController::setSendEngineerData() {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  if (!sender || !sender->repairModel()) return;
  auto& repair = *sender->repairModel();
  if (!sendEngineerDataArray_.empty()) {
    const auto& first = sendEngineerDataArray_.front();
    // The first engineer is filled in only when the mission names no builder engineer of its own.
    if (first && taskInfoModel && PLString::isNilOrEmpty(taskInfoModel->builderEngineerId)) {
      repair.builderEngineerId = first->engineerId;
      sender->repairWokers_r().setText(orChoosePrompt(first->engineerName));
    }
  } else {
    repair.builderEngineerId = "";
    sender->repairWokers_r().setText(kChooseText);
  }
  // The choice above can complete or undo the dispatch data, so the button's state is worked out
  // again in both cases.
  sender->saveOrNextButtonShouldBeEnabeled();
}

void PLMissionProcessViewController::getHouseEngineerData() {
  OS_ASSERT_MAIN_THREAD();
  if (!taskInfoModel) return;
  auto body = std::make_shared<PLMissionEditRequestModel>();
  body->projectId = taskInfoModel->projectId;
  body->stageId = taskInfoModel->stageId;
  body->buildingId = taskInfoModel->buildingId;
  body->taskStatus = "RZ20";
  body->taskType = "RL13";
  auto weak = weakSelf<PLMissionProcessViewController>();
  auto handle = std::make_shared<PLMissionEditHandle>();
  handle->fetchDataListType(
      PLMissionEditRequest::FlowAndEngineers, body,
      [weak, handle](const os::Value& result) {
        auto self = weak.lock();
        if (!self || !result.is_object() || !result.contains("engineers")) return;
        const std::string me = accountId();
        People rows;
        // Leaves the signed-in user out of the list of engineers to hand over to. Rows without an
        // engineer id read as an empty string, so they drop out when the user's own id is empty,
        // that is, when nobody is signed in.
        for (const auto& row : peopleOf(result["engineers"]))
          if (row && row->pelorEngineerId.value_or("") != me) rows.push_back(row);
        self->sendHouseEngineerDataArray_ = rows;
      },
      [handle](const std::optional<std::string>&) {});
}

void PLMissionProcessViewController::getWorkerEngineerData() {
  OS_ASSERT_MAIN_THREAD();
  if (!taskInfoModel) return;
  const auto& m = *taskInfoModel;
  // The query is narrowed to the mission's project, stage, building and repair party.
  auto body =
      PLBuilderEngineerModel::workerQuery(m.projectId, m.stageId, m.buildingId, m.repairBusinessId);
  auto weak = weakSelf<PLMissionProcessViewController>();
  missionProcessHandle().fetchMissionuQeryTeamBySelective(
      body,
      [weak](const os::Value& result) {
        // Here the answer itself is the list of people, while the two engineer requests above find
        // theirs under a key.
        if (auto self = weak.lock()) self->sendWorkerEngineerDataArray_ = peopleOf(result);
      },
      [](const std::optional<std::string>&) {});
}

void PLMissionProcessViewController::pushToChooseEngineerWithType(int type) {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  auto nav = navigationController();
  if (!sender || !nav || !sender->repairModel()) return;
  // The engineers come from the repair party, so without one there is no list to choose from. The
  // property's engineers in type 1 do not depend on it.
  if (type == 2 && PLString::isNilOrEmpty(sender->repairModel()->maintenancePartyId)) {
    PLToast::shareInstance().showMessage(kChooseRepairFirst);
    return;
  }
  auto chooser = std::make_shared<PLMissionEnginnerSelectionViewController>();
  chooser->type = type;
  chooser->noDateText = PLLocalizedText("pl_noDataView_mission_noPelorEnginnerList");
  std::weak_ptr<PLMissionProcessSenderOrderView> weakForm = sender;
  if (type == 1) {
    chooser->setSendDataArray(sendHouseEngineerDataArray_);
    chooser->resultBack = [weakForm](const PLMissionEnginnerSelectionViewController::Row& row) {
      auto form = weakForm.lock();
      if (!form || !row || !form->repairModel()) return;
      // The property engineer is identified by the pelor fields of the row; the other branch reads
      // engineerId and engineerName from the same kind of row.
      form->repairModel()->repairEngineerId = row->pelorEngineerId;
      form->builderOrg().setText(orChoosePrompt(row->pelorEngineerName));
      // Choosing the property's engineer is enough for the next button, so it is enabled directly.
      // The other branch lets the form weigh its remaining entries.
      form->btnNext().setEnabled(true);
    };
  } else {
    chooser->setSendDataArray(sendEngineerDataArray_);
    chooser->resultBack = [weakForm](const PLMissionEnginnerSelectionViewController::Row& row) {
      auto form = weakForm.lock();
      if (!form || !row || !form->repairModel()) return;
      form->repairModel()->builderEngineerId = row->engineerId;
      const std::string name = orChoosePrompt(row->engineerName);
      form->repairModel()->builderEngineerName = name;
      form->repairWokers_r().setText(name);
      form->saveOrNextButtonShouldBeEnabeled();
    };
  }
  nav->pushViewController(chooser, true);
}

void PLMissionProcessViewController::chooseWorker() {
  OS_ASSERT_MAIN_THREAD();
  auto nav = navigationController();
  if (!nav || !assignView_) return;
  auto chooser = std::make_shared<PLMissionEnginnerSelectionViewController>();
  chooser->type = 2;
  chooser->noDateText = PLLocalizedText("pl_noDataView_mission_noPelorEnginnerList");
  // These are the workers loaded by getWorkerEngineerData at set-up, a list of their own beside
  // the dispatch engineers.
  chooser->setSendDataArray(sendWorkerEngineerDataArray_);
  auto weak = weakSelf<PLMissionProcessViewController>();
  chooser->resultBack = [weak](const PLMissionEnginnerSelectionViewController::Row& row) {
    auto self = weak.lock();
    if (!self || !row || !self->assignView_) return;
    // The choice is stored in the assignment view, not in the dispatch body, because
    // assignBuilderEngineer builds its request from that view.
    self->assignView_->setChosenWorker(row->engineerId, orChoosePrompt(row->engineerName));
    if (auto form = self->senderForm()) {
      form->btnSave().setEnabled(true);
      // The save button now assigns the worker instead of dispatching.
      form->btnSave().setTag(PLMissionProcessSenderOrderView::kAssignWorkersTag);
    }
  };
  nav->pushViewController(chooser, true);
}

void PLMissionProcessViewController::toSetMissionOrderLastestFinishedTime() {
  OS_ASSERT_MAIN_THREAD();
  const ui::Rect screen = ui::Screen::main().bounds();
  const double height = 312;
  // The picker sits at the bottom edge: on a screen 812 high its 312 start at 500.
  auto picker = PLSelectTimeDatePickerView::create(
      {0, screen.height() - height, screen.width(), height}, "选择时间", 1);
  picker->setShouldTimeBiggerThanNow(true);
  picker->setNoticeTitle(std::string("维修响应时限须大于当前时间"));
  picker->setDateCompMode(3);
  // The time to compare with is taken when the picker opens.
  picker->setCompareDate(os::Clock::now());
  auto weak = weakSelf<PLMissionProcessViewController>();
  picker->setDidSelectDate([weak](const std::string& text) {
    auto self = weak.lock();
    if (auto form = self ? self->senderForm() : nullptr) form->setLastestTimeString(text);
  });
  picker->show();
}

void PLMissionProcessViewController::setUpAssignView() {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  // Made once, and only for AP02 users in a company with fees. In other cases assignView_ stays
  // null, which chooseWorker and assignBuilderEngineer test for.
  if (!sender || assignView_ || !userHas("AP02") || !userSupportsFee()) return;
  assignView_ = std::make_shared<PLAssignEnginnerView>();
  assignView_->setBasicUI();
  sender->setAssignSection(assignView_, assignView_->contentHeight());
  auto weak = weakSelf<PLMissionProcessViewController>();
  assignView_->setEngineerTapped([weak] {
    if (auto self = weak.lock()) self->chooseWorker();
  });
  // The form reserves a fixed height for the section, so the same view is handed over again with
  // the new height whenever it changes.
  assignView_->setHeightChanged([weak](double height) {
    auto self = weak.lock();
    auto form = self ? self->senderForm() : nullptr;
    if (form) form->setAssignSection(self->assignView_, height);
  });
}

void PLMissionProcessViewController::assignBuilderEngineer() {
  OS_ASSERT_MAIN_THREAD();
  if (!assignView_ || !taskInfoModel) return;
  auto body = assignView_->assignmentBody(taskInfoModel->orderId);
  // No body comes back when the price is missing, and the user is told so before a confirmation is
  // asked for.
  if (!body) {
    PLToast::shareInstance().showMessage(PLAssignEnginnerView::kNoPriceText);
    return;
  }
  // An assignment cannot be made again, as the alert tells the user, so the request is sent only
  // after the confirming button. The body was built before the question and is captured by that
  // button's block.
  auto alert = ui::AlertController::make(std::string("注意"),
                                         std::string("派工后无法重新派单,请确认派工信息是否无误"),
                                         ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  auto weak = weakSelf<PLMissionProcessViewController>();
  alert->addAction(
      ui::AlertAction::make("确定", ui::AlertActionStyle::Destructive, [weak, body](auto&&...) {
        auto self = weak.lock();
        if (!self) return;
        self->missionProcessHandle().fetchMissionAssignBuilderEngineer(
            body,
            [weak](const os::Value&) {
              if (auto self = weak.lock()) self->submissionSucceeded(std::string(kSendOrderList));
            },
            [](const std::optional<std::string>& message) { toastFailure(message); });
      }));
  present(alert, true);
}

void PLMissionProcessViewController::configProcessOrderBuilderData() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLMissionPNewLetterRequestModel::model();
  // Also run by the retry of the empty view, so it sets up its whole request each time.
  body->mnCode = letterCode;
  PLLoading::showLoadingHUD(std::string(), 0);
  auto weak = weakSelf<PLMissionProcessViewController>();
  missionMainInformationHandel().missionMaintenancesInformaiton(
      body, PLMissionMainteanceInformationHandel::GetBaseMes,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto letter = self->missionMainInformationHandel().editModel();
        auto form = self->senderForm();
        if (letter && form) {
          // Set before the form gets the letter, so the form sees the letter as open whatever the
          // answer said.
          letter->isMnOpen = "1";
          form->setBuilderModel(letter);
          form->setShouldRepairHidden(self->onlySendOrder);
          // Entries that are no text are skipped. The pictures are only asked for when a key
          // remains, because fetchBuilderDataOSSImages also turns the form's picture switch on.
          std::vector<std::string> keys;
          if (letter->imageList.is_array())
            for (const auto& key : letter->imageList)
              if (key.is_string()) keys.push_back(key.get<std::string>());
          if (!keys.empty()) self->fetchBuilderDataOSSImages(keys);
        }
        PLLoading::dismissLoadingHUD();
        // Undoes a former failure: the empty view is hidden again and the pages, hidden since
        // set-up or since that failure, are shown.
        self->setHiddenNoContentView(true);
        self->progressShowScrollView_->setHidden(false);
      },
      [weak](const std::optional<std::string>& message) {
        // The screen may be gone, so its empty view is handled under the test, while the message
        // and the end of the loading display do not depend on it.
        if (auto self = weak.lock()) self->letterFailed(message);
        toastFailure(message);
      });
}

void PLMissionProcessViewController::letterFailed(const std::optional<std::string>&) {
  setHiddenNoContentView(false);
  progressShowScrollView_->setHidden(true);
  auto weak = weakSelf<PLMissionProcessViewController>();
  // A tap on the empty view loads the letter again, and success there brings the pages back.
  noContentView()->setClicked([weak] {
    if (auto self = weak.lock()) self->configProcessOrderBuilderData();
  });
}

void PLMissionProcessViewController::fetchBuilderDataOSSImages(
    const std::vector<std::string>& keys) {
  OS_ASSERT_MAIN_THREAD();
  auto sender = senderForm();
  if (!sender || keys.empty()) return;
  // The switch and the picture area are turned on by code, since the user has not touched them,
  // before the grid gets its keys. The relayout at the end gives the area its room.
  sender->isImageShow().setOn(true);
  sender->imageView().setHidden(false);
  std::weak_ptr<PLMissionProcessSenderOrderView> weakForm = sender;
  sender->imageView().canfigSelfViewController(self<ui::ViewController>(), true, true, std::nullopt,
                                               15, false, keys, [weakForm](double) {
                                                 if (auto form = weakForm.lock())
                                                   form->setNeedsLayout();
                                               });
  sender->setNeedsLayout();
}

void PLMissionProcessViewController::submissionSucceeded(
    const std::optional<std::string>& listType) {
  // Shared end of the successful submissions. The blocks of this class that call it hold the
  // screen strongly during the call, so it can still finish after popping itself off the stack.
  PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(kSubmittedText);
  auto& center = os::NotificationCenter::defaultCenter();
  center.post(kSomethingChanged);
  // A dispatch or contact submission also names its list, for example {"type": "contact"}. A
  // report passes no type and posts only the general notification. Both go out before the screen
  // is popped.
  if (listType) center.post(kListRequestChanged, os::Value{{"type", *listType}});
  popSendOrderScreen();
}

// ---- report page: the form's requests
// -------------------------------------------------------------

void PLMissionProcessViewController::typeClickeToCloseMisson(const std::string& label) {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  if (!report) return;
  if (label == Report::kFinished || label == Report::kSpecialClosed) {
    // Closing with ratings needs the workers. They are loaded on the first such choice only;
    // haveGotWorksDataYet keeps a later change of state from asking again.
    if (companyHas("010405") && !userHas("AP02") && !userHas("AP07") &&
        !report->haveGotWorksDataYet())
      handleWorkersArray();
  } else if (label == Report::kRepairFinished) {
    // Asked for at each choice of this state, so the list follows the server; acceptanceRequests_
    // sorts out overlapping answers.
    loadAcceptancePeople();
  }
}

void PLMissionProcessViewController::loadAcceptancePeople() {
  if (!taskInfoModel) return;
  auto body = PLMissionEditRequestModel::model();
  body->projectId = taskInfoModel->projectId;
  body->stageId = taskInfoModel->stageId;
  body->buildingId = taskInfoModel->buildingId;
  body->taskStatus = "RZ40";
  body->taskType = "RL13";
  const std::uint64_t request = ++acceptanceRequests_;
  auto weak = weakSelf<PLMissionProcessViewController>();
  auto handle = std::make_shared<PLMissionEditHandle>();
  handle->fetchDataListType(
      PLMissionEditRequest::FlowAndEngineers, body,
      [weak, request, handle](const os::Value& result) {
        auto self = weak.lock();
        // A newer choice of the type asked again: its answer counts.
        if (!self || request != self->acceptanceRequests_) return;
        auto report = self->reportForm();
        if (!report) return;
        if (result.is_object() && result.contains("engineers") && result["engineers"].is_array() &&
            !result["engineers"].empty()) {
          People rows;
          for (const auto& row : result["engineers"])
            if (row.is_object()) rows.push_back(PLMissionPropertyInfoModel::fromDictionary(row));
          self->sendCheckDataArray_ = rows;
          const auto mine = self->taskInfoModel->engineerNameId;
          for (const auto& row : rows) {
            // Looks for the mission's own engineer among the people who may accept, and preselects
            // the first match. Without a match, or when the mission names nobody, the choice is
            // left to the user.
            if (!row || !mine || row->pelorEngineerId != mine) continue;
            const std::string name = row->pelorEngineerName.value_or("");
            // Names are stored under the state they belong to, so the person for acceptance and
            // the approver of a special closing do not replace each other.
            report->appovalDataDic()[Report::kKeyRepairFinished] = name;
            report->appovalMan().setText(name);
            if (report->processRequestModel())
              report->processRequestModel()->acceptPeople = row->pelorEngineerId;
            break;
          }
        }
        // The person's row is kept only if the answer names a project team. A missing, null or
        // empty projectTeamId hides it; "12" or the number 12 keeps it. This is separate from
        // whether people were found above.
        const bool team = result.is_object() && result.contains("projectTeamId") &&
                          !result["projectTeamId"].is_null() &&
                          !(result["projectTeamId"].is_string() &&
                            result["projectTeamId"].get<std::string>().empty());
        if (!team) report->hiddenCheckMan();
      },
      [weak, request, handle](const std::optional<std::string>&) {
        auto self = weak.lock();
        if (!self || request != self->acceptanceRequests_) return;
        // When the request fails, it is unknown whether a team exists, and the row is hidden as if
        // there were none.
        if (auto report = self->reportForm()) report->hiddenCheckMan();
      });
}

void PLMissionProcessViewController::toSelectApprovalMan() {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  auto nav = navigationController();
  if (!report || !nav || !report->processRequestModel()) return;
  std::weak_ptr<PLMissionProcessReportView> weakReport = report;
  auto chooser = std::make_shared<PLMissionEnginnerSelectionViewController>();
  // One button serves two choices: the person who accepts a finished repair, or the approver of a
  // special closing. The form's current type key tells which.
  if (report->rightTypeKey() == Report::kKeyRepairFinished) {
    // An empty list is answered with a message to contact the administrator. The approver chooser
    // below opens even when its list is empty and shows its own text.
    if (sendCheckDataArray_.empty()) {
      PLToast::shareInstance().showMessage(kNoAcceptancePeople);
      return;
    }
    chooser->type = 1;
    chooser->setSendDataArray(sendCheckDataArray_);
    chooser->noDateText = "呀，暂无验收人";
    chooser->resultBack = [weakReport](const PLMissionEnginnerSelectionViewController::Row& row) {
      auto form = weakReport.lock();
      if (!form || !row) return;
      const std::string name = row->pelorEngineerName.value_or("");
      form->appovalDataDic()[Report::kKeyRepairFinished] = name;
      form->appovalMan().setText(name);
      if (form->processRequestModel())
        form->processRequestModel()->acceptPeople = row->pelorEngineerId;
      form->dealButtonSaveEnabled();
    };
  } else {
    chooser->type = 3;
    chooser->orderId = taskInfoModel ? taskInfoModel->orderId : std::nullopt;
    // Approvers are identified by mail address, so the address of the present choice is handed
    // over in the engineerId field.
    chooser->engineerId = report->processRequestModel()->approverEmail;
    chooser->setSendDataArray(sendDataArray_);
    chooser->noDateText = "呀，暂无可选审批人";
    chooser->resultBack = [weakReport](const PLMissionEnginnerSelectionViewController::Row& row) {
      auto form = weakReport.lock();
      if (!form || !row) return;
      const std::string name = row->name.value_or("");
      form->appovalDataDic()[Report::kKeySpecialColsed] = name;
      form->appovalMan().setText(name);
      if (auto body = form->processRequestModel()) {
        body->approverEmail = row->email;
        body->approverName = row->name;
      }
      // The chosen person may have been the last missing entry, so the form checks its save button
      // again.
      form->dealButtonSaveEnabled();
    };
  }
  nav->pushViewController(chooser, true);
}

void PLMissionProcessViewController::toDoSigningName() {
  OS_ASSERT_MAIN_THREAD();
  auto board = ui::Storyboard::storyboardWithName("Main");
  auto container =
      board ? std::dynamic_pointer_cast<PLSignatureNavigationController>(
                  board->instantiateViewControllerWithIdentifier("PLSignatureNavigationController"))
            : nullptr;
  // Returns before presentReturn_ is set, so a pad that could not be made does not move the user
  // to the report page later.
  if (!container) return;
  std::weak_ptr<PLMissionProcessReportView> weakReport = reportForm();
  if (auto pad = container->signatureViewController())
    pad->setSignature([weakReport](const ui::ImagePtr& image) {
      auto form = weakReport.lock();
      if (!form) return;
      form->setSignImage(image);
      // A new signature replaces the earlier one: it is uploaded with the report.
      if (auto body = form->processRequestModel()) body->signatureUrlRp = "";
    });
  container->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  // Set before presenting, so that viewWillAppear finds it on the way back and shows the report
  // page.
  presentReturn_ = true;
  present(container, true);
}

void PLMissionProcessViewController::popToDealWithNoBuilderIDWhenColseMission() {
  OS_ASSERT_MAIN_THREAD();
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 142));
  pop->titleLable().setText("责任单位和维修单位为空，请完善后再关闭工单");
  pop->titleLable().setFont(PLRegularFont(16));
  pop->setNoContent(true);
  pop->confirmBtn().setTitle("完善");
  auto weak = weakSelf<PLMissionProcessViewController>();
  presentPop(pop, [weak](const std::string& title) {
    auto self = weak.lock();
    // The pop-up passes the title of the pressed button. Only the confirming title goes on to the
    // edit screen; another one just closes the pop-up.
    if (!self || title != "完善" || !self->taskInfoModel) return;
    auto board = ui::Storyboard::storyboardWithName("MissionDetail");
    auto edit =
        board ? std::dynamic_pointer_cast<PLMissionToEditViewController>(
                    board->instantiateViewControllerWithIdentifier("MissionToEditViewController"))
              : nullptr;
    auto nav = self->navigationController();
    if (!edit || !nav) return;
    nav->pushViewController(edit, true);
    // The edit screen works on its own copy of the mission.
    auto copy = PLMissionDetailInfoModel::fromDictionary(self->taskInfoModel->toDictionary());
    std::weak_ptr<PLMissionToEditViewController> weakEdit = edit;
    // The mission is set 0.01 s after the push, in a later turn of the main thread. The edit
    // screen is held weakly in case it has closed by then.
    os::MainQueue::after(0.01, [weakEdit, copy] {
      auto screen = weakEdit.lock();
      if (!screen) return;
      screen->setModle(copy);
      screen->isProgeressComing = true;
    });
  });
}

void PLMissionProcessViewController::pushToChooseEstimateCategory() {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  auto nav = navigationController();
  if (!report || !nav) return;
  const std::string shown = report->estimateCategoryContentLabel().text();
  // The row's text also serves as its state: while it shows the loading or the none text there is
  // nothing to pick, and that same text is shown as the message.
  if (shown == Report::kEstimateLoadingText || shown == Report::kEstimateNoneText) {
    PLToast::shareInstance().showMessage(shown);
    return;
  }
  auto picker = std::make_shared<PLSelectEstimateCategoryViewController>();
  auto& handle = missionProcessHandle();
  picker->setCategoryPGModels(handle.categoryPGModels());
  picker->setCategoryJCModels(handle.categoryJCModels());
  // The present choices go along, so the picker can start from them.
  picker->setModelPG(report->pgModel());
  picker->setModelJC(report->jcModel());
  std::weak_ptr<PLMissionProcessReportView> weakReport = report;
  picker->setModelBackBlock(
      [weakReport](const PLSelectEstimateCategoryViewController::Category& pg,
                   const PLSelectEstimateCategoryViewController::Category& jc) {
        auto form = weakReport.lock();
        if (!form) return;
        form->setPgModel(pg);
        form->setJcModel(jc);
        // Lays the form out again for the current state with the new categories; without a body an
        // empty state is passed.
        form->hiddenByhReporType(form->processRequestModel()
                                     ? form->processRequestModel()->progressStatus.value_or("")
                                     : "");
      });
  nav->pushViewController(picker, true);
}

void PLMissionProcessViewController::appovalMenRequest() {
  OS_ASSERT_MAIN_THREAD();
  if (!taskInfoModel) return;
  auto body = std::make_shared<PLUnhandleApprovalRequestModel>();
  body->type = "1";
  body->orderId = taskInfoModel->orderId;
  auto weak = weakSelf<PLMissionProcessViewController>();
  PLMissionAppovalHandle::fetchApprovalMenbyModel(
      body, 2,
      [weak](const PLMissionAppovalHandle::People& people) {
        auto self = weak.lock();
        if (!self) return;
        // Stored even when empty or when the form has gone, so the approver chooser uses the
        // latest answer.
        self->sendDataArray_ = people;
        auto report = self->reportForm();
        if (!report || people.empty() || !people.front()) return;
        // The first approver becomes the default. The name is stored for the special closing only,
        // and missionProcessReport empties the two approver fields for the other states.
        const auto& first = *people.front();
        report->appovalDataDic()[Report::kKeySpecialColsed] = first.name.value_or("");
        if (auto sent = report->processRequestModel()) {
          sent->approverEmail = first.email;
          sent->approverName = first.name;
        }
        report->dealButtonSaveEnabled();
      },
      [](const std::optional<std::string>& message) {
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLMissionProcessViewController::handleColseResonsArray() {
  OS_ASSERT_MAIN_THREAD();
  auto& handle = missionProcessHandle();
  // Reasons stored earlier are shown at once, and the request then brings them up to date.
  handle.readColseReasons();
  if (auto report = reportForm()) report->setCloseReasons(handle.closeResons(), "");
  auto weak = weakSelf<PLMissionProcessViewController>();
  handle.getListType(
      PLMissionProcessRequest::CloseReasons, nullptr,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto report = self->reportForm())
          report->setCloseReasons(self->missionProcessHandle().closeResons(), "");
      },
      [weak](const std::optional<std::string>& message) {
        auto self = weak.lock();
        // The failure message goes into the form only when there are no reasons to show. Stored
        // reasons stay usable, and the toast still reports the failure.
        if (self && self->missionProcessHandle().closeResons().empty())
          if (auto report = self->reportForm())
            report->setCloseReasons(os::Value::array(), message.value_or(""));
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLMissionProcessViewController::handleWorkersArray() {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  if (report) report->addLoadingAnimationView();
  auto& handle = missionProcessHandle();
  handle.readEvaluateHistorySuccess();
  // A stored rating template counts as loaded, so the form is ready as soon as the workers arrive.
  // The template is still asked for, and its answer fills the form again.
  mouldLoaded_ = !handle.evaluateInfos().empty();
  workersLoaded_ = false;
  auto weak = weakSelf<PLMissionProcessViewController>();
  // Both requests end here, and a failure counts as answered too. Otherwise one failed request
  // would leave the loading animation running. With nothing stored, a template answer alone gives
  // true and false, and the form waits for the workers.
  auto answered = [weak](bool mould, const std::optional<std::string>* failure) {
    auto self = weak.lock();
    if (failure) PLToast::shareInstance().showMessage(failure->value_or(""));
    if (!self) return;
    (mould ? self->mouldLoaded_ : self->workersLoaded_) = true;
    self->dealWorkersDataWithMould(self->mouldLoaded_, self->workersLoaded_);
  };
  handle.fetchWorkersByType(
      PLMissionProcessRequest::EvaluateTemplate, [answered] { answered(true, nullptr); },
      [answered](const std::optional<std::string>& message) { answered(true, &message); });
  auto body = PLMissionProcessRequestModel::model();
  body->orderId = taskInfoModel ? taskInfoModel->orderId : std::nullopt;
  // The maintainer request takes its mission from the handler's request model, so that model is
  // set before the request starts.
  handle.setRequestModel(body);
  handle.fetchWorkersByType(
      PLMissionProcessRequest::Maintener, [answered] { answered(false, nullptr); },
      [answered](const std::optional<std::string>& message) { answered(false, &message); });
}

void PLMissionProcessViewController::dealWorkersDataWithMould(bool mould, bool workers) {
  OS_ASSERT_MAIN_THREAD();
  if (!mould || !workers) return;
  auto report = reportForm();
  if (!report) return;
  report->setHaveGotWorksDataYet(true);
  auto& handle = missionProcessHandle();
  PLMissionProcessReportView::Workers copy;
  for (const auto& worker : handle.choosedWorkerArray()) {
    if (!worker) continue;
    // Each worker gets rating objects of its own, read anew from the template, so scoring one
    // worker does not change another. Two workers and a template of three entries make six
    // objects.
    std::vector<std::shared_ptr<PLMissionWorkerLatitudeModel>> stars;
    for (const auto& entry : handle.evaluateInfos())
      if (entry.is_object()) stars.push_back(PLMissionWorkerLatitudeModel::fromDictionary(entry));
    worker->starArray = stars;
    copy.push_back(worker);
  }
  report->setWorksArray(copy);
  // Reached only when both answers are in, so the animation covers the whole wait.
  report->removeLoadingAnimationView();
}

void PLMissionProcessViewController::getEstimateCategory(
    const std::optional<std::string>& builderId) {
  OS_ASSERT_MAIN_THREAD();
  auto report = reportForm();
  if (!report) return;
  auto body = PLMissionProcessRequestModel::model();
  body->projectId = taskInfoModel ? taskInfoModel->projectId : std::nullopt;
  body->stageId = taskInfoModel ? taskInfoModel->stageId : std::nullopt;
  body->responsibilityPartyId = builderId;
  report->setIsGettingEstimateCategory(true);
  // pushToChooseEstimateCategory compares the label with this very text to refuse the picker
  // during the load.
  report->estimateCategoryContentLabel().setText(Report::kEstimateLoadingText);
  report->estimateCategoryContentLabel().setTextColor(PLColorFromHex("#C8C8C8"));
  auto weak = weakSelf<PLMissionProcessViewController>();
  // Each outcome sets the form's matching flag; the row then tells it, and "已完成" can be saved.
  auto settle = [weak](void (PLMissionProcessReportView::*flag)(bool)) {
    auto self = weak.lock();
    auto form = self ? self->reportForm() : nullptr;
    if (!form) return;
    if (flag) (form.get()->*flag)(true);
    form->setIsGettingEstimateCategory(false);
    form->hiddenByhReporType(form->processRequestModel()
                                 ? form->processRequestModel()->progressStatus.value_or("")
                                 : "");
  };
  missionProcessHandle().getListType(
      PLMissionProcessRequest::EstimateCategories, body,
      [weak, settle] {
        auto self = weak.lock();
        if (!self) return;
        auto& handle = self->missionProcessHandle();
        // Tells two kinds of emptiness apart: the answer held nothing at all, or it held entries
        // but none for either of the two category lists.
        if (handle.basicPGJCModels().empty())
          settle(&PLMissionProcessReportView::setEstimateCategoryGetNull);
        else if (handle.categoryPGModels().empty() && handle.categoryJCModels().empty())
          settle(&PLMissionProcessReportView::setEstimateCategoryGetTrueButPGJCGetNull);
        else
          settle(nullptr);
      },
      [settle](const std::optional<std::string>&) {
        settle(&PLMissionProcessReportView::setGettingEstimateCategoryFalse);
      });
}

// ---- plan page
// -------------------------------------------------------------------------------------

void PLMissionProcessViewController::configProcessPlanData() {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLMissionProcessViewController>();
  auto& handle = missionProcessHandle();
  // A plan stored earlier is shown without waiting for the server.
  handle.readPlanHistorySuccess([weak] {
    if (auto self = weak.lock()) self->dealPlanData();
  });
  // The animation appears only if the handler has no plan data yet. It starts before the request,
  // because both outcomes run dealPlanData, which removes it.
  if (handle.planDataArrary().empty())
    if (auto plan = planForm()) plan->addLoadingAnimationView();
  auto body = std::make_shared<PLMissionProcessRequestPlanModel>();
  body->projectId = taskInfoModel ? taskInfoModel->projectId : std::nullopt;
  handle.getListType(
      PLMissionProcessRequest::ProcessList, body,
      [weak] {
        if (auto self = weak.lock()) self->dealPlanData();
      },
      [weak](const std::optional<std::string>& message) {
        // Also after a failure, so the animation stops and the form shows what the handler has.
        if (auto self = weak.lock()) self->dealPlanData();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLMissionProcessViewController::dealPlanData() {
  OS_ASSERT_MAIN_THREAD();
  auto plan = planForm();
  if (!plan) return;
  plan->removeLoadingAnimationView();
  plan->setDataTotalArray(missionProcessHandle().planDataArrary());
}

void PLMissionProcessViewController::getPlanTypeWithDataArray(
    const PLPlanNodes& tree, std::shared_ptr<PLMissionPPlanRequestModel> model1,
    std::shared_ptr<PLMissionPPlanRequestModel> model2, std::int64_t level,
    PLMissionProcessPlanDelegate::TypeBlock yetReturnBlock) {
  OS_ASSERT_MAIN_THREAD();
  auto nav = navigationController();
  if (!nav) return;
  auto picker = std::make_shared<PLSelectPlanLevelFirstViewController>();
  picker->setDataArray(tree);
  picker->setModel1(std::move(model1));
  picker->setModel2(std::move(model2));
  picker->setModelBackBlock(std::move(yetReturnBlock));
  picker->setGradationpe(level);
  // The number shrinks as the level grows: level 1 gives 3 and level 3 gives 1.
  picker->setPopCutNumbers(4 - level);
  nav->pushViewController(picker, true);
}

void PLMissionProcessViewController::nextToSubPlan(const PLPlanNodes& lines,
                                                   const std::string& title,
                                                   const std::string& totalTime,
                                                   const std::string& content) {
  OS_ASSERT_MAIN_THREAD();
  // The segue carries only its identifier, so the preview's contents wait in this member. It has
  // to be filled before the segue is performed, since prepareForSegue reads it.
  planPreview_ = PlanPreview{lines, title, totalTime, content};
  performSegueWithIdentifier("PLMissionProcessPlanSubmitViewController", this);
}

void PLMissionProcessViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                     os::Object* sender) {
  PLRootBackViewController::prepareForSegue(segue, sender);
  // The destination's class decides what is handed over; a screen of another class gets nothing
  // from here.
  if (auto workers = std::dynamic_pointer_cast<PLMissionProcessSelectWorkersViewController>(
          segue.destination())) {
    auto form = senderForm();
    if (!form || !form->repairModel()) return;
    // Without a mission this binds to a temporary empty record, which the reference keeps alive to
    // the end of the block. The fields below then become empty strings.
    const auto& m = taskInfoModel ? *taskInfoModel : PLMissionDetailInfoModel();
    workers->selectArray = form->repairModel()->workId.value_or("");
    workers->repairID = m.repairBusinessId.value_or("");
    workers->repairName = m.repairBusinessName.value_or("");
    workers->stageId = m.stageId.value_or("");
    workers->stageName = m.stageName.value_or("");
    workers->companyId = m.companyId.value_or("");
    workers->posProductionIds = m.posProductionId.value_or("");
    std::weak_ptr<PLMissionProcessSenderOrderView> weakForm = form;
    workers->selectBlock = [weakForm](const std::string& names, const std::string& ids) {
      auto form = weakForm.lock();
      if (!form || !form->repairModel()) return;
      // The ids are kept in the body and given back as selectArray at the next opening, so the
      // earlier selection is known there.
      form->repairModel()->workId = ids;
      form->repairWokers_r().setText(orChoosePrompt(names));
      form->saveOrNextButtonShouldBeEnabeled();
    };
    return;
  }
  auto preview =
      std::dynamic_pointer_cast<PLMissionProcessPlanSubmitViewController>(segue.destination());
  if (!preview || !planPreview_) return;
  preview->setOrderId(taskInfoModel ? taskInfoModel->orderId.value_or("") : "");
  std::weak_ptr<PLMissionProcessPlanSubmitViewController> weakPreview = preview;
  // The contents are set in a later turn of the main thread. The block takes its own copy of the
  // preview data, because the member is cleared right after it is scheduled.
  os::MainQueue::after(0.01, [weakPreview, plan = *planPreview_] {
    auto screen = weakPreview.lock();
    if (!screen) return;
    screen->setDataArray(plan.lines);
    screen->setShowTitle(plan.title);
    screen->setTotalTime(plan.totalTime);
    screen->setContent(plan.content);
  });
  planPreview_.reset();
}

// ---- contact page
// ----------------------------------------------------------------------------------

void PLMissionProcessViewController::contactBlockToSub() {
  OS_ASSERT_MAIN_THREAD();
  auto contact = contactForm();
  if (!contact) return;
  auto weak = weakSelf<PLMissionProcessViewController>();
  contact->setDidSureSave([weak](const os::Value& texts) {
    if (auto self = weak.lock()) self->missionProcessSaveRemark(texts);
  });
}

void PLMissionProcessViewController::missionProcessSaveRemark(const os::Value& texts) {
  OS_ASSERT_MAIN_THREAD();
  // A missing key or a value that is no text gives an absent field, so nothing is sent for it in
  // place of an empty string.
  auto text = [&texts](const char* key) -> std::optional<std::string> {
    if (!texts.is_object() || !texts.contains(key) || !texts[key].is_string()) return std::nullopt;
    return texts[key].get<std::string>();
  };
  auto body = PLMissionProcessRequestModel::model();
  body->orderId = taskInfoModel ? taskInfoModel->orderId : std::nullopt;
  body->adviseDescrible = text("contactTitle");
  body->overTimeRemark = text("contentContent");
  PLLoading::showLoadingHUD(std::string(kSubmittingText), 0);
  auto weak = weakSelf<PLMissionProcessViewController>();
  missionProcessHandle().submitByType(
      PLMissionProcessRequest::NewContact, body,
      [weak] {
        // Naming the contact list makes the second notification go out as well.
        if (auto self = weak.lock()) self->submissionSucceeded(std::string("contact"));
      },
      [](const std::optional<std::string>& message) { toastFailure(message); });
}

// ---- quote classification
// ---------------------------------------------------------------------------

void PLMissionProcessViewController::setUpClassify() {
  // Created once; a second call would add another child screen and another button bar.
  if (classifyView_) return;
  classifyView_ = std::make_shared<PLApprovalClassifyViewController>();
  addChildViewController(classifyView_);
  auto& page = progressShowScrollView_->page(Page::PlanPage);
  const double width = ui::Screen::main().bounds().width();
  const double top = PLMissionProcessScrollView::kStripMaxHeight;
  const double barHeight = 60;
  // What remains between the strip at its greatest height and the bar of 60. If the strip's
  // maximum were 50, a view 700 high would give 590, with the bar starting at 640. Never below
  // zero in a very small view.
  const double height = std::max(0.0, plView()->bounds().height() - top - barHeight);
  auto plan = planForm();
  if (plan) {
    // Inside the plan's scroll view the list starts at 0; placed directly on the page it must
    // start below the strip.
    classifyView_->view()->setFrame({0, 0, width, height});
    plan->scrollView().addSubview(classifyView_->view());
  } else {
    classifyView_->view()->setFrame({0, top, width, height});
    page.addSubview(classifyView_->view());
  }
  // Told only after the child's view is in place, the usual last step of adding a child screen.
  classifyView_->didMoveToParentViewController(this);

  classifyBar_ = std::make_shared<ui::View>();
  classifyBar_->setBackgroundColor(ui::Color::whiteColor());
  classifyBar_->setFrame({0, top + height, width, barHeight});
  page.addSubview(classifyBar_);
  // Takes off three gaps of 15: a width of 375 gives two buttons of 165.
  const double buttonWidth = (width - 45) / 2;
  auto weak = weakSelf<PLMissionProcessViewController>();
  for (long tag : {kClassifyResetTag, kClassifySureTag}) {
    auto button = std::make_shared<ui::Button>();
    button->setTag(tag);
    // The tag doubles as the column number. At 165 wide, tag 0 puts a button at 15 and tag 1 at 15
    // + 180 = 195, so the tag values decide the places.
    button->setFrame({15 + tag * (buttonWidth + 15), 10, buttonWidth, 40});
    button->layer().setCornerRadius(5);
    if (tag == kClassifyResetTag) {
      button->setTitle("重置");
      button->setBackgroundColor(ui::Color::whiteColor());
      button->layer().setBorderWidth(1);
      button->layer().setBorderColor(PLColorFromHex("#F0F0F0"));
      button->setTitleColor(PLColorFromHex("#00BA91"));
    } else {
      button->setTitle("确定");
      button->setBackgroundColor(PLColorFromHex("#00BA91"));
      button->setTitleColor(PLColorFromHex("#FFFFFF"));
    }
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto self = weak.lock()) self->btnClickWithSender(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    classifyBar_->addSubview(button);
  }
}

namespace {
// Makes new models at each call, so rows changed by the user are not found in a list built later
// from the same answer. The value must be a list, which both callers test.
std::vector<std::shared_ptr<PLEngineeringModel>> classifyRows(const os::Value& list) {
  std::vector<std::shared_ptr<PLEngineeringModel>> rows;
  for (const auto& entry : list)
    if (entry.is_object()) rows.push_back(PLEngineeringModel::fromDictionary(entry));
  return rows;
}
}  // namespace

void PLMissionProcessViewController::getProjectClassify() {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLMissonRequestModel>();
  body->projectId = taskInfoModel ? taskInfoModel->projectId : std::nullopt;
  body->type = "1";
  body->specialClass = "措施费";
  auto weak = weakSelf<PLMissionProcessViewController>();
  missionProcessHandle().fetchMissionGetProjectClassify(
      body,
      [weak](const os::Value& result) {
        auto self = weak.lock();
        if (!self || !result.is_array() || result.empty()) return;
        // The raw answer is kept because the reset button rebuilds the rows from it. The
        // classification view exists only for AP02 users with fees, so showing the rows is a
        // separate step.
        self->engineeringDic_ = result;
        if (self->classifyView_) self->classifyView_->setDataAry(classifyRows(result));
      },
      nullptr);
}

void PLMissionProcessViewController::btnClickWithSender(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  // Until a classification has arrived both buttons do nothing.
  if (!engineeringDic_.is_array() || engineeringDic_.empty() || !classifyView_) return;
  if (sender.tag() == kClassifySureTag) {
    auto add = std::make_shared<PLApprovalAddViewController>();
    // A copy through text: the quote screen's changes stay out of the classification's rows.
    for (const auto& row : classifyView_->dataAry())
      if (row)
        add->engineeringArray.push_back(
            PLEngineeringModel::fromDictionary(os::Value::parse(row->toJSONString())));
    add->projectId = taskInfoModel ? taskInfoModel->projectId : std::nullopt;
    add->orderId = taskInfoModel ? taskInfoModel->orderId : std::nullopt;
    if (auto nav = navigationController()) nav->pushViewController(add, true);
  } else {
    // Resetting replaces the rows by new ones from the stored answer, which discards what the user
    // entered.
    classifyView_->setDataAry(classifyRows(engineeringDic_));
  }
}
