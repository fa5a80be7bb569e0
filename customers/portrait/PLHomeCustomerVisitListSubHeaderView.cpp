/*
 * Builds the strip in one constructor; the frame constructor delegates to it with an empty
 * identifier and then sets the frame, so headerLab_ exists either way.
 */
#include "customers/portrait/PLHomeCustomerVisitListSubHeaderView.h"

#include "ui/style/PLConstants.h"

PLHomeCustomerVisitListSubHeaderView::PLHomeCustomerVisitListSubHeaderView(
    std::string reuseIdentifier)
    : ui::TableViewHeaderFooterView(std::move(reuseIdentifier)) {
  // The label ends at 8 + 17 = 25, leaving 7 points below it in a strip 32 high.
  headerLab_ = std::make_shared<ui::Label>(ui::Rect(15, 8, 300, 17));
  headerLab_->setFont(PLFont(PLFontNameType::regular, 12));
  headerLab_->setTextColor(PLRGBColor(102, 102, 102));
  contentView().setBackgroundColor(PLRGBColor(245, 245, 245));
  contentView().addSubview(headerLab_);
}

PLHomeCustomerVisitListSubHeaderView::PLHomeCustomerVisitListSubHeaderView(const ui::Rect& frame)
    : PLHomeCustomerVisitListSubHeaderView(std::string()) {
  setFrame(frame);
}
