#pragma once
// The form of the first password step: enterprise number and 11-digit phone, a slide to show a
// person is there, and "下一步". Locked while the input test fails (a guard over the thumb
// answers touches with a hint), open once it passes, verified when the thumb reaches the end;
// any edit asks for a new slide. The slide is local only: it unlocks the button. In change mode
// the fields hold the signed-in user's numbers and ignore touches. Make it with create(). Main
// thread only.
#include <memory>
#include <optional>
#include <string>

#include "account/PLForgetPassWordDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "ui/text/PLTintText.h"
#include "ui/widgets/PLCommonSlider.h"

inline constexpr const char* kPLForgetPassWordInputHint = "请输入企业号和11位手机号码";
inline constexpr const char* kPLForgetPassWordSliderText = "按住滑块滑动到最右边";

class PLForgetPassWordView : public ui::View,
                             public ui::TextFieldDelegate,
                             public PLCommonSliderDelegate {
 public:
  // `isForgetPassword`: recovery (the fields are editable) rather than change.
  static std::shared_ptr<PLForgetPassWordView> initWithPhoneNumber(
      const std::optional<std::string>& phone, const std::optional<std::string>& enterpriseId,
      bool isForgetPassword, const ui::Rect& frame);

  bool isForgetPassword() const { return isForgetPassword_; }
  // The kept values: what the rows held after their latest edit.
  const std::string& phoneNumber() const { return phoneNumber_; }
  const std::string& enterpriseId() const { return enterpriseId_; }
  void setDelegate(std::weak_ptr<PLForgetPassWordDelegate> d) { delegate_ = std::move(d); }

  PLTintTextField& enterpriseIdTF() const { return *enterpriseIdTF_; }
  PLTintTextField& phoneTF() const { return *phoneTF_; }
  ui::Button& cleanBtn1() const { return *cleanBtn1_; }
  ui::Button& cleanBtn() const { return *cleanBtn_; }
  ui::View& enterpriseIdHorizonLine() const { return *enterpriseIdHorizonLine_; }
  ui::View& horizonLine() const { return *horizonLine_; }
  PLCommonSlider& slider() const { return *slider_; }
  ui::Button& verityBtn() const { return *verityBtn_; }
  ui::Button& nextBtn() const { return *nextBtn_; }
  ui::Layer& btnLayer() const { return *btnLayer_; }

  // Enables or disables both fields (while the code request runs).
  void setFieldsEnabled(bool enabled);

  void btnClick(ui::Button& sender);
  void sliderTouchUp();
  void submitToGetInfo();

  bool shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                     const std::string& replacement) override;
  void textFieldDidBeginEditing(ui::TextField& textField) override;
  void textFieldDidEndEditing(ui::TextField& textField) override;
  void sliderValueChanging(PLCommonSlider& slider) override;
  void sliderEndValueChanged(PLCommonSlider& slider) override;

  explicit PLForgetPassWordView(const ui::Rect& frame) : ui::View(frame) {}

 private:
  void setUpUI();
  void createSlider(double top);
  bool inputPasses() const;
  // The slider back at the start, waiting for a slide; the guard stays as it is.
  void resetSlider();
  void setNextEnabled(bool enabled);
  void verified();

  bool isForgetPassword_ = true;
  std::string phoneNumber_;
  std::string enterpriseId_;
  std::weak_ptr<PLForgetPassWordDelegate> delegate_;
  std::shared_ptr<PLTintTextField> enterpriseIdTF_;
  std::shared_ptr<PLTintTextField> phoneTF_;
  std::shared_ptr<ui::Button> cleanBtn1_;
  std::shared_ptr<ui::Button> cleanBtn_;
  std::shared_ptr<ui::View> enterpriseIdHorizonLine_;
  std::shared_ptr<ui::View> horizonLine_;
  std::shared_ptr<PLCommonSlider> slider_;
  std::shared_ptr<ui::Button> verityBtn_;
  std::shared_ptr<ui::Button> nextBtn_;
  std::shared_ptr<ui::Layer> btnLayer_;
};
