/*
 * Shows one problem transfer and, while it is undecided, offers to refuse or pass it. viewDidLoad
 * builds every row for every mode, arrangeMode then hides what VCType_ does not need and closes
 * the gaps through kept constraints, and loadDetail asks for the data. The answer runs through
 * showDetail, which stores the model and picture addresses, to fillScreen, which writes the
 * labels, starts the photo grid and lays out again. The transfer record found on the way,
 * deliveryModel_, is what the two decision screens receive.
 */
#include "approvals/PLApproveDetailViewController.h"

#include <utility>

#include "approvals/PLApprovePassViewController.h"
#include "approvals/PLApproveRefuseViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// A namespace-scope object, so the name is registered during static initialisation; openers that
// create the screen by name depend on this exact string.
os::RegisterClass<PLApproveDetailViewController> PLApproveDetailViewControllerRegistration(
    "PLApproveDetailViewController");

// One approval row is a 20-point line under a 15-point gap: hiding one moves the rest up 35.
constexpr double kApproveRowHeight = 20;
constexpr double kApproveRowGap = 15;
constexpr double kApproveRowStep = kApproveRowHeight + kApproveRowGap;
// Serves three places that must agree: the buttons' height, the space kept free under the scroll
// view, and the amount arrangeMode gives back when the buttons are hidden.
constexpr double kApproveButtonsHeight = 56;
constexpr double kApproveValueLeft = 110;
// What the value rows read before the detail fills them.
constexpr const char* kApproveNoValueYet = "--";

std::shared_ptr<ui::Label> approveDetailLabel(const std::string& text, bool caption) {
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(caption ? PLSemiboldFont(14) : PLRegularFont(14));
  label->setTextColor(caption ? PLColorFromHex("#333333") : PLColorFromHex(PLGray666Hex));
  return label;
}

}  // namespace

PLApproveDetailViewController::PLApproveDetailViewController() = default;
PLApproveDetailViewController::~PLApproveDetailViewController() = default;

// ---- state ----

const std::shared_ptr<PLOnlineTaskModel>& PLApproveDetailViewController::deliveryModel() {
  // Before a detail has supplied a transfer record, an empty one is made and kept, so the decision
  // screens are handed an object rather than a null pointer.
  if (!deliveryModel_) deliveryModel_ = PLOnlineTaskModel::model();
  return deliveryModel_;
}

// ---- building the view ----

void PLApproveDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // This order matters: arrangeMode dereferences the labels, buttons and constraints made by
  // buildInterface, and the answer to loadDetail writes into those same labels.
  buildInterface();
  arrangeMode();
  loadDetail();
}

void PLApproveDetailViewController::buildInterface() {
  auto root = view();
  root->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setAlwaysBounceVertical(true);
  root->addSubview(scrollView_);
  auto guide = root->safeAreaLayoutGuide();
  scrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(guide);
    // Kept so that arrangeMode can change it: the constant starts at -56, and adding 56 in the
    // decided modes brings the scroll view down to the guide's bottom.
    scrollViewBottom_ =
        make.bottom().equalTo(guide).offset(-kApproveButtonsHeight).constraints().front();
  });

  contentView_ = std::make_shared<ui::View>();
  contentView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  scrollView_->addSubview(contentView_);
  auto& content = *contentView_;

  descriptionLabel_ = approveDetailLabel(kApproveNoValueYet, false);
  // Zero means no limit on lines, so a long description wraps; its row then grows, since a value's
  // height has only a lower bound.
  descriptionLabel_->setNumberOfLines(0);
  roomNameLabel_ = approveDetailLabel(kApproveNoValueYet, false);
  registerLabel_ = approveDetailLabel(kApproveNoValueYet, false);
  dateLabel_ = approveDetailLabel(kApproveNoValueYet, false);
  remarkLabel_ = approveDetailLabel(kApproveNoValueYet, false);
  remarkLabel_->setNumberOfLines(0);
  stateTitleLabel_ = approveDetailLabel("审批状态", true);
  stateContentLabel_ = approveDetailLabel(kApproveNoValueYet, false);
  builderTitleLabel_ = approveDetailLabel("申请单位", true);
  builbderContentLabel_ = approveDetailLabel(kApproveNoValueYet, false);
  transferTitleLabel_ = approveDetailLabel("转交单位", true);
  transferContentLabel_ = approveDetailLabel(kApproveNoValueYet, false);
  suggestionTitleLabel_ = approveDetailLabel("审批意见", true);
  suggestionContentLabel_ = approveDetailLabel(kApproveNoValueYet, false);
  suggestionContentLabel_->setNumberOfLines(0);

  // A caption and its value, the caption's top `gap` below `above`; returns that top.
  const ui::View* above = nullptr;
  // Chains the rows: each call hangs its caption from `above` and then moves `above` to its own
  // value, so the order of the calls is the order on screen. A null caption is created from
  // captionText; when a label is passed in, the text is ignored, which is why those calls give "".
  auto row = [&](const std::string& captionText, std::shared_ptr<ui::Label> caption,
                 const std::shared_ptr<ui::Label>& value, double gap) {
    if (!caption) caption = approveDetailLabel(captionText, true);
    content.addSubview(caption);
    content.addSubview(value);
    ui::ConstraintPtr top;
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      auto anchor = above ? above->bottomAnchor() : content.topAnchor();
      top = make.top().equalTo(anchor).offset(gap).constraints().front();
      make.left().equalTo(content).offset(PLCommonMargin);
      make.height().equalTo(kApproveRowHeight);
    });
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(*caption);
      make.left().equalTo(content).offset(kApproveValueLeft);
      make.right().equalTo(content).offset(-PLCommonMargin);
      // The caption stays 20 high while the value may grow, and the next row hangs from the value:
      // a description 60 high pushes everything below it down by 40.
      make.height().greaterThanOrEqualTo(kApproveRowHeight);
    });
    above = value.get();
    return top;
  };
  row("问题描述", nullptr, descriptionLabel_, kApproveRowGap);
  row("房间信息", nullptr, roomNameLabel_, kApproveRowGap);
  row("登记人", nullptr, registerLabel_, kApproveRowGap);
  row("登记时间", nullptr, dateLabel_, kApproveRowGap);
  row("登记备注", nullptr, remarkLabel_, kApproveRowGap);

  showPreView_ = PLhandleImageView::initWithFrame(ui::Rect());
  content.addSubview(showPreView_);
  showPreView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(above->bottomAnchor()).offset(kApproveRowGap);
    make.left().right().equalTo(content);
  });
  // The grid takes no height until it reports one through setupPhotoGrid. Until then the remark
  // and state rows stand 30 apart, the 15-point gaps above and below an empty grid.
  preImageHeight_ = showPreView_->heightAnchor().equalToConstant(0);
  preImageHeight_->setActive(true);
  above = showPreView_.get();

  row("", stateTitleLabel_, stateContentLabel_, kApproveRowGap);
  // Only the top constraints that arrangeMode shifts are kept, this one and the opinion's; the
  // other rows' results are dropped.
  builderLabelTop_ = row("", builderTitleLabel_, builbderContentLabel_, kApproveRowGap);
  row("", transferTitleLabel_, transferContentLabel_, kApproveRowGap);
  suggestionLabelTop_ = row("", suggestionTitleLabel_, suggestionContentLabel_, kApproveRowGap);
  content.makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*scrollView_);
    make.width().equalTo(*scrollView_);
    // The content's height comes from its last row; the scroll view's content size from it.
    suggestionLabelBottom_ = make.bottom()
                                 .equalTo(suggestionContentLabel_->bottomAnchor())
                                 .offset(kApproveRowGap)
                                 .constraints()
                                 .front();
    // Together with the equal width this makes the screen scroll vertically only: the content is
    // as wide as the scroll view and its height sets how far it scrolls.
    make.bottom().equalTo(*scrollView_);
  });

  auto weak = weakSelf<PLApproveDetailViewController>();
  // `pass` decides both the look and the action: true gives white text on green and calls
  // agreeClick, false gives green text on white and calls refuseClick. The handler holds the
  // screen weakly because the screen owns the button.
  auto button = [&](const std::string& title, bool pass) {
    auto made = std::make_shared<PLShadowButton>();
    made->setTitle(title, ui::StateNormal);
    made->titleLabel().setFont(PLRegularFont(16));
    made->setTitleColor(pass ? PLColorFromHex(PLWhiteHex) : PLThemeGreenColor(), ui::StateNormal);
    made->setBackgroundColor(pass ? PLThemeGreenColor() : PLColorFromHex(PLWhiteHex));
    made->addAction(
        [weak, pass](ui::Control&) {
          auto self = weak.lock();
          if (!self) return;
          if (pass)
            self->agreeClick(nullptr);
          else
            self->refuseClick(nullptr);
        },
        ui::TouchUpInside);
    root->addSubview(made);
    return made;
  };
  refuseButton_ = button("拒绝", false);
  passButton_ = button("通过", true);
  // Each button takes half the root's width and a bottom corner of its own, refuse on the left and
  // pass on the right, so they meet in the middle.
  for (auto* made : {refuseButton_.get(), passButton_.get()}) {
    const bool left = made == refuseButton_.get();
    made->makeConstraints([&](ui::ConstraintMaker& make) {
      (left ? make.left() : make.right()).bottom().equalTo(guide);
      make.width().equalTo(*root).multipliedBy(0.5);
      make.height().equalTo(kApproveButtonsHeight);
    });
  }
}

// ---- reactions ----

void PLApproveDetailViewController::arrangeMode() {
  OS_ASSERT_MAIN_THREAD();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
  initBarButtonWithTitle("审批详情");
  // Subtracts from the current constant instead of setting a fixed one, so arrangeMode may run
  // only once for each built interface; a second run would move the rows another 35 points.
  auto shift = [](const ui::ConstraintPtr& constraint) {
    constraint->setConstant(constraint->constant() - kApproveRowStep);
  };
  // Undecided: there is no state or opinion to show yet, so both rows are hidden and the two
  // decision buttons stay.
  if (VCType_ == 1) {
    for (auto* label : {stateTitleLabel_.get(), stateContentLabel_.get(),
                        suggestionTitleLabel_.get(), suggestionContentLabel_.get()})
      label->setHidden(true);
    // The top goes from 15 to -20, that is, 20 above the bottom of the hidden 20-point state row,
    // so the applicant row lands exactly where the state row was.
    shift(builderLabelTop_);
    // The bottom offset also goes from 15 to -20. With the hidden opinion 20 high, the content
    // then ends at the opinion's top, which is 15 below the transfer row, the usual gap.
    shift(suggestionLabelBottom_);
    return;
  }
  // Decided: read-only, no buttons below the content.
  scrollViewBottom_->setConstant(scrollViewBottom_->constant() + kApproveButtonsHeight);
  refuseButton_->setHidden(true);
  passButton_->setHidden(true);
  // A passed transfer needs every row, so nothing is shifted here.
  if (VCType_ == 2) {
    stateContentLabel_->setText("通过");
    return;
  }
  // Reached by every value other than 1 and 2, so a new mode needs its own branch above or it will
  // read as refused.
  stateContentLabel_->setText("拒绝");
  transferTitleLabel_->setHidden(true);
  transferContentLabel_->setHidden(true);
  builderTitleLabel_->setText("打回给");
  // Moves the opinion up over the hidden transfer row, from 15 below its bottom to 20 above it, so
  // no empty line is left.
  shift(suggestionLabelTop_);
}

void PLApproveDetailViewController::fillScreen() {
  OS_ASSERT_MAIN_THREAD();
  // Without a detail the labels keep their "--" placeholders.
  if (!detailModel_) return;
  const auto& detail = *detailModel_;
  const auto orNone = [](const std::optional<std::string>& text) {
    return PLStringOrDefault(text, "无");
  };
  // Only the first entry of the list is used. When the list is missing, empty or starts with
  // something other than an object, the three labels below keep their text and deliveryModel_
  // stays as it was.
  if (detail.deliverList.is_array() && !detail.deliverList.empty() &&
      detail.deliverList[0].is_object()) {
    // From here on the decision screens get this record, and its ID is what they submit; the
    // detail's own model is not passed to them.
    deliveryModel_ = PLOnlineTaskModel::fromDictionary(detail.deliverList[0]);
    builbderContentLabel_->setText(orNone(deliveryModel_->applicantUnitName));
    transferContentLabel_->setText(orNone(deliveryModel_->handoverUnitName));
    suggestionContentLabel_->setText(orNone(deliveryModel_->approverText));
  }
  descriptionLabel_->setText(orNone(detail.problemTitel));
  roomNameLabel_->setText(orNone(detail.roomInfo));
  registerLabel_->setText(orNone(detail.creatorName));
  // The formatter takes text while reportedTime is a number, so it is converted first; an absent
  // time stays null instead of becoming a number such as 0.
  PLString::Nullable stamp = nullptr;
  if (detail.reportedTime) stamp = std::to_string(*detail.reportedTime);
  dateLabel_->setText(PLString::timeWithTimeIntervalString(stamp, "yyyy-MM-dd"));
  remarkLabel_->setText(PLStringOrDefault(detail.beforeRemarks, "未填写"));
  // Runs after the labels are filled and before the layout, so the passes that follow measure the
  // new texts and any height the grid has already reported.
  setupPhotoGrid();
  relayoutContent();
}

void PLApproveDetailViewController::relayoutContent() {
  // The content takes its height from its rows' frames, which the same pass moves: a second
  // pass reads them where they now are.
  for (int pass = 0; pass < 2; ++pass) {
    // All three views are marked again in each pass, because layoutIfNeeded clears the mark and
    // would otherwise find nothing to do the second time.
    contentView_->setNeedsLayout();
    scrollView_->setNeedsLayout();
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
  }
}

// Hands the collected addresses to the grid and lets it decide its height. Each reported height
// replaces the constant and triggers a new layout, since every row from the state downwards hangs
// from the grid.
void PLApproveDetailViewController::setupPhotoGrid() {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLApproveDetailViewController>();
  showPreView_->canfigSelfViewController(self<ui::ViewController>(), false, false,
                                         std::string("整改前图片"), 15, false, imgUrlArray_,
                                         [weak](double height) {
                                           auto self = weak.lock();
                                           if (!self) return;
                                           self->preImageHeight_->setConstant(height);
                                           self->relayoutContent();
                                         });
}

void PLApproveDetailViewController::refuseClick(os::Object*) {
  OS_ASSERT_MAIN_THREAD();
  auto refuse = std::make_shared<PLApproveRefuseViewController>();
  // Passes the pointer, not a copy, so both screens look at one record. If fillScreen later stores
  // a new record here, the pushed screen keeps the one it was given.
  refuse->setDeliveryModel(deliveryModel());
  if (auto* nav = navigationController()) nav->pushViewController(refuse, true);
}

void PLApproveDetailViewController::agreeClick(os::Object*) {
  OS_ASSERT_MAIN_THREAD();
  auto pass = std::make_shared<PLApprovePassViewController>();
  pass->setDeliveryModel(deliveryModel());
  if (auto* nav = navigationController()) nav->pushViewController(pass, true);
}

// ---- requests ----

void PLApproveDetailViewController::loadDetail() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  body->problemId = problemId_;
  PLLoading::showLoadingHUD(std::string(), 1);
  auto weak = weakSelf<PLApproveDetailViewController>();
  std::make_shared<PLOnlineHandle>()->fetchProblemOnlineOrderDetailInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        if (auto self = weak.lock()) self->showDetail(result);
      },
      [weak](const std::optional<std::string>& message) {
        if (!weak.lock()) return;
        // A failure leaves the rows as they are and shows the message, or an empty text when none
        // came.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLApproveDetailViewController::showDetail(const os::Value& result) {
  // Comes before the empty check, so the HUD is also removed when the answer holds nothing and the
  // rows stay untouched.
  PLLoading::dismissLoadingHUD();
  if (result.empty()) return;
  detailModel_ = PLOnlineTaskModel::fromDictionary(result);
  // Addresses are appended below, so without this a second answer would add its pictures to those
  // of the first.
  imgUrlArray_.clear();
  // Entries without an address text are skipped rather than shown as broken pictures.
  if (detailModel_->beforeImg.is_array()) {
    for (const auto& entry : detailModel_->beforeImg) {
      // The limit counts accepted addresses, not entries: if the first of five entries has no
      // address, the other four still fill only four places.
      if (imgUrlArray_.size() >= kMaxImages) break;
      // The tests depend on their order: the key is looked up only in an object, and its value is
      // read as text only once it is known to be a string.
      if (entry.is_object() && entry.contains("imgUrl") && entry["imgUrl"].is_string())
        imgUrlArray_.push_back(entry["imgUrl"].get<std::string>());
    }
  }
  // Comes last because it reads both detailModel_ and the finished address list.
  fillScreen();
}
