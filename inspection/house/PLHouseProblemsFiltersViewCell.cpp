#include "inspection/house/PLHouseProblemsFiltersViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLHouseProblemsFiltersViewCell> PLHouseProblemsFiltersViewCellNib(
    PLHouseProblemsFiltersViewCell::kNib);
}  // namespace

PLHouseProblemsFiltersViewCell::PLHouseProblemsFiltersViewCell() {
  fliterButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  fliterButton_->titleLabel().setFont(PLRegularFont(12));
  fliterButton_->setTitleColor(PLColorFromHex("#333333"), ui::StateNormal);
  fliterButton_->setTitleColor(PLColorFromHex("#00BA91"), ui::StateSelected);
  // The cell takes the tap: the collection view's selection drives the choice.
  fliterButton_->setUserInteractionEnabled(false);
  contentView().addSubview(fliterButton_);
  setChosen(false);
}

void PLHouseProblemsFiltersViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  fliterButton_->setFrame(contentView().bounds());
}

void PLHouseProblemsFiltersViewCell::configureButtonText(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  fliterButton_->setTitle(text, ui::StateNormal);
  fliterButton_->titleLabel().setLineBreakMode(ui::LineBreakMode::TruncatingTail);
  // A closing full-width bracket carries its own space on the right.
  const bool bracket = text.ends_with("）");
  fliterButton_->setTitleEdgeInsets(ui::EdgeInsets{8, 15, 8, bracket ? 7.0 : 15.0});
  fliterButton_->layer().setCornerRadius(16);
  fliterButton_->layer().setBorderWidth(0.5);
}

void PLHouseProblemsFiltersViewCell::setChosen(bool chosen) {
  OS_ASSERT_MAIN_THREAD();
  fliterButton_->setSelected(chosen);
  fliterButton_->layer().setBorderColor(PLColorFromHex(chosen ? "#00BA91" : "#F0F0F0"));
  fliterButton_->setBackgroundColor(chosen ? PLColorFromHex("#00BA91").withAlpha(0.1)
                                           : PLColorFromHex("#FFFFFF"));
}
