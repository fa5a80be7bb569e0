#pragma once
// The greeting strip at the top of the home pages: a greeting by the hour with the signed-in
// user's name, and a head image chosen by the user's role that reports taps. Built once, from
// the user and the time at creation; a new greeting needs a new header. Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLHomeHeaderView : public ui::View {
 public:
  PLHomeHeaderView() : PLHomeHeaderView(ui::Rect()) {}
  explicit PLHomeHeaderView(const ui::Rect& frame);

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::ImageView& iconImgView() const { return *iconImgView_; }

  const std::function<void()>& didShowUserInfo() const { return didShowUserInfo_; }
  void setDidShowUserInfo(std::function<void()> block) { didShowUserInfo_ = std::move(block); }

  // The head image's action: the callback when one is set.
  void showUserInfo();

 private:
  void configUI();

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::ImageView> iconImgView_;
  std::function<void()> didShowUserInfo_;
};
