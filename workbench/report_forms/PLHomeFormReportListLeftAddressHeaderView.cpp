/*
 * Builds a table header with a grey background view and a label that fills its content view and
 * starts with a default title.
 */
#include "workbench/report_forms/PLHomeFormReportListLeftAddressHeaderView.h"

#include "platform/ui/Constraint.h"
#include "workbench/report_forms/PLReportFormGridStyle.h"

PLHomeFormReportListLeftAddressHeaderView::PLHomeFormReportListLeftAddressHeaderView(
    const std::string& reuseIdentifier)
    : ui::TableViewHeaderFooterView(reuseIdentifier) {
  auto background = std::make_shared<ui::View>();
  background->setBackgroundColor(PLReportFormGridStyle::lineGrey());
  // The colour goes on a separate background view, which leaves the content view to the label
  // alone.
  setBackgroundView(background);
  ui::View& content = contentView();
  cellNameLab_ = PLReportFormGridStyle::makeLabel();
  cellNameLab_->setText("项目列表");
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
}
