#include "property_files/PLPropertyFileGuideView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"

namespace {
constexpr double kButtonHeight = 44;
}  // namespace

std::shared_ptr<PLPropertyFileGuideView> PLPropertyFileGuideView::make(
    const ui::Rect& frame, double lookInfoButtonHeight) {
  auto view = std::make_shared<PLPropertyFileGuideView>(frame, lookInfoButtonHeight);
  view->setupUI();
  return view;
}

PLPropertyFileGuideView::PLPropertyFileGuideView(const ui::Rect& frame, double lookInfoButtonHeight)
    : ui::View(frame), buttonHeight_(lookInfoButtonHeight) {}

void PLPropertyFileGuideView::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(ui::Color::clear());
  const double screenWidth = ui::Screen::main().bounds().width();

  guideButton_ = std::make_shared<ui::Button>(
      ui::ButtonType::Custom, ui::Rect(0, buttonHeight_, screenWidth / 2, kButtonHeight));
  guideButton_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  guideButton_->setTitleColor(PLColorFromHex("#00BA91"));
  guideButton_->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 14));
  guideButton_->titleLabel().setNumberOfLines(1);
  guideButton_->titleLabel().setTextAlignment(ui::TextAlignment::Center);
  guideButton_->setImage(ui::Image::named("pl_home_house_room_recoder"));
  guideButton_->setTitle(std::string("客户画像"));
  // It only shows where the row's button is.
  guideButton_->setUserInteractionEnabled(false);
  addSubview(guideButton_);

  guideImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("home_portrayer_guide"));
  guideImageView_->setFrame(ui::Rect(53, guideButton_->frame().maxY() + 9.5, 176.5, 36));
  addSubview(guideImageView_);

  nextButton_ = std::make_shared<ui::Button>(
      ui::ButtonType::Custom,
      ui::Rect((bounds().width() - 140.5) / 2, bounds().height() - kButtonHeight - 77.5, 140.5,
               kButtonHeight));
  nextButton_->setBackgroundColor(ui::Color::clear());
  nextButton_->setTitleColor(ui::Color::whiteColor());
  nextButton_->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 16));
  nextButton_->setTitle(std::string("下一步"));
  nextButton_->layer().setCornerRadius(22);
  nextButton_->layer().setBorderColor(PLColorFromHex("#FFFFFF"));
  nextButton_->layer().setBorderWidth(1.5);
  nextButton_->addAction(
      [weak = weakSelf<PLPropertyFileGuideView>()](ui::Control&) {
        if (auto guide = weak.lock()) guide->nextClick();
      },
      ui::TouchUpInside);
  addSubview(nextButton_);
}

void PLPropertyFileGuideView::nextClick() {
  OS_ASSERT_MAIN_THREAD();
  if (step_ == 0) {
    step_ = 1;
    customerVisitUIStyle();
    return;
  }
  if (resultBlock) {
    auto block = resultBlock;
    block();
  }
}

void PLPropertyFileGuideView::customerVisitUIStyle() {
  OS_ASSERT_MAIN_THREAD();
  const double screenWidth = ui::Screen::main().bounds().width();
  guideButton_->setTitle(std::string("客户拜访"));
  guideButton_->setImage(ui::Image::named("pl_home_house_room_book"));
  ui::Rect button = guideButton_->frame();
  guideButton_->setFrame(
      ui::Rect(button.x() + screenWidth / 2, button.y(), button.width(), button.height()));
  const ui::Rect picture = guideImageView_->frame();
  guideImageView_->setImage(ui::Image::named("home_visit_guide"));
  guideImageView_->setFrame(ui::Rect(screenWidth - 202.5, picture.y(), 188, picture.height()));
  nextButton_->setTitle(std::string("我知道了"));
}
