/*
 * Shows and edits a scrollable text, measuring it with layoutText and keeping the scroll content
 * as tall as the result. text_ holds the characters and attributedText_ optional styling for them;
 * attributedText() gives measuring and drawing one styled value from the two. Changes that affect
 * size pass through textStorageDidChange(), which brings the styling in line with text_, then
 * remeasures and redraws. Editing starts and ends with the first responder status, where the
 * delegate is asked first and told afterwards, followed by a notification.
 */
#include "platform/ui/TextView.h"

#include <algorithm>
#include <cmath>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/MenuController.h"

namespace ui {

namespace {

// Like a category on the class: set once by the application and kept for the program's life.
std::function<void(TextView&)>& layoutExtension() {
  static std::function<void(TextView&)> run;
  return run;
}

// The cast to void yields the address of the complete object, so the sender compares equal
// whichever base class the view is reached through.
void post(const char* name, const View& v) {
  os::NotificationCenter::defaultCenter().post(name, os::Value(), os::Value(),
                                               dynamic_cast<const void*>(&v));
}

}  // namespace

TextView::TextView() : TextView(Rect()) {}

TextView::TextView(const Rect& frame) : ScrollView(frame) {
  setBackgroundColor(Color::whiteColor());
}

TextView::~TextView() = default;

// One extension serves every text view, and a new one replaces the last. Views pick it up at their
// next layoutSubviews(); an empty function turns it off.
void TextView::setLayoutExtension(std::function<void(TextView&)> extension) {
  layoutExtension() = std::move(extension);
}

// The delegate is kept twice, here for text callbacks and in the base class for scrolling ones,
// both weakly, so the view never keeps it alive.
void TextView::setDelegate(std::weak_ptr<TextViewDelegate> d) {
  delegate_ = d;
  ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(d));
}

// ---- Text and look ----

void TextView::setText(const std::string& text) {
  attributedText_.reset();
  replaceAllText(text);
}

AttributedString TextView::attributedText() const {
  if (attributedText_) return *attributedText_;
  TextAttributes a;
  a.font = font_;
  a.foregroundColor = textColor_;
  ParagraphStyle p;
  p.alignment = alignment_;
  a.paragraphStyle = p;
  return AttributedString(text_, a);
}

void TextView::setAttributedText(const AttributedString& text) {
  replaceAllText(text.string());
  attributedText_ = text;
}

void TextView::setFont(const Font& f) {
  font_ = f;
  textStorageDidChange();
}

// Colour and alignment change neither line breaks nor heights, so a redraw is enough, whereas font
// and insets need a new measure.
void TextView::setTextColor(Color c) {
  textColor_ = c;
  setNeedsDisplay();
}

void TextView::setTextAlignment(TextAlignment a) {
  alignment_ = a;
  setNeedsDisplay();
}

void TextView::setEditable(bool on) {
  editable_ = on;
  if (!on && isFirstResponder()) resignFirstResponder();
}

void TextView::setTextContainerInset(const EdgeInsets& in) {
  textContainerInset_ = in;
  textStorageDidChange();
}

void TextView::textContainerDidChange() {
  textStorageDidChange();
}

void TextView::textStorageDidChange() {
  // Styling left over from an older string is rebuilt from its first character: with a red "a" and
  // a blue "b", a change of text_ to "abc" turns all three red. Empty styling gives default
  // attributes.
  if (attributedText_ && attributedText_->string() != text_) {
    TextAttributes a =
        attributedText_->length() ? attributedText_->attributesAt(0) : TextAttributes{};
    attributedText_ = AttributedString(text_, a);
  }
  updateContentSize();
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

// ---- Layout ----

double TextView::layoutWidth(double viewWidth) const {
  // A 320 wide view with no side insets and a padding of 5 leaves 310. When the margins use up the
  // whole width the result is 0, which layoutText takes as no limit.
  return std::max(0.0, viewWidth - textContainerInset_.left - textContainerInset_.right -
                           2 * container_.lineFragmentPadding);
}

TextLayoutResult TextView::textLayout() const {
  return layoutText(attributedText(), font_, layoutWidth(bounds().width()),
                    container_.maximumNumberOfLines, container_.lineBreakMode);
}

Size TextView::sizeThatFits(Size size) const {
  auto r = layoutText(attributedText(), font_, layoutWidth(size.width),
                      container_.maximumNumberOfLines, container_.lineBreakMode);
  // An empty text still has the height of one line.
  double textHeight = text_.empty() ? font_.lineHeight() : r.size.height;
  // The width is passed through and the given height is ignored. One line at 14 points is 19.6
  // high, so with insets of 8 above and below, 35.6 rounds up to 36.
  return {size.width, std::ceil(textHeight + textContainerInset_.top + textContainerInset_.bottom)};
}

Size TextView::intrinsicContentSize() const {
  // A scrolling view takes any height, so it reports none; otherwise the height follows from the
  // current width.
  if (isScrollEnabled()) return {kNoIntrinsicMetric, kNoIntrinsicMetric};
  return {kNoIntrinsicMetric, sizeThatFits(bounds().size).height};
}

Size TextView::intrinsicContentSizeForWidth(double width) const {
  if (isScrollEnabled()) return {kNoIntrinsicMetric, kNoIntrinsicMetric};
  return {kNoIntrinsicMetric, sizeThatFits({width, 0}).height};
}

void TextView::updateContentSize() {
  setContentSize({bounds().width(), sizeThatFits(bounds().size).height});
}

void TextView::layoutSubviews() {
  // The content size is set before the base class lays out, and the extension runs last, on the
  // finished layout.
  updateContentSize();
  ScrollView::layoutSubviews();
  if (auto& ext = layoutExtension()) ext(*this);
}

Rect TextView::caretRectForPosition(size_t position) const {
  position = std::min(position, os::utf16Length(text_));
  auto layout = textLayout();
  double x0 = textContainerInset_.left + container_.lineFragmentPadding;
  double y0 = textContainerInset_.top;
  double h = font_.lineHeight();
  // The caret stands where the line is drawn: an aligned line starts right of the left edge.
  const double width = layoutWidth(bounds().width());
  auto lineStart = [&](double lineWidth) {
    if (alignment_ == TextAlignment::Center) return x0 + std::max(0.0, (width - lineWidth) / 2);
    if (alignment_ == TextAlignment::Right) return x0 + std::max(0.0, width - lineWidth);
    return x0;
  };
  // layoutText returns no lines for an empty text, so the caret takes its height from the font.
  if (layout.lines.empty()) return Rect(lineStart(0), y0, 2, h);
  const TextLine* line = &layout.lines.back();
  // A position where a wrapped line ends belongs to the next line, since a range's end is
  // exclusive; the last line also takes the end of the text.
  for (auto& l : layout.lines)
    if (position < l.range.end() || &l == &layout.lines.back()) {
      line = &l;
      break;
    }
  // A caret right after a line feed stands at the start of the next (empty) line.
  if (position == os::utf16Length(text_) && !text_.empty() && text_.back() == '\n')
    return Rect(lineStart(0), y0 + line->y + line->height, 2, h);
  std::string before = os::utf16Substring(text_, line->range.location,
                                          position - std::min(position, line->range.location));
  // textWidth() counts trailing spaces, which line->width leaves out, so the caret moves on as
  // spaces are typed at a line's end.
  return Rect(lineStart(line->width) + ui::textWidth(before, font_), y0 + line->y, 2,
              line->height > 0 ? line->height : h);
}

void TextView::scrollRangeToVisible(os::Range range) {
  Rect caret = caretRectForPosition(range.end());
  scrollRectToVisible(caret, false);
}

void TextView::draw(GraphicsContext& ctx, const Rect&) const {
  if (text_.empty()) return;
  Rect b(Point{}, contentSize());
  // These are the margins that layoutWidth() subtracts, so the text is drawn at the width it was
  // measured for.
  Rect area = b.inset(
      {textContainerInset_.top, textContainerInset_.left + container_.lineFragmentPadding,
       textContainerInset_.bottom, textContainerInset_.right + container_.lineFragmentPadding});
  ctx.drawText(attributedText(), area, font_, textColor_, alignment_,
               container_.maximumNumberOfLines, container_.lineBreakMode);
}

// ---- Editing ----

bool TextView::shouldChangeText(os::Range range, const std::string& replacement) {
  auto d = delegate_.lock();
  return !d || d->shouldChangeTextInRange(*this, range, replacement);
}

void TextView::textDidChangeByUser() {
  // Holds the view through the callback, as the delegate may drop the last other reference to it
  // before the notification is posted.
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock()) d->textViewDidChange(*this);
  post(kTextViewTextDidChangeNotification, *this);
}

bool TextView::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  // A view not owned by a shared_ptr cannot take focus.
  if (!canBecomeFirstResponder() || weak_from_this().expired()) return false;
  auto keep = weak_from_this().lock();
  // Asked before anything changes, so a refusal leaves the focus where it was.
  if (auto d = delegate_.lock(); d && !d->textViewShouldBeginEditing(*this)) return false;
  {
    FocusMove moving;
    if (!ScrollView::becomeFirstResponder()) return false;
  }
  // Editing starts with the caret at the end, {5, 0} for five UTF-16 units, set before the
  // delegate hears of it.
  selection_ = {os::utf16Length(text_), 0};
  if (auto d = delegate_.lock()) d->textViewDidBeginEditing(*this);
  post(kTextViewTextDidBeginEditingNotification, *this);
  showKeyboard();
  return true;
}

bool TextView::resignFirstResponder() {
  if (!isFirstResponder()) return ScrollView::resignFirstResponder();
  auto keep = weak_from_this().lock();
  // The delegate is asked even when the end is forced; only its refusal is then overruled.
  if (auto d = delegate_.lock(); d && !d->textViewShouldEndEditing(*this) && !isEndForced())
    return false;
  ScrollView::resignFirstResponder();
  if (marked_) {
    marked_.reset();
    textStorageDidChange();
  }
  // The menu is shared, so it is hidden only while it targets this view.
  if (MenuController::shared().targetView() == this) MenuController::shared().hideMenu();
  if (auto d = delegate_.lock()) d->textViewDidEndEditing(*this);
  post(kTextViewTextDidEndEditingNotification, *this);
  hideKeyboardUnlessFocusMoves();
  return true;
}

void TextView::touchesEnded(const Touches& touches, const Event& event) {
  (void)event;
  if (!touches.empty() && bounds().contains(touches.front()->locationIn(this)))
    becomeFirstResponder();
}

}  // namespace ui
