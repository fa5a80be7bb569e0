#pragma once
// The card of one check-acceptance batch in the task list: name, stage date, delivery date, the
// last update, and the action area (icon and text) over a background picture that carries the
// batch id; an overlay shrinks over the background while the batch's task advances. Built in
// code; reuse identifier "PLTaskTableViewCell". The owner styles it per row. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "inspection/house/PLBuildingBatchImgView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLTaskTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLTaskTableViewCell";

  PLTaskTableViewCell();

  // Runs with the background's batch id when the action's column is tapped.
  std::function<void(const std::string& batchBuildingId)> onBackTap;

  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::Label& secondDateLab() const { return *secondDateLab_; }
  ui::Label& upDateLab() const { return *upDateLab_; }
  PLBuildingBatchImgView& backImageView() const { return *backImageView_; }
  ui::ImageView& btnImgView() const { return *btnImgView_; }
  ui::Label& btnLabel() const { return *btnLabel_; }
  ui::View& progressView() const { return *progressView_; }
  // The action's column at the background's right: a tap there runs onBackTap; elsewhere the row
  // is selected.
  ui::View& actionArea() const { return *actionArea_; }

  // The overlay's width and the name's distance from the top; laid out at once.
  double progressViewWidth() const { return progressViewWidth_; }
  void setProgressViewWidth(double width);
  void setBatchTitleTop(double top);

  void layoutSubviews() override;

 private:
  double progressViewWidth_ = 0;
  double batchTitleTop_ = 18;
  std::shared_ptr<ui::Label> propertyLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
  std::shared_ptr<ui::Label> secondDateLab_;
  std::shared_ptr<ui::Label> upDateLab_;
  std::shared_ptr<PLBuildingBatchImgView> backImageView_;
  std::shared_ptr<ui::ImageView> btnImgView_;
  std::shared_ptr<ui::Label> btnLabel_;
  std::shared_ptr<ui::View> progressView_;
  std::shared_ptr<ui::View> actionArea_;
};
