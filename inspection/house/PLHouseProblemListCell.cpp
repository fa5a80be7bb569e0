/*
 * Builds the row's views in the constructor and places them in layoutSubviews, where the
 * visibility of the batch mark decides the left edge. The list controller fills the views, shows
 * or hides the mark and then asks for a new layout.
 */
#include "inspection/house/PLHouseProblemListCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLHouseProblemListCell> PLHouseProblemListCellNib(
    PLHouseProblemListCell::kIdentifier);
}  // namespace

PLHouseProblemListCell::PLHouseProblemListCell() {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto& content = contentView();
  selectImageView_ = std::make_shared<ui::ImageView>();
  content.addSubview(selectImageView_);
  imgView_ = std::make_shared<ui::ImageView>();
  content.addSubview(imgView_);
  titleLb_ = std::make_shared<ui::Label>();
  titleLb_->setFont(PLSemiboldFont(15));
  titleLb_->setTextColor(PLColorFromHex("#333333"));
  content.addSubview(titleLb_);
  descriptionLb_ = std::make_shared<ui::Label>();
  descriptionLb_->setFont(PLRegularFont(13));
  descriptionLb_->setTextColor(PLColorFromHex("#666666"));
  content.addSubview(descriptionLb_);
  timeLabel_ = std::make_shared<ui::Label>();
  timeLabel_->setFont(PLRegularFont(12));
  timeLabel_->setTextColor(PLColorFromHex("#999999"));
  content.addSubview(timeLabel_);
}

void PLHouseProblemListCell::layoutSubviews() {
  // The base class goes first, so that the content view has its size before it is measured.
  ui::TableViewCell::layoutSubviews();
  const double width = contentView().bounds().size.width;
  // The batch mark takes the left edge when it shows; the rest moves right of it.
  const double left = selectImageView_->isHidden() ? 15 : 45;
  // The mark is centred in the 100 point row: 40 above, 20 high, 40 below.
  selectImageView_->setFrame(ui::Rect(15, 40, 20, 20));
  imgView_->setFrame(ui::Rect(left, 15, 40, 40));
  // At a width of 375 the texts start at 67 and are 293 wide; with the mark they start at 97 and
  // are 263 wide.
  const double textLeft = left + 52;
  titleLb_->setFrame(ui::Rect(textLeft, 15, width - textLeft - 15, 21));
  descriptionLb_->setFrame(ui::Rect(textLeft, 42, width - textLeft - 15, 18));
  timeLabel_->setFrame(ui::Rect(textLeft, 68, width - textLeft - 15, 17));
}
