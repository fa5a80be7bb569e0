#include "ui/text/PLCancelConfirmTextViewPopView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLPopViewButtons.h"

PLCancelConfirmTextViewPopView::PLCancelConfirmTextViewPopView(const ui::Rect& frame)
    : ui::View(frame) {
  initUI();
}

void PLCancelConfirmTextViewPopView::initUI() {
  layer().setCornerRadius(6);
  setClipsToBounds(true);
  setBackgroundColor(PLColorFromHex(PLWhiteHex));

  textView_ = std::make_shared<PLTextView>(ui::Rect(0, 7.5, bounds().size.width, 130));
  textView_->configLeftTitle(std::nullopt, "新建常用语", std::nullopt, "请填写常用语内容...", 300,
                             130);
  addSubview(textView_);
  textView_->PLBecomePLFirstResponder();

  auto row = PLPopViewButtons::add(*this, PLLocalizedText("pl_task_edite_sure"),
                                   [this](ui::Button& b) { btnClick(b); });
  cancelBtn_ = row.cancelBtn;
  confirmBtn_ = row.confirmBtn;
  cancelBtn_->setTag(kCancelTag);
  confirmBtn_->setTag(kConfirmTag);
}

void PLCancelConfirmTextViewPopView::btnClick(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  if (!addBlock_) return;
  if (button.tag() == kConfirmTag)
    addBlock_(textView_->remarks().value_or(""));
  else if (button.tag() == kCancelTag)
    addBlock_("");
}
