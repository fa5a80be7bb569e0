/*
 * Registers the cell under its nib name and builds its single centred label in code, on a white
 * background.
 */
#include "approvals/quote/PLApproveQuoteContentCell.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLApproveQuoteContentCell> PLApproveQuoteContentCellNib(
    PLApproveQuoteContentCell::kNibName);
}  // namespace

PLApproveQuoteContentCell::PLApproveQuoteContentCell() {
  ui::View& content = contentView();
  content.setBackgroundColor(ui::Color::whiteColor());
  auto value = std::make_shared<ui::Label>();
  value->setFont(PLRegularFont(13));
  value->setTextColor(ui::Color::black());
  value->setTextAlignment(ui::TextAlignment::Center);
  // The content view has to own the label: label_ is weak and the local pointer ends with the
  // constructor, after which label() would return null.
  content.addSubview(value);
  value->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(content);
    make.left().equalTo(content).offset(4);
    make.right().equalTo(content).offset(-4);
  });
  label_ = value;
}

PLApproveQuoteContentCell::~PLApproveQuoteContentCell() = default;
