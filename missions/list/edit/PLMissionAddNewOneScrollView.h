#pragma once
// The form of the new-mission screen: the rows of a new mission (which the screen fills), the
// request-source buttons with the self-check area choice, the subject and note inputs and the
// problem photo grid. It reports which row was tapped, which source or area was chosen and when
// the subject was edited; the screen decides what a row may do. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"
#include "ui/widgets/PLMissionButtonsCollectionView.h"

// What the form tells the new-mission screen; every operation is optional: an unset one is
// skipped.
class PLMissionAddNewOneLabelsClickDelegate {
 public:
  virtual ~PLMissionAddNewOneLabelsClickDelegate() = default;
  // A row was tapped, by its tag (see PLMissionAddNewOneScrollView::Row).
  std::function<void(long tag)> pleaseToChooseLabelsClicked;
  // A source ("自查", "保养", "回访", "来访") was tapped or the area changed ("公共区域",
  // "非公共区域").
  std::function<void(const std::string& text)> haveSelectRepairTypeAndCheckTypeWithString;
  std::function<void()> haveEndEditSubjectTitle;
};

class PLMissionAddNewOneScrollView : public ui::ScrollView {
 public:
  // The rows' tags, as the new-mission screen handles them.
  enum Row : long {
    kProperty = 0,
    kContact,
    kProblem,
    kPropertyEngineer,
    kResponsibleParty,
    kMaintenanceParty,
    kReplyDeadline,
    kHandlingTime,
  };
  static constexpr const char* kNonPublicArea = "非公共区域";
  static constexpr const char* kPublicArea = "公共区域";
  static constexpr const char* kSelfCheck = "自查";
  static constexpr double kSelfExaminationHeight = 52;
  static constexpr size_t kSubjectLimit = 48;
  static constexpr size_t kNoteLimit = 200;

  PLMissionAddNewOneScrollView();
  ~PLMissionAddNewOneScrollView() override;

  // Prepares the form once: keyboard dismissed on drag, the sources ("自查" chosen) with the area
  // row shown, the two inputs and the row taps.
  void giveUIDetail();
  // The action of the two area buttons (tag 0 non-public, tag 1 public).
  void examinationToChoose(ui::Button& sender);

  void setPldelegte(std::weak_ptr<PLMissionAddNewOneLabelsClickDelegate> delegate) {
    pldelegte_ = std::move(delegate);
  }
  const std::string& selfEnType() const { return selfEnType_; }
  // Sets the area without reporting it (the screen marks the buttons itself).
  void setSelfEnType(std::string type) { selfEnType_ = std::move(type); }

  // An input needs `height`: the content moves by the growth and the input's row takes it.
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewResignFirstResponderWithTag(long tag);

  // The row labels the screen writes.
  ui::Label& houseFlagLabel() const { return *houseFlagLabel_; }
  ui::Label& houseName() const { return *valueLabels_[kProperty]; }
  ui::Label& contactPeople() const { return *valueLabels_[kContact]; }
  ui::Label& problemDetail() const { return *valueLabels_[kProblem]; }
  ui::Label& pelorEngineer() const { return *valueLabels_[kPropertyEngineer]; }
  ui::Label& builderCompany() const { return *valueLabels_[kResponsibleParty]; }
  ui::Label& repairCompany() const { return *valueLabels_[kMaintenanceParty]; }
  ui::Label& builderEngineer() const { return *valueLabels_[kReplyDeadline]; }
  ui::Label& maintenanceWorker() const { return *valueLabels_[kHandlingTime]; }

  const std::vector<std::shared_ptr<ui::View>>& tapViews() const { return tapViews_; }
  const std::vector<std::shared_ptr<ui::Button>>& selfEnButtons() const { return selfEnButtons_; }
  PLMissionButtonsCollectionView& buttonsCollectction() const { return *buttonsCollectction_; }
  ui::View& selfExamination() const { return *selfExamination_; }
  double selfExaminationHeightConst() const { return selfExaminationHeightConst_; }
  PLTextView& subjectView() const { return *subjectView_; }
  double subjectViewHeightConst() const { return subjectViewHeightConst_; }
  PLTextView& markView() const { return *markView_; }
  double markViewpHeightConst() const { return markViewpHeightConst_; }
  PLhandleImageView& probelmImageView() const { return *probelmImageView_; }
  double probelmImageViewHeightConst() const { return probelmImageViewHeightConst_; }
  void setProbelmImageViewHeightConst(double height);

  void layoutSubviews() override;

 private:
  void addRow(long tag, const std::string& caption);
  void chooseSource(const std::string& source);
  void setSelfExaminationShown(bool shown);
  void tapClick(long tag);
  void report(const std::string& text);

  std::weak_ptr<PLMissionAddNewOneLabelsClickDelegate> pldelegte_;
  std::string selfEnType_;
  std::shared_ptr<ui::Label> houseFlagLabel_;
  std::vector<std::shared_ptr<ui::Label>> valueLabels_;
  std::vector<std::shared_ptr<ui::View>> tapViews_;
  std::shared_ptr<PLMissionButtonsCollectionView> buttonsCollectction_;
  std::shared_ptr<ui::View> selfExamination_;
  std::vector<std::shared_ptr<ui::Button>> selfEnButtons_;
  std::shared_ptr<PLTextView> subjectView_;
  std::shared_ptr<PLTextView> markView_;
  std::shared_ptr<PLTextViewDelegate> inputDelegate_;
  std::shared_ptr<PLhandleImageView> probelmImageView_;
  double sourcesHeight_ = 0;
  double selfExaminationHeightConst_ = kSelfExaminationHeight;
  double subjectViewHeightConst_ = 80;
  double markViewpHeightConst_ = 80;
  double probelmImageViewHeightConst_ = 0;
};
