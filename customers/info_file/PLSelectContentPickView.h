#pragma once
// A bottom single-column picker of texts with a title over a dimmed background. The first row is
// the current choice until the user turns the wheel or a row is preselected; confirming hands the
// chosen text to the result block ("无" when the list is empty) and both confirm and cancel take
// the picker away. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/View.h"

class PLSelectContentPickView : public ui::View,
                                public ui::PickerViewDataSource,
                                public ui::PickerViewDelegate {
 public:
  using ResultCallBack = std::function<void(const std::string& text)>;

  // The frame is where the sheet sits on the window.
  static std::shared_ptr<PLSelectContentPickView> initWithFrame(const ui::Rect& frame);
  explicit PLSelectContentPickView(const ui::Rect& frame);

  const std::vector<std::string>& contentAray() const { return contentAray_; }
  void setContentAray(std::vector<std::string> rows);
  void setTitleText(const std::string& title);
  void setResultCallBack(ResultCallBack block) { resultCallBack_ = std::move(block); }
  void selectedRowWithIndex(int64_t index);
  // Adds the dimmed backdrop and the sheet to the key window.
  void show();
  void dismiss();

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Button& confirmButton() const { return *confirmButton_; }
  ui::Button& cancelButton() const { return *cancelButton_; }
  ui::PickerView& pickerView() const { return *pickerView_; }
  const std::shared_ptr<ui::View>& backgroundView() const { return backgroundView_; }

  int64_t numberOfComponentsInPickerView(ui::PickerView& pickerView) override;
  int64_t numberOfRowsInComponent(ui::PickerView& pickerView, int64_t component) override;
  std::optional<std::string> titleForRow(ui::PickerView& pickerView, int64_t row,
                                         int64_t component) override;

 private:
  void build();
  void confirm();

  std::vector<std::string> contentAray_;
  ResultCallBack resultCallBack_;
  std::shared_ptr<ui::View> backgroundView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<ui::Button> cancelButton_;
  std::shared_ptr<ui::PickerView> pickerView_;
};
