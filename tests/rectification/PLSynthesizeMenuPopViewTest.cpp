// The filter tab's pop-down menu of texts, and the tab it hangs under.
#include "rectification/PLSynthesizeMenuPopView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "missions/list/filters/PLFilterTableViewCell.h"
#include "platform/ui/Nib.h"
#include "rectification/PLProblemSendOrderHeaderCell.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct MenuScene : WidgetScene {
  std::shared_ptr<PLSynthesizeMenuPopView> menu;
  // Collects each callback in order, so a test can prove that exactly one report came and tell a
  // chosen text from a null.
  std::vector<std::optional<std::string>> reports;

  // Items, current text and callback are set before the reload, because the rows take their texts
  // and check marks from them; the pump then lets the view lay out.
  void open(std::optional<std::string> current) {
    menu = PLSynthesizeMenuPopView::initWithPoint({0, 140}, ui::Rect(0, 0, 375, 200));
    menu->setDataArray({"全部", "已指派维修工人", "未指派维修工人"});
    menu->setCellText(std::move(current));
    menu->setBlock([this](const std::optional<std::string>& chosen) { reports.push_back(chosen); });
    menu->tableView().reloadData();
    h.pump();
  }
  // The items whose row shows the check.
  std::vector<std::string> checked() {
    std::vector<std::string> out;
    for (auto* cell : menu->tableView().visibleCells()) {
      auto* row = dynamic_cast<PLFilterTableViewCell*>(cell);
      EXPECT_NE(row, nullptr);
      // A row counts as checked when its image view holds an image, so unchecked rows must have
      // none.
      if (row && row->checkImg().image()) {
        EXPECT_EQ(row->checkImg().image()->name(), "mission_rightMark_green");
        out.push_back(row->titleLab().text());
      }
    }
    return out;
  }
};

TEST(PLSynthesizeMenuPopView, ChecksTheCurrentChoiceOnly) {
  struct Case {
    std::optional<std::string> current;
    std::vector<std::string> checked;
  };
  // A current text that is not among the items, such as a tab title, checks nothing, just like
  // null.
  for (const auto& c :
       {Case{"已指派维修工人", {"已指派维修工人"}}, Case{"指派情况", {}}, Case{std::nullopt, {}}}) {
    SCOPED_TRACE(c.current.value_or("nil"));
    MenuScene s;
    s.open(c.current);
    EXPECT_EQ(s.checked(), c.checked);
  }
}

TEST(PLSynthesizeMenuPopView, HangsFromThePointOverAShadeAndListsFortyPointRows) {
  MenuScene s;
  s.open(std::nullopt);
  // The height passed to the menu, 200, is not what it ends up with: it runs from y 140 down to 34
  // points above the bottom of an 812-point screen, 638 points in all.
  EXPECT_EQ(s.menu->convertRectTo(s.menu->bounds(), nullptr),
            ui::Rect(0, 140, 375, 812 - 34 - 140));
  EXPECT_EQ(s.menu->shadeView().frame(), s.menu->bounds());
  // The table is only as tall as its rows: three times 40 is 120.
  EXPECT_EQ(s.menu->tableView().frame(), ui::Rect(0, 0, 375, 120));
  EXPECT_EQ(s.menu->tableView().visibleCells().size(), 3u);
  EXPECT_EQ(s.menu->tableView().rectForRowAtIndexPath(ui::IndexPath::forRow(2, 0)),
            ui::Rect(0, 80, 375, 40));
}

TEST(PLSynthesizeMenuPopView, AChoiceReportsItsTextAndHidesTheMenu) {
  MenuScene s;
  s.open("全部");
  s.h.tapRow(&s.menu->tableView(), ui::IndexPath::forRow(2, 0));
  s.h.pump();
  // Comparing the whole vector also rules out a second report for the same tap.
  EXPECT_EQ(s.reports, (std::vector<std::optional<std::string>>{"未指派维修工人"}));
  EXPECT_TRUE(s.menu->isHidden());
  // Removing it is the opener's business.
  EXPECT_NE(s.menu->superview(), nullptr);
}

TEST(PLSynthesizeMenuPopView, ATapOnTheShadeReportsNilAndHidesTheMenu) {
  MenuScene s;
  s.open("全部");
  // A y of 300 lies below the table, which ends at 120, so the tap meets the shade and not a row.
  s.h.tapAt(&s.menu->shadeView(), {100, 300});
  s.h.pump();
  EXPECT_EQ(s.reports, (std::vector<std::optional<std::string>>{std::nullopt}));
  EXPECT_TRUE(s.menu->isHidden());
  EXPECT_NE(s.menu->superview(), nullptr);
}

TEST(PLProblemSendOrderHeaderCell, ComesFromItsInterfaceFileWithTextAndArrow) {
  WidgetScene s;
  auto cell = ui::Nib::loadFirst<PLProblemSendOrderHeaderCell>("PLProblemSendOrderHeaderCell");
  ASSERT_NE(cell, nullptr);
  cell->setFrame(ui::Rect(0, 0, 125, 40));
  cell->label().setText("选择房号");
  s.show(cell);
  EXPECT_TRUE(s.shows("选择房号"));
  ASSERT_NE(cell->imgView().image(), nullptr);
  // The arrow sits right of the text, both inside the tab.
  const ui::Rect text = cell->label().convertRectTo(cell->label().bounds(), cell.get());
  const ui::Rect arrow = cell->imgView().convertRectTo(cell->imgView().bounds(), cell.get());
  EXPECT_GT(arrow.minX(), text.maxX());
  EXPECT_GE(text.minX(), 0);
  EXPECT_LE(arrow.maxX(), 125);
}

}  // namespace
