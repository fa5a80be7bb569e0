#pragma once
// A sample row of document categories: a title over two caption and value pairs with fixed
// sample values. Registered by the basic-information table, shown by no row. Built in code only.
// Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLUserPortraitPreviewCategoryTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUserPortraitPreviewCategoryTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");

  ui::Label& nameLab() const { return *nameLab_; }

 private:
  std::shared_ptr<ui::Label> nameLab_;
};
