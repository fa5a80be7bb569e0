// The material form: its rows by pricing, the checks of "确定", a material typed by hand and one
// picked from the library and then changed.
#include "quotes/PLAddMaterialViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/quotes/QuoteScreenScene.h"

namespace {

// Drives the material form by typing into its rows or picking from the library, confirms or
// cancels, and reads what the delegate received. The labour-only flag passed to the scene decides
// between four rows and five, the fifth being the total. The top controller tells the outcome: the
// root means that the form closed, the form itself means that a check stopped it.
constexpr const char* kSearch = "cs/repair_material/search";

// Records each model handed back; an empty list means that the form passed on nothing.
struct Added : PLAddMaterialViewControllerDelegate {
  void addMaterialModel(std::shared_ptr<PLSubMaterialModel> model) override {
    items.push_back(model);
  }
  std::vector<std::shared_ptr<PLSubMaterialModel>> items;
};

// Brand and specs carry the id, so a filled form tells which record was picked: m1 gives "品牌m1".
// Classification and total are the same for all records.
os::Value material(const std::string& id, const std::string& name) {
  return os::Value{
      {"id", id},           {"name", name},        {"brand", "品牌" + id}, {"specs", "规格" + id},
      {"classify", "涂料"}, {"totalPrice", "12.5"}};
}

struct MaterialScene : QuoteScreenScene {
  explicit MaterialScene(bool labourOnly = false) : QuoteScreenScene(labourOnly) {
    // The replies are in place before the form is pushed. The search answer ignores its keyword,
    // so library row 0 is m1 and row 1 is m2 at each visit.
    h.backend.reply("cs/repair_material/getClassify", success(os::Value::array()));
    h.backend.reply(kSearch, success({{"dataList", os::Value::array({material("m1", "瓷砖胶"),
                                                                     material("m2", "乳胶漆")})}}));
    form->delegate = added;
    push(form);
  }
  ui::TextField& field(size_t i) { return *form->textFieldArray().at(i); }
  // Skips empty texts and drops those beyond the last row, so a five-text list also suits the
  // four-row form. Typing adds to what a field already holds.
  void fill(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size() && i < form->textFieldArray().size(); ++i)
      if (!texts[i].empty()) h.type(&field(i), texts[i]);
  }
  // Opens the library from the first row and taps the material of the row.
  void pick(int64_t row, size_t searches) {
    // The tap goes to the view around the label.
    h.tap(h.label("从材料库选择")->superview());
    h.advance(0.5);
    auto* search = dynamic_cast<PLSearchMaterialViewController*>(top());
    ASSERT_TRUE(search);
    // searches is the running total for the scene, not the number for this pick: the first pick
    // passes 1, the second 2.
    settle(kSearch, searches);
    h.tapRow(&search->tableView(), ui::IndexPath::forRow(row, 0));
    h.advance(0.5);
    ASSERT_EQ(top(), form.get());
  }
  void confirm() {
    h.tap(h.button("确定"));
    h.advance(0.5);
  }

  std::shared_ptr<PLAddMaterialViewController> form =
      std::make_shared<PLAddMaterialViewController>();
  std::shared_ptr<Added> added = std::make_shared<Added>();
};

}  // namespace

TEST(PLAddMaterialViewController, ConfirmNamesTheFirstEmptyRowAndStays) {
  struct Case {
    const char* what;
    bool labourOnly;
    std::vector<std::string> texts;
    const char* toast;
  };
  // The second case leaves name and quantity empty and expects the name's toast, which fixes the
  // order of the checks from the top row down.
  const Case cases[] = {
      {"only the quantity empty", false, {"瓷砖胶", "某牌", "20kg"}, "请填写使用数量"},
      {"the name empty as well", false, {"", "某牌", "20kg"}, "请填写材料名称"},
      {"labour-only, the total empty", true, {"瓷砖胶", "某牌", "20kg", "2"}, "请填写含税总价(元)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MaterialScene s(c.labourOnly);
    s.fill(c.texts);
    s.confirm();
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_TRUE(s.added->items.empty());
    EXPECT_EQ(s.top(), s.form.get());
  }
}

TEST(PLAddMaterialViewController, AMaterialTypedByHandHasNoIdAndATotalOnlyUnderLabourPricing) {
  for (bool labourOnly : {false, true}) {
    SCOPED_TRACE(labourOnly ? "labour-only" : "full pricing");
    MaterialScene s(labourOnly);
    ASSERT_EQ(s.form->textFieldArray().size(), labourOnly ? 5u : 4u);
    s.fill({"瓷砖胶", "某牌", "20kg", "2.5", "30"});
    s.confirm();
    ASSERT_EQ(s.added->items.size(), 1u);
    const auto& m = *s.added->items[0];
    EXPECT_EQ(m.name, "瓷砖胶");
    EXPECT_EQ(m.brand, "某牌");
    EXPECT_EQ(m.specs, "20kg");
    EXPECT_EQ(m.useAmount, "2.5");
    // "30" is typed only where a fifth row exists; otherwise the total stays unset rather than
    // empty or zero.
    EXPECT_EQ(m.totalPrice, labourOnly ? std::optional<std::string>("30") : std::nullopt);
    EXPECT_FALSE(m.ID);
    EXPECT_FALSE(m.classify);
    EXPECT_EQ(s.top(), s.root.get());
  }
}

TEST(PLAddMaterialViewController, ALibraryPickFillsTheFormAndKeepsItsIdThroughChanges) {
  MaterialScene s;
  s.pick(0, 1);
  EXPECT_EQ(s.field(0).text(), "瓷砖胶");
  EXPECT_EQ(s.field(1).text(), "品牌m1");
  EXPECT_EQ(s.field(2).text(), "规格m1");
  s.h.type(&s.field(3), "3");
  // A second pick replaces the record and the first three rows; the quantity stays.
  s.pick(1, 2);
  EXPECT_EQ(s.field(0).text(), "乳胶漆");
  // The library record has no quantity of its own, so the typed "3" has to survive the second
  // pick.
  EXPECT_EQ(s.field(3).text(), "3");
  // The text is appended to the picked name, giving "乳胶漆白", while the model keeps the record's id.
  s.h.type(&s.field(0), "白");
  s.confirm();
  ASSERT_EQ(s.added->items.size(), 1u);
  const auto& m = *s.added->items[0];
  EXPECT_EQ(m.name, "乳胶漆白");
  EXPECT_EQ(m.ID, "m2");
  EXPECT_EQ(m.classify, "涂料");
  EXPECT_EQ(m.useAmount, "3");
  // The library's total stays where the form has no total row.
  EXPECT_EQ(m.totalPrice, "12.5");
}

TEST(PLAddMaterialViewController, CancelHandsNothingBack) {
  MaterialScene s;
  // All four rows are filled, so confirming would have succeeded and only the cancel explains the
  // empty result.
  s.fill({"瓷砖胶", "某牌", "20kg", "2"});
  s.h.tap(s.h.button("取消"));
  s.h.advance(0.5);
  EXPECT_TRUE(s.added->items.empty());
  EXPECT_EQ(s.top(), s.root.get());
}
