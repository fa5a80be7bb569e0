#include "workbench/ranking/RankRowStyle.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Utf16.h"
#include "ui/style/PLConstants.h"

std::shared_ptr<ui::Label> RankRowStyle::label(const ui::Font& font, const ui::Color& colour) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(font);
  l->setTextColor(colour);
  return l;
}

void RankRowStyle::applyIconShadow(ui::View& view) {
  auto& layer = view.layer();
  layer.setShadowColor(PLColorFromHex("#000000"));
  layer.setShadowOpacity(0.06);
  layer.setShadowOffset({0, 3});
}

RankRowStyle::Badge RankRowStyle::addBadge(ui::View& parent, const ui::View& iconFrame,
                                           const ui::Color& colour) {
  Badge badge;
  badge.view = std::make_shared<ui::View>();
  badge.view->setBackgroundColor(colour);
  badge.view->layer().setCornerRadius(6.25);
  parent.addSubview(badge.view);
  badge.view->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(iconFrame);
    make.top().equalTo(iconFrame.bottomAnchor()).offset(-6);
    make.height().equalTo(12.5);
  });
  badge.width = badge.view->widthAnchor().equalToConstant(kBadgeWidth);
  badge.width->setActive(true);
  badge.label = label(PLRegularFont(10), ui::Color::whiteColor());
  badge.label->setTextAlignment(ui::TextAlignment::Center);
  badge.view->addSubview(badge.label);
  badge.label->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*badge.view); });
  return badge;
}

void RankRowStyle::showPlace(const Badge& badge, const std::string& text) {
  badge.label->setText(text);
  badge.width->setConstant(
      os::utf16Length(text) <= 1
          ? kBadgeWidth
          : PLString::calculateWidthWithText(text, PLFontNamed("PingFangSC-Regular", 10), 12.5) +
                7.5);
}

std::shared_ptr<ui::Button> RankRowStyle::addLikesTapArea(
    ui::View& content, const ui::View& count, const ui::View& centre,
    std::function<void(ui::Control&)> action) {
  auto area = ui::Button::make(ui::ButtonType::Custom);
  content.addSubview(area);
  area->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(count.leftAnchor());
    make.right().equalTo(content).offset(-5);
    make.centerY().equalTo(centre);
    make.height().equalTo(44);
  });
  area->addAction(std::move(action), ui::TouchUpInside);
  return area;
}
