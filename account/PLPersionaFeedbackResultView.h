#pragma once
// What replaces the feedback form once the feedback was sent: a picture, "反馈成功", a thank-you
// note and a "关闭" button along the bottom edge that calls didCloseItem. Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLPersionaFeedbackResultView final : public ui::View {
 public:
  static constexpr double kCloseHeight = 56;

  explicit PLPersionaFeedbackResultView(const ui::Rect& frame = ui::Rect());

  const std::function<void()>& didCloseItem() const { return didCloseItem_; }
  void setDidCloseItem(std::function<void()> block) { didCloseItem_ = std::move(block); }

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Label& messageLabel() const { return *messageLabel_; }
  ui::Button& closeButton() const { return *closeButton_; }

  void didSelectCloseItem();
  void layoutSubviews() override;

 private:
  std::function<void()> didCloseItem_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> messageLabel_;
  std::shared_ptr<ui::Button> closeButton_;
};
