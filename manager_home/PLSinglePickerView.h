#pragma once
// A bottom sheet with one wheel of texts, a title and "取消" / confirm buttons, over a dimmed
// backdrop that covers the screen. Confirming reports the current row through the callback, then
// the sheet slides out; cancelling only slides it out; taps on the backdrop do nothing. Used once:
// the owner makes a new one each time, and the key window holds it while it is shown. Main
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

class PLSinglePickerView : public ui::View {
 public:
  static constexpr double kSheetHeight = 312;
  static constexpr double kBarHeight = 60;
  static constexpr double kRowHeight = 45;
  static constexpr double kAnimationDuration = 0.3;

  // The frame is replaced by the main screen's bounds.
  explicit PLSinglePickerView(const ui::Rect& frame = ui::Rect());
  ~PLSinglePickerView() override;

  ui::PickerView& pickerView() const { return *pickerView_; }
  ui::View& bgView() const { return *bgView_; }
  const std::vector<std::string>& dataArray() const { return dataArray_; }
  // Reloads the wheel.
  void setDataArray(std::vector<std::string> rows);
  // Turns the wheel to the row without animation and makes it the current row.
  void setSelectIndex(int64_t index);
  void setDidSelectIndexValue(std::function<void(int64_t)> block) {
    didSelectIndexValue_ = std::move(block);
  }
  int64_t currentIndex() const { return currentIndex_; }
  void setCurrentIndex(int64_t index) { currentIndex_ = index; }

  // Puts the sheet on the key window and slides it in.
  void show();
  // Slides the sheet out and takes it off the window; reports nothing.
  void dismiss();
  // Reports the current row when a callback is set, then closes as `dismiss` does.
  void didSelectIndex();

 private:
  class Wheel;

  std::shared_ptr<ui::PickerView> pickerView_;
  std::vector<std::string> dataArray_;
  std::shared_ptr<ui::View> bgView_;
  std::function<void(int64_t)> didSelectIndexValue_;
  int64_t currentIndex_ = 0;
  std::shared_ptr<Wheel> wheel_;
};
