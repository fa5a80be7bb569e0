/*
 * Builds a message label and a row of two buttons in the constructor, and routes taps to one
 * stored block. The handler passes on only the tapped button's title, so that text is what tells
 * confirm from cancel.
 */
#include "ui/widgets/PLTipsLabelPopView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"
#include "ui/widgets/PLPopViewButtons.h"

PLTipsLabelPopView::PLTipsLabelPopView(const ui::Rect& frame, const std::string& content,
                                       SelectBlock selectBlock)
    : ui::View(frame), content_(content), selectBlock_(std::move(selectBlock)) {
  setupUI();
}

void PLTipsLabelPopView::setupUI() {
  layer().setCornerRadius(6);
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  setClipsToBounds(true);

  contenLabel_ = PLLabelFactory::createLabelByTextAlignment(
      ui::TextAlignment::Center, PLRegularFont(16), PLColorFromHex(PLBlackHex), content_);
  contenLabel_->setNumberOfLines(0);
  addSubview(contenLabel_);
  // The left offset together with the shared centre also fixes the right margin: in a box 280 wide
  // the label is 260 wide. Moving it up by 25 leaves room for the buttons below.
  contenLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*this).offset(-25);
    make.left().equalTo(*this).offset(10);
    make.centerX().equalTo(*this);
  });

  auto row = PLPopViewButtons::add(*this, os::Bundle::main().localizedString("pl_task_edite_sure"),
                                   [this](ui::Button& button) { btnClick(button); });
  cancelBtn_ = row.cancelBtn;
  confirmBtn_ = row.confirmBtn;
}

void PLTipsLabelPopView::btnClick(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  // A button without a title reports an empty string.
  if (selectBlock_) selectBlock_(button.currentTitle().value_or(""));
}
