#include "customers/portrait/PLPropertyFileUserPortrayHeaderView.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLPropertyFileUserPortrayHeaderView::PLPropertyFileUserPortrayHeaderView(const ui::Rect& frame)
    : ui::View(frame) {
  auto avatar = headerImgView();
  addSubview(avatar);
  avatar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this).offset(13);
    make.left().equalTo(*this).offset(15);
    make.size().equalTo(ui::Size{56, 56});
  });

  userNameLab_ = std::make_shared<ui::Label>();
  userNameLab_->setFont(PLFont(PLFontNameType::semibold, 16));
  addSubview(userNameLab_);
  userNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(avatar->rightAnchor()).offset(10);
    make.top().equalTo(*this).offset(20);
    make.height().equalTo(23);
  });
  userSexImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_home_house_room_sex_man"));
  addSubview(userSexImgView_);
  userSexImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(userNameLab_->topAnchor());
    make.left().equalTo(userNameLab_->rightAnchor());
  });
  userAddressLab_ = std::make_shared<ui::Label>();
  userAddressLab_->setFont(PLFont(PLFontNameType::regular, 12));
  userAddressLab_->setTextColor(PLSecondaryTextColor());
  addSubview(userAddressLab_);
  userAddressLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(userNameLab_->leftAnchor());
    make.top().equalTo(userNameLab_->bottomAnchor()).offset(3);
  });

  auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  addSubview(arrow);
  arrow->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*this).offset(-15);
    make.top().equalTo(*this).offset(36);
    make.size().equalTo(ui::Size{6, 10.5});
  });
  userTypeLab_ = std::make_shared<ui::Label>();
  userTypeLab_->setFont(PLFont(PLFontNameType::regular, 10));
  userTypeLab_->setTextColor(ui::Color::whiteColor());
  userTypeLab_->setBackgroundColor(PLThemeGreenColor());
  userTypeLab_->setTextAlignment(ui::TextAlignment::Center);
  userTypeLab_->layer().setCornerRadius(8);
  userTypeLab_->setClipsToBounds(true);
  userTypeLab_->setHidden(true);
  addSubview(userTypeLab_);
  userTypeLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(arrow->centerYAnchor());
    make.right().equalTo(arrow->leftAnchor()).offset(-4);
    make.size().equalTo(ui::Size{34, 16});
  });
  pointUpdatePoint_ = std::make_shared<ui::View>();
  pointUpdatePoint_->setBackgroundColor(PLColorFromHex(std::string("f05050")));
  pointUpdatePoint_->layer().setCornerRadius(3);
  pointUpdatePoint_->setClipsToBounds(true);
  addSubview(pointUpdatePoint_);
  pointUpdatePoint_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(arrow->centerYAnchor());
    make.right().equalTo(userTypeLab_->leftAnchor()).offset(-5);
    make.right().lessThanOrEqualTo(arrow->leftAnchor()).offset(-5);
    make.size().equalTo(ui::Size{6, 6});
  });
  tapButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  addSubview(tapButton_);
  tapButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*this);
    make.centerY().equalTo(arrow->centerYAnchor());
    make.size().equalTo(ui::Size{80, 44});
  });
  tapButton_->addTarget(
      this, [this](ui::Control&) { didSelectUserInformaiton(); }, ui::TouchUpInside);

  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLLightGrayBackgroundColor());
  addSubview(line);
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(avatar->bottomAnchor()).offset(13);
    make.height().equalTo(0.5);
    make.left().equalTo(*this).offset(15);
    make.right().equalTo(*this).offset(-15);
  });

  const char* icons[] = {"pl_home_house_room_birthday", "pl_home_house_room_age",
                         "pl_home_house_room_constellation", "pl_home_house_room_gemder"};
  std::shared_ptr<ui::View> previous;
  for (int i = 0; i < 4; ++i) {
    auto cell = std::make_shared<ui::View>();
    cell->setBackgroundColor(ui::Color::whiteColor());
    addSubview(cell);
    cell->makeConstraints([&](ui::ConstraintMaker& make) {
      make.height().equalTo(72);
      if (previous) {
        make.left().equalTo(previous->rightAnchor());
        make.top().equalTo(previous->topAnchor());
        make.width().equalTo(previous->widthAnchor());
      } else {
        make.left().equalTo(*this);
        make.top().equalTo(line->bottomAnchor());
        make.width().equalTo(widthAnchor()).multipliedBy(0.25);
      }
    });
    auto icon = std::make_shared<ui::ImageView>(ui::Image::named(icons[i]));
    cell->addSubview(icon);
    icon->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(*cell).offset(12);
      make.centerX().equalTo(*cell);
      make.size().equalTo(ui::Size{32, 32});
    });
    auto fact = std::make_shared<ui::Label>();
    fact->setFont(PLFont(PLFontNameType::regular, 12));
    fact->setTextColor(PLSecondaryTextColor());
    fact->setTextAlignment(ui::TextAlignment::Center);
    fact->setTag(5 + i);
    cell->addSubview(fact);
    fact->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().right().equalTo(*cell);
      make.top().equalTo(icon->bottomAnchor());
    });
    previous = cell;
  }
  auto band = std::make_shared<ui::View>();
  band->setBackgroundColor(PLLightGrayBackgroundColor());
  addSubview(band);
  band->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(previous->bottomAnchor());
    make.left().right().equalTo(*this);
    make.height().equalTo(10);
  });
}

std::shared_ptr<ui::ImageView> PLPropertyFileUserPortrayHeaderView::headerImgView() {
  if (!headerImgView_)
    headerImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_user_header_client"));
  return headerImgView_;
}

void PLPropertyFileUserPortrayHeaderView::setGender(std::int64_t gender) {
  if (gender == 0) {
    userSexImgView_->setHidden(true);
    return;
  }
  userSexImgView_->setHidden(false);
  userSexImgView_->setImage(
      ui::Image::named(gender == 1 ? "pl_home_house_room_sex_man" : "pl_home_house_room_waman"));
}

void PLPropertyFileUserPortrayHeaderView::didSelectUserInformaiton() {
  pointUpdatePoint_->setHidden(true);
  if (didSelectItem_) didSelectItem_();
}
