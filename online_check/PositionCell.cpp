/*
 * Styles a grid cell as a rounded chip. The constructor gives it the unchosen look, and
 * setSelected repaints border, text and background for either state, so a reused cell keeps no
 * colour from its last use.
 */
#include "online_check/PositionCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {
// Used by the constructor and by setSelected, so a chip that is deselected returns to the greys it
// started with.
constexpr const char* kPositionChipGray = "666666";
constexpr const char* kPositionChipBorder = "F0F0F0";
}  // namespace

PositionCell::PositionCell(const ui::Rect& frame) : ui::CollectionViewCell(frame) {
  titleLabel_->setFont(PLFont(PLFontNameType::regular, 12));
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  titleLabel_->setTextColor(PLColorFromHex(std::string(kPositionChipGray)));
  auto& chip = titleLabel_->layer();
  // A radius of 16 gives fully round ends when the cell is 32 high.
  chip.setCornerRadius(16);
  chip.setBorderWidth(1);
  chip.setBorderColor(PLColorFromHex(std::string(kPositionChipBorder)));
  titleLabel_->setClipsToBounds(true);
  contentView().addSubview(titleLabel_);
  titleLabel_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
  setBackgroundColor(ui::Color::whiteColor());
}

void PositionCell::setSelected(bool selected) {
  // The base class records the selection; the lines below change just the look.
  ui::CollectionViewCell::setSelected(selected);
  const ui::Color green = PLColorFromHex(std::string(PLMainGreenHex));
  titleLabel_->layer().setBorderColor(selected ? green
                                               : PLColorFromHex(std::string(kPositionChipBorder)));
  titleLabel_->setTextColor(selected ? green : PLColorFromHex(std::string(kPositionChipGray)));
  // One tenth green over the white cell gives a pale tint, about 230, 248, 244 in red, green and
  // blue.
  titleLabel_->setBackgroundColor(selected ? ui::Color(0, 186 / 255.0, 145 / 255.0, 0.1)
                                           : ui::Color::whiteColor());
}
