#pragma once
// One changed item of the customer-update detail: its name at the left and its new value at the
// right, cut to the row's fixed height. The owner writes both labels. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomeUserUpdateInforDefaultTableViewCell : public ui::TableViewCell {
 public:
  explicit PLHomeUserUpdateInforDefaultTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLHomeUserUpdateInforDefaultTableViewCell() override;

  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::Label& cellContLab() const { return *cellContLab_; }

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::Label> cellContLab_;
};
