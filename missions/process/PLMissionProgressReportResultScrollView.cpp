/*
 * Shows one progress report as a scrolling column whose sections come and go with the report's
 * state. The setters fill labels and record visibility and section heights; layoutSubviews turns
 * these into frames from top to bottom. giveImageAudioNoneValueFirst puts the optional sections
 * away and has to run before setModel, which reveals those its report needs. Recordings, the
 * signature picture, the engineers and the customer changes arrive through setters of their own.
 */
#include "missions/process/PLMissionProgressReportResultScrollView.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLNoneText.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kSide = 15;
constexpr double kRow = 44;
constexpr double kGap = 10;
constexpr double kCaptionWidth = 110;
constexpr std::size_t kCustomerLimit = 1000;

// Null, a string and an empty array all count as no list.
bool isNonEmptyList(const os::Value& value) {
  return value.is_array() && !value.empty();
}

}  // namespace

std::shared_ptr<PLMissionProgressReportResultScrollView>
PLMissionProgressReportResultScrollView::make() {
  auto view = std::make_shared<PLMissionProgressReportResultScrollView>();
  // Runs once the view is held by a shared_ptr, which the shared_from_this calls in later methods
  // require as well.
  view->build();
  return view;
}

PLMissionProgressReportResultScrollView::PLMissionProgressReportResultScrollView() = default;
PLMissionProgressReportResultScrollView::~PLMissionProgressReportResultScrollView() = default;

std::shared_ptr<ui::Label> PLMissionProgressReportResultScrollView::addLabel(
    ui::View& parent, const std::string& text) {
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(PLRegularFont(15));
  label->setTextColor(PLColorFromHex(PLGray666Hex));
  parent.addSubview(label);
  return label;
}

void PLMissionProgressReportResultScrollView::build() {
  // Several entry points call this to be sure the views exist; the flag keeps a second call from
  // adding them twice.
  if (built_) return;
  built_ = true;
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  mainTitle_ = addLabel(*this);
  mainTitle_->setFont(PLSemiboldFont(17));
  mainTitle_->setTextColor(PLColorFromHex(PLBlackHex));
  progressState_ = addLabel(*this);
  progressState_->setTextColor(PLColorFromHex(PLMainGreenHex));
  describleLable_ = addLabel(*this);
  describleLable_->setNumberOfLines(0);
  beforeImages_ = PLhandleImageView::initWithFrame(ui::Rect());
  rightNowImages_ = PLhandleImageView::initWithFrame(ui::Rect());
  sideStationImages_ = PLhandleImageView::initWithFrame(ui::Rect());
  for (const auto& grid : {beforeImages_, rightNowImages_, sideStationImages_}) addSubview(grid);

  endOrderStateView_ = std::make_shared<ui::View>();
  endOrderStateView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  addSubview(endOrderStateView_);
  audioTitleLabel_ = addLabel(*endOrderStateView_, "语音");
  audioNone_ = addLabel(*endOrderStateView_, PLNoneText());
  audioNone_->setTextAlignment(ui::TextAlignment::Right);
  audioTable_ = PLMissionProgressAudioTableView::make();
  // The outer view does the scrolling and gives the table its full height. The judge table below
  // is treated the same way.
  audioTable_->setScrollEnabled(false);
  endOrderStateView_->addSubview(audioTable_);
  audioSepViewWithSign_ = std::make_shared<ui::View>();
  audioSepViewWithSign_->setBackgroundColor(PLColorFromHex(PLGrayE6Hex));
  endOrderStateView_->addSubview(audioSepViewWithSign_);
  signTitle_ = addLabel(*endOrderStateView_, "客户签名");
  signNone_ = addLabel(*endOrderStateView_, PLNoneText());
  signNone_->setTextAlignment(ui::TextAlignment::Right);
  signImage_ = std::make_shared<ui::ImageView>();
  signImage_->setContentMode(ui::ContentMode::ScaleAspectFit);
  endOrderStateView_->addSubview(signImage_);

  outTimeLabel_ = addLabel(*this);
  acceptedManTitle_ = addLabel(*this, "验收人");
  acceptedMan_ = addLabel(*this);
  closeReasonLabel_ = addLabel(*this, "关闭原因");
  closeReasonContentLabel_ = addLabel(*this);
  appvoalMan_ = addLabel(*this, "审批人");
  appvoalManContent_ = addLabel(*this);
  appvoalLabel_ = addLabel(*this, "审批状态");
  appvoalContentLabel_ = addLabel(*this);
  // Values end at the right edge, opposite their captions; outTimeLabel_ has no caption but is
  // aligned like them.
  for (const auto& value : {acceptedMan_, closeReasonContentLabel_, appvoalManContent_,
                            appvoalContentLabel_, outTimeLabel_})
    value->setTextAlignment(ui::TextAlignment::Right);

  engineerView_ = std::make_shared<ui::View>();
  engineerView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  engineerJudge_ = PLMissionProcessReportJudgeTableView::make();
  engineerJudge_->setScrollEnabled(false);
  engineerView_->addSubview(engineerJudge_);
  addSubview(engineerView_);

  customerView_ = std::make_shared<ui::View>();
  customerView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  updateTimeLabel_ = addLabel(*customerView_);
  updateCustomerLabel_ = addLabel(*customerView_);
  customerInfoView_ = std::make_shared<PLTextView>();
  customerView_->addSubview(customerInfoView_);
  addSubview(customerView_);
}

void PLMissionProgressReportResultScrollView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double w = bounds().width();
  const double inner = w - 2 * kSide;
  double y = kGap;
  // y is the running top edge. The value's visibility decides for the whole row: a hidden value
  // takes no space and its caption is not placed, so the two have to be hidden together. At a
  // width of 375 a caption covers 15 to 125 and its value 125 to 360; without a caption the value
  // runs from 15 to 360.
  auto row = [&](ui::Label* caption, ui::Label& value) {
    if (value.isHidden()) return;
    if (caption) caption->setFrame({kSide, y, kCaptionWidth, kRow});
    value.setFrame({caption ? kSide + kCaptionWidth : kSide, y,
                    caption ? inner - kCaptionWidth : inner, kRow});
    y += kRow;
  };
  row(nullptr, *mainTitle_);
  row(nullptr, *progressState_);
  // The text wraps, so its height is measured at the inner width; 10000 is just a generous upper
  // bound for the measurement.
  const double describe = describleLable_->sizeThatFits({inner, 10000}).height;
  describleLable_->setFrame({kSide, y, inner, describe});
  y += describe + kGap;
  const std::pair<PLhandleImageView*, double> grids[] = {
      {beforeImages_.get(), beforeImagesHeightConst},
      {rightNowImages_.get(), rightImagesHeightConst},
      {sideStationImages_.get(), sideStationImagesHeightConst}};
  for (const auto& [grid, height] : grids) {
    // A hidden grid gets a frame too, but does not move y on. A visible grid with height 0 takes
    // no room either.
    grid->setFrame({0, y, w, height});
    if (!grid->isHidden()) y += height;
  }
  if (!endOrderStateView_->isHidden()) {
    endOrderStateView_->setFrame({0, y, w, signAndAudioViewHeight});
    audioTitleLabel_->setFrame({kSide, 0, kCaptionWidth, kRow});
    audioNone_->setFrame({kSide + kCaptionWidth, 0, inner - kCaptionWidth, kRow});
    audioTable_->setFrame({0, kRow, w, audioTableHeightConst});
    // With 3 idle clips the table is 240 high and ends at 44 + 240 = 284. The signature title then
    // starts at 290, which puts the separator at 284, right at the table's end.
    audioSepViewWithSign_->setFrame({kSide, signTitleLabelTopConst - 6, inner, 0.5});
    signTitle_->setFrame({kSide, signTitleLabelTopConst, kCaptionWidth, kRow});
    signNone_->setFrame(
        {kSide + kCaptionWidth, signTitleLabelTopConst, inner - kCaptionWidth, kRow});
    signImage_->setFrame({kSide, signTitleLabelTopConst + kRow, inner, signImageHeightConst});
    y += signAndAudioViewHeight + kGap;
  }
  row(nullptr, *outTimeLabel_);
  row(acceptedManTitle_.get(), *acceptedMan_);
  row(closeReasonLabel_.get(), *closeReasonContentLabel_);
  row(appvoalMan_.get(), *appvoalManContent_);
  row(appvoalLabel_.get(), *appvoalContentLabel_);
  if (!engineerView_->isHidden()) {
    engineerView_->setFrame({0, y, w, engineerJudgeHeightConst});
    engineerJudge_->setFrame({0, 0, w, engineerJudgeHeightConst});
    y += engineerJudgeHeightConst + kGap;
  }
  if (!customerView_->isHidden()) {
    customerView_->setFrame({0, y, w, customerViewHeightConst});
    updateTimeLabel_->setFrame({kSide, 0, inner, kRow});
    updateCustomerLabel_->setFrame({kSide, kRow, inner, kRow});
    // The two rows above take 88; the clamp keeps the height from going negative while the section
    // height is still 0.
    customerInfoView_->setFrame(
        {0, 2 * kRow, w, std::max(0.0, customerViewHeightConst - 2 * kRow)});
    y += customerViewHeightConst + kGap;
  }
  // Hidden sections have added nothing to y, so the scroll range shrinks with them.
  setContentSize({w, y + kGap});
}

// ---- showing ----

void PLMissionProgressReportResultScrollView::giveImageAudioNoneValueFirst() {
  OS_ASSERT_MAIN_THREAD();
  build();
  for (ui::View* hidden : std::initializer_list<ui::View*>{
           audioTitleLabel_.get(), audioNone_.get(), audioTable_.get(), endOrderStateView_.get(),
           audioSepViewWithSign_.get(), closeReasonLabel_.get(), closeReasonContentLabel_.get(),
           appvoalMan_.get(), appvoalManContent_.get(), appvoalLabel_.get(),
           appvoalContentLabel_.get(), acceptedManTitle_.get(), acceptedMan_.get(),
           customerView_.get(), engineerView_.get()})
    hidden->setHidden(true);
  closeReasonContentLabel_->setText(PLNoneText());
  appvoalManContent_->setText(PLNoneText());
  appvoalContentLabel_->setText(PLNoneText());
  signImageHeightConst = 0;
  beforeImagesHeightConst = 0;
  engineerJudgeHeightConst = 0;
  customerViewHeightConst = 0;
  setNeedsLayout();
}

void PLMissionProgressReportResultScrollView::setModel(
    std::shared_ptr<PLMissionActionReportModel> model) {
  OS_ASSERT_MAIN_THREAD();
  build();
  model_ = std::move(model);
  // A null model is stored, but the content shown last stays on screen.
  if (!model_) return;
  const auto& report = *model_;
  mainTitle_->setText(PLTextOrNone(report.orderTitle));
  describleLable_->setText(PLTextOrNone(report.progressDescrible));
  // Has to be written before the photo titles are chosen, since that choice reads the label back.
  progressState_->setText(PLTextOrNone(report.progressStatus));
  sideStationImages_->setLeftLableTitle(std::string(kSideStationTitle));

  // A missing state becomes an empty text and ends in the last branch below: the during-repair
  // title, no before title, no side-station photos and no acceptance row.
  const std::string state = report.progressStatus.value_or("");
  const bool closed = state == "非正常关闭";
  // Both end states reveal the section with recordings and signature; the approval rows further
  // down appear for the abnormal close alone.
  const bool finished = closed || state == "已完成";
  endOrderStateView_->setHidden(!finished);
  if (finished) {
    // The title follows what the state label reads.
    duringTitle_ = progressState_->text() == "非正常关闭" ? "图片凭证" : "维修后图片";
    beforeTitle_.reset();
  } else if (state == "维修完成") {
    duringTitle_ = "维修完成图片";
    beforeTitle_ = "维修前图片";
  } else if (state == "实施中") {
    duringTitle_ = "维修中图片";
    beforeTitle_ = "维修前图片";
  } else {
    duringTitle_ = "维修中图片";
    beforeTitle_.reset();
  }
  rightNowImages_->setLeftLableTitle(duringTitle_);
  // Without a before title the grid keeps its former caption; its space depends on
  // beforeImagesHeightConst.
  if (beforeTitle_) beforeImages_->setLeftLableTitle(beforeTitle_);
  sideStationImages_->setHidden(closed ||
                                !(state == "已完成" || state == "维修完成" || state == "实施中"));
  if (sideStationImages_->isHidden()) sideStationImagesHeightConst = 0;
  // 维修完成 and 已完成 are different states: the acceptance person is shown for the first and not for
  // the second.
  acceptedManTitle_->setHidden(state != "维修完成");
  acceptedMan_->setHidden(state != "维修完成");
  if (state == "维修完成") acceptedMan_->setText(PLTextOrNone(report.acceptPeopleName));
  if (closed) showApproval(report);

  // Signature and recordings.
  signAndAudioViewHeight = report.isSigned == "2" ? kEndStateCollapsed : kEndStateBase;
  if (isNonEmptyList(report.signedResourceId)) {
    endOrderStateView_->setHidden(false);
    signImageHeightConst = kSignImageHeight;
    signAndAudioViewHeight = kEndStateBase + kSignImageHeight;
    // Holds the place until setImages_sign brings the picture.
    signImage_->setImage(ui::Image::named("占位图"));
  } else if (report.signedResourceId.is_array() && report.isSigned != "2") {
    endOrderStateView_->setHidden(false);
    signAndAudioViewHeight = kEndStateBase;
  }
  outTimeLabel_->setText(PLTextOrNone(report.timeoutRemark));
  // The section is only prepared here and stays hidden until configCustomerTagUIWithUpdateTime
  // brings its texts.
  if (report.couldUpdateCustomerInfo == "1") prepareCustomerSection();
  setNeedsLayout();
}

void PLMissionProgressReportResultScrollView::showApproval(
    const PLMissionActionReportModel& report) {
  for (ui::View* shown : std::initializer_list<ui::View*>{
           closeReasonLabel_.get(), closeReasonContentLabel_.get(), appvoalMan_.get(),
           appvoalManContent_.get(), appvoalLabel_.get(), appvoalContentLabel_.get()})
    shown->setHidden(false);
  closeReasonContentLabel_->setText(PLTextOrNone(report.closeReasonVal));
  appvoalManContent_->setText(PLTextOrNone(report.approvalName));
  std::string state;
  // No status means the decision is still awaited and "1" means passed; any other value, "2" for
  // example, reads as rejected.
  if (PLString::isNilOrEmpty(report.approvalStatus))
    state = PLLocalizedText("pl_mission_approval_state_needToApproval");
  else if (report.approvalStatus == "1")
    state = PLLocalizedText("pl_common_pass");
  else
    state = PLLocalizedText("pl_message_center_applyfor_result_eject");
  // Without an approver nobody has decided anything, whatever the state says.
  appvoalContentLabel_->setText(PLString::isNilOrEmpty(report.approvalName) ? PLNoneText() : state);
}

void PLMissionProgressReportResultScrollView::prepareCustomerSection() {
  customerView_->setHidden(true);
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  // The view owns textDelegate_, whose callbacks lead back to the view, so strong captures would
  // keep it alive.
  auto weak = std::weak_ptr<PLMissionProgressReportResultScrollView>(
      std::static_pointer_cast<PLMissionProgressReportResultScrollView>(shared_from_this()));
  textDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  textDelegate_->plTextViewRightButtonClicked = [weak] {
    if (auto self = weak.lock()) self->plTextViewRightButtonClicked();
  };
  customerInfoView_->setPlTXDelegate(textDelegate_);
  customerInfoView_->configLeftTitle(std::string("更新字段内容"), std::nullopt,
                                     std::string("查看更新详情"), std::string("无"), kCustomerLimit,
                                     kCustomerRowBase);
  customerInfoView_->setEditAble(false);
}

void PLMissionProgressReportResultScrollView::configCustomerTagUIWithUpdateTime(
    const std::string& time, const std::string& names, const std::string& tags) {
  OS_ASSERT_MAIN_THREAD();
  auto orNothing = [](const std::string& text) { return text.empty() ? std::string("无") : text; };
  customerView_->setHidden(false);
  updateTimeLabel_->setText(orNothing(time));
  updateCustomerLabel_->setText(orNothing(names));
  customerInfoView_->setRemarks(orNothing(tags));
  // The basic height is used only while none is known, so a height the text view has already
  // reported through plTextViewHeightChanged is not overwritten.
  if (customerViewHeightConst == 0) customerViewHeightConst = kCustomerSectionBase;
  setNeedsLayout();
}

void PLMissionProgressReportResultScrollView::plTextViewHeightChanged(double height, long) {
  // Replaces the text field's basic share of the section with its real height: a field of
  // kCustomerRowBase gives exactly kCustomerSectionBase, and one 30 higher makes the section 30
  // higher.
  customerViewHeightConst = height - kCustomerRowBase + kCustomerSectionBase;
  setNeedsLayout();
}

void PLMissionProgressReportResultScrollView::plTextViewRightButtonClicked() {
  // The tap does nothing when the delegate is gone or has no handler set.
  auto delegate = plMPRRDelegate.lock();
  if (delegate && delegate->pushToShowCustomerUpdateInfo) delegate->pushToShowCustomerUpdateInfo();
}

void PLMissionProgressReportResultScrollView::setAudios(Clips audios) {
  OS_ASSERT_MAIN_THREAD();
  audios_ = std::move(audios);
  auto weak = std::weak_ptr<PLMissionProgressReportResultScrollView>(
      std::static_pointer_cast<PLMissionProgressReportResultScrollView>(shared_from_this()));
  // The work waits for a later turn of the main queue, so a reset or a setModel in the current
  // turn cannot undo the heights and visibility set here. The block reads audios_ when it runs;
  // after two calls in a row both blocks show the newer list.
  os::MainQueue::async([weak] {
    auto self = weak.lock();
    if (!self) return;
    const bool any = !self->audios_.empty();
    self->audioTitleLabel_->setHidden(false);
    self->audioTable_->setHidden(!any);
    self->audioNone_->setHidden(any);
    if (!any) {
      self->audioNone_->setText(PLNoneText());
      return;
    }
    // The clips go in before the height is observed, so it is already that of this list when the
    // observer is attached.
    self->audioTable_->setAudios(self->audios_);
    self->audioHeightSubscription_ = self->audioTable_->audioHeight().observe(
        [weak](double height) {
          auto view = weak.lock();
          // A height of 0 means there are no rows to make room for, so the measures in use are
          // kept.
          if (!view || height == 0) return;
          // When a row opens and the list grows from 240 to 286, the section grows from 438 to 484
          // and the signature title moves from 290 to 336. That leaves 148 from the title down in
          // both cases.
          view->audioTableHeightConst = height;
          view->signAndAudioViewHeight = height + 198;
          view->signTitleLabelTopConst = height + 50;
          view->setNeedsLayout();
        },
        true);
  });
}

void PLMissionProgressReportResultScrollView::setImages_sign(ui::ImagePtr image) {
  OS_ASSERT_MAIN_THREAD();
  images_sign_ = std::move(image);
  // Only the picture is exchanged. Its room comes from signImageHeightConst, which setModel sets
  // when the report has a filled signature list.
  signImage_->setImage(images_sign_);
  signNone_->setHidden(true);
}

void PLMissionProgressReportResultScrollView::setEngineersArray(const Workers& workers) {
  OS_ASSERT_MAIN_THREAD();
  engineersArray_ = workers;
  // The section is shown for an empty list as well.
  engineerView_->setHidden(false);
  engineerJudge_->setDataArray(workers);
  // Asked after the workers are handed over, so that the height fits the new rows; 15 is added as
  // spare room.
  engineerJudgeHeightConst = engineerJudge_->getHeight() + 15;
  setNeedsLayout();
}
