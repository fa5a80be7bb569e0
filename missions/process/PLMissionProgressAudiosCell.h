#pragma once
// One voice clip of the clip list: its name, time, length and size beside a play button; while
// the clip plays the row shows a progress bar between two player labels. The button tells
// `clicked`, releasing the bar tells `moved` with the bar's value. From the interface file of its
// name (reuse identifier: the class name). Main thread only.
#include <functional>
#include <memory>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TableViewCell.h"

class PLMissionProgressAudiosCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLMissionProgressAudiosCell";

  PLMissionProgressAudiosCell();
  ~PLMissionProgressAudiosCell() override;

  const std::shared_ptr<PLVidioMessagesModel>& model() const { return model_; }
  // Fills the labels; a playing clip selects the button and shows the bar and the player labels.
  void setModel(std::shared_ptr<PLVidioMessagesModel> model);
  double currentProgress() const { return currentProgress_; }
  // Stores the share played (0 to 1) and moves the bar to it.
  void setCurrentProgress(double progress);
  void setClicked(std::function<void()> block) { clicked_ = std::move(block); }
  void setMoved(std::function<void(double value)> block) { moved_ = std::move(block); }

  void playButtonClicked();
  void silderTouchUpInside();

  ui::Button& playBtn() const { return *playBtn_; }
  ui::Label& audioTtileLabel() const { return *audioTtileLabel_; }
  ui::Label& creatTimeLabel() const { return *creatTimeLabel_; }
  ui::Label& totalTime() const { return *totalTime_; }
  ui::Label& totalSize() const { return *totalSize_; }
  ui::Slider& slider() const { return *slider_; }
  ui::Label& nowTimeLabel() const { return *nowTimeLabel_; }
  ui::Label& allTimeLabel() const { return *allTimeLabel_; }

  void awakeFromNib() override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<PLVidioMessagesModel> model_;
  double currentProgress_ = 0;
  std::function<void()> clicked_;
  std::function<void(double)> moved_;
  std::shared_ptr<ui::Button> playBtn_;
  std::shared_ptr<ui::Label> audioTtileLabel_;
  std::shared_ptr<ui::Label> creatTimeLabel_;
  std::shared_ptr<ui::Label> totalTime_;
  std::shared_ptr<ui::Label> totalSize_;
  std::shared_ptr<ui::Slider> slider_;
  std::shared_ptr<ui::Label> nowTimeLabel_;
  std::shared_ptr<ui::Label> allTimeLabel_;
};
