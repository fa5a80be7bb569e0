#include "missions/list/edit/PLMissionAddContacterCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLMissionAddContacterCell::PLMissionAddContacterCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {
  personLabel_ = std::make_shared<ui::Label>();
  personLabel_->setFont(PLRegularFont(15));
  personLabel_->setTextColor(PLColorFromHex(PLBlackHex));
  contentView().addSubview(personLabel_);
  selectImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("mission_rightMark_green"));
  selectImgView_->setHidden(true);
  contentView().addSubview(selectImgView_);
}

PLMissionAddContacterCell::~PLMissionAddContacterCell() = default;

void PLMissionAddContacterCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect bounds = contentView().bounds();
  selectImgView_->setFrame({bounds.width() - 35, (bounds.height() - 20) / 2, 20, 20});
  personLabel_->setFrame({15, 0, bounds.width() - 60, bounds.height()});
}
