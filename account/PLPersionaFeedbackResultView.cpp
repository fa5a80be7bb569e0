#include "account/PLPersionaFeedbackResultView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"

namespace {
constexpr double kImageTop = 96;
constexpr ui::Size kImageSize{200, 115};
constexpr double kTitleGap = 28;
constexpr double kMessageGap = 5;
}  // namespace

PLPersionaFeedbackResultView::PLPersionaFeedbackResultView(const ui::Rect& frame)
    : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_persional_feedback_seccess"));
  addSubview(imageView_);

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setText("反馈成功");
  titleLabel_->setFont(ui::Font::named("PingFangSC-Semibold", 18));
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  addSubview(titleLabel_);

  messageLabel_ = std::make_shared<ui::Label>();
  messageLabel_->setText(
      "感谢你对现场助手的关注和支持，我们会认真\n处理你的反馈，尽快修复和完善相关功能");
  messageLabel_->setFont(ui::Font::named("PingFangSC-Regular", 14));
  messageLabel_->setNumberOfLines(2);
  messageLabel_->setTextColor(PLColorFromRGBA(153, 153, 153, 1));
  messageLabel_->setTextAlignment(ui::TextAlignment::Center);
  addSubview(messageLabel_);

  closeButton_ = ui::Button::make();
  closeButton_->setImage(ui::Image::named("recheck_unPass"));
  closeButton_->setTitle(std::string("关闭"));
  closeButton_->setTitleColor(PLColorFromRGBA(0, 186, 145, 1));
  closeButton_->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 16));
  closeButton_->addAction([this](ui::Control&) { didSelectCloseItem(); }, ui::TouchUpInside);
  addSubview(closeButton_);
}

void PLPersionaFeedbackResultView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  imageView_->setFrame(
      ui::Rect((b.width() - kImageSize.width) / 2, kImageTop, kImageSize.width, kImageSize.height));
  const double titleTop = imageView_->frame().maxY() + kTitleGap;
  const double titleHeight = titleLabel_->sizeThatFits({b.width(), b.height()}).height;
  titleLabel_->setFrame(ui::Rect(0, titleTop, b.width(), titleHeight));
  const double messageHeight = messageLabel_->sizeThatFits({b.width(), b.height()}).height;
  messageLabel_->setFrame(
      ui::Rect(0, titleLabel_->frame().maxY() + kMessageGap, b.width(), messageHeight));
  closeButton_->setFrame(ui::Rect(0, b.height() - kCloseHeight, b.width(), kCloseHeight));
}

void PLPersionaFeedbackResultView::didSelectCloseItem() {
  OS_ASSERT_MAIN_THREAD();
  if (didCloseItem_) didCloseItem_();
}
