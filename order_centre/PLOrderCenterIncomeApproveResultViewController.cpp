/*
 * Shows the outcome of an income-change application and lets the user revoke it while it is
 * undecided. viewDidLoad builds the views, then asks for the result; the answer is stored in
 * resultModel_ and showResult copies it into the labels and the photo grid. Frames are computed by
 * hand in layoutResult, which runs again whenever the texts, the view's size or the grid's
 * reported height change. Revoking goes through repealApplyforStatus, which on success announces
 * the change and leaves the screen.
 */
#include "order_centre/PLOrderCenterIncomeApproveResultViewController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "missions/list/service/PLMissionListHandle.h"
#include "order_centre/PLOrderCenterIncomeApproveRequestModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "workbench/PLMessageCenterHandel.h"

namespace {

os::RegisterClass<PLOrderCenterIncomeApproveResultViewController>
    PLOrderCenterIncomeApproveResultViewControllerRegistration(
        "PLOrderCenterIncomeApproveResultViewController");

constexpr double kResultMargin = 15;
constexpr double kResultFontSize = 14;
constexpr double kResultRowTitleHeight = 20;
// Measured from the bottom of one row to the top of the next, so with the row height of 20 the
// rows start 56 points apart.
constexpr double kResultRowGap = 36;
constexpr double kResultFirstTop = 18;

// Title keys of the result card's rows, in order; the value labels are tagged 1 to 5.
constexpr const char* kResultRowKeys[] = {
    "pl_home_message_income_approve_request_reason",
    "pl_home_message_income_approve_origion_reason",
    "pl_home_message_income_approve_after_reason",
    "pl_home_message_income_approve_approver",
    "pl_home_message_income_approve_approver_status",
};

ui::Color resultGrey() {
  return PLRGBColor(245, 245, 245);
}

}  // namespace

PLOrderCenterIncomeApproveResultViewController::PLOrderCenterIncomeApproveResultViewController() =
    default;
PLOrderCenterIncomeApproveResultViewController::~PLOrderCenterIncomeApproveResultViewController() =
    default;

// Turns the status code into the text of the fifth row. Absent and empty both read as pending, in
// step with isPending, which decides on the revoke button. An unknown code such as "7" gives an
// empty text.
std::string PLOrderCenterIncomeApproveResultViewController::statusText(
    const std::optional<std::string>& approvalStatus) {
  if (!approvalStatus || approvalStatus->empty())
    return PLLocalizedText("pl_message_center_applyfor_result_approvaling");
  if (*approvalStatus == "0") return PLLocalizedText("pl_message_center_applyfor_result_eject");
  if (*approvalStatus == "1") return "同意";
  if (*approvalStatus == "2")
    return PLLocalizedText("pl_message_center_applyfor_result_repeal_apply");
  return {};
}

// Looks a label up by its tag: 1 to 5 are the rows of the result card, so tag 1 is element 0 and
// tag 5 element 4, and kCommentTag is the comment. Any other tag gives null, as does every tag
// before setupUI has run. The row range is tested first, so kCommentTag must lie outside it.
ui::Label* PLOrderCenterIncomeApproveResultViewController::valueLabel(long tag) const {
  if (tag >= 1 && tag <= static_cast<long>(valueLabels_.size()))
    return valueLabels_[static_cast<size_t>(tag - 1)].get();
  if (tag == kCommentTag) return commentsLab_.get();
  return nullptr;
}

// Creates the button on first call and does not add it to a view. Code that only wants to know
// whether a button exists reads repealApplyforBtn_ directly, since calling this would create one.
std::shared_ptr<ui::Button> PLOrderCenterIncomeApproveResultViewController::repealApplyforBtn() {
  OS_ASSERT_MAIN_THREAD();
  if (!repealApplyforBtn_) {
    repealApplyforBtn_ = ui::Button::make(ui::ButtonType::Custom);
    repealApplyforBtn_->setTitle(PLLocalizedText("pl_home_message_income_approve_repeal_applyfor"));
    repealApplyforBtn_->setTitleColor(PLThemeGreenColor());
    repealApplyforBtn_->titleLabel().setFont(PLFont(PLFontNameType::regular, kResultFontSize));
    repealApplyforBtn_->setBackgroundColor(ui::Color::whiteColor());
    // The screen owns the button and the button keeps the action, so the action holds the screen
    // weakly to avoid a cycle.
    auto weak = weakSelf<PLOrderCenterIncomeApproveResultViewController>();
    repealApplyforBtn_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->repealApplyforStatus();
        },
        ui::TouchUpInside);
  }
  return repealApplyforBtn_;
}

// ---- building the view ----

void PLOrderCenterIncomeApproveResultViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(PLLocalizedText("pl_home_order_center_incomeApprove_result_navtitle"));
  // The views come first because showResult writes into valueLabels_ by index and expects all five
  // to be there.
  setupUI();
  loadResult();
}

void PLOrderCenterIncomeApproveResultViewController::setupUI() {
  view()->setBackgroundColor(resultGrey());
  auto content = plView();
  content->setBackgroundColor(resultGrey());
  const ui::Color grey153 = PLRGBColor(153, 153, 153);

  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setBackgroundColor(resultGrey());
  content->addSubview(scrollView_);
  contentView_ = std::make_shared<ui::View>();
  contentView_->setBackgroundColor(resultGrey());
  scrollView_->addSubview(contentView_);

  resultCard_ = std::make_shared<ui::View>();
  resultCard_->setBackgroundColor(ui::Color::whiteColor());
  contentView_->addSubview(resultCard_);
  // Each pass adds one title, separator and value, so the three vectors stay equally long and
  // share one index; layoutResult relies on that when it walks them by the number of titles.
  long tag = 1;
  for (const char* key : kResultRowKeys) {
    auto title = std::make_shared<ui::Label>();
    title->setText(PLLocalizedText(key));
    title->setFont(PLFont(PLFontNameType::semibold, kResultFontSize));
    resultCard_->addSubview(title);
    titleLabels_.push_back(title);
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(PLRGBColor(240, 240, 240));
    resultCard_->addSubview(separator);
    separators_.push_back(separator);
    auto value = std::make_shared<ui::Label>();
    value->setFont(PLFont(PLFontNameType::regular, kResultFontSize));
    value->setTextColor(grey153);
    value->setTextAlignment(ui::TextAlignment::Right);
    value->setTag(tag++);
    resultCard_->addSubview(value);
    valueLabels_.push_back(value);
  }

  commentsCard_ = std::make_shared<ui::View>();
  commentsCard_->setBackgroundColor(ui::Color::whiteColor());
  contentView_->addSubview(commentsCard_);
  commentsTitleLab_ = std::make_shared<ui::Label>();
  commentsTitleLab_->setText(PLLocalizedText("pl_home_message_income_approve_approver_comments"));
  commentsTitleLab_->setFont(PLFont(PLFontNameType::semibold, kResultFontSize));
  commentsCard_->addSubview(commentsTitleLab_);
  commentsLab_ = std::make_shared<ui::Label>();
  // Zero lines means no limit, so a long comment wraps and layoutResult gives it the height it
  // needs.
  commentsLab_->setNumberOfLines(0);
  commentsLab_->setFont(PLFont(PLFontNameType::regular, kResultFontSize));
  commentsLab_->setTextColor(grey153);
  commentsLab_->setTag(kCommentTag);
  commentsCard_->addSubview(commentsLab_);

  photosView_ = PLhandleImageView::initWithFrame({});
  commentsCard_->addSubview(photosView_);
  auto weak = weakSelf<PLOrderCenterIncomeApproveResultViewController>();
  photosView_->canfigSelfViewController(self<ui::ViewController>(), false, false,
                                        PLLocalizedText("pl_home_order_center_photo_certificate"),
                                        0, false, std::vector<std::string>{},
                                        [weak](double height) {
                                          // layoutResult sets the frame of the very grid that is
                                          // reporting its height. Putting it off to a later turn
                                          // of the main queue keeps it from running inside the
                                          // grid's own call. The screen may be gone by then, hence
                                          // the second lock.
                                          os::MainQueue::async([weak, height] {
                                            auto self = weak.lock();
                                            if (!self) return;
                                            self->photosHeight_ = height;
                                            self->layoutResult();
                                          });
                                        });
  layoutResult();
}

// The frames do not follow the view by themselves, so a new size, such as the first real one after
// loading, needs a fresh pass.
void PLOrderCenterIncomeApproveResultViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutResult();
}

// The frames follow the content view's width, the comment's lines and the grid's reported
// height. The scroll view always leaves room for the revoke button, shown or not.
void PLOrderCenterIncomeApproveResultViewController::layoutResult() {
  // A layout pass can come before setupUI has created the views; there is nothing to place then.
  if (!scrollView_) return;
  const ui::Rect area = plView()->bounds();
  const double w = area.width();
  scrollView_->setFrame({0, 0, w, std::max(0.0, area.height() - kBottomSpace)});

  // Rows start at 18, 74, 130, 186 and 242. A row starting at 18 ends at 38 and has its separator
  // at 56, halfway through the gap to the next row.
  double top = kResultFirstTop;
  for (size_t i = 0; i < titleLabels_.size(); ++i) {
    auto& title = *titleLabels_[i];
    const double titleWidth = title.sizeThatFits({w, kResultRowTitleHeight}).width;
    title.setFrame({kResultMargin, top, titleWidth, kResultRowTitleHeight});
    const double bottom = top + kResultRowTitleHeight;
    separators_[i]->setFrame(
        {kResultMargin, bottom + 18, std::max(0.0, w - 2 * kResultMargin), 0.5});
    // The value starts where its title ends and takes the rest of the line. The width is kept from
    // going negative, which a long title in a narrow view would otherwise cause.
    const double valueLeft = kResultMargin + titleWidth;
    valueLabels_[i]->setFrame(
        {valueLeft, top, std::max(0.0, w - kResultMargin - valueLeft), kResultRowTitleHeight});
    top = bottom + kResultRowGap;
  }
  // After five rows top is 298. Taking back the last gap of 36 and adding 18 gives 280, so the
  // card ends at its last separator.
  const double cardHeight = top - kResultRowGap + 18;
  resultCard_->setFrame({0, 0, w, cardHeight});

  const double commentsWidth = std::max(0.0, w - 2 * kResultMargin);
  // The height of 1e6 stands for no limit, so only the width restricts the measured text.
  const ui::Size commentsTitle = commentsTitleLab_->sizeThatFits({commentsWidth, 1e6});
  commentsTitleLab_->setFrame({kResultMargin, 15, commentsTitle.width, commentsTitle.height});
  const double commentsTop = 15 + commentsTitle.height + 5;
  // An empty comment takes no height, and the photo grid moves up accordingly.
  const double commentsHeight =
      commentsLab_->text().empty() ? 0 : commentsLab_->sizeThatFits({commentsWidth, 1e6}).height;
  commentsLab_->setFrame({kResultMargin, commentsTop, commentsWidth, commentsHeight});
  // With a title 17 high and no comment, commentsTop is 37 and photosTop 67. A grid of 100 then
  // makes the comments card 167 high; it starts at 290, 10 below the result card, and the content
  // is 290 + 167 + 15 = 472 high.
  const double photosTop = commentsTop + commentsHeight + 30;
  photosView_->setFrame({0, photosTop, w, photosHeight_});
  const double commentsCardTop = cardHeight + 10;
  const double commentsCardHeight = photosTop + photosHeight_;
  commentsCard_->setFrame({0, commentsCardTop, w, commentsCardHeight});

  const double contentHeight = commentsCardTop + commentsCardHeight + 15;
  contentView_->setFrame({0, 0, w, contentHeight});
  scrollView_->setContentSize({w, contentHeight});

  // The button is placed against the bottom of the fixed area and not in the scrolled content, so
  // it stays put while the result scrolls. It is skipped while it is not on screen.
  if (repealApplyforBtn_ && repealApplyforBtn_->superview())
    repealApplyforBtn_->setFrame({0, area.height() - kRepealButtonHeight, w, kRepealButtonHeight});
}

// ---- reactions ----

bool PLOrderCenterIncomeApproveResultViewController::isPending() const {
  // A reply without any record counts as pending too. statusText gives the pending text for the
  // same case, so the fifth row and the button agree.
  return !resultModel_ || !resultModel_->approvalStatus || resultModel_->approvalStatus->empty();
}

// Copies resultModel_ into the views; a null model clears the texts. It can run again after a new
// answer, since it sets each label anew and adds or removes the button as needed.
void PLOrderCenterIncomeApproveResultViewController::showResult() {
  OS_ASSERT_MAIN_THREAD();
  const auto* result = resultModel_.get();
  // The order must match the first four entries of kResultRowKeys, because the value is matched to
  // its title by index alone. The fifth row is the status, which needs translating and is set
  // separately.
  const std::optional<std::string> fields[] = {
      result ? result->reasonsChange : std::nullopt,
      result ? result->oldProblemNameStr : std::nullopt,
      result ? result->afterProblemNameStr : std::nullopt,
      result ? result->approvers : std::nullopt,
  };
  for (size_t i = 0; i < std::size(fields); ++i) valueLabels_[i]->setText(fields[i].value_or(""));
  valueLabels_[4]->setText(statusText(result ? result->approvalStatus : std::nullopt));
  commentsLab_->setText(result ? result->approvalNote.value_or("") : std::string());

  std::vector<std::string> paths;
  if (result && result->imgList)
    for (const auto& image : *result->imgList) paths.push_back(image.imgUrl.value_or(""));
  if (!paths.empty()) photosView_->setPaths(std::move(paths));

  if (isPending()) {
    auto button = repealApplyforBtn();
    // Checked so that a second pass does not add the button again.
    if (!button->superview()) plView()->addSubview(button);
  } else if (repealApplyforBtn_) {
    repealApplyforBtn_->removeFromSuperview();
  }
  // Comes last because the comment's height and the button's presence have just changed.
  layoutResult();
}

void PLOrderCenterIncomeApproveResultViewController::repealApplyforStatus() {
  OS_ASSERT_MAIN_THREAD();
  // Only one revocation runs at a time: without a ticket the tap is ignored. Both outcomes call
  // done(), otherwise the button would stay without effect after a failure.
  auto ticket = busy_.begin();
  if (!ticket) return;
  auto weak = weakSelf<PLOrderCenterIncomeApproveResultViewController>();
  auto handle = std::make_shared<PLMissionListHandle>();
  handle->revocationEarningsChangeByOrderId(
      resultModel_ ? resultModel_->taskId : std::nullopt, std::string("1"),
      [weak, handle, ticket] {
        // The screen is held weakly but the handle strongly, so the request finishes even if the
        // user has left. The message and the notification, which tells other screens to refresh,
        // do not depend on this screen; only going back does.
        ticket->done();
        PLToast::shareInstance().showMessage(
            PLLocalizedText("pl_home_message_income_approve_repeal_applyfor") + "成功");
        os::NotificationCenter::defaultCenter().post(PLMissionSomethingChangedNotification);
        auto self = weak.lock();
        if (self && self->navigationController())
          self->navigationController()->popViewController(true);
      },
      [handle, ticket](const std::optional<std::string>& message) {
        ticket->done();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// ---- requests ----

void PLOrderCenterIncomeApproveResultViewController::loadResult() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOrderCenterIncomeApproveRequestModel::model();
  body->progressId = progressId_;
  // The service answers only while it lives: the screen keeps it.
  messageHandle_ = std::make_shared<PLMessageCenterHandel>();
  auto weak = weakSelf<PLOrderCenterIncomeApproveResultViewController>();
  // The screen already owns the handle. A strong capture in a block given to that same handle
  // could keep it alive through itself.
  std::weak_ptr<PLMessageCenterHandel> weakHandle = messageHandle_;
  messageHandle_->messageCenterIncomApproveRequest(
      body,
      [weak, weakHandle] {
        auto self = weak.lock();
        auto handle = weakHandle.lock();
        if (!self || !handle) return;
        const auto& records = handle->msgDataArrary();
        // Only the first record is used. An empty reply, or a record of another type, for which
        // the cast gives null, leaves no model, and showResult then presents the application as
        // pending.
        self->resultModel_ =
            records.empty()
                ? nullptr
                : std::dynamic_pointer_cast<PLOrderCenterIncomApproveResultModel>(records.front());
        self->showResult();
      },
      [](const std::optional<std::string>& message) {
        // A failure shows only the message: showResult is not called, so the texts stay as they
        // were and no revoke button appears.
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
