#include "inspection/house/PLHouseBatchTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLHouseBatchTableViewCell> PLHouseBatchTableViewCellNib(
    PLHouseBatchTableViewCell::kIdentifier);
}  // namespace

PLHouseBatchTableViewCell::PLHouseBatchTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  imgView_ = std::make_shared<ui::ImageView>();
  contentView().addSubview(imgView_);
  batchNameLb_ = std::make_shared<ui::Label>();
  batchNameLb_->setFont(PLFontNamed("PingFangSC-Medium", 15));
  batchNameLb_->setTextColor(PLColorFromHex(std::string("#333333")));
  contentView().addSubview(batchNameLb_);
}

void PLHouseBatchTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  imgView_->setFrame(ui::Rect(15, (b.height() - 16) / 2, 16, 16));
  batchNameLb_->setFrame(ui::Rect(39, 0, b.width() - 39 - 15, b.height()));
}
