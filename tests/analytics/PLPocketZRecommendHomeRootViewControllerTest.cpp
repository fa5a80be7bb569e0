// The recommended-purchase page: three owner lists with the page's scope, each asking for its
// rows at once, and the tab menu and the pager kept in step.
#include <gtest/gtest.h>

#include "analytics/PLPocketZRecommendHomeRootViewController.h"
#include "tests/analytics/DashboardScene.h"

namespace {

using Strings = std::vector<std::string>;
using Suite = PLPocketPropertyRecommendOneSuiteViewController;

// The page is created together with the scene but is not yet on the stack, so a test can set its
// ids before calling open. The lists are given their scope and send their requests during that
// call.
struct RecommendScene : DashboardScene {
  explicit RecommendScene(const std::optional<std::string>& permission = "AP01")
      : DashboardScene(permission) {}
  void open() {
    push(page);
    settle();
    h.advance(1);
  }
  // The pages are 375 wide, so the offset divided by 375 is the index of the visible list.
  double offset() { return page->bgScrollView().contentOffset().x; }
  bool selected(size_t item) { return page->navigationBarTopView()->buttons()[item]->isSelected(); }

  std::shared_ptr<PLPocketZRecommendHomeRootViewController> page =
      std::make_shared<PLPocketZRecommendHomeRootViewController>();
};

// The page passes its ids down to three child lists, and all three send their request on opening,
// not only the visible one.
TEST(PLPocketZRecommendHomeRootViewController, EachListGetsTheScopeAndAsksAtOnce) {
  struct Case {
    const char* permission;
    bool area;
  };
  // Only the exact role AP04 passes the area on; the combined "AP04,AP05" is treated like the
  // roles without one.
  for (const auto& c : {Case{"AP04", true}, Case{"AP03", false}, Case{"AP04,AP05", false}}) {
    SCOPED_TRACE(c.permission);
    RecommendScene s(c.permission);
    s.page->setCompanyIdString("C2");
    s.page->setProjectIdString("9");
    s.page->setStageIdString("31");
    s.page->setAreaIdString("R1");
    s.open();
    const std::shared_ptr<Suite> suites[] = {s.page->oneSuiteVC(), s.page->towSuiteVC(),
                                             s.page->threeSuiteVC()};
    const Suite::viewType kinds[] = {Suite::viewType::oneSuite, Suite::viewType::towSuite,
                                     Suite::viewType::threeSuite};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(suites[i]->itemType(), kinds[i]);
      EXPECT_EQ(suites[i]->companyIdString(), "C2");
      EXPECT_EQ(suites[i]->projectIdString(), "9");
      EXPECT_EQ(suites[i]->stageIdString(), "31");
      // The area is already withheld from the child list itself, which is why its key is also
      // missing from the body checked below.
      EXPECT_EQ(suites[i]->areaIdString(), c.area ? "R1" : "");
    }
    EXPECT_EQ(s.sent(kDetailInfo, "paraType"), (Strings{"1", "2", "3"}));
    for (const auto& body : s.bodies(kDetailInfo)) {
      EXPECT_EQ(body.value("areaId", "-"), c.area ? "R1" : "-");
      EXPECT_EQ(body.value("stageId", "-"), "31");
    }
    EXPECT_NE(s.h.label("成功推荐购房"), nullptr);
  }
}

TEST(PLPocketZRecommendHomeRootViewController, EmptyIdsStillBuildAndLoadTheThreeLists) {
  RecommendScene s("AP05");
  s.open();
  EXPECT_EQ(s.h.backend.requests(kDetailInfo).size(), 3u);
  for (const auto& body : s.bodies(kDetailInfo)) {
    // AP05 sends its company even when it is empty, so the key must be there with an empty value;
    // "-" would mean that it was left out.
    EXPECT_EQ(body.value("companyId", "-"), "");
    EXPECT_EQ(body.value("projectId", "-"), "");
  }
}

// The menu and the pager drive each other: a tap on a tab scrolls, and a drag selects a tab.
TEST(PLPocketZRecommendHomeRootViewController, TabsAndPagerStayInStep) {
  RecommendScene s;
  s.open();
  EXPECT_TRUE(s.selected(0));
  s.h.tap(s.h.button("推荐3套房"));
  s.h.advance(1);
  EXPECT_EQ(s.offset(), 2 * 375);
  EXPECT_TRUE(s.selected(2));
  EXPECT_TRUE(s.h.isVisible(s.page->threeSuiteVC()->listTableView().get()))
      << ScreenHarness::describe(s.page->threeSuiteVC()->listTableView().get()) << " "
      << ScreenHarness::describe(s.page->threeSuiteVC()->view().get());
  // Dragging 300 to the right starts on the third list at 750 and goes back by exactly one page,
  // to 375.
  s.h.dragScrollView(&s.page->bgScrollView(), {300, 0}, true);
  s.h.advance(1);
  EXPECT_EQ(s.offset(), 375);
  EXPECT_TRUE(s.selected(1));
  // The old tab has to be released explicitly as well, or two would look selected.
  EXPECT_FALSE(s.selected(2));
  EXPECT_EQ(s.h.backend.requests(kDetailInfo).size(), 3u) << "paging reloads nothing";
}

}  // namespace
