#pragma once
// The add box of the common phrases: a fixed text row titled "新建常用语" (limit 300) over a cancel
// and a confirm button. The block gets the row's text for confirm and "" for cancel; the owner
// closes the box. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "ui/text/PLTextView.h"

class PLCancelConfirmTextViewPopView : public ui::View {
 public:
  static constexpr long kCancelTag = 101;
  static constexpr long kConfirmTag = 102;

  explicit PLCancelConfirmTextViewPopView(const ui::Rect& frame);

  void setAddBlock(std::function<void(const std::string&)> block) { addBlock_ = std::move(block); }
  PLTextView& textView() const { return *textView_; }
  ui::Button& cancelBtn() const { return *cancelBtn_; }
  ui::Button& confirmBtn() const { return *confirmBtn_; }

  void btnClick(ui::Button& button);

 private:
  void initUI();

  std::shared_ptr<PLTextView> textView_;
  std::shared_ptr<ui::Button> cancelBtn_;
  std::shared_ptr<ui::Button> confirmBtn_;
  std::function<void(const std::string&)> addBlock_;
};
