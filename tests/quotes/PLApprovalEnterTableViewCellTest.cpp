// The work-item row of a quote: its line totals (exact, rounded once to the fen), roll pricing
// and its stepper, labour-only pricing, the amount entry rule and its reports.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quotes/PLApprovalEnterTableViewCell.h"
#include "tests/quotes/QuoteRowScene.h"

namespace {

// Records each report in order, so a test can check both how many came and what they carried.
struct Reports : PLApprovalEnterTableViewCellDelegate {
  void numModel(long count) override { steps.push_back(count); }
  void editModel(long index, const std::string& text) override { edits.emplace_back(index, text); }
  void deleteModel(long index) override { deletes.push_back(index); }
  std::vector<long> steps;
  std::vector<std::pair<long, std::string>> edits;
  std::vector<long> deletes;
};

using Scene = QuoteRowScene<PLApprovalEnterTableViewCell>;

}  // namespace

TEST(PLApprovalEnterTableViewCell, LineTotalsAreExactAndRoundedOnceToTheFen) {
  struct Case {
    const char* what;
    std::shared_ptr<PLSubClassifyModel> line;
    const char* shown;
    // nullopt means that the model must end up with no stored total.
    std::optional<std::string> stored;
    bool rollBlock;
  };
  // One unit at 100, plus 20 for each 5 that the roll value lies above 10. Passing nullptr leaves
  // rollAmount unset, which is priced as the default of 10.
  const auto roll = [](const char* amount) {
    auto line = lineItem({{"sumUnitPrice", "100"},
                          {"rollUnitPrice", "20"},
                          {"rollStep", "5"},
                          {"rollDefaultCount", "10"},
                          {"engineeringAmount", "1"},
                          {"defaultCount", "1"}});
    if (amount) line->rollAmount = amount;
    return line;
  };
  // Plain lines cost price / defaultCount * amount: 100 / 10 * 25 = 250. Roll lines first add
  // (rollAmount - rollDefaultCount) / rollStep * rollUnitPrice to the price: 20 gives 100 + 2 * 20
  // = 140, and 5 gives 100 - 20 = 80. For the third of a step, (100 + 10 / 3) * 3 = 310.00,
  // whereas rounding the unit price to 103.33 first would give 309.99. As a float, 200000.01 would
  // show as 200000.02, and as a double 1.005 lies just under the half and would round down to
  // 1.00. A zero divisor gives "--" and clears a total stored earlier.
  const Case cases[] = {
      {"100 for 10 units, 25 of them",
       lineItem({{"sumUnitPrice", "100"}, {"defaultCount", "10"}, {"engineeringAmount", "25"}}),
       "250.00", "250.00", false},
      {"an empty quantity", lineItem({{"sumUnitPrice", "100"}, {"defaultCount", "10"}}), "0.00",
       "0.00", false},
      {"rolled to 20: two steps of 20", roll("20"), "140.00", "140.00", true},
      {"roll value unset: the default", roll(nullptr), "100.00", "100.00", true},
      {"rolled below the default", roll("5"), "80.00", "80.00", true},
      {"above what single precision holds to the fen",
       lineItem({{"sumUnitPrice", "200000.01"}, {"defaultCount", "1"}, {"engineeringAmount", "1"}}),
       "200000.01", "200000.01", false},
      {"a half fen rounds away from zero",
       lineItem({{"sumUnitPrice", "1.005"}, {"defaultCount", "1"}, {"engineeringAmount", "1"}}),
       "1.01", "1.01", false},
      {"a third of a step, rounded once",
       lineItem({{"sumUnitPrice", "100"},
                 {"rollUnitPrice", "10"},
                 {"rollStep", "3"},
                 {"rollDefaultCount", "10"},
                 {"rollAmount", "11"},
                 {"engineeringAmount", "3"},
                 {"defaultCount", "1"}}),
       "310.00", "310.00", true},
      {"no roll step: priced plainly whatever the roll value",
       lineItem({{"sumUnitPrice", "100"},
                 {"rollUnitPrice", "20"},
                 {"rollDefaultCount", "10"},
                 {"rollAmount", "30"},
                 {"engineeringAmount", "2"},
                 {"defaultCount", "1"}}),
       "200.00", "200.00", false},
      {"defaultCount 0 has no total",
       lineItem({{"sumUnitPrice", "100"},
                 {"defaultCount", "0"},
                 {"engineeringAmount", "2"},
                 {"totalPrice", "12.00"}}),
       "--", std::nullopt, false},
      {"roll step 0 has no total",
       lineItem({{"sumUnitPrice", "100"},
                 {"rollUnitPrice", "20"},
                 {"rollStep", "0"},
                 {"rollDefaultCount", "10"},
                 {"engineeringAmount", "1"},
                 {"defaultCount", "1"}}),
       "--", std::nullopt, true},
  };
  // One cell takes the lines in turn, as a reused row does, so whatever a line leaves behind, such
  // as a visible roll block, must be undone by the next setModel.
  Scene s;
  for (const auto& c : cases) {
    s.cell->setModel(c.line);
    s.h.pump();
    EXPECT_EQ(s.cell->totalPrice().text(), c.shown) << c.what;
    // Setting the model is enough to write the total back into it; no edit is needed.
    EXPECT_EQ(c.line->totalPrice, c.stored) << c.what;
    // The roll block depends on a roll step being present, not on its being usable: a step of "0"
    // still shows it, a missing step hides it.
    EXPECT_EQ(s.h.isVisible(&s.cell->addMinusCostView()), c.rollBlock) << c.what;
  }
}

TEST(PLApprovalEnterTableViewCell, ShowsTheItemAndItsRollSentence) {
  Scene s;
  EXPECT_TRUE(s.shows("墙体建筑"));
  // No rollAmount is given, so the stepper has to start from rollDefaultCount, 10. The unit is
  // left out as well, which the roll sentence must cope with.
  s.cell->setModel(lineItem({{"repairTitle", "墙面拆除"},
                             {"sumUnitPrice", "12.5"},
                             {"rollUnitPrice", "20"},
                             {"rollStep", "5"},
                             {"rollDefaultCount", "10"},
                             {"defaultCount", "1"},
                             {"laborCost", ""}}));
  s.h.pump();
  EXPECT_TRUE(s.shows("墙面拆除"));
  // Prices are padded to two decimals: 12.5 shows as 12.50.
  EXPECT_EQ(s.cell->sumUnitPrice().text(), "12.50");
  // A missing unit shows as nothing, not as a placeholder word.
  EXPECT_TRUE(s.shows("每次增减5基本费用:20元"));
  EXPECT_TRUE(s.shows("10"));
  EXPECT_EQ(s.cell->numberButton().currentNumber(), "10");
}

TEST(PLApprovalEnterTableViewCell, UnderLabourOnlyPricingTheLabourCostPricesTheLine) {
  Scene s(/*labourOnly=*/true);
  // 30 * 3 / 1 = 90.00, where the full price would give 300.00. laborCost has a value of its own,
  // 12, so it would be noticed if the row still showed it.
  auto line = lineItem({{"sumUnitPrice", "100"},
                        {"laborContainMaterialCost", "30"},
                        {"engineeringAmount", "3"},
                        {"defaultCount", "1"},
                        {"laborCost", "12"}});
  s.cell->setModel(line);
  s.h.pump();
  EXPECT_EQ(s.cell->totalPrice().text(), "90.00");
  EXPECT_EQ(line->totalPrice, "90.00");
  EXPECT_EQ(s.cell->totalTitleLab().text(), "人工费(含辅材费)");
  EXPECT_EQ(s.cell->sumUnitPrice().text(), "30.00");
  // The captions of the cost breakdown must be gone, along with the labour figure beneath them.
  for (const char* caption :
       {"人工费(元)", "主材费(元)", "辅材及机械费(元)", "综合费(元)", "税金(元)"})
    EXPECT_FALSE(s.shows(caption)) << caption;
  EXPECT_FALSE(s.shows("12"));
}

TEST(PLApprovalEnterTableViewCell, TheStepperStoresTheNewRollValueAndReportsIt) {
  struct Case {
    const char* value;
    const char* step;
    bool up;
    const char* stored;
    size_t reports;
  };
  // The step may be a fraction, and the stored text carries no trailing zeros: 10 + 0.5 is stored
  // as "10.5". Going from 3 down by 2 lands exactly on 1, the lowest value accepted.
  const Case cases[] = {
      {"10", "5", true, "15", 1},
      {"10", "0.5", true, "10.5", 1},
      {"3", "2", false, "1", 1},
      {"1", "1", false, "1", 0},  // below 1 is refused, and nothing is reported
  };
  for (const auto& c : cases) {
    // A new scene and recorder for each case, so the number of reports starts at zero.
    Scene s;
    auto reports = std::make_shared<Reports>();
    s.cell->setDelegate(reports);
    // rollAmount differs from rollDefaultCount in most cases, which shows that stepping starts
    // from the stored value and not from the default.
    auto line = lineItem({{"sumUnitPrice", "100"},
                          {"rollUnitPrice", "20"},
                          {"rollStep", c.step},
                          {"rollDefaultCount", "1"},
                          {"rollAmount", c.value},
                          {"defaultCount", "1"}});
    s.cell->setModel(line);
    s.h.pump();
    auto& stepper = s.cell->numberButton();
    s.h.tap(c.up ? &stepper.increaseBtn() : &stepper.decreaseBtn());
    EXPECT_EQ(line->rollAmount, c.stored) << c.value << " step " << c.step;
    EXPECT_EQ(reports->steps.size(), c.reports) << c.value << " step " << c.step;
    // The report carries 1 for steps up and down alike, so a delegate can't tell the direction or
    // the new value from it and has to read the model.
    if (!reports->steps.empty()) EXPECT_EQ(reports->steps.front(), 1);
  }
}

TEST(PLApprovalEnterTableViewCell, TheQuantityFieldTakesOnlyAmounts) {
  struct Case {
    const char* start;
    const char* typed;  // nullptr: one deletion
    const char* result;
  };
  // A lone 0 takes a point but no further digit, and a point typed into an empty field becomes
  // "0.". After that come at most two decimals and one point, and at ten characters neither a
  // digit nor a point gets in. Deleting still works on a field that is full to its second decimal.
  const Case cases[] = {
      {"0", "5", "0"},
      {"0", ".", "0."},
      {"", ".", "0."},
      {"12.3", "4", "12.34"},
      {"12.34", "5", "12.34"},
      {"12.3", ".", "12.3"},
      {"1234567890", "1", "1234567890"},
      {"1234567890", ".", "1234567890"},
      {"12", "a", "12"},
      {"12", "元", "12"},
      {"12.34", nullptr, "12.3"},
      {"0.", nullptr, "0"},
  };
  for (const auto& c : cases) {
    Scene s;
    // The starting text reaches the field through the model, so each key is judged against what
    // the row already holds.
    s.cell->setModel(lineItem({{"engineeringAmount", c.start}, {"defaultCount", "1"}}));
    s.h.pump();
    auto* field = &s.cell->engineeringAmount();
    if (c.typed)
      s.h.type(field, c.typed);
    else
      s.h.deleteBackward(field);
    EXPECT_EQ(field->text(), c.result) << c.start << " + " << (c.typed ? c.typed : "delete");
  }
}

TEST(PLApprovalEnterTableViewCell, ReportsQuantityEditsAndDeletesByRow) {
  Scene s;
  auto reports = std::make_shared<Reports>();
  s.cell->setDelegate(reports);
  s.cell->setModel(lineItem({{"engineeringAmount", "2"}, {"defaultCount", "1"}}));
  // The row number in a report comes from the tag of the control, so whoever fills the row must
  // set both tags; the cell is told its position in no other way here.
  s.cell->engineeringAmount().setTag(4);
  s.cell->deleteBtn().setTag(4);
  s.h.pump();
  // Deleting the only character of "2" leaves an empty text, and that empty text is reported too.
  // One edit is expected by the time editing has ended.
  s.h.deleteBackward(&s.cell->engineeringAmount());
  s.h.endEditing();
  ASSERT_EQ(reports->edits.size(), 1u);
  EXPECT_EQ(reports->edits[0], std::make_pair(4L, std::string()));
  s.h.tap(&s.cell->deleteBtn());
  EXPECT_EQ(reports->deletes, std::vector<long>{4});
}

TEST(PLApprovalEnterTableViewCell, RemoveAllZeroDropsTrailingZeros) {
  // The point goes when nothing is left behind it, and stripping stops there: "10.000000" becomes
  // "10", not "1". Only the tail is cut, so "0.10" keeps its leading zero.
  const std::pair<const char*, const char*> cases[] = {
      {"15.00", "15"}, {"2.50", "2.5"}, {"10.000000", "10"}, {"9.500000", "9.5"}, {"0.10", "0.1"}};
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(PLApprovalEnterTableViewCell::removeAllZero(text), expected) << text;
}
