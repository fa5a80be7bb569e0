#pragma once
// The report filter: a time range, either a preset (近一周, 近一月, 近一季, 近一年) or a custom
// start and end date at most 180 days apart, and in table mode a choice of projects, suppliers or
// engineers from the opener's list. Confirm hands one result {"startTime", "endTime",
// "condition", "project"} to the opener's block and pops; reset clears the screen's choices. A
// preset and the two dates exclude each other. The "Home" scene of its own name. Sends no
// request. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMissionButtonsCollectionView.h"
#include "workbench/report_forms/PLHomeFormSiftTimePickerView.h"

class PLHomeFormReportSiftViewController : public PLRootBackViewController {
 public:
  static constexpr long kStartTag = 10;
  static constexpr long kEndTag = 11;
  static constexpr long kProjectTag = 12;
  static constexpr long kConfirmTag = 13;
  static constexpr long kResetTag = 14;
  // The display mode whose tables take a choice of entries.
  static constexpr int64_t kTableMode = 3;

  PLHomeFormReportSiftViewController();

  // ---- set by the opener before the screen loads ----
  void setCityType(int64_t cityType) { cityType_ = cityType; }
  int64_t cityType() const { return cityType_; }
  // Arrays of {"name", "id"}.
  void setTotalProjectArrary(os::Value entries) { totalProjectArrary_ = std::move(entries); }
  const os::Value& totalProjectArrary() const { return totalProjectArrary_; }
  void setLastSiftProjectArrary(os::Value entries) { lastSiftProjectArrary_ = std::move(entries); }
  const os::Value& lastSiftProjectArrary() const { return lastSiftProjectArrary_; }
  // The previous result: restores the dates and the preset.
  void setLastSiftTime(std::optional<os::Value> result) { lastSiftTime_ = std::move(result); }
  void setDidSelectSiftItem(std::function<void(const os::Value&)> block) {
    didSelectSiftItem_ = std::move(block);
  }

  // ---- elements ----
  ui::TextField& siftStartTimeText() const { return *siftStartTimeText_; }
  ui::TextField& siftEndTimeText() const { return *siftEndTimeText_; }
  ui::View& citySiftProjectView() const { return *citySiftProjectView_; }
  ui::Label& selectProjectItemLab() const { return *selectProjectItemLab_; }
  PLMissionButtonsCollectionView& fastSiftCollectionView() const {
    return *fastSiftCollectionView_;
  }
  // The date sheet last opened; nullptr before.
  PLHomeFormSiftTimePickerView* timePickerView() const { return timePickerView_.get(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // ---- reactions ----
  // Every tagged control: the tag picks the action.
  void didSelectIndex(const ui::Control& sender);
  void showDateTimePicker(long tag);
  // Applies a picked date: as the start (`isStart`) or the end, under the range rule.
  void timeSelectedConditionInterval(bool isStart, const std::string& date);

 private:
  void initUI();
  std::shared_ptr<ui::TextField> makeDateField(const ui::Rect& frame);
  std::shared_ptr<ui::Button> makeTagged(long tag, const ui::Rect& frame);
  void chooseOnlyPreset(std::optional<int64_t> position);
  void restoreLastSiftTime();
  void openProjectSearch();
  void confirm();
  void reset();

  int64_t cityType_ = 0;
  os::Value totalProjectArrary_ = os::Value::array();
  os::Value lastSiftProjectArrary_ = os::Value::array();
  std::optional<os::Value> lastSiftTime_;
  std::function<void(const os::Value&)> didSelectSiftItem_;

  std::shared_ptr<ui::TextField> siftStartTimeText_;
  std::shared_ptr<ui::TextField> siftEndTimeText_;
  std::shared_ptr<ui::View> citySiftProjectView_;
  std::shared_ptr<ui::Label> selectProjectItemLab_;
  std::shared_ptr<PLMissionButtonsCollectionView> fastSiftCollectionView_;
  std::shared_ptr<PLHomeFormSiftTimePickerView> timePickerView_;
};
