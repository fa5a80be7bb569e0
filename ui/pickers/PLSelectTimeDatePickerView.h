#pragma once
// A bottom sheet of date wheels in six granularities (mode 0 down to the second, 5 the year
// alone). Confirming hands the selection text to the block; with the check on, a selection that
// does not stand as asked against the reference time (now when none is given) is refused with a
// toast and the sheet stays open. Covers the screen on the key window, which holds it until it
// removes itself. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/View.h"

class PLSelectTimeDatePickerView : public ui::View,
                                   public ui::PickerViewDataSource,
                                   public ui::PickerViewDelegate {
 public:
  static constexpr double kSheetHeight = 312;
  static constexpr double kRowHeight = 48;

  // The frame is ignored: the sheet always covers the main screen.
  static std::shared_ptr<PLSelectTimeDatePickerView> create(const ui::Rect& frame,
                                                            const std::string& title, int64_t mode);
  // Mode 0 and no title.
  static std::shared_ptr<PLSelectTimeDatePickerView> create(const ui::Rect& frame);
  PLSelectTimeDatePickerView(const std::string& title, int64_t mode);

  int64_t pickerViewMode() const { return pickerViewMode_; }
  int64_t dateCompMode() const { return dateCompMode_; }
  void setDateCompMode(int64_t mode) { dateCompMode_ = mode; }
  bool shouldTimeBiggerThanNow() const { return shouldTimeBiggerThanNow_; }
  void setShouldTimeBiggerThanNow(bool on) { shouldTimeBiggerThanNow_ = on; }
  const std::optional<std::string>& noticeTitle() const { return noticeTitle_; }
  void setNoticeTitle(std::optional<std::string> title) { noticeTitle_ = std::move(title); }
  // Seconds since 1970; nullopt compares with the moment of confirming.
  const std::optional<double>& compareDate() const { return compareDate_; }
  void setCompareDate(std::optional<double> date) { compareDate_ = date; }
  void setDidSelectDate(std::function<void(const std::string&)> block) {
    didSelectDate_ = std::move(block);
  }
  ui::PickerView& pickerView() const { return *pickerView_; }
  const std::string& string() const { return string_; }
  const std::string& titleNameStr() const { return titleNameStr_; }
  ui::Label& titleNameLab() const { return *titleNameLab_; }
  ui::Button& cancelButton() const { return *cancelButton_; }
  ui::Button& chooseButton() const { return *chooseButton_; }
  ui::View& bgView() const { return *bgView_; }
  ui::View& backGroundView() const { return *backGroundView_; }

  void show();
  void hiddenSelf();
  void cancelButtonClick();
  void configButtonClick();
  // Selects now on every wheel (the argument is not used).
  void setCurrentDate(double date);
  // Days of the month in the year; 0 for a month outside 1 to 12.
  static int64_t isAllDay(int64_t year, int64_t month);

  int64_t numberOfComponentsInPickerView(ui::PickerView& pickerView) override;
  int64_t numberOfRowsInComponent(ui::PickerView& pickerView, int64_t component) override;
  std::shared_ptr<ui::View> viewForRow(ui::PickerView& pickerView, int64_t row, int64_t component,
                                       std::shared_ptr<ui::View> reusing) override;
  std::optional<double> widthForComponent(ui::PickerView& pickerView, int64_t component) override;
  std::optional<double> rowHeightForComponent(ui::PickerView& pickerView,
                                              int64_t component) override;
  void didSelectRow(ui::PickerView& pickerView, int64_t row, int64_t component) override;

 private:
  void build();
  bool hasWheels() const { return pickerViewMode_ >= 0 && pickerViewMode_ <= 5; }
  void updateString();

  int64_t pickerViewMode_ = 0;
  int64_t dateCompMode_ = 0;
  bool shouldTimeBiggerThanNow_ = false;
  std::optional<std::string> noticeTitle_;
  std::optional<double> compareDate_;
  std::function<void(const std::string&)> didSelectDate_;
  std::string string_;
  std::string titleNameStr_;

  int64_t startYear_ = 0;
  int64_t yearRange_ = 0;
  int64_t dayRange_ = 0;
  int64_t selectedYear_ = 0;
  int64_t selectedMonth_ = 1;
  int64_t selectedDay_ = 1;
  int64_t selectedHour_ = 0;
  int64_t selectedMinute_ = 0;
  int64_t selectedSecond_ = 0;

  std::shared_ptr<ui::View> backGroundView_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Button> cancelButton_;
  std::shared_ptr<ui::Button> chooseButton_;
  std::shared_ptr<ui::Label> titleNameLab_;
  std::shared_ptr<ui::PickerView> pickerView_;
};
