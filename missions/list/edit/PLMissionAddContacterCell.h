#pragma once
// A row of the contact chooser: the contact's masked name and phone, and a check mark on the
// contact chosen last. The chooser fills both. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissionAddContacterCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "PLMissionAddContacterCell";

  PLMissionAddContacterCell();
  ~PLMissionAddContacterCell() override;

  ui::Label& personLabel() const { return *personLabel_; }
  ui::ImageView& selectImgView() const { return *selectImgView_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> personLabel_;
  std::shared_ptr<ui::ImageView> selectImgView_;
};
