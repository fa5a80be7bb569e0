/*
 * Runs two mission lists side by side through a single send(), which picks the request body and
 * page number, passes them to the shared handle and merges the answer into the matching table.
 * Pulls, load-more, menu taps and filter choices come in as callbacks holding the screen weakly;
 * the list callbacks adjust a page number and then call send(). The page in use is read in two
 * ways: requests go by the scroll offset, filters and their markers by the title chosen in the
 * menu. The views, the handle and the bodies are built on first use.
 */
#include "workbench/PLPersonalDataPenetrationViewController.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/list/views/PLMissionDetailOpener.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "workbench/PLPersonalDataFilter.h"

namespace {

constexpr double kMenuWidth = 189;
constexpr double kMenuLeftMargin = 7.5;
constexpr double kMenuItemWidth = 87;

os::RegisterClass<PLPersonalDataPenetrationViewController>
    PLPersonalDataPenetrationViewControllerRegistration("PLPersonalDataPenetrationViewController");

// Used only to judge whether more rows may follow; send() puts the page number in the body but not
// this size.
constexpr std::uint64_t kPageSize = 20;

double screenWidth() {
  return ui::Screen::main().bounds().width();
}

// The permission is read once, when the body is created, and is empty without a signed-in user.
std::shared_ptr<PLHaveDoneListRequestModel> newBody() {
  auto body = PLHaveDoneListRequestModel::model();
  auto user = PLSingleton::shareInstance().user();
  body->permission = user ? user->permission() : std::string();
  return body;
}

}  // namespace

const std::vector<std::string>& PLPersonalDataPenetrationViewController::secondPageStatuses() {
  static const std::vector<std::string> statuses = {"待回复",   "待派单", "实施中", "维修完成",
                                                    "暂不处理", "已完成", "已评价", "非正常关闭"};
  return statuses;
}

// ---- pieces ----

std::shared_ptr<PLMenuView> PLPersonalDataPenetrationViewController::menuSelectView() {
  // The title view is built once with the titles of the current type, so setType() has to come
  // before the first call.
  OS_ASSERT_MAIN_THREAD();
  if (!menuSelectView_) {
    // Each item 87 wide, or as wide as its title where that is wider ("本月维修完成" in the
    // menu's font), so that no title is cut; the menu grows by as much.
    const ui::Font font = PLSemiboldFont(16);
    std::vector<double> widths;
    double menuWidth = kMenuLeftMargin;
    for (const auto& title : menuTitles()) {
      widths.push_back(std::max(kMenuItemWidth, std::ceil(ui::textWidth(title, font))));
      menuWidth += widths.back();
    }
    // Two items at the minimum give 7.5 + 87 + 87 = 181.5, so 189 is used; a title 100 wide gives
    // 194.5, which then wins.
    menuSelectView_ =
        std::make_shared<PLMenuView>(ui::Rect(0, 0, std::max(kMenuWidth, menuWidth), 44));
    // The screen owns the menu and the menu keeps this callback, so a strong reference here would
    // keep both alive for good.
    std::weak_ptr<PLPersonalDataPenetrationViewController> weak =
        self<PLPersonalDataPenetrationViewController>();
    menuSelectView_->setItemLeftMargin(kMenuLeftMargin, 0, widths, menuTitles(), "#B4B4B4",
                                       "#000000", font, 0, [weak](std::int64_t position) {
                                         if (auto screen = weak.lock())
                                           screen->menuChosen(position);
                                       });
    for (const auto& button : menuSelectView_->buttons())
      button->setTitleEdgeInsets(ui::EdgeInsets{-7, 0, 0, 0});
    menuSelectView_->makeButtonsSelectedChangingWithResultScrollViewPage(0);
    menuSelectView_->setLineBottomMargin(6, 16, 3, "#00BA91");
  }
  return menuSelectView_;
}

std::shared_ptr<PLMissionListScrollView> PLPersonalDataPenetrationViewController::scrollView() {
  OS_ASSERT_MAIN_THREAD();
  if (!scrollView_) {
    scrollView_ = PLMissionListScrollView::create(PLMissionListScrollView::PersonalData);
    pageDelegate_ = std::make_shared<PLMissionScrollFreshClickDelegate>();
    std::weak_ptr<PLPersonalDataPenetrationViewController> weak =
        self<PLPersonalDataPenetrationViewController>();
    // Wraps an action so that it runs on the screen if that still exists and does nothing
    // otherwise; the events below differ only in their arguments.
    auto with = [weak](auto act) {
      return [weak, act](auto&&... args) {
        if (auto screen = weak.lock()) act(*screen, args...);
      };
    };
    using Self = PLPersonalDataPenetrationViewController;
    pageDelegate_->subNeedDownRefresh = with([](Self& s) { s.subNeedDownRefresh(); });
    pageDelegate_->doneNeedMoreListRefesh = with([](Self& s) { s.doneNeedMoreListRefesh(); });
    pageDelegate_->pageIndexChanging = with([](Self& s, double x) { s.pageIndexChanging(x); });
    pageDelegate_->pageIndexChanged = with([](Self& s, std::int64_t p) { s.pageIndexChanged(p); });
    pageDelegate_->missionListSubTableCellClicked =
        with([](Self& s, const std::shared_ptr<PLMissionListModel>& row) {
          s.missionListSubTableCellClicked(row);
        });
    pageDelegate_->haveTapTaskSiftViewWithChooseTag =
        with([](Self& s, std::int64_t index, const ui::Rect& rect) {
          s.haveTapTaskSiftViewWithChooseTag(index, rect);
        });
    scrollView_->setPlDelegate(pageDelegate_);
  }
  return scrollView_;
}

std::shared_ptr<PLHomeOrderActiveOutTimeHandel> PLPersonalDataPenetrationViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) handle_ = std::make_shared<PLHomeOrderActiveOutTimeHandel>();
  return handle_;
}

// The same body is sent again for later pages and reloads, so a filter stays in force until a
// confirmed choice replaces the body.
std::shared_ptr<PLHaveDoneListRequestModel>
PLPersonalDataPenetrationViewController::todoFilterConditions() {
  if (!todoFilterConditions_) todoFilterConditions_ = newBody();
  return todoFilterConditions_;
}

std::shared_ptr<PLHaveDoneListRequestModel>
PLPersonalDataPenetrationViewController::haveDoneFilterConditions() {
  if (!haveDoneFilterConditions_) haveDoneFilterConditions_ = newBody();
  return haveDoneFilterConditions_;
}

// The first title must stay that of the first page: getMenuTypeIsUnfinished() recognises the page
// by comparing with it.
std::vector<std::string> PLPersonalDataPenetrationViewController::menuTitles() const {
  if (type_ == 1) return {"累计维修完成", "累计接单"};
  return {"本月维修完成", "本月接单"};
}

// Numbers type and page together: type 0 gives "1" and "2", type 1 gives "3" and "4".
std::string PLPersonalDataPenetrationViewController::bodyType(bool firstPage) const {
  return std::to_string(type_ * 2 + (firstPage ? 1 : 2));
}

// Any offset other than 0 counts as the second page, even partway through a swipe; before the
// pages view exists the answer is the first.
bool PLPersonalDataPenetrationViewController::firstPageByOffset() const {
  return !scrollView_ || scrollView_->contentOffset().x == 0;
}

bool PLPersonalDataPenetrationViewController::getMenuTypeIsUnfinished() const {
  return !menuSelectView_ || menuSelectView_->sting() == menuTitles().front();
}

// ---- life ----

void PLPersonalDataPenetrationViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The page menu sits in the navigation bar, so a bar hidden by the previous screen would leave
  // no menu to tap.
  if (auto* nav = navigationController())
    if (nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, false);
  todoFilterPageIndex_ = 1;
  haveDonePageIndex_ = 1;
  navigationItem().setTitleView(menuSelectView());
  auto content = plView();
  auto pages = scrollView();
  content->addSubview(pages);
  pages->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  handelData();
}

void PLPersonalDataPenetrationViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // The bar belongs to the navigation controller and outlives this screen, which is why
  // viewWillDisappear() sets another shadow colour on leaving.
  if (auto* nav = navigationController())
    nav->navigationBar().layer().setShadowColor(PLColorFromHex("#FFFFFF"));
}

void PLPersonalDataPenetrationViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  fliterPopViewDismiss();
  if (auto* nav = navigationController())
    nav->navigationBar().layer().setShadowColor(PLColorFromHex("#000000"));
}

// ---- requests ----

void PLPersonalDataPenetrationViewController::handelData() {
  // Both pages load at once, but only the first shows the indicator, so a single answer has to
  // dismiss it.
  send(true, true);
  send(false, false);
}

// Sends the visible page again with its present number and filter; callers set the number
// beforehand.
void PLPersonalDataPenetrationViewController::todoFilterOrHaveDoneRefreshing() {
  send(firstPageByOffset(), false);
}

void PLPersonalDataPenetrationViewController::send(bool firstPage, bool loading) {
  OS_ASSERT_MAIN_THREAD();
  auto body = firstPage ? todoFilterConditions() : haveDoneFilterConditions();
  // The number is captured by value, so the answer is merged as the page that was asked for even
  // if the index has moved on since.
  const std::uint64_t pageNo = firstPage ? todoFilterPageIndex_ : haveDonePageIndex_;
  body->type = bodyType(firstPage);
  body->isPage = true;
  body->pageNo = static_cast<std::int64_t>(pageNo);
  if (loading) PLLoading::showLoadingHUD("", 1);
  std::weak_ptr<PLPersonalDataPenetrationViewController> weak =
      self<PLPersonalDataPenetrationViewController>();
  handle()->homeOrderActiveHandel(
      body,
      [weak, firstPage, pageNo, loading] {
        auto screen = weak.lock();
        if (!screen) return;
        if (loading) PLLoading::dismissLoadingHUD();
        auto pages = screen->scrollView();
        pages->removeRefreshWithPage(firstPage ? 0 : 1);
        const auto& fresh =
            firstPage ? screen->handle()->dataLeftArrary() : screen->handle()->dataRightArrary();
        PLMissionListTableView::Rows rows;
        // Later pages extend the rows already shown; page 1 starts from an empty list and so
        // replaces them.
        if (pageNo > 1) rows = firstPage ? pages->toDoArray() : pages->haveDoneArray();
        rows.insert(rows.end(), fresh.begin(), fresh.end());
        // A full set suggests another page: after page 2, 40 rows keep load-more available, while
        // 35 mean the end was reached.
        const bool more = rows.size() >= pageNo * kPageSize;
        if (firstPage)
          pages->setToDoArray(std::move(rows));
        else
          pages->setHaveDoneArray(std::move(rows));
        pages->resetTableViewMjBottom(more, firstPage);
      },
      [weak, firstPage, pageNo, loading](const std::optional<std::string>&) {
        auto screen = weak.lock();
        if (!screen) return;
        if (loading) PLLoading::dismissLoadingHUD();
        screen->scrollView()->removeRefreshWithPage(firstPage ? 0 : 1);
        // A failed load more asks for the same page next time (a pull may have set 1 since).
        auto& index = firstPage ? screen->todoFilterPageIndex_ : screen->haveDonePageIndex_;
        // The index was raised before sending, so when page 3 fails it returns to 2 and the next
        // pull asks for 3 again.
        if (pageNo > 1 && index == pageNo) index = pageNo - 1;
      });
}

// ---- answers to the pages view ----

void PLPersonalDataPenetrationViewController::subNeedDownRefresh() {
  (firstPageByOffset() ? todoFilterPageIndex_ : haveDonePageIndex_) = 1;
  // With the index back at 1, the answer replaces the page's rows instead of extending them.
  todoFilterOrHaveDoneRefreshing();
}

// The number goes up before the request is sent; the failure branch of send() takes it back.
void PLPersonalDataPenetrationViewController::doneNeedMoreListRefesh() {
  ++(firstPageByOffset() ? todoFilterPageIndex_ : haveDonePageIndex_);
  todoFilterOrHaveDoneRefreshing();
}

void PLPersonalDataPenetrationViewController::pageIndexChanging(double offset) {
  // The ratio is taken over the width of both pages: on a screen 400 wide, an offset of 200 gives
  // 0.25 and the second page at rest gives 0.5.
  menuSelectView()->makeBottomLineMovingWithScrollViewRatio(offset / (2 * screenWidth()));
}

void PLPersonalDataPenetrationViewController::pageIndexChanged(std::int64_t page) {
  fliterPopViewDismiss();
  menuSelectView()->makeButtonsSelectedChangingWithResultScrollViewPage(page);
}

void PLPersonalDataPenetrationViewController::missionListSubTableCellClicked(
    const std::shared_ptr<PLMissionListModel>& row) {
  PLOpenMissionDetail(*this, row ? row->orderId : std::nullopt);
}

void PLPersonalDataPenetrationViewController::menuChosen(std::int64_t position) {
  // The menu reports every tap; only a change of page counts.
  if ((position == 1) == firstPageByOffset()) return;
  // Positions count from 1, so position 2 scrolls to one screen width. The panel closes first
  // because it was opened for the page being left.
  fliterPopViewDismiss();
  setSegTraingleAndColor();
  scrollView()->setContentOffset({screenWidth() * static_cast<double>(position - 1), 0}, false);
}

// ---- filters ----

void PLPersonalDataPenetrationViewController::setSegTraingleAndColor() {
  // Goes by the menu and not by the offset, which in menuChosen() is still that of the old page.
  const bool first = getMenuTypeIsUnfinished();
  const auto& body = first ? *todoFilterConditions() : *haveDoneFilterConditions();
  auto bar = first ? scrollView()->finishSegView() : scrollView()->acceptSegView();
  bar->setValuedArray(PLPersonalDataFilterMarkers(body));
}

void PLPersonalDataPenetrationViewController::fliterPopViewDismiss() {
  if (!fliterPopView_) return;
  fliterPopView_->removeFromSuperview();
  // Clearing the pointer matters as much as removing the view: the next tap compares its tag with
  // that of the panel held here.
  fliterPopView_.reset();
}

void PLPersonalDataPenetrationViewController::haveTapTaskSiftViewWithChooseTag(
    std::int64_t index, const ui::Rect& rect) {
  OS_ASSERT_MAIN_THREAD();
  // The tag ties a panel to its trigger: index 0 gives 1102, index 1 gives 1103. A second tap on
  // the same trigger closes the panel, a tap on another replaces it.
  const auto filterType = static_cast<std::uint64_t>(index + 1102);
  if (fliterPopView_ && fliterPopView_->fliterTag() == filterType) {
    fliterPopViewDismiss();
    return;
  }
  fliterPopViewDismiss();
  std::weak_ptr<PLPersonalDataPenetrationViewController> weak =
      self<PLPersonalDataPenetrationViewController>();
  fliterPopView_ =
      PLMissonFilterView::make(ui::Point{0, rect.y() + rect.height()}, index == 0, filterType,
                               false, [weak](const PLMissonFilterView::Body& body, std::uint64_t) {
                                 if (auto screen = weak.lock()) screen->filterConfirmed(body);
                               });
  // Only at the second page's full offset does the panel get its own status list, headed by the
  // no-limit choice.
  if (scrollView()->contentOffset().x >= screenWidth()) {
    std::vector<std::string> statuses = {PLLocalizedText("pl_common_Unlimited")};
    statuses.insert(statuses.end(), secondPageStatuses().begin(), secondPageStatuses().end());
    fliterPopView_->setDataSourceFillArrary(std::move(statuses));
  }
  auto body = getMenuTypeIsUnfinished() ? todoFilterConditions() : haveDoneFilterConditions();
  // Must run before the panel is shown, so that it opens with the filter in force already in the
  // working fields.
  PLPersonalDataFilterOpen(*body);
  fliterPopView_->showWithRequestModel(body, index == 0 ? 4 : 3);
}

void PLPersonalDataPenetrationViewController::filterConfirmed(
    const std::shared_ptr<PLHaveDoneListRequestModel>& body) {
  // The new body has to be in place before the reload, since send() reads it from the member.
  // Without a body the filter stays as it was, but the page still reloads and the panel closes.
  if (body) {
    PLPersonalDataFilterConfirm(*body);
    (getMenuTypeIsUnfinished() ? todoFilterConditions_ : haveDoneFilterConditions_) = body;
  }
  subNeedDownRefresh();
  fliterPopViewDismiss();
  setSegTraingleAndColor();
}
