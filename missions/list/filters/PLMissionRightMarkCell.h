#pragma once
// A row of a single-choice list: a name and a check mark on the right, shown for the chosen row.
// From the interface file of its name (reuse identifier: the class name). Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissionRightMarkCell : public ui::TableViewCell {
 public:
  PLMissionRightMarkCell();
  ~PLMissionRightMarkCell() override;

  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::ImageView& rightMark() const { return *rightMark_; }

 private:
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::ImageView> rightMark_;
};
