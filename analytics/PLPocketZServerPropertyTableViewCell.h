#pragma once
// A row with an icon, a name and a figure on the right (before a hidden "icon_next" arrow); its
// user sets the icon and both texts. Built in code only. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLPocketZServerPropertyTableViewCell : public ui::TableViewCell {
 public:
  explicit PLPocketZServerPropertyTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");

  ui::ImageView& cellImgView() const { return *cellImgView_; }
  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::Label& cellContentLab() const { return *cellContentLab_; }

 private:
  std::shared_ptr<ui::ImageView> cellImgView_;
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::Label> cellContentLab_;
};
