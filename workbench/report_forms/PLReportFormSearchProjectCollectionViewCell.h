#pragma once
// One chosen project as a chip of the project search: its name in white on a turquoise-to-green
// capsule, a thin white line, and a close button that reports the chip's index. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"

class PLReportFormSearchProjectCollectionViewCell : public ui::CollectionViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "PLReportFormSearchProjectCollectionViewCell";

  PLReportFormSearchProjectCollectionViewCell();

  const std::string& cellTitleName() const { return cellTitleName_; }
  void setCellTitleName(const std::string& name);
  int64_t indexPathItem() const { return indexPathItem_; }
  void setIndexPathItem(int64_t item) { indexPathItem_ = item; }
  // Takes the chip's index when its close button is tapped.
  void setDidCloseItemIndex(std::function<void(int64_t)> block) {
    didCloseItemIndex_ = std::move(block);
  }

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Button& closeButton() const { return *closeButton_; }
  ui::GradientLayer& gradientLayer() const { return *gradientLayer_; }

  void layoutSubviews() override;

 private:
  void closeClick();

  std::string cellTitleName_;
  int64_t indexPathItem_ = 0;
  std::function<void(int64_t)> didCloseItemIndex_;
  std::shared_ptr<ui::GradientLayer> gradientLayer_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::View> lineView_;
  std::shared_ptr<ui::Button> closeButton_;
};
