#include "workbench/ranking/PLRankListTopCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"
#include "workbench/ranking/RankRowStyle.h"

namespace {
ui::RegisterNib<PLRankListTopCell> nib("PLRankListTopCell");

std::shared_ptr<ui::Label> label(const ui::Font& font, const ui::Color& colour) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(font);
  l->setTextColor(colour);
  return l;
}
}  // namespace

PLRankListTopCell::PLRankListTopCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLRankListTopCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  const ui::Color white = ui::Color::whiteColor();

  // The champion's banner.
  championBackView_ = std::make_shared<ui::ImageView>();
  championBackView_->setBackgroundColor(PLThemeGreenColor());
  championBackView_->layer().setCornerRadius(8);
  championBackView_->setClipsToBounds(true);
  content.addSubview(championBackView_);
  championBackView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-15);
    make.top().equalTo(content).offset(10);
  });
  championBackViewHeight_ = championBackView_->heightAnchor().equalToConstant(170);
  championBackViewHeight_->setActive(true);

  championLabel_ = label(PLSemiboldFont(16), white);
  championLabel_->setTextAlignment(ui::TextAlignment::Center);
  championBackView_->addSubview(championLabel_);
  championLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*championBackView_);
    make.top().equalTo(*championBackView_).offset(15);
    make.height().equalTo(22);
  });

  championIcon_ = std::make_shared<ui::ImageView>();
  championIcon_->layer().setCornerRadius(28);
  championIcon_->setClipsToBounds(true);
  championBackView_->addSubview(championIcon_);
  championIcon_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*championBackView_);
    make.top().equalTo(championLabel_->bottomAnchor()).offset(12);
    make.size().equalTo(ui::Size{56, 56});
  });

  championName_ = label(PLRegularFont(14), white);
  championName_->setTextAlignment(ui::TextAlignment::Center);
  championBackView_->addSubview(championName_);
  championName_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*championBackView_);
    make.top().equalTo(championIcon_->bottomAnchor()).offset(8);
    make.height().equalTo(20);
  });

  // The signed-in engineer's line.
  myIconView_ = std::make_shared<ui::View>();
  myIconView_->setBackgroundColor(white);
  myIconView_->layer().setCornerRadius(24);
  content.addSubview(myIconView_);
  myIconView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.top().equalTo(championBackView_->bottomAnchor()).offset(20);
    make.size().equalTo(ui::Size{48, 48});
  });
  myIconImgView_ = std::make_shared<ui::ImageView>();
  myIconImgView_->layer().setCornerRadius(22);
  myIconImgView_->setClipsToBounds(true);
  myIconView_->addSubview(myIconImgView_);
  myIconImgView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*myIconView_).inset(2); });

  myLevelView_ = std::make_shared<ui::View>();
  myLevelView_->setBackgroundColor(PLThemeGreenColor());
  myLevelView_->layer().setCornerRadius(6.25);
  content.addSubview(myLevelView_);
  myLevelView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*myIconView_);
    make.top().equalTo(myIconView_->bottomAnchor()).offset(-6);
    make.height().equalTo(12.5);
  });
  myLevelViewWidth_ = myLevelView_->widthAnchor().equalToConstant(RankRowStyle::kBadgeWidth);
  myLevelViewWidth_->setActive(true);
  myLevelLb_ = label(PLRegularFont(10), white);
  myLevelLb_->setTextAlignment(ui::TextAlignment::Center);
  myLevelView_->addSubview(myLevelLb_);
  myLevelLb_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*myLevelView_); });

  myNameLb_ = label(PLSemiboldFont(15), PLColorFromHex("#333333"));
  content.addSubview(myNameLb_);
  myNameLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(myIconView_->rightAnchor()).offset(12);
    make.top().equalTo(myIconView_->topAnchor()).offset(2);
    make.right().equalTo(content).offset(-110);
    make.height().equalTo(21);
  });
  myScoreLb_ = label(PLRegularFont(12), PLColorFromHex("#999999"));
  content.addSubview(myScoreLb_);
  myScoreLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*myNameLb_);
    make.top().equalTo(myNameLb_->bottomAnchor()).offset(4);
    make.height().equalTo(17);
  });

  myPraiseImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("ranklist_heart_select"));
  content.addSubview(myPraiseImgView_);
  myPraiseImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(*myIconView_);
    make.size().equalTo(ui::Size{18, 18});
  });
  myPraiseLb_ = label(PLRegularFont(12), PLColorFromHex("#999999"));
  myPraiseLb_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(myPraiseLb_);
  myPraiseLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(myPraiseImgView_->leftAnchor()).offset(-4);
    make.centerY().equalTo(*myIconView_);
    make.size().equalTo(ui::Size{60, 17});
  });

  // The own likes, label and heart, are one tap area.
  lookPraiseButton_ = ui::Button::make(ui::ButtonType::Custom);
  content.addSubview(lookPraiseButton_);
  lookPraiseButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(myPraiseLb_->leftAnchor());
    make.right().equalTo(content).offset(-5);
    make.centerY().equalTo(*myIconView_);
    make.height().equalTo(44);
  });
  lookPraiseButton_->addAction([this](ui::Control& sender) { lookMyPraiseClick(sender); },
                               ui::TouchUpInside);
}

void PLRankListTopCell::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::awakeFromNib();
  championBackViewHeight_->setConstant((ui::Screen::main().bounds().width() - 30) * 170 / 345);
  RankRowStyle::applyIconShadow(*myIconView_);
}

void PLRankListTopCell::setMyLevelString(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  myLevelString_ = text;
  myLevelLb_->setText(text);
  myLevelViewWidth_->setConstant(RankRowStyle::badgeWidth(text));
}

void PLRankListTopCell::lookMyPraiseClick(ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  (void)sender;
  if (lookPraiseBlock_) lookPraiseBlock_();
}

PLRankListTopCell::~PLRankListTopCell() = default;
