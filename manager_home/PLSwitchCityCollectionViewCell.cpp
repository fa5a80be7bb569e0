/*
 * Splits the cell's set-up by how often it is needed: fixed parts once in build, corners at each
 * layout, colours at each use. build sets a border width but no border colour, so the code that
 * fills a cell must also choose its look.
 */
#include "manager_home/PLSwitchCityCollectionViewCell.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLSwitchCityCollectionViewCell::PLSwitchCityCollectionViewCell() {
  build();
}

PLSwitchCityCollectionViewCell::PLSwitchCityCollectionViewCell(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  build();
}

void PLSwitchCityCollectionViewCell::build() {
  OS_ASSERT_MAIN_THREAD();
  cellContentLab_ = std::make_shared<ui::Label>();
  cellContentLab_->setTextAlignment(ui::TextAlignment::Center);
  cellContentLab_->setFont(PLRegularFont(12));
  cellContentLab_->setTextColor(PLRGBColor(102, 102, 102));
  contentView().addSubview(cellContentLab_);
  cellContentLab_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
  contentView().layer().setBorderWidth(1);
}

void PLSwitchCityCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  // Half of the 32 points the switch screen gives as height, which makes the ends half circles.
  contentView().layer().setCornerRadius(16);
  contentView().layer().setMasksToBounds(true);
}

void PLSwitchCityCollectionViewCell::showAsCurrent(bool current) {
  OS_ASSERT_MAIN_THREAD();
  if (current) {
    contentView().setBackgroundColor(PLRGBColor(0, 186, 145, 0.1));
    contentView().layer().setBorderColor(PLThemeGreenColor());
    cellContentLab_->setTextColor(PLThemeGreenColor());
  } else {
    // Sets the same three colours as the other branch, so a reused cell keeps nothing of the
    // current look.
    contentView().setBackgroundColor(ui::Color::whiteColor());
    contentView().layer().setBorderColor(PLRGBColor(240, 240, 240));
    cellContentLab_->setTextColor(PLRGBColor(102, 102, 102));
  }
}
