/*
 * Runs the mission lists screen, with a to-do page and a done page side by side in one scroll
 * view. Each page has its own filter conditions and its own page counter, and every list request
 * goes through getNetDataWithModle, which reads that counter, so callers set the counter first and
 * fetch second. A reply updates the filtered flag and the count toast, then fills the rows; a
 * failure winds the counter back and shows the message. The filter drop-down replaces a page's
 * conditions and locks paging while it is open. Apart from the lists, the screen asks on appearing
 * for income changes not yet submitted and shows a reminder over the pages.
 */
#include "missions/list/PLMissionViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "missions/list/search/PLMissionSearchingListViewController.h"
#include "missions/list/views/PLMissionDetailOpener.h"
#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

os::RegisterClass<PLMissionViewController> PLMissionViewControllerRegistration(
    "PLMissionViewController");

// The conditions every page starts from: 7 keys with the paging fields.
constexpr size_t kDefaultConditionKeys = 7;
// The reminder's buttons row (48 high under its 0.5 line) and a gap of 10 above it.
constexpr double kGrabEarningFoot = 48.5 + 10;

double screenWidth() {
  return ui::Screen::main().bounds().width();
}

// Both pages start from these conditions and differ only in the sort field, newest first. With no
// user signed in, the account and the permission go out as empty strings.
std::shared_ptr<PLHaveDoneListRequestModel> defaultConditions(const char* orderByField) {
  auto conditions = PLHaveDoneListRequestModel::model();
  auto user = PLSingleton::shareInstance().user();
  conditions->appAccount = user && user->accountId ? *user->accountId : std::string();
  conditions->orderByField = orderByField;
  conditions->sortOrder = "desc";
  conditions->permission = user ? user->permission() : std::string();
  return conditions;
}

bool hasText(const std::optional<std::string>& text) {
  return !PLString::isNilOrEmpty(text);
}
bool hasId(const std::optional<std::string>& text) {
  return !PLString::isIDEmpty(text);
}
// Zero counts as unset here, so a projectId of 0 does not mark the filter bar as filtered.
bool hasNumber(const std::optional<std::int64_t>& value) {
  return value && *value != 0;
}

}  // namespace

PLMissionViewController::PLMissionViewController() = default;

// A drop-down still open when the screen goes is taken off its superview here, so it does not stay
// on display without an owner.
PLMissionViewController::~PLMissionViewController() {
  if (filterView_) filterView_->removeFromSuperview();
}

// ---- state ----

std::shared_ptr<PLMissionListScrollView> PLMissionViewController::scrollView() {
  // Built on first use, so any method may call this before viewDidLoad. Code that must not create
  // the view as a side effect tests scrollView_ directly instead, as filterViewDismiss and
  // grabEarningViewsRemove do.
  OS_ASSERT_MAIN_THREAD();
  if (!scrollView_) {
    scrollView_ = PLMissionListScrollView::create(pageArrangement());
    pageDelegate_ = std::make_shared<PLMissionScrollFreshClickDelegate>();
    // The screen owns pageDelegate_, which stores these callbacks, so a strong pointer captured
    // here would form a cycle and the screen would never be released.
    std::weak_ptr<PLMissionViewController> weak = self<PLMissionViewController>();
    // Wraps an action so that it runs only while the screen exists. The locked pointer also keeps
    // the screen alive until the action returns.
    auto with = [weak](auto act) {
      return [weak, act](auto&&... args) {
        if (auto screen = weak.lock()) act(*screen, args...);
      };
    };
    pageDelegate_->missionListSubTableCellClicked =
        with([](PLMissionViewController& s, const std::shared_ptr<PLMissionListModel>& row) {
          s.missionListSubTableCellClicked(row);
        });
    pageDelegate_->subNeedDownRefresh =
        with([](PLMissionViewController& s) { s.subNeedDownRefresh(); });
    pageDelegate_->doneNeedMoreListRefesh =
        with([](PLMissionViewController& s) { s.doneNeedMoreListRefesh(); });
    pageDelegate_->pageIndexChanged =
        with([](PLMissionViewController& s, std::int64_t page) { s.pageIndexChanged(page); });
    pageDelegate_->pageIndexChanging =
        with([](PLMissionViewController& s, double offset) { s.pageIndexChanging(offset); });
    pageDelegate_->toGetDataAgain =
        with([](PLMissionViewController& s, bool done) { s.toGetDataAgain(done); });
    pageDelegate_->haveTapMissionSiftViewWithChooseTag =
        with([](PLMissionViewController& s, std::int64_t tag, const ui::Rect& rect) {
          s.haveTapMissionSiftViewWithChooseTag(tag, rect);
        });
    scrollView_->setPlDelegate(pageDelegate_);
  }
  return scrollView_;
}

std::shared_ptr<PLMissionListHandle> PLMissionViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) {
    handle_ = std::make_shared<PLMissionListHandle>();
    handle_->setHaveDoneStart(1);
  }
  return handle_;
}

std::shared_ptr<PLHaveDoneListRequestModel> PLMissionViewController::todoFilterConditions() {
  OS_ASSERT_MAIN_THREAD();
  if (!todoFilterConditions_) todoFilterConditions_ = defaultConditions("createdTime");
  return todoFilterConditions_;
}

std::shared_ptr<PLHaveDoneListRequestModel> PLMissionViewController::haveDoneFilterConditions() {
  OS_ASSERT_MAIN_THREAD();
  if (!haveDoneFilterConditions_) haveDoneFilterConditions_ = defaultConditions("finishedTime");
  return haveDoneFilterConditions_;
}

std::shared_ptr<PLHaveDoneListRequestModel> PLMissionViewController::conditionsOf(
    std::int64_t page) {
  return page == ToDoPage ? todoFilterConditions() : haveDoneFilterConditions();
}

std::int64_t PLMissionViewController::counterOf(std::int64_t page) {
  return page == ToDoPage ? handle()->toDoStart() : handle()->haveDoneStart();
}

void PLMissionViewController::setCounter(std::int64_t page, std::int64_t value) {
  if (page == ToDoPage)
    handle()->setToDoStart(value);
  else
    handle()->setHaveDoneStart(value);
}

std::shared_ptr<PLMissionListSegmentView> PLMissionViewController::segmentOf(std::int64_t page) {
  return page == ToDoPage ? scrollView()->todoSegmentView() : scrollView()->havedoSegmentView();
}

// ---- building the view ----

void PLMissionViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLPresentAnimationViewController::viewDidLoad();
  navView_ = std::make_shared<PLMissionListNavView>(
      ui::Rect(0, 0, screenWidth() - 44, PLMissionListNavView::kHeight));
  placeNavView(navView_);
  std::weak_ptr<PLMissionViewController> weak = self<PLMissionViewController>();
  // The handler holds the screen weakly because the screen owns navView_, which keeps the handler.
  navView_->observeChoosedTag([weak](std::uint64_t tag) {
    if (auto screen = weak.lock()) screen->handleChoosedTag(tag);
  });
  auto content = plView();
  auto pages = scrollView();
  content->addSubview(pages);
  pages->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });

  loadFirstPages();

  // A changed mission only sets a flag, and the reload waits for the next viewWillAppear, so
  // several changes made on other screens cost one request. A push notice below fetches at once
  // instead.
  observers_.observe(kPLMissionSomethingChangedNotification, [weak](const os::Notification&) {
    if (auto screen = weak.lock()) screen->missionInfoChanged();
  });
  observers_.observe(kPLPushInfoForegroundNotification, [weak](const os::Notification&) {
    if (auto screen = weak.lock()) screen->noticeNewMissionCoing();
  });
}

void PLMissionViewController::placeNavView(const std::shared_ptr<PLMissionListNavView>& navView) {
  navigationItem().setTitleView(navView);
}

// Starts both pages together, so the page not on show has its rows requested before the user first
// swipes to it.
void PLMissionViewController::loadFirstPages() {
  setCounter(ToDoPage, 1);
  getNetDataWithModle(todoFilterConditions(), ToDoPage, true);
  setCounter(HaveDonePage, 1);
  getNetDataWithModle(haveDoneFilterConditions(), HaveDonePage, true);
}

void PLMissionViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLPresentAnimationViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) {
    if (auto* top = nav->navigationBar().topItem()) top->setTitle("");
    nav->setNavigationBarHidden(false, true);
  }
  setAutomaticallyAdjustsScrollViewInsets(false);
  setExtendedLayoutIncludesOpaqueBars(true);
  setEdgesForExtendedLayout(ui::EdgeTop);
  // Reloads just the page on show, from page 1, and clears the flag so that later appearances do
  // not fetch again without a new change.
  if (infoChanged_) {
    subNeedDownRefresh();
    infoChanged_ = false;
  }
  // Asked on every appearance until one query succeeds; a failed query is therefore tried again
  // the next time the screen appears.
  shouldQueryGrabEarningNotApply();
}

void PLMissionViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLPresentAnimationViewController::viewWillDisappear(animated);
  filterViewDismiss();
}

// ---- reactions ----

void PLMissionViewController::handleChoosedTag(std::uint64_t tag) {
  // The drop-down goes first because it belongs to the page being left and keeps paging and
  // scrolling switched off while it is open.
  dismissFliterAndSetTraingleColor();
  switch (tag) {
    case PLMissionListNavView::ToDo:
      scrollView()->setContentOffset({0, 0}, false);
      break;
    case PLMissionListNavView::HaveDone:
      // The done page lies one view width to the right of the to-do page, so the offset equals the
      // width of the content view.
      scrollView()->setContentOffset({plView()->bounds().width(), 0}, false);
      break;
    case PLMissionListNavView::Search: {
      auto search = std::make_shared<PLMissionSearchingListViewController>();
      search->setHidesBottomBarWhenPushed(true);
      if (auto* nav = navigationController()) nav->pushViewController(search, true);
      break;
    }
    case PLMissionListNavView::NewMission:
      pushNewMission();
      break;
    default:
      break;
  }
}

void PLMissionViewController::pushNewMission() {
  auto board = ui::Storyboard::storyboardWithName("MissonNewOne");
  // A storyboard or a controller that cannot be made leaves a null pointer, and then nothing is
  // pushed.
  auto create =
      board ? board->instantiateViewControllerWithIdentifier("PLMissionAddNewOneViewController")
            : nullptr;
  if (create)
    if (auto* nav = navigationController()) nav->pushViewController(create, true);
}

void PLMissionViewController::missionInfoChanged() {
  infoChanged_ = true;
}

void PLMissionViewController::noticeNewMissionCoing() {
  // Goes back to the first page of the to-do list whichever page is on show, as new missions
  // arrive there. The done list and its counter stay as they are.
  setCounter(ToDoPage, 1);
  getNetDataWithModle(todoFilterConditions(), ToDoPage, false);
}

void PLMissionViewController::missionListSubTableCellClicked(
    const std::shared_ptr<PLMissionListModel>& row) {
  // A null row is passed on as an absent order id rather than dereferenced.
  PLOpenMissionDetail(*this, row ? row->orderId : std::nullopt);
}

void PLMissionViewController::subNeedDownRefresh() {
  // The page is read once and used for both the counter and the request, so the two cannot refer
  // to different pages.
  const std::int64_t page = shownPage();
  setCounter(page, 1);
  getNetDataWithModle(conditionsOf(page), page, false);
}

void PLMissionViewController::doneNeedMoreListRefesh() {
  const std::int64_t page = shownPage();
  // The counter moves on before the request, since the request reads it. After page 2 it becomes
  // 3, and if page 3 fails the failure handler of getNetDataWithModle puts it back to 2.
  setCounter(page, counterOf(page) + 1);
  getNetDataWithModle(conditionsOf(page), page, false);
}

void PLMissionViewController::toGetDataAgain(bool done) {
  // The counter is left alone, so this asks again for the page it already stands at; after a
  // failed first load that is still page 1.
  const std::int64_t page = done ? HaveDonePage : ToDoPage;
  getNetDataWithModle(conditionsOf(page), page, true);
}

void PLMissionViewController::pageIndexChanging(double offset) {
  // Turns the scroll offset into a fraction of the two pages' total width. On a screen 375 wide,
  // an offset of 375 gives 375 * 1000 / 750 * 0.001 = 0.5, the start of the second page.
  if (navView_)
    navView_->makeLineChangedPositinWithScrollView(offset * 1000 / (2 * screenWidth()) * 0.001);
}

void PLMissionViewController::pageIndexChanged(std::int64_t page) {
  if (navView_)
    navView_->makeChoosedTagChangedWithoutRACWorked(
        static_cast<std::uint64_t>(page + PLMissionListNavView::ToDo));
}

void PLMissionViewController::setSegTraingleAndColor() {
  const std::int64_t page = shownPage();
  const PLHaveDoneListRequestModel& c = *conditionsOf(page);
  const bool todo = page == ToDoPage;
  // The sort button is marked only when the order differs from the page's default. On the to-do
  // page "createdTime" with "desc" is unmarked, while "convenientManageTime" is marked in either
  // direction. The fields must match those given to defaultConditions, or an untouched list would
  // look sorted by choice.
  const bool sortValued = !(c.orderByField == (todo ? "createdTime" : "finishedTime") &&
                            c.sortOrder == std::optional<std::string>("desc"));
  auto bar = segmentOf(page);
  bar->setValuedArray({sortValued, hasText(c.orderTypeCodeStr), hasText(c.orderStatusCodeStr)});
  // The last button stands for many conditions at once and is marked when at least one is set.
  // Activation and reminder count only for the to-do page, closing times only for the done page.
  bool more = hasText(c.acceptStartTime) || hasText(c.acceptEndTime) || hasNumber(c.projectId) ||
              hasNumber(c.stageId) || hasId(c.buildingIds) || hasId(c.buliderIds) ||
              hasId(c.requestSourceTypeId);
  if (todo)
    more = more || c.isActivate == std::optional<std::string>("1") ||
           c.isRemind == std::optional<std::string>("1");
  else
    more = more || hasText(c.closedStartTime) || hasText(c.closedEndTime);
  bar->setMuiltiValueButtonValue(more);
}

void PLMissionViewController::haveTapMissionSiftViewWithChooseTag(std::int64_t tag,
                                                                  const ui::Rect& rect) {
  OS_ASSERT_MAIN_THREAD();
  // A tapped button's tag plus 800 is the tag of its drop-down, so button 302 opens filter 1102. A
  // second tap on the same button finds that filter already open and closes it.
  const auto filterType = static_cast<std::uint64_t>(tag + 800);
  if (filterView_ && filterView_->fliterTag() == filterType) {
    dismissFliterAndSetTraingleColor();
    return;
  }
  // Must come before the two locks below, because closing an open filter switches paging and
  // scrolling back on and would undo them.
  filterViewDismiss();
  scrollView()->setPagingEnabled(false);
  scrollView()->setScrollEnabled(false);
  const std::int64_t page = shownPage();
  std::weak_ptr<PLMissionViewController> weak = self<PLMissionViewController>();
  // The drop-down starts at the lower edge of the tapped bar: a bar at y 64 with height 48 puts it
  // at y 112.
  filterView_ =
      PLMissonFilterView::make(ui::Point{0, rect.y() + rect.height()}, page == ToDoPage, filterType,
                               handle()->todoResult()->openGradCompany != 0,
                               [weak](const PLMissonFilterView::Body& body, std::uint64_t chosen) {
                                 if (auto screen = weak.lock())
                                   screen->filterConfirmed(body, chosen);
                               });
  filterView_->setComingPlace(1);
  if (tag == 302 || tag == 304)
    filterView_->sendVCForComplexSubViewToPush(
        self<PLMissionViewController>(),
        page == ToDoPage ? handle()->todoResult() : handle()->haveDoneResult());
  const bool grid =
      filterType == PLMissonFilterView::kTypeTag || filterType == PLMissonFilterView::kStatusTag;
  filterView_->showWithRequestModel(conditionsOf(page), grid ? 3 : 0);
}

void PLMissionViewController::filterConfirmed(
    const std::shared_ptr<PLHaveDoneListRequestModel>& body, std::uint64_t tag) {
  // Tag 0 closes the drop-down and keeps the conditions, the counter and the rows as they were.
  if (tag == 0) {
    dismissFliterAndSetTraingleColor();
    return;
  }
  const std::int64_t page = shownPage();
  // The new conditions are stored before the request and before the bar is redrawn, as both read
  // them through conditionsOf. A null body keeps the current conditions, yet the list is still
  // fetched again.
  if (body) (page == ToDoPage ? todoFilterConditions_ : haveDoneFilterConditions_) = body;
  setCounter(page, 1);
  getNetDataWithModle(conditionsOf(page), page, true);
  if (tag == PLMissonFilterView::kSortTag)
    segmentOf(page)->handleTimeFliterTilteChangingToString(sortTitle(*conditionsOf(page)));
  // Comes last because it releases the drop-down whose callback is running, and because the button
  // marks must reflect the conditions stored above.
  dismissFliterAndSetTraingleColor();
}

std::string PLMissionViewController::sortTitle(const PLHaveDoneListRequestModel& c) const {
  const bool ascending = c.sortOrder == std::optional<std::string>("acs");
  if (c.orderByField == std::optional<std::string>("convenientManageTime"))
    return PLLocalizedText(ascending ? "pl_mission_list_timeType_convenientTime_asc"
                                     : "pl_mission_list_timeType_convenientTime_des");
  if (c.orderByField == std::optional<std::string>("roomNo"))
    return PLLocalizedText("pl_mission_list_houseNumber_ascending");
  // Any other sort field gets the page's own time name followed by the direction, so the default
  // to-do order reads as the start time label plus the descending label.
  return os::format("%@%@",
                    PLLocalizedText(isTodo() ? "pl_mission_list_timeType_startTime"
                                             : "pl_mission_list_timeType_finishedTime"),
                    PLLocalizedText(ascending ? "pl_common_ascending" : "pl_common_descending"));
}

void PLMissionViewController::filterViewDismiss() {
  // Returning early makes repeated calls harmless: viewWillDisappear and the tab handler call this
  // without knowing whether a filter is open.
  if (!filterView_) return;
  filterView_->removeFromSuperview();
  if (scrollView_) {
    scrollView_->setPagingEnabled(true);
    scrollView_->setScrollEnabled(true);
  }
  filterView_.reset();
}

void PLMissionViewController::dismissFliterAndSetTraingleColor() {
  filterViewDismiss();
  setSegTraingleAndColor();
}

// ---- requests ----

void PLMissionViewController::getNetDataWithModle(
    const std::shared_ptr<PLHaveDoneListRequestModel>& conditions, std::int64_t type,
    bool needAnimation) {
  OS_ASSERT_MAIN_THREAD();
  (void)needAnimation;  // the page view has no indicator of its own
  // The page number is fixed when the request goes out, so the failure handler can tell whether
  // the counter has been changed since.
  const std::int64_t page = counterOf(type);
  std::weak_ptr<PLMissionViewController> weak = self<PLMissionViewController>();
  handle()->fetchDataListType(
      serviceListType(type), conditions,
      [weak, type] {
        auto screen = weak.lock();
        if (!screen) return;
        // The filtered flag is set before dealDataWithType hands over the rows, so the page view
        // already has the right flag when they arrive.
        screen->judgeBasicTrue(type);
        screen->dealDataWithType(type);
      },
      [weak, type, page](const std::optional<std::string>& message) {
        auto screen = weak.lock();
        if (!screen) return;
        // A failed load more asks for the same page next time (a refresh may have set 1 since).
        if (page > 1 && screen->counterOf(type) == page) screen->setCounter(type, page - 1);
        PLToast::shareInstance().showMessage(message.value_or(""), *screen);
        auto pages = screen->scrollView();
        pages->removeRefreshWithPage(screen->shownPage());
        // The message takes the place of the list only when there are no rows; rows loaded earlier
        // stay on display and the toast alone reports the failure.
        if (type == HaveDonePage && pages->haveDoneListView()->dataArray().empty())
          pages->setHaveDoneErrorString(message);
        if (type == ToDoPage && pages->todoListView()->dataArray().empty())
          pages->setToDoErrorString(message);
      });
}

void PLMissionViewController::judgeBasicTrue(std::int64_t type) {
  auto reply = type == ToDoPage ? handle()->todoResult() : handle()->haveDoneResult();
  const std::int64_t total = reply->totalCount;
  const std::string text =
      os::format(PLLocalizedText("pl_mission_list_notice_toast_total_%zd_tasks"), total);
  // Conditions beyond the 7 starting keys mean that a filter is active, so 8 keys count as
  // filtered. A key added to the default conditions needs kDefaultConditionKeys raised with it, or
  // every list would count as filtered.
  const bool filtered = conditionsOf(type)->toDictionary().size() > kDefaultConditionKeys;
  if (type == ToDoPage)
    scrollView()->setIsToDoBasicTrue(filtered);
  else
    scrollView()->setIsHaveDoneBasicTrue(filtered);
  auto* nav = navigationController();
  // The cast also accepts subclasses of this screen. With another kind of screen on top the count
  // is not announced, unless toastsEveryCount asks for it.
  const bool onTop = nav && !nav->viewControllers().empty() &&
                     dynamic_cast<PLMissionViewController*>(nav->viewControllers().back().get());
  // The total is announced for a non-empty result on the page being looked at while at most 20
  // rows are held. A list grown to 40 rows by loading more stays quiet.
  if (toastsEveryCount() ||
      (total >= 1 && type == shownPage() && onTop && reply->filterDataArray.size() <= 20))
    PLToast::shareInstance().showMessage(text, *this);
}

void PLMissionViewController::dealDataWithType(std::int64_t type) {
  if (type != ToDoPage && type != HaveDonePage) return;
  auto pages = scrollView();
  pages->removeRefreshWithPage(shownPage());
  auto reply = type == ToDoPage ? handle()->todoResult() : handle()->haveDoneResult();
  if (type == ToDoPage) {
    pages->setToDoErrorString(std::nullopt);
    // A reply that counts 20 rows passes true for the bottom loader and one with 19 passes false,
    // as a short page means there is nothing further to load. The old error text is cleared first.
    pages->resetTableViewMjBottom(reply->currentCount > 19, true);
    pages->setToDoArray(reply->filterDataArray);
  } else {
    pages->setHaveDoneErrorString(std::nullopt);
    pages->resetTableViewMjBottom(reply->currentCount > 19, false);
    pages->setHaveDoneArray(reply->filterDataArray);
  }
}

// ---- the unsubmitted income-change reminder ----

void PLMissionViewController::shouldQueryGrabEarningNotApply() {
  OS_ASSERT_MAIN_THREAD();
  if (!isQueryGrabEarningNotApplyFinished_) queryGrabEarningNotApplySuccess();
}

void PLMissionViewController::queryGrabEarningNotApplySuccess() {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLMissionViewController> weak = self<PLMissionViewController>();
  handle()->queryGrabEarningNotAppLySuccess(
      [weak](const os::Value& orderIds) {
        auto screen = weak.lock();
        if (!screen) return;
        // Set only on success and before the pop-up, so even an empty answer ends the asking for
        // the life of this screen.
        screen->isQueryGrabEarningNotApplyFinished_ = true;
        screen->orderValueChangedShouldToApprovalWarningByInfos(orderIds);
      },
      [weak](const std::optional<std::string>& message) {
        if (auto screen = weak.lock()) PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLMissionViewController::orderValueChangedShouldToApprovalWarningByInfos(
    const os::Value& orderIds) {
  OS_ASSERT_MAIN_THREAD();
  // Nothing is shown for an empty list or for a reply that is not an array, which also makes
  // front() below valid.
  if (!orderIds.is_array() || orderIds.empty()) return;
  // Two appearances in quick succession can send two queries; clearing first keeps a second reply
  // from stacking another shade and pop-up.
  grabEarningViewsRemove();
  auto pages = scrollView();
  const ui::Rect area = pages->bounds();
  // The shade leaves the top 48 points of the pages uncovered. The maximum with 0 keeps its height
  // from turning negative when the area is lower than that.
  auto shade = std::make_shared<ui::View>(
      ui::Rect(area.x(), area.y() + 48, screenWidth(), std::max(0.0, area.height() - 48)));
  shade->setBackgroundColor(PLColorFromHex("#000000"));
  shade->setAlpha(0.5);
  shade->setTag(kGrabEarningShadeTag);
  pages->addSubview(shade);

  // Centres a box of 280 by 170 in the visible bounds, counting from their origin. Bounds of 375
  // by 600 starting at x 375 and y 0 put it at x 422.5 and y 215.
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(
      area.x() + (area.width() - 280) / 2, area.y() + (area.height() - 170) / 2, 280, 170));
  pop->setTag(kGrabEarningPopTag);
  pop->titleLable().setFont(PLRegularFont(16));
  pop->confirmBtn().setTitle(PLLocalizedText("pl_task_edite_sure"));
  const size_t count = orderIds.size();
  // One order can be applied for or dropped from here, so both buttons show. With several the
  // pop-up only informs, under a single button whose title matches neither action in
  // grabEarningChosen.
  if (count == 1) {
    pop->titleLable().setText(PLLocalizedText("pl_mission_list_popView_grapOrderAskUnsubmit_one"));
    pop->contentLable().setText(
        PLLocalizedText("pl_mission_list_popView_grapOrderAskUnsubmitContent_one"));
    pop->cancelBtn().setTitle(PLLocalizedText("pl_task_edite_applyfor_obsolete_application"));
  } else {
    pop->titleLable().setText(os::format("您有%zd个抢单收益变更申请未提交", count));
    pop->contentLable().setText(
        PLLocalizedText("pl_mission_list_popView_grapOrderAskUnsubmitContent_more"));
    pop->hiddenCancelBtnAndConfirmBtnTitle(
        PLLocalizedText("pl_mission_list_popView_knowYetBottomButtonTitle"));
  }
  const os::Value& first = orderIds.front();
  // Ids may come as text or as numbers. A string is taken without its quotes, and a number such as
  // 12 becomes "12" through dump().
  const std::string orderId = first.is_string() ? first.get<std::string>() : first.dump();
  std::weak_ptr<PLMissionViewController> weak = self<PLMissionViewController>();
  // The block runs long after the reply is gone, so it keeps its own copy of the id and only a
  // weak hold on the screen.
  pop->setSelectionBlock([weak, orderId](const std::string& title) {
    if (auto screen = weak.lock()) screen->grabEarningChosen(title, orderId);
  });
  // The question fills the room between the title and the buttons, its text centred there, so
  // that no empty band opens above the buttons of the fixed-height box.
  pop->contentLable().makeConstraints(
      [&](ui::ConstraintMaker& make) { make.bottom().equalTo(*pop).offset(-kGrabEarningFoot); });
  pages->addSubview(pop);
}

// Takes copies: removing the pop-up ends the block that passes them.
void PLMissionViewController::grabEarningChosen(std::string title, std::string orderId) {
  // Both views go whatever was chosen. The button is recognised by its localized title, so these
  // comparisons must use the same text keys as the titles set when the pop-up was built; any other
  // title just closes it.
  grabEarningViewsRemove();
  if (title == PLLocalizedText("pl_task_edite_sure")) {
    auto apply = std::make_shared<PLOrderIncomeVaryAppleforViewController>();
    apply->setTaskId(orderId);
    apply->setHidesBottomBarWhenPushed(true);
    if (auto* nav = navigationController()) nav->pushViewController(apply, true);
  } else if (title == PLLocalizedText("pl_task_edite_applyfor_obsolete_application")) {
    removeEarningByOrderId(orderId);
  }
}

void PLMissionViewController::grabEarningViewsRemove() {
  OS_ASSERT_MAIN_THREAD();
  // With no page view there can be no reminder, and the test avoids building the page view just to
  // search it.
  if (!scrollView_) return;
  for (long tag : {kGrabEarningShadeTag, kGrabEarningPopTag})
    if (auto view = scrollView_->viewWithTag(tag)) view->removeFromSuperview();
}

void PLMissionViewController::removeEarningByOrderId(const std::string& orderId) {
  OS_ASSERT_MAIN_THREAD();
  // Neither callback captures the screen, so the outcome is still announced if the user has left
  // it. The lists are not fetched again here.
  handle()->revocationEarningsChangeByOrderId(
      orderId, std::string("0"),
      [] {
        PLToast::shareInstance().showMessage(
            PLLocalizedText("pl_mission_list_grabOrder_cancelToApplySuccess"));
      },
      [](const std::optional<std::string>& message) {
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
