#pragma once
// A titled sheet with one wheel of texts: the bar on top holds "取消", the title and "完成";
// the wheel opens on the chosen row. "完成" hands the row under the wheel and its text to the
// done block, "取消" or a tap on the shade beside the sheet calls the cancel block; either way
// the sheet goes. Shown over the whole key window, which holds it until it removes itself. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/View.h"

namespace ui {

class StringPicker final : public View, public PickerViewDataSource, public PickerViewDelegate {
 public:
  using Done = std::function<void(int64_t row, const std::string& text)>;
  using Cancel = std::function<void()>;

  static constexpr double kBarHeight = 44;
  static constexpr double kSheetHeight = kBarHeight + PickerView::kDefaultHeight;

  // Shows the sheet on the key window (nothing without one) with `initialRow` selected, clamped
  // into the rows.
  static std::shared_ptr<StringPicker> show(const std::string& title, std::vector<std::string> rows,
                                            int64_t initialRow, Done done, Cancel cancel = nullptr);

  StringPicker(const std::string& title, std::vector<std::string> rows, Done done, Cancel cancel);

  PickerView& pickerView() const { return *picker_; }
  Label& titleLabel() const { return *title_; }
  Button& doneButton() const { return *done_; }
  Button& cancelButton() const { return *cancel_; }
  const std::vector<std::string>& rows() const { return rows_; }

  int64_t numberOfComponentsInPickerView(PickerView& pickerView) override;
  int64_t numberOfRowsInComponent(PickerView& pickerView, int64_t component) override;
  std::optional<std::string> titleForRow(PickerView& pickerView, int64_t row,
                                         int64_t component) override;

 private:
  void build(int64_t initialRow);
  void finish(bool confirmed);

  std::vector<std::string> rows_;
  Done doneBlock_;
  Cancel cancelBlock_;
  std::string titleText_;
  bool finished_ = false;
  std::shared_ptr<View> shade_;
  std::shared_ptr<View> sheet_;
  std::shared_ptr<Label> title_;
  std::shared_ptr<Button> done_;
  std::shared_ptr<Button> cancel_;
  std::shared_ptr<PickerView> picker_;
};

}  // namespace ui
