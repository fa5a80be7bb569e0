// One list of the approval home on its own: the empty state, the cards and their gaps, the texts
// of both kinds, and what a card's button does (and what nothing else does).
#include "approvals/PLHomeApproveContentView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "approvals/PLHomeApproveListCell.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Shows a single approval list without its owner and checks rows, texts and reported clicks.
// Records are made from a dictionary plus an order id, and the scene stores each callback as a
// pair of list kind and order id. A record takes two table rows, the card at 2n and a gap at 2n +
// 1 counting records from 0, which is why the tests look up cards at even rows. Rows must be set
// through the scene's helper, which also reloads, before anything on screen is read.
std::shared_ptr<PLHomeApproveCommonModel> record(std::int64_t orderId,
                                                 const os::Value& fields = {}) {
  auto r =
      PLHomeApproveCommonModel::fromDictionary(fields.is_object() ? fields : os::Value::object());
  r->orderId = orderId;
  return r;
}

// The kind given here (0 for transfers, 1 for settlement quotes) selects the card texts and comes
// back as the first half of each click.
struct ContentScene : WidgetScene {
  explicit ContentScene(std::int64_t type = 0) {
    list = std::make_shared<PLHomeApproveContentView>(ui::Rect(0, 0, 375, 700));
    list->setType(type);
    show(list);
    list->configUI();
    // The callback captures the scene, so it may run only while the scene exists.
    list->setClickCallBack(
        [this](std::int64_t kind, std::int64_t orderId) { clicks.emplace_back(kind, orderId); });
  }
  // Setting, reloading and pumping belong together, because the tests read row counts and cells
  // directly afterwards.
  void setRows(PLHomeApproveContentView::Rows rows) {
    list->setDataSource(std::move(rows));
    list->tableView()->reloadData();
    h.pump();
  }
  ui::TableView& table() { return *list->tableView(); }
  // Gives null when the row holds no card, so callers assert or test the pointer before using it.
  PLHomeApproveListCell* card(std::int64_t row) {
    return dynamic_cast<PLHomeApproveListCell*>(table().cellForRowAtIndexPath({0, row}));
  }

  std::shared_ptr<PLHomeApproveContentView> list;
  std::vector<std::pair<std::int64_t, std::int64_t>> clicks;
};

TEST(PLHomeApproveContentView, NoRowsShowTheEmptyStateInsteadOfTheTable) {
  ContentScene s;
  s.setRows({});
  EXPECT_FALSE(s.h.isVisible(&s.table()));
  EXPECT_TRUE(s.shows("暂无审批数据～"));
  auto* image = s.h.find<ui::ImageView>(
      [](const ui::ImageView& v) { return v.image() && v.image()->name() == "no_content"; });
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->frame().size, (ui::Size{200, 115}));

  // The same list is filled after having been empty, so the empty state has to give way again and
  // not just start out hidden.
  s.setRows({record(1)});
  EXPECT_TRUE(s.h.isVisible(&s.table()));
  EXPECT_FALSE(s.shows("暂无审批数据～"));
}

TEST(PLHomeApproveContentView, EachCardIsFollowedByAGapAndEmptyTextsShowNone) {
  ContentScene s;
  // The three records cover a text that is present, one that is empty or "(null)", and one that is
  // missing altogether.
  s.setRows({record(1, {{"orderTitle", "外墙渗水"},
                        {"applicantName", "张三"},
                        {"applicantTimeStr", "2026-12-01 10:00"}}),
             record(2, {{"orderTitle", ""}, {"applicantName", "(null)"}}), record(3)});
  ASSERT_EQ(s.table().numberOfRowsInSection(0), 6);
  // Even rows are cards of 111 points and odd rows gaps of 10. The last card has its gap too, so
  // three records make six rows.
  for (std::int64_t row = 0; row < 6; ++row)
    EXPECT_EQ(s.table().rectForRowAtIndexPath({0, row}).height(), row % 2 == 0 ? 111 : 10) << row;

  auto* first = s.card(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->titleLabel()->text(), "整改问题转交");
  EXPECT_EQ(first->problemSubjectLabel()->text(), "外墙渗水");
  EXPECT_EQ(first->customerNameLabel()->text(), "张三");
  EXPECT_EQ(first->timeLabel()->text(), "2026-12-01 10:00");
  EXPECT_TRUE(s.h.isVisible(first->approveButton()));
  EXPECT_FALSE(s.h.isVisible(first->markImageView()));
  for (std::int64_t row : {2, 4}) {
    auto* card = s.card(row);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->problemSubjectLabel()->text(), "无");
    EXPECT_EQ(card->customerNameLabel()->text(), "无");
    EXPECT_EQ(card->timeLabel()->text(), "无");
  }
}

TEST(PLHomeApproveContentView, OnlyTheButtonActsAndOnlyWhileTheOwnerListens) {
  ContentScene s;
  s.setRows({record(11), record(12)});
  s.h.tapAt(s.card(2), ui::Point{40, 30});  // the card's text
  s.h.tapRow(&s.table(), {0, 1});           // the gap
  EXPECT_TRUE(s.clicks.empty());

  // Row 2 is the second record, so the click must carry 12; an id taken from the first row would
  // show as 11.
  s.h.tap(s.card(2)->approveButton());
  ASSERT_EQ(s.clicks.size(), 1u);
  EXPECT_EQ(s.clicks[0], (std::pair<std::int64_t, std::int64_t>{0, 12}));

  // With no callback set, a tap has to pass without effect: the count stays at the one click from
  // before.
  s.list->setClickCallBack(nullptr);
  s.h.tap(s.card(0)->approveButton());
  EXPECT_EQ(s.clicks.size(), 1u);
}

TEST(PLHomeApproveContentView, AReusedCardActsForItsNewRow) {
  ContentScene s;
  PLHomeApproveContentView::Rows rows;
  // A card and its gap are 121 points high, so thirty records need 3630 points in a list of 700,
  // and cells have to be reused while scrolling.
  for (std::int64_t id = 100; id < 130; ++id) rows.push_back(record(id));
  s.setRows(rows);
  std::vector<const ui::TableViewCell*> early;
  // These pointers serve as identities and are only compared later, so it does not matter whether
  // a cell is still in use.
  for (auto* cell : s.table().visibleCells()) early.push_back(cell);
  s.h.dragScrollView(&s.table(), ui::Point{0, -2000});
  // A card now on screen that was made for an earlier row.
  PLHomeApproveListCell* reused = nullptr;
  std::int64_t row = -1;
  for (const auto& path : s.table().indexPathsForVisibleRows()) {
    auto* card = s.card(path.row);
    // Three things are needed: the row is a card and not a gap, its cell existed before the drag,
    // and its button is on screen to be tapped.
    if (card && std::find(early.begin(), early.end(), card) != early.end() &&
        s.h.isVisible(card->approveButton())) {
      reused = card;
      row = path.row;
      break;
    }
  }
  ASSERT_NE(reused, nullptr);
  s.h.tap(reused->approveButton());
  ASSERT_EQ(s.clicks.size(), 1u);
  // Ids start at 100 and a record spans two rows: row 34 is record 17 and must report 117. An id
  // left from the cell's earlier row would be lower.
  EXPECT_EQ(s.clicks[0].second, 100 + row / 2);
}

TEST(PLHomeApproveContentView, SettlementQuoteCardsShowTheQuoteAndReportTheirKind) {
  ContentScene s(1);
  // The orderTitle is there as a decoy: in a quote list the subject must come from taskTitle and
  // the name from quoterName. With no time given, the card shows the same text as for an empty
  // one.
  s.setRows({record(7, {{"taskTitle", "墙面修补"}, {"quoterName", "李四"}, {"orderTitle", "x"}})});
  auto* card = s.card(0);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->titleLabel()->text(), "结算报价审批");
  EXPECT_EQ(card->problemSubjectLabel()->text(), "墙面修补");
  EXPECT_EQ(card->customerNameLabel()->text(), "李四");
  EXPECT_EQ(card->timeLabel()->text(), "无");
  s.h.tap(card->approveButton());
  ASSERT_EQ(s.clicks.size(), 1u);
  EXPECT_EQ(s.clicks[0], (std::pair<std::int64_t, std::int64_t>{1, 7}));
}

}  // namespace
