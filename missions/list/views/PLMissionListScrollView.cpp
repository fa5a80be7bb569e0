/*
 * Holds the mission tables as side-by-side pages, each under a filter bar or menu, or a single
 * table for other view types. build() creates the pieces through getters that make them on first
 * use, and layoutSubviews() places them. Rows and errors set from outside go to a table and its
 * placeholder page, while taps, refreshes and scrolling go out through the optional callbacks of
 * delegate().
 */
#include "missions/list/views/PLMissionListScrollView.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"

namespace {

constexpr const char* kFilteredText = "pl_noDataView_mission_noDataAfterFliteringItems";

double screenWidth() {
  return ui::Screen::main().bounds().width();
}

}  // namespace

// The way to make this view: build() calls self(), which needs an owning shared_ptr and so cannot
// run in the constructor. layoutSubviews() also relies on build() having made the tables, since it
// uses them without a null check.
std::shared_ptr<PLMissionListScrollView> PLMissionListScrollView::create(std::uint64_t viewType) {
  auto view = std::make_shared<PLMissionListScrollView>(viewType);
  view->build();
  return view;
}

PLMissionListScrollView::PLMissionListScrollView(std::uint64_t viewType) : viewType_(viewType) {
  setShowsHorizontalScrollIndicator(false);
  setScrollEnabled(true);
  setPagingEnabled(true);
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
}

void PLMissionListScrollView::build() {
  OS_ASSERT_MAIN_THREAD();
  setDelegate(self<PLMissionListScrollView>());
  switch (viewType_) {
    case MissionLists:
      addSubview(havedoSegmentView());
      addSubview(todoSegmentView());
      addSubview(todoListView());
      addSubview(haveDoneListView());
      break;
    case PersonalData:
      addSubview(acceptSegView());
      addSubview(finishSegView());
      addSubview(todoListView());
      addSubview(haveDoneListView());
      break;
    // Any other view type is one page with the to-do table and no bar.
    default:
      addSubview(todoListView());
      break;
  }
}

// ---- the pieces ----

std::shared_ptr<PLMissionListTableView> PLMissionListScrollView::makeTable() {
  // Both tables get the same callbacks. They hold the view weakly because the view owns the
  // tables, and a strong capture would keep both alive for ever. The two refresh callbacks carry
  // no argument, so the delegate is not told which table asked.
  auto table = PLMissionListTableView::create(ui::Rect(), ui::TableViewStyle::Plain, true);
  std::weak_ptr<PLMissionListScrollView> weak = self<PLMissionListScrollView>();
  table->setCellDidClick(
      [weak](const std::shared_ptr<PLMissionListModel>& row, PLMissionListTableView&) {
        auto view = weak.lock();
        auto d = view ? view->delegate() : nullptr;
        if (d && d->missionListSubTableCellClicked) d->missionListSubTableCellClicked(row);
      });
  table->setUpRefresh([weak] {
    auto view = weak.lock();
    auto d = view ? view->delegate() : nullptr;
    if (d && d->subNeedDownRefresh) d->subNeedDownRefresh();
  });
  table->setDownRefresh([weak] {
    auto view = weak.lock();
    auto d = view ? view->delegate() : nullptr;
    if (d && d->doneNeedMoreListRefesh) d->doneNeedMoreListRefesh();
  });
  return table;
}

std::shared_ptr<PLMissionListTableView> PLMissionListScrollView::todoListView() {
  OS_ASSERT_MAIN_THREAD();
  // Made on first use and then kept, so the callers all reach the same table whatever order they
  // come in.
  if (!todoListView_) todoListView_ = makeTable();
  return todoListView_;
}

std::shared_ptr<PLMissionListTableView> PLMissionListScrollView::haveDoneListView() {
  OS_ASSERT_MAIN_THREAD();
  if (!haveDoneListView_) haveDoneListView_ = makeTable();
  return haveDoneListView_;
}

std::shared_ptr<PLMissionListSegmentView> PLMissionListScrollView::makeSegment(
    const char* firstItem) {
  auto bar = std::make_shared<PLMissionListSegmentView>(ui::Rect(0, 0, screenWidth(), kBarHeight));
  bar->setDataSource({firstItem, "任务类型", "任务状态", "mission_filter"});
  std::weak_ptr<PLMissionListScrollView> weak = self<PLMissionListScrollView>();
  // The block is stored in the bar itself, so a raw pointer is used where a shared one would make
  // the bar own itself. The rectangle is converted at the time of the tap and so reflects the
  // current scroll position.
  ui::View* barView = bar.get();
  bar->setBlock([weak, barView](int64_t tag) {
    auto view = weak.lock();
    auto d = view ? view->delegate() : nullptr;
    if (d && d->haveTapMissionSiftViewWithChooseTag)
      d->haveTapMissionSiftViewWithChooseTag(tag,
                                             barView->convertRectTo(barView->bounds(), nullptr));
  });
  // Making either bar switches both tables to kind 4, SearchAndPropertyFile in PLMissionListCell,
  // and creates the tables if they are not there yet. Views without these bars do not get this
  // kind from here.
  todoListView()->setViewType(4);
  haveDoneListView()->setViewType(4);
  return bar;
}

std::shared_ptr<PLMissionListSegmentView> PLMissionListScrollView::todoSegmentView() {
  OS_ASSERT_MAIN_THREAD();
  if (!todoSegmentView_) todoSegmentView_ = makeSegment("创建时间...");
  return todoSegmentView_;
}

std::shared_ptr<PLMissionListSegmentView> PLMissionListScrollView::havedoSegmentView() {
  OS_ASSERT_MAIN_THREAD();
  if (!havedoSegmentView_) havedoSegmentView_ = makeSegment("完成时间...");
  return havedoSegmentView_;
}

std::shared_ptr<PLTrangleSquareMenuView> PLMissionListScrollView::makeMenu() {
  auto menu = std::make_shared<PLTrangleSquareMenuView>();
  menu->setColorArray({"flag_gn_16_16", "house_haveRepair"});
  menu->setDataSource({"任务类型", "任务状态"});
  std::weak_ptr<PLMissionListScrollView> weak = self<PLMissionListScrollView>();
  // Raw for the same reason as in makeSegment(): the menu holds the block that uses it.
  ui::View* menuView = menu.get();
  menu->setBlock([weak, menuView](int64_t index) {
    auto view = weak.lock();
    auto d = view ? view->delegate() : nullptr;
    if (d && d->haveTapTaskSiftViewWithChooseTag)
      d->haveTapTaskSiftViewWithChooseTag(index,
                                          menuView->convertRectTo(menuView->bounds(), nullptr));
  });
  return menu;
}

std::shared_ptr<PLTrangleSquareMenuView> PLMissionListScrollView::acceptSegView() {
  OS_ASSERT_MAIN_THREAD();
  if (!acceptSegView_) acceptSegView_ = makeMenu();
  return acceptSegView_;
}

std::shared_ptr<PLTrangleSquareMenuView> PLMissionListScrollView::finishSegView() {
  OS_ASSERT_MAIN_THREAD();
  if (!finishSegView_) finishSegView_ = makeMenu();
  return finishSegView_;
}

// ---- rows and placeholders ----

void PLMissionListScrollView::showEmptyPlaceholder(PLMissionListTableView& table, bool filtered,
                                                   const char* filteredImage,
                                                   const char* emptyImage,
                                                   const std::string& emptyText) {
  // Prepares the page on every fill, whether or not there are rows, and shows it before the caller
  // passes the rows on. The empty click handler also replaces the reload tap that
  // showFailurePlaceholder() may have set earlier.
  auto empty = table.noneView();
  // Tapping an empty page does nothing.
  empty->setClicked([] {});
  empty->noContentImgView()->setImage(ui::Image::named(filtered ? filteredImage : emptyImage));
  empty->noContentRemark()->setText(filtered ? PLLocalizedText(kFilteredText) : emptyText);
  empty->setHidden(false);
}

void PLMissionListScrollView::setToDoArray(PLMissionListTableView::Rows rows) {
  OS_ASSERT_MAIN_THREAD();
  // A copy is kept here because rows is moved into the table at the end.
  toDoArray_ = rows;
  auto table = todoListView();
  // isToDoBasicTrue_ is read now, so it has to be set before the rows; changing it afterwards
  // leaves the image and text as they are until the next fill.
  showEmptyPlaceholder(*table, isToDoBasicTrue_, "no_siftResult", "no_taskList",
                       PLLocalizedText("pl_noDataView_mission_soGoodThatAllTasksHasFinished"));
  table->setDataArray(std::move(rows));
}

void PLMissionListScrollView::setHaveDoneArray(PLMissionListTableView::Rows rows) {
  OS_ASSERT_MAIN_THREAD();
  haveDoneArray_ = rows;
  auto table = haveDoneListView();
  // Same order as for the to-do rows: isHaveDoneBasicTrue_ first, then this call.
  showEmptyPlaceholder(*table, isHaveDoneBasicTrue_, "no_finishedTask", "no_taskList",
                       "呀！暂无已完成数据");
  table->setDataArray(std::move(rows));
}

void PLMissionListScrollView::showFailurePlaceholder(PLMissionListTableView& table, bool done) {
  std::weak_ptr<PLMissionListScrollView> weak = self<PLMissionListScrollView>();
  auto empty = table.noneView();
  // Only the tap and the visibility change here; the image and text stay as they were. done tells
  // the delegate which list to load again: false for to-do, true for done.
  empty->setClicked([weak, done] {
    auto view = weak.lock();
    auto d = view ? view->delegate() : nullptr;
    if (d && d->toGetDataAgain) d->toGetDataAgain(done);
  });
  empty->setHidden(false);
}

void PLMissionListScrollView::setToDoErrorString(const std::optional<std::string>& text) {
  OS_ASSERT_MAIN_THREAD();
  toDoErrorString_ = text;
  // A missing or empty text is stored but does not touch the placeholder, so clearing the error
  // does not hide a page that is already showing. The text itself is not put on the page either.
  if (!PLString::isNilOrEmpty(text)) showFailurePlaceholder(*todoListView(), false);
}

void PLMissionListScrollView::setHaveDoneErrorString(const std::optional<std::string>& text) {
  OS_ASSERT_MAIN_THREAD();
  haveDoneErrorString_ = text;
  if (!PLString::isNilOrEmpty(text)) showFailurePlaceholder(*haveDoneListView(), true);
}

void PLMissionListScrollView::moveRefresh(PLMissionListTableView& table) {
  // Header and footer may each be absent, and one that is not refreshing is left alone.
  if (auto* header = table.mj_header(); header && header->isRefreshing()) header->endRefreshing();
  if (auto* footer = table.mj_footer(); footer && footer->isRefreshing()) footer->endRefreshing();
}

void PLMissionListScrollView::removeRefreshWithPage(std::int64_t page) {
  OS_ASSERT_MAIN_THREAD();
  // Page 0 is the to-do table; any other number means the done table.
  moveRefresh(page == 0 ? *todoListView() : *haveDoneListView());
}

void PLMissionListScrollView::resetTableViewMjBottom(bool show, bool isLeftTableView) {
  OS_ASSERT_MAIN_THREAD();
  auto table = isLeftTableView ? todoListView() : haveDoneListView();
  // A running footer is stopped before resetMjBottom() changes it.
  if (auto* footer = table->mj_footer(); footer && footer->isRefreshing()) footer->endRefreshing();
  table->resetMjBottom(show);
}

// ---- layout and scrolling ----

void PLMissionListScrollView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double w = bounds().width();
  const double h = bounds().height();
  if (viewType_ == MissionLists || viewType_ == PersonalData) {
    const bool segments = viewType_ == MissionLists;
    // Reads the members and not the getters, so a layout pass never creates a bar, which would
    // also change the kind of the tables.
    ui::View* left =
        segments ? static_cast<ui::View*>(todoSegmentView_.get()) : finishSegView_.get();
    ui::View* right =
        segments ? static_cast<ui::View*>(havedoSegmentView_.get()) : acceptSegView_.get();
    if (left) left->setFrame(ui::Rect(0, 0, w, kBarHeight));
    if (right) right->setFrame(ui::Rect(w, 0, w, kBarHeight));
    // The height is held at 0 or more, since a view shorter than the bar, such as one not yet
    // sized, would otherwise give a negative height.
    todoListView_->setFrame(ui::Rect(0, kBarHeight, w, std::max(0.0, h - kBarHeight)));
    haveDoneListView_->setFrame(ui::Rect(w, kBarHeight, w, std::max(0.0, h - kBarHeight)));
    // Two pages of the view's own width: at w = 375 the content is 750 wide and the second page
    // starts at 375. The height equals the view's, leaving nothing to scroll vertically. The size
    // is written only when it differs, so a repeated layout pass does not set it again.
    if (contentSize().width != 2 * w || contentSize().height != h) setContentSize({2 * w, h});
  } else {
    todoListView_->setFrame(ui::Rect(0, 0, w, h));
    if (contentSize().width != w || contentSize().height != h) setContentSize({w, h});
  }
}

void PLMissionListScrollView::scrollViewDidScroll(ui::ScrollView&) {
  auto d = delegate();
  // Sends the raw horizontal offset in points, not a page number, on each scroll step.
  if (d && d->pageIndexChanging) d->pageIndexChanging(contentOffset().x);
}

// Reports the page once the scrolling has come to rest after a swipe. The offset is divided by the
// screen width and the fraction cut off: on a screen 375 wide, 0 gives page 0 and 375 gives page
// 1. The pages are laid out by the view's own width, so the index relies on the view being as wide
// as the screen.
void PLMissionListScrollView::scrollViewDidEndDecelerating(ui::ScrollView&) {
  auto d = delegate();
  if (d && d->pageIndexChanged)
    d->pageIndexChanged(static_cast<std::int64_t>(contentOffset().x / screenWidth()));
}
