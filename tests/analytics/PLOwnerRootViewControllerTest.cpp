// The owner analytics root page: the opening scope handed to both pages per role, paging between
// them with the title menu or a swipe, and the property chooser opened from either page's title
// strip, preset with the last answer, whose answers reach both pages.
#include <gtest/gtest.h>

#include "analytics/PLOwnerRootViewController.h"
#include "tests/analytics/DashboardScene.h"

namespace {

struct RootScene : DashboardScene {
  explicit RootScene(const std::optional<std::string>& permission = "AP01")
      : DashboardScene(permission) {
    root->setProjectId("9");
    root->setProjectName("北苑");
  }
  void open() {
    push(root);
    settle();
    h.advance(1);
  }
  PLPocketZSurveyViewController& survey() { return *root->pocketZSurveyVC(); }
  PLPorkcetZPropertyViewController& property() { return *root->pocketZPropertyVC(); }
  double offset() { return root->bgScrollView().contentOffset().x; }
  bool selected(size_t item) { return root->navigationBarTopView()->buttons()[item]->isSelected(); }
  // Taps the one tab of a page's title strip; answers the chooser it pushed.
  PLMissionChoosePropertyController* tapStrip(PLScrambleListShiftView& strip) {
    h.tapItem(&strip.siftCollectionView(), ui::IndexPath::forItem(0, 0));
    h.advance(1);
    return dynamic_cast<PLMissionChoosePropertyController*>(nav->topViewController());
  }
  // What the chooser does on completing: tells the root page and pops.
  void answer(PLMissionChoosePropertyController& chooser,
              const PLMissionChoosePropertyResult& result) {
    if (auto delegate = chooser.delegate.lock())
      delegate->propertyHasCompletedSelectionResultsDictionary(result);
    nav->popViewController(false);
    settle();
    h.advance(1);
  }

  std::shared_ptr<PLOwnerRootViewController> root = std::make_shared<PLOwnerRootViewController>();
};

TEST(PLOwnerRootViewController, TheRoleDecidesWhatScopeBothPagesGet) {
  struct Case {
    const char* permission;
    bool area;
    const char* title;
  };
  const Case cases[] = {
      {"AP04", true, "华东全部项目"},
      {"AP05", false, "乙公司全部项目"},
      {"AP03", false, "全集团全部项目"},
      {"AP04,AP05", false, "北苑"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission);
    RootScene s(c.permission);
    // As the manager home opens it.
    const std::string permission = c.permission;
    if (permission == "AP04") {
      s.root->setAreaId("R1");
      s.root->setAreaName("华东");
    }
    if (permission == "AP05" || permission == "AP04,AP05") {
      s.root->setCompanyId("C2");
      s.root->setCompanyName("乙公司");
    }
    s.open();
    EXPECT_EQ(s.survey().areaIdString(), c.area ? "R1" : "");
    EXPECT_EQ(s.survey().areaNameString(), c.area ? "华东" : "");
    EXPECT_EQ(s.property().areaIdString(), c.area ? "R1" : "");
    EXPECT_EQ(s.property().areaNameString(), c.area ? "华东" : "");
    EXPECT_EQ(s.survey().companyIdString(), s.root->companyId());
    EXPECT_EQ(s.property().companyIdString(), s.root->companyId());
    EXPECT_EQ(s.survey().projectIdString(), "9");
    EXPECT_EQ(s.property().projectNameString(), "北苑");
    EXPECT_EQ(s.survey().shiftNavBar().siftDataArrary().at(0), c.title);
    // Both pages asked with that scope.
    for (const char* path : {kViewInfo, kPropertyInfo}) {
      const auto body = s.h.backend.lastRequest(path)->json();
      EXPECT_EQ(body.value("areaId", "-"), c.area ? "R1" : "-") << path;
    }
  }
}

TEST(PLOwnerRootViewController, TheMenuAndTheSwipeMoveBetweenThePages) {
  RootScene s;
  s.open();
  EXPECT_TRUE(s.tracks("proprietor_overview"));
  EXPECT_TRUE(s.selected(0));
  s.tracked.clear();
  s.h.tap(s.h.button("属性"));
  s.h.advance(1);
  EXPECT_EQ(s.offset(), 375);
  EXPECT_TRUE(s.tracks("proprietor_attribute"));
  EXPECT_FALSE(s.tracks("proprietor_overview"));
  EXPECT_TRUE(s.selected(1));
  EXPECT_TRUE(s.h.isVisible(s.property().listTableView().get()));
  s.tracked.clear();
  s.h.dragScrollView(&s.root->bgScrollView(), {300, 0}, true);
  s.h.advance(1);
  EXPECT_EQ(s.offset(), 0);
  EXPECT_TRUE(s.tracks("proprietor_overview"));
  EXPECT_TRUE(s.selected(0));
  EXPECT_FALSE(s.selected(1));
}

TEST(PLOwnerRootViewController, EitherStripOpensTheChooserWithTheLastAnswer) {
  RootScene s("AP03");
  s.open();
  auto* chooser = s.tapStrip(s.survey().shiftNavBar());
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->type(), 0u);
  EXPECT_EQ(chooser->viewType, 2u);
  EXPECT_EQ(chooser->reportRange, "1");
  EXPECT_TRUE(chooser->lastSelectDic.empty());
  auto dashboardRequests = [&] {
    return s.h.backend.requests(kViewInfo).size() + s.h.backend.requests(kPropertyInfo).size();
  };
  const size_t before = dashboardRequests();
  auto answer = chooserAnswer(chosenCompany("CX", "X"), chosenProject(5, "P"), nullptr, 2);
  s.answer(*chooser, answer);
  // Both pages took it: six survey requests and the property figures.
  EXPECT_EQ(dashboardRequests(), before + 7);
  EXPECT_EQ(s.survey().shiftNavBar().siftDataArrary().at(0), "X-P");
  EXPECT_EQ(s.property().shiftNavBar().siftDataArrary().at(0), "X-P");
  EXPECT_EQ(s.property().projectIdString(), "5");
  EXPECT_EQ(s.root->houseLastSelectRow(), 2);

  s.h.tap(s.h.button("属性"));
  s.h.advance(1);
  chooser = s.tapStrip(s.property().shiftNavBar());
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->type(), 2u);
  EXPECT_EQ(chooser->lastSelectDic.keys(), answer.keys());
  EXPECT_EQ(chooser->lastSelectDic.model("projectModel"), answer.model("projectModel"));

  // An answer that does not say where it completed changes nothing.
  const size_t now = dashboardRequests();
  s.answer(*chooser, chooserAnswer(nullptr, chosenProject(6, "Q"), nullptr, std::nullopt));
  EXPECT_EQ(dashboardRequests(), now);
  EXPECT_EQ(s.root->houseLastSelectRow(), 2);
  EXPECT_EQ(s.survey().projectIdString(), "5");
}

}  // namespace
