#include "missions/list/edit/PLMissionAddNewOneScrollView.h"

#include "missions/list/edit/PLMissionFormRows.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kRowHeight = 50;
constexpr double kSourcesMaxHeight = 90;

}  // namespace

PLMissionAddNewOneScrollView::PLMissionAddNewOneScrollView() {
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));

  houseFlagLabel_ = std::make_shared<ui::Label>();
  addRow(kProperty, "");
  addRow(kContact, "联系人");
  addRow(kProblem, "问题描述");
  addRow(kPropertyEngineer, "物业工程师");
  addRow(kResponsibleParty, "责任方");
  addRow(kMaintenanceParty, "维修方");
  addRow(kReplyDeadline, "回复时限");
  addRow(kHandlingTime, "处理时间");

  buttonsCollectction_ = std::make_shared<PLMissionButtonsCollectionView>();
  addSubview(buttonsCollectction_);

  selfExamination_ = std::make_shared<ui::View>();
  selfExamination_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  selfExamination_->setClipsToBounds(true);
  for (const char* area : {kNonPublicArea, kPublicArea}) {
    auto button = std::make_shared<ui::Button>();
    button->setTag(static_cast<long>(selfEnButtons_.size()));
    button->setTitle(area);
    button->setTitleColor(PLColorFromHex(PLGray666Hex));
    button->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateSelected);
    button->addAction(
        [this](ui::Control& sender) { examinationToChoose(static_cast<ui::Button&>(sender)); },
        ui::TouchUpInside);
    selfExamination_->addSubview(button);
    selfEnButtons_.push_back(button);
  }
  addSubview(selfExamination_);

  subjectView_ = std::make_shared<PLTextView>();
  subjectView_->setTag(0);
  addSubview(subjectView_);
  markView_ = std::make_shared<PLTextView>();
  markView_->setTag(1);
  addSubview(markView_);
  probelmImageView_ = PLhandleImageView::initWithFrame(ui::Rect());
  addSubview(probelmImageView_);
}

PLMissionAddNewOneScrollView::~PLMissionAddNewOneScrollView() = default;

void PLMissionAddNewOneScrollView::addRow(long tag, const std::string& caption) {
  auto row = std::make_shared<ui::View>();
  row->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto title = tag == kProperty ? houseFlagLabel_ : std::make_shared<ui::Label>();
  if (!caption.empty()) title->setText(caption);
  title->setFont(PLSemiboldFont(15));
  title->setTextColor(PLColorFromHex(PLBlackHex));
  title->setFrame({15, 0, 120, kRowHeight});
  row->addSubview(title);
  auto value = std::make_shared<ui::Label>();
  value->setFont(PLRegularFont(14));
  value->setTextColor(PLColorFromHex(PLGray666Hex));
  value->setTextAlignment(ui::TextAlignment::Right);
  row->addSubview(value);
  valueLabels_.push_back(value);
  tapViews_.push_back(row);
  addSubview(row);
}

void PLMissionAddNewOneScrollView::giveUIDetail() {
  OS_ASSERT_MAIN_THREAD();
  setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  auto weak = weakSelf<PLMissionAddNewOneScrollView>();

  setSelfExaminationShown(true);
  selfEnType_ = kNonPublicArea;
  buttonsCollectction_->setIsSimple(true);
  buttonsCollectction_->setChangeBlock(
      [weak](const std::vector<std::string>&, const std::string& item) {
        if (auto self = weak.lock()) self->chooseSource(item);
      });
  const double width = ui::Screen::main().bounds().width() < 375 ? 67 : 80;
  buttonsCollectction_->setMarginsRL(15, 32, width, 15, 4, kSourcesMaxHeight,
                                     {kSelfCheck, "保养", "回访", "来访"}, {kSelfCheck}, nullptr);
  // No height block: the grid keeps the row its most rows fit in.
  sourcesHeight_ = kSourcesMaxHeight;

  subjectView_->configLeftTitle("自定义任务主题", std::nullopt, "", "请填写任务主题...",
                                kSubjectLimit, 0);
  markView_->configLeftTitle("补充说明(选填)", std::nullopt, "", std::nullopt, kNoteLimit, 0);
  inputDelegate_ = PLMissionFormRows::inputDelegate(weak);
  subjectView_->setPlTXDelegate(inputDelegate_);
  markView_->setPlTXDelegate(inputDelegate_);

  PLMissionFormRows::wireTaps(tapViews_, [weak](long tag) {
    if (auto self = weak.lock()) self->tapClick(tag);
  });
  setNeedsLayout();
}

void PLMissionAddNewOneScrollView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double width = bounds().width();
  double y = 10;
  for (auto& row : tapViews_) {
    row->setFrame({0, y, width, kRowHeight});
    row->subviews().back()->setFrame({140, 0, width - 155, kRowHeight});
    y += kRowHeight + 0.5;
  }
  y += 10;
  buttonsCollectction_->setFrame({0, y, width, sourcesHeight_});
  y += sourcesHeight_;
  selfExamination_->setFrame({0, y, width, selfExaminationHeightConst_});
  for (auto& button : selfEnButtons_)
    button->setFrame({15 + static_cast<double>(button->tag()) * 110, 10, 100, 32});
  y += selfExaminationHeightConst_ + 10;
  subjectView_->setFrame({0, y, width, subjectViewHeightConst_});
  y += subjectViewHeightConst_ + 10;
  markView_->setFrame({0, y, width, markViewpHeightConst_});
  y += markViewpHeightConst_ + 10;
  probelmImageView_->setFrame({0, y, width, probelmImageViewHeightConst_});
  y += probelmImageViewHeightConst_;
  setContentSize({width, y});
}

// ---- reactions ----

void PLMissionAddNewOneScrollView::report(const std::string& text) {
  auto delegate = pldelegte_.lock();
  if (delegate && delegate->haveSelectRepairTypeAndCheckTypeWithString)
    delegate->haveSelectRepairTypeAndCheckTypeWithString(text);
}

void PLMissionAddNewOneScrollView::setSelfExaminationShown(bool shown) {
  selfExamination_->setHidden(!shown);
  selfExaminationHeightConst_ = shown ? kSelfExaminationHeight : 0;
  setNeedsLayout();
}

void PLMissionAddNewOneScrollView::chooseSource(const std::string& source) {
  OS_ASSERT_MAIN_THREAD();
  setSelfExaminationShown(source == kSelfCheck);
  report(source);
}

void PLMissionAddNewOneScrollView::examinationToChoose(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  const bool publicArea = sender.tag() == 1;
  if (selfEnType_ == (publicArea ? kPublicArea : kNonPublicArea)) return;
  for (auto& button : selfEnButtons_) button->setSelected(false);
  sender.setSelected(true);
  selfEnType_ = publicArea ? kPublicArea : kNonPublicArea;
  report(selfEnType_);
}

void PLMissionAddNewOneScrollView::tapClick(long tag) {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  auto delegate = pldelegte_.lock();
  if (delegate && delegate->pleaseToChooseLabelsClicked) delegate->pleaseToChooseLabelsClicked(tag);
}

void PLMissionAddNewOneScrollView::plTextViewHeightChanged(double height, long tag) {
  OS_ASSERT_MAIN_THREAD();
  double& constraint = tag == 0 ? subjectViewHeightConst_ : markViewpHeightConst_;
  PLMissionFormRows::grow(*this, constraint, height);
}

void PLMissionAddNewOneScrollView::plTextViewResignFirstResponderWithTag(long tag) {
  OS_ASSERT_MAIN_THREAD();
  if (tag != 0) return;
  auto delegate = pldelegte_.lock();
  if (delegate && delegate->haveEndEditSubjectTitle) delegate->haveEndEditSubjectTitle();
}

void PLMissionAddNewOneScrollView::setProbelmImageViewHeightConst(double height) {
  OS_ASSERT_MAIN_THREAD();
  probelmImageViewHeightConst_ = height;
  setNeedsLayout();
}
