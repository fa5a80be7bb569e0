#pragma once
// A row of the preview's tables: a semibold title at the left, its value in grey at the right and
// a hairline along the bottom. Its users write both texts. Built in code only. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLUserPortraitPreviewBasicRowTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUserPortraitPreviewBasicRowTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");

  ui::Label& nameLab() const { return *nameLab_; }
  ui::Label& contentLab() const { return *contentLab_; }

 private:
  std::shared_ptr<ui::Label> nameLab_;
  std::shared_ptr<ui::Label> contentLab_;
};
