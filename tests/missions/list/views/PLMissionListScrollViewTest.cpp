// The paged view of the mission lists: the placeholders it chooses per page, the retry taps it
// forwards, its arrangements and the pages it reports.
#include "missions/list/views/PLMissionListScrollView.h"

#include <gtest/gtest.h>

#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Fills the delegate's callbacks with lambdas that append to vectors, so a test can check order
// and count as well as values. They capture this, so a copy would go on writing into the original;
// the scene shares one instance through a pointer.
struct Recorder : PLMissionScrollFreshClickDelegate {
  Recorder() {
    toGetDataAgain = [this](bool done) { retries.push_back(done); };
    pageIndexChanged = [this](std::int64_t page) { pages.push_back(page); };
    pageIndexChanging = [this](double offset) { offsets.push_back(offset); };
    haveTapMissionSiftViewWithChooseTag = [this](std::int64_t tag, const ui::Rect&) {
      tags.push_back(tag);
    };
  }
  std::vector<bool> retries;
  std::vector<std::int64_t> pages;
  std::vector<double> offsets;
  std::vector<std::int64_t> tags;
};

struct PagesScene : WidgetScene {
  // The recorder's member initialiser runs before this constructor body, although it is declared
  // further down, so the delegate handed over here already exists.
  explicit PagesScene(std::uint64_t arrangement = 1) {
    pages = PLMissionListScrollView::create(arrangement);
    pages->setFrame(ui::Rect(0, 0, 375, 700));
    pages->setPlDelegate(recorder);
    show(pages);
  }
  PLMissionListTableView& table(bool done) {
    return done ? *pages->haveDoneListView() : *pages->todoListView();
  }
  // Hands rows to one side and pumps the scene, so the view has taken them in before a test looks
  // at the placeholder.
  void hand(bool done, PLMissionListTableView::Rows rows) {
    if (done)
      pages->setHaveDoneArray(std::move(rows));
    else
      pages->setToDoArray(std::move(rows));
    h.pump();
  }
  void fail(bool done, const std::optional<std::string>& text) {
    if (done)
      pages->setHaveDoneErrorString(text);
    else
      pages->setToDoErrorString(text);
    h.pump();
  }
  std::shared_ptr<PLMissionListScrollView> pages;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

std::string imageOf(PLMissionListTableView& table) {
  auto image = table.noneView()->noContentImgView()->image();
  return image ? image->name() : "(none)";
}

TEST(PLMissionListScrollView, EmptyPagesShowThePlaceholderOfTheirPageAndFilter) {
  struct Case {
    bool done;
    bool filtered;
    const char* image;
    const char* text;
  };
  // The filter flag changes image and text on both pages. The two filtered pages share one text
  // but not one image: "no_siftResult" on the to-do page, "no_finishedTask" on the done page.
  const Case cases[] = {
      {false, false, "no_taskList", "任务都处理完了，真棒"},
      {false, true, "no_siftResult", "没有找到相关任务"},
      {true, false, "no_taskList", "呀！暂无已完成数据"},
      {true, true, "no_finishedTask", "没有找到相关任务"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.done ? "done" : "to-do") + (c.filtered ? " filtered" : ""));
    PagesScene s;
    // The flag is set before the rows are handed over, so the empty list arrives with its filter
    // state already known.
    if (c.done)
      s.pages->setIsHaveDoneBasicTrue(c.filtered);
    else
      s.pages->setIsToDoBasicTrue(c.filtered);
    s.hand(c.done, {});
    EXPECT_EQ(imageOf(s.table(c.done)), c.image);
    EXPECT_EQ(s.table(c.done).noneView()->noContentRemark()->text(), c.text);
  }
}

TEST(PLMissionListScrollView, AFailureTextGivesTheRetryPlaceholderUntilRowsCome) {
  for (bool done : {false, true}) {
    SCOPED_TRACE(done ? "done" : "to-do");
    PagesScene s;
    s.hand(done, {});
    // Both values count as no failure, so the empty look from the rows handed over above has to
    // stay.
    for (const char* nothing : {"", "(null)"}) {
      s.fail(done, std::string(nothing));
      EXPECT_EQ(imageOf(s.table(done)), "no_taskList") << "'" << nothing << "' changes nothing";
    }
    s.fail(done, std::string("服务器数据异常!"));
    EXPECT_EQ(imageOf(s.table(done)), "no_requestFailure");
    if (done) {
      // The done table lies one page width to the right, at x 375, and has to be scrolled into
      // view before a tap can reach it.
      s.pages->setContentOffset({375, 0});
      s.h.pump();
    }
    s.h.tap(s.table(done).noneView());
    EXPECT_EQ(s.recorder->retries, std::vector<bool>{done});

    // Rows, even none, bring the empty look back, and its tap does nothing.
    s.hand(done, {});
    EXPECT_EQ(imageOf(s.table(done)), "no_taskList");
    s.h.tap(s.table(done).noneView());
    // Still the one retry from before: the placeholder ignores taps once the failure look has
    // gone.
    EXPECT_EQ(s.recorder->retries.size(), 1u);
  }
}

TEST(PLMissionListScrollView, ArrangementsPlaceTheirBarsAndTables) {
  PagesScene lists(1);
  EXPECT_TRUE(lists.h.isVisible(lists.pages->todoSegmentView().get()));
  EXPECT_EQ(lists.pages->todoListView()->viewType(), 4);
  // The table starts below the 48-point bar and takes the rest of the 700-point height, 652. Two
  // pages of 375 give the content width of 750 checked next.
  EXPECT_EQ(lists.pages->haveDoneListView()->frame(), ui::Rect(375, 48, 375, 652));
  EXPECT_EQ(lists.pages->contentSize().width, 750);

  PagesScene drill(2);
  EXPECT_EQ(drill.pages->todoListView()->viewType(), 0);
  EXPECT_EQ(drill.pages->finishSegView()->frame(), ui::Rect(0, 0, 375, 48));
  EXPECT_EQ(drill.pages->acceptSegView()->frame(), ui::Rect(375, 0, 375, 48));

  PagesScene one(3);
  EXPECT_EQ(one.pages->todoListView()->frame(), ui::Rect(0, 0, 375, 700));
  EXPECT_EQ(one.pages->contentSize().width, 375);
  EXPECT_EQ(one.pages->subviews().size(), 1u) << "no bar and no done table";
  EXPECT_EQ(one.pages->todoListView()->viewType(), 0);
  // Asking for the bar is enough to change the arrangement: the to-do table goes from type 0 to
  // type 4, and the done table reports 4 as well. The subview count is therefore checked before
  // this call.
  one.pages->todoSegmentView();
  EXPECT_EQ(one.pages->todoListView()->viewType(), 4);
  EXPECT_EQ(one.pages->haveDoneListView()->viewType(), 4);
}

TEST(PLMissionListScrollView, RestingOffsetsReportTheirPage) {
  PagesScene s;
  // Dragging 300 of 375 points is far enough to settle on the next page, and the time advanced
  // afterwards lets the scrolling come to rest before the page is read.
  s.h.dragScrollView(s.pages.get(), {-300, 0}, true);
  s.h.advance(1);
  ASSERT_FALSE(s.recorder->pages.empty());
  EXPECT_EQ(s.recorder->pages.back(), 1);
  EXPECT_FALSE(s.recorder->offsets.empty());
  s.h.dragScrollView(s.pages.get(), {300, 0}, true);
  s.h.advance(1);
  EXPECT_EQ(s.recorder->pages.back(), 0);
  // An offset set in code is reported only as a change.
  const size_t rests = s.recorder->pages.size();
  s.pages->setContentOffset({375, 0});
  EXPECT_EQ(s.recorder->offsets.back(), 375);
  EXPECT_EQ(s.recorder->pages.size(), rests);
}

TEST(PLMissionListScrollView, ABarItemTapReachesTheDelegateWithItsTag) {
  PagesScene s;
  // The item at index 1 of the to-do bar reports 302, and exactly one tag must arrive for one tap.
  s.h.tap(s.pages->todoSegmentView()->itemsArr().at(1));
  ASSERT_EQ(s.recorder->tags, std::vector<std::int64_t>{302});
}

}  // namespace
