/*
 * Builds one row in its constructor: a title label pinned 20 points from the left edge and a 24 by
 * 24 check mark pinned 15 points from the right, both centred vertically. The constructor sets
 * neither the text nor the mark's visibility, so whoever fills the row must set both for each row.
 */
#include "order_centre/PLHomeScamblerankSiftTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLHomeScamblerankSiftTableViewCell::PLHomeScamblerankSiftTableViewCell(ui::TableViewCellStyle style,
                                                                       std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setFont(PLFont(PLFontNameType::regular, 14));
  contentView().addSubview(cellNameLab_);
  // The label must already be a subview here, because its constraints refer to the content view.
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(20);
    make.centerY().equalTo(contentView());
  });
  cellImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("mission_rightMark_green"));
  contentView().addSubview(cellImgView_);
  cellImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{24, 24});
    make.centerY().equalTo(contentView());
    make.right().equalTo(contentView()).offset(-15);
  });
}
