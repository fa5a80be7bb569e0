/*
 * Builds the header's views once, in the constructor, and ties them to the content view by
 * constraints. Nothing here sets the name or handles a tap; both go through the accessors.
 */
#include "customers/portrait/PLHomeUserPortraitUpdateHeaderView.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLHomeUserPortraitUpdateHeaderView::PLHomeUserPortraitUpdateHeaderView(std::string reuseIdentifier)
    : ui::TableViewHeaderFooterView(std::move(reuseIdentifier)) {
  iconImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("flag_gn_16_16"));
  headerNameLab_ = std::make_shared<ui::Label>();
  headerButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  arrowImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("mission_trangle_9x6.5"));

  ui::View& content = contentView();
  content.setBackgroundColor(ui::Color::whiteColor());

  content.addSubview(iconImgView_);
  // The icon is the anchor of the left side: it spans x 11 to 27, and the name, tied to its right
  // edge with a gap of 3, starts at 30.
  iconImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{16, 16});
    make.left().equalTo(content).offset(11);
    make.centerY().equalTo(content);
  });

  headerNameLab_->setFont(PLFont(PLFontNameType::semibold, 16));
  content.addSubview(headerNameLab_);
  headerNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(iconImgView_->rightAnchor()).offset(3);
    make.centerY().equalTo(*iconImgView_);
  });

  content.addSubview(arrowImgView_);
  // Only the position is pinned; the arrow's size comes from its image, so another image may
  // change it.
  arrowImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(content);
  });

  // No member keeps the line, as it never changes; the content view holds it as a subview. It is
  // inset by 15 on the left but runs to the right edge.
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLLightGrayBackgroundColor());
  content.addSubview(line);
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.right().bottom().equalTo(content);
    make.height().equalTo(0.5);
  });

  // Last, over everything: a tap anywhere on the header reaches it.
  content.addSubview(headerButton_);
  headerButton_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
}

PLHomeUserPortraitUpdateHeaderView::~PLHomeUserPortraitUpdateHeaderView() = default;
