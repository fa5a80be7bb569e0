/*
 * Builds an album row in code, a square picture with two stacked labels to its right, and
 * registers the class under its identifier; the list fills in the content through the accessors.
 */
#include "ui/photos/PLAlbumImageCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
// Registered during static initialisation, under the same identifier that PLChooseAlbumPoperView
// passes to nibWithName.
ui::RegisterNib<PLAlbumImageCell> PLAlbumImageCellNib(PLAlbumImageCell::kIdentifier);
}

PLAlbumImageCell::PLAlbumImageCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  imgView_ = std::make_shared<ui::ImageView>();
  imgView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  // Aspect fill lets a poster that is not square spill over its view, so the excess is clipped.
  imgView_->setClipsToBounds(true);
  albumNameLb_ = std::make_shared<ui::Label>();
  albumNameLb_->setFont(PLRegularFont(16));
  albumNameLb_->setTextColor(PLColorFromHex("#333333"));
  numLabel_ = std::make_shared<ui::Label>();
  numLabel_->setFont(PLRegularFont(13));
  numLabel_->setTextColor(PLColorFromHex("#999999"));
  contentView().addSubview(imgView_);
  contentView().addSubview(albumNameLb_);
  contentView().addSubview(numLabel_);
  imgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{kPosterSide, kPosterSide});
  });
  // The name ends 2 above the centre line and the number starts 4 below it, which keeps them 6
  // apart at any row height.
  albumNameLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(imgView_->rightAnchor()).offset(12);
    make.right().equalTo(contentView()).offset(-PLCommonMargin);
    make.bottom().equalTo(contentView().centerYAnchor()).offset(-2);
  });
  numLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(albumNameLb_->leftAnchor());
    make.right().equalTo(contentView()).offset(-PLCommonMargin);
    make.top().equalTo(contentView().centerYAnchor()).offset(4);
  });
}

PLAlbumImageCell::~PLAlbumImageCell() = default;
