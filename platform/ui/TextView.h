#pragma once
// A multi-line, scrolling text input. Its text is laid out within its width less the text
// container inset and the line-fragment padding on both sides; the content size follows the
// text. A text view that does not scroll reports the text's height as its natural height, so
// constraints can grow it. Editing follows TextInput and the platform's order: should begin,
// did begin, the did-begin notification and will-show; per change should change text in range,
// the change, did change, the text-did-change notification; should end (overruled by a forced
// endEditing), did end, the did-end notification and will-hide. The return key inserts a line
// feed through the same round. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/AttributedString.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLayout.h"

namespace ui {

class TextView;

class TextViewDelegate : public ScrollViewDelegate {
 public:
  virtual bool textViewShouldBeginEditing(TextView& textView) {
    (void)textView;
    return true;
  }
  virtual void textViewDidBeginEditing(TextView& textView) { (void)textView; }
  virtual bool textViewShouldEndEditing(TextView& textView) {
    (void)textView;
    return true;
  }
  virtual void textViewDidEndEditing(TextView& textView) { (void)textView; }
  virtual bool shouldChangeTextInRange(TextView& textView, os::Range range,
                                       const std::string& replacement) {
    (void)textView, (void)range, (void)replacement;
    return true;
  }
  virtual void textViewDidChange(TextView& textView) { (void)textView; }
  virtual void textViewDidChangeSelection(TextView& textView) { (void)textView; }
};

// Where the text is laid out inside the view.
struct TextContainer {
  double lineFragmentPadding = 5;
  int maximumNumberOfLines = 0;
  LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
};

class TextView : public ScrollView, public TextInput {
 public:
  TextView();
  explicit TextView(const Rect& frame);
  ~TextView() override;

  std::weak_ptr<TextViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<TextViewDelegate> d);

  // Setting the text in code is not a change a person made: no delegate call or notification.
  virtual void setText(const std::string& text);
  AttributedString attributedText() const;
  void setAttributedText(const AttributedString& text);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  Color textColor() const { return textColor_; }
  void setTextColor(Color c);
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment a);
  bool isEditable() const { return editable_; }
  void setEditable(bool on);
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }
  EdgeInsets textContainerInset() const { return textContainerInset_; }
  void setTextContainerInset(const EdgeInsets& in);
  TextContainer& textContainer() { return container_; }
  const TextContainer& textContainer() const { return container_; }
  // Call after changing textContainer() in place.
  void textContainerDidChange();

  // The text's lines at the current width (in text-container coordinates).
  TextLayoutResult textLayout() const;
  // The size the text needs: width as given, height of the text plus the insets.
  Size sizeThatFits(Size size) const override;
  Size intrinsicContentSize() const override;
  Size intrinsicContentSizeForWidth(double width) const override;
  void scrollRangeToVisible(os::Range range);
  Rect caretRectForPosition(size_t position) const override;

  void pressReturn() override { insertText("\n"); }

  // Runs after the layout pass of every text view (a shared rule for all multi-line inputs).
  static void setLayoutExtension(std::function<void(TextView&)> extension);

  bool canBecomeFirstResponder() const override { return editable_; }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  void layoutSubviews() override;
  void draw(GraphicsContext& ctx, const Rect& rect) const override;

 protected:
  bool shouldChangeText(os::Range range, const std::string& replacement) override;
  void textDidChangeByUser() override;
  void textStorageDidChange() override;
  View& inputHostView() override { return *this; }

 private:
  double layoutWidth(double viewWidth) const;
  void updateContentSize();

  std::weak_ptr<TextViewDelegate> delegate_;
  std::optional<AttributedString> attributedText_;
  Font font_ = Font::systemFont(12);
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Natural;
  bool editable_ = true;
  bool selectable_ = true;
  EdgeInsets textContainerInset_{8, 0, 8, 0};
  TextContainer container_;
};

using TextViewPtr = std::shared_ptr<TextView>;

}  // namespace ui
