/*
 * Shows two remark rows in a scrolling area above a fixed save button, and hands both texts to the
 * owner's block on a tap. setBasicUI wires the row callbacks and the button, so the view reacts to
 * nothing before it has run. After that, a text change judges the button again and a height change
 * lays the rows out anew. Once the deadline check makes the second remark required, its title and
 * the button's condition follow the same flag.
 */
#include "missions/process/PLMissionProcessContactView.h"

#include "foundation/media/PLColor.h"
#include "foundation/net/PLCurrentTimeInterval.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"

namespace {

constexpr double kButtonHeight = 50;

// Absent and empty remarks count alike as no text; a remark of spaces counts as text.
bool hasText(const PLTextView& row) {
  return row.remarks() && !row.remarks()->empty();
}

}  // namespace

PLMissionProcessContactView::PLMissionProcessContactView() {
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  addSubview(scrollView_);

  contactMark_ = std::make_shared<PLTextView>();
  contactMark_->setTag(kContactTag);
  scrollView_->addSubview(contactMark_);
  outTimeMark_ = std::make_shared<PLTextView>();
  outTimeMark_->setTag(kOutTimeTag);
  scrollView_->addSubview(outTimeMark_);

  btnSaveProcessRemark_ = ui::Button::make(ui::ButtonType::Custom);
  btnSaveProcessRemark_->setTitle("保存", ui::StateNormal);
  PLButtonBar::pl_markedBarStyle(*btnSaveProcessRemark_);
  btnSaveProcessRemark_->setImage(ui::Image::named("mission_submit_gn"), ui::StateNormal);
  btnSaveProcessRemark_->setImage(ui::Image::named("mission_submit_gy"), ui::StateDisabled);
  btnSaveProcessRemark_->setEnabled(false);
  addSubview(btnSaveProcessRemark_);
}

PLMissionProcessContactView::~PLMissionProcessContactView() = default;

// ---- building the view ----

void PLMissionProcessContactView::setBasicUI() {
  OS_ASSERT_MAIN_THREAD();
  // The view owns the delegate and the button, so strong references in their blocks would form a
  // cycle and keep the view alive.
  auto weak = weakSelf<PLMissionProcessContactView>();
  rowsDelegate_ = std::make_shared<PLTextViewDelegate>();
  rowsDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  rowsDelegate_->plTextViewRemarksLenthChanged = [weak](bool) {
    if (auto self = weak.lock()) self->plTextViewRemarksLenthChanged();
  };
  contactMark_->configLeftTitle("新增联系记录", std::nullopt, std::nullopt, "请填写联系记录...",
                                kLimit, contactHeight_);
  contactMark_->setPlTXDelegate(rowsDelegate_);
  configOutTimeMark();
  // Setting up again replaces the row delegate, but a second action would be added to the button;
  // the flag keeps one tap to one save.
  if (!saveWired_) {
    saveWired_ = true;
    btnSaveProcessRemark_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->saveUserRemarkBtn();
        },
        ui::TouchUpInside);
  }
  btnSaveProcessRemark_->setEnabled(false);
  setNeedsLayout();
}

void PLMissionProcessContactView::configOutTimeMark() {
  outTimeMark_->configLeftTitle(shouldOutTimeMarkNecessary_ ? "超时备注" : "超时备注(选填)",
                                std::nullopt, std::nullopt, "请填写超时备注...", kLimit,
                                outTimeHeight_);
  outTimeMark_->setPlTXDelegate(rowsDelegate_);
}

void PLMissionProcessContactView::compareAccountTimeToDealShouldOutTimeMarkNecessary(
    const std::string& deadline, bool isThereContact) {
  OS_ASSERT_MAIN_THREAD();
  // Scaled by 1000 to compare with a deadline in milliseconds: "5000" has passed at a clock value
  // of 5.5, but not at exactly 5.
  const auto nowMs = static_cast<std::int64_t>(PLCurrentTimeInterval() * 1000);
  // The flag is only raised here, so a later call with a contact or a later deadline leaves the
  // remark required.
  if (!deadline.empty() && !isThereContact && os::textIntegerValue(deadline) < nowMs)
    shouldOutTimeMarkNecessary_ = true;
  configOutTimeMark();
  // A remark that has just become required may have to disable a button that was enabled.
  dealSaveEnabled();
}

void PLMissionProcessContactView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = bounds().width();
  const double height = bounds().height();
  // The scroll area stops where the button starts: at a height of 600 it takes 550 and the button
  // the last 50.
  scrollView_->setFrame({0, 0, width, height - kButtonHeight});
  contactMark_->setFrame({0, 10, width, contactHeight_});
  outTimeMark_->setFrame({0, 10 + contactHeight_ + 10, width, outTimeHeight_});
  // Row heights of 100 and 120 put the second row at 120 and end the content at 250, gaps of 10
  // included.
  scrollView_->setContentSize({width, 10 + contactHeight_ + 10 + outTimeHeight_ + 10});
  btnSaveProcessRemark_->setFrame({0, height - kButtonHeight, width, kButtonHeight});
}

// ---- reactions ----

void PLMissionProcessContactView::dealSaveEnabled() {
  // The second remark holds the button back only while it is required; the contact record is
  // needed in both cases.
  const bool remarkDone = !shouldOutTimeMarkNecessary_ || hasText(*outTimeMark_);
  btnSaveProcessRemark_->setEnabled(hasText(*contactMark_) && remarkDone);
}

void PLMissionProcessContactView::plTextViewRemarksLenthChanged() {
  OS_ASSERT_MAIN_THREAD();
  dealSaveEnabled();
}

void PLMissionProcessContactView::plTextViewHeightChanged(double height, long tag) {
  OS_ASSERT_MAIN_THREAD();
  // A reference, so the assignment below updates the member itself. A tag other than kContactTag
  // counts as the second row.
  double& rowHeight = tag == kContactTag ? contactHeight_ : outTimeHeight_;
  const ui::Point offset = scrollView_->contentOffset();
  // Scrolls by the change in height, so what lies below the row's growing edge keeps its place on
  // screen: growing from 100 to 120 at offset 30 gives 50. This must come before the new height is
  // stored, or the difference would be zero.
  scrollView_->setContentOffset({offset.x, offset.y + height - rowHeight});
  rowHeight = height;
  setNeedsLayout();
}

void PLMissionProcessContactView::saveUserRemarkBtn() {
  OS_ASSERT_MAIN_THREAD();
  if (!didSureSave_) return;
  // An absent remark is passed as "", so the block finds both keys even when the optional one was
  // left blank.
  didSureSave_(os::Value{{"contactTitle", contactMark_->remarks().value_or("")},
                         {"contentContent", outTimeMark_->remarks().value_or("")}});
}
