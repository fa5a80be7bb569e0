/*
 * Builds a white rounded card inside the cell's content, with three labels stacked in it and a
 * picture laid over it, and renews the card's shadow at each layout. The labels hang in a chain,
 * each placed from the one above, so moving the name label moves the other two. No text is written
 * here; the labels are filled from outside.
 */
#include "customers/portrait/PLUserPortraitListrendsCollectionViewCell.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

PLUserPortraitListrendsCollectionViewCell::PLUserPortraitListrendsCollectionViewCell()
    : PLUserPortraitListrendsCollectionViewCell(ui::Rect()) {}

PLUserPortraitListrendsCollectionViewCell::PLUserPortraitListrendsCollectionViewCell(
    const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  ui::View& content = contentView();
  bgView_ = std::make_shared<ui::View>();
  bgView_->setBackgroundColor(ui::Color::whiteColor());
  bgView_->layer().setCornerRadius(6);
  content.addSubview(bgView_);
  // The free 17 points at the bottom and 12 at the right leave room for the shadow and separate
  // neighbouring cards: an item of 239 by 117 holds a card of 227 by 100.
  bgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(content).insets({0, 0, 17, 12});
  });

  auto picture = std::make_shared<ui::ImageView>(ui::Image::named("pl_home_house_room_repair"));
  // Added to the content after the card, so it draws on top; its position still follows the card's
  // right edge.
  content.addSubview(picture);
  picture->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{64, 64});
    make.top().equalTo(content).offset(5);
    make.right().equalTo(bgView_->rightAnchor()).offset(-5);
  });

  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setFont(PLFont());
  bgView_->addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(*bgView_).offset(15);
    make.height().equalTo(20);
  });
  cellCodeNumberLab_ = std::make_shared<ui::Label>();
  cellTimeLab_ = std::make_shared<ui::Label>();
  for (const auto& label : {cellCodeNumberLab_, cellTimeLab_}) {
    label->setFont(PLFont(PLFontNameType::regular, 12));
    label->setTextColor(PLSecondaryTextColor());
    bgView_->addSubview(label);
  }
  // With the name 15 points down and 20 high, this label starts 47.5 points below the card's top.
  cellCodeNumberLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(cellNameLab_->bottomAnchor()).offset(12.5);
    make.left().equalTo(cellNameLab_->leftAnchor());
    make.right().equalTo(*bgView_);
  });
  cellTimeLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(cellCodeNumberLab_->bottomAnchor()).offset(4);
    make.left().equalTo(cellNameLab_->leftAnchor());
    make.right().equalTo(*bgView_);
  });
}

void PLUserPortraitListrendsCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  ui::Layer& card = bgView_->layer();
  card.setShadowColor(ui::Color::black());
  card.setShadowOpacity(0.06);
  card.setShadowOffset({0, 5});
  card.setShadowRadius(15);
}
