/*
 * Fills one quote row from a PLSubClassifyModel and prices it in the same pass, so showing a row
 * also writes its total into the item. setModel picks one of three pricings: labour-only, roll or
 * plain. The stepper changes rollAmount in the item and tells the delegate, which is expected to
 * fill the row again; the row does not reprice itself. Quantity edits and deletions are only
 * reported, with the tag as the index.
 */
#include "quotes/PLApprovalEnterTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLDecimal.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "quotes/PLQuoteLinePricing.h"
#include "ui/style/PLConstants.h"

PLApprovalEnterTableViewCell::PLApprovalEnterTableViewCell(ui::TableViewCellStyle style,
                                                           const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  card_ = std::make_unique<PLQuoteCard>(contentView());
  card_->title()->setText("墙体建筑");
  repairDetail_ = card_->addLine("项目特征", 10);
  remark_ = card_->addLine("备注", 10);
  unit_ = card_->addLine("计量单位");
  laborCost_ = card_->addLine("人工费(元)");
  majorMaterialCost_ = card_->addLine("主材费(元)");
  supportMaterialCost_ = card_->addLine("辅材及机械费(元)");
  sumCost_ = card_->addLine("综合费(元)");
  taxRate_ = card_->addLine("税金(元)");
  sumUnitPrice_ = card_->addLine("合计单价(元)");
  // These placeholders match the defaults setModel uses for missing values: a word for text lines,
  // 0 for amounts.
  for (auto* line : {&repairDetail_, &remark_, &unit_}) line->value->setText("无");
  for (auto* line : {&laborCost_, &majorMaterialCost_, &supportMaterialCost_, &sumCost_, &taxRate_,
                     &sumUnitPrice_})
    line->value->setText("0");
  card_->addSeparator(10);
  buildRollBlock();
  card_->addSeparator(0);
  engineeringAmount_ = card_->addAmountField("预估工程量").field;
  totalLine_ = card_->addLine("本项目预计报价(元)", 10);
  totalPrice_ = totalLine_.value;
  totalPrice_->setText("0");
  card_->finish();
  card_->deleteButton()->addAction(
      [this](ui::Control&) {
        // The tag is read at the tap and not when the handler is made, because a reused row gets a
        // new index each time it is shown.
        if (auto delegate = delegate_.lock()) delegate->deleteModel(deleteBtn().tag());
      },
      ui::TouchDown);
  card_->setEndEditing([this](ui::TextField& field) {
    if (auto delegate = delegate_.lock()) delegate->editModel(field.tag(), field.text());
  });
}

PLApprovalEnterTableViewCell::~PLApprovalEnterTableViewCell() = default;

void PLApprovalEnterTableViewCell::buildRollBlock() {
  addMinusCostView_ = std::make_shared<ui::View>();
  // The lowest control in the block, the stepper, starts at 55 and is 25 high, so it ends at 80
  // and leaves 10 of the 90 points below it.
  card_->addBlock(addMinusCostView_, kRollBlockHeight);
  auto& block = *addMinusCostView_;
  auto defaultCaption = PLQuoteCard::smallLabel("协议默认值");
  defaultCountLab_ = PLQuoteCard::smallLabel("无");
  addMinusCostTitleLab_ = PLQuoteCard::smallLabel("每次增减基本费用");
  auto stepCaption = PLQuoteCard::smallLabel("增减后总量");
  numberButton_ = PLNumberButton::numberButtonWithFrame({0, 0, 100, 25});
  numberButton_->setImageWithIncreaseImage(ui::Image::named("add_btn"),
                                           ui::Image::named("minus_btn"));
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
           defaultCaption, defaultCountLab_, addMinusCostTitleLab_, stepCaption, numberButton_})
    block.addSubview(view);
  defaultCaption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(block).offset(15);
    make.top().equalTo(block).offset(10);
  });
  // The default count and the stepper both start 20 left of the centre, which makes them one
  // column of values.
  defaultCountLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(block.centerXAnchor()).offset(-20);
    make.top().equalTo(*defaultCaption);
  });
  addMinusCostTitleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(block).offset(15);
    make.right().equalTo(block).offset(-15);
    make.top().equalTo(block).offset(32);
  });
  numberButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(block.centerXAnchor()).offset(-20);
    make.top().equalTo(block).offset(55);
    make.width().equalTo(100);
    make.height().equalTo(25);
  });
  stepCaption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(block).offset(15);
    make.centerY().equalTo(*numberButton_);
  });
}

void PLApprovalEnterTableViewCell::setModel(std::shared_ptr<PLSubClassifyModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  // A null item leaves the texts of the previous fill in place.
  if (!model_) return;
  auto& item = *model_;
  // Empty text counts as no amount. With rollAmount "" and rollDefaultCount "15" the stepper
  // starts at 15, and the roll total below is worked out with the same 15, although rollAmount
  // itself stays empty until the stepper is used.
  const bool hasRollAmount = item.rollAmount && !item.rollAmount->empty();
  const std::optional<std::string> current =
      hasRollAmount ? item.rollAmount : item.rollDefaultCount;
  numberButton_->setCurrentNumber(current.value_or(""));
  // Without a step the stepper moves by 1.
  numberButton_->setAddReduceValue(item.rollStep && !item.rollStep->empty() ? *item.rollStep : "1");
  std::weak_ptr<PLSubClassifyModel> weakItem = model_;
  numberButton_->setNumberBlock([this, weakItem](const std::string& value) {
    // Only the item this row shows now takes the change.
    if (weakItem.lock() == model_) stepperChanged(value);
  });

  card_->title()->setText(PLStringOrDefault(item.repairTitle, "无"));
  repairDetail_.value->setText(PLStringOrDefault(item.repairDetail, "无"));
  remark_.value->setText(PLStringOrDefault(item.remark, "无"));
  unit_.value->setText(PLStringOrDefault(item.unit, "无"));
  laborCost_.value->setText(PLStringOrDefault(item.laborCost, "0"));
  majorMaterialCost_.value->setText(PLStringOrDefault(item.majorMaterialCost, "0"));
  supportMaterialCost_.value->setText(PLStringOrDefault(item.supportMaterialCost, "0"));
  sumCost_.value->setText(PLStringOrDefault(item.sumCost, "0"));
  taxRate_.value->setText(PLStringOrDefault(item.taxRate, "0"));
  engineeringAmount_->setText(item.engineeringAmount.value_or(""));
  // A missing roll field shows as nothing rather than a placeholder word.
  const auto text = [](const std::optional<std::string>& t) { return t.value_or(""); };
  addMinusCostTitleLab_->setText("每次增减" + text(item.rollStep) + text(item.rollUnit) +
                                 "基本费用:" + text(item.rollUnitPrice) + "元");
  defaultCountLab_->setText(text(item.rollDefaultCount) + text(item.rollUnit));

  const auto user = PLSingleton::shareInstance().user();
  // Nothing here turns the flag off again: showLabourOnly has no counterpart that brings the
  // hidden lines back.
  if (user && user->anjuType) labourOnly_ = true;
  const bool roll = PLQuoteLine::isRollPriced(item);
  addMinusCostView_->setHidden(!roll);
  // Hiding a view does not release its space in a constraint layout, so the height has to go to 0
  // as well and back to the full height when a reused row needs the block.
  PLQuoteCard::setBlockHeight(*addMinusCostView_, roll ? kRollBlockHeight : 0);
  // Labour-only pricing wins over roll pricing. The roll block may still be visible, but its
  // amount is not passed to the total.
  if (labourOnly_) {
    showLabourOnly();
    sumUnitPrice_.value->setText(PLQuoteLine::twoPlaces(item.laborContainMaterialCost));
    totalPrice_->setText(
        PLQuoteLine::applyTotal(item, PLQuoteLine::total(item, PLLinePricing::LabourOnly)));
    return;
  }
  sumUnitPrice_.value->setText(PLQuoteLine::twoPlaces(item.sumUnitPrice));
  // The amount handed over is the one the stepper shows, which may be the agreement's default.
  const auto total = roll ? PLQuoteLine::total(item, PLLinePricing::Roll, current)
                          : PLQuoteLine::total(item, PLLinePricing::Plain);
  totalPrice_->setText(PLQuoteLine::applyTotal(item, total));
}

void PLApprovalEnterTableViewCell::showLabourOnly() {
  for (auto* line :
       {&laborCost_, &majorMaterialCost_, &supportMaterialCost_, &sumCost_, &taxRate_}) {
    line->caption->setHidden(true);
    line->value->setHidden(true);
  }
  sumUnitPrice_.caption->setText("人工费(含辅材费)");
  // The caption moves up to just below the unit line, since the five lines between them are
  // hidden. Remaking replaces the earlier constraints; adding new ones at each fill would pile up
  // conflicting positions.
  sumUnitPrice_.caption->remakeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(card_->card()).offset(15);
    make.top().equalTo(unit_.value->bottomAnchor()).offset(5);
  });
}

void PLApprovalEnterTableViewCell::stepperChanged(const std::string& value) {
  OS_ASSERT_MAIN_THREAD();
  const std::string n = removeAllZero(value);
  // A whole value is stored without a point; another keeps its digits.
  model_->rollAmount = n;
  // The delegate's numModel fills the visible rows again, and it is that setModel call which
  // stores the new line total.
  if (auto delegate = delegate_.lock()) delegate->numModel(1);
}

std::string PLApprovalEnterTableViewCell::removeAllZero(const std::string& text) {
  const auto value = PLDecimal::leading(text);
  // Text that does not start with a readable number comes back unchanged.
  return value ? value->toString() : text;
}
