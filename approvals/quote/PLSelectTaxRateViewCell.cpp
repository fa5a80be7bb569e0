/*
 * Sizes the capsule once, at construction, from the key window's width; a later width change
 * leaves the cell as built.
 */
#include "approvals/quote/PLSelectTaxRateViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

PLSelectTaxRateViewCell::PLSelectTaxRateViewCell() {
  const ui::Window* window = ui::Application::shared().keyWindow();
  // With no key window the small size applies; a width of exactly 570 is already wide.
  const bool wide = window && window->bounds().width() >= 570;
  const ui::Size size = wide ? ui::Size{50, 32} : ui::Size{40, 28};

  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setTextAlignment(ui::TextAlignment::Center);
  cellNameLab_->setTextColor(PLColorFromHex("#666666"));
  cellNameLab_->setFont(PLRegularFont(wide ? 12 : 10));
  cellNameLab_->layer().setBorderWidth(1);
  // Half the height rounds the ends fully: 16 for 32, 14 for 28.
  cellNameLab_->layer().setCornerRadius(size.height / 2);
  cellNameLab_->setClipsToBounds(true);
  ui::View& content = contentView();
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(content);
    make.size().equalTo(size);
  });
}
