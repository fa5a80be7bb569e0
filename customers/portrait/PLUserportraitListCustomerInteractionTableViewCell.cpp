/*
 * Builds the whole cell in its constructor: a shadowed card, then one tile per table entry with
 * picture, title and value label. Tile sizes and places are constraints relative to the card, so
 * they follow the cell's size. The value labels get no text here and are reached only through
 * their tags.
 */
#include "customers/portrait/PLUserportraitListCustomerInteractionTableViewCell.h"

#include <memory>

#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "ui/style/PLConstants.h"

PLUserportraitListCustomerInteractionTableViewCell::
    PLUserportraitListCustomerInteractionTableViewCell(ui::TableViewCellStyle style,
                                                       std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  content.setBackgroundColor(ui::Color::whiteColor());

  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(ui::Color::whiteColor());
  ui::Layer& layer = card->layer();
  layer.setCornerRadius(6);
  layer.setShadowColor(ui::Color::black());
  layer.setShadowOpacity(0.06);
  // The shadow falls 5 below the card and spreads by 10, which stays within the bottom inset of
  // 17.
  layer.setShadowOffset({0, 5});
  layer.setShadowRadius(10);
  content.addSubview(card);
  card->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(content).insets({8, 15, 17, 15});
  });

  // right and bottom each pick one half of the card, so {false, true} is the lower left quarter.
  struct Tile {
    const char* image;
    const char* title;
    long tag;
    bool right;
    bool bottom;
  };
  // The tags are a contract with the owner that writes the values: keep them distinct, and change
  // them only together with its lookups.
  const Tile tiles[] = {
      {"pl_home_house_room_like", "文章点赞次数", 1, false, false},
      {"pl_home_house_room_activety", "活动报名次数", 2, true, false},
      {"pl_home_house_room_event_review", "活动评论次数", 3, false, true},
  };
  for (const Tile& t : tiles) {
    auto tile = std::make_shared<ui::View>();
    tile->setBackgroundColor(ui::Color::whiteColor());
    card->addSubview(tile);
    tile->makeConstraints([&](ui::ConstraintMaker& make) {
      // Half the width and half the height make a quarter; the two edge choices below then pin it
      // to its corner.
      make.width().equalTo(card->widthAnchor()).multipliedBy(0.5);
      make.height().equalTo(card->heightAnchor()).multipliedBy(0.5);
      if (t.right)
        make.right().equalTo(*card);
      else
        make.left().equalTo(*card);
      if (t.bottom)
        make.bottom().equalTo(*card);
      else
        make.top().equalTo(*card);
    });
    auto picture = std::make_shared<ui::ImageView>(ui::Image::named(t.image));
    tile->addSubview(picture);
    picture->makeConstraints([&](ui::ConstraintMaker& make) {
      make.size().equalTo(ui::Size{64, 64});
      make.top().equalTo(*tile).offset(4);
      make.right().equalTo(*tile).offset(-4);
    });
    // Added after the picture, so the title is drawn on top where a narrow tile makes them
    // overlap.
    auto title = std::make_shared<ui::Label>();
    title->setFont(PLFont(PLFontNameType::regular, 12));
    title->setTextColor(PLSecondaryTextColor());
    title->setText(t.title);
    tile->addSubview(title);
    title->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(*tile).offset(14);
      make.left().equalTo(*tile).offset(15);
    });
    auto value = std::make_shared<ui::Label>();
    value->setFont(PLFont(PLFontNameType::dinCondensedC, 20));
    value->setTag(t.tag);
    tile->addSubview(value);
    // Hangs on the title instead of the tile, so a larger title font moves the value down with it.
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(title->leftAnchor());
      make.top().equalTo(title->bottomAnchor()).offset(10);
    });
  }
}
