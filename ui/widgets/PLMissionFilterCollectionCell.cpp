/*
 * Builds and lays out one option cell: a tinted, rounded background, hidden at first, beneath a
 * button that carries the text. The constructor sets up both views once and layoutSubviews()
 * stretches them to the content view, so they follow the cell's size.
 */
#include "ui/widgets/PLMissionFilterCollectionCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionFilterCollectionCell> PLMissionFilterCollectionCellNib(
    "PLMissionFilterCollectionCell");
}

PLMissionFilterCollectionCell::PLMissionFilterCollectionCell() {
  auto& content = contentView();
  backView_ = std::make_shared<ui::View>();
  backView_->setBackgroundColor(PLColorFromHex("#E5F8F4"));
  backView_->layer().setCornerRadius(4);
  backView_->setHidden(true);
  // Added before the button so that it lies behind it; in the other order the tint would cover the
  // text once shown.
  content.addSubview(backView_);

  contentButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  contentButton_->setUserInteractionEnabled(false);
  contentButton_->titleLabel().setFont(PLRegularFont(13));
  contentButton_->setTitleColor(PLColorFromHex("#333333"));
  // The green title needs the button's selected state, which is separate from the background's
  // hidden flag.
  contentButton_->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateSelected);
  contentButton_->layer().setCornerRadius(4);
  contentButton_->layer().setBorderWidth(0.5);
  contentButton_->layer().setBorderColor(PLColorFromHex("#F0F0F0"));
  content.addSubview(contentButton_);
}

void PLMissionFilterCollectionCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  backView_->setFrame(contentView().bounds());
  contentButton_->setFrame(contentView().bounds());
}
