/*
 * Lays out a title and a wrapping value side by side so that the labels' own text, through
 * constraints to the content view, sets the row's height.
 */
#include "quotes/PLOfferDetailTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLOfferDetailTableViewCell::PLOfferDetailTableViewCell(ui::TableViewCellStyle style,
                                                       const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  titleLab_ = std::make_shared<ui::Label>();
  titleLab_->setTextColor(PLColorFromHex("#333333"));
  titleLab_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  titleLab_->setCompressionResistancePriority(1000, false);
  content.addSubview(titleLab_);
  detailLab_ = std::make_shared<ui::Label>();
  detailLab_->setTextColor(PLColorFromHex("#999999"));
  detailLab_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  detailLab_->setNumberOfLines(0);
  content.addSubview(detailLab_);
  // The title gets neither width nor right edge: its text sets how wide it is, and the value
  // starts 10 points after that.
  titleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(10);
    make.left().equalTo(content).offset(15);
  });
  detailLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(titleLab_->rightAnchor()).offset(10);
    make.top().equalTo(content).offset(10);
    make.right().equalTo(content).offset(-15);
    // This pin completes the vertical chain from the content's top through the value to its
    // bottom; without it, wrapped text could not make the row taller.
    make.bottom().equalTo(content).offset(-10);
  });
}
