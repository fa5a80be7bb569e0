#pragma once
// The header of one change-log entry in the customer-update detail: a flag icon, the entry's name
// and a fold arrow, over a hairline; a button over the whole header reports taps to whatever its
// owner wires to it. The owner writes the name, the button's tag and the arrow's image. Main
// thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomeUserPortraitUpdateHeaderView : public ui::TableViewHeaderFooterView {
 public:
  explicit PLHomeUserPortraitUpdateHeaderView(std::string reuseIdentifier = "");
  ~PLHomeUserPortraitUpdateHeaderView() override;

  ui::ImageView& iconImgView() const { return *iconImgView_; }
  ui::Label& headerNameLab() const { return *headerNameLab_; }
  ui::Button& headerButton() const { return *headerButton_; }
  ui::ImageView& arrowImgView() const { return *arrowImgView_; }

 private:
  std::shared_ptr<ui::ImageView> iconImgView_;
  std::shared_ptr<ui::Label> headerNameLab_;
  std::shared_ptr<ui::Button> headerButton_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
};
