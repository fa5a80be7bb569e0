/*
 * Builds a form for one material whose fields are known by position: captions() sets the order,
 * and textFieldArray_ and the field tags follow it. Picking from the library fills the first three
 * fields and makes the picked model the record being edited. Confirming checks the fields, copies
 * their texts into that record, hands it to the delegate and closes the screen. Adding or moving a
 * caption means changing kQuantityField, selectMaterialModel and confirm as well.
 */
#include "quotes/PLAddMaterialViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/process/PLDecimalInputRule.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "quotes/PLQuoteBottomBar.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kRowHeight = 56;
constexpr double kBandHeight = 12;
// Index of the quantity in captions(). From this field on, input is numeric and filtered by the
// text field delegate; the fields before it take free text.
constexpr size_t kQuantityField = 3;

// Decides whether the form has the price row. Without a user it is false, and the form has four
// fields.
bool labourOnly() {
  const auto user = PLSingleton::shareInstance().user();
  return user && user->anjuType;
}

}  // namespace

PLAddMaterialViewController::PLAddMaterialViewController() = default;
PLAddMaterialViewController::~PLAddMaterialViewController() = default;

const std::shared_ptr<PLSubMaterialModel>& PLAddMaterialViewController::materialModel() {
  // Created on demand, so a material typed in by hand has a record even if nothing was picked from
  // the library.
  if (!materialModel_) materialModel_ = PLSubMaterialModel::model();
  return materialModel_;
}

std::vector<std::string> PLAddMaterialViewController::captions() const {
  std::vector<std::string> out = {"材料名称", "品牌", "规格", "使用数量"};
  // The price must stay last: the other indexes are then the same with and without it, and confirm
  // can tell its presence from the number of fields.
  if (labourOnly()) out.emplace_back("含税总价(元)");
  return out;
}

// ---- building the view ----

void PLAddMaterialViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("工料录入");
  setupUI();
}

void PLAddMaterialViewController::setupUI() {
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  const double width = PLScreenWidth();
  auto weak = weakSelf<PLAddMaterialViewController>();

  auto first = std::make_shared<ui::View>(ui::Rect(0, 0, width, kRowHeight));
  first->setBackgroundColor(ui::Color::whiteColor());
  auto caption = std::make_shared<ui::Label>(ui::Rect(20, 0, width / 2 - 20, kRowHeight));
  caption->setText("从材料库选择");
  caption->setFont(PLRegularFont(14));
  first->addSubview(caption);
  auto go = std::make_shared<ui::TextField>(ui::Rect(width / 2, 0, width / 2 - 40, kRowHeight));
  go->setPlaceholder("去选择");
  go->setFont(PLRegularFont(14));
  go->setTextAlignment(ui::TextAlignment::Right);
  // The field only displays its placeholder. With interaction off, a touch on it goes to the row,
  // whose tap recognizer opens the library.
  go->setEnabled(false);
  go->setUserInteractionEnabled(false);
  first->addSubview(go);
  auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  arrow->setFrame(ui::Rect(width - 28, (kRowHeight - 14) / 2, 8, 14));
  first->addSubview(arrow);
  first->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapView();
      }));
  content->addSubview(first);

  // The rows start below the first one and a band, at 56 + 12 = 68. The quantity (i = 3) is at 236
  // and the price, if present, at 292.
  double y = kRowHeight + kBandHeight;
  const auto texts = captions();
  for (size_t i = 0; i < texts.size(); ++i, y += kRowHeight) {
    auto row = std::make_shared<ui::View>(ui::Rect(0, y, width, kRowHeight));
    row->setBackgroundColor(ui::Color::whiteColor());
    auto label = std::make_shared<ui::Label>(ui::Rect(20, 0, width / 2 - 20, kRowHeight));
    label->setText(texts[i]);
    label->setFont(PLRegularFont(14));
    row->addSubview(label);
    auto field =
        std::make_shared<ui::TextField>(ui::Rect(width / 2, 0, width / 2 - 20, kRowHeight));
    field->setPlaceholder("请输入");
    field->setFont(PLRegularFont(14));
    field->setTextAlignment(ui::TextAlignment::Right);
    field->setTag(static_cast<long>(i));
    if (i >= kQuantityField) {
      field->setKeyboardType(ui::KeyboardType::DecimalPad);
      field->setDelegate(self<PLAddMaterialViewController>());
    }
    row->addSubview(field);
    auto line = std::make_shared<ui::View>(ui::Rect(15, kRowHeight - 0.5, width - 30, 0.5));
    line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
    row->addSubview(line);
    content->addSubview(row);
    textFieldArray_.push_back(field);
  }

  PLQuoteBottomBar::add(*content, "取消", "确定", ui::TouchDown, [weak](ui::Button& button) {
    if (auto self = weak.lock()) self->buttonClick(button);
  });
}

// ---- reactions ----

void PLAddMaterialViewController::tapView() {
  OS_ASSERT_MAIN_THREAD();
  auto search = std::make_shared<PLSearchMaterialViewController>();
  search->delegate = self<PLAddMaterialViewController>();
  if (auto* nav = navigationController()) nav->pushViewController(search, true);
}

void PLAddMaterialViewController::selectMaterialModel(std::shared_ptr<PLSubMaterialModel> model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  // The picked object itself is kept, not a copy, so confirm later writes the edited texts into it
  // and other holders of the model see them.
  materialModel_ = std::move(model);
  const std::optional<std::string> values[] = {materialModel_->name, materialModel_->brand,
                                               materialModel_->specs};
  for (size_t i = 0; i < 3 && i < textFieldArray_.size(); ++i)
    textFieldArray_[i]->setText(values[i].value_or(""));
}

bool PLAddMaterialViewController::shouldChangeCharactersInRange(ui::TextField& textField,
                                                                os::Range range,
                                                                const std::string& replacement) {
  const auto verdict = PLJudgeAmountInput(textField.text(), range, replacement);
  if (verdict.zeroFirst) {
    // A lone point becomes "0.".
    textField.setText("0" + replacement);
    // The text has already been set here; returning true would make the field insert the typed
    // character a second time.
    return false;
  }
  return verdict.accept;
}

void PLAddMaterialViewController::buttonClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  // Tag 1 confirms; any other button leaves without calling the delegate.
  if (sender.tag() == 1) {
    confirm();
    return;
  }
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLAddMaterialViewController::confirm() {
  const auto texts = captions();
  // The first empty field in caption order is named in the message, for example "请填写品牌", and ends
  // the attempt before the record is touched. Captions are computed afresh, so the second bound
  // protects the field index should their number differ from when the form was built.
  for (size_t i = 0; i < texts.size() && i < textFieldArray_.size(); ++i) {
    if (textFieldArray_[i]->text().empty()) {
      PLToast::shareInstance().showMessage(os::format("请填写%@", texts[i]));
      return;
    }
  }
  auto& record = *materialModel();
  // Indexes 0 to 3 exist because captions() gives at least four entries and setupUI makes a field
  // for each.
  record.name = textFieldArray_[0]->text();
  record.brand = textFieldArray_[1]->text();
  record.specs = textFieldArray_[2]->text();
  record.useAmount = textFieldArray_[3]->text();
  // With four fields there is no price input, and the record keeps whatever total price it already
  // had.
  if (textFieldArray_.size() > 4) record.totalPrice = textFieldArray_[4]->text();
  // The delegate is held weakly. If it is gone the record is not delivered, but the screen closes
  // all the same.
  if (auto target = delegate.lock()) target->addMaterialModel(materialModel_);
  if (auto* nav = navigationController()) nav->popViewController(true);
}
