/*
 * Places a count label and two buttons by hand and passes touches on to the owner's blocks. Both
 * setters go through updateCountLabel, which rewrites the text and asks for a layout, because
 * layoutSubviews sizes the label to its text and lines the buttons up with it.
 */
#include "online_check/PLGalleryHeader.h"

#include <string>

#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kButtonInset = 25;
constexpr double kButtonSide = 30;
}  // namespace

PLGalleryHeader::PLGalleryHeader(std::int64_t currentIndex, std::int64_t count,
                                 const ui::Rect& frame)
    : ui::View(frame),
      count_(count),
      currentIndex_(currentIndex),
      countLabel_(std::make_shared<ui::Label>()),
      backBtn_(ui::Button::make(ui::ButtonType::Custom)),
      deleteBtn_(ui::Button::make(ui::ButtonType::Custom)) {
  setupSubviews();
  updateCountLabel();
}

void PLGalleryHeader::setCount(std::int64_t count) {
  count_ = count;
  updateCountLabel();
}

void PLGalleryHeader::setCurrentIndex(std::int64_t index) {
  currentIndex_ = index;
  updateCountLabel();
}

void PLGalleryHeader::setupSubviews() {
  countLabel_->setTextAlignment(ui::TextAlignment::Center);
  countLabel_->setFont(PLFont(PLFontNameType::regular, 16));
  countLabel_->setTextColor(PLColorFromHex(std::string(PLWhiteHex)));
  addSubview(countLabel_);
  backBtn_->setImage(ui::Image::named("camera_back"));
  // Both buttons act on touch down, so the owner's block runs before the finger lifts.
  backBtn_->addAction([this](ui::Control&) { backPressed(); }, ui::TouchDown);
  addSubview(backBtn_);
  deleteBtn_->setImage(ui::Image::named("camera_delete"));
  deleteBtn_->addAction([this](ui::Control&) { deletePressed(); }, ui::TouchDown);
  addSubview(deleteBtn_);
}

void PLGalleryHeader::updateCountLabel() {
  // The numbers are printed as given, with no range check; the casts make the arguments match %lld
  // whatever type std::int64_t stands for.
  countLabel_->setText(os::format("%lld/%lld", static_cast<long long>(currentIndex_),
                                  static_cast<long long>(count_)));
  setNeedsLayout();
}

void PLGalleryHeader::backPressed() {
  // With no block set, a press does nothing.
  if (backPressBlock_) backPressBlock_();
}

void PLGalleryHeader::deletePressed() {
  if (deletePressBlock_) deletePressBlock_();
}

void PLGalleryHeader::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  const ui::Size text = countLabel_->sizeThatFits(b.size);
  countLabel_->setFrame(
      {(b.width() - text.width) / 2, b.height() - text.height, text.width, text.height});
  // The label must have its frame by now, as both buttons are centred on its middle. In a bar 375
  // wide the back button spans 25 to 55 and the delete button 320 to 350.
  const double middle = countLabel_->frame().midY();
  backBtn_->setFrame({kButtonInset, middle - kButtonSide / 2, kButtonSide, kButtonSide});
  deleteBtn_->setFrame(
      {b.width() - kButtonInset - kButtonSide, middle - kButtonSide / 2, kButtonSide, kButtonSide});
}
