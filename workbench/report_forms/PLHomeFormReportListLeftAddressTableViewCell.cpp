/*
 * Builds a name cell from a label that covers the whole content view and two hairlines laid over
 * its bottom and right edges. The text is left empty here and is set through cellNameLab().
 */
#include "workbench/report_forms/PLHomeFormReportListLeftAddressTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "workbench/report_forms/PLReportFormGridStyle.h"

PLHomeFormReportListLeftAddressTableViewCell::PLHomeFormReportListLeftAddressTableViewCell(
    ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  cellNameLab_ = PLReportFormGridStyle::makeLabel();
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });

  // Both lines are added after the label, so they are drawn above it and stay visible although the
  // label covers the full cell.
  auto bottomLine = std::make_shared<ui::View>();
  bottomLine->setBackgroundColor(PLReportFormGridStyle::lineGrey());
  content.addSubview(bottomLine);
  bottomLine->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(content);
    make.height().equalTo(0.5);
  });

  auto rightLine = std::make_shared<ui::View>();
  rightLine->setBackgroundColor(PLReportFormGridStyle::lineGrey());
  content.addSubview(rightLine);
  rightLine->makeConstraints([&](ui::ConstraintMaker& make) {
    // The right line runs the full height and meets the bottom line in the corner, so neighbouring
    // cells form a continuous grid.
    make.top().bottom().right().equalTo(content);
    make.width().equalTo(0.5);
  });
}
