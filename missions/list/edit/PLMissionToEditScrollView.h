#pragma once
// The form of the mission edit screen: the customer block (masked names, phones, rooms), the rows
// a user may change and the title and note inputs. It decides which row taps a user's roles and
// the mission's type allow, lets the user retype the phone numbers (kept unmasked in
// phoneTrueData) and edits the handed-over record's title in place. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/text/PLTextView.h"
#include "ui/text/PLTintText.h"

// What the form tells the edit screen; both operations are optional: an unset one is skipped.
class PLMissionEidtViewToPushDelegate {
 public:
  virtual ~PLMissionEidtViewToPushDelegate() = default;
  // An allowed row was tapped, by its tag (see PLMissionToEditScrollView::Row).
  std::function<void(long tag)> pleaseToChooseLabelsClicked;
  std::function<void()> titleEndedEditing;
};

class PLMissionToEditScrollView : public ui::ScrollView {
 public:
  enum Row : long {
    kProblem = 0,
    kPropertyEngineer,
    kBuilderCompany,
    kRepairCompany,
    kReplyDeadline,
    kConvenientTime,
    kHandlingTime,
  };
  static constexpr size_t kTitleLimit = 48;
  static constexpr size_t kRepairNoteLimit = 300;
  static constexpr size_t kNoteLimit = 500;

  PLMissionToEditScrollView();
  ~PLMissionToEditScrollView() override;

  // Fills the form from the record, which it keeps and edits (the title).
  void setModel(std::shared_ptr<PLMissionDetailInfoModel> model);
  const std::shared_ptr<PLMissionDetailInfoModel>& model() const { return model_; }
  void setPldelegte(std::weak_ptr<PLMissionEidtViewToPushDelegate> delegate) {
    pldelegte_ = std::move(delegate);
  }
  // The phone numbers as typed or stored, unmasked, one per line.
  const std::string& phoneTrueData() const { return phoneTrueData_; }

  // The action of the edit-phone button: starts editing the phones.
  void toEditMission();

  void plTextViewHeightChanged(double height, long tag);
  void plTextViewResignFirstResponderWithTag(long tag);

  ui::Label& nameLabel() const { return *nameLabel_; }
  PLTintTextView& phoneTV() const { return *phoneTV_; }
  ui::Button& editPhoneButton() const { return *editPhoneButton_; }
  ui::Label& roomTitleLabel() const { return *roomTitleLabel_; }
  ui::Label& roomLabel() const { return *roomLabel_; }
  ui::Label& problemDescribleLabel() const { return *values_[kProblem]; }
  ui::ImageView& problemIcon() const { return *problemIcon_; }
  double problemIconConst() const { return problemIconConst_; }
  ui::Label& pelorEngineerLabel() const { return *values_[kPropertyEngineer]; }
  ui::Label& builderTitleLabel() const { return *titles_[kBuilderCompany]; }
  ui::Label& builderLabel() const { return *values_[kBuilderCompany]; }
  ui::Label& repairTitleLabel() const { return *titles_[kRepairCompany]; }
  ui::Label& repairCompanyLabel() const { return *values_[kRepairCompany]; }
  ui::Label& builderEngineerLabel() const { return *values_[kReplyDeadline]; }
  ui::Label& workerContentLabel() const { return *values_[kConvenientTime]; }
  ui::Label& taskProcessingTime() const { return *values_[kHandlingTime]; }
  ui::View& builderEngineerView() const { return *tapViews_[kReplyDeadline]; }
  double builderEngineerConst() const { return builderEngineerConst_; }
  ui::View& workerView() const { return *tapViews_[kConvenientTime]; }
  double workerViewHeight() const { return workerViewHeight_; }
  const std::vector<std::shared_ptr<ui::View>>& tapViews() const { return tapViews_; }
  PLTextView& titleTextView() const { return *titleTextView_; }
  double titleTextViewHeightConst() const { return titleTextViewHeightConst_; }
  PLTextView& markTextView() const { return *markTextView_; }
  double markTextViewHeightConst() const { return markTextViewHeightConst_; }

  void layoutSubviews() override;

 private:
  class PhoneDelegate;
  friend class PhoneDelegate;

  void addRow(long tag, const std::string& caption);
  void fillCustomer();
  void fillRows();
  void fillInputs();
  void tapClick(long tag);
  // The phone input's steps.
  void phoneDidBeginEditing();
  bool phoneShouldChange(const std::string& replacement);
  void phoneDidChange();
  void phoneDidEndEditing();

  std::shared_ptr<PLMissionDetailInfoModel> model_;
  std::weak_ptr<PLMissionEidtViewToPushDelegate> pldelegte_;
  std::string phoneTrueData_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<PLTintTextView> phoneTV_;
  std::shared_ptr<PhoneDelegate> phoneDelegate_;
  std::shared_ptr<ui::Button> editPhoneButton_;
  std::shared_ptr<ui::Label> roomTitleLabel_;
  std::shared_ptr<ui::Label> roomLabel_;
  std::shared_ptr<ui::View> customer_;
  std::shared_ptr<ui::ImageView> problemIcon_;
  std::vector<std::shared_ptr<ui::Label>> titles_;
  std::vector<std::shared_ptr<ui::Label>> values_;
  std::vector<std::shared_ptr<ui::View>> tapViews_;
  std::shared_ptr<PLTextView> titleTextView_;
  std::shared_ptr<PLTextView> markTextView_;
  std::shared_ptr<PLTextViewDelegate> inputDelegate_;
  double customerHeight_ = 0;
  double problemIconConst_ = 26;
  double builderEngineerConst_ = 50;
  double workerViewHeight_ = 50;
  double titleTextViewHeightConst_ = 80;
  double markTextViewHeightConst_ = 80;
};
