/*
 * Places a title and a value at opposite ends of one line and a hairline at the foot. No text is
 * set here; both are written through nameLab() and contentLab().
 */
#include "customers/portrait/PLUserPortraitPreviewBasicRowTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLUserPortraitPreviewBasicRowTableViewCell::PLUserPortraitPreviewBasicRowTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  nameLab_ = std::make_shared<ui::Label>();
  nameLab_->setFont(PLFont(PLFontNameType::semibold, 14));
  contentView().addSubview(nameLab_);
  nameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(contentView()).offset(18);
    make.left().equalTo(contentView()).offset(15);
  });

  contentLab_ = std::make_shared<ui::Label>();
  contentLab_->setFont(PLFont(PLFontNameType::regular, 14));
  contentLab_->setTextColor(PLRGBColor(102, 102, 102));
  contentView().addSubview(contentLab_);
  contentLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Takes its vertical place from the title, so both labels move together when the title's
    // offset of 18 changes.
    make.top().equalTo(nameLab_->topAnchor());
    make.right().equalTo(contentView()).offset(-15);
  });

  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLRGBColor(240, 240, 240));
  contentView().addSubview(line);
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    // Only this line is tied to the bottom edge, neither label is, so the labels do not set the
    // row's height.
    make.bottom().equalTo(contentView());
    make.height().equalTo(0.5);
    make.left().equalTo(contentView()).offset(15);
    make.right().equalTo(contentView()).offset(-15);
  });
}
