#pragma once
// A row of the icon pop-over menu: an icon and a title, from the interface file of its name.
// Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHouseAllUpDownCell : public ui::TableViewCell {
 public:
  PLHouseAllUpDownCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLHouseAllUpDownCell() override;

  ui::Label& label() const { return *label_; }
  ui::ImageView& imgView() const { return *imgView_; }

 private:
  std::shared_ptr<ui::Label> label_;
  std::shared_ptr<ui::ImageView> imgView_;
};
