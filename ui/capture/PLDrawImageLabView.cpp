/*
 * Sizes and lays out a text box with a close button over its corner. fittingSize adds the insets
 * and the overhang to the text's size, and layoutSubviews takes the same amounts off again, so
 * both must go on using the same constants. A tap on the button is only reported through
 * didCloseItem_; removing the view is left to its owner.
 */
#include "ui/capture/PLDrawImageLabView.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"

namespace {

constexpr double kCorner = 18;  // the close button's overhang above and right of the box
constexpr double kTextInsetX = 15;
constexpr double kTextInsetY = 10;
constexpr double kCloseSide = 36;

}  // namespace

PLDrawImageLabView::PLDrawImageLabView() {
  backView_ = std::make_shared<ui::View>();
  backView_->setBackgroundColor(ui::Color(0, 0, 0, 0.65));
  backView_->layer().setCornerRadius(3);
  addSubview(backView_);
  contentLab_ = std::make_shared<ui::Label>();
  contentLab_->setTextColor(ui::Color::whiteColor());
  contentLab_->setFont(ui::Font::systemFont(12));
  contentLab_->setNumberOfLines(0);
  backView_->addSubview(contentLab_);
  btnHidde_ = ui::Button::make(ui::ButtonType::Custom);
  btnHidde_->setImage(ui::Image::named("pl_drawimage_edite_close"), ui::StateNormal);
  btnHidde_->addAction(
      [this](ui::Control&) {
        if (didCloseItem_) {
          // The callback may remove this view or replace didCloseItem_ while it runs, so both are
          // held until it returns.
          auto keep = shared_from_this();
          auto block = didCloseItem_;
          block(*this);
        }
      },
      ui::TouchUpInside);
  addSubview(btnHidde_);
}

void PLDrawImageLabView::setHiddenOrShow(bool hidden) {
  OS_ASSERT_MAIN_THREAD();
  hiddenOrShow_ = hidden;
  btnHidde_->setHidden(hidden);
}

ui::Size PLDrawImageLabView::fittingSize(double maxWidth) const {
  // For a maximum of 200 the text gets 200 - 18 - 30 = 152. Text 300 wide wraps at 152 and fills
  // the 200; text 60 wide needs 108. The height is measured at the width chosen.
  const double room = std::max(0.0, maxWidth - kCorner - 2 * kTextInsetX);
  const ui::Size natural = contentLab_->intrinsicContentSize();
  const double textWidth = std::min(natural.width, room);
  const double textHeight = contentLab_->intrinsicContentSizeForWidth(textWidth).height;
  return {textWidth + 2 * kTextInsetX + kCorner, textHeight + 2 * kTextInsetY + kCorner};
}

void PLDrawImageLabView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Size size = bounds().size;
  backView_->setFrame({0, kCorner, size.width - kCorner, size.height - kCorner});
  const ui::Size back = backView_->bounds().size;
  contentLab_->setFrame({kTextInsetX, kTextInsetY, std::max(0.0, back.width - 2 * kTextInsetX),
                         std::max(0.0, back.height - 2 * kTextInsetY)});
  // A side of twice kCorner centres the button exactly on the box's top-right corner.
  btnHidde_->setFrame({size.width - kCloseSide, 0, kCloseSide, kCloseSide});
}
