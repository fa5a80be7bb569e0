#pragma once
// A one-line row of the city ranking's inner lists: a text at the left (a city, a purchase kind)
// and a figure at the right. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomePocketDetailCell : public ui::TableViewCell {
 public:
  PLHomePocketDetailCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  ui::Label& leftTextLab() const { return *leftTextLab_; }
  ui::Label& rightTextLab() const { return *rightTextLab_; }

 private:
  std::shared_ptr<ui::Label> leftTextLab_;
  std::shared_ptr<ui::Label> rightTextLab_;
};
