#include "inspection/house/PLBlackTitleContentCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLBlackTitleContentCell> PLBlackTitleContentCellNib(
    PLBlackTitleContentCell::kIdentifier);
}  // namespace

PLBlackTitleContentCell::PLBlackTitleContentCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  blackTitle_ = std::make_shared<ui::Label>();
  blackTitle_->setFont(PLRegularFont(14));
  blackTitle_->setTextColor(PLColorFromHex("#000000"));
  contentView().addSubview(blackTitle_);
  contentLabel_ = std::make_shared<ui::Label>();
  contentLabel_->setFont(PLRegularFont(12));
  contentLabel_->setTextColor(PLColorFromHex("#999999"));
  contentView().addSubview(contentLabel_);
}

std::shared_ptr<PLBlackTitleContentCell> PLBlackTitleContentCell::dequeueOrLoad(
    ui::TableView& tableView) {
  auto cell = std::dynamic_pointer_cast<PLBlackTitleContentCell>(
      tableView.dequeueReusableCellWithIdentifier(kIdentifier));
  return cell ? cell : ui::Nib::loadFirst<PLBlackTitleContentCell>(kIdentifier);
}

void PLBlackTitleContentCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = contentView().bounds().size.width;
  const double h = contentView().bounds().size.height;
  if (contentLabel_->isHidden()) {
    blackTitle_->setFrame(ui::Rect(20, 0, w - 40, h));
  } else {
    blackTitle_->setFrame(ui::Rect(20, 8, w - 40, 20));
    contentLabel_->setFrame(ui::Rect(20, 30, w - 40, 17));
  }
}
