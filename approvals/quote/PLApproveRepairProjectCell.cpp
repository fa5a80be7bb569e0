/*
 * Registers the left column's cell under its nib name and builds its mark, name and quantity in
 * code. The constraints run unbroken from the top of the content to its bottom, so the name's
 * height decides the row's height.
 */
#include "approvals/quote/PLApproveRepairProjectCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLApproveRepairProjectCell> PLApproveRepairProjectCellNib(
    PLApproveRepairProjectCell::kNibName);
}  // namespace

PLApproveRepairProjectCell::PLApproveRepairProjectCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kNibName) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();

  auto img = std::make_shared<ui::ImageView>();
  content.addSubview(img);
  img->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(10);
    make.top().equalTo(content).offset(12);
    make.size().equalTo(ui::Size{16, 16});
  });

  auto name = std::make_shared<ui::Label>();
  name->setFont(PLRegularFont(14));
  name->setTextColor(PLColorFromHex("#333333"));
  // Zero means no limit on lines, so a long name wraps and pushes the quantity down instead of
  // being cut.
  name->setNumberOfLines(0);
  content.addSubview(name);
  name->makeConstraints([&](ui::ConstraintMaker& make) {
    // The text starts 10 + 16 + 6 = 32 points from the left edge, and the quantity below takes
    // both its side edges from the name.
    make.left().equalTo(img->rightAnchor()).offset(6);
    make.right().equalTo(content).offset(-10);
    make.top().equalTo(content).offset(10);
  });

  auto num = std::make_shared<ui::Label>();
  num->setFont(PLRegularFont(12));
  num->setTextColor(PLColorFromHex("#666666"));
  content.addSubview(num);
  num->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*name);
    make.top().equalTo(name->bottomAnchor()).offset(4);
    make.height().equalTo(17);
    // Closes the vertical chain 10 + name + 4 + 17 + 10. A name 20 points high gives a row of 61;
    // without this bottom edge the content would have no height to derive from the labels.
    make.bottom().equalTo(content).offset(-10);
  });

  // The outlets are weak, so the content view has to hold the three views before the local
  // pointers end.
  imgView_ = img;
  nameLabel_ = name;
  numLabel_ = num;
}

PLApproveRepairProjectCell::~PLApproveRepairProjectCell() = default;
