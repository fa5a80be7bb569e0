#pragma once
// The column of steps at the left of the hierarchical choosers: an icon above a title per step,
// a marker behind the current step that slides to a tapped one. A step whose button still shows
// its own step title has no choice yet; owners write choices into the buttons' titles.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

class PLFloorButoonView : public ui::View {
 public:
  using SelectBlock = std::function<void(int64_t index, PLFloorButoonView& view)>;
  static constexpr double kMoveDuration = 0.15;

  static std::shared_ptr<PLFloorButoonView> make(const ui::Rect& frame,
                                                 std::vector<std::string> titleArray,
                                                 std::vector<std::string> whiteImgArray,
                                                 std::vector<std::string> greyImgArray,
                                                 std::vector<std::string> blackImgArray,
                                                 std::string animationImage,
                                                 SelectBlock buttonSelectTag);
  explicit PLFloorButoonView(const ui::Rect& frame);

  // Recolours every step for that current step; the marker stays.
  void setSelectType(int64_t selectType);
  // Puts the marker on the step at once and makes it current.
  void setSelectFromIndex(int64_t index);
  // Slides the marker out and in again at the step (two halves of 0.15 s); the step becomes
  // current when the second half starts.
  void operateAnimationWithTag(int64_t tag);

  int64_t selectType() const { return selectType_; }
  const std::vector<std::shared_ptr<ui::Button>>& buttonArray() const { return buttonArray_; }
  const std::shared_ptr<ui::ScrollView>& backgroundView() const { return backgroundView_; }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  const std::vector<std::string>& whiteImgArray() const { return whiteImgArray_; }
  const std::vector<std::string>& greyImgArray() const { return greyImgArray_; }
  const std::vector<std::string>& blackImgArray() const { return blackImgArray_; }
  const std::string& animationImgStr() const { return animationImgStr_; }
  double btnHeight() const { return btnHeight_; }
  ui::ImageView& animationImgView();
  const SelectBlock& selectBolock() const { return selectBolock_; }

 private:
  void setupUI();
  void createButtonWithIndex(size_t index);
  void btnClick(ui::Button& button);

  int64_t selectType_ = 0;
  std::vector<std::shared_ptr<ui::Button>> buttonArray_;
  std::shared_ptr<ui::ScrollView> backgroundView_;
  std::vector<std::string> titleArray_;
  std::vector<std::string> whiteImgArray_;
  std::vector<std::string> greyImgArray_;
  std::vector<std::string> blackImgArray_;
  std::string animationImgStr_;
  double btnHeight_ = 96;
  std::shared_ptr<ui::ImageView> animationImgView_;
  SelectBlock selectBolock_;
};
