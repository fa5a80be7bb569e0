/*
 * Builds a white view with a grey strip pinned to its top and a fixed totals label filling the
 * space beneath.
 */
#include "workbench/report_forms/PLHomeFormReportListAddressFooterView.h"

#include "platform/ui/Constraint.h"
#include "workbench/report_forms/PLReportFormGridStyle.h"

PLHomeFormReportListAddressFooterView::PLHomeFormReportListAddressFooterView(const ui::Rect& frame)
    : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  auto strip = std::make_shared<ui::View>();
  strip->setBackgroundColor(PLReportFormGridStyle::lineGrey());
  addSubview(strip);
  strip->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*this);
    make.height().equalTo(10);
  });
  cellNameLab_ = PLReportFormGridStyle::makeLabel();
  cellNameLab_->setText("总计");
  addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    // The label starts at the strip's bottom edge rather than the view's top, so its text is
    // centred in the area below the strip.
    make.top().equalTo(strip->bottomAnchor());
    make.left().right().bottom().equalTo(*this);
  });
}
