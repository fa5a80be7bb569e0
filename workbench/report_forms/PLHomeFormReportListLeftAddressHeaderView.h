#pragma once
// The header above a report table's name column: light grey, with a centred 12-point label that
// reads "项目列表" until the table gives its own title. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomeFormReportListLeftAddressHeaderView : public ui::TableViewHeaderFooterView {
 public:
  explicit PLHomeFormReportListLeftAddressHeaderView(const std::string& reuseIdentifier = "");

  ui::Label& cellNameLab() const { return *cellNameLab_; }

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
};
