// The measure-cost row of a quote: its unit price and total, which it writes into the item.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quotes/PLMeasureTableViewCell.h"
#include "tests/quotes/QuoteRowScene.h"

namespace {

// Feeds line items to one measure-cost row and checks three results for each: the unit price
// shown, the total shown and the total written back into the item. The row works on the caller's
// own object, so the tests read `totalPrice` from the line they passed in. A second test types and
// taps in the row and reads the row index back from the delegate's lists.
struct Reports : PLMeasureTableViewCellDelegate {
  void deleteMeasureModel(long index) override { deletes.push_back(index); }
  void editMeasureModel(long index, const std::string& text) override {
    edits.emplace_back(index, text);
  }
  std::vector<long> deletes;
  std::vector<std::pair<long, std::string>> edits;
};

using Scene = QuoteRowScene<PLMeasureTableViewCell>;

}  // namespace

TEST(PLMeasureTableViewCell, PricesTheItemAndStoresItsTotal) {
  struct Case {
    const char* what;
    std::shared_ptr<PLSubClassifyModel> line;
    const char* unitPrice;
    const char* shown;
    // `nullopt` means the item must hold no total at all, which differs from a stored 0.00.
    std::optional<std::string> stored;
  };
  // The total is unit price × quantity ÷ `defaultCount`: 250 × 30 ÷ 100 gives 75.00, and 80 × 2 ÷
  // 1 gives 160.00. The item without `defaultCount` starts with a total of 1.00, so its case also
  // proves that an old total is removed, not kept.
  const Case cases[] = {
      {"120 × 3",
       lineItem({{"sumUnitPrice", "120"}, {"engineeringAmount", "3"}, {"defaultCount", "1"}}),
       "120.00", "360.00", "360.00"},
      {"priced per 100 units",
       lineItem({{"sumUnitPrice", "250"}, {"engineeringAmount", "30"}, {"defaultCount", "100"}}),
       "250.00", "75.00", "75.00"},
      {"no agreement price: labour and material",
       lineItem({{"sumUnitPrice", "0"},
                 {"laborContainMaterialCost", "80"},
                 {"engineeringAmount", "2"},
                 {"defaultCount", "1"}}),
       "80.00", "160.00", "160.00"},
      {"below one yuan counts as none",
       lineItem({{"sumUnitPrice", "0.5"},
                 {"laborContainMaterialCost", "80"},
                 {"engineeringAmount", "2"},
                 {"defaultCount", "1"}}),
       "80.00", "160.00", "160.00"},
      {"no defaultCount: no total",
       lineItem({{"sumUnitPrice", "120"}, {"engineeringAmount", "3"}, {"totalPrice", "1.00"}}),
       "120.00", "--", std::nullopt},
      {"a product out of range: no total, never a wrapped one",
       lineItem({{"sumUnitPrice", "99999999999999999999"},
                 {"engineeringAmount", "99999999999999999999"},
                 {"defaultCount", "1"}}),
       "99999999999999999999.00", "--", std::nullopt},
      {"an empty quantity", lineItem({{"sumUnitPrice", "120"}, {"defaultCount", "1"}}), "120.00",
       "0.00", "0.00"},
  };
  // One cell serves all the cases in turn, as a reused row would, so a text left over from the
  // previous item would show up as a failure.
  Scene s;
  for (const auto& c : cases) {
    s.cell->setModel(c.line);
    s.h.pump();
    EXPECT_EQ(s.cell->sumCost().text(), c.unitPrice) << c.what;
    EXPECT_EQ(s.cell->totalPrice().text(), c.shown) << c.what;
    EXPECT_EQ(c.line->totalPrice, c.stored) << c.what;
  }
  // The last one's empty quantity leaves the placeholder to be seen.
  EXPECT_NE(s.h.field("请填写"), nullptr);
}

TEST(PLMeasureTableViewCell, ReportsQuantityEditsAndDeletesByRow) {
  Scene s;
  auto reports = std::make_shared<Reports>();
  s.cell->setDelegate(reports);
  s.cell->setModel(lineItem({{"repairTitle", "脚手架"}, {"defaultCount", "1"}}));
  // The row takes its index from these tags: the 2 set here is the 2 expected in both reports.
  s.cell->engineeringAmount().setTag(2);
  s.cell->deleteBtn().setTag(2);
  s.h.pump();
  EXPECT_TRUE(s.shows("脚手架"));
  // The item has no remark, and the row shows 无 in its place.
  EXPECT_EQ(s.cell->remark().text(), "无");
  s.h.type(&s.cell->engineeringAmount(), "05");  // the 5 after a lone 0 is refused
  s.h.endEditing();
  ASSERT_EQ(reports->edits.size(), 1u);
  EXPECT_EQ(reports->edits[0], std::make_pair(2L, std::string("0")));
  s.h.tap(&s.cell->deleteBtn());
  EXPECT_EQ(reports->deletes, std::vector<long>{2});
}
