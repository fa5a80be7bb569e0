#pragma once
// A bottom single-column chooser of texts: a white 260-point panel (cancel, title, confirm over a
// wheel of 42-point rows) that slides up over a dimmed backdrop covering the main screen, whatever
// frame it is made with. The first text is the choice until the wheel is turned or a row is
// preselected. Confirming hands the choice to the result block ("无" when there is none) before
// the panel slides away; cancelling (button or backdrop) hands back nothing. Hidden, the picker
// keeps its list, title, block and wheel position, so its owner may show it again. It can also be
// loaded from the interface file of its name. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

  static constexpr double kRowHeight = 42;
  static constexpr double kHeaderHeight = 60;

  // The frame is not used: the picker always covers the main screen.
  static std::shared_ptr<PLSelectContentPickView> initWithFrame(const ui::Rect& frame);
  // Leaves the views unbuilt until initWithFrame or the interface file's awakening builds them.
  PLSelectContentPickView();

  // The wheel's texts; empty while none were given.
  const std::vector<std::string>& contentAray() const;
  // A non-empty list makes its first text the choice and turns the wheel to it; an empty one
  // leaves the choice as it was. The wheel shows the new list at once.
  void setContentAray(std::vector<std::string> rows);
  // Shows "选择" and the text, "选择内容" for an empty, absent or "(null)" text. Not kept: reading
  // gives "".
  std::string titleText() const { return {}; }
  void setTitleText(const std::optional<std::string>& title);
  const ResultCallBack& resultCallBack() const { return resultCallBack_; }
  void setResultCallBack(ResultCallBack block) { resultCallBack_ = std::move(block); }
  // Turns the wheel to a row of the list and makes it the choice; any other index is ignored.
  void selectedRowWithIndex(int64_t index);

  // On top of the key window, sliding the panel up over 0.3 s; nothing without a key window.
  void show();
  // Slides the panel down over 0.3 s, then leaves the window.
  void hide();
  // Cancel: hides without calling the block.
  void dismissClick();
  // Confirm: calls the block with the choice, then hides.
  void certainButtonClick();

  const std::optional<std::string>& selectString() const { return selectString_; }
  double contentHeight() const { return contentHeight_; }
  ui::View& backView() const { return *backView_; }
  ui::View& contentView() const { return *contentView_; }
  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Button& confirmButton() const { return *confirmButton_; }
  ui::Button& cancelButton() const { return *cancelButton_; }
  ui::PickerView& pickerView() const { return *pickView_; }

  int64_t numberOfComponentsInPickerView(ui::PickerView& pickerView) override;
  int64_t numberOfRowsInComponent(ui::PickerView& pickerView, int64_t component) override;
  std::optional<double> rowHeightForComponent(ui::PickerView& pickerView,
                                              int64_t component) override;
  std::shared_ptr<ui::View> viewForRow(ui::PickerView& pickerView, int64_t row, int64_t component,
                                       std::shared_ptr<ui::View> reusing) override;
  void didSelectRow(ui::PickerView& pickerView, int64_t row, int64_t component) override;

  void awakeFromNib() override;

 private:
  void setupUI();
  std::optional<std::string> textAt(int64_t row) const;

  std::shared_ptr<ui::View> backView_;
  std::shared_ptr<ui::View> contentView_;
  std::shared_ptr<ui::PickerView> pickView_;
  std::optional<std::string> selectString_;
  std::optional<std::vector<std::string>> dataArray_;
  std::shared_ptr<ui::Label> titleLabel_;
  ResultCallBack resultCallBack_;
  std::shared_ptr<ui::Button> cancelButton_;
  std::shared_ptr<ui::Button> confirmButton_;
  double contentHeight_ = 260;
  // Counts the shows, so that a hide's late completion leaves a picker shown again meanwhile.
  uint64_t shows_ = 0;
};
