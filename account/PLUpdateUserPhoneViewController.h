#pragma once
// The first step of a phone number change: the user types a new number, slides the verify
// slider to the end and asks for a code to be sent to it; the phone authorisation screen follows.
// A guard button covers the slider's thumb until the field holds a valid number other than the
// current one. Changes nothing itself. Main thread only.
#include <memory>
#include <string>

#include "account/PLContactEditorLayout.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/widgets/PLCommonSlider.h"

class PLUpdateUserPhoneViewController : public PLContactEditorViewController,
                                        public PLCommonSliderDelegate {
 public:
  const std::string& currentPhoneNumber() const { return currentPhoneNumber_; }
  void setCurrentPhoneNumber(std::string number) { currentPhoneNumber_ = std::move(number); }

  ui::Button& clearButton() const { return *views_.clearButton; }
  ui::Label& tipEmalLab() const { return *views_.tipEmalLab; }
  ui::View& botomLine() const { return *views_.botomLine; }
  PLTintTextField& inputEmailText() const { return *views_.inputEmailText; }
  ui::Button& nextButton() const { return *nextButton_; }
  ui::Button& placeButton() const { return *placeButton_; }
  PLCommonSlider& slider() const { return *slider_; }

  void viewDidLoad() override;

  void checkPhoneNumber();
  void textFieldChangeValues();
  void didClearnInputPhoneNumber();
  void goCheckAuthourn();

  void sliderValueChanging(PLCommonSlider& slider) override;
  void sliderEndValueChanged(PLCommonSlider& slider) override;

  // Exactly 11 digits, the first a 1.
  static bool isValidPhoneNumber(const std::string& text);

 private:
  // The slide reached the end: the slider is done for the life of the screen.
  void completeSlide();

  std::string currentPhoneNumber_;
  PLContactEditorLayout views_;
  std::shared_ptr<ui::Button> nextButton_;
  std::shared_ptr<ui::Button> placeButton_;
  std::shared_ptr<PLCommonSlider> slider_;
  PLBusyGuard busy_;  // from 下一步 until the code's answer
};
