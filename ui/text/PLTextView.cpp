#include "ui/text/PLTextView.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"
#include "ui/text/PLTextViewSupplement.h"

std::string PLCutToWholeCharacters(const std::string& text, size_t limit) {
  if (os::utf16Length(text) <= limit) return text;
  size_t cut = limit;
  // A character that starts before the limit and ends after it is left out whole.
  os::Range around = os::composedCharacterRange(text, limit);
  if (around.location < limit) cut = around.location;
  return os::utf16Substring(text, 0, cut);
}

class PLTextView::AreaDelegate : public ui::TextViewDelegate {
 public:
  explicit AreaDelegate(PLTextView& row) : row_(row) {}
  void textViewDidBeginEditing(ui::TextView&) override { row_.didBeginEditing(); }
  bool textViewShouldEndEditing(ui::TextView&) override {
    row_.shouldEndEditing();
    return true;
  }
  void textViewDidEndEditing(ui::TextView&) override { row_.didEndEditing(); }
  bool shouldChangeTextInRange(ui::TextView&, os::Range range,
                               const std::string& replacement) override {
    return row_.shouldChangeText(range, replacement);
  }
  void textViewDidChange(ui::TextView&) override { row_.didChangeText(); }

 private:
  PLTextView& row_;
};

PLTextView::PLTextView() : PLTextView(ui::Rect()) {}

PLTextView::PLTextView(const ui::Rect& frame) : ui::View(frame) {
  build();
  tvWidth_ = ui::Screen::main().bounds().size.width - 30;
}

PLTextView::~PLTextView() = default;

void PLTextView::build() {
  PLTextViewSupplement::install();
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  oldHeight_ = 80;

  leftLabel_ = std::make_shared<ui::Label>();
  leftLabel_->setFont(PLSemiboldFont(14));
  addSubview(leftLabel_);

  middleLabel_ = std::make_shared<ui::Label>();
  middleLabel_->setFont(PLSemiboldFont(18));
  addSubview(middleLabel_);

  rightButton_ = ui::Button::make();
  rightButton_->setTitleColor(PLColorFromHex(PLMainGreenHex));
  rightButton_->titleLabel().setFont(PLRegularFont(14));
  rightButton_->addAction(
      [this](ui::Control&) {
        if (auto d = delegate_.lock(); d && d->plTextViewRightButtonClicked)
          d->plTextViewRightButtonClicked();
      },
      ui::TouchUpInside);
  addSubview(rightButton_);

  // The placeholder lives in a second, inert area behind the editable one with the same insets,
  // so it starts exactly where typed text starts.
  alertView_ = std::make_shared<ui::TextView>();
  alertView_->setBackgroundColor(ui::Color::clear());
  alertView_->textContainer().lineFragmentPadding = 0;
  alertView_->textContainerDidChange();
  alertView_->setTextContainerInset(ui::EdgeInsets{3, 0, 0, 0});
  alertView_->setScrollEnabled(false);
  alertView_->setEditable(false);
  alertView_->setUserInteractionEnabled(false);
  addSubview(alertView_);

  areaDelegate_ = std::make_shared<AreaDelegate>(*this);
  textView_ = std::make_shared<PLTintTextView>();
  textView_->setReturnKeyType(ui::ReturnKeyType::Done);
  textView_->setBackgroundColor(ui::Color::clear());
  textView_->setDelegate(areaDelegate_);
  textView_->setTintColor(PLColorFromHex(PLMainGreenHex));
  textView_->textContainer().lineFragmentPadding = 0;
  textView_->textContainerDidChange();
  textView_->setTextContainerInset(ui::EdgeInsets{3, 0, 0, 0});
  addSubview(textView_);

  setTextViewFont(PLRegularFont(14));
  setAlertViewFont(PLRegularFont(14));
  setAlertViewColor(PLColorFromHex(PLGrayC8Hex));
  setTextViewColor(PLColorFromHex(PLGray666Hex));
  alertView_->setText(alertString_);

  textLimitLabel_ = std::make_shared<ui::Label>();
  textLimitLabel_->setFont(PLRegularFont(12));
  textLimitLabel_->setTextColor(PLColorFromHex("#bbbbbb"));
  textLimitLabel_->setHidden(true);
  textLimitLabel_->setText("0/" + std::to_string(maxNumber_));
  addSubview(textLimitLabel_);

  const void* area = dynamic_cast<const void*>(static_cast<const ui::View*>(textView_.get()));
  observers_.observe(
      ui::kTextViewTextDidChangeNotification,
      [this](const os::Notification&) { textDidChangeNotification(); }, area);
  updateTextViews();
}

void PLTextView::configLeftTitle(const std::optional<std::string>& leftTitle,
                                 const std::optional<std::string>& middleTitle,
                                 const std::optional<std::string>& rightButtonTitle,
                                 const std::optional<std::string>& placeHolder, size_t limitLength,
                                 double totalHeight) {
  OS_ASSERT_MAIN_THREAD();
  leftLabel_->setText(leftTitle.value_or(""));
  leftLabel_->setHidden(PLString::isNilOrEmpty(leftTitle));
  middleLabel_->setText(middleTitle.value_or(""));
  middleLabel_->setHidden(PLString::isNilOrEmpty(middleTitle));
  rightButton_->setTitle(rightButtonTitle);
  rightButton_->setHidden(PLString::isNilOrEmpty(rightButtonTitle));

  alertString_ = PLString::isNilOrEmpty(placeHolder) ? kDefaultPlaceholder : *placeHolder;
  alertView_->setText(alertString_);

  maxNumber_ = limitLength;
  updateCounterText();

  isFixedHeight_ = totalHeight > 0;
  fixedHeight_ = totalHeight;
  textView_->setScrollEnabled(isFixedHeight_);

  titleCollapsed_ = PLString::isNilOrEmpty(leftTitle) && PLString::isNilOrEmpty(middleTitle) &&
                    PLString::isNilOrEmpty(rightButtonTitle);
  setNeedsLayout();
}

void PLTextView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().size.width;
  const double h = bounds().size.height;
  leftLabel_->setFrame(titleCollapsed_ ? ui::Rect(15, 0, w - 30, 0)
                                       : ui::Rect(15, kTitleTop, w - 30, kTitleHeight));
  middleLabel_->sizeToFit();
  middleLabel_->setCenter(ui::Point{w / 2, 11 + middleLabel_->bounds().size.height / 2});
  rightButton_->sizeToFit();
  rightButton_->setCenter(
      ui::Point{w - 15 - rightButton_->bounds().size.width / 2, leftLabel_->frame().midY()});

  const double top = areaTop();
  double bottom = shouldLimitTextHidden_ ? h : h - kCounterSpace;
  if (isFixedHeight_) bottom = top + fixedHeight_;
  ui::Rect area(15, top, std::max(0.0, w - 30), std::max(0.0, bottom - top));
  alertView_->setFrame(area);
  textView_->setFrame(area);

  textLimitLabel_->sizeToFit();
  const ui::Size counter = textLimitLabel_->bounds().size;
  textLimitLabel_->setFrame(
      ui::Rect(area.maxX() - 3 - counter.width, h - counter.height, counter.width, counter.height));
}

ui::Size PLTextView::sizeThatFits(ui::Size size) const {
  if (!isFixedHeight_) return ui::View::sizeThatFits(size);
  const double counter =
      shouldLimitTextHidden_ ? 0 : std::ceil(textLimitLabel_->font().lineHeight());
  return {size.width, areaTop() + fixedHeight_ + std::max(kCounterSpace, counter)};
}

double PLTextView::areaTop() const {
  return titleCollapsed_ ? 0 : kTitleTop + kTitleHeight + kAreaGap;
}

void PLTextView::updateCounterText() {
  textLimitLabel_->setText(std::to_string(os::utf16Length(textView_->text())) + "/" +
                           std::to_string(maxNumber_));
  setNeedsLayout();
}

void PLTextView::cutToLimit() {
  // A pending Chinese composition is never cut; the keyboard in use decides, not the first one
  // the device lists, so a composition typed on a second keyboard is cut only on its commit.
  auto mode = textView_->textInputMode();
  const bool composing =
      mode && mode->primaryLanguage() == "zh-Hans" && textView_->markedTextRange().has_value();
  if (!composing && os::utf16Length(textView_->text()) > maxNumber_)
    textView_->setText(PLCutToWholeCharacters(textView_->text(), maxNumber_));
}

void PLTextView::textDidChangeNotification() {
  cutToLimit();
  textLimitLabel_->setHidden(textView_->text().empty() || shouldLimitTextHidden_);
  remarks_ = textView_->text();
  updateTextViews();
}

void PLTextView::updateTextViews() {
  const bool notEmpty = remarks_ && !remarks_->empty();
  if (alertView_->isHidden() != notEmpty) {
    if (auto d = delegate_.lock(); d && d->plTextViewRemarksLenthChanged)
      d->plTextViewRemarksLenthChanged(notEmpty);
  }
  alertView_->setHidden(notEmpty);
  updateCounterText();
}

void PLTextView::heightShouldChangChecking(const std::optional<std::string>& text) {
  double needed = 81;
  if (!PLString::isNilOrEmpty(text))
    needed = std::ceil(PLString::calculateHeightWithText(*text, textViewFont_, tvWidth_)) + 61;
  needed = std::max(needed, 80.0);
  if (std::fabs(needed - oldHeight_) <= 2) return;
  auto d = delegate_.lock();
  if (!d || !d->plTextViewHeightChanged) return;
  oldHeight_ = needed;
  d->plTextViewHeightChanged(needed, tag());
}

bool PLTextView::shouldChangeText(os::Range range, const std::string& replacement) {
  rightRange_ = range;
  if (replacement == "\n") {
    // The done key ends editing and never inserts a line break.
    textView_->resignFirstResponder();
    return false;
  }
  return true;
}

void PLTextView::didChangeText() {
  // Cut before the owner hears of the change, so that what it reads (and may keep) is the text
  // shown; the change notification that follows then finds nothing more to cut.
  cutToLimit();
  auto d = delegate_.lock();
  if (d && d->plTextViewDidChange) {
    remarks_ = textView_->text();
    d->plTextViewDidChange(tag());
  }
  if (!isFixedHeight_) heightShouldChangChecking(textView_->text());
}

void PLTextView::didBeginEditing() {
  if (shouldBeRight_) alertView_->setText("");
  if (!shouldLimitTextHidden_) textLimitLabel_->setHidden(false);
}

void PLTextView::shouldEndEditing() {
  // Spaces and tabs at both ends go; line breaks stay.
  const std::string& text = textView_->text();
  size_t first = text.find_first_not_of(" \t");
  std::string trimmed;
  if (first != std::string::npos) {
    size_t last = text.find_last_not_of(" \t");
    trimmed = text.substr(first, last - first + 1);
  }
  if (trimmed != text) textView_->setText(trimmed);
  textLimitLabel_->setHidden(textView_->text().empty() || shouldLimitTextHidden_);
  remarks_ = textView_->text();
  updateTextViews();
  heightShouldChangChecking(remarks_);
}

void PLTextView::didEndEditing() {
  textLimitLabel_->setHidden(true);
  if (auto d = delegate_.lock(); d && d->plTextViewResignFirstResponderWithTag)
    d->plTextViewResignFirstResponderWithTag(tag());
  if (shouldBeRight_) alertView_->setText(alertString_);
}

void PLTextView::setRemarks(const std::optional<std::string>& remarks) {
  OS_ASSERT_MAIN_THREAD();
  textView_->setText(remarks.value_or(""));
  remarks_ = remarks;
  updateTextViews();
  heightShouldChangChecking(textView_->text());
}

void PLTextView::setEditAble(bool on) {
  OS_ASSERT_MAIN_THREAD();
  editAble_ = on;
  textView_->setUserInteractionEnabled(on);
}

void PLTextView::setShouldBeRight(bool on) {
  OS_ASSERT_MAIN_THREAD();
  shouldBeRight_ = on;
  if (on) {
    textView_->setTextAlignment(ui::TextAlignment::Right);
    alertView_->setTextAlignment(ui::TextAlignment::Right);
  }
}

void PLTextView::setShouldLimitTextHidden(bool on) {
  OS_ASSERT_MAIN_THREAD();
  shouldLimitTextHidden_ = on;
  if (on) textLimitLabel_->setHidden(true);
  setNeedsLayout();
}

void PLTextView::setTextAlign(ui::TextAlignment alignment) {
  textView_->setTextAlignment(alignment);
  alertView_->setTextAlignment(alignment);
}

void PLTextView::setTextViewFont(const ui::Font& font) {
  textViewFont_ = font;
  textView_->setFont(font);
}

void PLTextView::setAlertViewFont(const ui::Font& font) {
  alertViewFont_ = font;
  alertView_->setFont(font);
}

void PLTextView::setTextViewColor(ui::Color color) {
  textView_->setTextColor(color);
}

void PLTextView::setAlertViewColor(ui::Color color) {
  alertView_->setTextColor(color);
}

void PLTextView::setKeyboardType(ui::KeyboardType type) {
  textView_->setKeyboardType(type);
}

void PLTextView::PLBecomePLFirstResponder() {
  OS_ASSERT_MAIN_THREAD();
  textView_->becomeFirstResponder();
}

void PLTextView::PLResignPLFirstResponder() {
  OS_ASSERT_MAIN_THREAD();
  textView_->resignFirstResponder();
}
