/*
 * Builds a visit row in code and registers the class under kNibName, the name the visit list uses
 * both to get the nib and to dequeue the cell. The constructor places the three labels once, with
 * their fonts but no text; the list writes the texts as it hands a cell out.
 */
#include "customers/portrait/PLCustomerVisitListCell.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLCustomerVisitListCell> PLCustomerVisitListCellNib(
    PLCustomerVisitListCell::kNibName);
}  // namespace

PLCustomerVisitListCell::PLCustomerVisitListCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kNibName) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  content.setBackgroundColor(ui::Color::whiteColor());

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLFont(PLFontNameType::semibold, 16));
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.top().equalTo(content).offset(15);
  });

  timeLabel_ = std::make_shared<ui::Label>();
  timeLabel_->setFont(PLFont(PLFontNameType::regular, 13));
  timeLabel_->setTextColor(PLRGBColor(153, 153, 153));
  timeLabel_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(timeLabel_);
  timeLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(*titleLabel_);
    // Keeps at least 10 points between a long title and the time, which grow towards each other
    // from the two edges.
    make.left().greaterThanOrEqualTo(titleLabel_->rightAnchor()).offset(10);
  });

  visitorLabel_ = std::make_shared<ui::Label>();
  visitorLabel_->setFont(PLFont(PLFontNameType::regular, 14));
  visitorLabel_->setTextColor(PLRGBColor(102, 102, 102));
  content.addSubview(visitorLabel_);
  visitorLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-15);
    // No label is pinned to the bottom edge, so the labels give the cell no height; the table has
    // to supply it.
    make.top().equalTo(titleLabel_->bottomAnchor()).offset(8);
  });
}

PLCustomerVisitListCell::~PLCustomerVisitListCell() = default;
