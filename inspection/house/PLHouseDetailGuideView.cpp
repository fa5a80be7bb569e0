/*
 * Lays out one callout and moves it through three steps as the user taps the single button. The
 * constructor builds the views once; btnClick then counts taps in step_, and the update methods
 * only move, relabel or hide those same views. The tap after the last step goes to resultBlock,
 * through which the owner closes the guide.
 */
#include "inspection/house/PLHouseDetailGuideView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLHouseDetailGuideView::PLHouseDetailGuideView(const ui::Rect& frame, double buttonHeight)
    : ui::View(frame), buttonHeight_(buttonHeight) {
  setupUI();
}

void PLHouseDetailGuideView::setupUI() {
  setBackgroundColor(ui::Color::clear());
  const double w = frame().size.width;
  const double h = frame().size.height;
  // q is the width of one tile button. At a width of 375 it is (375 - 47) / 4 = 82, which puts the
  // label at x = 99.5, over the right button of the first tile.
  const double q = (w - 47) / 4;
  guideLabel_ = std::make_shared<ui::Label>(ui::Rect(q + 17.5, buttonHeight_, q, 36));
  guideLabel_->setText("新增");
  guideLabel_->setTextAlignment(ui::TextAlignment::Center);
  guideLabel_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  guideLabel_->setTextColor(PLColorFromHex("#00BA91"));
  guideLabel_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  guideLabel_->layer().setCornerRadius(1);
  guideLabel_->setClipsToBounds(true);
  addSubview(guideLabel_);
  guideImageView_ = std::make_shared<ui::ImageView>(
      ui::Rect((w - 47) / 2 + 16 - 165, guideLabel_->frame().maxY() + 10.5, 165, 35.5));
  guideImageView_->setImage(ui::Image::named("buwei_xinzeng"));
  addSubview(guideImageView_);
  nextButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom,
                                             ui::Rect((w - 140.5) / 2, h - 44 - 77.5, 140.5, 44));
  nextButton_->setTitle("下一步", ui::StateNormal);
  nextButton_->setTitleColor(PLColorFromHex("#FFFFFF"), ui::StateNormal);
  nextButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  nextButton_->setBackgroundColor(ui::Color::clear());
  nextButton_->layer().setCornerRadius(22);
  nextButton_->layer().setBorderWidth(1.5);
  nextButton_->layer().setBorderColor(PLColorFromHex("#FFFFFF"));
  // Captures plain this because the view owns the button; a shared pointer here would form a
  // cycle.
  nextButton_->addAction([this](ui::Control&) { btnClick(); }, ui::TouchUpInside);
  addSubview(nextButton_);
  const bool notched = PLIsIPhoneXSeries();
  addImageView_ = std::make_shared<ui::ImageView>(
      ui::Rect(w - 75 - (notched ? 20 : 16), notched ? 45 : 21, 40, 40));
  addImageView_->setImage(ui::Image::named("tianjia_image"));
  addImageView_->setHidden(true);
  addSubview(addImageView_);
}

// step_ starts at 0 with the add hint showing. Later taps beyond the third call resultBlock again,
// as step_ is not reset.
void PLHouseDetailGuideView::btnClick() {
  OS_ASSERT_MAIN_THREAD();
  ++step_;
  if (step_ == 1) {
    updateLookInfoUIStyle();
  } else if (step_ == 2) {
    updateAddCustomUIStyle();
  } else if (resultBlock) {
    resultBlock();
  }
}

// The label's shift is relative, 99.5 to 16.5 when q is 82, so this runs once per guide.
void PLHouseDetailGuideView::updateLookInfoUIStyle() {
  const double q = (frame().size.width - 47) / 4;
  guideLabel_->setText("查看");
  auto label = guideLabel_->frame();
  label.origin.x -= q + 1;
  guideLabel_->setFrame(label);
  auto image = guideImageView_->frame();
  image.origin.x = 16.5;
  guideImageView_->setFrame(image);
  guideImageView_->setImage(ui::Image::named("buwei_chakan"));
}

void PLHouseDetailGuideView::updateAddCustomUIStyle() {
  nextButton_->setTitle("我知道了", ui::StateNormal);
  guideLabel_->setHidden(true);
  addImageView_->setHidden(false);
  if (auto button = addButtonLocator ? addButtonLocator() : std::nullopt) {
    const ui::Rect frame = convertRectFrom(*button, nullptr);
    const ui::Size mark = addImageView_->frame().size;
    addImageView_->setFrame(ui::Rect(frame.midX() - mark.width / 2, frame.midY() - mark.height / 2,
                                     mark.width, mark.height));
  }
  // Read after the mark may have moved, so the picture follows it. A mark at x = 295 puts the
  // picture at 143.
  const auto add = addImageView_->frame();
  guideImageView_->setImage(ui::Image::named("shoudong_tianjia"));
  guideImageView_->setFrame(ui::Rect(add.minX() - 152, add.maxY() + 8, 204, 35.5));
}
