#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"
#include "ui/widgets/PLPopViewButtons.h"

PLCancelConfirmLabelsPopView::PLCancelConfirmLabelsPopView(const ui::Rect& frame)
    : ui::View(frame) {
  initUI();
}

void PLCancelConfirmLabelsPopView::initUI() {
  layer().setCornerRadius(6);
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  setClipsToBounds(true);

  titleLable_ = PLLabelFactory::createLabelByTextAlignment(
      ui::TextAlignment::Center, PLSemiboldFont(18), PLColorFromHex(PLBlackHex),
      "暂不收楼原因添加成功");
  titleLable_->setNumberOfLines(2);
  addSubview(titleLable_);
  placeTitle();

  contentLable_ = PLLabelFactory::createLabelByTextAlignment(
      ui::TextAlignment::Center, PLRegularFont(14), PLColorFromHex(PLGray999Hex),
      "您当前网络不佳，请稍后重新上传");
  contentLable_->setNumberOfLines(0);
  addSubview(contentLable_);
  contentLable_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(titleLable_->bottomAnchor()).offset(6);
    make.left().equalTo(*this).offset(20);
    make.right().equalTo(*this).offset(-20);
  });

  auto row = PLPopViewButtons::add(
      *this, os::Bundle::main().localizedString("pl_home_house_information_sift_sure"),
      [this](ui::Button& button) { btnClick(button); });
  row.verticalLine->setTag(kVerticalLineTag);
  horizontalLine_ = row.horizontalLine;
  verticalLine_ = row.verticalLine;
  cancelBtn_ = row.cancelBtn;
  confirmBtn_ = row.confirmBtn;
}

void PLCancelConfirmLabelsPopView::placeTitle() {
  titleLable_->remakeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this).offset(20);
    make.left().equalTo(*this).offset(10);
    make.right().equalTo(*this).offset(-10);
    if (noContent_) make.bottom().equalTo(*this).offset(-68);
  });
}

void PLCancelConfirmLabelsPopView::setNoContent(bool noContent) {
  OS_ASSERT_MAIN_THREAD();
  noContent_ = noContent;
  contentLable_->setHidden(noContent);
  placeTitle();
}

void PLCancelConfirmLabelsPopView::hiddenCancelBtnAndConfirmBtnTitle(const std::string& title) {
  OS_ASSERT_MAIN_THREAD();
  if (auto* line = viewWithTag(kVerticalLineTag))
    line->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  cancelBtn_->setHidden(true);
  PLPopViewButtons{horizontalLine_, verticalLine_, cancelBtn_, confirmBtn_}.placeConfirm(*this,
                                                                                         true);
  confirmBtn_->setTitle(title, ui::StateNormal);
}

void PLCancelConfirmLabelsPopView::btnClick(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  if (selectionBlock_) selectionBlock_(button.currentTitle().value_or(""));
}
