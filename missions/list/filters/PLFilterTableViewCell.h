#pragma once
// A row of a filter menu: a title and a check image on the right, over a thin bottom line. Built
// in code; its owner fills the title and the image. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLFilterTableViewCell : public ui::TableViewCell {
 public:
  explicit PLFilterTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                 const std::string& reuseIdentifier = "PLFilterTableViewCell");

  ui::Label& titleLab() const { return *titleLab_; }
  ui::ImageView& checkImg() const { return *checkImg_; }
  ui::View& separator() const { return *separator_; }

 private:
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::ImageView> checkImg_;
  std::shared_ptr<ui::View> separator_;
};
