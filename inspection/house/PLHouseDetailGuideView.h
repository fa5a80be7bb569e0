#pragma once
// The three-step first-use guide of the room detail: it points at the add and "查看" buttons of
// the first position tile, then at the navigation bar's add button. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLHouseDetailGuideView : public ui::View {
 public:
  // buttonHeight: the top of the first tile's buttons on the screen.
  PLHouseDetailGuideView(const ui::Rect& frame, double buttonHeight);

  ui::Label& guideLabel() const { return *guideLabel_; }
  ui::ImageView& guideImageView() const { return *guideImageView_; }
  const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
  ui::ImageView& addImageView() const { return *addImageView_; }
  double buttonHeight() const { return buttonHeight_; }
  std::int64_t step() const { return step_; }
  std::function<void()> resultBlock;

  void btnClick();
  // Where the navigation bar's add button is, in window coordinates, asked when the last step
  // shows the add mark over it; without an answer the mark keeps its place by the screen's width.
  std::function<std::optional<ui::Rect>()> addButtonLocator;

 private:
  void setupUI();
  void updateLookInfoUIStyle();
  void updateAddCustomUIStyle();

  std::shared_ptr<ui::Label> guideLabel_;
  std::shared_ptr<ui::ImageView> guideImageView_;
  std::shared_ptr<ui::Button> nextButton_;
  std::shared_ptr<ui::ImageView> addImageView_;
  double buttonHeight_ = 0;
  std::int64_t step_ = 0;
};
