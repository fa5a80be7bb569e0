#include "platform/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/os/NotificationCenter.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/MenuController.h"
#include "platform/ui/TextLayout.h"

namespace ui {

namespace {
constexpr double kClearButtonSize = 19;
constexpr double kRoundedInset = 7;

void post(const char* name, const View& v) {
  os::NotificationCenter::defaultCenter().post(name, os::Value(), os::Value(),
                                               dynamic_cast<const void*>(&v));
}
}  // namespace

TextField::TextField() : TextField(Rect()) {}

TextField::TextField(const Rect& frame) : Control(frame) {
  clearButton_ = std::make_shared<Button>(ButtonType::Custom);
  clearButton_->setAccessibilityLabel("清除文本");
  clearButton_->setHidden(true);
  clearButton_->addAction([this](Control&) { clearText(); }, TouchUpInside);
  addSubview(clearButton_);
  auto press = std::make_shared<LongPressGestureRecognizer>();
  press->setCancelsTouchesInView(false);
  press->addTarget([this](GestureRecognizer& g) {
    if (g.state() == GestureState::Began) showEditMenu();
  });
  addGestureRecognizer(press);
}

TextField::~TextField() = default;

// ---- Text and look ----

void TextField::setText(const std::string& text) {
  attributedText_.reset();
  replaceAllText(text);
}

AttributedString TextField::attributedText() const {
  if (attributedText_) return *attributedText_;
  TextAttributes a;
  a.font = font_;
  a.foregroundColor = textColor_;
  return AttributedString(text_, a);
}

void TextField::setAttributedText(const AttributedString& text) {
  replaceAllText(text.string());
  attributedText_ = text;
}

void TextField::setPlaceholder(const std::string& p) {
  placeholder_ = p;
  attributedPlaceholder_.reset();
  setNeedsDisplay();
}

AttributedString TextField::attributedPlaceholder() const {
  if (attributedPlaceholder_) return *attributedPlaceholder_;
  TextAttributes a;
  a.font = font_;
  a.foregroundColor = Color::white(0.7);
  return AttributedString(placeholder_, a);
}

void TextField::setAttributedPlaceholder(const AttributedString& p) {
  attributedPlaceholder_ = p;
  placeholder_ = p.string();
  setNeedsDisplay();
}

void TextField::setFont(const Font& f) {
  font_ = f;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void TextField::setTextColor(Color c) {
  textColor_ = c;
  setNeedsDisplay();
}

void TextField::setTextAlignment(TextAlignment a) {
  alignment_ = a;
  setNeedsDisplay();
}

void TextField::setBorderStyle(TextBorderStyle b) {
  borderStyle_ = b;
  setNeedsLayout();
  setNeedsDisplay();
}

void TextField::setSecureTextEntry(bool s) {
  TextInput::setSecureTextEntry(s);
  setNeedsDisplay();
}

void TextField::textStorageDidChange() {
  if (attributedText_ && attributedText_->string() != text_) {
    TextAttributes a =
        attributedText_->length() ? attributedText_->attributesAt(0) : TextAttributes{};
    attributedText_ = AttributedString(text_, a);
  }
  setNeedsLayout();
  setNeedsDisplay();
}

std::string TextField::shownText() const {
  if (!isSecureTextEntry()) return text_;
  std::string s;
  for (size_t i = 0; i < os::composedCharacterCount(text_); ++i) s += "\u2022";
  return s;
}

// ---- Side views ----

void TextField::setLeftView(std::shared_ptr<View> view) {
  if (leftView_) leftView_->removeFromSuperview();
  leftView_ = std::move(view);
  if (leftView_) addSubview(leftView_);
  setNeedsLayout();
}

void TextField::setLeftViewMode(TextFieldViewMode m) {
  leftViewMode_ = m;
  setNeedsLayout();
}

void TextField::setRightView(std::shared_ptr<View> view) {
  if (rightView_) rightView_->removeFromSuperview();
  rightView_ = std::move(view);
  if (rightView_) addSubview(rightView_);
  setNeedsLayout();
}

void TextField::setRightViewMode(TextFieldViewMode m) {
  rightViewMode_ = m;
  setNeedsLayout();
}

void TextField::setClearButtonMode(TextFieldViewMode m) {
  clearButtonMode_ = m;
  setNeedsLayout();
}

bool TextField::showsFor(TextFieldViewMode mode) const {
  switch (mode) {
    case TextFieldViewMode::Never:
      return false;
    case TextFieldViewMode::WhileEditing:
      return isEditing();
    case TextFieldViewMode::UnlessEditing:
      return !isEditing();
    case TextFieldViewMode::Always:
      return true;
  }
  return false;
}

Rect TextField::leftViewRectForBounds(const Rect& bounds) const {
  if (!leftView_) return Rect(bounds.minX(), bounds.minY(), 0, 0);
  Size s = leftView_->frame().size;
  return Rect(bounds.minX(), bounds.minY() + (bounds.height() - s.height) / 2, s.width, s.height);
}

Rect TextField::rightViewRectForBounds(const Rect& bounds) const {
  if (!rightView_) return Rect(bounds.maxX(), bounds.minY(), 0, 0);
  Size s = rightView_->frame().size;
  return Rect(bounds.maxX() - s.width, bounds.minY() + (bounds.height() - s.height) / 2, s.width,
              s.height);
}

Rect TextField::clearButtonRectForBounds(const Rect& bounds) const {
  double right = bounds.maxX() - 5;
  if (rightView_ && showsFor(rightViewMode_)) right = rightViewRectForBounds(bounds).minX();
  return Rect(right - kClearButtonSize, bounds.minY() + (bounds.height() - kClearButtonSize) / 2,
              kClearButtonSize, kClearButtonSize);
}

Rect TextField::textRectForBounds(const Rect& bounds) const {
  Rect r = bounds;
  if (borderStyle_ != TextBorderStyle::None) r = r.inset({0, kRoundedInset, 0, kRoundedInset});
  double left = r.minX(), right = r.maxX();
  if (leftView_ && showsFor(leftViewMode_))
    left = std::max(left, leftViewRectForBounds(bounds).maxX());
  if (rightView_ && showsFor(rightViewMode_))
    right = std::min(right, rightViewRectForBounds(bounds).minX());
  if (showsFor(clearButtonMode_) && !text_.empty())
    right = std::min(right, clearButtonRectForBounds(bounds).minX());
  return Rect(left, r.minY(), std::max(0.0, right - left), r.height());
}

void TextField::layoutSubviews() {
  Rect b = bounds();
  if (leftView_) {
    leftView_->setHidden(!showsFor(leftViewMode_));
    leftView_->setFrame(leftViewRectForBounds(b));
  }
  if (rightView_) {
    rightView_->setHidden(!showsFor(rightViewMode_));
    rightView_->setFrame(rightViewRectForBounds(b));
  }
  clearButton_->setHidden(!(showsFor(clearButtonMode_) && !text_.empty()));
  clearButton_->setFrame(clearButtonRectForBounds(b));
  Control::layoutSubviews();
}

namespace {
constexpr double kCaretWidth = 2;
}

// The shown text before a UTF-16 position (bullets for a secure entry).
std::string TextField::shownTextBefore(size_t position) const {
  std::string before = os::utf16Substring(text_, 0, std::min(position, os::utf16Length(text_)));
  if (!isSecureTextEntry()) return before;
  std::string bullets;
  for (size_t i = 0, n = os::composedCharacterCount(before); i < n; ++i) bullets += "\u2022";
  return bullets;
}

Rect TextField::caretRectForPosition(size_t position) const {
  Rect r = isEditing() ? editingRectForBounds(bounds()) : textRectForBounds(bounds());
  double full = ui::textWidth(shownText(), font_);
  double x = r.minX() - textScrollOffset();
  // A text wider than its rectangle starts at its left edge, whatever the alignment.
  if (full < r.width()) {
    if (alignment_ == TextAlignment::Center) x += (r.width() - full) / 2;
    if (alignment_ == TextAlignment::Right) x += r.width() - full;
  }
  double h = font_.lineHeight();
  return Rect(x + ui::textWidth(shownTextBefore(position), font_), r.midY() - h / 2, kCaretWidth,
              h);
}

double TextField::textScrollOffset() const {
  if (!isEditing() || text_.empty()) return 0;
  const double width = editingRectForBounds(bounds()).width();
  const double full = ui::textWidth(shownText(), font_) + kCaretWidth;
  if (full <= width) return 0;
  // Just far enough for the caret to show at the right edge.
  const double caret = ui::textWidth(shownTextBefore(selection_.location), font_) + kCaretWidth;
  return std::clamp(caret - width, 0.0, full - width);
}

// ---- Editing ----

bool TextField::shouldChangeText(os::Range range, const std::string& replacement) {
  auto d = delegate_.lock();
  return !d || d->shouldChangeCharactersInRange(*this, range, replacement);
}

void TextField::textDidChangeByUser() {
  auto keep = weak_from_this().lock();
  sendActionsForControlEvents(EditingChanged);
  post(kTextFieldTextDidChangeNotification, *this);
}

bool TextField::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder() || weak_from_this().expired()) return false;
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock(); d && !d->textFieldShouldBeginEditing(*this)) return false;
  {
    FocusMove moving;
    if (!Control::becomeFirstResponder()) return false;
  }
  if (clearsOnBeginEditing_ && !text_.empty()) {
    replaceAllText("");
    textDidChangeByUser();
  }
  selection_ = {os::utf16Length(text_), 0};
  setNeedsLayout();
  setNeedsDisplay();  // the line now scrolls to the caret
  if (auto d = delegate_.lock()) d->textFieldDidBeginEditing(*this);
  sendActionsForControlEvents(EditingDidBegin);
  post(kTextFieldTextDidBeginEditingNotification, *this);
  showKeyboard();
  return true;
}

bool TextField::resignFirstResponder() {
  if (!isFirstResponder()) return Control::resignFirstResponder();
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock(); d && !d->textFieldShouldEndEditing(*this) && !isEndForced())
    return false;
  Control::resignFirstResponder();
  if (marked_) {
    marked_.reset();
    textStorageDidChange();
  }
  if (MenuController::shared().targetView() == this) MenuController::shared().hideMenu();
  setNeedsLayout();
  setNeedsDisplay();  // back to the beginning and "…"
  if (auto d = delegate_.lock()) d->textFieldDidEndEditing(*this);
  sendActionsForControlEvents(EditingDidEnd);
  post(kTextFieldTextDidEndEditingNotification, *this);
  hideKeyboardUnlessFocusMoves();
  return true;
}

void TextField::pressReturn() {
  auto keep = weak_from_this().lock();
  auto d = delegate_.lock();
  if (d && !d->textFieldShouldReturn(*this)) return;
  bool ends = hasActions(EditingDidEndOnExit);
  sendActionsForControlEvents(EditingDidEndOnExit);
  if (ends) resignFirstResponder();
}

void TextField::clearText() {
  auto keep = weak_from_this().lock();
  if (!isEditing() && !becomeFirstResponder()) return;
  if (auto d = delegate_.lock(); d && !d->textFieldShouldClear(*this)) return;
  if (text_.empty()) return;
  attributedText_.reset();
  replaceAllText("");
  textDidChangeByUser();
}

void TextField::showEditMenu() {
  if (!isEditing() && !becomeFirstResponder()) return;
  std::vector<std::string> allowed;
  for (const char* a : {kActionCut, kActionCopy, kActionPaste, kActionSelect, kActionSelectAll})
    if (canPerformAction(a, nullptr)) allowed.push_back(a);
  if (allowed.empty()) return;
  auto& menu = MenuController::shared();
  menu.setActions(allowed);
  menu.showMenu(caretRectForPosition(selection_.location), this);
}

void TextField::touchesEnded(const Touches& touches, const Event& event) {
  Control::touchesEnded(touches, event);
  if (isEnabled() && !touches.empty() && bounds().contains(touches.front()->locationIn(this)))
    becomeFirstResponder();
}

// ---- Size and drawing ----

Size TextField::intrinsicContentSize() const {
  double h = std::ceil(font_.lineHeight());
  if (borderStyle_ == TextBorderStyle::RoundedRect) h = std::max(h + 4, 30.0);
  double w = ui::textWidth(text_.empty() ? placeholder_ : shownText(), font_);
  if (borderStyle_ != TextBorderStyle::None) w += 2 * kRoundedInset;
  return {std::ceil(w), h};
}

void TextField::draw(GraphicsContext& ctx, const Rect&) const {
  Rect b = bounds();
  double h = font_.lineHeight();
  if (text_.empty()) {
    if (placeholder_.empty()) return;
    Rect r = placeholderRectForBounds(b);
    Rect line(r.minX(), r.midY() - h / 2, r.width(), h);
    AttributedString p = attributedPlaceholder();
    TextAttributes a = p.length() ? p.attributesAt(0) : TextAttributes{};
    ctx.drawText(p, line, a.font.value_or(font_),
                 a.foregroundColor ? a.foregroundColor : Color::white(0.7), alignment_, 1,
                 LineBreakMode::TruncatingTail);
    return;
  }
  Rect r = isEditing() ? editingRectForBounds(b) : textRectForBounds(b);
  Rect line(r.minX(), r.midY() - h / 2, r.width(), h);
  AttributedString shown = isSecureTextEntry() ? AttributedString(shownText()) : attributedText();
  if (double scrolled = textScrollOffset(); scrolled > 0) {
    // Being edited, the line scrolls to the caret instead of ending in "…".
    ctx.saveState();
    ctx.clipToRect(line);
    ctx.drawText(shown, Rect(line.minX() - scrolled, line.minY(), line.width() + scrolled, h),
                 font_, textColor_, TextAlignment::Left, 1, LineBreakMode::Clip);
    ctx.restoreState();
    return;
  }
  ctx.drawText(shown, line, font_, textColor_, alignment_, 1, LineBreakMode::TruncatingTail);
}

}  // namespace ui
