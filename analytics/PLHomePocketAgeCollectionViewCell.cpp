/*
 * Builds a legend item once, in the constructor, and leaves its content to the caller through the
 * accessors. The colour bar is the anchor of the left side: the icon and the name hang on its
 * right edge and the owner count on the name. The share stands apart at the right edge. The texts
 * set here are starting values, and showShare replaces the last of them with a figure in two font
 * sizes.
 */
#include "analytics/PLHomePocketAgeCollectionViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLHomePocketAgeCollectionViewCell::PLHomePocketAgeCollectionViewCell(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  ui::View& content = contentView();

  topLineView_ = std::make_shared<ui::View>();
  topLineView_->setBackgroundColor(PLColorFromHex("F0F0F0"));
  content.addSubview(topLineView_);
  topLineView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().right().equalTo(content);
    make.height().equalTo(0.5);
  });

  leftTipView_ = std::make_shared<ui::View>();
  leftTipView_->setBackgroundColor(PLColorFromHex("47A7F3"));
  // Hidden, the bar still takes part in layout, so the icon and the name keep their place when the
  // selection shows or hides it.
  leftTipView_->setHidden(true);
  content.addSubview(leftTipView_);
  leftTipView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().bottom().equalTo(content);
    make.width().equalTo(4);
  });

  leftTipImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("flag_gn_16_16"));
  content.addSubview(leftTipImgView_);
  leftTipImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(leftTipView_->rightAnchor()).offset(8.5);
    make.top().equalTo(content).offset(9.5);
    make.size().equalTo(ui::Size{16, 16});
  });

  ownerLab_ = std::make_shared<ui::Label>();
  ownerLab_->setFont(PLFont(PLFontNameType::regular, 14));
  ownerLab_->setText("业主");
  content.addSubview(ownerLab_);
  ownerLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(8);
    // 4 (bar) + 24.5 = 28.5, which is where the icon ends: 4 + 8.5 + 16 = 28.5. Change the icon's
    // offset or width and this one has to follow.
    make.left().equalTo(leftTipView_->rightAnchor()).offset(24.5);
    make.height().equalTo(20);
  });

  ownerNumberLab_ = std::make_shared<ui::Label>();
  ownerNumberLab_->setFont(PLFont(PLFontNameType::regular, 12));
  ownerNumberLab_->setTextColor(PLColorFromHex("999999"));
  ownerNumberLab_->setText("0人");
  content.addSubview(ownerNumberLab_);
  ownerNumberLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(ownerLab_->leftAnchor());
    make.top().equalTo(ownerLab_->bottomAnchor()).offset(3.5);
  });

  ownerPersentLab_ = std::make_shared<ui::Label>();
  ownerPersentLab_->setFont(PLFont(PLFontNameType::dinCondensedC, 16));
  ownerPersentLab_->setText("0%");
  content.addSubview(ownerPersentLab_);
  ownerPersentLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-14.5);
    make.top().equalTo(content).offset(8);
    make.height().equalTo(20);
  });
}

void PLHomePocketAgeCollectionViewCell::showShare(float share) {
  ui::AttributedString text(os::format("%.1f %%", static_cast<double>(share * 100)));
  ui::TextAttributes digits;
  digits.font = PLFont(PLFontNameType::dinCondensedC, 20);
  // The range stops one character short, before the percent sign: 0.333 gives "33.3 %" with 6
  // characters, and the larger font covers the first 5.
  text.addAttributes(digits, {0, text.length() - 1});
  ownerPersentLab_->setAttributedText(text);
}
