#pragma once
// A multi-line label in which chosen stretches of its text act as links: each stretch has its own
// attributes, may be followed by a small image, and a tap on it hands the stretch's text to the
// owner. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// One tappable stretch of the label's text.
class PLAttributeModel {
 public:
  std::string string;                   // handed to the owner on a tap
  std::shared_ptr<ui::Image> alertImg;  // shown right after the stretch when set
  ui::TextAttributes attributeDic;      // applied over the stretch
  os::Range range;                      // UTF-16, within the text passed in
};

class PLAttributeTapLabel : public ui::Label {
 public:
  using TapBlock = std::function<void(const std::string&)>;

  using ui::Label::Label;
  using ui::Label::setText;

  // Shows the text with the attributes over all of it and each stretch's attributes (and image)
  // over its range, and turns on touches.
  void setText(const std::string& text, const ui::TextAttributes& attributes,
               std::vector<std::shared_ptr<PLAttributeModel>> tapStringArray);
  const TapBlock& tapBlock() const { return tapBlock_; }
  void setTapBlock(TapBlock block) { tapBlock_ = std::move(block); }
  const std::vector<std::shared_ptr<PLAttributeModel>>& targetStringArray() const {
    return targetStringArray_;
  }
  void setTargetStringArray(std::vector<std::shared_ptr<PLAttributeModel>> array) {
    targetStringArray_ = std::move(array);
  }

  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;

 private:
  // Reports every stretch under the point, in array order.
  void touchPoint(ui::Point point);
  TapBlock tapBlock_;
  std::vector<std::shared_ptr<PLAttributeModel>> targetStringArray_;
};
