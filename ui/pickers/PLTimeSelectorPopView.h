#pragma once
// A white panel with a day-granularity date wheel under a title bar with cancel and confirm. It
// does not present itself: its owner shows it (PLTimeIntervalConfirmCell) and acts on the block,
// which gets the chosen "yyyy-MM-dd" and tag 1 on confirm, nil and tag 0 on cancel.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/View.h"

class PLTimeSelectorPopView : public ui::View {
 public:
  using ClickedBlock = std::function<void(const std::optional<std::string>& date, int64_t tag)>;

  // Start and end are "yyyy-MM-dd" limits (nil for none); when both are given both apply.
  static std::shared_ptr<PLTimeSelectorPopView> create(const ui::Rect& frame,
                                                       const std::string& title,
                                                       const std::optional<std::string>& startTime,
                                                       const std::optional<std::string>& endTime,
                                                       ClickedBlock clickedAction);
  explicit PLTimeSelectorPopView(const ui::Rect& frame);

  const std::string& title() const { return title_; }
  const std::string& dateResult() const { return dateResult_; }
  ui::DatePicker& picker() const { return *picker_; }
  ui::View& titleView() const { return *titleView_; }
  void setClickedBlock(ClickedBlock block) { clickedBlock_ = std::move(block); }

  // A readable start becomes the minimum date; a given end the maximum (none when unreadable).
  void setDatePickerWithStartTime(const std::optional<std::string>& startTime,
                                  const std::optional<std::string>& endTime);
  void dateChanged();
  void clickedAction(ui::Button& sender);

 private:
  void initSubView();

  ClickedBlock clickedBlock_;
  std::string title_;
  std::string dateResult_;
  std::shared_ptr<ui::DatePicker> picker_;
  std::shared_ptr<ui::View> titleView_;
};
