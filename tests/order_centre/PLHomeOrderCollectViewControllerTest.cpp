// The grab statistics page as a person uses it: the title menu and the paging that follow each
// other, the pages' drop-downs that any scroll closes, and the project list the pages get.
#include "order_centre/PLHomeOrderCollectViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/MainQueue.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/style/PLConstants.h"

namespace {

// CollectScene opens the page that holds the accumulated and the monthly statistics side by side
// in one paged scroll view. The projects are handed to the page before it is pushed, and the page
// passes them on to both children, which then send their own requests. The tests move the pages by
// menu taps, by swipes and by setting the offset directly, then compare the selected title, the
// underline and the children's drop-downs with the result.
constexpr const char* kSummary = "app/scramble/queryScrambleSummaryList";

PLHomeOrderCollectViewController::Projects demoProjects(int n) {
  PLHomeOrderCollectViewController::Projects out;
  for (int i = 0; i < n; ++i) {
    auto project = PLOrderCenterListRoomProjectModel::model();
    project->productName = "项目" + std::to_string(i + 1);
    project->productId = 8101 + i;
    out.push_back(project);
  }
  return out;
}

struct CollectScene : MissionScreenScene {
  void open(int projects) {
    h.backend.reply(kSummary,
                    R"({"success":1,"result":[{"engineerName":"甲","scrambleCount":3}]})");
    // Has to come before the push: the children make their first requests from this list, and with
    // an empty one they ask nothing.
    page->setProjectArray(demoProjects(projects));
    push(page);
    settle();
    h.advance(0.5);
  }
  ui::ScrollView& pager() { return page->bgScrollView(); }
  PLMenuView& menu() { return page->navigationBarTopView(); }
  std::vector<bool> selectedItems() {
    std::vector<bool> out;
    for (const auto& b : menu().buttons()) out.push_back(b->isSelected());
    return out;
  }
  // The underline's centre and an item's, in the menu's coordinates.
  double underlineX() {
    h.pump();
    return menu().line()->center().x;
  }
  double itemX(size_t i) { return menu().buttons().at(i)->frame().midX(); }

  std::shared_ptr<PLHomeOrderCollectViewController> page =
      std::make_shared<PLHomeOrderCollectViewController>();
};

// Goes there and back, so the offset and the underline are checked at both ends and not just away
// from the starting position.
TEST(PLHomeOrderCollect, TheSecondMenuItemScrollsToOneScreenWidth) {
  CollectScene s;
  s.open(2);
  ASSERT_EQ(s.selectedItems(), (std::vector<bool>{true, false}));
  s.h.tap(s.menu().buttons().at(1).get());
  EXPECT_EQ(s.selectedItems(), (std::vector<bool>{false, true}));
  s.h.advance(1.0);
  EXPECT_DOUBLE_EQ(s.pager().contentOffset().x, PLScreenWidth());
  EXPECT_NEAR(s.underlineX(), s.itemX(1), 1e-6);
  s.h.tap(s.menu().buttons().at(0).get());
  s.h.advance(1.0);
  EXPECT_DOUBLE_EQ(s.pager().contentOffset().x, 0);
  EXPECT_NEAR(s.underlineX(), s.itemX(0), 1e-6);
}

TEST(PLHomeOrderCollect, TheUnderlineFollowsThePagingAndTheEndOfASwipeSelectsThePage) {
  CollectScene s;
  s.open(2);
  const double w = PLScreenWidth();
  // Setting the offset moves the underline at once, but it is no finished swipe, so the first
  // title stays selected.
  s.pager().setContentOffset({w / 2, 0});
  const double halfway = s.underlineX();
  EXPECT_GT(halfway, s.itemX(0));
  EXPECT_LT(halfway, s.itemX(1));
  EXPECT_EQ(s.selectedItems(), (std::vector<bool>{true, false}));  // not before it stops
  // Returns to the first page, so that the swipe of 0.6 widths starts from rest and ends on the
  // second page.
  s.pager().setContentOffset({0, 0});
  s.h.dragScrollView(&s.pager(), {-w * 0.6, 0}, true);
  s.h.advance(1.0);
  EXPECT_DOUBLE_EQ(s.pager().contentOffset().x, w);
  EXPECT_EQ(s.selectedItems(), (std::vector<bool>{false, true}));
  EXPECT_NEAR(s.underlineX(), s.itemX(1), 1e-6);
}

TEST(PLHomeOrderCollect, AnyScrollClosesADropDownOpenOnEitherPage) {
  for (bool onMonthly : {false, true}) {
    SCOPED_TRACE(onMonthly ? "monthly page" : "accumulated page");
    CollectScene s;
    s.open(2);
    // The two pages are different classes. The cast gives both branches the shared base type, so
    // one reference serves for either page.
    PLHomeOrderCenterStatisticsViewController& child =
        onMonthly ? static_cast<PLHomeOrderCenterStatisticsViewController&>(*s.page->grabOrderVC())
                  : *s.page->addUpVC();
    // The monthly page is brought in, and its scroll has ended, before the list is opened; a
    // scroll still running would close the list again.
    if (onMonthly) {
      s.h.tap(s.menu().buttons().at(1).get());
      s.h.advance(1.0);
    }
    s.h.tapItem(&child.siftNavBar().siftCollectionView(), ui::IndexPath::forItem(0, 0));
    s.h.pump();
    auto list = child.siftView();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(s.h.isVisible(list.get()));
    EXPECT_EQ(child.siftNavBar().siftDidSelectIndex(), 0);
    // One point is enough, and it is added to the current offset so that the page being tested
    // stays in view: 0 becomes 1, and one width becomes one width plus 1.
    s.pager().setContentOffset({s.pager().contentOffset().x + 1, 0});
    s.h.pump();
    EXPECT_FALSE(s.h.isVisible(list.get()));
    EXPECT_EQ(child.siftView(), nullptr);
    EXPECT_EQ(child.siftNavBar().siftDidSelectIndex(), -1);
  }
}

// With two projects both pages load the first one, 8101, under their own topType. Without projects
// neither asks and both show the empty state.
TEST(PLHomeOrderCollect, BothPagesGetTheProjectsBeforeTheyLoad) {
  struct Case {
    int projects;
    std::vector<std::string> asked;  // topType and projectId of each statistics request
  };
  const Case cases[] = {
      {0, {}},
      {2, {"8101/cumulative", "8101/month"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.projects);
    CollectScene s;
    s.open(c.projects);
    EXPECT_EQ(s.page->addUpVC()->projectArray().size(), static_cast<size_t>(c.projects));
    EXPECT_EQ(s.page->grabOrderVC()->projectArray().size(), static_cast<size_t>(c.projects));
    std::vector<std::string> asked;
    for (const auto& r : s.h.backend.requests(kSummary)) {
      const bool month = r.query.find("topType=month") != std::string::npos;
      const auto at = r.query.find("projectId=");
      // "projectId=" has 10 characters, so the id starts at `at` + 10, and four characters cover
      // ids such as 8101.
      asked.push_back((at == std::string::npos ? "" : r.query.substr(at + 10, 4)) + "/" +
                      (month ? "month" : "cumulative"));
    }
    // The order in which the two pages ask is left open. Sorted, "8101/cumulative" comes before
    // "8101/month", as in the table above.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, c.asked);
    const bool empty = c.projects == 0;
    // The flag is true when the placeholder is hidden, so it is the opposite of `empty`.
    EXPECT_EQ(s.page->addUpVC()->hiddenNoContentView(), !empty);
    EXPECT_EQ(s.page->grabOrderVC()->hiddenNoContentView(), !empty);
  }
}

}  // namespace
