// The form of an item outside the agreement: the tax and unit total computed from the cost parts
// and the picked rate, the checks of confirming and the item handed back, in the full and the
// short (labour-only) form.
#include "quotes/PLAdditionalAgreementsViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/StringPicker.h"
#include "tests/quotes/QuoteScreenScene.h"

namespace {

// Drives the form from typed costs and a picked rate to the item that its delegate receives, which
// this type records. FormScene supplies the two models whose keys return in the item as its
// classification, then pushes the form. In the full form the four costs and the rate give the tax
// and the total; the short form has a labour price alone and no rate row. After confirming, the
// root on top means that the item was accepted, while the form on top means that a check refused
// it.
struct Added : PLAdditionalAgreementsViewControllerDelegate {
  void addModel(std::shared_ptr<PLSubClassifyModel> model) override { items.push_back(model); }
  std::vector<std::shared_ptr<PLSubClassifyModel>> items;
};

// The models and the delegate are set before the push, so the form has them when it opens. form
// and added are initialised before this body runs, although they are declared further down.
struct FormScene : QuoteScreenScene {
  explicit FormScene(bool labourOnly = false) : QuoteScreenScene(labourOnly) {
    form->model = PLEngineeringModel::model();
    form->model->key = "拆除";
    form->subModel = PLSubEngineeringModel::model();
    form->subModel->key = "墙面";
    form->delegate = added;
    push(form);
  }
  ui::TextField& field(size_t i) { return *form->textFieldArray().at(i); }
  // Types the texts into the fields from the first on; an empty text is skipped.
  void fill(const std::vector<std::string>& texts) {
    // A skipped text leaves its field alone, so a later call can go on from the middle of the
    // form. More texts than fields make at() throw.
    for (size_t i = 0; i < texts.size(); ++i)
      if (!texts[i].empty()) h.type(&field(i), texts[i]);
  }
  ui::StringPicker* openRates() {
    // The view around the rate field takes the tap. The short form has no such field, so this may
    // be called for the full form only.
    h.tap(form->taxesTextField()->superview());
    return h.find<ui::StringPicker>();
  }
  void pickRate(int64_t row) {
    auto* picker = openRates();
    ASSERT_TRUE(picker);
    // Rows count from 0 and rates from 1%, so row 8 is 9% and row 12 is 13%. The test must still
    // press the done button to take the rate.
    h.turnWheel(&picker->pickerView(), row);
    h.tap(&picker->doneButton());
    h.pump();
  }
  void confirm() {
    h.tap(h.button("确定"));
    h.advance(0.5);
  }

  std::shared_ptr<PLAdditionalAgreementsViewController> form =
      std::make_shared<PLAdditionalAgreementsViewController>();
  std::shared_ptr<Added> added = std::make_shared<Added>();
};

}  // namespace

TEST(PLAdditionalAgreementsViewController, TheRatePickerOpensOnNinePercentAndPricesTheTax) {
  FormScene s;
  s.fill({"砌墙", "红砖", "平方米", "100", "50", "30", "20"});
  auto* picker = s.openRates();
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->titleLabel().text(), "选择税金");
  ASSERT_EQ(picker->rows().size(), 20u);
  EXPECT_EQ(picker->rows().front(), "1%");
  EXPECT_EQ(picker->rows().back(), "20%");
  EXPECT_EQ(picker->pickerView().selectedRowInComponent(0), 8);
  s.h.tap(&picker->doneButton());
  s.h.pump();
  EXPECT_EQ(s.form->taxesTextField()->text(), "9%");
  // The costs add up to 100 + 50 + 30 + 20 = 200; 9% of that is 18.00, and both together are
  // 218.00.
  EXPECT_EQ(s.form->totalPriceTextField()->text(), "18.00");
  EXPECT_EQ(s.form->totalAllPriceTextField()->text(), "218.00");

  s.confirm();
  ASSERT_EQ(s.added->items.size(), 1u);
  const auto& item = *s.added->items[0];
  EXPECT_EQ(item.repairTitle, "砌墙");
  EXPECT_EQ(item.repairDetail, "红砖");
  EXPECT_EQ(item.unit, "平方米");
  EXPECT_EQ(item.laborCost, "100");
  // In the full form the labour cost goes into both labour fields unchanged.
  EXPECT_EQ(item.laborContainMaterialCost, "100");
  EXPECT_EQ(item.majorMaterialCost, "50");
  EXPECT_EQ(item.supportMaterialCost, "30");
  // sumCost holds the fourth cost as typed, not the sum of the costs.
  EXPECT_EQ(item.sumCost, "20");
  // taxRate carries the amount of tax, not the percentage.
  EXPECT_EQ(item.taxRate, "18.00");
  EXPECT_EQ(item.sumUnitPrice, "218.00");
  EXPECT_EQ(item.totalPrice, "218.00");
  // The quantity is fixed at 1, which is why the total price equals the unit price above.
  EXPECT_EQ(item.engineeringAmount, "1");
  EXPECT_EQ(item.defaultCount, "1");
  EXPECT_EQ(item.projectClassify, "拆除");
  EXPECT_EQ(item.projectSubClassify, "墙面");
  EXPECT_EQ(item.agreementType, 1);
  EXPECT_EQ(s.top(), s.root.get());
}

TEST(PLAdditionalAgreementsViewController, TotalsAreExactAndRoundedOnceToTheFen) {
  struct Case {
    const char* what;
    std::vector<std::string> costs;
    int64_t rateRow;  // -1: no rate picked
    const char* tax;
    const char* total;
  };
  // 13% of 0.1 is 0.013, shown as 0.01, and the total 0.113 becomes 0.11. In the last case 1% of
  // 16777217.01 is 167772.1701 and the total 16944989.1801; a 32-bit float cannot even hold
  // 16777217.
  const Case cases[] = {
      {"no rate: the plain sum", {"100", "50", "30", "20"}, -1, "0.00", "200.00"},
      {"13% of 0.1", {"0.1", "0", "0", "0"}, 12, "0.01", "0.11"},
      {"a sum past single precision",
       {"16777217.01", "0", "0", "0"},
       0,
       "167772.17",
       "16944989.18"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormScene s;
    std::vector<std::string> texts = {"项", "特征", "个"};
    texts.insert(texts.end(), c.costs.begin(), c.costs.end());
    s.fill(texts);
    if (c.rateRow >= 0) s.pickRate(c.rateRow);
    s.confirm();
    ASSERT_EQ(s.added->items.size(), 1u);
    EXPECT_EQ(s.added->items[0]->taxRate, c.tax);
    EXPECT_EQ(s.added->items[0]->totalPrice, c.total);
    EXPECT_EQ(s.added->items[0]->sumUnitPrice, c.total);
  }
}

TEST(PLAdditionalAgreementsViewController, ACostTypedLastWithTheKeyboardUpCounts) {
  FormScene s;
  s.fill({"砌墙", "红砖", "平方米"});
  // The rate first: nothing to tax yet.
  s.pickRate(8);
  EXPECT_EQ(s.form->totalAllPriceTextField()->text(), "0.00");
  // These costs come after the rate, so the totals have to be worked out again without opening the
  // picker.
  s.fill({"", "", "", "100", "50", "30", "20"});
  // The last field still has the focus, so confirming must count a text whose editing has not
  // ended.
  ASSERT_TRUE(s.field(6).isFirstResponder());
  s.confirm();
  ASSERT_EQ(s.added->items.size(), 1u);
  EXPECT_EQ(s.added->items[0]->totalPrice, "218.00");
  EXPECT_EQ(s.added->items[0]->taxRate, "18.00");
}

TEST(PLAdditionalAgreementsViewController, ConfirmNamesTheFirstEmptyFieldOrAZeroTotalAndStays) {
  struct Case {
    const char* what;
    bool labourOnly;
    std::vector<std::string> texts;
    const char* toast;
  };
  // Costs of "0" pass the check for empty fields and fail only on the total. In the short form an
  // empty labour price and a zero one give the same toast.
  const Case cases[] = {
      {"full form, features empty",
       false,
       {"砌墙", "", "平方米", "1", "1", "1", "1"},
       "请填写项目特征"},
      {"full form, a cost empty",
       false,
       {"砌墙", "红砖", "平方米", "1", "1", "", "1"},
       "请填写辅材机械费"},
      {"full form, all costs 0",
       false,
       {"砌墙", "红砖", "平方米", "0", "0", "0", "0"},
       "合计不能为0"},
      {"short form, unit empty", true, {"砌墙", "红砖", "", "80"}, "请填写计量单位"},
      {"short form, labour 0", true, {"砌墙", "红砖", "平方米", "0"}, "人工费(含辅材费)不能为0"},
      {"short form, labour empty", true, {"砌墙", "红砖", "平方米", ""}, "人工费(含辅材费)不能为0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormScene s(c.labourOnly);
    s.fill(c.texts);
    s.confirm();
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_TRUE(s.added->items.empty());
    EXPECT_EQ(s.top(), s.form.get());
  }
}

TEST(PLAdditionalAgreementsViewController, TheShortFormPricesByTheLabourPriceAlone) {
  FormScene s(true);
  ASSERT_EQ(s.form->textFieldArray().size(), 4u);
  EXPECT_FALSE(s.form->taxesTextField());
  EXPECT_TRUE(s.shows("人工费(含辅材费)"));
  s.fill({"砌墙", "红砖", "平方米", "80"});
  s.confirm();
  ASSERT_EQ(s.added->items.size(), 1u);
  const auto& item = *s.added->items[0];
  EXPECT_EQ(item.laborContainMaterialCost, "80");
  // The labour price fills only the field that includes materials; the plain labour cost and the
  // unit total are written as zero.
  EXPECT_EQ(item.laborCost, "0.00");
  EXPECT_EQ(item.sumUnitPrice, "0.00");
  EXPECT_EQ(item.totalPrice, "80.00");
  // Values that the short form does not ask for stay unset instead of becoming "0.00".
  EXPECT_FALSE(item.taxRate);
  EXPECT_FALSE(item.majorMaterialCost);
}

TEST(PLAdditionalAgreementsViewController, ResetEmptiesTheFormOnlyWhenConfirmed) {
  FormScene s;
  s.fill({"砌墙", "红砖", "平方米", "100"});
  s.pickRate(8);
  s.h.tap(s.h.button("重置"));
  s.h.advance(0.5);
  EXPECT_EQ(s.h.alertTitle(), "重置选项");
  s.h.tapAlert("暂不重置");
  // Declining the alert must leave the typed text in place.
  EXPECT_EQ(s.field(0).text(), "砌墙");
  s.h.tap(s.h.button("重置"));
  s.h.advance(0.5);
  s.h.tapAlert("确定重置");
  for (const auto& field : s.form->textFieldArray()) EXPECT_EQ(field->text(), "");
  // Checked besides the texts, because emptied fields could still hide an old total in the form.
  EXPECT_TRUE(s.form->totoalPrice().isZero());
}
