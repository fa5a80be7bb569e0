#include "customers/portrait/PLUserPortraitListShareRecommendTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

PLUserPortraitListShareRecommendTableViewCell::PLUserPortraitListShareRecommendTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  content.setBackgroundColor(ui::Color::whiteColor());

  bgView_ = std::make_shared<ui::View>();
  bgView_->setBackgroundColor(ui::Color::whiteColor());
  ui::Layer& card = bgView_->layer();
  card.setCornerRadius(6);
  card.setShadowColor(ui::Color::black());
  card.setShadowOpacity(0.06);
  card.setShadowOffset({0, 5});
  card.setShadowRadius(15);
  content.addSubview(bgView_);
  bgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(content).insets({8, 15, 17, 15});
  });
  ui::View& box = *bgView_;

  auto icon =
      std::make_shared<ui::ImageView>(ui::Image::named("pl_home_house_room_share_recommend"));
  box.addSubview(icon);
  icon->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{27, 27});
    make.top().left().equalTo(box).offset(15);
  });
  auto title = std::make_shared<ui::Label>();
  title->setFont(PLFont(PLFontNameType::regular, 14));
  title->setText("推荐成功客户数");
  box.addSubview(title);
  title->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(icon->rightAnchor()).offset(3);
    make.top().equalTo(box).offset(20);
  });
  auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  box.addSubview(arrow);
  arrow->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(box).offset(23);
    make.right().equalTo(box).offset(-15);
  });
  cellCountLab_ = std::make_shared<ui::Label>();
  cellCountLab_->setFont(PLFont(PLFontNameType::dinCondensedC, 20));
  box.addSubview(cellCountLab_);
  cellCountLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(arrow->leftAnchor()).offset(-4);
    make.centerY().equalTo(arrow->centerYAnchor());
  });
  arrowBtn_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  box.addSubview(arrowBtn_);
  arrowBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{60, 44});
    make.right().equalTo(box);
    make.centerY().equalTo(arrow->centerYAnchor());
  });

  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLLightGrayBackgroundColor());
  box.addSubview(separator);
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(box);
    make.top().equalTo(box).offset(55);
    make.height().equalTo(0.5);
  });

  const char* titles[] = {"累计分享", "累计推荐", "推荐成功率"};
  std::shared_ptr<ui::View> previous;
  for (int i = 0; i < 3; ++i) {
    auto column = std::make_shared<ui::View>();
    column->setBackgroundColor(ui::Color::whiteColor());
    box.addSubview(column);
    column->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(separator->bottomAnchor());
      make.bottom().equalTo(box);
      make.width().equalTo(box.widthAnchor()).dividedBy(3);
      if (previous)
        make.left().equalTo(previous->rightAnchor());
      else
        make.left().equalTo(box);
    });
    if (i < 2) {
      auto line = std::make_shared<ui::View>();
      line->setBackgroundColor(PLLightGrayBackgroundColor());
      column->addSubview(line);
      line->makeConstraints([&](ui::ConstraintMaker& make) {
        make.right().equalTo(*column);
        make.width().equalTo(0.5);
        make.top().equalTo(*column).offset(13);
        make.bottom().equalTo(*column).offset(-13);
      });
    }
    auto name = std::make_shared<ui::Label>();
    name->setFont(PLFont(PLFontNameType::regular, 12));
    name->setTextColor(PLSecondaryTextColor());
    name->setText(titles[i]);
    column->addSubview(name);
    name->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*column).offset(15);
      make.top().equalTo(*column).offset(13);
    });
    auto value = std::make_shared<ui::Label>();
    value->setFont(PLFont(PLFontNameType::dinCondensedC, 20));
    value->setTag(5 + i);
    column->addSubview(value);
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(name->bottomAnchor()).offset(6);
      make.left().equalTo(name->leftAnchor());
      make.right().equalTo(*column);
    });
    previous = column;
  }
}

void PLUserPortraitListShareRecommendTableViewCell::setShareModel(
    const std::optional<PLQBIShareModel>& model) {
  auto write = [this](long tag, const std::string& text) {
    if (auto* label = dynamic_cast<ui::Label*>(contentView().viewWithTag(tag)))
      label->setText(text);
  };
  cellCountLab_->setText(model ? model->recommendSuccessCustnum : "-");
  write(5, model ? model->shareCount : "0");
  write(6, model ? model->recommendCount : "0");
  write(7, model ? model->shareRate : "0%");
}
