/*
 * Adds the hairline once, at construction, with a fixed frame: taking 30 off the screen's width
 * leaves 15 points free on each side. Tapping the row shows no highlight.
 */
#include "customers/portrait/PLUserPortraitPreviewLineTableViewCell.h"

#include <memory>

#include "ui/style/PLConstants.h"

PLUserPortraitPreviewLineTableViewCell::PLUserPortraitPreviewLineTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto line = std::make_shared<ui::View>(ui::Rect(15, 15, PLScreenWidth() - 30, 0.5));
  line->setBackgroundColor(PLLightGrayBackgroundColor());
  contentView().addSubview(line);
}
