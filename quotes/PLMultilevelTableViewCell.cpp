/*
 * Lays out one row of the chooser and shows an item's state as a check box. The row never changes
 * the item: it only reads selected and selectedStatus, and the controller flips them and reloads.
 */
#include "quotes/PLMultilevelTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLMultilevelTableViewCell::PLMultilevelTableViewCell(ui::TableViewCellStyle style,
                                                     const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  nameLabel_ = std::make_shared<ui::Label>();
  nameLabel_->setTextColor(PLColorFromHex("#999999"));
  nameLabel_->setFont(PLRegularFont(15));
  nameLabel_->setNumberOfLines(0);
  content.addSubview(nameLabel_);
  selectedBtn_ = std::make_shared<ui::Button>();
  // The row itself takes the tap.
  selectedBtn_->setUserInteractionEnabled(false);
  content.addSubview(selectedBtn_);
  // Pinning the wrapping label to both top and bottom lets its text set the row's height: the text
  // plus 24 points.
  nameLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(30);
    make.right().equalTo(content).offset(-40);
    make.top().equalTo(content).offset(12);
    make.bottom().equalTo(content).offset(-12);
  });
  selectedBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-10);
    make.centerY().equalTo(content);
    make.width().height().equalTo(20);
  });
}

void PLMultilevelTableViewCell::setModel(std::shared_ptr<PLSubClassifyModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  nameLabel_->setText(model_->repairDetail.value_or(""));
  const bool locked = model_->selectedStatus;
  // Both images are set on every fill, because a reused row may still carry those of a locked item
  // or of a free one.
  selectedBtn_->setImage(ui::Image::named(locked ? "Colorselect_gray" : "checkbox_gray"),
                         ui::StateNormal);
  selectedBtn_->setImage(ui::Image::named(locked ? "Colorselect_gray" : "checkbox_green"),
                         ui::StateSelected);
  // An item already in the quote shows as checked even if its own selected flag is false.
  selectedBtn_->setSelected(locked || model_->selected);
  // Set in both directions, so a row that last showed a locked item takes touches again.
  setUserInteractionEnabled(!locked);
}
