#pragma once
// A quantity stepper: a minus button, a field with the value and a plus button in one rounded
// box. The value is the field's text; each step reads it and the step as single-precision
// numbers. Holding a button repeats the step every 0.15 s; the minus button never takes the value
// below 1. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/os/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

class PLNumberButton;

class PLNumberButtonDelegate {
 public:
  virtual ~PLNumberButtonDelegate() = default;
  virtual void PLNumberButtonNumber(PLNumberButton& numberButton, const std::string& number) = 0;
};

class PLNumberButton : public ui::View {
 public:
  static constexpr const char* kShakeAnimationKey = "PLNumberButtonShake";

  PLNumberButton() : PLNumberButton(ui::Rect()) {}
  // A frame without width or height becomes (0, 0, 110, 30).
  explicit PLNumberButton(const ui::Rect& frame);
  ~PLNumberButton() override;
  static std::shared_ptr<PLNumberButton> numberButtonWithFrame(const ui::Rect& frame) {
    return std::make_shared<PLNumberButton>(frame);
  }

  bool isShakeAnimation() const { return shakeAnimation_; }
  void setShakeAnimation(bool on) { shakeAnimation_ = on; }
  void setNumberBlock(std::function<void(const std::string&)> block) {
    numberBlock_ = std::move(block);
  }
  void setDelegate(std::weak_ptr<PLNumberButtonDelegate> d) { delegate_ = std::move(d); }
  const std::string& addReduceValue() const { return addReduceValue_; }
  void setAddReduceValue(const std::string& step) { addReduceValue_ = step; }

  void setBorderColor(ui::Color color);
  void setInputFieldFont(const ui::Font& font);
  void setButtonTitleFont(const ui::Font& font);
  void setTitleWithIncreaseTitle(const std::string& increaseTitle,
                                 const std::string& decreaseTitle);
  void setImageWithIncreaseImage(ui::ImagePtr increaseImage, ui::ImagePtr decreaseImage);

  std::string currentNumber() const;
  // Replaces the value without telling anybody.
  void setCurrentNumber(const std::string& number);

  ui::Button& decreaseBtn() const { return *decreaseBtn_; }
  ui::Button& increaseBtn() const { return *increaseBtn_; }
  ui::TextField& textField() const { return *textField_; }

  void layoutSubviews() override;

 private:
  class FieldDelegate;

  void setupUI();
  void touchDown(ui::Button& sender);
  void touchUp();
  void cleanTimer();
  void increase();
  void decrease();
  void textFieldDidEndEditing();
  void notifyChange(const std::string& number);
  void shake();

  bool shakeAnimation_ = false;
  std::function<void(const std::string&)> numberBlock_;
  std::weak_ptr<PLNumberButtonDelegate> delegate_;
  std::string addReduceValue_;
  std::shared_ptr<ui::Button> decreaseBtn_;
  std::shared_ptr<ui::Button> increaseBtn_;
  std::shared_ptr<ui::TextField> textField_;
  std::shared_ptr<FieldDelegate> fieldDelegate_;
  std::shared_ptr<os::Timer> timer_;
};
