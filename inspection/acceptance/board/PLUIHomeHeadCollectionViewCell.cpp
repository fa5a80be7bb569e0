/*
 * Draws one tile from its model: setModel puts the texts and the picture into the subviews and
 * requests a layout, and layoutSubviews then sizes the labels to the new texts.
 */
#include "inspection/acceptance/board/PLUIHomeHeadCollectionViewCell.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLUIHomeHeadCollectionViewCell::PLUIHomeHeadCollectionViewCell() {
  // Added before the labels so that they lie on top of the picture.
  backImgView_ = std::make_shared<ui::ImageView>();
  contentView().addSubview(backImgView_);
  titleLab_ = std::make_shared<ui::Label>();
  titleLab_->setFont(PLFontNamed("PingFangSC-Regular", 16));
  titleLab_->setTextColor(ui::Color::whiteColor());
  contentView().addSubview(titleLab_);
  accountLab_ = std::make_shared<ui::Label>();
  accountLab_->setFont(PLFontNamed("Helvetica-Bold", 24));
  accountLab_->setTextColor(ui::Color::whiteColor());
  contentView().addSubview(accountLab_);
}

// Each subview is written even for a null model, so a reused tile keeps nothing of the one it
// showed before.
void PLUIHomeHeadCollectionViewCell::setModel(std::shared_ptr<PLUIHeadModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  titleLab_->setText(model_ ? model_->titleStr : "");
  accountLab_->setText(model_ ? model_->accoudStr : "");
  backImgView_->setImage(model_ && !model_->imgStr.empty() ? ui::Image::named(model_->imgStr)
                                                           : nullptr);
  setNeedsLayout();
}

void PLUIHomeHeadCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  backImgView_->setFrame(b);
  const ui::Size title = titleLab_->sizeThatFits({b.width(), 1e6});
  titleLab_->setFrame({20, 20, title.width, title.height});
  const ui::Size count = accountLab_->sizeThatFits({b.width(), 1e6});
  // Placed from the title's frame, which must therefore be set first: a title 22 high ends at 42,
  // and the count starts at 52.
  accountLab_->setFrame({20, titleLab_->frame().maxY() + 10, count.width, count.height});
}
