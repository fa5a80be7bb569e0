#include "ui/text/PLTextInputKeyboardView.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Keyboard.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/text/PLTextView.h"
#include "ui/text/PLTextViewSupplement.h"
#include "ui/text/PLTextViewSupplement.h"

class PLTextInputKeyboardView::AreaDelegate : public ui::TextViewDelegate {
 public:
  explicit AreaDelegate(PLTextInputKeyboardView& bar) : bar_(bar) {}
  bool shouldChangeTextInRange(ui::TextView&, os::Range, const std::string& replacement) override {
    return bar_.shouldChangeText(replacement);
  }
  void textViewDidChange(ui::TextView&) override { bar_.textViewDidChange(); }

 private:
  PLTextInputKeyboardView& bar_;
};

PLTextInputKeyboardView::PLTextInputKeyboardView() : PLTextInputKeyboardView(ui::Rect()) {}

PLTextInputKeyboardView::PLTextInputKeyboardView(const ui::Rect& frame) : ui::View(frame) {
  PLTextViewSupplement::install();
  setBackgroundColor(PLColorFromHex(PLWhiteHex));

  placeholderLab_ = std::make_shared<ui::Label>();
  placeholderLab_->setFont(ui::Font::systemFont(14));
  placeholderLab_->setTextColor(PLColorFromHex("#bbbbbb"));
  addSubview(placeholderLab_);

  areaDelegate_ = std::make_shared<AreaDelegate>(*this);
  contentTextView_ = std::make_shared<ui::TextView>();
  contentTextView_->setBounces(true);
  contentTextView_->setReturnKeyType(ui::ReturnKeyType::Done);
  contentTextView_->setFont(ui::Font::systemFont(14));
  contentTextView_->setBackgroundColor(ui::Color::clear());
  contentTextView_->setDelegate(areaDelegate_);
  contentTextView_->setTextColor(PLColorFromHex(PLGray666Hex));
  addSubview(contentTextView_);

  confirmButton_ = ui::Button::make();
  confirmButton_->setTitle(PLLocalizedText("pl_task_edite_sure"));
  confirmButton_->setTitleColor(PLColorFromHex(PLBlackHex));
  confirmButton_->titleLabel().setFont(PLRegularFont(14));
  confirmButton_->addAction([this](ui::Control&) { didSelectItemHiddenKeyboard(); },
                            ui::TouchUpInside);
  addSubview(confirmButton_);

  ui::Rect f = this->frame();
  setFrame(ui::Rect(f.origin.x, f.origin.y, f.size.width, textViewHeight_ + 20));
}

PLTextInputKeyboardView::~PLTextInputKeyboardView() = default;

void PLTextInputKeyboardView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().size.width;
  const ui::Rect area(15, 10, std::max(0.0, w - 15 - 80), textViewHeight_);
  contentTextView_->setFrame(area);
  placeholderLab_->sizeToFit();
  placeholderLab_->setFrame(ui::Rect(area.minX() + 3, area.minY() - 1,
                                     std::max(0.0, area.width() - 3),
                                     placeholderLab_->bounds().size.height));
  confirmButton_->setFrame(ui::Rect(w - 80, 0, 80, bounds().size.height));
}

void PLTextInputKeyboardView::setTextRemark(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  textRemark_ = text;
  if (contentTextView_->text() != text) contentTextView_->setText(text);
  placeholderLab_->setHidden(!text.empty());
  updateTextViewHeight(text);
}

void PLTextInputKeyboardView::setTextPalceholder(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  textPalceholder_ = text;
  placeholderLab_->setText(text);
  setNeedsLayout();
}

void PLTextInputKeyboardView::inputViewBecomeFirstResponder(bool focus) {
  OS_ASSERT_MAIN_THREAD();
  if (focus)
    contentTextView_->becomeFirstResponder();
  else
    contentTextView_->resignFirstResponder();
}

void PLTextInputKeyboardView::didSelectItemHiddenKeyboard() {
  OS_ASSERT_MAIN_THREAD();
  if (didSuccessReturn_) didSuccessReturn_();
}

void PLTextInputKeyboardView::textViewDidChange() {
  // A pending Chinese composition is left alone until it is committed.
  auto mode = contentTextView_->textInputMode();
  if (mode && mode->primaryLanguage() == "zh-Hans" && contentTextView_->markedTextRange()) return;
  std::string text = contentTextView_->text();
  placeholderLab_->setHidden(!text.empty());
  if (os::utf16Length(text) > maxCountLength_) text = PLCutToWholeCharacters(text, maxCountLength_);
  setTextRemark(text);
}

bool PLTextInputKeyboardView::shouldChangeText(const std::string& replacement) {
  if (replacement != "\n") return true;
  // The done key confirms and ends editing; its line feed is never inserted.
  if (didSuccessReturn_) didSuccessReturn_();
  contentTextView_->resignFirstResponder();
  return false;
}

void PLTextInputKeyboardView::updateTextViewHeight(const std::string& text) {
  const double measured = text.empty()
                              ? 0
                              : PLString::calculateHeightWithText(text, ui::Font::systemFont(14),
                                                                  bounds().size.width - 30);
  textViewHeight_ = std::max(measured + 5, 20.0);
  ui::Rect f = frame();
  setFrame(ui::Rect(f.origin.x, f.origin.y, f.size.width, textViewHeight_ + 20));
  setNeedsLayout();
}
