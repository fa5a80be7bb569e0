#pragma once
// The date sheet of the report filter: a screen-sized view that darkens the window behind a white
// panel, 300 high at the bottom, with a title row (cancel at the left, confirm at the right) over
// a date-only wheel in Chinese that goes no later than 2037-12-31 and starts at today. `show`
// adds it to the key window and raises the panel in 0.2 s; `hiddenItem` lowers it in 0.28 s and
// removes the sheet. Confirm hands the wheel's date as "yyyy-MM-dd" to the block; both buttons
// close the sheet. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLHomeFormSiftTimePickerView : public ui::View {
 public:
  static constexpr long kConfirmTag = 10;
  static constexpr long kCancelTag = 11;
  static constexpr double kPanelHeight = 300;

  static std::shared_ptr<PLHomeFormSiftTimePickerView> create(const ui::Rect& frame,
                                                              const std::string& titleName);
  explicit PLHomeFormSiftTimePickerView(const ui::Rect& frame);

  void setDidSureSelect(std::function<void(const std::string& date)> block) {
    didSureSelect_ = std::move(block);
  }
  // Handed straight to the wheel.
  void setPickerMaxTime(std::optional<double> date);
  void setPickerMinTime(std::optional<double> date);
  void setPickerModel(ui::DatePickerMode mode);

  ui::DatePicker& picker();
  ui::View& panel() const { return *panel_; }
  ui::Label& titleLabel() const { return *titleLabel_; }

  void show();
  void hiddenItem();

 private:
  void build(const std::string& titleName);
  void buttonClicked(const ui::Control& sender);

  std::function<void(const std::string&)> didSureSelect_;
  std::shared_ptr<ui::View> panel_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::DatePicker> picker_;
};
