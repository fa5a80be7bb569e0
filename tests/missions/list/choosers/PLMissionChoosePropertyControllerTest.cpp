// The property chooser as a person uses it: the levels of each role and variant, the loads and
// their empty states, the company sections and index, the project search, the result handed over
// with its keys, the property-file history, and a restored earlier result.
#include "missions/list/choosers/PLMissionChoosePropertyController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "missions/list/choosers/PLHomeProfileSelectCompanyHeaderView.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "property_files/PLPropertySearchResultsViewController.h"
#include "tests/missions/list/choosers/ChooserReplies.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"
#include "workbench/home/PLHomeHandel.h"

namespace {

using chooser_replies::ok;
using chooser_replies::reply;
using Strings = std::vector<std::string>;

constexpr const char* kCompanies = "app/home/getAppCompanyList";
constexpr const char* kProjects = "yqxbase/api/base/app/getProjectAndStageData";
constexpr const char* kLevels = "yqxbase/api/base/app/queryBuildingList";
constexpr const char* kUnits = "yqxbase/api/base/app/queryUnitFloorByBuilding";
constexpr const char* kRooms = "yqxbase/api/base/app/queryRoomListByBuildingIdAndUnit";

// The names serve the search test: "XAbY" and "xäb" both contain "ab" once case and diacritics are
// ignored, while "南园" does not. Project 3 has no stage in this reply.
constexpr const char* kProjectReply = R"({"projectList": [
    {"projectId": 1, "projectName": "XAbY", "companyId": "C1"},
    {"projectId": 2, "projectName": "xäb", "companyId": "C1"},
    {"projectId": 3, "projectName": "南园", "companyId": "C3"}],
  "stageList": [{"projectId": 1, "stageId": 11, "stageName": "一期"},
                {"projectId": 2, "stageId": 21, "stageName": "东区"}]})";

// Reads the cells on screen, from top to bottom as the table returns them, so rows scrolled out of
// view are missing from the result. Cells of another class are skipped.
Strings rowsOf(ui::TableView* table) {
  Strings out;
  for (auto* cell : table->visibleCells())
    if (auto* row = dynamic_cast<PLBatchListTableViewCell*>(cell))
      out.push_back(row->batchLabel().text());
  return out;
}

// Keeps a copy of each result in order of arrival, so a test can check both what was handed over
// and that it came exactly once.
struct Recorder : PLMissionChoosePropertyResultDelegate {
  void propertyHasCompletedSelectionResultsDictionary(
      const PLMissionChoosePropertyResult& result) override {
    results.push_back(result);
  }
  std::vector<PLMissionChoosePropertyResult> results;
};

// Signing in and registering replies happen in the constructor, but the screen is not shown until
// open(). Between the two a test can replace a reply, seed the cache or set a default.
struct PropertyScreen : MissionScreenScene {
  explicit PropertyScreen(const std::string& permission) {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", permission}});
    // 甲三 has key A but comes after 乙 with key B. This order is deliberate input for the section
    // test, where the second run of A becomes a section of its own.
    h.backend.reply(kCompanies, ok(R"([{"name": "甲一", "value": "C1", "extra": "A"},
        {"name": "甲二", "value": "C2", "extra": "A"}, {"name": "乙", "value": "C3", "extra": "B"},
        {"name": "甲三", "value": "C4", "extra": "A"}])"));
    h.backend.reply(kProjects, ok(kProjectReply));
    // Stages and buildings come from the same service and differ in the query alone, so the answer
    // is picked by type=stage. Whichever project or stage is asked for, the rows are the same.
    h.backend.respond(kLevels, [](const FakeBackend::Request& request) {
      const bool stages = request.query.find("type=stage") != std::string::npos;
      return reply(ok(stages ? R"([{"key": "11", "name": "一期"}, {"key": "12", "name": "二期"}])"
                             : R"([{"key": "31", "name": "1栋"}, {"key": "32", "name": "2栋"}])"));
    });
    // Floors are tied to units by buildingIdAndUnit. Unit 3 has two floors under "31-3"; unit U5
    // has neither a name nor a floor under "31-5", which gives the tests both edge cases.
    h.backend.reply(kUnits, ok(R"({"unitList": [
        {"unit": "3", "unitName": "3", "buildingIdAndUnit": "31-3"},
        {"unit": "U5", "unitName": "", "buildingIdAndUnit": "31-5"}],
      "floorList": [{"floor": 1, "actualFloor": "1", "buildingIdAndUnit": "31-3"},
                    {"floor": 2, "actualFloor": "2", "buildingIdAndUnit": "31-3"}]})"));
    h.backend.reply(kRooms, ok(R"([{"rooms": [{"text": "101", "value": "r101"},
                                              {"text": "102", "value": "r102"}]}])"));
  }
  // The inputs are set before the push, so they are in place when the screen loads. A default last
  // result means there is nothing to restore.
  void open(std::uint64_t viewType, const std::string& range, std::uint64_t penetrate = 0,
            PLMissionChoosePropertyResult last = {}) {
    screen = std::make_shared<PLMissionChoosePropertyController>();
    screen->delegate = recorder;
    screen->viewType = viewType;
    screen->reportRange = range;
    screen->penetrateType = penetrate;
    screen->lastSelectDic = std::move(last);
    push(screen);
    settle();
    h.advance(1);
  }
  // Acts on whatever level the table shows at the moment. Repeated calls with row 0 therefore walk
  // down one level at a time, and each waits for the next level's rows before returning.
  void choose(int64_t row, int64_t section = 0) {
    h.tapRow(screen->tableView().get(), ui::IndexPath::forRow(row, section));
    settle();
    h.advance(1);
  }
  // The index counts the step buttons of the current role: 0 is the company for AP04 but the
  // project for AP05. type() counts in the same way.
  void tapStep(std::size_t index) {
    h.tap(screen->leftView()->buttonArray()[index]);
    h.advance(1);
    settle();
  }
  Strings rows() {
    h.pump();
    return rowsOf(screen->tableView().get());
  }
  // Hidden buttons are left out, so the result is the step column as a person sees it. A step that
  // has been chosen shows the chosen name in place of its placeholder.
  Strings visibleSteps() {
    Strings out;
    for (const auto& button : screen->leftView()->buttonArray())
      if (h.isVisible(button.get()))
        out.push_back(button->titleForState(ui::StateNormal).value_or(""));
    return out;
  }
  std::string stepTitle(std::size_t index) {
    return screen->leftView()->buttonArray()[index]->titleForState(ui::StateNormal).value_or("");
  }
  bool popped() const { return nav->topViewController() != screen.get(); }
  ui::SearchBar& searchBar() { return *screen->searchController()->searchBar(); }
  // Search hits live in the table of a separate results controller, so rows() would not show them.
  Strings results() {
    h.pump();
    auto results = std::dynamic_pointer_cast<PLPropertySearchResultsViewController>(
        screen->searchController()->searchResultsController());
    return rowsOf(results->tableView().get());
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<PLMissionChoosePropertyController> screen;
};

}  // namespace

TEST(PLMissionChoosePropertyController, TheRoleAndVariantDecideTheSteps) {
  struct Case {
    const char* permission;
    std::uint64_t viewType;
    const char* range;
    Strings steps;
    const char* title;
  };
  // Read together, the rows show two rules: AP03 and AP04 start with the company where AP01 starts
  // with the project, and the range and variant set the end. Range "1" stops at the stage,
  // variants 1 and 2 here stop at the floor, and variant 0 with range "2" goes on to the room.
  const Case cases[] = {
      {"AP04", 0, "2", {"公司", "项目", "分期", "楼栋", "单元", "楼层", "房号"}, "选择公司"},
      {"AP03", 2, "2", {"公司", "项目", "分期", "楼栋", "单元", "楼层"}, "选择公司"},
      {"AP01", 1, "0", {"项目", "分期", "楼栋", "单元", "楼层"}, "选择项目"},
      {"AP01", 0, "1", {"项目", "分期"}, "选择项目"},
      {"AP04", 0, "1", {"公司", "项目", "分期"}, "选择公司"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.permission) + " " + std::to_string(c.viewType) + " " + c.range);
    PropertyScreen s(c.permission);
    s.open(c.viewType, c.range);
    EXPECT_EQ(s.visibleSteps(), c.steps);
    EXPECT_NE(s.h.label(c.title), nullptr);
    // A role with a company step loads companies first and must not ask for projects until a
    // company is chosen. AP01 does the reverse.
    const bool governor = std::string(c.permission) != "AP01";
    EXPECT_EQ(s.h.backend.requests(kCompanies).size(), governor ? 1u : 0u);
    EXPECT_EQ(s.h.backend.requests(kProjects).size(), governor ? 0u : 1u);
  }
}

TEST(PLMissionChoosePropertyController, OnlyTheRolesThatMayLeaveTheProjectOpenSeeNoLimitFirst) {
  struct Case {
    const char* permission;
    std::uint64_t viewType;
    const char* first;
  };
  // Each of the last two cases changes one thing from the first, the variant or the role, and the
  // extra row is gone. Both conditions are therefore needed for it.
  for (const auto& c :
       {Case{"AP05", 2, "不限"}, Case{"AP05", 0, "XAbY"}, Case{"AP01", 2, "XAbY"}}) {
    SCOPED_TRACE(std::string(c.permission) + " " + std::to_string(c.viewType));
    PropertyScreen s(c.permission);
    s.open(c.viewType, "1");
    ASSERT_FALSE(s.rows().empty());
    EXPECT_EQ(s.rows().front(), c.first);
  }
}

TEST(PLMissionChoosePropertyController, TheProjectRequestCarriesTheVariantAndTheCompany) {
  {
    PropertyScreen s("AP01");
    s.open(2, "1");
    const auto query = s.h.backend.lastRequest(kProjects)->query;
    EXPECT_NE(query.find("type=1"), std::string::npos) << query;
    EXPECT_EQ(query.find("companyCode"), std::string::npos) << query;
  }
  {
    PropertyScreen s("AP04");
    s.open(0, "2");
    // Section 1 is key B, whose one row is 乙 with value C3, the code expected in the query below.
    s.choose(0, 1);  // 乙: no project of it is known yet
    const auto query = s.h.backend.lastRequest(kProjects)->query;
    EXPECT_NE(query.find("companyCode=C3"), std::string::npos) << query;
    EXPECT_EQ(query.find("type="), std::string::npos) << query;
    EXPECT_EQ(s.screen->type(), 1u);
    EXPECT_EQ(s.stepTitle(0), "乙");
  }
}

TEST(PLMissionChoosePropertyController, AFailedRefreshKeepsTheCachedProjectsAndSaysWhy) {
  PropertyScreen s("AP01");
  // The cache is keyed by account, so "A1" must match the account the fixture signs in with.
  // Project 8 is in no registered reply, so seeing it proves that the row came from the cache.
  ASSERT_TRUE(PLHistorySearchFileManager::writeHistorySearchData(
      os::Value::array(
          {os::Value::parse(R"({"projectList": [{"projectId": 8, "projectName": "旧园"}]})")}),
      PLMissionChoosePropertyHandle::kCacheHistory, "A1"));
  // Replaces the fixture's good answer before the screen opens, so the very first refresh is the
  // one that fails.
  s.h.backend.reply(kProjects, R"({"success": 0, "error": "刷新失败"})");
  s.open(0, "2");
  EXPECT_EQ(s.rows(), Strings{"旧园"});
  EXPECT_EQ(s.h.toast(), "刷新失败");
  EXPECT_FALSE(s.loadingShown()) << "a cached start refreshes without the indicator";
}

TEST(PLMissionChoosePropertyController, UnitsShowTheirNameAsAUnitAndAUnitWithoutFloorsAsksAgain) {
  PropertyScreen s("AP05");
  s.open(0, "2");
  s.choose(0);  // XAbY
  s.choose(0);  // 一期
  s.choose(0);  // 1栋
  // The suffix is added to the name: "3" reads "3单元", and the empty name leaves the bare suffix.
  EXPECT_EQ(s.rows(), (Strings{"3单元", "单元"}));
  s.choose(1);  // no floor carries "31-5"
  EXPECT_EQ(s.screen->type(), 4u);
  auto* empty = s.h.label("呀，暂无可选楼层");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(s.h.isVisible(empty));
  // With no floor found locally, the unit service is asked once more, this time with the unit's
  // own key U5 in buildingId.
  EXPECT_EQ(s.h.backend.lastRequest(kUnits)->query, "buildingId=U5");
}

TEST(PLMissionChoosePropertyController, EachChosenStepReadsAsItsRowWithItsIconOverItsTitle) {
  PropertyScreen s("AP05");
  s.open(0, "2");
  struct Step {
    const char* row;  // the row chosen at the step, as the list shows it
    Strings steps;    // the step column once it is chosen
  };
  // The steps build on one another on a single screen: each row is chosen at the level that the
  // previous choice opened. Titles below the current step keep their placeholders until their
  // turn.
  const Step walk[] = {
      {"XAbY", {"XAbY", "分期", "楼栋", "单元", "楼层", "房号"}},
      {"一期", {"XAbY", "一期", "楼栋", "单元", "楼层", "房号"}},
      {"1栋", {"XAbY", "一期", "1栋", "单元", "楼层", "房号"}},
      {"3单元", {"XAbY", "一期", "1栋", "3单元", "楼层", "房号"}},
      {"1层", {"XAbY", "一期", "1栋", "3单元", "1层", "房号"}},
  };
  for (const Step& step : walk) {
    SCOPED_TRACE(step.row);
    ASSERT_FALSE(s.rows().empty());
    // Checked before the choice, as choosing replaces the rows with those of the next level.
    EXPECT_EQ(s.rows()[0], step.row);
    s.choose(0);
    EXPECT_EQ(s.visibleSteps(), step.steps);
    // Runs after each choice because a new title has a new width: "XAbY" and "1栋" must both stay
    // centred under their icons. Buttons still showing a placeholder are checked too.
    for (const auto& button : s.screen->leftView()->buttonArray()) {
      SCOPED_TRACE(button->titleForState(ui::StateNormal).value_or(""));
      const double middle = button->bounds().midX();
      EXPECT_NEAR(button->imageView().frame().midX(), middle, 0.5);
      EXPECT_NEAR(button->titleLabel().frame().midX(), middle, 0.5);
      EXPECT_LT(button->imageView().frame().maxY(), button->titleLabel().frame().minY());
    }
  }
}

TEST(PLMissionChoosePropertyController, StagesAskedTwiceShowTheSecondAnswerOnly) {
  PropertyScreen s("AP05");
  s.open(0, "2");
  // Holds back the answer to the first stage request alone. The second request gets the fixture's
  // usual answer, so "旧期" in the list could come from nowhere but the outdated reply.
  const auto held = s.h.backend.holdOnce(kLevels, reply(ok(R"([{"key": "91", "name": "旧期"}])")));
  auto* table = s.screen->tableView().get();
  // Tapped directly, since choose() would go on to settle while the reply is still held.
  s.h.tapRow(table, ui::IndexPath::forRow(0, 0));
  // Requests leave from worker threads: the second could otherwise overtake the first and be
  // the one held back.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
  s.h.advance(1);
  // Back to the projects while the stages are on their way; the step leaves the indicator.
  s.h.tap(s.screen->leftView()->buttonArray()[0]);
  s.h.advance(1);
  s.h.tapRow(table, ui::IndexPath::forRow(1, 0));
  // Released after the second project was tapped, so the first answer arrives when it no longer
  // belongs to the chosen project.
  s.h.backend.release(held);
  s.settle();
  s.h.advance(1);
  // Two requests show that the second tap really asked again. The rows and the project below then
  // have to belong to that second tap.
  EXPECT_EQ(s.h.backend.requests(kLevels).size(), 2u);
  EXPECT_EQ(s.screen->type(), 1u);
  EXPECT_EQ(s.rows(), (Strings{"一期", "二期"}));
  EXPECT_EQ(s.screen->projectModel()->projectName, "xäb");
}

TEST(PLMissionChoosePropertyController, CompaniesStandInSectionsOfTheirKeyWithAnIndex) {
  struct Case {
    std::uint64_t viewType;
    Strings index;
  };
  // Companies are grouped by runs of equal keys and not merged, so A, A, B, A gives three
  // sections. Variant 2 puts one more in front, with an empty index title, for the row that sets
  // no limit.
  for (const auto& c : {Case{0, {"A", "B", "A"}}, Case{2, {"", "A", "B", "A"}}}) {
    SCOPED_TRACE(c.viewType);
    PropertyScreen s("AP04");
    s.open(c.viewType, "2");
    auto* table = s.screen->tableView().get();
    ASSERT_EQ(table->numberOfSections(), static_cast<int64_t>(c.index.size()));
    ASSERT_NE(table->sectionIndexView(), nullptr);
    EXPECT_EQ(table->sectionIndexView()->titles(), c.index);
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), c.viewType == 2 ? 0 : 24);
    // The extra front section of variant 2 moves B from section 1 to section 2.
    const int64_t b = c.viewType == 2 ? 2 : 1;
    // Without the extra section, the first one holds 甲一 and 甲二; 甲三 is in the later A section. With
    // it, the first holds a single row.
    EXPECT_EQ(table->numberOfRowsInSection(0), c.viewType == 2 ? 1 : 2);
    EXPECT_EQ(table->rectForHeaderInSection(b).height(), 24);
    auto* header =
        dynamic_cast<PLHomeProfileSelectCompanyHeaderView*>(table->headerViewForSection(b));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleNameLab().text(), "B");
    s.h.tapSectionIndexTitle(table, "B");
    s.choose(0, b);
    EXPECT_EQ(s.screen->companyModel()->companyName, "乙");
    EXPECT_EQ(table->sectionIndexView(), nullptr) << "no index below the companies";
  }
}

TEST(PLMissionChoosePropertyController, TheProjectSearchIgnoresCaseDiacriticsAndBlanks) {
  PropertyScreen s("AP05");
  s.open(0, "2");
  auto& field = s.searchBar().searchField();
  const struct {
    const char* typed;
    // "ab" finds "XAbY" by ignoring case and "xäb" by ignoring the diacritic too. Blanks around
    // the text do not count, and text made of blanks alone filters nothing out.
    Strings found;
  } cases[] = {
      {"ab", {"XAbY", "xäb"}},
      {"  ab\t", {"XAbY", "xäb"}},
      {"   ", {"XAbY", "xäb", "南园"}},
      {"南", {"南园"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    s.h.type(&field, c.typed);
    EXPECT_EQ(s.results(), c.found);
    s.h.tap(s.h.button("取消"));
    // Looked at after cancelling: leaving the search does not reset the filtered projects, so the
    // count still fits the text typed last.
    EXPECT_EQ(s.screen->filteredArray().size(), c.found.size());
  }
  s.h.type(&field, "zz");
  EXPECT_TRUE(s.results().empty());
  EXPECT_NE(s.h.label("没有找到相关任务"), nullptr);
}

TEST(PLMissionChoosePropertyController, AChosenResultLoadsTheStagesOfItsOwnProject) {
  PropertyScreen s("AP05");
  s.open(0, "2");
  s.h.type(&s.searchBar().searchField(), "南");
  s.h.advance(1);
  auto results = std::dynamic_pointer_cast<PLPropertySearchResultsViewController>(
      s.screen->searchController()->searchResultsController());
  // Row 0 of the hits is project 3, but row 0 of the full list is project 1. The ids checked below
  // would differ if the row were looked up in the wrong list.
  s.h.tapRow(results->tableView().get(), ui::IndexPath::forRow(0, 0));
  s.settle();
  s.h.advance(1);
  EXPECT_FALSE(s.screen->searchController()->isActive());
  EXPECT_EQ(s.screen->projectModel()->projectId, 3);
  EXPECT_EQ(s.h.backend.lastRequest(kLevels)->query, "stageIds=3&type=stage");
  EXPECT_EQ(s.screen->type(), 1u);
  EXPECT_EQ(s.screen->tableView()->tableHeaderView(), nullptr) << "no search below the projects";
}

TEST(PLMissionChoosePropertyController, TheResultHoldsTheKeysOfItsRangeAndRole) {
  struct Case {
    const char* permission;
    std::uint64_t viewType;
    const char* range;
    int choices;
    Strings keys;
    const char* reportRange;
  };
  // The expected keys are in alphabetical order, as they are compared with keys() as a sequence.
  // In these cases lastIndex belongs to the short range alone.
  const Strings rangeOne = {"lastIndex",   "projectArray", "projectModel",
                            "reportRange", "stageArray",   "stageModel"};
  const Strings everything = {"buildingArray", "buildingModel", "companyArray", "companyModel",
                              "floorArray",    "floorModel",    "projectArray", "projectModel",
                              "reportRange",   "roomArray",     "roomModel",    "stageArray",
                              "stageModel",    "unitArray",     "unitModel"};
  // No company keys, as AP05 has no company step, and no room keys, as variant 1 ends at the
  // floor.
  const Strings toFloor = {"buildingArray", "buildingModel", "floorArray",  "floorModel",
                           "projectArray",  "projectModel",  "reportRange", "stageArray",
                           "stageModel",    "unitArray",     "unitModel"};
  // The number of choices equals the number of steps: 2 for project and stage, 7 from company to
  // room, 5 from project to floor. In the last case the screen is opened with range "2" but
  // variant 1 hands over "0".
  const Case cases[] = {
      {"AP05", 0, "1", 2, rangeOne, "1"},
      {"AP04", 0, "2", 7, everything, "2"},
      {"AP05", 1, "2", 5, toFloor, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission);
    PropertyScreen s(c.permission);
    s.open(c.viewType, c.range);
    for (int i = 0; i < c.choices; ++i) {
      // The result must wait for the last step, so nothing may have been recorded before any of
      // the choices.
      ASSERT_TRUE(s.recorder->results.empty()) << "completed early at choice " << i;
      s.choose(0);
    }
    ASSERT_EQ(s.recorder->results.size(), 1u);
    const auto& result = s.recorder->results[0];
    EXPECT_EQ(result.keys(), c.keys);
    EXPECT_EQ(result.reportRange, c.reportRange);
    if (result.lastIndex) {
      // Counted from 0, so 1 is the stage, the last of the two steps.
      EXPECT_EQ(*result.lastIndex, 1);
    }
    EXPECT_EQ(result.model("projectModel")->projectName, "XAbY");
    EXPECT_TRUE(s.popped());
  }
}

TEST(PLMissionChoosePropertyController, TheFirstRowOfTheOpenVariantCompletesAtOnce) {
  struct Case {
    const char* permission;
    const char* key;
    const char* name;
  };
  // One tap finishes the screen in both cases, though they choose different things: AP04 takes the
  // row without a limit as its company, AP01 takes the first real project.
  for (const auto& c :
       {Case{"AP04", "companyModel", "不限"}, Case{"AP01", "projectModel", "XAbY"}}) {
    SCOPED_TRACE(c.permission);
    PropertyScreen s(c.permission);
    s.open(2, "1");
    s.choose(0);
    ASSERT_EQ(s.recorder->results.size(), 1u);
    const auto& result = s.recorder->results[0];
    const auto chosen = result.model(c.key);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::string(c.key) == "companyModel" ? chosen->companyName : chosen->projectName,
              c.name);
    // Also proves that the index is present, since an empty one does not equal 0.
    EXPECT_EQ(result.lastIndex, 0);
    EXPECT_TRUE(s.popped());
  }
}

TEST(PLMissionChoosePropertyController, AnotherBuildingClearsTheChoicesBelowIt) {
  PropertyScreen s("AP05");
  s.open(0, "2");
  // The five choices are project, stage, building, unit and floor, which leaves the screen at
  // level 5.
  for (int i = 0; i < 5; ++i) s.choose(0);  // down to the rooms
  ASSERT_EQ(s.screen->type(), 5u);
  EXPECT_EQ(s.rows(), (Strings{"101", "102"}));
  const std::string unitStep = s.stepTitle(3);
  // Makes sure a unit name stands there, or the comparison after choosing the same building would
  // prove nothing.
  ASSERT_NE(unitStep, "单元");
  s.tapStep(2);
  // Choosing the building that is already chosen must not count as a change: the unit and its
  // title survive.
  s.choose(0);  // the same building
  EXPECT_NE(s.screen->unitModel(), nullptr);
  EXPECT_EQ(s.stepTitle(3), unitStep);
  s.tapStep(2);
  // A different building makes the old unit, floor and rooms meaningless, so models and lists go
  // and the step titles fall back to their placeholders.
  s.choose(1);  // another building
  EXPECT_EQ(s.screen->buildingModel()->buildingName, "2栋");
  EXPECT_EQ(s.screen->unitModel(), nullptr);
  EXPECT_EQ(s.screen->floorModel(), nullptr);
  EXPECT_TRUE(s.screen->floorArray().empty());
  EXPECT_TRUE(s.screen->roomArray().empty());
  EXPECT_EQ(s.stepTitle(3), "单元");
  EXPECT_EQ(s.stepTitle(4), "楼层");
}

TEST(PLMissionChoosePropertyController, APenetratingChoiceBecomesThePropertyFileHistory) {
  struct Case {
    std::uint64_t penetrate;
    bool seenBefore;
    bool history;
    bool pops;
  };
  // Type 1 alone writes the history. Type 0 just pops, and type 2 reports its result but stays
  // open. Type 1 runs twice, without and with an earlier value under the key.
  for (const auto& c : {Case{1, false, true, true}, Case{1, true, true, true},
                        Case{0, false, false, true}, Case{2, false, false, false}}) {
    SCOPED_TRACE(c.penetrate);
    PropertyScreen s("AP05");
    auto& defaults = os::UserDefaults::standard();
    // The value is false because a first penetrating choice stores true; the test can then tell a
    // kept value from an overwritten one.
    if (c.seenBefore)
      defaults.setBool(PLMissionChoosePropertyController::kNewPropertyFileKey, false);
    s.open(1, "0", c.penetrate);
    // Variant 1 ends at the floor for AP05, so the fifth choice completes the selection.
    for (int i = 0; i < 5; ++i) s.choose(0);
    ASSERT_EQ(s.recorder->results.size(), 1u);
    const auto history = PLHomeHandel::readPropertyFileHouseInformationHistory(0);
    ASSERT_TRUE(history.has_value());
    // A history can be read in all the cases, even when nothing was written, so the floor key is
    // what tells a written one from an empty one.
    EXPECT_EQ(history->count("floorModel"), c.history ? 1u : 0u);
    const bool hasKey = defaults.hasKey(PLMissionChoosePropertyController::kNewPropertyFileKey);
    // The key exists if this choice wrote it or if it was set beforehand, and a choice of type 0
    // or 2 must not create it.
    EXPECT_EQ(hasKey, c.history || c.seenBefore);
    if (hasKey) {
      EXPECT_EQ(defaults.boolForKey(PLMissionChoosePropertyController::kNewPropertyFileKey),
                !c.seenBefore)
          << "an earlier value stays";
    }
    EXPECT_EQ(s.popped(), c.pops);
  }
}

TEST(PLMissionChoosePropertyController, ARestoreOpensAtTheLastLevelOfItsRangeOnly) {
  auto record = [](const char* json) {
    return PLMissionPropertyInfoModel::fromDictionary(os::Value::parse(json));
  };
  PLMissionChoosePropertyResult last;
  last.models["projectModel"] = record(R"({"projectId": 2, "projectName": "xäb"})");
  last.models["stageModel"] = record(R"({"stageId": 21, "stageName": "东区"})");
  last.arrays["projectArray"] = {last.models["projectModel"]};
  // 西区 is in none of the fixture's replies. When it shows up in the rows, the list was taken from
  // the earlier result and not loaded.
  last.arrays["stageArray"] = {last.models["stageModel"],
                               record(R"({"stageId": 22, "stageName": "西区"})")};
  // The range is stored with the result and compared on opening. With lastIndex 1, a match reopens
  // the screen at the stages.
  last.reportRange = "1";
  last.lastIndex = 1;
  for (const char* range : {"1", "2"}) {
    SCOPED_TRACE(range);
    PropertyScreen s("AP01");
    // Passed by copy, so the second round gets the same full record although open() moves its own
    // parameter on.
    s.open(0, range, 0, last);
    const bool restored = std::string(range) == "1";
    EXPECT_EQ(s.screen->type(), restored ? 1u : 0u);
    EXPECT_EQ(s.stepTitle(0), restored ? "xäb" : "项目");
    if (restored) {
      EXPECT_EQ(s.rows(), (Strings{"东区", "西区"}));
      EXPECT_EQ(s.stepTitle(1), "东区");
    } else {
      // Under another range the earlier result is dropped as a whole: the screen starts at the
      // projects with none chosen.
      EXPECT_EQ(s.screen->projectModel(), nullptr);
    }
  }
}
