/*
 * Builds the form in code, keeps the tax amount and the unit total in step with the typed costs,
 * and turns the fields into one quote line. buildForm fills textFieldArray_ and labels_ in
 * parallel, so elsewhere a field is known by its index: 0 to 2 are texts, costs start at 3. A
 * touch on the page, the hiding keyboard and a picked rate lead to calculate, which leaves the
 * unrounded total in totoalPrice_. confirm recomputes before it reads that total, and reset
 * rebuilds the form from nothing.
 */
#include "quotes/PLAdditionalAgreementsViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StringPicker.h"
#include "quotes/PLQuoteBottomBar.h"
#include "quotes/PLQuoteLinePricing.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kBandHeight = 35;
constexpr double kRowHeight = 50;
constexpr double kBottomBarHeight = PLQuoteBottomBar::kHeight;
// Indexes of the first and last cost field in the full form: labour 3, main material 4, auxiliary
// material and machinery 5, combined fee 6. They follow the row order in buildForm, so inserting
// or moving a row there means changing them.
constexpr size_t kFirstCost = 3;
constexpr size_t kLastCost = 6;
// Places kept by the exact totals before the shown rounding to the fen.
constexpr int kExactPlaces = 10;

// Row n holds the rate n + 1: row 0 reads "1%" and row 19 reads "20%". The text, sign included, is
// what goes into the field.
std::vector<std::string> rateRows() {
  std::vector<std::string> rows;
  for (int rate = 1; rate <= 20; ++rate) rows.push_back(std::to_string(rate) + "%");
  return rows;
}

// The 9% row, where the picker opens.
constexpr int64_t kDefaultRateRow = 8;

// A text for which PLQuoteLine::amount has no value counts as 0 here, so a rate not yet picked
// gives no tax.
PLDecimal amountOf(const std::string& text) {
  return PLQuoteLine::amount(text).value_or(PLDecimal());
}

}  // namespace

PLAdditionalAgreementsViewController::PLAdditionalAgreementsViewController() = default;
PLAdditionalAgreementsViewController::~PLAdditionalAgreementsViewController() = default;

// ---- building the view ----

void PLAdditionalAgreementsViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("协议外内容");
  const auto user = PLSingleton::shareInstance().user();
  // Settled before setupUI because buildForm, calculate and confirm branch on it. Without a
  // signed-in user the full form is built.
  shortForm_ = user && user->anjuType;
  setupUI();
  auto weak = weakSelf<PLAdditionalAgreementsViewController>();
  // This object owns the observer bag, so the handler holds it weakly; a strong capture would keep
  // the screen alive for good.
  keyboard_.observe(ui::kKeyboardWillHideNotification, [weak](const os::Notification&) {
    if (auto self = weak.lock()) self->keyboardMiss();
  });
}

void PLAdditionalAgreementsViewController::setupUI() {
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  // The rows sit in a view of their own, beside the bottom bar, so that a rebuild can empty it
  // without touching the buttons.
  form_ = std::make_shared<ui::View>();
  content->addSubview(form_);
  form_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(*content);
    make.bottom().equalTo(*content).offset(-kBottomBarHeight);
  });
  buildForm();

  auto weak = weakSelf<PLAdditionalAgreementsViewController>();
  PLQuoteBottomBar::add(*content, "重置", "确定", ui::TouchUpInside, [weak](ui::Button& button) {
    if (auto self = weak.lock()) self->buttonClick(button);
  });
}

void PLAdditionalAgreementsViewController::buildForm() {
  // Walks a copy of the list, because removing a view changes the list it is in.
  for (const auto& view : std::vector<std::shared_ptr<ui::View>>(form_->subviews()))
    view->removeFromSuperview();
  textFieldArray_.clear();
  labels_.clear();
  // These stay null in the short form, and tapView, calculate and the picker's callback test for
  // that.
  taxesTextField_.reset();
  totalPriceTextField_.reset();
  totalAllPriceTextField_.reset();

  addBand("基本信息", 0);
  // y is the top of the next band or row. In the full form the first band ends at 35, its three
  // rows at 185, the cost band at 220, the four costs at 420 and the last three rows at 570.
  double y = kBandHeight;
  for (const char* text : {"项目名称", "项目特征", "计量单位"}) {
    addRow({text, true, false, "请输入"}, y);
    y += kRowHeight;
  }
  addBand(
      shortForm_ ? "费用信息（费用计量单位均为元）" : "费用信息（除税金外，费用计量单位均为元）",
      y);
  y += kBandHeight;
  if (shortForm_) {
    // The single price takes index 3, the place of the labour cost in the full form, which lets
    // confirm read it by the same index.
    addRow({"人工费(含辅材费)", true, true, "请输入"}, y);
    return;
  }
  for (const char* text : {"人工费", "主材费", "辅材机械费", "综合费"}) {
    addRow({text, true, true, "请输入"}, y);
    y += kRowHeight;
  }
  addRow({"税金百分率", false, false, "请选择"}, y);
  // back() is the row just added, so the pointer has to be taken before the next addRow.
  taxesTextField_ = textFieldArray_.back();
  y += kRowHeight;
  addRow({"税金金额(自动计算)", false, false, "--"}, y);
  totalPriceTextField_ = textFieldArray_.back();
  y += kRowHeight;
  addRow({"合计单价(元)", false, false, "--"}, y);
  totalAllPriceTextField_ = textFieldArray_.back();
}

void PLAdditionalAgreementsViewController::addBand(const std::string& text, double y) {
  const double width = PLScreenWidth();
  auto band = std::make_shared<ui::View>(ui::Rect(0, y, width, kBandHeight));
  band->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  auto label = std::make_shared<ui::Label>(ui::Rect(15, 0, width - 30, kBandHeight));
  label->setText(text);
  label->setFont(PLRegularFont(15));
  label->setTextColor(PLColorFromHex("#bbbbbb"));
  band->addSubview(label);
  form_->addSubview(band);
}

void PLAdditionalAgreementsViewController::addRow(const Row& row, double y) {
  const double width = PLScreenWidth();
  auto view = std::make_shared<ui::View>(ui::Rect(0, y, width, kRowHeight));
  view->setBackgroundColor(ui::Color::whiteColor());
  auto label = std::make_shared<ui::Label>(ui::Rect(15, 0, width / 2 - 15, kRowHeight));
  label->setText(row.label);
  label->setFont(PLRegularFont(14));
  view->addSubview(label);
  // The rate row is recognised by its caption. The text must match the one in buildForm exactly,
  // or the row gets neither arrow nor tap.
  const bool picker = std::string(row.label) == "税金百分率";
  auto field = std::make_shared<ui::TextField>(
      ui::Rect(width / 2, 0, width / 2 - (picker ? 35 : 15), kRowHeight));
  field->setPlaceholder(row.placeholder);
  field->setFont(PLRegularFont(14));
  field->setTextAlignment(ui::TextAlignment::Right);
  // The size before the push at the end is the index this field is about to take, so tag, field
  // and caption agree.
  field->setTag(static_cast<long>(textFieldArray_.size()));
  if (row.decimal) field->setKeyboardType(ui::KeyboardType::DecimalPad);
  if (!row.editable) {
    field->setEnabled(false);
    // The row takes the touch.
    field->setUserInteractionEnabled(false);
  }
  view->addSubview(field);
  if (picker) {
    auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
    arrow->setFrame(ui::Rect(width - 23, (kRowHeight - 14) / 2, 8, 14));
    view->addSubview(arrow);
    auto weak = weakSelf<PLAdditionalAgreementsViewController>();
    view->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->tapView();
        }));
  }
  auto line = std::make_shared<ui::View>(ui::Rect(15, kRowHeight - 0.5, width - 30, 0.5));
  line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  view->addSubview(line);
  form_->addSubview(view);
  textFieldArray_.push_back(field);
  labels_.emplace_back(row.label);
}

std::string PLAdditionalAgreementsViewController::label(size_t field) const {
  return field < labels_.size() ? labels_[field] : std::string();
}

// ---- reactions ----

void PLAdditionalAgreementsViewController::touchesBegan(const ui::Touches&, const ui::Event&) {
  recompute();
}

void PLAdditionalAgreementsViewController::keyboardMiss() {
  recompute();
}

void PLAdditionalAgreementsViewController::tapView() {
  OS_ASSERT_MAIN_THREAD();
  if (!taxesTextField_) return;
  view()->endEditing(true);
  auto weak = weakSelf<PLAdditionalAgreementsViewController>();
  ui::StringPicker::show("选择税金", rateRows(), kDefaultRateRow,
                         [weak](int64_t, const std::string& text) {
                           auto self = weak.lock();
                           // The field is looked up again through self instead of being captured,
                           // so a rate picked after a rebuild reaches the field now on screen.
                           if (!self || !self->taxesTextField_) return;
                           self->taxesTextField_->setText(text);
                           self->calculate();
                         });
}

void PLAdditionalAgreementsViewController::recompute() {
  view()->endEditing(true);
  calculate();
}

void PLAdditionalAgreementsViewController::calculate() {
  // The short form has no rate, tax or unit total to show.
  if (shortForm_ || !taxesTextField_) return;
  // The sum stays optional through the arithmetic. If the result has no value, no division is made
  // and totoalPrice_ falls back to 0.
  std::optional<PLDecimal> sum = PLDecimal();
  for (size_t i = kFirstCost; i <= kLastCost && i < textFieldArray_.size(); ++i)
    sum = sum + PLQuoteLine::amount(textFieldArray_[i]->text());
  const auto rate = amountOf(taxesTextField_->text());
  const auto hundred = PLDecimal(100);
  // Multiplies first and divides by 100 last, so a fraction can only be cut in the division. Costs
  // of 200 at a rate of 9 give 200 * 109 = 21800 and 200 * 9 = 1800, that is a total of 218 and a
  // tax of 18.
  const auto withTax = sum * (std::optional<PLDecimal>(hundred) + rate);
  const auto tax = sum * std::optional<PLDecimal>(rate);
  const auto total = withTax ? PLDecimal::divide(*withTax, hundred, kExactPlaces) : std::nullopt;
  const auto taxAmount = tax ? PLDecimal::divide(*tax, hundred, kExactPlaces) : std::nullopt;
  // Keeps the total before the two-place rounding that the fields show.
  totoalPrice_ = total.value_or(PLDecimal());
  totalAllPriceTextField_->setText(PLQuoteLine::twoPlaces(total));
  totalPriceTextField_->setText(PLQuoteLine::twoPlaces(taxAmount));
}

void PLAdditionalAgreementsViewController::buttonClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == 0)
    reset();
  else
    confirm();
}

void PLAdditionalAgreementsViewController::confirm() {
  // A cost typed last, with the keyboard still up, counts.
  recompute();
  const auto& fields = textFieldArray_;
  // The computed fields of the full form are not typed; the short form's labour price is
  // guarded by the zero test below.
  const size_t checked = shortForm_ ? kFirstCost : fields.size() - 3;
  // Stops at the first empty field and names it. The full form has ten fields, so 0 to 6 are
  // checked and a rate left unpicked passes; the short form checks 0 to 2.
  for (size_t i = 0; i < checked && i < fields.size(); ++i) {
    if (fields[i]->text().empty()) {
      PLToast::shareInstance().showMessage(os::format("请填写%@", label(i)));
      return;
    }
  }
  auto target = delegate.lock();
  if (!target) return;
  auto item = PLSubClassifyModel::model();
  const auto text = [&](size_t i) { return i < fields.size() ? fields[i]->text() : std::string(); };
  item->repairTitle = text(0);
  item->repairDetail = text(1);
  item->unit = text(2);
  item->laborContainMaterialCost = text(3);
  std::optional<PLDecimal> sum = PLDecimal();
  if (shortForm_) {
    sum = PLQuoteLine::amount(text(3));
  } else {
    item->laborCost = text(3);
    item->majorMaterialCost = text(4);
    item->supportMaterialCost = text(5);
    item->sumCost = text(6);
    const std::string tax = totalPriceTextField_->text();
    item->taxRate = tax.empty() ? std::string("0") : tax;
    for (size_t i = kFirstCost; i <= kLastCost; ++i) sum = sum + PLQuoteLine::amount(text(i));
  }
  // calculate returns at once in the short form, so totoalPrice_ is still 0 there and the typed
  // labour price is used: 80 becomes "80.00". In the full form the plain sum stands in when the
  // computed total is 0.
  const PLDecimal unitTotal = totoalPrice_.isZero() ? sum.value_or(PLDecimal()) : totoalPrice_;
  const std::string shown = unitTotal.toString(2);
  item->sumUnitPrice = shown;
  item->totalPrice = shown;
  // Has to follow the assignments above: it overwrites the unit price with zero while totalPrice
  // keeps the labour price.
  if (shortForm_) {
    item->sumUnitPrice = "0.00";
    item->laborCost = "0.00";
  }
  // Tests the rounded text and not the exact value, so a price of 0.004, which becomes "0.00", is
  // refused too.
  if (PLQuoteLine::amount(item->totalPrice).value_or(PLDecimal()).isZero()) {
    PLToast::shareInstance().showMessage(shortForm_ ? "人工费(含辅材费)不能为0" : "合计不能为0");
    return;
  }
  // The quantity is fixed at one, which is why totalPrice could be taken straight from the unit
  // total.
  item->engineeringAmount = "1";
  item->defaultCount = "1";
  item->projectClassify = model ? model->key : std::nullopt;
  item->projectSubClassify = subModel ? subModel->key : std::nullopt;
  item->agreementType = 1;
  target->addModel(item);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLAdditionalAgreementsViewController::reset() {
  auto alert = ui::AlertController::make(
      std::string("重置选项"),
      std::string("重置后将清空已编辑的所有内容，且不可撤回。确认要重置内容？"),
      ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("暂不重置", ui::AlertActionStyle::Cancel));
  auto weak = weakSelf<PLAdditionalAgreementsViewController>();
  alert->addAction(
      ui::AlertAction::make("确定重置", ui::AlertActionStyle::Destructive, [weak](auto&&...) {
        auto self = weak.lock();
        if (!self) return;
        self->view()->endEditing(true);
        // Goes back to 0 together with the fields, since confirm prefers a non-zero value here to
        // the sum.
        self->totoalPrice_ = PLDecimal();
        self->buildForm();
      }));
  present(alert, true);
}
