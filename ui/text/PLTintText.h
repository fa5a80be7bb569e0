#pragma once
// The green-caret text inputs shared by the forms, and a one-line field without an edit menu.
// Main thread only.
#include <string>

#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

// The caret of the tinted inputs: 3 wide, 14 high, centred on the line the platform gives.
ui::Rect PLTintCaretRect(const ui::Rect& platformCaret);

// A multi-line area with the green caret (the editable area of PLTextView).
class PLTintTextView : public ui::TextView {
 public:
  using ui::TextView::TextView;
  ui::Rect caretRectForPosition(size_t position) const override;
};

// A rounded one-line field in the standard font and colours with the green caret.
class PLTintTextField : public ui::TextField {
 public:
  PLTintTextField();
  explicit PLTintTextField(const ui::Rect& frame);
  // A placeholder in "#C8C8C8" and the field's current font.
  void setSelfTextFieldPlaceHolder(const std::string& placeholder);
  ui::Rect caretRectForPosition(size_t position) const override;
  ui::Rect placeholderRectForBounds(const ui::Rect& bounds) const override;

 private:
  void style();
};

// A one-line field that offers no edit menu at all.
class PLTextField : public ui::TextField {
 public:
  using ui::TextField::TextField;
  bool canPerformAction(const std::string& action, os::Object* sender) override;
};
