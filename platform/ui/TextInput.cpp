#include "platform/ui/TextInput.h"

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/View.h"

namespace ui {

namespace {
// Main thread only: whether a text input is taking the focus, and whether ending is forced.
int focusMoves = 0;
int forcedEnds = 0;

struct ForcedEnd {
  explicit ForcedEnd(bool on) : on_(on) { forcedEnds += on; }
  ~ForcedEnd() { forcedEnds -= on_; }
  bool on_;
};
}  // namespace

TextInput::FocusMove::FocusMove() {
  ++focusMoves;
}
TextInput::FocusMove::~FocusMove() {
  --focusMoves;
}
bool TextInput::isFocusMoving() {
  return focusMoves > 0;
}
bool TextInput::isEndForced() {
  return forcedEnds > 0;
}

void TextInput::setSelectedRange(os::Range range) {
  size_t n = os::utf16Length(text_);
  range.location = std::min(range.location, n);
  range.length = std::min(range.length, n - range.location);
  selection_ = range;
}

std::string TextInput::markedText() const {
  if (!marked_) return "";
  return os::utf16Substring(text_, marked_->location, marked_->length);
}

bool TextInput::edit(os::Range range, const std::string& replacement,
                     std::optional<os::Range> markedSelection) {
  size_t n = os::utf16Length(text_);
  range.location = std::min(range.location, n);
  range.length = std::min(range.length, n - range.location);
  if (!shouldChangeText(range, replacement)) return false;
  text_ = os::utf16Replace(text_, range, replacement);
  size_t inserted = os::utf16Length(replacement);
  if (markedSelection && inserted > 0) {
    marked_ = os::Range{range.location, inserted};
    size_t at = std::min(markedSelection->location, inserted);
    selection_ = {range.location + at, std::min(markedSelection->length, inserted - at)};
  } else {
    marked_.reset();
    selection_ = {range.location + inserted, 0};
  }
  textStorageDidChange();
  textDidChangeByUser();
  return true;
}

void TextInput::replaceAllText(const std::string& text) {
  text_ = text;
  marked_.reset();
  selection_ = {os::utf16Length(text_), 0};
  textStorageDidChange();
}

void TextInput::insertText(const std::string& text) {
  edit(marked_ ? *marked_ : selection_, text, std::nullopt);
}

void TextInput::deleteBackward() {
  if (marked_) {
    // Inside a composition the last marked character goes; the rest stays marked.
    std::string marked = markedText();
    size_t len = os::utf16Length(marked);
    if (len == 0) return;
    os::Range last = os::composedCharacterRange(marked, len - 1);
    std::string shorter = os::utf16Substring(marked, 0, last.location);
    size_t m = os::utf16Length(shorter);
    edit(*marked_, shorter, m > 0 ? std::optional<os::Range>(os::Range{m, 0}) : std::nullopt);
    return;
  }
  os::Range range = selection_;
  if (range.length == 0) {
    if (range.location == 0) return;
    range = os::composedCharacterRange(text_, range.location - 1);
  }
  edit(range, "", std::nullopt);
}

void TextInput::setMarkedText(const std::string& text, os::Range selected) {
  edit(marked_ ? *marked_ : selection_, text, selected);
}

void TextInput::unmarkText() {
  if (!marked_) return;
  marked_.reset();
  textStorageDidChange();
  textDidChangeByUser();
}

bool TextInput::canPerformAction(const std::string& action, os::Object*) {
  bool hasSelection = selection_.length > 0;
  if (action == kActionPaste) return Pasteboard::general().string().has_value();
  if (action == kActionCopy || action == kActionCut) return hasSelection && !secure_;
  if (action == kActionSelect || action == kActionSelectAll)
    return !text_.empty() && selection_.length < os::utf16Length(text_);
  if (action == kActionDelete) return hasSelection;
  return false;
}

void TextInput::paste() {
  auto s = Pasteboard::general().string();
  if (!s) return;
  edit(marked_ ? *marked_ : selection_, *s, std::nullopt);
}

void TextInput::copy() {
  if (selection_.length == 0 || secure_) return;
  Pasteboard::general().setString(
      os::utf16Substring(text_, selection_.location, selection_.length));
}

void TextInput::cut() {
  if (selection_.length == 0 || secure_) return;
  copy();
  edit(selection_, "", std::nullopt);
}

void TextInput::selectAll() {
  selection_ = {0, os::utf16Length(text_)};
}

void TextInput::showKeyboard() {
  Keyboard::shared().show(inputHostView(), inputView_, inputAccessoryView_);
}

void TextInput::hideKeyboardUnlessFocusMoves() {
  if (!isFocusMoving()) Keyboard::shared().hide();
}

// ---- View::endEditing ----

bool View::endEditing(bool force) {
  Responder* first = Application::shared().firstResponder();
  auto* v = dynamic_cast<View*>(first);
  if (!v || !v->isDescendantOf(this)) return true;
  auto keep = v->weak_from_this().lock();
  ForcedEnd forced(force);
  v->resignFirstResponder();
  return Application::shared().firstResponder() != first;
}

}  // namespace ui
