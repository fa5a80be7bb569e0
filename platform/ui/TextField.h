#pragma once
// A one-line text input: text (plain or attributed), placeholder, font, colours, alignment,
// border, side views and a clear button, the keyboard traits and the editing of TextInput.
// Becoming first responder asks the delegate (should begin), then did begin, the editing-did-
// begin event, the did-begin notification and the keyboard's will-show; ending asks should end
// (overruled by a forced endEditing), commits marked text, then did end, the editing-did-end
// event, the did-end notification and will-hide (unless another input takes the focus). Each
// change a person makes is one round: should change characters in range, the change, the
// editing-changed event, the text-did-change notification. The return key asks should return
// and, when answered yes, sends editing-did-end-on-exit (which ends editing when an action is
// registered for it). A long press shows the edit menu with the actions canPerformAction allows.
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

namespace ui {

class TextField;
class Button;

enum class TextBorderStyle { None, Line, Bezel, RoundedRect };
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };

// Every call is optional; the defaults allow everything.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool textFieldShouldBeginEditing(TextField& textField) {
    (void)textField;
    return true;
  }
  virtual void textFieldDidBeginEditing(TextField& textField) { (void)textField; }
  virtual bool textFieldShouldEndEditing(TextField& textField) {
    (void)textField;
    return true;
  }
  virtual void textFieldDidEndEditing(TextField& textField) { (void)textField; }
  virtual bool shouldChangeCharactersInRange(TextField& textField, os::Range range,
                                             const std::string& replacement) {
    (void)textField, (void)range, (void)replacement;
    return true;
  }
  virtual bool textFieldShouldClear(TextField& textField) {
    (void)textField;
    return true;
  }
  virtual bool textFieldShouldReturn(TextField& textField) {
    (void)textField;
    return true;
  }
};

class TextField : public Control, public TextInput {
 public:
  TextField();
  explicit TextField(const Rect& frame);
  ~TextField() override;

  std::weak_ptr<TextFieldDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<TextFieldDelegate> d) { delegate_ = std::move(d); }

  // Setting the text in code is not a change a person made: no delegate call, event or
  // notification.
  virtual void setText(const std::string& text);
  AttributedString attributedText() const;
  void setAttributedText(const AttributedString& text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(const std::string& p);
  // The attributed placeholder; without one, the placeholder in the font and a light grey.
  AttributedString attributedPlaceholder() const;
  void setAttributedPlaceholder(const AttributedString& p);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  Color textColor() const { return textColor_; }
  void setTextColor(Color c);
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment a);
  TextBorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(TextBorderStyle b);
  bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
  void setClearsOnBeginEditing(bool on) { clearsOnBeginEditing_ = on; }
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
  void setAdjustsFontSizeToFitWidth(bool on) { adjustsFontSize_ = on; }
  double minimumFontSize() const { return minimumFontSize_; }
  void setMinimumFontSize(double s) { minimumFontSize_ = s; }
  bool isEditing() const { return isFirstResponder(); }

  // Side views and the clear button, shown per their modes.
  View* leftView() const { return leftView_.get(); }
  void setLeftView(std::shared_ptr<View> view);
  TextFieldViewMode leftViewMode() const { return leftViewMode_; }
  void setLeftViewMode(TextFieldViewMode m);
  View* rightView() const { return rightView_.get(); }
  void setRightView(std::shared_ptr<View> view);
  TextFieldViewMode rightViewMode() const { return rightViewMode_; }
  void setRightViewMode(TextFieldViewMode m);
  TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
  void setClearButtonMode(TextFieldViewMode m);
  // The clear button (hidden unless its mode shows it over a non-empty text).
  Button& clearButton() const { return *clearButton_; }

  // Where things are drawn; subclasses may move them.
  virtual Rect borderRectForBounds(const Rect& bounds) const { return bounds; }
  virtual Rect textRectForBounds(const Rect& bounds) const;
  virtual Rect placeholderRectForBounds(const Rect& bounds) const {
    return textRectForBounds(bounds);
  }
  virtual Rect editingRectForBounds(const Rect& bounds) const { return textRectForBounds(bounds); }
  virtual Rect clearButtonRectForBounds(const Rect& bounds) const;
  virtual Rect leftViewRectForBounds(const Rect& bounds) const;
  virtual Rect rightViewRectForBounds(const Rect& bounds) const;
  Rect caretRectForPosition(size_t position) const override;
  // While editing, how far the one line is scrolled to the left to keep the caret in view; 0 when
  // the text fits or the field is not being edited (which shows the beginning and "…").
  double textScrollOffset() const;

  void pressReturn() override;
  // The clear button's action: asks should clear, then empties the text in one change.
  void clearText();

  bool canBecomeFirstResponder() const override { return isEnabled(); }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  void setSecureTextEntry(bool s) override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  Size intrinsicContentSize() const override;
  void layoutSubviews() override;
  void draw(GraphicsContext& ctx, const Rect& rect) const override;

 protected:
  bool shouldChangeText(os::Range range, const std::string& replacement) override;
  void textDidChangeByUser() override;
  void textStorageDidChange() override;
  View& inputHostView() override { return *this; }

 private:
  bool showsFor(TextFieldViewMode mode) const;
  void showEditMenu();
  // The text as drawn (bullets when secure).
  std::string shownText() const;
  std::string shownTextBefore(size_t position) const;

  std::weak_ptr<TextFieldDelegate> delegate_;
  std::optional<AttributedString> attributedText_;
  std::string placeholder_;
  std::optional<AttributedString> attributedPlaceholder_;
  Font font_ = Font::systemFont(17);
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Natural;
  TextBorderStyle borderStyle_ = TextBorderStyle::None;
  bool clearsOnBeginEditing_ = false;
  bool adjustsFontSize_ = false;
  double minimumFontSize_ = 0;
  std::shared_ptr<View> leftView_;
  std::shared_ptr<View> rightView_;
  TextFieldViewMode leftViewMode_ = TextFieldViewMode::Never;
  TextFieldViewMode rightViewMode_ = TextFieldViewMode::Never;
  TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
  std::shared_ptr<Button> clearButton_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace ui
