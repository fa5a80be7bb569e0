/*
 * Draws a chip from two views of equal size, a faint tint below and a bordered label above;
 * setChosen() recolours both and layoutSubviews() stretches them to the cell.
 */
#include "account/PLPersonalSatisfiedReasonCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {

// Made at program start; the name must equal the one the survey screen passes to nibWithName().
ui::RegisterNib<PLPersonalSatisfiedReasonCell> PLPersonalSatisfiedReasonCellNib(
    "PLPersonalSatisfiedReasonCell");

// Half of the survey's chip height of 32, which gives the pill shape.
constexpr double kCornerRadius = 16;
// The tint only lightens the chip: the text keeps its contrast in the accent colour.
constexpr double kTintAlpha = 0.08;

}  // namespace

PLPersonalSatisfiedReasonCell::PLPersonalSatisfiedReasonCell() {
  auto& content = contentView();
  shadowView_ = std::make_shared<ui::View>();
  // Fades this whole view, so the label is its sibling and not its child; otherwise the text would
  // fade too.
  shadowView_->setAlpha(kTintAlpha);
  shadowView_->layer().setCornerRadius(kCornerRadius);
  shadowView_->setUserInteractionEnabled(false);
  content.addSubview(shadowView_);

  lable_ = std::make_shared<ui::Label>();
  lable_->setFont(PLRegularFont(12));
  lable_->setTextAlignment(ui::TextAlignment::Center);
  lable_->layer().setBorderWidth(0.5);
  lable_->layer().setCornerRadius(kCornerRadius);
  content.addSubview(lable_);
  // Gives a new cell the plain colours before the data source sets its state.
  setChosen(false);
}

void PLPersonalSatisfiedReasonCell::setChosen(bool chosen) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Color accent = PLColorFromHex(PLMainGreenHex);
  lable_->layer().setBorderColor(chosen ? accent : PLColorFromHex("#F0F0F0"));
  lable_->setTextColor(chosen ? accent : PLColorFromHex(PLGray666Hex));
  shadowView_->setBackgroundColor(chosen ? accent : ui::Color::clear());
}

void PLPersonalSatisfiedReasonCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  shadowView_->setFrame(contentView().bounds());
  lable_->setFrame(contentView().bounds());
}
