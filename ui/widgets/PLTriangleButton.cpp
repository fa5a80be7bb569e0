/*
 * Keeps a type, an open flag and a title, and derives arrow, colours, alignment and insets from
 * them in one redraw routine. The setters, a tap and the layout pass all end in that routine, so
 * the look follows both the state and the current size. The redraw writes just the values that
 * differ, which lets the layout pass call it without scheduling passes forever. It works in three
 * steps: style, then measurement of the title, then insets that place title and arrow.
 */
#include "ui/widgets/PLTriangleButton.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kOpenArrow = "online_greenarrow";
constexpr const char* kClosedArrow = "online_greyarrow";

// Setters that leave an equal value alone: the redraw runs inside the layout pass, and every
// real change schedules another pass.
void setInsetsIfChanged(ui::Button& button, const ui::EdgeInsets& image,
                        const ui::EdgeInsets& title) {
  if (button.imageEdgeInsets() != image) button.setImageEdgeInsets(image);
  if (button.titleEdgeInsets() != title) button.setTitleEdgeInsets(title);
}

}  // namespace

PLTriangleButton::PLTriangleButton() : PLTriangleButton(ui::Rect()) {}

PLTriangleButton::PLTriangleButton(const ui::Rect& frame) : ui::Button(ui::ButtonType::Custom) {
  setFrame(frame);
  // The button is its own target, so a tap changes the state before the owner's block hears of it.
  addTarget(
      this, [this](ui::Control&) { touchMySelfAction(); }, ui::TouchUpInside);
}

void PLTriangleButton::configtriangleType(uint64_t type) {
  OS_ASSERT_MAIN_THREAD();
  triangleType_ = type;
  changeState();
}

void PLTriangleButton::setTitle(const std::string& title) {
  OS_ASSERT_MAIN_THREAD();
  // The one-argument setTitle of this class hides the base overloads, so the base call has to be
  // qualified.
  ui::Button::setTitle(title, ui::StateNormal);
  changeState();
}

// Changes the state from code without calling the owner's block; only touchMySelfAction reports a
// change.
void PLTriangleButton::settriangleOpen(bool open) {
  OS_ASSERT_MAIN_THREAD();
  open_ = open;
  changeState();
}

void PLTriangleButton::touchResultState(std::function<void(bool)> block) {
  OS_ASSERT_MAIN_THREAD();
  openState_ = std::move(block);
}

void PLTriangleButton::touchMySelfAction() {
  OS_ASSERT_MAIN_THREAD();
  settriangleOpen(!open_);
  changeState();
  if (openState_) openState_(open_);
}

void PLTriangleButton::layoutSubviews() {
  // The base class lays out first. The insets depend on width and height, so they are derived
  // again here whenever the size may have changed.
  ui::Button::layoutSubviews();
  changeState();
}

void PLTriangleButton::changeState() {
  double W = frame().width(), H = frame().height();
  ui::Color color = PLColorFromHex(PLBlackHex);
  if (triangleType_ == 0) {
    if (contentHorizontalAlignment() != ui::ContentHorizontalAlignment::Center)
      setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Center);
  } else {
    // Type 1 keeps the grey arrow even while open; the other non-zero types switch to the green
    // one.
    auto arrow = ui::Image::named(triangleType_ != 1 && open_ ? kOpenArrow : kClosedArrow);
    for (unsigned state : {ui::StateNormal, ui::StateHighlighted})
      if (imageForState(state) != arrow) setImage(arrow, state);
    if (triangleType_ == 1) color = PLColorFromHex(PLWhiteHex);
  }
  ui::Font font = PLRegularFont(16);
  // The font must be in place before the title is measured below, or the width and height would
  // belong to another font.
  if (!(titleLabel().font() == font)) titleLabel().setFont(font);
  for (unsigned state : {ui::StateNormal, ui::StateHighlighted})
    if (!(titleColorForState(state) == color)) setTitleColor(color, state);

  auto title = titleForState(ui::StateNormal);
  auto arrow = imageForState(ui::StateNormal);
  // Without both a title and an arrow there is nothing to arrange, so the alignment chosen so far
  // and the insets stay as they are.
  if (!title || title->empty() || !arrow) return;
  if (contentHorizontalAlignment() != ui::ContentHorizontalAlignment::Left)
    setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
  if (contentVerticalAlignment() != ui::ContentVerticalAlignment::Top)
    setContentVerticalAlignment(ui::ContentVerticalAlignment::Top);
  double iw = arrow->size().width, ih = arrow->size().height;
  ui::Size fitting = titleLabel().sizeThatFits({W, 1000});
  // Caps the title so that the arrow and a small gap still fit: with W 100 and an arrow 10 wide, a
  // title of 120 is cut to 85.
  double tw = std::min(fitting.width, W - iw - 5);
  double th = fitting.height;
  // The arrow's and the title's offsets from the left and top of the content. The platform's
  // button shrinks the image and title rectangles by their insets, so the far edges get the
  // opposite values: the arrow keeps its size and the title keeps the width tw.
  double imageLeft = 0, titleLeft = 0;
  // An unshifted title starts right of the image, at iw, which is why iw is subtracted twice. With
  // W 100, iw 10 and tw 40 the arrow goes to 90 and titleLeft is 36, so the title runs from 46 to
  // 86.
  if (triangleType_ == 1) {
    imageLeft = W - iw;
    titleLeft = W - tw - 2 * iw - 4;
  } else if (triangleType_ == 2) {
    // l is the free space on each side of the pair. With W 100, iw 10 and tw 40 it is 25: the
    // arrow starts at 65, and a titleLeft of 11 puts the title at 21 to 61.
    double l = (W - tw - iw) / 2;
    imageLeft = tw + l;
    titleLeft = l - iw - 4;
  } else {
    setInsetsIfChanged(*this, {}, {});
    return;
  }
  // The title width the platform would use without insets. For a title of 120 with W 100 and iw 10
  // it is 90; tw 85 and titleLeft -9 then give a right inset of 14, and 90 + 9 - 14 is 85 again.
  double laidOutWidth = std::max(0.0, std::min(titleLabel().intrinsicContentSize().width, W - iw));
  double imageTop = (H - ih) / 2, titleTop = (H - th) / 2;
  setInsetsIfChanged(*this, {imageTop, imageLeft, -imageTop, -imageLeft},
                     {titleTop, titleLeft, -titleTop, laidOutWidth - tw - titleLeft});
}
