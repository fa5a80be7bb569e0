#pragma once
// One batch building in the house-inspection batch list: its name, its last update, and the
// action area (icon and text over a picture that carries the building's batch-building id) that a
// cover shrinks over while the building's task advances. Made from the interface file of its name
// (built in code), reuse identifier the same, 78 points high. The list view styles it per row.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "inspection/house/PLBuildingBatchImgView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHouseTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLHouseTableViewCell";

  PLHouseTableViewCell();
  void awakeFromNib() override;

  // Runs with the action area's batch-building id when the action's column is tapped.
  std::function<void(const std::string& batchBuildingId)> onBackTap;
  std::string batchBuildingId;

  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  PLBuildingBatchImgView& backImageView() const { return *backImageView_; }
  ui::ImageView& btnImgView() const { return *btnImgView_; }
  ui::Label& btnLabel() const { return *btnLabel_; }
  ui::View& progressView() const { return *progressView_; }
  // The action's column at the area's right: a tap there runs onBackTap; elsewhere the row is
  // selected.
  ui::View& actionArea() const { return *actionArea_; }
  // The cover's width (anchored to the area's right edge) and the name's distance from the top.
  ui::LayoutConstraint& progressViewWidth() const { return *progressViewWidth_; }
  ui::LayoutConstraint& batchTitleTop() const { return *batchTitleTop_; }

  // The action area's width as the cell is laid out in the list.
  double actionAreaWidth();

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> propertyLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
  std::shared_ptr<PLBuildingBatchImgView> backImageView_;
  std::shared_ptr<ui::ImageView> btnImgView_;
  std::shared_ptr<ui::Label> btnLabel_;
  std::shared_ptr<ui::View> progressView_;
  std::shared_ptr<ui::View> actionArea_;
  ui::ConstraintPtr progressViewWidth_;
  ui::ConstraintPtr batchTitleTop_;
};
