// The single-choice part list with its shade.
#include "rectification/PLOnlineChoosePartsPopView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

// Keeps one running log: the shade callback writes "closed" here and the choice block in
// PartsScene::open writes "chose N" into the same vector, so the order of the two can be checked.
struct Closing : PLPopViewDelegate {
  void didTapShadowView() override { events.push_back("closed"); }
  std::vector<std::string> events;
};

// Makes one item per name. A nullopt leaves posProductionName unset, which is a different input
// from an empty string.
PLOnlineChoosePartsPopView::Items parts(const std::vector<std::optional<std::string>>& names) {
  PLOnlineChoosePartsPopView::Items items;
  for (const auto& name : names) {
    auto item = PLFetchCommonModel::model();
    item->posProductionName = name;
    items.push_back(item);
  }
  return items;
}

struct PartsScene : WidgetScene {
  std::shared_ptr<PLOnlineChoosePartsPopView> list;
  std::shared_ptr<Closing> delegate = std::make_shared<Closing>();

  // Must run before isOpen(), since list is null until then. The value in last counts from 10, as
  // the reported choices do, so 11 stands for row 1.
  void open(const PLOnlineChoosePartsPopView::Items& items, double y, int64_t last) {
    list = PLOnlineChoosePartsPopView::popoverDistributeListView(items);
    list->setDelegate(delegate);
    list->setPointY(y);
    // The block reaches the log through this, so the scene has to stay in place for as long as the
    // list can still report a choice.
    list->showToPoint({0, y}, last, [this](int64_t index) {
      delegate->events.push_back("chose " + std::to_string(index));
    });
    h.pump();
  }
  bool isOpen() const { return list->superview() != nullptr; }
};

TEST(PLOnlineChoosePartsPopView, ShowsSixRowsAtMostAndScrollsTheRest) {
  PartsScene s;
  s.open(parts({"门", "窗", "墙面", "地面", "天花", "厨房", "卫生间", "阳台"}), 104, 11);
  // Eight rows of 48 would need 384, but the height stops at six rows: 6 * 48 = 288.
  EXPECT_EQ(s.list->frame(), ui::Rect(0, 104, 375, 288));
  ASSERT_NE(s.list->posTableView(), nullptr);
  auto& table = *s.list->posTableView();
  EXPECT_EQ(table.frame(), ui::Rect(0, 0, 375, 288));
  EXPECT_DOUBLE_EQ(table.contentSize().height, 8 * 48);
  EXPECT_TRUE(table.isScrollEnabled());
  EXPECT_EQ(table.visibleCells().size(), 6u);
  // The content overhangs the table by 384 - 288 = 96, so a drag of 200 is more than enough to
  // bring row 7, the last one, into view.
  s.h.dragScrollView(&table, {0, -200});
  ASSERT_FALSE(table.indexPathsForVisibleRows().empty());
  EXPECT_EQ(table.indexPathsForVisibleRows().back().row, 7);
  // The shade takes what is left below the list: from 104 + 288 = 392 down to the screen's end at
  // 812, a height of 420.
  EXPECT_EQ(s.list->shadeView().frame(), ui::Rect(0, 104 + 288, 375, 812 - 104 - 288));
}

TEST(PLOnlineChoosePartsPopView, MarksTheCurrentRowAndNamesNamelessPartsNone) {
  PartsScene s;
  // A last choice of 11 means row 1, the part whose name is unset.
  s.open(parts({"门", std::nullopt, ""}), 104, 11);
  std::vector<std::string> texts, marked;
  for (auto* cell : s.list->posTableView()->visibleCells()) {
    auto* row = dynamic_cast<PLBatchListTableViewCell*>(cell);
    ASSERT_NE(row, nullptr);
    texts.push_back(row->batchLabel().text());
    // The visible tick decides which colour the label must have, so the tick and the text colour
    // are held together row by row.
    const bool chosen = !row->imgView().isHidden();
    EXPECT_EQ(row->batchLabel().textColor(), PLColorFromHex(chosen ? "#00BA91" : "#000000"));
    if (chosen) marked.push_back(row->batchLabel().text());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"门", "无", "无"}));
  // One entry means that exactly one row carries the tick, and its text rules out row 0.
  EXPECT_EQ(marked, std::vector<std::string>{"无"});
}

TEST(PLOnlineChoosePartsPopView, AChoiceReportsRowPlusTenThenCloses) {
  PartsScene s;
  s.open(parts({"门", "窗"}), 104, 11);
  s.h.tapRow(s.list->posTableView(), ui::IndexPath::forRow(0, 0));
  s.h.pump();
  // Row 0 is reported as 0 + 10 = 10. The choice has to come before the closing in the shared log.
  EXPECT_EQ(s.delegate->events, (std::vector<std::string>{"chose 10", "closed"}));
  EXPECT_FALSE(s.isOpen());
  EXPECT_EQ(s.list->shadeView().superview(), nullptr);
}

TEST(PLOnlineChoosePartsPopView, AnEmptyListStillShowsItsShade) {
  struct Case {
    double pointY;
    ui::Rect shade;
  };
  for (const auto& c : {Case{0, ui::Rect(0, 0, 375, 812)}, Case{104, ui::Rect(0, 104, 375, 708)}}) {
    SCOPED_TRACE(c.pointY);
    PartsScene s;
    s.open({}, c.pointY, 10);
    // With no rows the list has no height and stays at y 0 even when pointY is 104. Only the shade
    // follows pointY, with a height of 812 - 104 = 708 in the second case.
    EXPECT_EQ(s.list->frame(), ui::Rect(0, 0, 375, 0));
    EXPECT_EQ(s.list->posTableView(), nullptr);
    EXPECT_TRUE(s.isOpen());
    EXPECT_EQ(s.list->shadeView().frame(), c.shade);
    EXPECT_TRUE(s.h.isVisible(&s.list->shadeView()));
    // A tap on the shade closes without a choice.
    s.h.tapAt(&s.list->shadeView(), {100, 500});
    s.h.pump();
    // The log holds the closing alone, so no "chose" entry came from the tap.
    EXPECT_EQ(s.delegate->events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(s.isOpen());
  }
}

}  // namespace
