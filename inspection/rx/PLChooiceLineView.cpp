/*
 * Builds a white form row once in the constructor and positions its parts in layoutSubviews from
 * the title's own size. Callers set the title and value through the header's accessors; the value
 * starts with a prompt. The subviews get no frames at construction, so the row depends on a layout
 * pass to place them.
 */
#include "inspection/rx/PLChooiceLineView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kTitleLeft = 20;
constexpr double kValueGap = 64;
constexpr double kValueRight = 30;
constexpr double kArrowSize = 12;

}  // namespace

PLChooiceLineView::PLChooiceLineView(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  leftLable_ = std::make_shared<ui::Label>();
  leftLable_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  leftLable_->setTextColor(PLColorFromHex(std::string(PLGray666Hex)));
  addSubview(leftLable_);
  rightLable_ = std::make_shared<ui::Label>();
  rightLable_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  rightLable_->setTextColor(PLColorFromHex(std::string(PLGray999Hex)));
  rightLable_->setTextAlignment(ui::TextAlignment::Right);
  rightLable_->setText("请选择");
  addSubview(rightLable_);
  nextImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  addSubview(nextImgView_);
  line_ = std::make_shared<ui::View>();
  line_->setBackgroundColor(PLColorFromHex(std::string("#F0F0F0")));
  addSubview(line_);
}

void PLChooiceLineView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = bounds().width();
  const double height = bounds().height();
  const ui::Size title = leftLable_->intrinsicContentSize();
  leftLable_->setFrame(
      ui::Rect(kTitleLeft, (height - title.height) / 2, title.width, title.height));
  const double valueLeft = kTitleLeft + title.width + kValueGap;
  // A title 56 wide in a row 375 wide puts the value at 140 and gives it 375 - 30 - 140 = 205. A
  // long title in a narrow row would make this negative, so it stops at zero.
  const double valueWidth = std::max(0.0, width - kValueRight - valueLeft);
  rightLable_->setFrame(ui::Rect(valueLeft, 0, valueWidth, height));
  nextImgView_->setFrame(ui::Rect(valueLeft + valueWidth + 10, (height - kArrowSize) / 2,
                                  kArrowSize * 0.6, kArrowSize));
  line_->setFrame(ui::Rect(15, height - 0.5, std::max(0.0, width - 30), 0.5));
}
