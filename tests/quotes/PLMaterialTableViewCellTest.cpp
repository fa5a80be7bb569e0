// The material row of a quote: what it shows, the total field under labour-only pricing, and the
// row indexes its edits and deletes report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quotes/PLMaterialTableViewCell.h"
#include "tests/quotes/QuoteRowScene.h"

namespace {

// Builds one material row through the scene, drives it by taps and typing, and compares what it
// shows and what it tells its delegate. Edits of the amount and of the total arrive through
// separate callbacks, and `Reports` keeps them in separate lists, so a test can tell which field
// spoke. The labour-only flag goes to the scene's constructor, because the user must be signed in
// before the cell is built.
struct Reports : PLMaterialTableViewCellDelegate {
  void deleteMaterialModel(long index) override { deletes.push_back(index); }
  void editModel(long index, const std::string& text) override {
    amounts.emplace_back(index, text);
  }
  void editModelByUseTotal(long index, const std::string& text) override {
    totals.emplace_back(index, text);
  }
  std::vector<long> deletes;
  std::vector<std::pair<long, std::string>> amounts;
  std::vector<std::pair<long, std::string>> totals;
};

using Scene = QuoteRowScene<PLMaterialTableViewCell>;

std::shared_ptr<PLSubMaterialModel> material() {
  auto m = PLSubMaterialModel::model();
  m->name = "防水涂料";
  m->brand = "东方";
  // This empty text and the total, which is left unset, are the two values the first test expects
  // to see as 无.
  m->specs = "";
  m->useAmount = "2";
  return m;
}

// The owner's tags for row `row`.
void tagRow(PLMaterialTableViewCell& cell, long row) {
  cell.useAmount().setTag(row);
  cell.deleteBtn().setTag(row);
  // The pointer is null without labour-only pricing, so it is checked before tagging.
  if (cell.useTotal()) cell.useTotal()->setTag(row + 1);
}

}  // namespace

TEST(PLMaterialTableViewCell, ShowsTheMaterialWithNoneForMissingTexts) {
  Scene s(/*labourOnly=*/true);
  s.cell->setModel(material());
  s.h.pump();
  for (const char* text : {"防水涂料", "东方", "供应品牌", "材料规格", "数量", "含税总价(元)"})
    EXPECT_TRUE(s.shows(text)) << text;
  EXPECT_EQ(s.cell->specs().text(), "无");
  EXPECT_EQ(s.cell->useAmount().text(), "2");
  ASSERT_NE(s.cell->useTotal(), nullptr);
  EXPECT_EQ(s.cell->useTotal()->text(), "无");  // a text, not the placeholder
}

TEST(PLMaterialTableViewCell, WithoutLabourOnlyPricingTheRowHasNoTotal) {
  Scene s;
  s.cell->setModel(material());
  s.h.pump();
  EXPECT_EQ(s.cell->useTotal(), nullptr);
  EXPECT_FALSE(s.shows("含税总价(元)"));
}

TEST(PLMaterialTableViewCell, EditsAndDeletesReportTheRowIndex) {
  Scene s(/*labourOnly=*/true);
  auto reports = std::make_shared<Reports>();
  s.cell->setDelegate(reports);
  s.cell->setModel(material());
  tagRow(*s.cell, 3);
  s.h.pump();

  // The total field's tag is 4: it reports row 3.
  auto* total = s.cell->useTotal();
  // The field holds 无 as real text, one character long, so one backspace empties it before the
  // number goes in.
  s.h.deleteBackward(total);
  s.h.type(total, "12.5");
  s.h.endEditing();
  // Five keystrokes, the backspace included, must still make a single report.
  ASSERT_EQ(reports->totals.size(), 1u);
  EXPECT_EQ(reports->totals[0], std::make_pair(3L, std::string("12.5")));
  EXPECT_TRUE(reports->amounts.empty());

  // Typing appends to the 2 the material came with, hence 25 in the report.
  s.h.type(&s.cell->useAmount(), "5");
  s.h.endEditing();
  ASSERT_EQ(reports->amounts.size(), 1u);
  EXPECT_EQ(reports->amounts[0], std::make_pair(3L, std::string("25")));

  s.h.tap(&s.cell->deleteBtn());
  EXPECT_EQ(reports->deletes, std::vector<long>{3});
}

TEST(PLMaterialTableViewCell, TheEditButtonsStartEditingTheirField) {
  Scene s(/*labourOnly=*/true);
  s.cell->setModel(material());
  s.h.pump();
  auto buttons =
      s.h.findAll<ui::Button>([](const ui::Button& b) { return b.currentTitle() == "编辑"; });
  ASSERT_EQ(buttons.size(), 2u);
  for (auto* button : buttons) {
    s.h.tap(button);
    const bool amount = s.cell->useAmount().isFirstResponder();
    const bool total = s.cell->useTotal()->isFirstResponder();
    // Tag 0 belongs to the amount and the other tag to the total. Exactly one field may be
    // editing, so a button that started both would fail too.
    EXPECT_TRUE(button->tag() == 0 ? amount && !total : total && !amount) << button->tag();
    s.h.endEditing();
  }
}
