#include "missions/detail/views/PLMissionActionCellParts.h"

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

namespace PLMissionActionCellParts {

std::shared_ptr<ui::View> addCard(ui::View& content) {
  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  card->layer().setCornerRadius(4);
  card->layer().setShadowColor(PLColorFromHex("#000000"));
  card->layer().setShadowOffset(ui::Size{0, 0});
  card->layer().setShadowOpacity(0.06);
  content.addSubview(card);
  card->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(content).inset(PLCommonMargin / 3); });
  return card;
}

std::shared_ptr<ui::Label> addCaption(ui::View& card, const std::string& text) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex(PLGray999Hex));
  label->setText(text);
  card.addSubview(label);
  return label;
}

std::shared_ptr<ui::Label> addValue(ui::View& card) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex("#333333"));
  card.addSubview(label);
  return label;
}

std::shared_ptr<ui::Label> addTopLine(ui::View& card) {
  auto label = addValue(card);
  label->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().equalTo(card).inset(PLCommonMargin);
    make.right().equalTo(card).offset(-PLCommonMargin);
    make.height().equalTo(20);
  });
  return label;
}

ui::ConstraintPtr placeRow(ui::View& card, ui::Label& caption, ui::Label& value,
                           const ui::View& above, double gap) {
  auto top = caption.topAnchor().equalTo(above.bottomAnchor(), gap);
  top->setActive(true);
  // Values start 100 points after the captions' left edge, or a gap after a caption's text that
  // is longer than that column leaves room for (责任单位工程师).
  constexpr double column = 100, textGap = 8;
  caption.makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(card).offset(PLCommonMargin);
    make.width().greaterThanOrEqualTo(column - textGap);
    make.height().equalTo(20);
  });
  value.makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(caption);
    make.left().equalTo(caption.rightAnchor()).offset(textGap);
    make.right().equalTo(card).offset(-PLCommonMargin);
    make.height().equalTo(20);
  });
  return top;
}

Row addRow(ui::View& card, const std::string& title, std::shared_ptr<ui::Label>& value,
           const ui::View& above, double gap) {
  auto caption = addCaption(card, title);
  value = addValue(card);
  auto top = placeRow(card, *caption, *value, above, gap);
  return {caption, top};
}

std::shared_ptr<ui::Button> addFootButton(ui::View& card, const std::string& title) {
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title);
  button->setTitleColor(PLThemeGreenColor());
  button->titleLabel().setFont(PLRegularFont(14));
  card.addSubview(button);
  return button;
}

}  // namespace PLMissionActionCellParts
