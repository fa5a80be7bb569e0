// The served-project overview: the bodies of its four sections per role, the counts from the
// first section, paging with the menu, a chooser answer's title and reload, and late answers.
#include <gtest/gtest.h>

#include "analytics/PLPocketZServeClientViewController.h"
#include "tests/analytics/DashboardScene.h"

namespace {

using Strings = std::vector<std::string>;

// As long as open has not been called the page has sent nothing, so names, ids, answers and holds
// can still be set for its first requests.
struct ServeScene : DashboardScene {
  explicit ServeScene(const std::optional<std::string>& permission = "AP01")
      : DashboardScene(permission) {}
  void open() {
    push(page);
    settle();
    h.advance(1);
  }
  // The title is read as the first entry of the filter bar's data, not from a navigation title.
  std::string title() { return page->siftNavBar().siftDataArrary().at(0); }
  // Joins the company and project line with the labels tagged 10, 11 and 12, which show stages,
  // buildings and rooms. One string then covers every figure: "共涉及公司3个，项目12个 20 140 9000".
  std::string counts() {
    std::string out = page->projectCountLab().text();
    for (long tag : {10, 11, 12})
      out += " " + dynamic_cast<ui::Label*>(page->view()->viewWithTag(tag))->text();
    return out;
  }
  double offset() { return page->scrollView().contentOffset().x; }

  std::shared_ptr<PLPocketZServeClientViewController> page =
      std::make_shared<PLPocketZServeClientViewController>();
};

// Section answers used to tell the sources apart. Here roomStatusNum is 5, so the section has
// rooms to show.
const char* kSectionZero = R"({"success":1,"result":[{"companyTotalNum":3,"projectTotalNum":12,
  "stageTotalNum":20,"buildTotalNum":140,"roomTotalNum":9000,"roomStatusNum":5,"houseNum":4}]})";
// The company and project figures differ from those above, so they would be noticed if they
// reached the counts. A roomStatusNum of 0 makes the section show its empty view although
// roomTotalNum is 1.
const char* kSectionOne = R"({"success":1,"result":[{"companyTotalNum":8,"projectTotalNum":80,
  "stageTotalNum":1,"buildTotalNum":1,"roomTotalNum":1,"roomStatusNum":0}]})";

// AP03 and AP04 send an empty company, AP04 adds its area, AP05 sends its own company, and the
// others send the engineer. "AP04AP05" is no exact match for a wider role, so it gets the single
// project's title and the engineer.
TEST(PLPocketZServeClientViewController, TheRoleDecidesTheTitleAndTheBodies) {
  struct Case {
    const char* permission;
    const char* title;
    const char* company;  // "-": not sent
    const char* area;
    const char* engineer;
  };
  const Case cases[] = {
      {"AP03", "全集团全部项目", "", "-", "-"},   {"AP04", "华东全部项目", "", "R1", "-"},
      {"AP05", "乙公司全部项目", "C2", "-", "-"}, {"AP01", "北苑", "-", "-", "A1"},
      {"AP04AP05", "北苑", "-", "-", "A1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission);
    ServeScene s(c.permission);
    // A string copy is needed because the comparisons below would otherwise compare addresses.
    const std::string permission = c.permission;
    if (permission == "AP04") {
      s.page->setAreaId("R1");
      s.page->setAreaName("华东");
    }
    if (permission == "AP05") {
      s.page->setCompanyId("C2");
      s.page->setCompanyName("乙公司");
    }
    if (permission == "AP01" || permission == "AP04AP05") {
      s.page->setProjectIdString("9");
      s.page->setProjectNameString("北苑");
    }
    s.open();
    EXPECT_EQ(s.title(), c.title);
    // The codes are listed alphabetically here; on the page the sections run sub, sign, recp,
    // devy.
    EXPECT_EQ(s.sent(kProjectInfo, "paraType"), (Strings{"devy", "recp", "sign", "sub"}));
    for (const auto& body : s.bodies(kProjectInfo)) {
      EXPECT_EQ(body.value("companyId", "-"), c.company);
      EXPECT_EQ(body.value("areaId", "-"), c.area);
      EXPECT_EQ(body.value("engineerId", "-"), c.engineer);
      EXPECT_EQ(body.value("projectId", "-"), s.page->projectIdString());
      EXPECT_EQ(body.value("stageId", "-"), "");
      EXPECT_EQ(body.value("permission", "-"), c.permission);
    }
    EXPECT_TRUE(s.tracks("project_subscribe"));
  }
}

// A stage of "0" is left out of the body, while an empty one is sent as it is. The two must not be
// merged into one case.
TEST(PLPocketZServeClientViewController, AStageOfZeroIsNotSent) {
  for (const char* stage : {"0", "", "31"}) {
    SCOPED_TRACE(stage);
    ServeScene s;
    s.page->setStageIdString(stage);
    s.open();
    const auto body = s.h.backend.lastRequest(kProjectInfo)->json();
    EXPECT_EQ(body.value("stageId", "-"), std::string(stage) == "0" ? "-" : stage);
  }
}

// The first section is held while the other three are answered. The indicator must still be up
// after that, so their answers must not dismiss it.
TEST(PLPocketZServeClientViewController, TheFirstSectionAloneShowsTheIndicator) {
  ServeScene s;
  const auto first = s.hold("sub");
  s.push(s.page);
  s.waitHeld(1);
  s.settle();
  // All four requests are out although the first has no answer yet, so the sections don't wait for
  // one another.
  EXPECT_EQ(s.h.backend.requests(kProjectInfo).size(), 4u);
  s.h.advance(0.05);
  EXPECT_TRUE(s.loadingShown());
  s.h.backend.release(first);
  s.settle();
  s.h.advance(0.05);
  EXPECT_FALSE(s.loadingShown());
}

// The counts belong to section 0 alone. A success replaces them even if it has no record, and a
// failure leaves them as they are.
TEST(PLPocketZServeClientViewController, TheCountsComeFromTheFirstSectionOnly) {
  ServeScene s;
  s.answer("sign", kSectionOne);
  // Holding the first section lets the second answer before it, which would show wrong counts if
  // any section could write them.
  const auto first = s.hold("sub");
  s.answer("sub", kSectionZero);
  s.push(s.page);
  s.waitHeld(1);
  s.settle();
  EXPECT_EQ(s.counts(), "共涉及公司0个，项目0个 0 0 0") << "the second section answered first";
  EXPECT_FALSE(s.page->sectionView(0).showsNoContentView()) << "no record yet: rows at 0/0";
  s.h.backend.release(first);
  s.settle();
  EXPECT_EQ(s.counts(), "共涉及公司3个，项目12个 20 140 9000");
  EXPECT_FALSE(s.page->sectionView(0).showsNoContentView()) << "it has rooms";
  EXPECT_TRUE(s.page->sectionView(1).showsNoContentView()) << "no room in that state";
  // An answer without a record leaves no old figures behind.
  s.answer("sub", dashboardRows("[]"));
  // The second argument is the index of the section, so this reloads the first one alone.
  s.page->requestSection(false, 0);
  s.settle();
  EXPECT_EQ(s.counts(), "共涉及公司0个，项目0个 0 0 0");
  // A failure keeps them.
  s.answer("sub", kSectionZero);
  // The empty answer has just reset the counts to 0, so they are filled again first; otherwise the
  // failure below would have nothing to preserve.
  s.page->requestSection(false, 0);
  s.settle();
  s.answer("sub", R"({"success":0,"error":"统计失败"})");
  // This request passes true, and the check below makes sure that a failure leaves no indicator
  // behind.
  s.page->requestSection(true, 0);
  s.settle();
  s.h.advance(0.05);
  EXPECT_EQ(s.h.toast(), "统计失败");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.counts(), "共涉及公司3个，项目12个 20 140 9000");
}

// Each section has its own tracking event, sent both when the menu opens it and when a drag does.
TEST(PLPocketZServeClientViewController, TheMenuScrollsToItsSection) {
  ServeScene s;
  s.open();
  // Opening the page has already tracked an event, so the list is emptied to make sure that the
  // one found below comes from the tap.
  s.tracked.clear();
  s.h.tap(s.h.button("交付"));
  s.h.advance(1);
  // The fourth section begins at 3 * 375 = 1125, and the drag below goes back by one page to 750.
  EXPECT_EQ(s.offset(), 3 * 375);
  EXPECT_TRUE(s.tracks("project_delivery"));
  EXPECT_TRUE(s.page->navigationBarTopView()->buttons()[3]->isSelected());
  s.tracked.clear();
  s.h.dragScrollView(&s.page->scrollView(), {300, 0}, true);
  s.h.advance(1);
  EXPECT_EQ(s.offset(), 2 * 375);
  EXPECT_TRUE(s.tracks("project_opening"));
  EXPECT_TRUE(s.page->navigationBarTopView()->buttons()[2]->isSelected());
}

// A chooser answer replaces the scope, rewrites the title and reloads all four sections, with the
// indicator tied to the one in view.
TEST(PLPocketZServeClientViewController, AChooserAnswerRetitlesAndReloadsWithTheVisibleSection) {
  struct Case {
    const char* permission;
    PLMissionChoosePropertyResult answer;
    const char* title;
    const char* company;
    const char* project;
    const char* projectName;
    const char* stage;
  };
  // Builds a new company for each case, so no two cases share one object.
  const auto x = [] { return chosenCompany("CX", "X"); };
  // An id of 0 means no restriction: a project 0 or a stage 0 is stored as an empty id, though the
  // project keeps the name 不限. A company 0 is sent as empty and gives the title for the whole
  // group, even with project 5 chosen. For AP05 the answer has no company, and the page keeps the
  // C2 it was given.
  const Case cases[] = {
      {"AP03",
       chooserAnswer(chosenCompany("0", "不限"), chosenProject(5, "P"), chosenStage(7, "S")),
       "全集团全部项目", "", "5", "P", "7"},
      {"AP04", chooserAnswer(x(), chosenProject(0, "不限"), nullptr), "X-X全部项目", "CX", "",
       "不限", ""},
      {"AP03", chooserAnswer(x(), chosenProject(5, "P"), chosenStage(0, "不限")), "X-P", "CX", "5",
       "P", ""},
      {"AP04", chooserAnswer(x(), chosenProject(5, "P"), chosenStage(7, "S")), "X-P-S", "CX", "5",
       "P", "7"},
      {"AP05", chooserAnswer(nullptr, chosenProject(0, "不限"), nullptr), "甲物业全部项目", "C2",
       "", "不限", ""},
      {"AP01", chooserAnswer(nullptr, chosenProject(5, "P"), nullptr), "P-", "-", "5", "P", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.permission) + " " + c.title);
    ServeScene s(c.permission);
    s.page->setCompanyId(std::string(c.permission) == "AP05" ? "C2" : "");
    s.open();
    // Moves to the third section first, so the visible section is not the one that shows the
    // indicator on opening.
    s.h.tap(s.h.button("工地开放"));
    s.h.advance(1);
    // The hold is set only after the page has loaded, so it catches the reload and not the opening
    // request.
    const auto visible = s.hold("recp");
    const size_t before = s.h.backend.requests(kProjectInfo).size();
    s.page->propertyHasCompletedSelectionResultsDictionary(c.answer);
    s.waitHeld(1);
    s.settle();
    EXPECT_EQ(s.title(), c.title);
    EXPECT_EQ(s.page->projectIdString(), c.project);
    EXPECT_EQ(s.page->projectNameString(), c.projectName);
    EXPECT_EQ(s.page->stageIdString(), c.stage);
    // The three sections out of view are reloaded as well, since their figures belong to the old
    // scope too.
    EXPECT_EQ(s.h.backend.requests(kProjectInfo).size(), before + 4);
    const auto body = s.h.backend.lastRequest(kProjectInfo)->json();
    EXPECT_EQ(body.value("companyId", "-"), c.company);
    EXPECT_EQ(body.value("projectId", "-"), c.project);
    s.h.advance(0.05);
    EXPECT_TRUE(s.loadingShown()) << "the visible section's request showed it";
    s.h.backend.release(visible);
    s.settle();
    s.h.advance(0.05);
    EXPECT_FALSE(s.loadingShown());
    if (std::string(c.permission) == "AP01") EXPECT_EQ(s.page->stageNameString(), "无");
  }
}

// Two chooser answers follow each other while the first one's request for section 0 is still held.
// When it is answered at last, it must change neither counts nor indicator and must show no
// message.
TEST(PLPocketZServeClientViewController, AnEarlierScopesSectionAnswerArrivingLastChangesNothing) {
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing);
    ServeScene s;
    s.open();
    // The stale answer is either a failure with its own message or a success with 8 companies and
    // 80 projects, so either kind would be visible if it were used.
    s.answer("sub", failing ? R"({"success":0,"error":"旧的失败"})" : kSectionOne);
    const auto first = s.hold("sub");
    s.page->propertyHasCompletedSelectionResultsDictionary(
        chooserAnswer(nullptr, chosenProject(5, "P"), nullptr));
    // The first request has to be held before the second choice is made, or the order of the two
    // answers would not be fixed.
    s.waitHeld(1);
    s.settle();
    s.answer("sub", kSectionZero);
    s.page->propertyHasCompletedSelectionResultsDictionary(
        chooserAnswer(nullptr, chosenProject(6, "Q"), nullptr));
    s.settle();
    s.h.advance(0.05);
    EXPECT_FALSE(s.loadingShown()) << "the newer request dismissed what it showed";
    EXPECT_EQ(s.counts(), "共涉及公司3个，项目12个 20 140 9000");
    s.h.backend.release(first);
    s.settle();
    s.h.advance(0.05);
    EXPECT_EQ(s.counts(), "共涉及公司3个，项目12个 20 140 9000");
    // The message of an outdated failure must not appear, since it concerns a scope that is no
    // longer shown.
    EXPECT_EQ(s.h.toast(), "");
  }
}

}  // namespace
