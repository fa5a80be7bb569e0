#pragma once
// The small centred pop-up in which an approver re-enters one value of one settlement-quote line
// (approved quantity or tax-included unit price): which line and value, an input pre-filled with
// the current value and limited to two places after the last ".", and "取消" / "确定". Both
// buttons hand a text to clickBlock ("" for "取消", the input's text unchanged for "确定") and
// leave the pop-up where it is: presenting, dismissing and applying the value are the owner's.
// Made in code only (make_shared, then the fields, then setupUI() once). Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

class PLApproveQuotePopView : public ui::View, public ui::TextFieldDelegate {
 public:
  using ClickBlock = std::function<void(const std::string& text)>;

  // The owner's frame: height 136.5, width min(name width, 140) + type width + 88.
  explicit PLApproveQuotePopView(const ui::Rect& frame) : ui::View(frame) {}

  const std::optional<std::string>& projectName() const { return projectName_; }
  void setProjectName(std::optional<std::string> name) { projectName_ = std::move(name); }
  const std::string& typeName() const { return typeName_; }
  void setTypeName(std::string name) { typeName_ = std::move(name); }
  const std::string& unitName() const { return unitName_; }
  void setUnitName(std::string name) { unitName_ = std::move(name); }
  const std::string& originValue() const { return originValue_; }
  void setOriginValue(std::string value) { originValue_ = std::move(value); }
  // Absent until setupUI().
  ui::TextField* textField() const { return textField_.get(); }
  const ClickBlock& clickBlock() const { return clickBlock_; }
  void setClickBlock(ClickBlock block) { clickBlock_ = std::move(block); }

  // Builds the pop-up from the fields as they are now, and opens the input with the keyboard.
  void setupUI();
  void cancelClick();
  void certainClick();

  // Allows an edit unless the text it makes has three or more characters after its last ".".
  bool shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                     const std::string& replacement) override;

 private:
  std::optional<std::string> projectName_;
  std::string typeName_;
  std::string unitName_;
  std::string originValue_;
  std::shared_ptr<ui::TextField> textField_;
  ClickBlock clickBlock_;
};
