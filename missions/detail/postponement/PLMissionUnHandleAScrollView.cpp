/*
 * Lays the form out by hand as one vertical stack and passes its events to the screen through a
 * weakly held delegate. The constructor creates the subviews, setModel() fills them and attaches
 * the handlers, and layoutSubviews() places them from stored heights. Whatever changes a height
 * stores it and asks for a new layout. Of the body only notDealReason is written here; taps on the
 * two rows are just reported, and the screen stores what is chosen.
 */
#include "missions/detail/postponement/PLMissionUnHandleAScrollView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "missions/detail/postponement/PLMissionAppovalHandle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterNib<PLMissionUnHandleAScrollView> PLMissionUnHandleAScrollViewNib(
    "PLMissionUnHandleAScrollView");

constexpr double kRowHeight = 50;

}  // namespace

PLMissionUnHandleAScrollView::PLMissionUnHandleAScrollView() {
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));

  reasonTitle_ = std::make_shared<ui::Label>();
  reasonTitle_->setText("暂不处理原因");
  reasonTitle_->setFont(PLSemiboldFont(15));
  reasonTitle_->setTextColor(PLColorFromHex(PLBlackHex));
  // The caption sits inset on a white band, as the captions of the rows below do.
  reasonBand_ = std::make_shared<ui::View>();
  reasonBand_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  reasonBand_->addSubview(reasonTitle_);
  addSubview(reasonBand_);

  buttonsCollectction_ = std::make_shared<PLMissionButtonsCollectionView>();
  buttonsCollectction_->setIsSimple(true);
  addSubview(buttonsCollectction_);

  // The order of these two calls is the order on screen, because makeRow() appends to tapViews_
  // and the layout walks that list from the top.
  addSubview(makeRow("自动激活时间", kActivationTimeRowTag, willActiveTime_));
  addSubview(makeRow("审批人", kApproverRowTag, approvalMan_));

  markTextView_ = std::make_shared<PLTextView>();
  addSubview(markTextView_);
  problemImages_ = PLhandleImageView::initWithFrame(ui::Rect());
  addSubview(problemImages_);
}

PLMissionUnHandleAScrollView::~PLMissionUnHandleAScrollView() = default;

std::shared_ptr<ui::View> PLMissionUnHandleAScrollView::captionRow(
    const std::string& caption, std::shared_ptr<ui::Label>& value) {
  auto row = std::make_shared<ui::View>();
  row->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto title = std::make_shared<ui::Label>();
  title->setText(caption);
  title->setFont(PLSemiboldFont(15));
  title->setTextColor(PLColorFromHex(PLBlackHex));
  row->addSubview(title);
  value = std::make_shared<ui::Label>();
  value->setFont(PLRegularFont(14));
  value->setTextColor(PLColorFromHex(PLGray666Hex));
  value->setTextAlignment(ui::TextAlignment::Right);
  row->addSubview(value);
  return row;
}

void PLMissionUnHandleAScrollView::layoutCaptionRow(ui::View& row, double y, double width,
                                                    double height) {
  row.setFrame({0, y, width, height});
  // The labels are found by position: captionRow() adds the caption first and the value last, so a
  // subview added after them would be placed as the value. At width 375 the value runs from 140 to
  // 360, which leaves 15 at the right edge.
  row.subviews().front()->setFrame({15, 0, 120, height});
  row.subviews().back()->setFrame({140, 0, width - 155, height});
}

std::shared_ptr<ui::View> PLMissionUnHandleAScrollView::makeRow(const std::string& caption,
                                                                long tag,
                                                                std::shared_ptr<ui::Label>& value) {
  auto row = captionRow(caption, value);
  row->setTag(tag);
  tapViews_.push_back(row);
  return row;
}

void PLMissionUnHandleAScrollView::setModel(std::shared_ptr<PLUnhandleApprovalRequestModel> model) {
  OS_ASSERT_MAIN_THREAD();
  setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  model_ = std::move(model);
  // The blocks below hold the form weakly. It owns the grid and the remark delegate that keep
  // them, so a strong capture would be a cycle.
  auto weak = weakSelf<PLMissionUnHandleAScrollView>();

  buttonsCollectction_->setChangeBlock(
      [weak](const std::vector<std::string>&, const std::string& item) {
        if (auto self = weak.lock()) self->chooseReason(item);
      });
  const double width = ui::Screen::main().bounds().width() < 375 ? 67 : 80;
  buttonsCollectction_->setMarginsRL(15, 32, width, 15, 4, 1000,
                                     PLMissionAppovalHandle::reasonFormTexts(), {},
                                     [weak](double height) {
                                       // Until the grid reports its height, reasonsHeight_ is 0
                                       // and the first row starts at 60; a height of 90 moves it
                                       // to 150.
                                       if (auto self = weak.lock()) {
                                         self->reasonsHeight_ = height;
                                         self->setNeedsLayout();
                                       }
                                     });

  const std::string choose = PLLocalizedText("pl_common_toChooseAItem");
  willActiveTime_->setText(choose);
  const bool noApprover = !model_ || !model_->approvalMan || model_->approvalMan->empty();
  approvalMan_->setText(noApprover ? choose : *model_->approvalMan);

  for (auto& row : tapViews_) {
    // Drops the recognizers of an earlier setModel(), or one tap would be reported twice. The loop
    // walks a copy because the removal changes the row's own list.
    for (auto recognizer : std::vector(row->gestureRecognizers()))
      row->removeGestureRecognizer(recognizer.get());
    const long tag = row->tag();
    row->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak, tag](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->rowTapped(tag);
        }));
  }

  markTextView_->configLeftTitle("补充说明", std::nullopt, "", "请填写暂不处理说明...",
                                 kRemarkLimit, markTextViewHeightConst_);
  remarkDelegate_ = std::make_shared<PLTextViewDelegate>();
  remarkDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  remarkDelegate_->plTextViewResignFirstResponderWithTag = [weak](long tag) {
    if (auto self = weak.lock()) self->plTextViewResignFirstResponderWithTag(tag);
  };
  markTextView_->setPlTXDelegate(remarkDelegate_);
  setNeedsLayout();
}

void PLMissionUnHandleAScrollView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double width = bounds().width();
  double y = 10;
  reasonBand_->setFrame({0, y, width, 40});
  reasonTitle_->setFrame({15, 0, std::max(0.0, width - 30), 40});
  y += 40;
  buttonsCollectction_->setFrame({0, y, width, reasonsHeight_});
  y += reasonsHeight_ + 10;
  for (auto& row : tapViews_) {
    const double height = row->tag() == kApproverRowTag ? approverRowHeight_ : kRowHeight;
    layoutCaptionRow(*row, y, width, height);
    // A row of height 0 gives up its half-point gap as well, so the rest closes up fully.
    if (height > 0) y += height + 0.5;
  }
  y += 10;
  markTextView_->setFrame({0, y, width, markTextViewHeightConst_});
  y += markTextViewHeightConst_;
  problemImages_->setFrame({0, y, width, problemImagesHeightConst_});
  y += problemImagesHeightConst_;
  // With reasons 90 high, two rows of 50, a remark of 120 and no photos, y ends at 381.
  setContentSize({width, y});
}

// ---- reactions ----

void PLMissionUnHandleAScrollView::chooseReason(const std::string& reason) {
  OS_ASSERT_MAIN_THREAD();
  // The reason is stored before the delegate is called, because the screen's check reads it from
  // this same body.
  if (model_) model_->notDealReason = reason;
  auto delegate = pldelegte_.lock();
  if (delegate && delegate->toJudegeCouldSendApproval) delegate->toJudegeCouldSendApproval();
}

void PLMissionUnHandleAScrollView::rowTapped(long tag) {
  OS_ASSERT_MAIN_THREAD();
  auto delegate = pldelegte_.lock();
  if (delegate && delegate->pleaseToChooseLabelsClicked)
    delegate->pleaseToChooseLabelsClicked(tag != kApproverRowTag);
}

void PLMissionUnHandleAScrollView::plTextViewHeightChanged(double height, long) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Point offset = contentOffset();
  // Must run before the new height is stored, since the shift is the difference to the old one.
  // Growing from 120 to 150 at offset 40 scrolls to 70; shrinking scrolls back.
  setContentOffset({offset.x, offset.y + height - markTextViewHeightConst_});
  markTextViewHeightConst_ = height;
  setNeedsLayout();
}

void PLMissionUnHandleAScrollView::plTextViewResignFirstResponderWithTag(long) {
  OS_ASSERT_MAIN_THREAD();
  auto delegate = pldelegte_.lock();
  if (delegate && delegate->endEditRemark) delegate->endEditRemark();
}

void PLMissionUnHandleAScrollView::setProblemImagesHeightConst(double height) {
  OS_ASSERT_MAIN_THREAD();
  problemImagesHeightConst_ = height;
  setNeedsLayout();
}

void PLMissionUnHandleAScrollView::setApproverRowHeight(double height) {
  OS_ASSERT_MAIN_THREAD();
  approverRowHeight_ = height;
  setNeedsLayout();
}
