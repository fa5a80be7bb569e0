#pragma once
// The contact page of the mission process screen: the contact record and the overtime remark,
// each a multi-line row of at most 200 characters, over a save button. The remark is mandatory
// once the mission's response deadline has passed without any contact recorded. Save hands the
// two texts to the host ({"contactTitle", "contentContent"}, the remark "" when empty); the form
// sends nothing. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "ui/text/PLTextView.h"

class PLMissionProcessContactView : public ui::View {
 public:
  static constexpr size_t kLimit = 200;
  static constexpr long kContactTag = 0;
  static constexpr long kOutTimeTag = 1;

  PLMissionProcessContactView();
  ~PLMissionProcessContactView() override;

  // Configures the contact row and disables save.
  void setBasicUI();
  // The response deadline (milliseconds since 1970 as text, may be empty) and whether a contact is
  // already on record: decides whether the remark is mandatory and titles its row.
  void compareAccountTimeToDealShouldOutTimeMarkNecessary(const std::string& deadline,
                                                          bool isThereContact);
  void setDidSureSave(std::function<void(const os::Value& texts)> block) {
    didSureSave_ = std::move(block);
  }
  bool shouldOutTimeMarkNecessary() const { return shouldOutTimeMarkNecessary_; }

  PLTextView& contactMark() const { return *contactMark_; }
  PLTextView& outTimeMark() const { return *outTimeMark_; }
  ui::Button& btnSaveProcessRemark() const { return *btnSaveProcessRemark_; }
  ui::ScrollView& scrollView() const { return *scrollView_; }

  // The rows' reports (the form is their delegate).
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewRemarksLenthChanged();
  void saveUserRemarkBtn();

  void layoutSubviews() override;

 private:
  void configOutTimeMark();
  void dealSaveEnabled();

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<PLTextView> contactMark_;
  std::shared_ptr<PLTextView> outTimeMark_;
  std::shared_ptr<ui::Button> btnSaveProcessRemark_;
  std::shared_ptr<PLTextViewDelegate> rowsDelegate_;
  std::function<void(const os::Value&)> didSureSave_;
  bool shouldOutTimeMarkNecessary_ = false;
  bool saveWired_ = false;
  double contactHeight_ = 120;
  double outTimeHeight_ = 120;
};
