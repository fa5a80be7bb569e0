// The position, part and problem chooser as a person uses it: choosing down the three steps,
// going back through the step column, the empty steps, and a chooser opened at the problem step.
#include "inspection/house/PLProblemDescribeViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/inspection/house/RoomScene.h"
#include "tests/support/ui/StepColumn.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

// The constructor only prepares the chooser. Tests can still set its type, choices or callback
// before open() pushes it, which matters for those that start at a later step.
struct ChooserScene : RoomScene {
  ChooserScene() {
    openBatch(2);
    chooser->queryInfoControl = roomKnowledge();
  }
  void open() {
    nav->pushViewController(chooser, false);
    h.pump();
  }
  ui::TableView* table() { return chooser->tableView().get(); }
  // Only cells on screen are read, so the result is the whole step only while its rows fit the
  // table.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (auto* cell : table()->visibleCells())
      out.push_back(static_cast<PLBatchListTableViewCell*>(cell)->batchLabel().text());
    return out;
  }
  // The rows whose check mark shows.
  std::vector<std::string> checked() {
    std::vector<std::string> out;
    for (auto* cell : table()->visibleCells()) {
      auto* row = static_cast<PLBatchListTableViewCell*>(cell);
      if (!row->imgView().isHidden()) out.push_back(row->batchLabel().text());
    }
    return out;
  }
  // The index among the visible cells serves as the row number, which holds while the table stands
  // at its top. The names are read before the tap, since the tap can replace the rows with the
  // next step's. A missing name records a failure but lets the test go on.
  void choose(const std::string& name) {
    const auto names = rows();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) {
        h.tapRow(table(), {0, static_cast<int64_t>(i)});
        h.advance(0.5);
        return;
      }
    }
    ADD_FAILURE() << "no row " << name;
  }
  // Index 0 is the position, 1 the part and 2 the problem, the same numbers the chooser keeps in
  // its type.
  void step(std::size_t index) {
    h.tap(chooser->leftView()->buttonArray()[index]);
    h.advance(0.5);
  }
  std::string stepTitle(std::size_t index) {
    return chooser->leftView()->buttonArray()[index]->currentTitle().value_or("");
  }
  // A hidden placeholder reads as "", so expecting a text also checks that the placeholder shows.
  // emptyImage() does not look at this and is used next to it.
  std::string emptyText() {
    auto empty = chooser->noContentView();
    return empty->isHidden() ? "" : empty->noContentRemark()->text();
  }
  std::string emptyImage() {
    auto image = chooser->noContentView()->noContentImgView()->image();
    return image ? image->name() : "";
  }

  // Although declared last, this initializer runs before the constructor's body, which can
  // therefore already set queryInfoControl on it.
  std::shared_ptr<PLProblemDescribeViewController> chooser =
      std::make_shared<PLProblemDescribeViewController>();
};

TEST(PLProblemDescribeViewController, TheSamePositionKeepsItsChoicesAndAnotherClearsThem) {
  ChooserScene s;
  s.open();
  s.choose("卧室");
  EXPECT_EQ(s.chooser->type, 1u);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"门", "墙面"}));
  s.choose("墙面");
  EXPECT_EQ(s.chooser->type, 2u);
  EXPECT_EQ(s.stepTitle(1), "墙面");

  s.step(0);
  s.choose("卧室");
  ASSERT_NE(s.chooser->aPosProduction, nullptr);
  // Choosing 卧室 a second time keeps part 11: the title stays 墙面 and its row is still marked in the
  // part step.
  EXPECT_EQ(s.chooser->aPosProduction->ID, 11);
  EXPECT_EQ(s.stepTitle(1), "墙面");
  EXPECT_EQ(s.checked(), (std::vector<std::string>{"墙面"}));

  s.step(0);
  s.choose("卫生间");
  // Parts belong to a position, so a choice made under 卧室 must not survive the change to 卫生间. Both
  // later titles fall back to their general words.
  EXPECT_EQ(s.chooser->aPosProduction, nullptr);
  EXPECT_EQ(s.chooser->aProblem, nullptr);
  EXPECT_EQ(s.stepTitle(0), "卫生间");
  EXPECT_EQ(s.stepTitle(1), "部品");
  EXPECT_EQ(s.stepTitle(2), "问题");
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"地漏"}));
}

TEST(PLProblemDescribeViewController, EachStepsIconStandsCentredOverItsNewTitle) {
  ChooserScene s;
  s.open();
  // The check runs after each choice because each one replaces a title. 卫生间 has three characters
  // and 地漏 two, so an offset fixed for one width would miss the other.
  for (const char* row : {"卫生间", "地漏"}) {
    SCOPED_TRACE(row);
    s.choose(row);
    expectIconsCentredOverTitles(*s.chooser->leftView());
  }
}

TEST(PLProblemDescribeViewController, ChoosingAProblemHandsOverTheThreeAndCloses) {
  ChooserScene s;
  // Stays empty until the callback runs, so comparing the ids also proves that it was called.
  std::vector<std::int64_t> got;
  s.chooser->resultBlock = [&](const auto& position, const auto& part, const auto& problem) {
    got = {position->ID, part->ID, problem->ID};
  };
  s.open();
  s.choose("卫生间");
  s.choose("地漏");
  s.choose("渗水");
  EXPECT_EQ(got, (std::vector<std::int64_t>{2, 21, 103}));
  EXPECT_NE(s.nav->topViewController(), s.chooser.get());
}

TEST(PLProblemDescribeViewController, EmptyStepsSayWhatIsMissing) {
  {
    ChooserScene s;
    s.open();
    // 客厅 is a known position without parts: the chooser still moves on to the part step and says
    // there what is missing.
    s.choose("客厅");
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(s.emptyText(), "暂无部品");
    EXPECT_EQ(s.emptyImage(), "no_posproduction");
  }
  {
    // A fixed position that is not known: the position step is empty.
    ChooserScene s;
    // aPosition is left unset, so the position step has nothing to list and its title reads 无.
    s.chooser->withPostion = true;
    s.open();
    s.step(0);
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(s.emptyText(), "暂无部位");
    EXPECT_EQ(s.emptyImage(), "no_houseImage");
    EXPECT_EQ(s.stepTitle(0), "无");
  }
}

TEST(PLProblemDescribeViewController, OpenedAtTheProblemStepMarksTheGivenChoicesOfEveryStep) {
  ChooserScene s;
  auto& c = *s.chooser;
  // All of this has to be set before open(), which draws the titles and marks from it. The
  // position is looked up by a text id, the part and the problem by numbers.
  c.type = 2;
  c.aPosition = c.queryInfoControl->findPostionWithID("1");
  c.aPosProduction = c.queryInfoControl->findPosProductionWithID(11);
  c.aProblem = c.queryInfoControl->findProblemWithID(102);
  s.open();
  EXPECT_EQ(s.stepTitle(2), "其他");
  EXPECT_EQ(s.checked(), (std::vector<std::string>{"其他"}));
  // The way back uses the step column and chooses nothing, so the marks can only come from the
  // three given models.
  s.step(1);
  EXPECT_EQ(s.checked(), (std::vector<std::string>{"墙面"}));
  s.step(0);
  EXPECT_EQ(s.checked(), (std::vector<std::string>{"卧室"}));
}

}  // namespace
