#pragma once
// A problem row of a room's problem list: state icon, title, remark, time and the batch mark.
// From the layout file "PLHouseProblemListCell" (also its reuse identifier); 100 points high.
// Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHouseProblemListCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLHouseProblemListCell";
  PLHouseProblemListCell();

  ui::ImageView& imgView() const { return *imgView_; }
  ui::Label& titleLb() const { return *titleLb_; }
  ui::Label& descriptionLb() const { return *descriptionLb_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::ImageView& selectImageView() const { return *selectImageView_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::Label> titleLb_;
  std::shared_ptr<ui::Label> descriptionLb_;
  std::shared_ptr<ui::Label> timeLabel_;
  std::shared_ptr<ui::ImageView> selectImageView_;
};
