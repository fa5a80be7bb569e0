#pragma once
// One visit of the visit list: its type name over the visitor, the visit time at the right. Made
// from the interface file of its name; reuse identifier: the class name. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLCustomerVisitListCell : public ui::TableViewCell {
 public:
  static constexpr const char* kNibName = "PLCustomerVisitListCell";

  PLCustomerVisitListCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLCustomerVisitListCell() override;

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Label& visitorLabel() const { return *visitorLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> visitorLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
};
