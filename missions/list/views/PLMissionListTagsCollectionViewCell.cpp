/*
 * Measures and lays out one chip from the same edge constants, so a cell given the size from
 * sizeForText leaves its label exactly the measured text width, provided the icon flag matches.
 */
#include "missions/list/views/PLMissionListTagsCollectionViewCell.h"

#include <algorithm>
#include "foundation/text/PLStringLayout.h"

#include "platform/os/MainQueue.h"

namespace {
constexpr double kEdge = 8;
constexpr double kTextLeftWithIcon = 25;
constexpr double kIconHeight = 16;
}  // namespace

PLMissionListTagsCollectionViewCell::PLMissionListTagsCollectionViewCell()
    : imageView_(std::make_shared<ui::ImageView>()), textLabel_(std::make_shared<ui::Label>()) {
  setClipsToBounds(true);
  layer().setCornerRadius(2);
  contentView().addSubview(imageView_);
  contentView().addSubview(textLabel_);
}

void PLMissionListTagsCollectionViewCell::setNeedImageViewHidden(bool hidden) {
  OS_ASSERT_MAIN_THREAD();
  needImageViewHidden_ = hidden;
  imageView_->setHidden(hidden);
  setNeedsLayout();
}

ui::Size PLMissionListTagsCollectionViewCell::sizeForText(const std::string& text,
                                                          const ui::Font& font, bool withIcon) {
  // For a text 30 points wide the chip is 25 + 30 + 8 = 63 points with an icon and 8 + 30 + 8 = 46
  // without.
  const double left = withIcon ? kTextLeftWithIcon : kEdge;
  return {left + PLString::calculateWidthWithText(text, font, kHeight) + kEdge, kHeight};
}

void PLMissionListTagsCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  double iconWidth = kIconHeight;
  // The icon keeps its proportions at height 16: a 32 by 64 image becomes 8 wide. Without an
  // image, or with one of zero height, the width stays 16 and no division takes place.
  if (auto image = imageView_->image(); image && image->size().height > 0)
    iconWidth = image->size().width * kIconHeight / image->size().height;
  imageView_->setFrame(ui::Rect(kEdge, (b.height() - kIconHeight) / 2, iconWidth, kIconHeight));
  const double left = needImageViewHidden_ ? kEdge : kTextLeftWithIcon;
  textLabel_->setFrame(ui::Rect(left, 0, std::max(0.0, b.width() - left - kEdge), b.height()));
}
