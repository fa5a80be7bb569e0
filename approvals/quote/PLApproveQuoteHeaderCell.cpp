/*
 * Registers the header cell under its nib name and builds its single centred title label in code,
 * on a grey background.
 */
#include "approvals/quote/PLApproveQuoteHeaderCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLApproveQuoteHeaderCell> PLApproveQuoteHeaderCellNib(
    PLApproveQuoteHeaderCell::kNibName);
}  // namespace

PLApproveQuoteHeaderCell::PLApproveQuoteHeaderCell() {
  ui::View& content = contentView();
  content.setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  auto title = std::make_shared<ui::Label>();
  title->setFont(PLRegularFont(12));
  title->setTextColor(PLColorFromHex("#666666"));
  title->setTextAlignment(ui::TextAlignment::Center);
  // A title too long for the cell's width less 4 points on each side can wrap once.
  title->setNumberOfLines(2);
  content.addSubview(title);
  title->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(content);
    make.left().equalTo(content).offset(4);
    make.right().equalTo(content).offset(-4);
  });
  // Only a weak reference is kept, so the title lives as long as the content view holds it.
  label_ = title;
}

PLApproveQuoteHeaderCell::~PLApproveQuoteHeaderCell() = default;
