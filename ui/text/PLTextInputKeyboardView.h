#pragma once
// A white bar with a growing text area and a confirm button, kept above the keyboard by its owner.
// The owner fills it (setTextRemark), gives it the focus and reads textRemark in didSuccessReturn,
// which both the confirm button and the done key run. The bar neither watches the keyboard nor
// moves; it grows with its text (its own height follows the text area's). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"

class PLTextInputKeyboardView : public ui::View {
 public:
  PLTextInputKeyboardView();
  explicit PLTextInputKeyboardView(const ui::Rect& frame);
  ~PLTextInputKeyboardView() override;

  const std::string& textRemark() const { return textRemark_; }
  void setTextRemark(const std::string& text);
  const std::string& textPalceholder() const { return textPalceholder_; }
  void setTextPalceholder(const std::string& text);
  size_t maxCountLength() const { return maxCountLength_; }
  void setMaxCountLength(size_t length) { maxCountLength_ = length; }
  void setDidSuccessReturn(std::function<void()> block) { didSuccessReturn_ = std::move(block); }

  // True gives the text area the focus (the keyboard opens); false takes it away.
  void inputViewBecomeFirstResponder(bool focus);
  // The confirm button's action.
  void didSelectItemHiddenKeyboard();

  ui::TextView& contentTextView() const { return *contentTextView_; }
  ui::Label& placeholderLab() const { return *placeholderLab_; }
  ui::Button& confirmButton() const { return *confirmButton_; }
  // The text area's height: the text's height + 5, at least 20.
  double textViewHeight() const { return textViewHeight_; }

  void layoutSubviews() override;

 private:
  class AreaDelegate;
  friend class AreaDelegate;

  void textViewDidChange();
  bool shouldChangeText(const std::string& replacement);
  void updateTextViewHeight(const std::string& text);

  std::shared_ptr<AreaDelegate> areaDelegate_;
  std::shared_ptr<ui::Label> placeholderLab_;
  std::shared_ptr<ui::TextView> contentTextView_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::function<void()> didSuccessReturn_;
  std::string textRemark_;
  std::string textPalceholder_;
  size_t maxCountLength_ = 50;
  double textViewHeight_ = 20;
};
