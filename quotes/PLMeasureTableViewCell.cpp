/*
 * Builds the card of a measure-cost row and fills it from an item, with the pricing rules left to
 * PLQuoteLine. Filling also writes to the item, which is shared with its other holders, so showing
 * a row changes data as well as labels. Edits and deletes go out through the delegate with the
 * view's tag as index.
 */
#include "quotes/PLMeasureTableViewCell.h"

#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "quotes/PLQuoteLinePricing.h"

PLMeasureTableViewCell::PLMeasureTableViewCell(ui::TableViewCellStyle style,
                                               const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  card_ = std::make_unique<PLQuoteCard>(contentView());
  repairDetail_ = card_->addLine("项目特征", 10).value;
  remark_ = card_->addLine("备注", 10).value;
  unit_ = card_->addLine("计量单位").value;
  sumCost_ = card_->addLine("综合单价(元)").value;
  card_->addSeparator(10);
  engineeringAmount_ = card_->addAmountField("预估工程量").field;
  totalPrice_ = card_->addLine("本项目预计报价", 10).value;
  card_->finish();
  card_->deleteButton()->addAction(
      [this](ui::Control&) {
        if (auto delegate = delegate_.lock()) delegate->deleteMeasureModel(deleteBtn().tag());
      },
      ui::TouchDown);
  card_->setEndEditing([this](ui::TextField& field) {
    // The row has a single input field, so its tag is the plain row index, with no offset to undo.
    if (auto delegate = delegate_.lock()) delegate->editMeasureModel(field.tag(), field.text());
  });
}

PLMeasureTableViewCell::~PLMeasureTableViewCell() = default;

void PLMeasureTableViewCell::setModel(std::shared_ptr<PLSubClassifyModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  auto& item = *model_;
  repairTitle().setText(PLStringOrDefault(item.repairTitle, "无"));
  repairDetail_->setText(PLStringOrDefault(item.repairDetail, "无"));
  unit_->setText(PLStringOrDefault(item.unit, "无"));
  remark_->setText(PLStringOrDefault(item.remark, "无"));
  // A missing quantity leaves the field empty, while the labels around it show "无".
  engineeringAmount_->setText(item.engineeringAmount.value_or(""));
  // A unit price below one yuan means the item is priced by labour and material.
  const bool byLabour = PLQuoteLine::pricedByLabour(item);
  // byLabour picks the unit price shown here and the pricing mode of the total below; both must
  // follow the same choice, or the row would show a price its total wasn't made from.
  sumCost_->setText(
      PLQuoteLine::twoPlaces(byLabour ? item.laborContainMaterialCost : item.sumUnitPrice));
  const auto total =
      PLQuoteLine::total(item, byLabour ? PLLinePricing::LabourOnly : PLLinePricing::Plain);
  // Stores the total in the item and gives the text to show, so label and item agree.
  totalPrice_->setText(PLQuoteLine::applyTotal(item, total));
}
