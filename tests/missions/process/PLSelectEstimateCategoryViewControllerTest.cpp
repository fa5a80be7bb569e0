// The estimate-category picker as the report's host opens it: the sections by the lists it gets,
// the check mark of the earlier choice, and the choice handed back with the pop.
#include "missions/process/PLSelectEstimateCategoryViewController.h"

#include <gtest/gtest.h>

#include "missions/list/filters/PLMissionRightMarkCell.h"
#include "platform/ui/NavigationController.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Category = PLSelectEstimateCategoryViewController::Category;
using Categories = PLSelectEstimateCategoryViewController::Categories;

// Fills only the pgpl pair of the shared model type. The jcpl fields stay unset, so a mix-up of
// the two kinds shows up as an empty code or name.
Category pg(const std::string& code, const std::string& name) {
  auto c = PLMissionEstimateCategoryModel::model();
  c->pgplCode = code;
  c->pgplName = name;
  return c;
}

// The counterpart with only the jcpl pair filled.
Category jc(const std::string& code, const std::string& name) {
  auto c = PLMissionEstimateCategoryModel::model();
  c->jcplCode = code;
  c->jcplName = name;
  return c;
}

// Sets the lists, the earlier choices and the callback before the push, so the picker has
// everything when its view loads. The base screen is the root below it, which is where a choice
// has to return to.
struct PickerScene : WidgetScene {
  PickerScene(Categories pgs, Categories jcs, Category chosenPG = nullptr,
              Category chosenJC = nullptr) {
    nav = std::make_shared<ui::NavigationController>(screen);
    h.setRoot(nav);
    picker->setCategoryPGModels(std::move(pgs));
    picker->setCategoryJCModels(std::move(jcs));
    picker->setModelPG(std::move(chosenPG));
    picker->setModelJC(std::move(chosenJC));
    // Counting the calls separates a callback that passes null from one that never came, since
    // gotPG and gotJC are null in both cases.
    picker->setModelBackBlock([this](const Category& p, const Category& j) {
      ++answers;
      gotPG = p;
      gotJC = j;
    });
    nav->pushViewController(picker, false);
    h.pump();
  }
  ui::TableView& table() { return *picker->tableView(); }
  // Row names of a section, with "✓" after a checked one.
  std::vector<std::string> rows(int64_t section) {
    std::vector<std::string> out;
    for (int64_t r = 0; r < table().numberOfRowsInSection(section); ++r) {
      // A row without the expected cell becomes "?" and keeps its place, so a comparison fails at
      // that row instead of crashing or shifting the later names.
      auto* cell =
          dynamic_cast<PLMissionRightMarkCell*>(table().cellForRowAtIndexPath({section, r}));
      if (!cell) {
        out.push_back("?");
        continue;
      }
      out.push_back(cell->nameLabel().text() + (cell->rightMark().isHidden() ? "" : "✓"));
    }
    return out;
  }

  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<PLSelectEstimateCategoryViewController> picker =
      std::make_shared<PLSelectEstimateCategoryViewController>();
  int answers = 0;
  Category gotPG, gotJC;
};

}  // namespace

TEST(PLSelectEstimateCategoryViewController, SectionsFollowTheLists) {
  struct Case {
    const char* what;
    Categories pgs, jcs;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
  };
  // The procurement section comes first when both lists have entries, although the estimate list
  // is the first argument. With two empty lists one estimate section remains, so its expected rows
  // are one empty list and not no list.
  const std::vector<Case> cases = {
      {"procurement only",
       {},
       {jc("J1", "钢材"), jc("J2", "管材")},
       {"集采类"},
       {{"钢材", "管材"}}},
      {"estimate only", {pg("P1", "土建")}, {}, {"评估品类"}, {{"土建"}}},
      {"both",
       {pg("P1", "土建")},
       {jc("J1", "钢材")},
       {"集采类", "评估品类"},
       {{"钢材"}, {"土建"}}},
      {"neither", {}, {}, {"评估品类"}, {{}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PickerScene s(c.pgs, c.jcs);
    // Stops the test before the loop, which uses the section number as an index into the expected
    // headers and rows.
    ASSERT_EQ(s.table().numberOfSections(), static_cast<int64_t>(c.headers.size()));
    for (size_t section = 0; section < c.headers.size(); ++section) {
      EXPECT_EQ(s.rows(static_cast<int64_t>(section)), c.rows[section]);
      EXPECT_NE(s.h.label(c.headers[section]), nullptr) << c.headers[section];
    }
    EXPECT_NE(s.h.label("请选择评估品类"), nullptr);
  }
}

// The mark goes by code: fresh records with the earlier choice's codes are marked.
TEST(PLSelectEstimateCategoryViewController, TheCheckMarkFollowsTheCodes) {
  // The earlier choices are separate objects with an outdated name. Only P2 and J1 agree with the
  // lists, so a comparison by object or by name would leave each row unmarked.
  PickerScene s({pg("P1", "土建"), pg("P2", "安装")}, {jc("J1", "钢材"), jc("J2", "管材")},
                pg("P2", "旧名"), jc("J1", "旧名"));
  EXPECT_EQ(s.rows(0), (std::vector<std::string>{"钢材✓", "管材"}));
  EXPECT_EQ(s.rows(1), (std::vector<std::string>{"土建", "安装✓"}));
}

TEST(PLSelectEstimateCategoryViewController, ATapHandsBackItsKindAndPops) {
  struct Case {
    const char* what;
    Categories pgs, jcs;
    ui::IndexPath tapped;
    const char* pgCode;  // "" for none
    const char* jcCode;
  };
  // The same index path means different kinds: section 0 is the estimate list when it stands
  // alone, but the procurement list when both are present.
  const std::vector<Case> cases = {
      {"procurement only", {}, {jc("J1", "钢材"), jc("J2", "管材")}, {0, 1}, "", "J2"},
      {"estimate only", {pg("P1", "土建")}, {}, {0, 0}, "P1", ""},
      {"both, procurement", {pg("P1", "土建")}, {jc("J1", "钢材")}, {0, 0}, "", "J1"},
      {"both, estimate", {pg("P1", "土建")}, {jc("J1", "钢材")}, {1, 0}, "P1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PickerScene s(c.pgs, c.jcs);
    s.h.tapRow(&s.table(), c.tapped);
    // The time advanced after the tap lets the pop finish, so that the visible controller can be
    // compared with the base screen.
    s.h.advance(0.5);
    EXPECT_EQ(s.answers, 1);
    // A null model and a model without a code both read as "", so these two lines check the chosen
    // code and also that the other kind brings none.
    EXPECT_EQ(s.gotPG ? s.gotPG->pgplCode.value_or("") : "", c.pgCode);
    EXPECT_EQ(s.gotJC ? s.gotJC->jcplCode.value_or("") : "", c.jcCode);
    EXPECT_EQ(s.h.visibleController(), s.screen.get());
  }
}
