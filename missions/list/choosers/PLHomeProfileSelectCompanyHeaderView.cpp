/*
 * Builds the reusable header with its fixed background and one small label, whose text the table's
 * owner fills in through titleNameLab after dequeuing it.
 */
#include "missions/list/choosers/PLHomeProfileSelectCompanyHeaderView.h"

#include "foundation/media/PLColor.h"

PLHomeProfileSelectCompanyHeaderView::PLHomeProfileSelectCompanyHeaderView(
    std::string reuseIdentifier)
    : ui::TableViewHeaderFooterView(std::move(reuseIdentifier)) {
  contentView().setBackgroundColor(PLColorFromRGBA(240, 240, 240, 1));
  titleNameLab_ = std::make_shared<ui::Label>(ui::Rect(15, 3.5, 100, 17));
  titleNameLab_->setFont(ui::Font::named("PingFangSC-Regular", 12));
  contentView().addSubview(titleNameLab_);
}
