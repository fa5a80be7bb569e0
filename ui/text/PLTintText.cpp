#include "ui/text/PLTintText.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/MenuController.h"
#include "ui/style/PLConstants.h"

ui::Rect PLTintCaretRect(const ui::Rect& platformCaret) {
  return ui::Rect(platformCaret.origin.x,
                  platformCaret.origin.y + (platformCaret.size.height - 14) / 2, 3, 14);
}

ui::Rect PLTintTextView::caretRectForPosition(size_t position) const {
  return PLTintCaretRect(ui::TextView::caretRectForPosition(position));
}

PLTintTextField::PLTintTextField() : PLTintTextField(ui::Rect()) {}

PLTintTextField::PLTintTextField(const ui::Rect& frame) : ui::TextField(frame) {
  style();
}

void PLTintTextField::style() {
  layer().setCornerRadius(4);
  setClipsToBounds(true);
  setFont(PLRegularFont(14));
  setTextColor(PLColorFromHex("#333333"));
  setTintColor(PLColorFromHex(PLMainGreenHex));
}

void PLTintTextField::setSelfTextFieldPlaceHolder(const std::string& placeholder) {
  OS_ASSERT_MAIN_THREAD();
  ui::TextAttributes attributes;
  attributes.font = font();
  attributes.foregroundColor = PLColorFromHex(PLGrayC8Hex);
  ui::AttributedString text(placeholder, attributes);
  setAttributedPlaceholder(text);
}

ui::Rect PLTintTextField::caretRectForPosition(size_t position) const {
  return PLTintCaretRect(ui::TextField::caretRectForPosition(position));
}

ui::Rect PLTintTextField::placeholderRectForBounds(const ui::Rect& bounds) const {
  return ui::Rect(7, 0, bounds.size.width, bounds.size.height);
}

bool PLTextField::canPerformAction(const std::string& action, os::Object* sender) {
  (void)action, (void)sender;
  auto& menu = ui::MenuController::shared();
  if (menu.isMenuVisible()) menu.hideMenu();
  return false;
}
