// Choosing the person who rechecks a problem, as a person does it: the marked row, a tap that
// hands the person back and leaves, and back that leaves without a choice.
#include "rectification/PLProblemChooseEngineerViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rectification/PLProblemRepairBatchListCell.h"
#include "tests/rectification/OnlineScreenScene.h"

namespace {

// Opens the engineer chooser with three fixed people and checks which row is marked, whom a tap
// hands back, and that back hands over nobody. ChooserScene fills the list and sets the callback
// before open() pushes the screen. Each person handed back is added to results, so its size tells
// a choice from a plain return.
std::shared_ptr<PLCompanyModel> person(std::optional<int64_t> id, const char* name) {
  auto p = PLCompanyModel::model();
  p->recheckPersonId = id;
  p->recheckPersonName = std::string(name);
  return p;
}

struct ChooserScene : OnlineScreenScene {
  ChooserScene() {
    // One ordinary person, one with id 0 and one without a name. The screen member is declared
    // further down but already exists here, since member initializers run before the constructor's
    // body.
    screen->dataArray = {person(5, "赵六"), person(0, "钱七"), person(7, "")};
    screen->resultBlock = [this](const std::shared_ptr<PLCompanyModel>& chosen) {
      results.push_back(chosen);
    };
  }
  void open() { push(screen); }
  PLProblemRepairBatchListCell& row(int64_t r) {
    auto* cell = dynamic_cast<PLProblemRepairBatchListCell*>(
        screen->tableView()->cellForRowAtIndexPath({0, r}));
    EXPECT_NE(cell, nullptr);
    return *cell;
  }
  std::vector<bool> marks() {
    std::vector<bool> out;
    // The 3 is the length of the list set in the constructor and has to change with it.
    for (int64_t r = 0; r < 3; ++r)
      out.push_back(row(r).imgView().image()->name() == "online_batchlist_select");
    return out;
  }

  std::shared_ptr<PLProblemChooseEngineerViewController> screen =
      std::make_shared<PLProblemChooseEngineerViewController>();
  std::vector<std::shared_ptr<PLCompanyModel>> results;
};

TEST(PLProblemChooseEngineerViewController, TheCurrentChoiceIsMarked) {
  struct Case {
    const char* name;
    std::shared_ptr<PLCompanyModel> current;
    std::vector<bool> marked;
  };
  // People are matched by id, not by name: "孙八" with id 7 marks the third row, whose own name is
  // empty. Without a current choice, id 0 marks the second row.
  const Case cases[] = {
      {"no current choice: the person with id 0", nullptr, {false, true, false}},
      {"the current person", person(7, "孙八"), {false, false, true}},
      {"someone not listed", person(9, "周九"), {false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserScene s;
    s.screen->rightNowEngineer = c.current;
    s.open();
    EXPECT_NE(s.h.label("选择工程师"), nullptr);
    EXPECT_EQ(s.marks(), c.marked);
    EXPECT_EQ(s.row(0).label().text(), "赵六");
    // An empty name shows as "无", so the row is not blank.
    EXPECT_EQ(s.row(2).label().text(), "无");
  }
}

TEST(PLProblemChooseEngineerViewController, TappingARowHandsItBackAndLeaves) {
  // With no current choice row 1 is the marked one; tapping it still counts as a choice.
  for (int64_t tapped : {1, 2}) {  // the marked row and another
    SCOPED_TRACE(tapped);
    ChooserScene s;
    s.open();
    s.h.tapRow(s.screen->tableView().get(), {0, tapped});
    s.h.advance(0.6);
    ASSERT_EQ(s.results.size(), 1u);
    // Compares pointers: the callback gets the very object from the list, not a copy with equal
    // fields.
    EXPECT_EQ(s.results[0], s.screen->dataArray[static_cast<size_t>(tapped)]);
    EXPECT_NE(s.nav->topViewController(), s.screen.get());
    EXPECT_TRUE(s.screen->hasPopViewController());
  }
}

TEST(PLProblemChooseEngineerViewController, BackLeavesWithoutAChoice) {
  ChooserScene s;
  s.open();
  s.back(*s.screen);
  EXPECT_TRUE(s.results.empty());
  EXPECT_NE(s.nav->topViewController(), s.screen.get());
}

}  // namespace
