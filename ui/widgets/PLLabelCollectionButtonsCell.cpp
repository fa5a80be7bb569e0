/*
 * Lays out three pieces from top to bottom: a half-point separator, a title, and a grid of option
 * buttons pinned to the cell's sides and lower edge. The grid starts where the title ends, so a
 * change to the title's top margin moves both.
 */
#include "ui/widgets/PLLabelCollectionButtonsCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLLabelCollectionButtonsCell> PLLabelCollectionButtonsCellNib(
    "PLLabelCollectionButtonsCell");
}

PLLabelCollectionButtonsCell::PLLabelCollectionButtonsCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLLabelCollectionButtonsCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();

  sepLine_ = std::make_shared<ui::View>();
  sepLine_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  content.addSubview(sepLine_);
  sepLine_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(content);
    make.height().equalTo(0.5);
  });

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLSemiboldFont(15));
  titleLabel_->setTextColor(PLColorFromHex(PLBlackHex));
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-15);
  });
  // Made apart from the other constraints because its handle is kept: through topMarginConst() the
  // owner can change the 15-point margin later. It is switched on by hand on the next line.
  topMarginConst_ = titleLabel_->topAnchor().equalTo(content.topAnchor(), 15);
  topMarginConst_->setActive(true);

  buttonsCollection_ = std::make_shared<PLMissionButtonsCollectionView>();
  content.addSubview(buttonsCollection_);
  buttonsCollection_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(titleLabel_->bottomAnchor());
    make.left().right().bottom().equalTo(content);
  });
}

PLLabelCollectionButtonsCell::~PLLabelCollectionButtonsCell() = default;
