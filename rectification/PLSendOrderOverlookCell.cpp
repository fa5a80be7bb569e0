/*
 * Builds one preview row in code and registers the class under its reuse name. The constructor
 * makes four labels and chains them by constraints: the title wraps, and the property and time
 * lines hang below it. Nothing ties the last label to the bottom of the content view, so the row's
 * height has to come from the table's delegate. The texts stay unset until the owner fills them.
 */
#include "rectification/PLSendOrderOverlookCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLSendOrderOverlookCell> PLSendOrderOverlookCellNib("PLSendOrderOverlookCell");

std::shared_ptr<ui::Label> overlookCellLabel(double size, const char* hex) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLRegularFont(size));
  l->setTextColor(PLColorFromHex(hex));
  return l;
}
}  // namespace

PLSendOrderOverlookCell::PLSendOrderOverlookCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLSendOrderOverlookCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  content.setBackgroundColor(PLColorFromHex(PLWhiteHex));
  numLabel_ = overlookCellLabel(14, PLMainGreenHex);
  content.addSubview(numLabel_);
  numLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.top().equalTo(content).offset(15);
    make.width().equalTo(30);
  });
  // The title wraps in the width the preview measures it at (screen width - 55).
  problemLabel_ = overlookCellLabel(14, "#333333");
  problemLabel_->setNumberOfLines(0);
  content.addSubview(problemLabel_);
  problemLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(40);
    make.right().equalTo(content).offset(-15);
    make.top().equalTo(content).offset(15);
  });
  propertyLabel_ = overlookCellLabel(12, "#666666");
  content.addSubview(propertyLabel_);
  // Both lower labels take their sides from the title, so the title must exist and be in the
  // content view first. Each top follows the bottom of the label above, so a title of two lines
  // moves both down.
  propertyLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*problemLabel_);
    make.top().equalTo(problemLabel_->bottomAnchor()).offset(10);
  });
  timeLabel_ = overlookCellLabel(12, "#999999");
  content.addSubview(timeLabel_);
  timeLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*problemLabel_);
    make.top().equalTo(propertyLabel_->bottomAnchor()).offset(8);
  });
}

PLSendOrderOverlookCell::~PLSendOrderOverlookCell() = default;
