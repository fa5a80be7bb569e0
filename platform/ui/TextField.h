#pragma once
// A one-line text input, as far as alerts need it: text, placeholder, font and colour, secure
// entry and keyboard type; it becomes first responder and reports editing through its control
// events. Typing (insertText / deleteBackward) sends "editing changed".
#include <optional>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

namespace ui {

enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, EmailAddress, DecimalPad };
enum class TextBorderStyle { None, Line, Bezel, RoundedRect };

class TextField : public Control {
 public:
  TextField();
  explicit TextField(const Rect& frame);

  const std::string& text() const { return text_; }
  virtual void setText(const std::string& text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(const std::string& p);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  Color textColor() const { return textColor_; }
  void setTextColor(Color c) { textColor_ = c; }
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment a) { alignment_ = a; }
  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool s) { secure_ = s; }
  KeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(KeyboardType k) { keyboardType_ = k; }
  TextBorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(TextBorderStyle b) { borderStyle_ = b; }
  bool isEditing() const { return isFirstResponder(); }

  // Typing at the end of the text.
  virtual void insertText(const std::string& text);
  virtual void deleteBackward();

  bool canBecomeFirstResponder() const override { return isEnabled(); }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  Size intrinsicContentSize() const override;
  void draw(GraphicsContext& ctx, const Rect& rect) const override;

 private:
  std::string text_;
  std::string placeholder_;
  Font font_ = Font::systemFont(17);
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Natural;
  bool secure_ = false;
  KeyboardType keyboardType_ = KeyboardType::Default;
  TextBorderStyle borderStyle_ = TextBorderStyle::None;
};

}  // namespace ui
