#pragma once
// A row of the drop-down list: its title at the left and a green check mark at the right that its
// list shows on the chosen row. Built in code only. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomeScamblerankSiftTableViewCell : public ui::TableViewCell {
 public:
  explicit PLHomeScamblerankSiftTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");

  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::ImageView& cellImgView() const { return *cellImgView_; }

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::ImageView> cellImgView_;
};
