/*
 * Builds the card of a material row once, fills it from a model and passes edits and deletes to a
 * weakly held delegate. View tags serve as row indexes in both directions, so the owner must renew
 * them whenever a row changes its place.
 */
#include "quotes/PLMaterialTableViewCell.h"

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"

PLMaterialTableViewCell::PLMaterialTableViewCell(ui::TableViewCellStyle style,
                                                 const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  card_ = std::make_unique<PLQuoteCard>(contentView());
  brand_ = card_->addLine("供应品牌", 10).value;
  specs_ = card_->addLine("材料规格", 10).value;
  card_->addSeparator(10);
  auto quantity = card_->addAmountField("数量", 10);
  useAmount_ = quantity.field;
  // Starting tags 0 and 1 already keep the total field one above the quantity field, as for row 0.
  quantity.edit->setTag(0);
  // Decided once, when the row is built: a reused row keeps its layout.
  const auto user = PLSingleton::shareInstance().user();
  // With no signed-in user the row is built without the total field, and useTotal_ stays null.
  if (user && user->anjuType) {
    auto total = card_->addAmountField("含税总价(元)", 10);
    useTotal_ = total.field;
    total.edit->setTag(1);
  }
  card_->finish();
  card_->deleteButton()->addAction(
      [this](ui::Control&) {
        // The tag is read at the touch, not at building, so a reused row reports its present
        // index.
        if (auto delegate = delegate_.lock()) delegate->deleteMaterialModel(deleteBtn().tag());
      },
      ui::TouchDown);
  card_->setEndEditing([this](ui::TextField& field) { textFieldDidEndEditing(field); });
}

PLMaterialTableViewCell::~PLMaterialTableViewCell() = default;

void PLMaterialTableViewCell::setModel(std::shared_ptr<PLSubMaterialModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  name().setText(PLStringOrDefault(model_->name, "无"));
  brand_->setText(PLStringOrDefault(model_->brand, "无"));
  specs_->setText(PLStringOrDefault(model_->specs, "无"));
  useAmount_->setText(PLStringOrDefault(model_->useAmount, "无"));
  if (useTotal_) useTotal_->setText(PLStringOrDefault(model_->totalPrice, "无"));
}

// For row 3 the delete button and quantity field carry 3 and the total field 4. An edit tagged 3
// goes to editModel(3); one tagged 4 differs from the button's tag and goes to
// editModelByUseTotal(3).
void PLMaterialTableViewCell::textFieldDidEndEditing(ui::TextField& field) {
  auto delegate = delegate_.lock();
  if (!delegate) return;
  // The quantity field carries the row index, the total field the index plus 1.
  if (field.tag() == deleteBtn().tag())
    delegate->editModel(field.tag(), field.text());
  else
    delegate->editModelByUseTotal(field.tag() - 1, field.text());
}
