#pragma once
// The header row of one batch in the house-inspection batch list: the batch's icon and name.
// Made from the interface file of its name (built in code), reuse identifier the same, 40 points
// high. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHouseBatchTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLHouseBatchTableViewCell";

  PLHouseBatchTableViewCell();

  ui::ImageView& imgView() const { return *imgView_; }
  ui::Label& batchNameLb() const { return *batchNameLb_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::Label> batchNameLb_;
};
