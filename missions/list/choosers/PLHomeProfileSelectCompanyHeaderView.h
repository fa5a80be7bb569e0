#pragma once
// The section header of the company list: the section's index key on a light grey band.
// Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomeProfileSelectCompanyHeaderView : public ui::TableViewHeaderFooterView {
 public:
  explicit PLHomeProfileSelectCompanyHeaderView(std::string reuseIdentifier);

  ui::Label& titleNameLab() const { return *titleNameLab_; }

 private:
  std::shared_ptr<ui::Label> titleNameLab_;
};
