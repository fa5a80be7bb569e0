/*
 * Builds a picture card with two lines of text. setFrame shrinks the row's frame to the card, and
 * layoutSubviews then places the picture and the measured labels within the content view.
 */
#include "inspection/acceptance/batches/PLUIListTableViewCell.h"

#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLUIListTableViewCell::PLUIListTableViewCell(ui::TableViewCellStyle style,
                                             const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  imgView_ = std::make_shared<ui::ImageView>();
  // Added before the labels, so that they are drawn over the picture.
  contentView().addSubview(imgView_);
  titleLab_ = std::make_shared<ui::Label>();
  titleLab_->setFont(PLFontNamed("Helvetica-Bold", 20));
  titleLab_->setTextColor(ui::Color::whiteColor());
  contentView().addSubview(titleLab_);
  detailLab_ = std::make_shared<ui::Label>();
  detailLab_->setFont(PLFontNamed("PingFangSC-Regular", 16));
  detailLab_->setTextColor(ui::Color::whiteColor());
  contentView().addSubview(detailLab_);
}

// A 351 by 180 row at (0, 50) becomes a 327 by 170 card at (12, 60). Each call insets again, so
// pass the full row frame, not the card's own.
void PLUIListTableViewCell::setFrame(const ui::Rect& frame) {
  ui::Rect card = frame;
  card.origin.x += 12;
  card.origin.y += 10;
  card.size.width -= 24;
  card.size.height -= 10;
  ui::TableViewCell::setFrame(card);
}

void PLUIListTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  imgView_->setFrame(b);
  // With a card height of 170 and a title height of 24, the title spans 53 to 77 and the subtitle
  // starts at 87.
  const ui::Size title = titleLab_->sizeThatFits({b.width(), 1e6});
  titleLab_->setFrame({20, b.height() / 2 - 20 - title.height / 2, title.width, title.height});
  const ui::Size detail = detailLab_->sizeThatFits({b.width(), 1e6});
  detailLab_->setFrame({20, titleLab_->frame().maxY() + 10, detail.width, detail.height});
}
