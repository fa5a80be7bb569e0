#include "account/PLPersonalBasicInfoTableViewCell.h"

#include <algorithm>

#include "ui/style/PLConstants.h"

namespace {
constexpr double kSideMargin = 15;
constexpr double kValueGap = 3;
}  // namespace

PLPersonalBasicInfoTableViewCell::PLPersonalBasicInfoTableViewCell(ui::TableViewCellStyle style)
    : ui::TableViewCell(style, kIdentifier) {
  titleNameLab_ = std::make_shared<ui::Label>();
  titleNameLab_->setFont(PLSemiboldFont(14));
  contentView().addSubview(titleNameLab_);
  rightArrowImg_ = std::make_shared<ui::ImageView>();
  contentView().addSubview(rightArrowImg_);
  rightContent_ = std::make_shared<ui::Label>();
  rightContent_->setFont(PLRegularFont(14));
  rightContent_->setTextColor(PLRGBColor(102, 102, 102));
  rightContent_->setTextAlignment(ui::TextAlignment::Right);
  contentView().addSubview(rightContent_);
  bottomLine_ = std::make_shared<ui::View>();
  bottomLine_->setBackgroundColor(PLLightGrayBackgroundColor());
  contentView().addSubview(bottomLine_);
}

void PLPersonalBasicInfoTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  const ui::Size title = titleNameLab_->sizeThatFits({b.width(), b.height()});
  titleNameLab_->setFrame(
      ui::Rect(kSideMargin, (b.height() - title.height) / 2, title.width, title.height));
  auto image = rightArrowImg_->image();
  const ui::Size arrow = image ? image->size() : ui::Size{0, 0};
  const double arrowX = b.width() - kSideMargin - arrow.width;
  rightArrowImg_->setFrame(
      ui::Rect(arrowX, (b.height() - arrow.height) / 2, arrow.width, arrow.height));
  const double valueRight = arrowX - kValueGap;
  const double valueLeft = kSideMargin + title.width + kValueGap;
  const ui::Size value = rightContent_->sizeThatFits({b.width(), b.height()});
  const double valueWidth = std::min(value.width, std::max(0.0, valueRight - valueLeft));
  rightContent_->setFrame(
      ui::Rect(valueRight - valueWidth, (b.height() - value.height) / 2, valueWidth, value.height));
  bottomLine_->setFrame(
      ui::Rect(kSideMargin, b.height() - 0.5, std::max(0.0, b.width() - 2 * kSideMargin), 0.5));
}
