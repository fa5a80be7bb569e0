#include "online_check/PLUploadingPopView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

namespace {
std::shared_ptr<ui::Label> uploadingLabel(double size, const char* colour) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", size));
  label->setTextColor(PLColorFromHex(std::string(colour)));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setNumberOfLines(0);
  return label;
}
}  // namespace

PLUploadingPopView::PLUploadingPopView(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  layer().setCornerRadius(8);
  titleLabel_ = uploadingLabel(17, "#000000");
  messageLabel_ = uploadingLabel(13, "#999999");
  progressLabel_ = uploadingLabel(14, "#666666");
  track_ = std::make_shared<ui::View>();
  track_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  bar_ = std::make_shared<ui::View>();
  bar_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  track_->addSubview(bar_);
  cancelButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  cancelButton_->setTitle(std::string("取消"));
  cancelButton_->setTitleColor(PLColorFromHex(PLMainGreenHex));
  cancelButton_->addAction(
      [this](ui::Control&) {
        if (cancelPressBlock) cancelPressBlock();
      },
      ui::TouchUpInside);
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
           titleLabel_, messageLabel_, progressLabel_, track_, cancelButton_})
    addSubview(view);
}

void PLUploadingPopView::setProgress(double progress) {
  progress_ = std::clamp(progress, 0.0, 1.0);
  setNeedsLayout();
}

void PLUploadingPopView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = bounds().width();
  titleLabel_->setFrame(ui::Rect(16, 40, width - 32, 24));
  messageLabel_->setFrame(ui::Rect(16, 72, width - 32, 20));
  progressLabel_->setFrame(ui::Rect(16, 150, width - 32, 20));
  track_->setFrame(ui::Rect(30, 185, width - 60, 6));
  bar_->setFrame(ui::Rect(0, 0, (width - 60) * progress_, 6));
  cancelButton_->setFrame(ui::Rect(0, bounds().height() - 56, width, 56));
}
