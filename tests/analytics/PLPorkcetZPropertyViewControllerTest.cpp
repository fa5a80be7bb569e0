// The property page on the owner analytics root page, as a manager uses it: the first title and
// body per role, choices made in the property chooser, the six rows' figures, heights and targets,
// empty and failed answers, and answers of superseded requests.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PLHomePocketDetailCell.h"
#include "analytics/PLHomePocketZCityTableViewCell.h"
#include "analytics/PLHomePocketZRecommendMoreRoomViewController.h"
#include "analytics/PLOwnerRootViewController.h"
#include "analytics/PLPocketZOtherViewController.h"
#include "analytics/PLPocketZRecommendHomeRootViewController.h"
#include "tests/analytics/DashboardScene.h"

namespace {

using Strings = std::vector<std::string>;

// The second record must be ignored: a page that read the last record, or added the two, would
// show 999 or 1013 for 员工购房 where 14 is expected.
const char* kFigures = R"({"success":1,"result":[{"recommendOneNum":36,"recommendTwoNum":9,
  "recommendThreeNum":2,"employeeNum":14,"multipleNum":57,"interpriseNum":6,"deductionNum":3,
  "apartmentNum":21,"iceNum":4},{"employeeNum":999}]})";
// Two figures have no field in the answer and must be summed by the page: 36 + 9 + 2 = 47 for the
// recommendations and 21 + 4 = 25 for the other formats.
const Strings kShownFigures = {"成功推荐购房 47 (推荐1套 36, 推荐2套 9, 推荐3套及以上 2)",
                               "员工购房 14",
                               "多套房 57",
                               "企业客户 6",
                               "工程抵房款 3",
                               "其他业态 25 (长租公寓 21, 冰雪 4)"};
const Strings kZeroFigures = {"成功推荐购房 0 (推荐1套 0, 推荐2套 0, 推荐3套及以上 0)",
                              "员工购房 0",
                              "多套房 0",
                              "企业客户 0",
                              "工程抵房款 0",
                              "其他业态 0 (长租公寓 0, 冰雪 0)"};

// The root page opened as the manager home opens it, on the property page. The property answers
// (bodies with neither `dimName` nor `paraType`) are answered and held under the key "".
struct PropertyScene : DashboardScene {
  explicit PropertyScene(const std::optional<std::string>& permission = "AP01")
      : DashboardScene(permission) {
    // The chooser's own lists, so that no toast of theirs mixes with the page's.
    for (const char* path :
         {"app/home/getAppCompanyList", "yqxbase/api/base/app/getProjectAndStageData"})
      h.backend.reply(path, R"({"success":1,"result":[]})");
  }
  // Sends the page's first request, so whatever the root presets (area, company, project, stage)
  // and the answer to give must be set before this call.
  void open() {
    push(root);
    settle();
    h.advance(1);
    h.tap(h.button("属性"));
    h.advance(1);
  }
  // Works before open() too: one test sets an area on the page while the root has not yet been
  // pushed.
  PLPorkcetZPropertyViewController& page() { return *root->pocketZPropertyVC(); }
  std::string title() { return page().shiftNavBar().siftDataArrary().at(0); }
  // Reads the latest request, so the tests first assert asked(); otherwise the opening request's
  // body could pass for the body of a choice.
  os::Value body() { return h.backend.lastRequest(kPropertyInfo)->json(); }
  // Counts over the scene's whole life: 1 after open(), 2 after one choice.
  size_t asked() { return h.backend.requests(kPropertyInfo).size(); }
  // Each row as a person reads it: name, figure and the detail lines.
  Strings figures() {
    h.pump();
    Strings out;
    auto& table = *page().listTableView();
    // A row that can't be read still adds an entry, so the index in the result stays the row
    // number and at(1) is 员工购房 whatever happens to row 0.
    for (int64_t r = 0; r < 6; ++r) {
      auto* cell = dynamic_cast<PLHomePocketZCityTableViewCell*>(
          table.cellForRowAtIndexPath(ui::IndexPath::forRow(r, 0)));
      if (!cell || !h.isVisible(cell)) {
        out.push_back("(not shown)");
        continue;
      }
      std::string line = cell->cityNameLab().text() + " " + cell->cityTotalLab().text();
      auto& inner = cell->listView();
      Strings details;
      // Rows without a detail list run this loop zero times, and their line ends after the figure
      // with no brackets.
      for (int64_t k = 0; k < inner.numberOfRowsInSection(0); ++k) {
        auto& detail = dynamic_cast<PLHomePocketDetailCell&>(
            *inner.cellForRowAtIndexPath(ui::IndexPath::forRow(k, 0)));
        details.push_back(detail.leftTextLab().text() + " " + detail.rightTextLab().text());
      }
      // With three details the first gets " (" before it, the next two ", ", and the last also ")"
      // after it; a single detail would get both brackets.
      for (size_t k = 0; k < details.size(); ++k)
        line += (k == 0 ? " (" : ", ") + details[k] + (k + 1 == details.size() ? ")" : "");
      out.push_back(line);
    }
    return out;
  }
  // Taps the title strip and answers the chooser it pushed as the chooser does on completing.
  void choose(const PLMissionChoosePropertyResult& result) {
    h.tapItem(&page().shiftNavBar().siftCollectionView(), ui::IndexPath::forItem(0, 0));
    h.advance(1);
    // A raw pointer into the navigation stack, so the chooser is used only before the pop below.
    auto* chooser = dynamic_cast<PLMissionChoosePropertyController*>(nav->topViewController());
    // A failed assertion returns from choose() alone; the calling test runs on and its own
    // expectations fail as well.
    ASSERT_NE(chooser, nullptr);
    // The delegate is held weakly. If it is gone nothing is delivered, and the request count the
    // callers check stays where it was.
    if (auto delegate = chooser->delegate.lock())
      delegate->propertyHasCompletedSelectionResultsDictionary(result);
    nav->popViewController(false);
    settle();
    h.advance(1);
  }

  // Members are built after the base class, so the harness and its back-end exist before the root
  // page does.
  std::shared_ptr<PLOwnerRootViewController> root = std::make_shared<PLOwnerRootViewController>();
};

// The body's value of a key, "-" when the key is missing.
std::string sent(const os::Value& body, const char* key) {
  // Keeps a missing key ("-") apart from a key sent empty (""). The choice cases depend on it: all
  // projects sends projectId as "", while all stages leaves stageId out.
  return body.contains(key) ? body[key].get<std::string>() : "-";
}

TEST(PLPorkcetZPropertyViewController, TheRoleDecidesTheFirstTitleAndBody) {
  struct Case {
    const char* permission;
    const char* stage;  // the preset stage id
    const char* title;
    const char* company;  // "-": not sent
    const char* area;
    const char* engineer;
    const char* stageSent;
  };
  // The titles show where each name comes from: the area for AP04, the project for AP01, and for
  // AP05 甲物业, which is not the 乙公司 set on the root. A permission holding two roles, AP03AP04, is
  // treated like AP01. A stage of "" or "0" is not sent, but "abc" goes out unchanged.
  const Case cases[] = {
      {"AP04", "", "华东全部项目", "C2", "R1", "-", "-"},
      {"AP04", "31", "华东全部项目", "C2", "R1", "-", "31"},
      {"AP03", "0", "全集团全部项目", "C2", "-", "-", "-"},
      {"AP05", "abc", "甲物业全部项目", "C2", "-", "-", "abc"},
      {"AP01", "", "北苑", "-", "-", "A1", "-"},
      {"AP03AP04", "31", "北苑", "-", "-", "A1", "31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.permission) + " stage " + c.stage);
    // A new scene per case, so the request count starts from zero and no preset leaks into the
    // next role.
    PropertyScene s(c.permission);
    s.root->setAreaId("R1");
    s.root->setAreaName("华东");
    s.root->setCompanyId("C2");
    s.root->setCompanyName("乙公司");
    s.root->setProjectId("9");
    s.root->setProjectName("北苑");
    s.root->setStageId(c.stage);
    s.open();
    EXPECT_EQ(s.title(), c.title);
    ASSERT_EQ(s.asked(), 1u);
    const auto body = s.body();
    EXPECT_EQ(sent(body, "companyId"), c.company);
    EXPECT_EQ(sent(body, "areaId"), c.area);
    EXPECT_EQ(sent(body, "engineerId"), c.engineer);
    // The project goes out for each role here, even where the title speaks of all projects.
    EXPECT_EQ(sent(body, "projectId"), "9");
    EXPECT_EQ(sent(body, "permission"), c.permission);
    EXPECT_EQ(sent(body, "stageId"), c.stageSent);
  }
}

TEST(PLPorkcetZPropertyViewController, AChoiceRetitlesThePageAndAsksForItsScope) {
  // A level with no record differs from one chosen as 不限 (id 0): for an engineer's project P, no
  // stage gives the title "P-", while stage 0 gives "P".
  const auto none = std::shared_ptr<PLMissionPropertyInfoModel>();
  struct Case {
    const char* what;
    const char* permission;
    PLMissionChoosePropertyResult answer;
    const char* title;
    const char* company;  // sent, "-": not sent
    const char* project;
    const char* stage;
    const char* stageIdString;
  };
  // An id of 0 means no limit at that level. Company CX with project 0 becomes "X-X全部项目" and sends
  // an empty projectId; with project 5 and stage 7 it becomes "X-P-S" and sends "5" and "7". AP05
  // gets no company from the chooser, so the root's C2 is still sent.
  const Case cases[] = {
      {"the group's all companies", "AP03",
       chooserAnswer(chosenCompany("0", "不限"), chosenProject(0, "不限"), none), "全集团全部项目",
       "", "", "-", ""},
      {"an area's all companies", "AP04", chooserAnswer(chosenCompany("0", "不限"), none, none),
       "华东全部项目", "", "", "-", ""},
      {"a company's all projects", "AP03",
       chooserAnswer(chosenCompany("CX", "X"), chosenProject(0, "不限"), none), "X-X全部项目", "CX",
       "", "-", ""},
      {"a company's all projects in an area", "AP04",
       chooserAnswer(chosenCompany("CX", "X"), chosenProject(0, "不限"), none), "X-X全部项目", "CX",
       "", "-", ""},
      {"a project's all stages", "AP03",
       chooserAnswer(chosenCompany("CX", "X"), chosenProject(5, "P"), chosenStage(0, "不限")),
       "X-P", "CX", "5", "-", ""},
      {"a stage", "AP04",
       chooserAnswer(chosenCompany("CX", "X"), chosenProject(5, "P"), chosenStage(7, "S")), "X-P-S",
       "CX", "5", "7", "7"},
      {"a company user's stage", "AP05",
       chooserAnswer(none, chosenProject(5, "P"), chosenStage(7, "S")), "P-S", "C2", "5", "7", "7"},
      {"an engineer's all projects", "AP01", chooserAnswer(none, chosenProject(0, "不限"), none),
       "甲物业全部项目", "-", "", "-", ""},
      {"an engineer's project's all stages", "AP01",
       chooserAnswer(none, chosenProject(5, "P"), chosenStage(0, "不限")), "P", "-", "5", "-", ""},
      {"an engineer's project without a stage", "AP01",
       chooserAnswer(none, chosenProject(5, "P"), none), "P-", "-", "5", "-", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PropertyScene s(c.permission);
    s.root->setAreaId("R1");
    s.root->setAreaName("华东");
    s.root->setCompanyId("C2");
    s.root->setCompanyName("乙公司");
    s.root->setProjectId("9");
    // Presets that differ from the choices: a 31 or a 9 in the second body would mean that the
    // choice had not replaced the old scope.
    s.root->setStageId("31");
    s.open();
    s.choose(c.answer);
    EXPECT_EQ(s.title(), c.title);
    // One request from opening the page and one from the choice; a choice must not ask twice.
    ASSERT_EQ(s.asked(), 2u);
    const auto body = s.body();
    EXPECT_EQ(sent(body, "companyId"), c.company);
    EXPECT_EQ(sent(body, "projectId"), c.project);
    EXPECT_EQ(sent(body, "stageId"), c.stage);
    EXPECT_EQ(s.page().stageIdString(), c.stageIdString);
    // The page keeps the chooser's answer; only its keys are compared, not the records under them.
    EXPECT_EQ(s.page().projectDic()->keys(), c.answer.keys());
  }
}

TEST(PLPorkcetZPropertyViewController, ALevelThatHoldsNoRecordCountsAsNotChosen) {
  for (const char* permission : {"AP03", "AP01"}) {
    SCOPED_TRACE(permission);
    PropertyScene s(permission);
    s.root->setCompanyId("C2");
    s.root->setCompanyName("乙公司");
    s.root->setProjectId("9");
    s.root->setStageId("31");
    s.open();
    PLMissionChoosePropertyResult answer = chooserAnswer(nullptr, nullptr, nullptr);
    // Puts the three keys in by hand, so that each level is present but null, whatever the helper
    // does with a null record.
    for (const char* key : {"companyModel", "projectModel", "stageModel"})
      answer.models[key] = nullptr;
    s.choose(answer);
    // Project and stage names are both empty, which leaves just the separator between them.
    EXPECT_EQ(s.title(), "-");
    EXPECT_EQ(s.page().projectIdString(), "");
    EXPECT_EQ(s.page().stageIdString(), "");
    EXPECT_EQ(s.page().stageNameString(), "");
    // A group user chooses the company, so an empty company level clears it. An engineer doesn't,
    // so the root's company stays.
    const bool group = std::string(permission) == "AP03";
    EXPECT_EQ(s.page().companyIdString(), group ? "" : "C2");
    EXPECT_EQ(s.page().companyNameString(), group ? "" : "乙公司");
    EXPECT_EQ(sent(s.body(), "stageId"), "-");
  }
}

TEST(PLPorkcetZPropertyViewController, NoAnswerChangesNothing) {
  PropertyScene s;
  s.open();
  // Goes straight to the page, as the chooser helper can only deliver a result. Settling
  // afterwards gives a wrongly sent request time to be counted.
  s.page().applyPropertySelection(std::nullopt);
  s.settle();
  EXPECT_EQ(s.asked(), 1u);
  EXPECT_FALSE(s.page().projectDic());
}

TEST(PLPorkcetZPropertyViewController, TheRowsShowTheFirstRecordAndKeepItOnFailure) {
  PropertyScene s;
  s.answer("", kFigures);
  s.open();
  EXPECT_EQ(s.figures(), kShownFigures);
  // A failure tells the server's words and keeps the figures.
  s.answer("", R"({"success":0,"error":"统计失败"})");
  s.choose(chooserAnswer(nullptr, chosenProject(5, "P"), nullptr));
  EXPECT_EQ(s.h.toast(), "统计失败");
  EXPECT_EQ(s.figures(), kShownFigures);
  // Lets the failure's toast run out; otherwise the last check for an empty toast would see the
  // old words.
  s.h.advance(3);
  // An empty answer shows 0 everywhere.
  s.answer("", dashboardRows("[]"));
  s.choose(chooserAnswer(nullptr, chosenProject(6, "Q"), nullptr));
  // Unlike a failure, a successful empty list replaces the old figures: 47 becomes 0 and does not
  // linger.
  EXPECT_EQ(s.figures(), kZeroFigures);
  EXPECT_EQ(s.h.toast(), "");
}

TEST(PLPorkcetZPropertyViewController, TheFirstOfTwoChoicesAnsweringLastChangesNothing) {
  // Both kinds of late answer matter: figures could overwrite the rows, and a failure could raise
  // a toast for a choice already replaced.
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "a failure" : "figures");
    PropertyScene s;
    s.open();
    s.answer("", fails ? R"({"success":0,"error":"统计失败"})" : kFigures);
    const auto first = s.hold("");
    s.choose(chooserAnswer(nullptr, chosenProject(5, "P"), nullptr));
    // The first choice's request must be on its way and held before the next answer is set, or the
    // two choices could swap answers.
    s.waitHeld(1);
    s.answer("", dashboardRows(R"([{"employeeNum":8}])"));
    s.choose(chooserAnswer(nullptr, chosenProject(6, "Q"), nullptr));
    EXPECT_EQ(s.figures().at(1), "员工购房 8");
    s.h.backend.release(first);
    s.settle();
    // Had the late figures been taken, this row would show 14 and the first row 47.
    EXPECT_EQ(s.figures().at(1), "员工购房 8");
    EXPECT_EQ(s.figures().at(0), "成功推荐购房 0 (推荐1套 0, 推荐2套 0, 推荐3套及以上 0)");
    EXPECT_EQ(s.h.toast(), "");
    EXPECT_EQ(s.title(), "Q-");
  }
}

// The ids a target page got: company, project, stage and area.
template <typename Page>
std::string idsOf(const Page& page) {
  // Works on the three target page classes through accessors of the same names. An empty id leaves
  // its separator in place, so "C2|9|31|" means that no area was passed.
  return page.companyIdString() + "|" + page.projectIdString() + "|" + page.stageIdString() + "|" +
         page.areaIdString();
}

TEST(PLPorkcetZPropertyViewController, EachRowOpensItsOwnersWithTheScopeEvenBeforeAnAnswer) {
  using Kind = PLPocketPropertyRecommendOneSuiteViewController::viewType;
  enum class Target { recommend, moreRooms, other };
  struct Case {
    int64_t row;
    double height;
    const char* event;
    Target target;
    Kind kind;
    const char* title;
  };
  // The rows with detail lines, 0 and 5, are 147 high and the others 56. Kind and title are
  // compared only for the moreRooms targets, so their values in rows 0 and 5 have no effect.
  const Case cases[] = {
      {0, 147, "attribute_recommend", Target::recommend, Kind::oneSuite, ""},
      {1, 56, "attribute_employees", Target::moreRooms, Kind::employee, "员工购房"},
      {2, 56, "attribute_morehouses", Target::moreRooms, Kind::moreRoom, "多套房"},
      {3, 56, "attribute_enterprise", Target::moreRooms, Kind::interprise, "企业客户"},
      {4, 56, "attribute_engineering", Target::moreRooms, Kind::deduction, "工程抵房款"},
      {5, 147, "attribute_multiformats", Target::other, Kind::oneSuite, ""},
  };
  for (const char* permission : {"AP04", "AP05"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(permission) + " row " + std::to_string(c.row));
      PropertyScene s(permission);
      s.root->setAreaId("R1");
      s.root->setCompanyId("C2");
      s.root->setProjectId("9");
      s.root->setStageId("31");
      // A host that presets the area for every role: only an area user's targets get it.
      s.page().setAreaIdString("R1");
      // Held before the page opens, so the very first request stays unanswered while the row is
      // measured and tapped.
      const auto noAnswerYet = s.hold("");
      s.open();
      s.waitHeld(1);
      auto& table = *s.page().listTableView();
      EXPECT_EQ(table.rectForRowAtIndexPath(ui::IndexPath::forRow(c.row, 0)).size.height, c.height);
      // On the row's name: a tap on the detail lines of a tall row stays in their own list.
      s.h.tapAt(table.cellForRowAtIndexPath(ui::IndexPath::forRow(c.row, 0)), {100, 30});
      s.h.advance(1);
      EXPECT_TRUE(s.tracks(c.event));
      // Both roles have R1 set on the root and on the page, yet the expected ids are "C2|9|31|R1"
      // for AP04 and "C2|9|31|" for AP05.
      const std::string ids =
          std::string("C2|9|31|") + (permission == std::string("AP04") ? "R1" : "");
      auto* top = s.nav->topViewController();
      switch (c.target) {
        case Target::recommend: {
          auto* page = dynamic_cast<PLPocketZRecommendHomeRootViewController*>(top);
          ASSERT_NE(page, nullptr);
          EXPECT_EQ(idsOf(*page), ids);
          break;
        }
        case Target::other: {
          auto* page = dynamic_cast<PLPocketZOtherViewController*>(top);
          ASSERT_NE(page, nullptr);
          EXPECT_EQ(idsOf(*page), ids);
          break;
        }
        case Target::moreRooms: {
          auto* page = dynamic_cast<PLHomePocketZRecommendMoreRoomViewController*>(top);
          ASSERT_NE(page, nullptr);
          EXPECT_EQ(idsOf(*page), ids);
          // Four rows open the same page class, so the kind and the title are what tell a wrong
          // row's target from the right one.
          EXPECT_EQ(page->itemType(), c.kind);
          EXPECT_EQ(page->navgationTitleString(), c.title);
          break;
        }
      }
      // The answer comes while the target page is on top, and is handled before the scene is torn
      // down.
      s.h.backend.release(noAnswerYet);
      s.settle();
    }
  }
}

}  // namespace
