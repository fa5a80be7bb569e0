#pragma once
// A cell of a report table's name column: a 12-point label filling the cell (centred until the
// table makes it two left-aligned lines) and light grey lines 0.5 along the bottom and right
// edges. Never shows a selection. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomeFormReportListLeftAddressTableViewCell : public ui::TableViewCell {
 public:
  explicit PLHomeFormReportListLeftAddressTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = "");

  ui::Label& cellNameLab() const { return *cellNameLab_; }

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
};
