/*
 * Shows one feedback record as a scrolling card. viewDidLoad builds the views once from the
 * record, creating the photo grid and reply box only when there is something to put in them.
 * viewDidLayoutSubviews then stacks whatever exists from top to bottom with a running y. The text
 * view and photo grid report their heights through callbacks, which store the number and ask for
 * another layout pass, so that pass is the one place where frames are set.
 */
#include "account/PLFeedbackRecordDefaultViewController.h"

#include "account/PLPersonalFeedbackRecordTableViewCell.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kMargin = 15;
constexpr double kTimeTop = 14.5;
constexpr double kLineHeight = 17;
constexpr double kStateWidth = 80;
constexpr double kReplyGap = 8;
constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

std::string localized(const std::string& key) {
  return os::Bundle::main().localizedString(key);
}

std::string formatted(const std::optional<std::int64_t>& stamp) {
  // An absent stamp is passed on as null and not as "0", which would stand for a real moment in
  // 1970.
  return PLString::timeWithTimeIntervalString(
      stamp ? PLString::Nullable(std::to_string(*stamp)) : PLString::Nullable(nullptr),
      kTimeFormat);
}

std::shared_ptr<ui::Label> makeLabel(const ui::Font& font, const char* hex) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(PLColorFromHex(hex));
  return label;
}

std::shared_ptr<ui::View> makeLine() {
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLColorFromHex("e6e6e6"));
  return line;
}

}  // namespace

ui::BezierPath PLFeedbackReplyBoxPath(ui::Size size) {
  // Runs clockwise from the left end of the lowered top edge. The notch rises from x 23 to its tip
  // at 30 and returns at 37, so the width must be at least 37 or the edge doubles back. For a size
  // of 345 by 88.5 the rectangle spans y 7 to 88.5, and beside the notch the top 7 points are
  // masked away.
  ui::BezierPath path;
  path.moveTo({0, 7});
  path.lineTo({23, 7});
  path.lineTo({30, 0});
  path.lineTo({37, 7});
  path.lineTo({size.width, 7});
  path.lineTo({size.width, size.height});
  path.lineTo({0, size.height});
  path.close();
  return path;
}

PLFeedbackRecordDefaultViewController::PLFeedbackRecordDefaultViewController() = default;
PLFeedbackRecordDefaultViewController::~PLFeedbackRecordDefaultViewController() = default;

// ---- Building the view ----

void PLFeedbackRecordDefaultViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle(localized("pl_personal_feedback") + localized("pl_personal_feedback_details"));
  plView()->setBackgroundColor(PLColorFromHex("f5f5f5"));
  setupUIConfig();
}

void PLFeedbackRecordDefaultViewController::setupUIConfig() {
  // Works on a copy, or on an empty record when none was set, so the code below needs no null
  // checks for the model. Changes made to the model after this point do not reach the screen.
  const PLFeedbackListModel record =
      feedbackInformationModel_ ? *feedbackInformationModel_ : PLFeedbackListModel();
  bgScrollView_ = std::make_shared<ui::ScrollView>();
  bgScrollView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  plView()->addSubview(bgScrollView_);
  bgView_ = std::make_shared<ui::View>();
  bgView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  bgScrollView_->addSubview(bgView_);

  feedbackTimeLab_ = makeLabel(ui::Font::named("PingFangSC-Regular", 12), "#999999");
  feedbackTimeLab_->setText(formatted(record.createdTime));
  bgView_->addSubview(feedbackTimeLab_);
  stateButton_ = ui::Button::make();
  stateButton_->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 12));
  stateButton_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Right);
  stateButton_->setUserInteractionEnabled(false);
  PLFeedbackStateLook::forStatus(record.status).apply(*stateButton_);
  bgView_->addSubview(stateButton_);
  topLine_ = makeLine();
  bgView_->addSubview(topLine_);

  // The controller owns the delegate and the photo grid that hold these callbacks; a strong
  // capture would form a cycle and keep the screen alive.
  std::weak_ptr<PLFeedbackRecordDefaultViewController> weak =
      weakSelf<PLFeedbackRecordDefaultViewController>();
  feedbackContentLab_ = std::make_shared<PLTextView>();
  feedbackContentLab_->configLeftTitle(
      localized("pl_personal_question") + localized("pl_personal_feedback_details"), std::nullopt,
      std::nullopt, std::nullopt, 300, 0);
  feedbackContentLab_->setEditAble(false);
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  textDelegate_->plTextViewHeightChanged = [weak](double height, long) {
    if (auto self = weak.lock()) {
      self->textHeight_ = height;
      self->view()->setNeedsLayout();
    }
  };
  // Attached before the text is set, so a height change caused by setRemarks already reaches
  // textHeight_.
  feedbackContentLab_->setPlTXDelegate(textDelegate_);
  feedbackContentLab_->setRemarks(record.content.value_or(""));
  // Gives the first layout pass the text view's own height even if no callback has fired;
  // otherwise the initial 80 would be used.
  textHeight_ = feedbackContentLab_->oldHeight();
  bgView_->addSubview(feedbackContentLab_);

  // A missing list and an empty one are treated alike: imgBgView_ stays null, and the layout pass
  // leaves no space for it.
  if (record.imgList && !record.imgList->empty()) {
    imgBgView_ = PLhandleImageView::initWithFrame(ui::Rect());
    bgView_->addSubview(imgBgView_);
    imgBgView_->canfigSelfViewController(
        self<ui::ViewController>(), false, false,
        localized("pl_imageViewTitle_imagesShowProblemsOfNewMission"), 15, false, *record.imgList,
        [weak](double height) {
          if (auto self = weak.lock()) {
            self->imagesHeight_ = height;
            self->view()->setNeedsLayout();
          }
        });
  }
  // The reply text alone decides whether the box exists; status only drives the state button. A
  // record with status 1 and an empty reply shows its state but no box.
  if (record.reply && !record.reply->empty()) buildReplyBox(record);
}

void PLFeedbackRecordDefaultViewController::buildReplyBox(const PLFeedbackListModel& record) {
  // The caller has checked that the reply is present, as it is dereferenced below without a test.
  // All the reply members are set in this one method, so a non-null replyBGView_ means the others
  // exist too.
  replyBGView_ = std::make_shared<ui::View>();
  replyBGView_->setBackgroundColor(PLColorFromHex("f5f5f5"));
  bgView_->addSubview(replyBGView_);
  feedbackWriteBack_ = makeLabel(ui::Font::named("PingFangSC-Regular", 14), "333333");
  // Zero lines means no limit, so a long reply wraps and the layout pass measures its full height.
  feedbackWriteBack_->setNumberOfLines(0);
  feedbackWriteBack_->setText(*record.reply);
  replyBGView_->addSubview(feedbackWriteBack_);
  replyLine_ = makeLine();
  replyBGView_->addSubview(replyLine_);
  botomTimeLab_ = makeLabel(ui::Font::named("PingFangSC-Regular", 12), "999999");
  botomTimeLab_->setText(formatted(record.replyTime));
  replyBGView_->addSubview(botomTimeLab_);
  // In a mask only opacity counts, so the white fill never shows as a colour. Until a layout pass
  // sets the path, the mask is empty and hides the whole box.
  replyBGMaskLayer_ = ui::ShapeLayer::make();
  replyBGMaskLayer_->fillColor = ui::Color::whiteColor();
  replyBGView_->layer().setMask(replyBGMaskLayer_);
}

void PLFeedbackRecordDefaultViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // A layout pass can come before the views are built. The scroll view stands for all the
  // unconditional ones, which setupUIConfig creates in the same call.
  if (!bgScrollView_) return;
  const ui::Rect area = plView()->bounds();
  const double w = area.width();
  bgScrollView_->setFrame(area);

  feedbackTimeLab_->setFrame(ui::Rect(kMargin, kTimeTop, 200, kLineHeight));
  stateButton_->setFrame(ui::Rect(w - kMargin - kStateWidth,
                                  feedbackTimeLab_->frame().midY() - kLineHeight / 2, kStateWidth,
                                  kLineHeight));
  // The time label ends at 31.5, so the line sits at 40 and the text starts at 40.5. The line's
  // width is taken from the button's right edge, which leaves a margin of 15 on both sides.
  const double lineTop = feedbackTimeLab_->frame().maxY() + 8.5;
  topLine_->setFrame(ui::Rect(kMargin, lineTop, stateButton_->frame().maxX() - kMargin, 0.5));
  double y = topLine_->frame().maxY();
  feedbackContentLab_->setFrame(ui::Rect(0, y, w, textHeight_));
  y += textHeight_;
  if (imgBgView_) {
    imgBgView_->setFrame(ui::Rect(0, y, w, imagesHeight_));
    y += imagesHeight_;
  }
  if (replyBGView_) {
    const double boxWidth = w - 2 * kMargin;
    const double textWidth = boxWidth - 2 * kMargin;
    // The huge height limit leaves the text unbounded downwards, so only the width forces
    // wrapping.
    const double replyHeight = feedbackWriteBack_->sizeThatFits({textWidth, 1e6}).height;
    feedbackWriteBack_->setFrame(ui::Rect(kMargin, 18, textWidth, replyHeight));
    replyLine_->setFrame(
        ui::Rect(kMargin, feedbackWriteBack_->frame().maxY() + 14, textWidth, 0.5));
    botomTimeLab_->setFrame(
        ui::Rect(kMargin, replyLine_->frame().maxY() + 9, textWidth, kLineHeight));
    y += kReplyGap;
    // The children are placed first because the box takes its height from the last of them. With a
    // reply 20 high, the text spans 18 to 38, the line sits at 52, the time spans 61.5 to 78.5,
    // and the box is 88.5 high.
    replyBGView_->setFrame(ui::Rect(kMargin, y, boxWidth, botomTimeLab_->frame().maxY() + 10));
    y = replyBGView_->frame().maxY();
    // The notch follows the box's size at every pass.
    replyBGMaskLayer_->setFrame(replyBGView_->bounds());
    replyBGMaskLayer_->path = PLFeedbackReplyBoxPath(replyBGView_->bounds().size);
  }
  // With a text height of 80, no photos and that 88.5 box, y goes 40.5, 120.5, 128.5, 217, and the
  // card becomes 227 high. The scroll range follows the card, so taller content becomes reachable
  // on the same pass.
  bgView_->setFrame(ui::Rect(0, 0, w, y + 10));
  bgScrollView_->setContentSize({w, bgView_->frame().maxY()});
}

// ---- Reactions ----

void PLFeedbackRecordDefaultViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}
