#pragma once
// The headline card of the home time targets: house warranty repairs, their closing rate,
// customer complaints and their closing rate, each a row of name, value and unit, with a hairline
// under each row. The owner writes the four values. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLHomeTimeTargetSubview : public ui::View {
 public:
  PLHomeTimeTargetSubview();
  explicit PLHomeTimeTargetSubview(const ui::Rect& frame);

  ui::Label& houseRepairLb() const { return *houseRepairLb_; }
  ui::Label& repairCloseLb() const { return *repairCloseLb_; }
  ui::Label& customerComplainLb() const { return *customerComplainLb_; }
  ui::Label& complainCloseLb() const { return *complainCloseLb_; }

  void layoutSubviews() override;

 private:
  struct Row {
    std::shared_ptr<ui::Label> name;
    std::shared_ptr<ui::Label> unit;
    std::shared_ptr<ui::Label> value;
    std::shared_ptr<ui::View> line;
  };

  std::shared_ptr<ui::Label> houseRepairLb_;
  std::shared_ptr<ui::Label> repairCloseLb_;
  std::shared_ptr<ui::Label> customerComplainLb_;
  std::shared_ptr<ui::Label> complainCloseLb_;
  Row rows_[4];
};
