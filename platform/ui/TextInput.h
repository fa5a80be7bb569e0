#pragma once
// What text fields and text views share: the text, the selection and the marked (uncommitted)
// text of an input method, the keyboard's traits, and the operations of the keyboard. Each
// keyboard operation is one edit round, in the platform's order: the delegate is asked whether
// the range may change to the replacement; when it may, the text changes, the selection moves
// after the replacement, then "did change" (a field's editing-changed event, a view's delegate
// call) and the text-did-change notification follow. A refused change leaves everything as it
// was. Marked text is itself edited through rounds (each keystroke of a composition) and stays
// marked until it is committed (inserting the chosen text over it) or unmarked (kept as it is,
// with a did-change round); ending editing unmarks it. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "platform/os/Object.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Keyboard.h"

namespace ui {

class View;

enum class KeyboardType {
  Default,
  ASCIICapable,
  NumbersAndPunctuation,
  URL,
  NumberPad,
  PhonePad,
  NamePhonePad,
  EmailAddress,
  DecimalPad,
  WebSearch,
  ASCIICapableNumberPad
};
enum class ReturnKeyType {
  Default,
  Go,
  Google,
  Join,
  Next,
  Route,
  Search,
  Send,
  Yahoo,
  Done,
  EmergencyCall,
  Continue
};
enum class TextAutocapitalizationType { None, Words, Sentences, AllCharacters };
enum class TextAutocorrectionType { Default, No, Yes };
enum class KeyboardAppearance { Default, Dark, Light };

// The edit actions of the shared menu, by their platform names.
inline constexpr const char* kActionCut = "cut:";
inline constexpr const char* kActionCopy = "copy:";
inline constexpr const char* kActionPaste = "paste:";
inline constexpr const char* kActionSelect = "select:";
inline constexpr const char* kActionSelectAll = "selectAll:";
inline constexpr const char* kActionDelete = "delete:";

class TextInput {
 public:
  virtual ~TextInput() = default;

  const std::string& text() const { return text_; }
  // The selection (UTF-16); an empty range is the caret.
  os::Range selectedRange() const { return selection_; }
  void setSelectedRange(os::Range range);
  std::optional<os::Range> markedTextRange() const { return marked_; }
  std::string markedText() const;
  // The keyboard in use (its input mode's primary language tells a composing Chinese keyboard).
  std::shared_ptr<TextInputMode> textInputMode() const { return TextInputMode::currentInputMode(); }

  KeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(KeyboardType k) { keyboardType_ = k; }
  ReturnKeyType returnKeyType() const { return returnKeyType_; }
  void setReturnKeyType(ReturnKeyType r) { returnKeyType_ = r; }
  bool isSecureTextEntry() const { return secure_; }
  virtual void setSecureTextEntry(bool s) { secure_ = s; }
  TextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
  void setAutocapitalizationType(TextAutocapitalizationType t) { autocapitalization_ = t; }
  TextAutocorrectionType autocorrectionType() const { return autocorrection_; }
  void setAutocorrectionType(TextAutocorrectionType t) { autocorrection_ = t; }
  KeyboardAppearance keyboardAppearance() const { return keyboardAppearance_; }
  void setKeyboardAppearance(KeyboardAppearance a) { keyboardAppearance_ = a; }
  bool enablesReturnKeyAutomatically() const { return enablesReturnKey_; }
  void setEnablesReturnKeyAutomatically(bool on) { enablesReturnKey_ = on; }
  // A view shown instead of the keyboard (a picker), and one shown above it (a tool bar).
  View* inputView() const { return inputView_.get(); }
  void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }
  View* inputAccessoryView() const { return inputAccessoryView_.get(); }
  void setInputAccessoryView(std::shared_ptr<View> view) { inputAccessoryView_ = std::move(view); }

  // The keyboard's operations. Typing a character inserts it over the selection (or the marked
  // text, committing it).
  virtual void insertText(const std::string& text);
  // Deletes the selection, else the character before the caret; inside marked text it takes
  // the last marked character.
  virtual void deleteBackward();
  // Replaces the marked text (or the selection) with new marked text; `selected` is within it.
  void setMarkedText(const std::string& text, os::Range selected);
  void unmarkText();
  // The return key (a field asks its delegate; a text view inserts a line feed).
  virtual void pressReturn() = 0;

  // Menu actions. paste inserts the pasteboard's text in one round.
  virtual bool canPerformAction(const std::string& action, os::Object* sender);
  void paste();
  void copy();
  void cut();
  void selectAll();
  // The caret's rectangle for a UTF-16 position, in the input's own coordinates.
  virtual Rect caretRectForPosition(size_t position) const = 0;

 protected:
  // Asks the delegate about one change.
  virtual bool shouldChangeText(os::Range range, const std::string& replacement) = 0;
  // After a change a person made: "did change" and the notification.
  virtual void textDidChangeByUser() = 0;
  // After any change of the text (redraw, relayout).
  virtual void textStorageDidChange() = 0;
  virtual View& inputHostView() = 0;

  // One edit round; answers whether the change was made.
  bool edit(os::Range range, const std::string& replacement,
            std::optional<os::Range> markedSelection);
  // Sets the text without a round (setText): caret at the end, nothing marked.
  void replaceAllText(const std::string& text);

  // Editing begins and ends (called by the subclasses' first-responder overrides).
  void showKeyboard();
  void hideKeyboardUnlessFocusMoves();
  // While a text input takes the focus, the one losing it keeps the keyboard up.
  struct FocusMove {
    FocusMove();
    ~FocusMove();
  };
  static bool isFocusMoving();
  // Set while View::endEditing(true) runs: the delegate's refusal to end is overruled.
  static bool isEndForced();

  std::string text_;
  os::Range selection_;
  std::optional<os::Range> marked_;

 private:
  KeyboardType keyboardType_ = KeyboardType::Default;
  ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
  bool secure_ = false;
  TextAutocapitalizationType autocapitalization_ = TextAutocapitalizationType::Sentences;
  TextAutocorrectionType autocorrection_ = TextAutocorrectionType::Default;
  KeyboardAppearance keyboardAppearance_ = KeyboardAppearance::Default;
  bool enablesReturnKey_ = false;
  std::shared_ptr<View> inputView_;
  std::shared_ptr<View> inputAccessoryView_;
};

// Notifications of text inputs (the object is the input's sender identity).
inline constexpr const char* kTextFieldTextDidBeginEditingNotification =
    "UITextFieldTextDidBeginEditingNotification";
inline constexpr const char* kTextFieldTextDidChangeNotification =
    "UITextFieldTextDidChangeNotification";
inline constexpr const char* kTextFieldTextDidEndEditingNotification =
    "UITextFieldTextDidEndEditingNotification";
inline constexpr const char* kTextViewTextDidBeginEditingNotification =
    "UITextViewTextDidBeginEditingNotification";
inline constexpr const char* kTextViewTextDidChangeNotification =
    "UITextViewTextDidChangeNotification";
inline constexpr const char* kTextViewTextDidEndEditingNotification =
    "UITextViewTextDidEndEditingNotification";

}  // namespace ui
