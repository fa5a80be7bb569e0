#pragma once
// The code entry's form: the code field with its resend button (counting down from 60 at once,
// the code having just been sent) and "下一步", enabled exactly while the field holds six
// characters. Make it with create(). Main thread only.
#include <memory>
#include <string>

#include "account/PLForgetInputCodeDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"
#include "ui/text/PLTintText.h"
#include "ui/widgets/PLCountDownButton.h"

class PLForgetInputCodeView : public ui::View, public ui::TextFieldDelegate {
 public:
  // The count-down starts here and calls the delegate's resend when tapped after it ended, so
  // set the delegate right after.
  static std::shared_ptr<PLForgetInputCodeView> create(const ui::Rect& frame);
  explicit PLForgetInputCodeView(const ui::Rect& frame) : ui::View(frame) {}

  void setDelegate(std::weak_ptr<PLForgetInputCodeDelegate> d) { delegate_ = std::move(d); }
  PLTintTextField& codeTF() const { return *codeTF_; }
  PLCountDownButton& resendBtn() const { return *resendBtn_; }
  ui::View& horizonLine() const { return *horizonLine_; }
  ui::Button& nextBtn() const { return *nextBtn_; }
  ui::Layer& btnLayer() const { return *btnLayer_; }
  const std::string& veryfyStr() const { return veryfyStr_; }

  void btnClick();

  bool shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                     const std::string& replacement) override;
  void textFieldDidBeginEditing(ui::TextField& textField) override;
  void textFieldDidEndEditing(ui::TextField& textField) override;

 private:
  void setUpUI();

  std::weak_ptr<PLForgetInputCodeDelegate> delegate_;
  std::shared_ptr<PLTintTextField> codeTF_;
  std::shared_ptr<PLCountDownButton> resendBtn_;
  std::shared_ptr<ui::View> horizonLine_;
  std::shared_ptr<ui::Button> nextBtn_;
  std::shared_ptr<ui::Layer> btnLayer_;
  std::string veryfyStr_;
};
