/*
 * Draws one selectable reason row from three views laid out by hand, and supplies it by reuse or
 * by loading it from the nib. The mark starts unselected. A reused cell keeps its old text, mark
 * and separator state, so whoever dequeues one has to set all three again.
 */
#include "inspection/house/PLDeliveryNotReceiveCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLDeliveryNotReceiveCell> PLDeliveryNotReceiveCellNib(
    PLDeliveryNotReceiveCell::kIdentifier);
}  // namespace

PLDeliveryNotReceiveCell::PLDeliveryNotReceiveCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  label_ = std::make_shared<ui::Label>();
  label_->setFont(PLRegularFont(16));
  label_->setTextColor(PLColorFromHex("#333333"));
  contentView().addSubview(label_);
  imgView_ = std::make_shared<ui::ImageView>();
  imgView_->setImage(ui::Image::named("house_notselect"));
  contentView().addSubview(imgView_);
  line_ = std::make_shared<ui::View>();
  line_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  contentView().addSubview(line_);
}

std::shared_ptr<PLDeliveryNotReceiveCell> PLDeliveryNotReceiveCell::dequeueOrLoad(
    ui::TableView& tableView) {
  auto cell = std::dynamic_pointer_cast<PLDeliveryNotReceiveCell>(
      tableView.dequeueReusableCellWithIdentifier(kIdentifier));
  return cell ? cell : ui::Nib::loadFirst<PLDeliveryNotReceiveCell>(kIdentifier);
}

void PLDeliveryNotReceiveCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = contentView().bounds().size.width;
  const double h = contentView().bounds().size.height;
  // In a 375 by 56 row the label spans x 20 to 325, the mark starts at x 335 and y 18, and the
  // line runs from x 20 to the right edge at y 55.5.
  label_->setFrame(ui::Rect(20, 0, w - 70, h));
  imgView_->setFrame(ui::Rect(w - 40, (h - 20) / 2, 20, 20));
  line_->setFrame(ui::Rect(20, h - 0.5, w - 20, 0.5));
}
