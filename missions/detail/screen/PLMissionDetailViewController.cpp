/*
 * Runs the mission detail screen: it loads the mission and its action lists, shows them, and
 * offers the buttons that the user's role and the mission's status allow. Answers land in the
 * detail service's data model; dealNetData() then redraws the content and has
 * setFourBottomButton() work out the bar anew. Button taps are told apart by title and tag, so
 * both must match between the code that sets them and the code that reads them. Changes made
 * elsewhere arrive as notifications, which only leave a note for the next appearance. Contact
 * records the server refused are kept on the device and sent again when the screen loads.
 */
#include "missions/detail/screen/PLMissionDetailViewController.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "customers/portrait/PLPropertyFileUserPortraitViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "missions/detail/PLMissionUnhandleADetailViewController.h"
#include "missions/detail/postponement/PLMissionUnhandleApprovalViewController.h"
#include "missions/detail/postponement/PLRemindAffirmAlertView.h"
#include "missions/list/PLMissionAddNewOneViewController.h"
#include "missions/list/PLMissionUserRoles.h"
#include "missions/list/edit/PLMissionToEditViewController.h"
#include "missions/process/PLMissionProcessHandle.h"
#include "missions/process/PLMissionProcessPlanSubmitViewController.h"
#include "missions/process/PLMissionProcessPreviewLetterViewController.h"
#include "missions/process/PLMissionProcessRequest.h"
#include "missions/process/PLMissionProcessRequestModel.h"
#include "missions/process/PLMissionProcessSendOrderRepairMessageViewController.h"
#include "missions/process/PLMissionProcessViewController.h"
#include "missions/process/PLMissionProgressReportResultViewController.h"
#include "order_centre/PLHomeOrderCenterHander.h"
#include "order_centre/PLOrderCenterIncomeApproveResultViewController.h"
#include "order_centre/PLOrderCenterListRequestModel.h"
#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshComponent.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "property_files/PLPropertyAllReportsController.h"
#include "quotes/PLApprovalAddViewController.h"
#include "quotes/PLApproveOfferDetailViewController.h"
#include "quotes/PLMissonOfferDetailModel.h"
#include "quotes/PLOrderOfferApproveRecordModel.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"
#include "ui/widgets/PLRefreshHeader.h"

namespace {

ui::RegisterScene<PLMissionDetailViewController> PLMissionDetailViewControllerScene(
    "MissionDetail", "PLMissionDetailViewController");
// The third text is the identifier that performSegueWithIdentifier() is called with and
// prepareForSegue() compares, so these must change together. It need not equal the destination's
// name, as the postponement result below shows.
ui::RegisterSegue toEdit("MissionDetail", "PLMissionDetailViewController",
                         "PLMissionToEditViewController", "MissionToEditViewController");
ui::RegisterSegue toPostpone("MissionDetail", "PLMissionDetailViewController",
                             "PLMissionUnhandleApprovalViewController",
                             "PLMissionUnhandleApprovalViewController");
ui::RegisterSegue toPostponement("MissionDetail", "PLMissionDetailViewController",
                                 "PLMissionUnhandleARZ", "PLMissionUnhandleADetailViewController");

// Height in points of the button bar. The grab button and the extra buttons use it too, so that
// they cover the bar exactly.
constexpr double kBarHeight = 56;

// May be null, so callers test the result before reading from it.
std::shared_ptr<PLUserModel> user() {
  return PLSingleton::shareInstance().user();
}

using PLMissionUserRoles::companyHas;
using PLMissionUserRoles::userHas;

std::optional<std::string> accountId() {
  auto u = user();
  return u ? u->accountId : std::nullopt;
}

// Two ids name the same person only when both are there.
bool same(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return a && b && *a == *b;
}

// False when the id is missing and also when nobody is signed in, so an unassigned mission does
// not count as the user's own.
bool isUser(const std::optional<std::string>& id) {
  return same(id, accountId());
}

// Compares whole texts, and a missing text matches none of the values.
bool isOneOf(const std::optional<std::string>& text, std::initializer_list<const char*> values) {
  if (!text) return false;
  return std::any_of(values.begin(), values.end(), [&](const char* v) { return *text == v; });
}

// The truth of a text flag: leading blanks and zeros skipped, then "Y", "T" or a digit 1-9.
bool textBool(const std::optional<std::string>& text) {
  // " 007" is true by its 7 and "-0" is false; "no" is false because its first letter is none of
  // the accepted ones.
  if (!text) return false;
  size_t i = text->find_first_not_of(" \t\n");
  if (i == std::string::npos) return false;
  // One sign is skipped before the zeros. A text that ends after the sign or the zeros is caught
  // by the bounds check below.
  if ((*text)[i] == '+' || (*text)[i] == '-') ++i;
  while (i < text->size() && (*text)[i] == '0') ++i;
  if (i >= text->size()) return false;
  const char c = (*text)[i];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// Anything but an array gives an empty list, and elements that are no text are dropped, so the
// result can be shorter than the input.
std::vector<std::string> texts(const os::Value& list) {
  std::vector<std::string> out;
  if (!list.is_array()) return out;
  for (const auto& element : list)
    if (element.is_string()) out.push_back(element.get<std::string>());
  return out;
}

// The separator goes before each part but the first, so one part comes back unchanged and no parts
// give an empty text.
std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

double screenWidth() {
  return ui::Screen::main().bounds().width();
}

void toast(const std::string& text) {
  PLToast::shareInstance().showMessage(text);
}

// Has the form of the requests' failure callback, so it can be handed over directly. A missing
// message is shown as an empty text.
void toastMessage(const std::optional<std::string>& message) {
  toast(message.value_or(""));
}

// This screen observes the same notification, so a post also makes it reload the next time it
// appears.
void postSomethingChanged() {
  os::NotificationCenter::defaultCenter().post(PLMissionDetailViewController::kSomethingChanged);
}

// Null when the storyboard is missing or the scene is of another class; callers either test it or
// hand it to push(), which ignores null.
template <typename T>
std::shared_ptr<T> fromStoryboard(const char* storyboard, const char* identifier) {
  auto board = ui::Storyboard::storyboardWithName(storyboard);
  if (!board) return nullptr;
  return std::dynamic_pointer_cast<T>(board->instantiateViewControllerWithIdentifier(identifier));
}

// Up to 8 photo paths of the reports that pass, in list order.
std::vector<std::string> reportPhotos(
    const PLMissionDetailDataModel::Rows& reports,
    const std::function<bool(const PLMissionActionReportModel&)>& passes) {
  // Reports with 5, 2 and 4 photos give 5 + 2 + 1: the limit is tested after each photo, so the
  // third report is cut short in its middle.
  constexpr size_t kMost = 8;
  std::vector<std::string> out;
  for (const auto& row : reports) {
    const auto& report = row ? row->reportModel() : nullptr;
    // The status is tested before the caller's own condition, so `passes` sees just reports in
    // these three states that hold a record.
    if (!report || !isOneOf(report->progressStatus, {"实施中", "备货中", "维修完成"}) ||
        !passes(*report))
      continue;
    for (auto& path : texts(report->maintenanceList)) {
      out.push_back(std::move(path));
      if (out.size() == kMost) return out;
    }
  }
  return out;
}

// The quote editor on the mission's quote, or on a new quote of the mission when there is none.
std::shared_ptr<PLApprovalAddViewController> quoteEditor(const PLMissonOfferDetailModel* quote,
                                                         const PLMissionDetailInfoModel& detail,
                                                         bool editAgain) {
  // The names come from the detail in both cases, while the ids come from the quote when there is
  // one. editAgain has no effect without a quote.
  auto add = std::make_shared<PLApprovalAddViewController>();
  add->positionName = detail.positionName;
  add->posProductionName = detail.posProductionName;
  add->problemName = detail.problemName;
  if (quote) {
    add->isNeedOffer = true;
    add->isEditAgain = editAgain;
    add->approvalId = quote->ID;
    add->orderId = quote->orderId;
    add->projectId = quote->projectId;
  } else {
    add->projectId = detail.projectId;
    add->orderId = detail.orderId;
  }
  return add;
}

}  // namespace

// The content view's delegate, forwarding to the screen.
class PLMissionDetailViewController::Delegates final : public PLMissionDetailScrollViewDelegate {
 public:
  // The screen owns this delegate, so the callbacks hold the screen weakly; strong pointers would
  // keep both alive for good. A call after the screen is gone does nothing.
  explicit Delegates(std::weak_ptr<PLMissionDetailViewController> screen) {
    phoneCallOrMessageSuccessedSubmitMark = [screen](const std::string& mark) {
      if (auto s = screen.lock()) s->phoneCallOrMessageSuccessedSubmitMark(mark);
    };
    sameApplicantOrRoom = [screen] {
      if (auto s = screen.lock()) s->sameApplicantOrRoom();
    };
    customerInfoPush = [screen] {
      if (auto s = screen.lock()) s->customerInfoPush();
    };
    progressMenuViewValueChanged = [screen] {
      if (auto s = screen.lock()) s->progressMenuViewValueChanged();
    };
    actionViewFailedClicked = [screen](std::uint64_t page) {
      if (auto s = screen.lock()) s->actionViewFailedClicked(page);
    };
  }
};

// ---- state ----

PLMissionDetailViewController::PLMissionDetailViewController() {
  // The parts exist from construction on, so methods can reach them at any time; setUpView() wires
  // them and puts them into the view.
  scrollView_ = PLMissionDetailScrollView::create();
  noDateView_ = std::make_shared<PLNoContentInfromationView>();
  unhandleButton_ = std::make_shared<PLShadowButton>();
  addNewMissionButton_ = std::make_shared<PLShadowButton>();
  progressButton_ = std::make_shared<PLShadowButton>();
  getOrderButton_ = std::make_shared<PLGetTaskCountdownButton>();
  customerJudge_ = std::make_shared<ui::View>();
  customerJudgeShowView_ = std::make_shared<ui::View>();
  judgeDataNoneLabel_ = std::make_shared<ui::Label>();
}

PLMissionDetailViewController::~PLMissionDetailViewController() = default;

std::weak_ptr<PLMissionDetailViewController> PLMissionDetailViewController::weakSelf() {
  return self<PLMissionDetailViewController>();
}

// Created on first use. robotPromptConditions(), reportMiddleImages() and signImageUrl() are const
// and read handel_ directly, so this must have run before them; the first load in viewDidLoad()
// sees to that.
const std::shared_ptr<PLMissionDetailHandle>& PLMissionDetailViewController::handel() {
  if (!handel_) handel_ = std::make_shared<PLMissionDetailHandle>();
  return handel_;
}

// Callers use the result without a null check, so the data model has to hold a detail even before
// the first answer.
std::shared_ptr<PLMissionDetailInfoModel> PLMissionDetailViewController::detail() {
  return handel()->dataModel()->detailModel;
}

// ---- building the view ----

void PLMissionDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, false);
  // Comes before the first request, whose answer is drawn into the parts wired here.
  setUpView();
  handelDataNeedAnimation(true, false);
  // Set here so that the viewWillAppear() that follows requests the contact list.
  listToRequestKey_ = "contact";
  // Sends again the contact records that an earlier visit to this mission could not deliver.
  phoneCallUpServerNotSuccsessKey();
  auto weak = weakSelf();
  // Both observers merely take a note. The reload waits for viewWillAppear(), so a change made on
  // a screen above costs one request however many notifications it posts.
  observers_.observe(kSomethingChanged, [weak](const os::Notification&) {
    if (auto self = weak.lock()) self->missionInfoChanged();
  });
  observers_.observe(kListRequestChanged, [weak](const os::Notification& n) {
    if (auto self = weak.lock()) self->listChanged(n);
  });
}

void PLMissionDetailViewController::setUpView() {
  auto weak = weakSelf();
  initBarButtonWithTitle(PLLocalizedText("pl_mission_detail_title_taskDeatil"));
  view()->setBackgroundColor(PLColorFromHex(PLWhiteHex));

  // Kept in a member as well as handed to the content view, so the delegate lives as long as the
  // screen.
  delegates_ = std::make_shared<Delegates>(weak);
  scrollView_->setVc(weak);
  scrollView_->setPlDelegate(delegates_);
  scrollView_->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto self = weak.lock()) self->refreshAction();
  }));
  view()->addSubview(scrollView_);

  noDateView_->setClicked([weak] {
    if (auto self = weak.lock()) self->noDataButtonClicked();
  });
  noDateView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  noDateView_->setHidden(true);
  // Inside the content, so that a pull on it still reloads.
  scrollView_->addSubview(noDateView_);

  // The bar: tags tell the buttons apart in the actions.
  const std::pair<std::shared_ptr<PLShadowButton>, long> bar[] = {
      {unhandleButton_, 0}, {addNewMissionButton_, 1}, {progressButton_, 2}};
  // The three buttons share one action; bottomThreeButtonsClicked() decides by title and tag what
  // a tap means.
  for (const auto& [button, tag] : bar) {
    button->setTag(tag);
    button->titleLabel().setFont(PLRegularFont(16));
    button->setTitleColor(PLColorFromHex("#333333"));
    button->setBackgroundColor(PLColorFromHex(PLWhiteHex));
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto self = weak.lock())
            self->bottomThreeButtonsClicked(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    view()->addSubview(button);
  }
  addNewMissionButton_->setImage(ui::Image::named("mission_addNewM"));
  progressButton_->setBackgroundColor(PLColorFromHex("#00BA91"));
  progressButton_->setTitleColor(PLColorFromHex(PLWhiteHex));
  getOrderButton_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  getOrderButton_->setTitleColor(PLColorFromHex(PLWhiteHex));
  // Hidden until setFourBottomButton() finds a running grab period.
  getOrderButton_->setHidden(true);
  // Added after the three bar buttons, so it lies on top of them when it is shown.
  view()->addSubview(getOrderButton_);

  for (auto* judge : {&customerJudge_, &customerJudgeShowView_}) {
    (*judge)->setHidden(true);
    view()->addSubview(*judge);
  }
  judgeDataNoneLabel_->setHidden(true);
  view()->addSubview(judgeDataNoneLabel_);
  progressToMissionConst_ = 0;

  // followIndex_ must follow the page the user sees: it picks the page that is redrawn after an
  // answer and is one of the conditions in openProcessScreen().
  scrollView_->setShowIndexObserver([weak](std::uint64_t index) {
    if (auto self = weak.lock()) self->followIndexChanged(index);
  });
  scrollView_->actionScrollView().setSeeDetailBlock(
      [weak](std::uint64_t type, const std::string& title, std::int64_t row) {
        if (auto self = weak.lock()) self->seeDetail(type, title, row);
      });
  // Wiring comes before the layout; layoutBar() then places the bar with the widths known so far,
  // until the first answer sets the real ones.
  wireContentControls();
  layoutBar();
}

// The content view's own controls whose actions are the screen's.
void PLMissionDetailViewController::wireContentControls() {
  auto weak = weakSelf();
  scrollView_->editButton().addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->toEditMission();
      },
      ui::TouchUpInside);
  scrollView_->feeChangeButton().addAction(
      [weak](ui::Control& sender) {
        if (auto self = weak.lock()) self->changeFee(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  scrollView_->gradOrderEventBtn().addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->orderWhichWinOverProfitChangedToApprovalOrSeeResult();
      },
      ui::TouchUpInside);
}

// The bounds and the window's inset may have changed with this pass, and layoutBar() computes each
// frame from them.
void PLMissionDetailViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutBar();
}

// The shown bar buttons side by side by their widths along the bottom, above the window's
// bottom inset; the content above them.
void PLMissionDetailViewController::layoutBar() {
  // Setters may ask for a layout before the view exists; viewDidLoad() makes up for it.
  if (!isViewLoaded()) return;
  const ui::Rect bounds = view()->bounds();
  const ui::Window* window = view()->window();
  // In a view 812 high with an inset of 34, the bottom is at 778, the 56-point bar starts at 722
  // and the content is 722 high. With a bar height of 0 the content reaches down to 778.
  const double bottom = bounds.height() - (window ? window->safeAreaInsets().bottom : 0);
  const double y = bottom - threeButtonHeightConst_;
  double x = 0;
  const std::pair<PLShadowButton*, double> bar[] = {
      {unhandleButton_.get(), unhandleButtonWidthConst_},
      {addNewMissionButton_.get(), addNewMissionButtonWidthConst_},
      {progressButton_.get(), progressButtonWidthConst_}};
  for (auto [button, width] : bar) {
    button->setFrame(ui::Rect(x, y, width, threeButtonHeightConst_));
    // A hidden button still gets a frame but takes no room, so the next shown one moves into its
    // place whatever width the hidden one was given.
    if (!button->isHidden()) x += width;
  }
  // Uses the fixed height, because the variable bar height can be 0 just when a user who may not
  // act sees the countdown.
  getOrderButton_->setFrame(ui::Rect(0, bottom - kBarHeight, bounds.width(), kBarHeight));
  const ui::Rect content(0, 0, bounds.width(), std::max(0.0, y));
  scrollView_->setFrame(content);
  noDateView_->setFrame(ui::Rect(0, 0, content.width(), content.height()));
  layoutExtraButtons();
}

// ---- reactions ----

void PLMissionDetailViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, true);
  auto weak = weakSelf();
  // The flag is read when the delayed block runs and not when it is queued, so a notification that
  // arrives in between still counts. The weak pointer lets the screen go away meanwhile.
  os::MainQueue::after(0.01, [weak] {
    auto self = weak.lock();
    if (!self || !self->infoChanged_) return;
    self->handelDataNeedAnimation(false, true);
    self->infoChanged_ = false;
  });
  // Holds "contact" on the first appearance. Later it is set only if a list change was announced
  // while another screen was in front.
  if (!PLString::isNilOrEmpty(listToRequestKey_)) handleProcessListInfoChanges();
}

void PLMissionDetailViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // Forgets the list requested last, so that coming back does not load it again without a reason.
  listToRequestKey_.reset();
}

void PLMissionDetailViewController::missionInfoChanged() {
  infoChanged_ = true;
}

void PLMissionDetailViewController::listChanged(const os::Notification& notification) {
  // handleProcessListInfoChanges() knows "sendOrder" and "plan"; any other non-empty type makes it
  // load the contacts.
  listToRequestKey_ = os::stringValue(os::member(notification.object, "type"));
}

void PLMissionDetailViewController::followIndexChanged(std::uint64_t index) {
  followIndex_ = index;
  auto data = handel()->dataModel();
  if (index == 2) {
    // Plans are loaded on the first visit to their page. The flag is set before the request, so
    // that paging back and forth while it runs sends no second one; a failed load is repeated
    // through actionViewFailedClicked().
    if (data->isPlanOver) return;
    data->isPlanOver = true;
    listToRequestKey_ = "plan";
    handleProcessListInfoChanges();
  } else if (index == 1) {
    // The dispatch page loads on demand only while it shows repair dispatches, and then once, like
    // the plans.
    if (!scrollView_->actionScrollView().senderOrderView().isRepair() || data->isRepairOver) return;
    data->isRepairOver = true;
    listToRequestKey_ = "sendOrder";
    handleProcessListInfoChanges();
  }
}

void PLMissionDetailViewController::actionViewFailedClicked(std::uint64_t page) {
  OS_ASSERT_MAIN_THREAD();
  // Turns the failed page back into its key: 0 is the contacts, 1 the dispatches and anything else
  // the plans. The "already loaded" flags are not asked, so a retry goes through.
  listToRequestKey_ = page == 0 ? "contact" : page == 1 ? "sendOrder" : "plan";
  handleProcessListInfoChanges();
}

void PLMissionDetailViewController::progressMenuViewValueChanged() {
  OS_ASSERT_MAIN_THREAD();
  // The menu's choice decides whether dispatches or letters are shown, and some of the button
  // rules depend on that.
  setFourBottomButton();
}

void PLMissionDetailViewController::customerInfoPush() {
  OS_ASSERT_MAIN_THREAD();
  PLUtilities::track("task_portrait");
}

void PLMissionDetailViewController::sameApplicantOrRoom() {
  OS_ASSERT_MAIN_THREAD();
  auto nav = navigationController();
  if (!nav) return;
  std::vector<std::shared_ptr<ui::ViewController>> kept;
  // Report screens already in the stack are taken out before a new one is pushed. Otherwise going
  // from a report list to a mission and on to its report list would pile them up.
  for (const auto& screen : nav->viewControllers())
    if (!dynamic_cast<PLPropertyAllReportsController*>(screen.get())) kept.push_back(screen);
  nav->setViewControllers(kept, false);
  const auto d = detail();
  auto reports = std::make_shared<PLPropertyAllReportsController>();
  reports->ismissionSameRoom = true;
  // With several rooms the first one stands for the mission, whereas the phone numbers of all
  // rooms are passed on, joined by commas.
  if (d->roomList && !d->roomList->empty())
    reports->roomID = os::textIntegerValue(d->roomList->front().roomId.value_or(""));
  if (d->phoneArray) reports->phoneNumber = joined(*d->phoneArray, ",");
  nav->pushViewController(reports, true);
}

void PLMissionDetailViewController::prepareForSegue(ui::StoryboardSegue& segue, os::Object*) {
  OS_ASSERT_MAIN_THREAD();
  const auto d = detail();
  const std::string& identifier = segue.identifier();
  if (identifier == "PLMissionToEditViewController") {
    std::weak_ptr<PLMissionToEditViewController> edit =
        std::dynamic_pointer_cast<PLMissionToEditViewController>(segue.destination());
    // A copy, so that the edits do not touch this screen's record.
    auto copy = PLMissionDetailInfoModel::fromDictionary(d->toDictionary());
    // Worked out now from this screen's record, and with false: on the edit screen the mission
    // counts as robot-made for its own engineer, not for the rest of the company.
    const bool robot = robotPromptConditions(false);
    // The record is handed over shortly after the segue instead of during it. The destination is
    // held weakly, so an edit screen closed at once is not kept alive.
    os::MainQueue::after(0.01, [edit, copy, robot] {
      auto screen = edit.lock();
      if (!screen) return;
      screen->isRobotSource = robot;
      screen->setModle(copy);
    });
  } else if (identifier == "PLMissionUnhandleApprovalViewController") {
    if (auto form = std::dynamic_pointer_cast<PLMissionUnhandleApprovalViewController>(
            segue.destination())) {
      form->orderId = d->orderId;
      // The form gets this screen's own record and not a copy, unlike the editor above, so a
      // change it makes to the record shows here as well.
      form->taskInfoModel = d;
      form->isGrabOrderMission = textBool(d->isGrabSheet);
    }
  } else if (identifier == "PLMissionUnhandleARZ") {
    if (auto approval =
            std::dynamic_pointer_cast<PLMissionUnhandleADetailViewController>(segue.destination()))
      approval->setTaskID(d->orderId);
  }
}

// ---- requests ----

void PLMissionDetailViewController::refreshAction() {
  // No loading display: after a pull the list header shows the progress, and after an action the
  // screen simply updates.
  handelDataNeedAnimation(false, false);
}

void PLMissionDetailViewController::noDataButtonClicked() {
  handelDataNeedAnimation(true, false);
}

void PLMissionDetailViewController::handelDataNeedAnimation(bool withLoading, bool changed) {
  OS_ASSERT_MAIN_THREAD();
  auto offers = PLMissionProcessRequestModel::model();
  offers->orderId = taskID_;
  // The quotes are asked for beside the detail and land in the same data model. No failure handler
  // is given, so a failed quote request brings no message here.
  handel()->fetchMissionOrderOfferList(
      offers, [] { PLLoading::dismissLoadingHUD(); }, nullptr);

  // Remembered for the answer, which takes the loading display away only if this call put one up.
  // withLoading wins when both flags are set.
  const bool indicator = withLoading || changed;
  if (withLoading)
    PLLoading::showLoadingHUD(PLLocalizedText("pl_common_showLoadingHUD_tryMyBestToGetData"), 1);
  else if (changed)
    PLLoading::showLoadingHUD(std::string(), 2);

  auto weak = weakSelf();
  auto endRefresh = [](PLMissionDetailViewController& self) {
    if (auto* header = self.scrollView_->mj_header(); header && header->isRefreshing())
      header->endRefreshing();
  };
  // The callbacks hold the screen weakly, so an answer after it has been closed changes nothing.
  handel()->fetchDataWithID(
      taskID_.value_or(""),
      [weak, indicator, endRefresh] {
        auto self = weak.lock();
        if (!self) return;
        self->dealNetData(true);
        if (indicator) PLLoading::dismissLoadingHUD();
        endRefresh(*self);
      },
      [weak, indicator, endRefresh](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self) return;
        if (indicator) PLLoading::dismissLoadingHUD();
        endRefresh(*self);
        // Kept as state and not just shown, because dealNetData(false) must know later that the
        // detail is still missing.
        self->errorString_ = message;
        // Without a message the no-data view stays hidden, and what was shown before remains.
        self->noDateView_->setHidden(PLString::isNilOrEmpty(self->errorString_));
        // The view is a child of the content, so it has to be raised above the parts already drawn
        // there.
        self->scrollView_->bringSubviewToFront(self->noDateView_.get());
        toastMessage(message);
      });
}

void PLMissionDetailViewController::dealNetData(bool detailLoaded) {
  // Only the detail's own answer clears its failure: a list answering after a failed load of the
  // detail must leave the no-data view up.
  if (detailLoaded) errorString_.reset();
  // After a list's answer this repeats the state left by the last detail load, so the no-data view
  // neither appears nor vanishes because of a list.
  noDateView_->setHidden(PLString::isNilOrEmpty(errorString_));
  setPhotoGrids();
  // Drawn before the bar is worked out, because setFourBottomButton() reads from the content view
  // which kind of dispatch list it shows.
  scrollView_->giveUIDetailWithType(followIndex_, handel()->dataModel());
  setFourBottomButton();
  showRobotMissionPrompt();
}

void PLMissionDetailViewController::setPhotoGrids() {
  const auto d = detail();
  auto screen = self<PLMissionDetailViewController>();
  auto weak = weakSelf();
  struct Grid {
    PLhandleImageView& view;
    const os::Value& paths;
    const char* title;
    double titleTop;
    double margin;
    // Names the height field a grid reports into, so that one loop can serve both grids.
    double PLMissionDetailViewController::*height;
  };
  const Grid grids[] = {
      {scrollView_->activatedImages(), d->activateImgList, "pl_imageViewTitle_imagesOfReopenTask",
       -7, 25, &PLMissionDetailViewController::activatedImagesHeightConst_},
      {scrollView_->problemImages(), d->problemImgList,
       "pl_imageViewTitle_imagesShowProblemsOfNewMission", 6, 12,
       &PLMissionDetailViewController::problemImagesHeightConst_}};
  for (const auto& grid : grids) {
    // An entry that is not a plain text is dropped here, so a list made up of such entries hides
    // its grid.
    auto paths = texts(grid.paths);
    const bool hidden = paths.empty();
    grid.view.setHidden(hidden);
    // Copied out of the table, since the callback may run after this method and its array have
    // ended.
    auto height = grid.height;
    const double margin = grid.margin;
    // The grid reports its height through the last argument. For the reopening photos a height of
    // 120 is stored as 120 - 25 = 95; a hidden grid stores 0, so it takes no room.
    grid.view.canfigSelfViewController(screen, true, false, PLLocalizedText(grid.title),
                                       grid.titleTop, false, std::move(paths),
                                       [weak, height, margin, hidden](double h) {
                                         if (auto self = weak.lock())
                                           (*self).*height = hidden ? 0 : h - margin;
                                       });
  }
}

void PLMissionDetailViewController::handleProcessListInfoChanges() {
  OS_ASSERT_MAIN_THREAD();
  const std::string key = listToRequestKey_.value_or("");
  // 3 with page 0 is the contact list, which also serves an empty or unknown key. The kind goes to
  // the server request, while the page picks the view and the error field.
  std::int64_t kind = 3;
  std::int64_t page = 0;
  if (key == "sendOrder") {
    kind = 4;
    page = 1;
  } else if (key == "plan") {
    kind = 5;
    page = 2;
  }
  scrollView_->actionScrollView().animationLoaddingViewShow(page);
  // Returns a reference to the page's error field, so that success clears and failure fills the
  // same one.
  auto errorOf = [page](PLMissionDetailDataModel& data) -> std::optional<std::string>& {
    return page == 0 ? data.contactError : page == 1 ? data.repairError : data.planError;
  };
  auto weak = weakSelf();
  // Only the failure callback holds the screen strongly, so the error is recorded even if the user
  // has left meanwhile; the success callback gives up in that case.
  auto strong = self<PLMissionDetailViewController>();
  handel()->getList(
      taskID_.value_or(""), kind,
      [weak, page, errorOf] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before dealNetData() draws, or the page would still show the old failure beside
        // its new rows.
        errorOf(*self->handel()->dataModel()).reset();
        self->scrollView_->actionScrollView().animationLoaddingViewShut(page);
        // False, since a list's success says nothing about the detail.
        self->dealNetData(false);
      },
      [strong, page, errorOf](const std::optional<std::string>& message) {
        errorOf(*strong->handel()->dataModel()) = message;
        strong->scrollView_->actionScrollView().animationLoaddingViewShut(page);
        toastMessage(message);
      });
}

// ---- the robot-made prompt ----

// Whether a robot-made repair still lacks its problem for a user who may complete it: its
// engineer, or (when `companyMayAct`) anyone of the company that acts for engineers.
bool PLMissionDetailViewController::robotPromptConditions(bool companyMayAct) const {
  // Needs handel_ to exist, because a const method cannot create it.
  const auto& d = *handel_->dataModel()->detailModel;
  // The builder's roles are ruled out first, even if the ids below would match.
  if (userHas("AP02") || userHas("AP07")) return false;
  if (!isUser(d.engineerNameId) && !(companyMayAct && companyHas("010204"))) return false;
  if (isOneOf(d.orderStatus, {"已完成", "非正常关闭", "已评价"})) return false;
  // One known id out of the three is enough to regard the problem as filled in.
  if (!PLString::isIDEmpty(d.positionId) || !PLString::isIDEmpty(d.posProductionId) ||
      !PLString::isIDEmpty(d.problemId))
    return false;
  return d.orderType == "维修" && d.maintenanceType == "日常维修";
}

void PLMissionDetailViewController::showRobotMissionPrompt() {
  auto nav = navigationController();
  // Prompts only while this screen is on top, since an answer can arrive when another screen
  // already covers it.
  if (!nav || nav->topViewController() != this || !robotPromptConditions(true)) return;
  // Several presentations may come close together (the detail and a list): one prompt.
  if (auto shown = robotPrompt_.lock(); shown && shown->isPresenting()) return;
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 288, 142));
  pop->titleLable().setText("请完善报修信息");
  pop->titleLable().setFont(PLRegularFont(16));
  pop->confirmBtn().setTitle("去完善");
  pop->setNoContent(true);
  auto presenter = ui::PopupPresenter::make(pop);
  presenter->layout = ui::PopupLayout::Center;
  presenter->slideStyle = ui::PopupSlideStyle::Shrink;
  // A tap beside the pop-up does not close it; the user has to choose one of the two answers.
  presenter->dismissOnMaskTouched = false;
  robotPrompt_ = presenter;
  auto weak = weakSelf();
  // The presenter holds the pop-up and the pop-up holds this block, so the block keeps just a weak
  // pointer to the presenter to avoid a cycle.
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  pop->setSelectionBlock([weak, weakPresenter](const std::string& chosen) {
    // Copies: dismissing the pop-up ends this block.
    const std::string title = chosen;
    auto self = weak.lock();
    // Closed before the screen is tested, so the pop-up goes away even if the screen no longer
    // exists.
    if (auto p = weakPresenter.lock()) p->dismiss(0.28);
    if (!self) return;
    // Declining leaves the mission altogether; the other answer opens the editor, where the
    // missing problem can be filled in.
    if (title == "取消") {
      if (auto navigation = self->navigationController()) navigation->popViewController(true);
    } else {
      self->performSegueWithIdentifier("PLMissionToEditViewController");
    }
  });
  presenter->show(nullptr, 0.28, true);
}

// ---- the bottom bar ----

void PLMissionDetailViewController::setFourBottomButton() {
  // Works out the whole bar from the role, the status and the visible list. Later steps overwrite
  // widths and visibility set by earlier ones, so their order counts, and the final layoutBar()
  // puts the result on the screen.
  OS_ASSERT_MAIN_THREAD();
  if (!isViewLoaded()) return;
  const auto data = handel()->dataModel();
  const auto& d = *data->detailModel;
  const double W = screenWidth();
  const bool P2 = userHas("AP02"), P7 = userHas("AP07"), P10 = userHas("AP10");
  // Nothing sets the content view's isSenderOrderView, so letters hold only if something does.
  const bool letters = !scrollView_->actionScrollView().senderOrderView().isRepair() &&
                       scrollView_->isSenderOrderView();
  const bool mnOpen = textBool(d.isMnOpen);
  // The one person who may act: the builder's engineer for AP02, the worker named in the builder's
  // assignment for AP07, otherwise the mission's engineer. Without an id nobody matches.
  std::optional<std::string> acting = d.engineerNameId;
  if (P2)
    acting = d.builderEngineerId;
  else if (P7)
    acting = data->offerModel ? data->offerModel->builderWorkId : std::nullopt;
  bool cannotAct = !isUser(acting);
  // In a company with 010204, AP02 may act on a mission that has no builder's engineer yet,
  // provided the mission has an id.
  if (P2 && companyHas("010204") && PLString::isNilOrEmpty(acting))
    cannotAct = PLString::isNilOrEmpty(d.orderId);
  // "维修完成" counts as finished here, although robotPromptConditions() and openProcessScreen() do
  // not list it.
  const bool terminal = isOneOf(d.orderStatus, {"已完成", "非正常关闭", "已评价", "维修完成"});
  // A pending abnormal closing, marked by "0", freezes the buttons just as a finished status does.
  const bool frozen = terminal || d.abnormalityApproval == "0";
  const bool closePending = d.abnormalityApproval == "0" && !terminal;
  const bool acceptRole = d.orderStatus == "待验收" && (P2 || P7 || P10);
  // As long as the mission is postponed, the first button leads to the approval or back to work
  // instead of to a new application.
  const bool postponed = d.notDeal == "1";

  // 1. The progress button's title.
  std::string progress = frozen || postponed ? "发函" : "跟进";
  if (P2 && d.orderStatus == "待报价") progress = "报价";
  // The title is also the command: bottomThreeButtonsClicked() starts a quote when it reads "报价".
  // notHandelHidden() may still replace it with "撤销验收".
  progressButton_->setTitle(progress);

  // 2. The support-fee switch: locked where the status does not allow a change.
  auto& fee = scrollView_->feeChangeButton();
  fee.setHidden(true);
  if (P10 && isUser(d.engineerNameId)) {
    fee.setHidden(false);
    auto u = user();
    // The flag comes from the signed-in user's record, not from the mission. With it set, a
    // mission in "实施中" is locked; without it, the same mission can be switched.
    const bool changeable = u && u->isSupportFee
                                ? isOneOf(d.orderStatus, {"待回复", "待派单", "待报价"})
                                : isOneOf(d.orderStatus, {"待回复", "待派单", "实施中"});
    // Selected means locked: changeFee() reads this state and then shows a message instead of the
    // question.
    fee.setSelected(!changeable);
  }

  // 3, 4. The three buttons, by the first rule that applies.
  scrollView_->codeButton().setHidden(false);
  // Stands first because a mission awaiting acceptance offers the revocation instead of the usual
  // buttons. Users who may not act fall through to the next rule.
  if (acceptRole && !cannotAct) {
    notHandelHidden(true, "待验收", true, true);
  } else if (cannotAct) {
    // A mission that is not the user's own offers neither the first nor the progress button, and
    // its code is hidden as well.
    notHandelHidden(true, "", true, true);
    scrollView_->codeButton().setHidden(true);
  } else if (frozen) {
    notHandelHidden(true, "", !(letters && mnOpen && !P2), true);
  } else if (P2 && !postponed) {
    notHandelHidden(false, "暂不处理", letters, false);
    // Not yet received: the receive button takes the bar.
    if (isUser(d.builderEngineerId) && PLString::isNilOrEmpty(d.foremanReceiveTimeStamp))
      notHandelHidden(true, "", true, true);
  } else if (postponed) {
    // No approver, or an approval of "1", lets the user go on with the mission; otherwise the
    // button shows how the application stands.
    const bool goOn = PLString::isNilOrEmpty(d.approverName) || d.notHandleApproval == "1";
    notHandelHidden(false, goOn ? "继续处理" : "审批结果", !(letters && mnOpen), false);
  } else {
    notHandelHidden(false, "暂不处理", letters && !mnOpen, false);
  }

  // 5. The customer's evaluation, once every answer is in.
  const bool judged = d.orderStatus == "已评价" && !PLString::isNilOrEmpty(d.allEvaluate) &&
                      !PLString::isNilOrEmpty(d.isReport) &&
                      !PLString::isNilOrEmpty(d.repurchase) && !PLString::isNilOrEmpty(d.isClean) &&
                      !PLString::isNilOrEmpty(d.isQuick) && !PLString::isNilOrEmpty(d.isExplain);
  // One missing answer out of the six keeps the evaluation hidden, even when the status already
  // says "已评价".
  customerJudge_->setHidden(!judged);
  customerJudgeShowView_->setHidden(!judged);
  progressToMissionConst_ = judged ? 415 : 0;
  judgeDataNoneLabel_->setHidden(true);
  scrollView_->setJudgeHidden(!judged);

  // 6. The grab countdown.
  if (cannotAct && os::textIntegerValue(d.orderRemainTime.value_or("")) > 0) {
    // The countdown is for users who may not act on the mission yet, and only while time remains.
    dealGetOrderTypeEvents();
  } else {
    getOrderButton_->setHidden(true);
    // Undoes the locking done by dealGetOrderTypeEvents() for an earlier state of the mission.
    for (auto* button : {&unhandleButton_, &addNewMissionButton_, &progressButton_})
      (*button)->setEnabled(true);
  }

  // 7, 8. No new mission from a special repair or for the builder side; the postponement's
  // buttons take the whole width.
  if ((d.maintenanceType == "专项维修" && d.orderType == "维修") || P2 || P7) {
    // Must follow notHandelHidden(), which has just shown this button by its own, narrower rule.
    addNewMissionButton_->setHidden(true);
    addNewMissionButtonWidthConst_ = 0;
    unhandleButtonWidthConst_ = W / 2;
  }
  // Read back from the button, since the rules above have chosen its title. If the button is
  // hidden, the width set here has no effect in layoutBar().
  const auto first = unhandleButton_->currentTitle();
  if (first == "审批结果" || first == "继续处理") unhandleButtonWidthConst_ = W;

  // 9. The extra buttons.
  const bool acceptance = (isUser(d.acceptPeople) && d.orderStatus == "维修完成" &&
                           PLString::isNilOrEmpty(d.firstAcceptPeople)) ||
                          (isUser(d.acceptPeople) && d.orderStatus == "待验收") ||
                          (isUser(d.firstAcceptPeople) && d.orderStatus == "维修完成");
  // The mission's engineer gets the pair for closing or accepting while the mission is "待受理",
  // unless a closing already awaits approval.
  const bool newMission = isUser(d.engineerNameId) && d.orderStatus == "待受理" && !closePending;
  // Agrees with the rule above that clears the bar for a builder's engineer who has not received
  // the mission, so the receive button finds its place free.
  const bool receiving = P2 && isUser(d.builderEngineerId) &&
                         PLString::isNilOrEmpty(d.foremanReceiveTimeStamp) && !terminal &&
                         !acceptRole;
  setExtraButtons(acceptance, newMission, receiving);
  // Last, because it places the extra buttons together with the bar.
  layoutBar();
}

// Sets visibility, titles, images and widths of the three buttons, but no frames. `name` is the
// first button's title; with the first button hidden, "待验收" selects the layout for revoking a
// completion.
void PLMissionDetailViewController::notHandelHidden(bool hideFirst, const std::string& name,
                                                    bool progressHidden, bool messagePhoneHidden) {
  OS_ASSERT_MAIN_THREAD();
  const double W = screenWidth();
  const bool P2 = userHas("AP02"), P7 = userHas("AP07"), P10 = userHas("AP10");
  const auto d = detail();

  progressButton_->setHidden(progressHidden);
  progressButton_->setImage(ui::Image::named("mission_progress_able"));
  progressButton_->setImage(ui::Image::named("mission_progress_able"), ui::StateHighlighted);
  // Set anew on each call, since an earlier one may have left 0 here.
  threeButtonHeightConst_ = kBarHeight;

  // The new-mission button is withheld from the builder's roles and from AP03 and AP04, for
  // missions that are no repair, and for missions with several rooms.
  const bool noAdd = P2 || P7 || userHas("AP03") || userHas("AP04") || d->orderType != "维修" ||
                     (d->roomList && d->roomList->size() > 1);
  // On a screen 375 wide, three buttons get 125 each, two get 187.5 each and a single one the full
  // 375. A button that is not offered keeps 0.
  double first = 0, add = 0, progress = 0;
  if (!hideFirst && !progressHidden) {
    if (noAdd)
      first = progress = W / 2;
    else
      first = add = progress = W / 3;
  } else if (!hideFirst) {
    if (noAdd)
      first = W;
    else
      first = add = W / 2;
  } else if (!progressHidden) {
    if (noAdd)
      progress = W;
    else
      add = progress = W / 2;
  } else if (noAdd) {
    // Nothing is left to show, so the bar gives its height to the content.
    threeButtonHeightConst_ = 0;
  } else {
    add = W;
  }

  // Waiting for acceptance: the progress button revokes the completion.
  if (hideFirst && messagePhoneHidden && progressHidden && name == "待验收" && (P10 || P2 || P7)) {
    // Replaces the widths found above: all three flags hide the buttons, yet the progress button
    // is needed to revoke. AP10 keeps a new-mission button beside it, while the builder's roles
    // get the full width.
    threeButtonHeightConst_ = kBarHeight;
    if (P10) {
      progress = add = W / 2;
    } else {
      progress = W;
      first = add = 0;
    }
    progressButton_->setImage(ui::Image::named("ic_revoke_report"));
    progressButton_->setImage(ui::Image::named("ic_revoke_report"), ui::StateHighlighted);
    // This title is what leads bottomThreeButtonsClicked() to confirmRevokeCompleted().
    progressButton_->setTitle("撤销验收");
    progressButton_->setHidden(false);
  }

  if (!hideFirst) {
    // Left alone while the button is hidden, so a hidden button keeps its former title.
    unhandleButton_->setTitle(name);
    const char* image = name == "暂不处理"   ? "mission_unhandel"
                        : name == "审批结果" ? "mission_approvalDetail"
                                             : "mission_goOnDoing";
    unhandleButton_->setImage(ui::Image::named(image));
    unhandleButton_->setImage(ui::Image::named(image), ui::StateHighlighted);
    if (name == "暂不处理") {
      if (P2 || P7)
        first = W / 2;
      else if (P10)
        first = W / 3;
    }
  }
  unhandleButtonWidthConst_ = first;
  addNewMissionButtonWidthConst_ = add;
  progressButtonWidthConst_ = progress;
  unhandleButton_->setHidden(hideFirst);
  // A width of 0 doubles as the sign that the button is not offered.
  addNewMissionButton_->setHidden(add == 0);

  // Looks at the screen directly beneath this one. A mission opened from the customer's portrait
  // hides the second of the two views set below. The search starts at 1 because the first screen
  // has nothing beneath it.
  bool portraitBelow = false;
  if (auto nav = navigationController()) {
    const auto& stack = nav->viewControllers();
    for (size_t i = 1; i < stack.size(); ++i)
      if (stack[i].get() == this)
        portraitBelow =
            dynamic_cast<PLPropertyFileUserPortraitViewController*>(stack[i - 1].get()) != nullptr;
  }
  scrollView_->setMessageAndCallViewHidden(
      messagePhoneHidden, portraitBelow || P2 || P7 || !d->ownerList || d->ownerList->empty());
}

void PLMissionDetailViewController::dealGetOrderTypeEvents() {
  OS_ASSERT_MAIN_THREAD();
  // Opens the button for a new attempt after each reload, so a failed grab can be repeated.
  // grabbed_ is left alone, so a successful one cannot.
  grabSent_ = false;
  getOrderButton_->setHidden(false);
  getOrderButton_->setEnabled(true);
  // Locked while the grab button covers them; setFourBottomButton() unlocks them once no countdown
  // is due.
  for (auto* button : {&unhandleButton_, &addNewMissionButton_, &progressButton_})
    (*button)->setEnabled(false);
  const auto d = detail();
  auto weak = weakSelf();
  // The block holds the screen weakly, because the screen owns the button that keeps it.
  getOrderButton_->countDownFromTime(os::textIntegerValue(d->orderRemainTime.value_or("")),
                                     os::textIntegerValue(d->singleTime.value_or("")), [weak] {
                                       if (auto self = weak.lock()) self->grabOrder();
                                     });
}

void PLMissionDetailViewController::setExtraButtons(bool acceptance, bool newMission,
                                                    bool receiving) {
  // Held weakly: the view owns the buttons, and an empty pointer means that none is up.
  auto back = backBtn_.lock();
  auto pass = passBtn_.lock();
  if (acceptance || newMission) {
    // This runs after each answer, so buttons that are already there are kept instead of stacking
    // up a second pair.
    if (back || pass) return;
    // The tag and the method belong together: acceptPeopleOperate() understands 0 and 1,
    // closeAndacceptance() understands 2, 3 and 4.
    auto action = acceptance ? &PLMissionDetailViewController::acceptPeopleOperate
                             : &PLMissionDetailViewController::closeAndacceptance;
    backBtn_ =
        makeExtraButton(acceptance ? "退回实施" : "非正常关闭", acceptance ? 0 : 2, false, action);
    passBtn_ = makeExtraButton(acceptance ? "确认完成" : "受理", acceptance ? 1 : 3, true, action);
  } else if (receiving) {
    if (!back)
      backBtn_ =
          makeExtraButton("接单", 4, true, &PLMissionDetailViewController::closeAndacceptance);
  } else {
    // Hidden and then forgotten, so the next call that needs buttons makes new ones with the right
    // titles and actions.
    if (back) back->setHidden(true);
    if (pass) pass->setHidden(true);
    backBtn_.reset();
    passBtn_.reset();
  }
}

// The view keeps the button alive after the return, so callers can store the result in a weak
// pointer.
std::shared_ptr<PLShadowButton> PLMissionDetailViewController::makeExtraButton(
    const std::string& title, long tag, bool filled,
    void (PLMissionDetailViewController::*action)(ui::Button&)) {
  auto button = std::make_shared<PLShadowButton>();
  button->setTitle(title);
  button->setTag(tag);
  button->titleLabel().setFont(PLRegularFont(16));
  button->setTitleColor(PLColorFromHex(filled ? "#FFFFFF" : "#00BA91"));
  button->setBackgroundColor(PLColorFromHex(filled ? "#00BA91" : "#FFFFFF"));
  auto weak = weakSelf();
  button->addAction(
      [weak, action](ui::Control& sender) {
        if (auto self = weak.lock()) ((*self).*action)(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  view()->addSubview(button);
  return button;
}

// A pair takes half the width each; the single receive button the whole width.
void PLMissionDetailViewController::layoutExtraButtons() {
  auto back = backBtn_.lock();
  auto pass = passBtn_.lock();
  if (!back && !pass) return;
  const ui::Rect bounds = view()->bounds();
  const ui::Window* window = view()->window();
  // Same place and height as the bar at the bottom, which the later added buttons cover.
  const double y = bounds.height() - (window ? window->safeAreaInsets().bottom : 0) - kBarHeight;
  const double W = bounds.width();
  // On a view 375 wide each button of a pair gets 187.5; the receive button alone gets 375.
  if (back) back->setFrame(ui::Rect(0, y, pass ? W / 2 : W, kBarHeight));
  if (pass) pass->setFrame(ui::Rect(back ? W / 2 : 0, y, back ? W / 2 : W, kBarHeight));
}

// ---- actions ----

void PLMissionDetailViewController::push(std::shared_ptr<ui::ViewController> screen) {
  // Accepts null, so that a scene fromStoryboard() could not make simply leads nowhere.
  if (!screen) return;
  if (auto nav = navigationController()) nav->pushViewController(std::move(screen), true);
}

// Reads the title first and the tag second, since the same button means different things in
// different states. The extra "非正常关闭" button also arrives here with tag 2.
void PLMissionDetailViewController::bottomThreeButtonsClicked(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  if (!button.isEnabled()) return;
  // In a company with 010204, repairs are dispatched by editing the mission. So the progress
  // button only explains this while the repair list and the "派单" entry are selected.
  if (companyHas("010204") && button.tag() == 2 &&
      scrollView_->actionScrollView().senderOrderView().isRepair() &&
      scrollView_->menuView().sting() == "派单") {
    toast("请通过编辑任务信息派单");
    return;
  }
  const std::string title = button.currentTitle().value_or("");
  // Tested before the tags, as only the title sets a quote apart from the progress button's other
  // uses.
  if (title == "报价") {
    startQuote();
  } else if (button.tag() == 0) {
    if (title == "暂不处理")
      performSegueWithIdentifier("PLMissionUnhandleApprovalViewController");
    else if (title == "审批结果")
      performSegueWithIdentifier("PLMissionUnhandleARZ");
    else
      popContinueToHandleMission();
  } else if (button.tag() == 1) {
    auto add = fromStoryboard<PLMissionAddNewOneViewController>("MissonNewOne",
                                                                "PLMissionAddNewOneViewController");
    if (!add) return;
    add->modle = handel()->dataModel()->roomDetailMap;
    add->detailModel = detail();
    push(add);
  } else if (title == "撤销验收") {
    confirmRevokeCompleted();
  } else {
    // Reached by tag 2 with any title but "报价" and "撤销验收", thus also by "非正常关闭".
    openProcessScreen();
  }
}

void PLMissionDetailViewController::startQuote() {
  const auto& offers = handel()->dataModel()->offerArray;
  // Only the first quote of the list counts; an empty list or an empty first row is treated as no
  // quote.
  const auto quote = offers.empty() || !offers.front() ? nullptr : offers.front()->offerModel();
  // Status "1" continues the quote and "2" with approval "1" edits it again. Any other combination
  // starts a new quote with the mission's own ids.
  if (quote && (quote->status == "1" || (quote->status == "2" && quote->approveStatus == "1"))) {
    // A saved quote is the builder's to go on with; a refused one is edited again.
    if (quote->status == "1" && !userHas("AP02")) return;
    push(quoteEditor(quote.get(), *detail(), quote->status == "2"));
  } else {
    push(quoteEditor(nullptr, *detail(), false));
  }
}

void PLMissionDetailViewController::confirmRevokeCompleted() {
  auto alert = ui::AlertController::make(
      std::string("温馨提示"),
      std::string("撤销后该工单将回退到实施中状态，需重新提交维修完成结果，确认执行吗？"),
      ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  // Held by the action until the alert is gone and then by the request, so the result can still be
  // shown and the screen reloaded.
  auto strong = self<PLMissionDetailViewController>();
  alert->addAction(
      ui::AlertAction::make("确认", ui::AlertActionStyle::Destructive, [strong](ui::AlertAction&) {
        strong->handel()->orderRevokeCompleted(
            strong->detail()->orderId.value_or(""),
            [strong] {
              toast("撤销成功");
              strong->refreshAction();
              postSomethingChanged();
            },
            toastMessage);
      }));
  present(alert, true);
}

void PLMissionDetailViewController::openProcessScreen() {
  const auto d = detail();
  const bool repairs = scrollView_->actionScrollView().senderOrderView().isRepair();
  // On the dispatch page of a repair both the builder and the repair company must be known. If
  // either id is empty, the user is sent to edit the mission first.
  if (d->orderType == "维修" && followIndex_ == 1 && repairs &&
      (PLString::isIDEmpty(d->builderId) || PLString::isIDEmpty(d->repairBusinessId))) {
    toast(
        PLLocalizedText("pl_mission_detail_toast_thereShouldBeResponsiblePartyId_IfNotNeedToEdit"));
    return;
  }
  auto process = fromStoryboard<PLMissionProcessViewController>("MissonProcess",
                                                                "PLMissionProcessViewController");
  if (!process) return;
  // For a closed, closing or postponed mission the process screen is limited to sending letters,
  // which matches the "发函" title of the button.
  if (isOneOf(d->orderStatus, {"已完成", "非正常关闭", "已评价"}) ||
      d->abnormalityApproval == "0" || d->notDeal == "1") {
    process->sendOrderType = PLLocalizedText("pl_mission_detail_sendorderTypeResponsibleParty");
    process->onlySendOrder = true;
  } else {
    process->onlySendOrder = false;
    // For other kinds of mission the dispatch type keeps the value the process screen starts with.
    if (d->orderType == "维修")
      process->sendOrderType =
          PLLocalizedText(repairs ? "pl_mission_detail_sendorderTypeMaintenanceParty"
                                  : "pl_mission_detail_sendorderTypeResponsibleParty");
  }
  process->ownerList = d->ownerList;
  process->typeTitle = scrollView_->menuView().sting();
  process->taskInfoModel = d;
  process->isTherePlanList = d->isTherePlan == "1";
  process->isThereContactList = !handel()->dataModel()->contactArray.empty();
  process->reportMiddleImages = reportMiddleImages();
  process->signImageUrl = signImageUrl();
  push(process);
}

// Takes the photos of all reports in the three working states, at most eight; seeDetail() uses the
// same helper with a limit on the date.
std::vector<std::string> PLMissionDetailViewController::reportMiddleImages() const {
  return reportPhotos(handel_->dataModel()->reportArray,
                      [](const PLMissionActionReportModel&) { return true; });
}

// The first completed report that has a signature wins. The builder's roles get an empty text,
// just as when no signature exists.
std::string PLMissionDetailViewController::signImageUrl() const {
  if (userHas("AP02") || userHas("AP07")) return "";
  for (const auto& row : handel_->dataModel()->reportArray) {
    const auto& report = row ? row->reportModel() : nullptr;
    if (!report || report->progressStatus != "维修完成") continue;
    const auto signs = texts(report->signedResourceId);
    if (!signs.empty()) return signs.front();
  }
  return "";
}

void PLMissionDetailViewController::popContinueToHandleMission() {
  OS_ASSERT_MAIN_THREAD();
  auto alert = PLRemindAffirmAlertView::initWithFrame(
      ui::Rect(), PLLocalizedText("pl_mission_detail_popView_sureToSubmitDealStateChangeToNormal"));
  alert->setModel(detail());
  auto weak = weakSelf();
  alert->setDidSelectIndex([weak](long index) {
    auto self = weak.lock();
    // Index 0 is the answer that changes nothing; any other one asks the server to resume the
    // mission.
    if (index == 0 || !self) return;
    PLLoading::showLoadingHUD(
        PLLocalizedText("pl_common_showLoadingHUD_toChangeUnhandleStateToNormal"), 1);
    self->handel()->upDataOrderGoOnDoing(
        self->detail()->orderId.value_or(""),
        [weak] {
          // Taken down before the screen is tested, or the display would stay up after the screen
          // was closed.
          PLLoading::dismissLoadingHUD();
          auto screen = weak.lock();
          if (!screen) return;
          screen->handelDataNeedAnimation(true, false);
          postSomethingChanged();
          toast(PLLocalizedText("pl_mission_detail_toast_haveChangedMissonStateFromNotDealToDeal"));
        },
        [](const std::optional<std::string>& message) {
          PLLoading::dismissLoadingHUD();
          toastMessage(message);
        });
  });
  alert->show();
}

void PLMissionDetailViewController::acceptPeopleOperate(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  const auto d = detail();
  // Read together with the order id when the button is tapped, so a reload while the alert is open
  // does not change what gets submitted.
  const bool firstAcceptor = isUser(d->firstAcceptPeople);
  const std::int64_t orderId = os::textIntegerValue(d->orderId.value_or(""));
  auto strong = self<PLMissionDetailViewController>();
  if (button.tag() == 0) {
    auto alert = ui::AlertController::make(std::string("退回说明"), std::nullopt,
                                           ui::AlertControllerStyle::Alert);
    alert->addTextField([](ui::TextField& field) { field.setPlaceholder("请输入退回实施原因"); });
    // The action belongs to the alert, so it refers to the alert weakly; a strong pointer would
    // form a cycle.
    std::weak_ptr<ui::AlertController> weakAlert = alert;
    alert->addAction(ui::AlertAction::make(
        "确定", ui::AlertActionStyle::Default,
        [strong, weakAlert, orderId, firstAcceptor](ui::AlertAction&) {
          auto shown = weakAlert.lock();
          // Sent as typed, an empty reason too.
          const std::string reason =
              shown && !shown->textFields().empty() ? shown->textFields().front()->text() : "";
          // "1" sends the work back with the typed reason and then leaves the screen, whereas "0"
          // further down confirms the work and stays to show the new state.
          strong->handel()->acceptPeopleOperate(
              "1", reason, orderId, firstAcceptor,
              [strong] {
                if (auto nav = strong->navigationController()) nav->popViewController(true);
              },
              toastMessage);
        }));
    alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
    present(alert, true);
    return;
  }
  auto alert = ui::AlertController::make(std::string(), std::string("确认维修完成吗？"),
                                         ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(ui::AlertAction::make("确认", ui::AlertActionStyle::Destructive,
                                         [strong, orderId, firstAcceptor](ui::AlertAction&) {
                                           strong->handel()->acceptPeopleOperate(
                                               "0", std::string(), orderId, firstAcceptor,
                                               [strong] { strong->refreshAction(); }, toastMessage);
                                         }));
  present(alert, true);
}

void PLMissionDetailViewController::closeAndacceptance(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  if (button.tag() == 2) {
    // Abnormal closing has no request of its own here: the tap goes on to the process screen
    // through the common button handler.
    bottomThreeButtonsClicked(button);
  } else {
    const bool accept = button.tag() == 3;
    // No ticket means that a request of this kind is still running. The tap is then dropped,
    // without a notification either.
    auto ticket = busy_.begin();
    if (!ticket) return;
    auto strong = self<PLMissionDetailViewController>();
    // 1 accepts the mission for its engineer (tag 3), 2 receives it for the builder (tag 4).
    handel()->orderAcceptOrReceiveById(
        detail()->orderId.value_or(""), accept ? 1 : 2,
        [strong, accept, ticket] {
          // Given back before the reload, so that the buttons work again as soon as the new state
          // is shown.
          ticket->done();
          toast(accept ? "受理成功" : "接单成功");
          strong->refreshAction();
        },
        PLBusyGuard::ending(ticket, toastMessage));
  }
  // The lists learn of it at once, whatever the answer.
  postSomethingChanged();
}

void PLMissionDetailViewController::changeFee(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  // setFourBottomButton() selects the switch when the status forbids a change, so no request is
  // made in that case.
  if (button.isSelected()) {
    toast("当前工单状态不允许修改");
    return;
  }
  auto u = user();
  const bool supported = u && u->isSupportFee;
  auto alert = ui::AlertController::make(
      std::string(), std::string(supported ? "取消第三方报价吗?" : "修改成第三方报价吗?"),
      ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  auto strong = self<PLMissionDetailViewController>();
  alert->addAction(
      ui::AlertAction::make("确认", ui::AlertActionStyle::Destructive, [strong](ui::AlertAction&) {
        // The flag as it is now: a reload may have changed it since the alert came up.
        auto current = user();
        const bool on = current && current->isSupportFee;
        // Sends the opposite of the present flag: 0 when it is on, 1 when it is off.
        strong->handel()->orderUpdateIsSupportFeeById(
            strong->detail()->orderId.value_or(""), on ? 0 : 1,
            [strong] {
              toast("修改成功");
              strong->refreshAction();
            },
            toastMessage);
      }));
  present(alert, true);
}

void PLMissionDetailViewController::toEditMission() {
  OS_ASSERT_MAIN_THREAD();
  performSegueWithIdentifier("PLMissionToEditViewController");
}

void PLMissionDetailViewController::orderWhichWinOverProfitChangedToApprovalOrSeeResult() {
  OS_ASSERT_MAIN_THREAD();
  const auto d = detail();
  // Status "1" opens a new application for this mission; every other value, a missing one
  // included, opens the result of the existing one by its progress id.
  if (d->orderAppoverStatus == "1") {
    auto apply = std::make_shared<PLOrderIncomeVaryAppleforViewController>();
    apply->setTaskId(d->orderId);
    push(apply);
  } else {
    auto result = std::make_shared<PLOrderCenterIncomeApproveResultViewController>();
    result->setProgressId(d->progressId);
    push(result);
  }
}

void PLMissionDetailViewController::grabOrder() {
  OS_ASSERT_MAIN_THREAD();
  // The two flags have different lives: grabSent_ stops a second tap until the next reload,
  // grabbed_ stops further attempts for as long as this screen exists.
  if (grabSent_ || grabbed_) return;
  grabSent_ = true;
  // The ids come from the loaded detail and not from taskID_, since the request also needs the
  // building and the project.
  const auto d = detail();
  auto body = PLOrderCenterListRequestModel::model();
  body->id = os::textIntegerValue(d->orderId.value_or(""));
  body->buildingId = d->buildingId;
  body->projectId = d->projectId;
  auto weak = weakSelf();
  std::make_shared<PLHomeOrderCenterHander>()->homeOrderCenterGrabTheOrder(
      body, PLHomeOrderCenterHander::kGrabTheOrder,
      [weak] {
        // Message and notification come before the screen is tested, so the lists learn of the
        // grab even if the user has already left.
        toast(PLLocalizedText("pl_home_order_center_success_toast_tip"));
        postSomethingChanged();
        auto self = weak.lock();
        if (!self) return;
        self->grabbed_ = true;
        // Stopped before the reload, so the old countdown does not run on while the new detail is
        // on its way.
        self->getOrderButton_->cancelTimer();
        self->handelDataNeedAnimation(true, false);
        if (self->grabOrderSuccessBlock_) self->grabOrderSuccessBlock_();
      },
      [weak](const std::optional<std::string>& message) {
        toastMessage(message);
        // 抢单 opens again once the reloaded detail has set it up anew.
        if (auto self = weak.lock()) self->handelDataNeedAnimation(true, false);
      });
}

// The type names the list: 1 letters, 2 plans, 3 quotes, 4 reports. The row is an index into that
// list, and the title tells apart several buttons of one cell.
void PLMissionDetailViewController::seeDetail(std::uint64_t type, const std::string& title,
                                              std::int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  const auto data = handel()->dataModel();
  const auto d = data->detailModel;
  // The lists may have been replaced since the cell was drawn, so a row outside the present list
  // gives null. The sign is tested before the cast, which would turn -1 into a huge index.
  auto at = [row](const PLMissionDetailDataModel::Rows& rows)
      -> std::shared_ptr<PLMissonActionContactFrameModle> {
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? rows[row] : nullptr;
  };
  if (type == 1) {
    const auto frame = at(data->builderArray);
    const auto letter = frame ? frame->sendOrderBuilderModel() : nullptr;
    if (!letter) return;
    // The builder's roles are measured by the builder's engineer and everyone else by the
    // mission's engineer.
    const bool mine = userHas("AP02") || userHas("AP07") ? isUser(d->builderEngineerId)
                                                         : isUser(d->engineerNameId);
    const bool open = textBool(d->isMnOpen);
    // For the user's own mission the reason can only be that letters are closed; otherwise it is
    // that the mission belongs to somebody else.
    const std::string refusal = PLLocalizedText(
        mine ? "pl_mission_detail_toast_it'"
               "sClosedAuthorityOfThisTaskToSendAEmailToResponserPartyJudged"
             : "pl_mission_detail_toast_couldn'tSendOrderAsThisTaskDoesn'tBelongToYou");
    if (title == "发送") {
      if (!(mine && open)) {
        toast(refusal);
        return;
      }
      auto preview = fromStoryboard<PLMissionProcessPreviewLetterViewController>(
          "MissonProcess", "PLMissionProcessPreviewLetterViewController");
      if (preview) preview->setMnCode(letter->mnCode);
      push(preview);
    } else {
      auto message = fromStoryboard<PLMissionProcessSendOrderRepairMessageViewController>(
          "MissionDetail", "PLMissionProcessSendOrderRepairMessageViewController");
      if (!message) return;
      // This screen opens for every user. It gets the permission along with the refusal text, so
      // it can turn down sending by itself.
      message->setIsMineAndOpen(mine && open);
      message->setToastSting(refusal);
      message->setModel(letter);
      push(message);
    }
  } else if (type == 2) {
    const auto frame = at(data->planArray);
    auto plan = fromStoryboard<PLMissionProcessPlanSubmitViewController>(
        "MissonProcess", "PLMissionProcessPlanSubmitViewController");
    if (!frame || !plan) return;
    plan->setPlanModel(frame->planModel());
    push(plan);
  } else if (type == 3) {
    const auto frame = at(data->offerArray);
    const auto quote = frame ? frame->offerModel() : nullptr;
    if (!quote) return;
    // A quote in status "1" goes to the editor even without the edit button, and the editor is
    // reserved for AP02. Other quotes open for reading.
    if (quote->status == "1" || title == "编辑") {
      if (!userHas("AP02")) {
        toast("您没有发起报价的权限");
        return;
      }
      // A quote opened by its status is continued; only the edit button marks it as edited again.
      push(quoteEditor(quote.get(), *d, title == "编辑"));
    } else {
      auto approval = std::make_shared<PLApproveOfferDetailViewController>();
      approval->noApproval = true;
      approval->isApproval = true;
      approval->model = PLOrderOfferApproveRecordModel::model();
      approval->model->offerId = quote->ID;
      push(approval);
    }
  } else if (type == 4) {
    const auto frame = at(data->reportArray);
    const auto report = frame ? frame->reportModel() : nullptr;
    auto result = fromStoryboard<PLMissionProgressReportResultViewController>(
        "MissionDetail", "PLMissionProgressReportResultViewController");
    if (!report || !result) return;
    result->orderType = d->orderType;
    result->ownerList = d->ownerList;
    // Written into the record that the list row shares, so the value stays there after the result
    // screen has closed.
    report->taskID = d->orderId;
    // An abnormal closing is shown by its report id alone, without handing over the record.
    if (report->progressStatus == "非正常关闭") {
      result->setNavTitle(PLLocalizedText("pl_home_abnormal_shutdown_approval_details_nav_title"));
      result->setReportId(report->progressReportId);
    } else {
      if (report->progressStatus == "已完成") {
        // Only the photos taken before this report.
        const std::int64_t when = os::textIntegerValue(report->implementDate.value_or(""));
        os::Value before = os::Value::array();
        // Strictly earlier, so the report itself is left out: for a report at 300, those at 100
        // and 200 contribute and another at 300 does not. The limit of eight photos applies here
        // too.
        for (auto& path : reportPhotos(data->reportArray, [when](const auto& earlier) {
               return !texts(earlier.maintenanceList).empty() &&
                      os::textIntegerValue(earlier.implementDate.value_or("")) < when;
             }))
          before.push_back(path);
        // Replaces the list on the shared record, so opening the same report twice does not double
        // its photos.
        report->beforeMaintenanceList = before;
      }
      result->model = report;
      report->orderTitle = d->orderTitle;
    }
    result->setTaskId(d->orderId);
    push(result);
  }
}

// ---- contact records ----

void PLMissionDetailViewController::phoneCallOrMessageSuccessedSubmitMark(const std::string& mark) {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLMissionProcessRequestModel::model();
  // Uses the id the screen was opened with, as unsent records may go out before the detail has
  // arrived.
  body->orderId = taskID_;
  body->adviseDescrible = mark;
  body->overTimeRemark = "";
  // Held until the answer: a mark the server did not take must be stored even after the screen
  // went.
  auto strong = self<PLMissionDetailViewController>();
  std::make_shared<PLMissionProcessHandle>()->submitByType(
      PLMissionProcessRequest::NewContact, body,
      [strong, mark] {
        toast(PLLocalizedText("pl_mission_detail_toast_submitANewContactSuccess"));
        // Reported even for a record that was sent at the first attempt; the store then holds no
        // copy and stays unchanged.
        strong->dealPhoneCallSubmitUnsuccessed(true, mark);
      },
      [strong, mark](const std::optional<std::string>& message) {
        toastMessage(message);
        // A first failure stores "called" as "called，", the stamp and the time. When that text
        // fails again it already contains the stamp and is stored unchanged, so the store
        // recognises it as a duplicate.
        const std::string stamp = PLLocalizedText(
            "pl_mission_detail_markTimeWhenContactSubmitRequestFailureAfterPhoneCall");
        // The stamp records the first failure only.
        const std::string stored =
            !stamp.empty() && mark.find(stamp) != std::string::npos
                ? mark
                : os::format("%@，%@%@", mark, stamp,
                             PLString::getCurrentTimeWithFormatterString("yyyy-MM-dd HH:mm:ss"));
        strong->dealPhoneCallSubmitUnsuccessed(false, stored);
      });
}

namespace {

// The key of the signed-in user's unsent records of one mission.
std::string unsentKey(const std::optional<std::string>& taskID) {
  // Contains the account, so records left by one user are not sent in the name of another who
  // signs in on the same device.
  return os::format("%@%@", accountId(), taskID);
}

}  // namespace

// Adds a refused record to the store or removes a delivered one. The store maps a user and mission
// key to a list of texts, and a record is identified by its exact text.
void PLMissionDetailViewController::dealPhoneCallSubmitUnsuccessed(bool delivered,
                                                                   const std::string& content) {
  OS_ASSERT_MAIN_THREAD();
  auto& defaults = os::UserDefaults::standard();
  os::Value store = defaults.objectForKey(kUnsentContactsKey);
  // Starts afresh when nothing is stored or when the stored value has another form.
  if (!store.is_object()) store = os::Value::object();
  const std::string key = unsentKey(taskID_);
  // An entry that is not a list counts as absent; the next failure then replaces it.
  const bool stored = store.contains(key) && store[key].is_array();
  if (!delivered) {
    if (!stored) {
      store[key] = os::Value::array({content});
      defaults.setObject(kUnsentContactsKey, store);
    } else if (std::find(store[key].begin(), store[key].end(), os::Value(content)) ==
               store[key].end()) {
      store[key].push_back(content);
      defaults.setObject(kUnsentContactsKey, store);
    }
  } else if (stored) {
    // Drops every copy of the delivered text. With "a" and "b" stored, delivering "a" leaves "b";
    // delivering "b" then empties the list and removes the key.
    os::Value left = os::Value::array();
    for (const auto& text : store[key])
      if (text != os::Value(content)) left.push_back(text);
    if (!left.empty()) {
      store[key] = left;
    } else {
      // The reload waits for the last stored record, so sending several again causes one reload
      // instead of one for each.
      handelDataNeedAnimation(true, false);
      store.erase(key);
    }
    // With no mission left the whole entry is removed, so no empty object stays behind.
    if (store.empty())
      defaults.removeObjectForKey(kUnsentContactsKey);
    else
      defaults.setObject(kUnsentContactsKey, store);
  }
  defaults.synchronize();
}

void PLMissionDetailViewController::phoneCallUpServerNotSuccsessKey() {
  OS_ASSERT_MAIN_THREAD();
  // A copy, so the loop is not disturbed when the answers change the stored value.
  const os::Value store = os::UserDefaults::standard().objectForKey(kUnsentContactsKey);
  const std::string key = unsentKey(taskID_);
  // The key must be known to exist before it is looked up in the constant store below.
  if (!store.is_object() || !store.contains(key)) return;
  // Each text goes out as a request of its own, with its failure stamp included. Delivery removes
  // it from the store, and another failure leaves it there for the next time.
  for (const auto& text : texts(store[key])) phoneCallOrMessageSuccessedSubmitMark(text);
}
