#pragma once
// A row of the basic information list: a bold title at the left, a grey value at the right, an
// optional disclosure arrow and a thin bottom line. Reuse identifier "cell"; built in code only.
// Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLPersonalBasicInfoTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "cell";

  explicit PLPersonalBasicInfoTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default);

  ui::Label& titleNameLab() const { return *titleNameLab_; }
  ui::Label& rightContent() const { return *rightContent_; }
  ui::ImageView& rightArrowImg() const { return *rightArrowImg_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> titleNameLab_;
  std::shared_ptr<ui::Label> rightContent_;
  std::shared_ptr<ui::ImageView> rightArrowImg_;
  std::shared_ptr<ui::View> bottomLine_;
};
