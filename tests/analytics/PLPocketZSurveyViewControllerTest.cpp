// The owner survey page as the root page shows it: its first title and scope per role, a chooser
// answer's title and ids, the owner total, the six loads with their indicator, and late answers.
#include <gtest/gtest.h>

#include "analytics/PLPocketZSurveyViewController.h"
#include "tests/analytics/DashboardScene.h"

namespace {

using Strings = std::vector<std::string>;

// Names and ids are set before the page is pushed, so that the first title and the first round of
// requests are built from them. The project id "9" and company id "C2" set here are the values
// that later tests expect to find kept.
struct SurveyScene : DashboardScene {
  explicit SurveyScene(const std::optional<std::string>& permission = "AP01")
      : DashboardScene(permission) {
    page->setCompanyNameString("乙公司");
    page->setCompanyIdString("C2");
    page->setProjectNameString("北苑");
    page->setProjectIdString("9");
    page->setAreaNameString("华东");
    page->setAreaIdString("R1");
  }
  void open() {
    push(page);
    settle();
  }
  std::string title() { return page->shiftNavBar().siftDataArrary().at(0); }
  std::string total() { return page->projectTotalLab().text(); }
  void choose(const PLMissionChoosePropertyResult& answer) {
    page->applyPropertySelection(answer);
    settle();
  }

  std::shared_ptr<PLPocketZSurveyViewController> page =
      std::make_shared<PLPocketZSurveyViewController>();
};

// One round sends each of these once. The comparisons are for equality, so a repeated or
// additional dimension fails as well as a missing one.
const Strings kSixDimensions = {"age", "cusNum", "gender", "owner", "province", "zmwl"};

TEST(PLPocketZSurveyViewController, TheFirstTitleAndEveryRequestFollowTheRole) {
  struct Case {
    const char* permission;
    const char* title;
    const char* company;   // "-": not sent
    const char* area;      // "-": not sent
    const char* engineer;  // "-": not sent
  };
  // AP03 and AP05 send the same scope and differ only in the title. The last case shows that a
  // list of two roles is treated as neither of them: it gets the project's name and the engineer
  // id, just like AP01, and the permission text goes out unsplit.
  const Case cases[] = {
      {"AP03", "全集团全部项目", "C2", "-", "-"}, {"AP04", "华东全部项目", "C2", "R1", "-"},
      {"AP05", "乙公司全部项目", "C2", "-", "-"}, {"AP01", "北苑", "-", "-", "A1"},
      {"AP04,AP05", "北苑", "-", "-", "A1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission);
    SurveyScene s(c.permission);
    s.open();
    EXPECT_EQ(s.title(), c.title);
    EXPECT_EQ(s.sent(kViewInfo, "dimName"), kSixDimensions);
    for (const auto& body : s.bodies(kViewInfo)) {
      const std::string dim = body["dimName"].get<std::string>();
      SCOPED_TRACE(dim);
      // The life stages ask for the "0000" company when the role gives none.
      const std::string company =
          dim == "zmwl" && std::string(c.company) == "-" ? "0000" : c.company;
      // A missing key reads as "-", the same mark the table uses for "not sent". For AP01 this
      // means "-" for the owner dimension but "0000" for zmwl; for AP03 both are C2.
      EXPECT_EQ(body.value("companyId", "-"), company);
      EXPECT_EQ(body.value("areaId", "-"), c.area);
      EXPECT_EQ(body.value("engineerId", "-"), c.engineer);
      // The project id goes out for each role, even where the title speaks of all projects.
      EXPECT_EQ(body.value("projectId", "-"), "9");
      EXPECT_EQ(body.value("permission", "-"), c.permission);
    }
    EXPECT_EQ(s.total(), "42");
  }
}

TEST(PLPocketZSurveyViewController, AChooserAnswerRetitlesAndRescopesThePage) {
  struct Case {
    const char* permission;
    PLMissionChoosePropertyResult answer;
    const char* title;
    const char* company;  // the page's company id afterwards
    const char* project;
    const char* stage;
    const char* stageName;
  };
  const auto x = [] { return chosenCompany("CX", "X"); };
  // An id of 0 means no limit and is stored as an empty id. A company of 0 brings back the role's
  // own "all projects" title, yet a project and stage chosen with it are still kept, as in the
  // first case with 5 and 7. An answer without a company leaves the page's C2 in place. A project
  // without a stage gives the stage name 无, while stage 0 keeps its own name 不限.
  const Case cases[] = {
      {"AP03",
       chooserAnswer(chosenCompany("0", "不限"), chosenProject(5, "P"), chosenStage(7, "S")),
       "全集团全部项目", "", "5", "7", "S"},
      {"AP04", chooserAnswer(chosenCompany("0", "不限"), nullptr, nullptr), "华东全部项目", "", "",
       "", ""},
      {"AP03", chooserAnswer(x(), chosenProject(0, "不限"), nullptr), "X-X全部项目", "CX", "", "",
       ""},
      {"AP04", chooserAnswer(x(), chosenProject(5, "P"), nullptr), "X-P", "CX", "5", "", "无"},
      {"AP03", chooserAnswer(x(), chosenProject(5, "P"), chosenStage(7, "S")), "X-P-S", "CX", "5",
       "7", "S"},
      {"AP03", chooserAnswer(x(), chosenProject(5, "P"), chosenStage(0, "不限")), "X-P", "CX", "5",
       "", "不限"},
      {"AP05", chooserAnswer(nullptr, chosenProject(0, "不限"), nullptr), "甲物业全部项目", "C2",
       "", "", ""},
      {"AP01", chooserAnswer(nullptr, chosenProject(5, "P"), nullptr), "P-", "C2", "5", "", "无"},
      {"AP01", chooserAnswer(nullptr, chosenProject(5, "P"), chosenStage(0, "不限")), "P", "C2",
       "5", "", "不限"},
      {"AP01", chooserAnswer(nullptr, chosenProject(5, "P"), chosenStage(7, "S")), "P-S", "C2", "5",
       "7", "S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.permission) + " " + c.title);
    SurveyScene s(c.permission);
    // Set in advance so that both effects can be seen: the answer must replace or clear the id
    // "3", while the name 三期 may survive when no single project is chosen.
    s.page->setStageIdString("3");
    s.page->setStageNameString("三期");
    s.open();
    s.choose(c.answer);
    EXPECT_EQ(s.title(), c.title);
    EXPECT_EQ(s.page->companyIdString(), c.company);
    EXPECT_EQ(s.page->projectIdString(), c.project);
    EXPECT_EQ(s.page->stageIdString(), c.stage);
    if (*c.project) EXPECT_EQ(s.page->stageNameString(), c.stageName);
    // All projects leave the project and stage ids empty and the stage's name as it was.
    if (!*c.project) {
      EXPECT_EQ(s.page->projectNameString(), "");
      EXPECT_EQ(s.page->stageNameString(), "三期");
    }
    // The new round asks with the new scope.
    const auto body = s.h.backend.lastRequest(kViewInfo)->json();
    EXPECT_EQ(body.value("projectId", "-"), c.project);
    EXPECT_EQ(body.value("stageId", "-"), c.stage);
    EXPECT_EQ(s.page->houseLastSelectRow(), 1);
  }
}

TEST(PLPocketZSurveyViewController, AnAnswerWithoutItsLevelChangesNothing) {
  SurveyScene s("AP03");
  s.open();
  const size_t before = s.h.backend.requests().size();
  // Company and project are valid here and only the last argument, the level, is absent. So it is
  // the missing level alone that must stop the new title, the new ids and the new round.
  s.choose(chooserAnswer(chosenCompany("CX", "X"), chosenProject(5, "P"), nullptr, std::nullopt));
  EXPECT_EQ(s.title(), "全集团全部项目");
  EXPECT_EQ(s.page->projectIdString(), "9");
  EXPECT_EQ(s.h.backend.requests().size(), before);
}

TEST(PLPocketZSurveyViewController, TheTotalShowsTheFirstRowsCount) {
  struct Case {
    const char* reply;
    const char* shows;
  };
  // The first case must give 1280, neither the last count nor the sum 1283. An empty list, a row
  // without a count and an object in place of the list all fall back to "0".
  const Case cases[] = {
      {R"([{"dimField":"","dimCount":1280},{"dimCount":3}])", "1280"},
      {"[]", "0"},
      {R"([{"dimField":"x"}])", "0"},
      {R"({"dimCount":5})", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    SurveyScene s;
    // Must come before open, since the total is part of the first round.
    s.answer("cusNum", dashboardRows(c.reply));
    s.open();
    EXPECT_EQ(s.total(), c.shows);
  }
}

TEST(PLPocketZSurveyViewController, AFailedTotalToastsAndKeepsTheLastOne) {
  SurveyScene s;
  s.open();
  // Makes sure a real total is on show before the failure, otherwise the last check could not tell
  // "kept" from "never loaded".
  ASSERT_EQ(s.total(), "42");
  s.answer("cusNum", R"({"success":0,"error":"总数暂不可用"})");
  s.page->requestProjectTotal();
  s.settle();
  EXPECT_EQ(s.h.toast(), "总数暂不可用");
  EXPECT_EQ(s.total(), "42");
}

TEST(PLPocketZSurveyViewController, TheFirstLoadShowsTheIndicatorForTheOwnerTypesAlone) {
  SurveyScene s;
  // The hold has to be in place before the push, because pushing the page starts the round.
  // waitHeld then makes sure the owner request has arrived, and settle lets the other five finish,
  // so only the owner answer can still keep the indicator up.
  const auto owner = s.hold("owner");
  s.push(s.page);
  s.waitHeld(1);
  s.settle();
  EXPECT_EQ(s.sent(kViewInfo, "dimName"), kSixDimensions);
  s.h.advance(0.05);
  EXPECT_TRUE(s.loadingShown()) << "the five other answers leave it";
  s.h.backend.release(owner);
  s.settle();
  s.h.advance(0.05);
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLPocketZSurveyViewController, ANewScopeReloadsTheChartOnShowWithTheIndicator) {
  SurveyScene s;
  s.open();
  const size_t before = s.h.backend.requests().size();
  s.h.tap(s.h.button("年龄"));
  s.settle();
  EXPECT_EQ(s.page->currentIndexSelect(), 3);
  EXPECT_TRUE(s.tracks("overview_age"));
  EXPECT_EQ(s.h.backend.requests().size(), before) << "switching sections sends nothing";
  // Held only after the section was switched, so the age chart is the one on show when the new
  // scope arrives. The owner answer is not held this time: an indicator that is still up after
  // settle must belong to the age chart.
  const auto age = s.hold("age");
  s.page->applyPropertySelection(chooserAnswer(nullptr, chosenProject(5, "P"), nullptr));
  s.waitHeld(1);
  s.settle();
  // The held request counts too, as it was sent and merely lacks its answer.
  EXPECT_EQ(s.h.backend.requests().size(), before + 6);
  s.h.advance(0.05);
  EXPECT_TRUE(s.loadingShown()) << "only the age chart showed it";
  s.h.backend.release(age);
  s.settle();
  s.h.advance(0.05);
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLPocketZSurveyViewController, AnEarlierTotalArrivingLastChangesNothing) {
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing);
    SurveyScene s;
    s.open();
    // The order of steps builds the race. The old answer, 7 or a failure, is in place when the
    // first request is held; 9 is set only after waitHeld has seen that request; the second choice
    // then completes normally. Releasing the first request last must neither bring back its number
    // nor toast its error.
    s.answer("cusNum", failing ? R"({"success":0,"error":"旧的失败"})"
                               : dashboardRows(R"([{"dimCount":7}])"));
    const auto first = s.hold("cusNum");
    s.choose(chooserAnswer(nullptr, chosenProject(5, "P"), nullptr));
    s.waitHeld(1);
    s.answer("cusNum", dashboardRows(R"([{"dimCount":9}])"));
    s.choose(chooserAnswer(nullptr, chosenProject(6, "Q"), nullptr));
    // Checked before the release as well, so that the same value afterwards really means
    // "unchanged".
    EXPECT_EQ(s.total(), "9");
    s.h.backend.release(first);
    s.settle();
    EXPECT_EQ(s.total(), "9");
    EXPECT_EQ(s.h.toast(), "");
  }
}

}  // namespace
