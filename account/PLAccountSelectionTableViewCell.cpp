/*
 * Builds a row with an icon at the left, a name beside it and a right-aligned second text. The
 * constructor fixes images, fonts and colours once, and every layout pass works out the frames
 * again from the current width; both texts stay unset here.
 */
#include "account/PLAccountSelectionTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLAccountSelectionTableViewCell> PLAccountSelectionTableViewCellNib(
    PLAccountSelectionTableViewCell::kIdentifier);
}  // namespace

PLAccountSelectionTableViewCell::PLAccountSelectionTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setBackgroundColor(ui::Color::clear());
  cellIconLab_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  cellIconLab_->setImage(ui::Image::named("login_account"));
  // The icon is a button serving as a picture; with interaction off, a tap on it falls through to
  // the row.
  cellIconLab_->setUserInteractionEnabled(false);
  contentView().addSubview(cellIconLab_);
  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setFont(PLRegularFont(15));
  cellNameLab_->setTextColor(PLColorFromHex("#333333"));
  contentView().addSubview(cellNameLab_);
  cellPhoneLab_ = std::make_shared<ui::Label>();
  cellPhoneLab_->setFont(PLRegularFont(13));
  cellPhoneLab_->setTextColor(PLColorFromHex(PLGray999Hex));
  cellPhoneLab_->setTextAlignment(ui::TextAlignment::Right);
  contentView().addSubview(cellPhoneLab_);
}

PLAccountSelectionTableViewCell::~PLAccountSelectionTableViewCell() = default;

void PLAccountSelectionTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  cellIconLab_->setFrame(ui::Rect(20, (b.height() - 20) / 2, 20, 20));
  // At a width of 360, half is 150: the name spans 48 to 198 and the phone 198 to 340. Subtracting
  // half from the phone's width keeps its right margin at 20.
  const double half = (b.width() - 60) / 2;
  cellNameLab_->setFrame(ui::Rect(48, 0, half, b.height()));
  cellPhoneLab_->setFrame(ui::Rect(48 + half, 0, b.width() - 68 - half, b.height()));
}
