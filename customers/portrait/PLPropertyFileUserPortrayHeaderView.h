#pragma once
// The header of the customer portrait: avatar, name with a gender icon, address, a customer-type
// badge with a red dot, an arrow to the full preview, and four facts (birthday, age, zodiac
// sign, marital status) in equal cells, their labels tagged 5 to 8. It holds no customer data:
// the portrait writes the labels and sets the gender. A tap on the upper right area hides the red
// dot for good, then reports. Built in code only. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLPropertyFileUserPortrayHeaderView : public ui::View {
 public:
  explicit PLPropertyFileUserPortrayHeaderView(const ui::Rect& frame);

  // The avatar, made on first read.
  std::shared_ptr<ui::ImageView> headerImgView();
  void setHeaderImgView(std::shared_ptr<ui::ImageView> view) { headerImgView_ = std::move(view); }
  ui::Label& userNameLab() const { return *userNameLab_; }
  ui::ImageView& userSexImgView() const { return *userSexImgView_; }
  ui::Label& userAddressLab() const { return *userAddressLab_; }
  ui::Label& userTypeLab() const { return *userTypeLab_; }
  const std::function<void()>& didSelectItem() const { return didSelectItem_; }
  void setDidSelectItem(std::function<void()> callback) { didSelectItem_ = std::move(callback); }
  std::shared_ptr<ui::View> pointUpdatePoint() const { return pointUpdatePoint_; }
  void setPointUpdatePoint(std::shared_ptr<ui::View> view) { pointUpdatePoint_ = std::move(view); }
  // The transparent tap area over the upper right corner.
  ui::Button& tapButton() const { return *tapButton_; }

  // 1 shows the male icon, 0 hides it, any other value shows the female icon.
  void setGender(std::int64_t gender);
  // The tap area's action: hides the red dot, then reports.
  void didSelectUserInformaiton();

 private:
  std::shared_ptr<ui::ImageView> headerImgView_;
  std::shared_ptr<ui::Label> userNameLab_;
  std::shared_ptr<ui::ImageView> userSexImgView_;
  std::shared_ptr<ui::Label> userAddressLab_;
  std::shared_ptr<ui::Label> userTypeLab_;
  std::function<void()> didSelectItem_;
  std::shared_ptr<ui::View> pointUpdatePoint_;
  std::shared_ptr<ui::Button> tapButton_;
};
