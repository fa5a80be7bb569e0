// The approval trail's row: what each kind of step shows, whatever kind the reused row showed
// before, and a long opinion that makes the row and its trail line taller.
#include "approvals/PLHomeAproveResultInforTableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

// Steps built here differ in data type, status and message alone, so any difference between two
// rows comes from those three. The shared status text 已通过 matters: a finished step without a
// message shows it in place of the opinion.
ApprovalResultListModel trailStep(const std::string& dataType, const std::string& status,
                                  const std::string& message) {
  ApprovalResultListModel step;
  step.dataType = dataType;
  step.status = status;
  step.message = message;
  step.approveRole = "项目经理";
  step.approverName = "张三";
  step.statusText = "已通过";
  step.approveTime = "2024-01-02 10:00";
  return step;
}

std::shared_ptr<PLHomeAproveResultInforTableViewCell> trailRow() {
  auto cell = std::make_shared<PLHomeAproveResultInforTableViewCell>(
      ui::TableViewCellStyle::Default, "cell");
  cell->setFrame(ui::Rect(0, 0, 375, 120));
  return cell;
}

TEST(PLHomeAproveResultInforTableViewCell, EachKindOfStepShowsItsItemsWhateverTheRowShowedBefore) {
  ApplicationResources resources;
  Harness h;
  const auto black = PLRGBColor(0, 0, 0);
  const auto grey153 = PLRGBColor(153, 153, 153);
  const auto grey200 = PLRGBColor(200, 200, 200);
  // The time indent is measured from the name's left edge. The opinion icon's width is kept apart
  // from its visibility because the two don't go together: a quote entry hides the icon yet keeps
  // it 16 wide, while a waiting step hides it at width 0.
  struct Case {
    const char* name;
    ApprovalResultListModel step;
    ui::Color nameColour;
    std::string opinion, time;
    ui::Color timeColour;
    double timeIndent;
    bool opinionIcon;
    double opinionIconWidth;
    bool clock;
    std::string flag;
  };
  // A waiting step shows 等待处理 instead of its time while it has no opinion, and the time once it
  // has one. A single space counts as an opinion, so the step to be redone shows " " and not 已通过.
  // A quote entry leaves its message 报价 out altogether.
  const std::vector<Case> cases = {
      {"a quote entry", trailStep("Q", "1", "报价"), black, "", "2024-01-02 10:00", grey153, 20,
       false, 16, true, "flag_gn_16_16"},
      {"waiting without an opinion", trailStep("A", "0", ""), grey200, "", "等待处理", grey200, 0,
       false, 0, false, "home_approval_icon_gray"},
      {"waiting with an opinion", trailStep("A", "1", "请补充"), grey200, "请补充",
       "2024-01-02 10:00", grey200, 0, false, 0, false, "home_approval_icon_gray"},
      {"finished without an opinion", trailStep("A", "2", ""), black, "已通过", "2024-01-02 10:00",
       grey153, 20, true, 16, true, "flag_gn_16_16"},
      {"finished with an opinion", trailStep("", "3", "同意"), black, "同意", "2024-01-02 10:00",
       grey153, 20, true, 16, true, "flag_gn_16_16"},
      {"to be redone", trailStep("A", "5", " "), black, " ", "2024-01-02 10:00", grey153, 20, true,
       16, true, "house_repair"},
      {"without a status", trailStep("A", "", ""), black, "已通过", "2024-01-02 10:00", grey153, 20,
       true, 16, true, "house_repair"},
  };
  for (const auto& c : cases) {
    // The three earlier rows cover the different icon states: opinion icon hidden at full width,
    // both icons collapsed, and both shown. Anything configure fails to set again would carry over
    // from one of them.
    for (const Case* before : std::vector<const Case*>{nullptr, &cases[0], &cases[1], &cases[3]}) {
      SCOPED_TRACE(std::string(c.name) + " after " + (before ? before->name : "nothing"));
      auto cell = trailRow();
      if (before) {
        cell->configure(before->step, 0);
        // Laying out here lets the first step's widths and indents take effect, as in a row that
        // was on screen before it is reused.
        cell->layoutIfNeeded();
      }
      cell->configure(c.step, 1);
      cell->layoutIfNeeded();
      EXPECT_EQ(cell->cellNameLab().text(), "项目经理:张三");
      EXPECT_EQ(cell->cellNameLab().textColor(), c.nameColour);
      EXPECT_EQ(cell->cellContentLab().text(), c.opinion);
      EXPECT_EQ(cell->cellContentLab().textColor(), grey153);
      EXPECT_EQ(cell->cellTimeLab().text(), c.time);
      EXPECT_EQ(cell->cellTimeLab().textColor(), c.timeColour);
      EXPECT_EQ(cell->cellTimeLab().frame().minX() - cell->cellNameLab().frame().minX(),
                c.timeIndent);
      // The opinion keeps its indent of 20 even where its icon has shrunk to width 0, unlike the
      // time, which moves to the name's edge when the clock goes.
      EXPECT_EQ(cell->cellContentLab().frame().minX() - cell->cellNameLab().frame().minX(), 20);
      EXPECT_EQ(!cell->cellContentImgView().isHidden(), c.opinionIcon);
      EXPECT_EQ(cell->cellContentImgView().frame().width(), c.opinionIconWidth);
      EXPECT_EQ(cell->cellContentImgView().frame().height(), 16);
      EXPECT_EQ(!cell->cellImgView().isHidden(), c.clock);
      EXPECT_EQ(cell->cellImgView().frame().width(), c.clock ? 16 : 0);
      ASSERT_NE(cell->cellIconView().image(), nullptr);
      EXPECT_EQ(cell->cellIconView().image()->name(), c.flag);
      // The opinion starts 4 below the name, whether or not its icon shows.
      EXPECT_EQ(cell->cellContentLab().frame().minY(), cell->cellNameLab().frame().maxY() + 4);
    }
  }
}

TEST(PLHomeAproveResultInforTableViewCell, AnEmptyRoleStartsTheNameWithTheColon) {
  Harness h;
  auto cell = trailRow();
  auto step = trailStep("A", "2", "");
  step.approveRole = "";
  cell->configure(step, 0);
  EXPECT_EQ(cell->cellNameLab().text(), ":张三");
  EXPECT_EQ(cell->selectionStyle(), ui::TableViewCellSelectionStyle::None);
}

TEST(PLHomeAproveResultInforTableViewCell, ALongOpinionMakesTheRowAndItsLineTaller) {
  Harness h;
  auto shortRow = trailRow();
  auto longRow = trailRow();
  shortRow->configure(trailStep("A", "2", "同意"), 0);
  std::string longText;
  // Twelve times 14 characters make 168, far more than one line of a row 375 wide can hold.
  for (int i = 0; i < 12; ++i) longText += "单价偏高，请核实后重新报价。";
  longRow->configure(trailStep("A", "2", longText), 0);
  const double shortHeight = ui::fittingHeight(shortRow->contentView(), 375);
  const double longHeight = ui::fittingHeight(longRow->contentView(), 375);
  EXPECT_GT(longHeight, shortHeight);
  // The row was made 120 high, so it takes its measured height first; otherwise the checks on its
  // bottom edge would test a height its content didn't ask for.
  longRow->setFrame(ui::Rect(0, 0, 375, longHeight));
  longRow->layoutIfNeeded();
  // The line runs through the icon's centre from the row's top to its bottom.
  const auto line = longRow->trailLine().frame();
  EXPECT_EQ(line.minY(), 0);
  EXPECT_EQ(line.maxY(), longRow->contentView().bounds().height());
  EXPECT_EQ(line.midX(), longRow->cellIconView().frame().midX());
  EXPECT_EQ(longRow->cellTimeLab().frame().maxY(), longRow->contentView().bounds().height() - 18);
}

}  // namespace
