/*
 * A stepper: a number field between a minus and a plus button. Pressing a button starts a
 * repeating timer that steps the number until the touch ends, and each accepted step is reported
 * through notifyChange(). The field's text is the only store of the value, so every step parses
 * it, adds or subtracts addReduceValue_ and writes it back.
 */
#include "ui/widgets/PLNumberButton.h"

#include <cstdio>
#include <cstdlib>

#include "platform/os/MainQueue.h"
#include "platform/ui/Animation.h"

namespace {

// The number at the start of the text, as a single-precision value; 0 for no number.
float floatValue(const std::string& text) {
  return std::strtof(text.c_str(), nullptr);
}

// The longest finite float printed with "%f" takes 47 characters (sign, 39 digits, point, 6
// decimals), so 64 bytes hold it with the terminator.
std::string format(const char* pattern, float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, static_cast<double>(value));
  return buffer;
}

}  // namespace

// Passes the field's end of editing on to the button. The plain pointer avoids an ownership cycle,
// since the button itself holds this object through fieldDelegate_.
class PLNumberButton::FieldDelegate : public ui::TextFieldDelegate {
 public:
  explicit FieldDelegate(PLNumberButton* owner) : owner_(owner) {}
  void textFieldDidEndEditing(ui::TextField&) override { owner_->textFieldDidEndEditing(); }

 private:
  PLNumberButton* owner_;
};

PLNumberButton::PLNumberButton(const ui::Rect& frame) : ui::View(frame) {
  // A frame with either side zero is replaced as a whole, so its origin is dropped as well.
  if (frame.width() == 0 || frame.height() == 0) setFrame(ui::Rect(0, 0, 110, 30));
  setupUI();
}

PLNumberButton::~PLNumberButton() {
  // The timer's callback holds a bare `this`, so it must not outlive the button.
  cleanTimer();
}

void PLNumberButton::setupUI() {
  setBackgroundColor(ui::Color::whiteColor());
  layer().setCornerRadius(3);
  setClipsToBounds(true);

  auto makeButton = [this](const std::string& title) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::System);
    button->setTitle(title);
    button->setTitleColor(ui::Color::gray());
    button->titleLabel().setFont(ui::Font::boldSystemFont(17));
    button->addAction([this](ui::Control& c) { touchDown(static_cast<ui::Button&>(c)); },
                      ui::TouchDown);
    // Covers every way a touch can end, including a cancelled one; a missed case would leave the
    // timer stepping after the finger is gone.
    button->addAction([this](ui::Control&) { touchUp(); },
                      ui::TouchUpInside | ui::TouchUpOutside | ui::TouchCancel);
    addSubview(button);
    return button;
  };
  decreaseBtn_ = makeButton("－");
  increaseBtn_ = makeButton("＋");

  textField_ = std::make_shared<ui::TextField>();
  textField_->setEnabled(false);
  textField_->setText("1");
  fieldDelegate_ = std::make_shared<FieldDelegate>(this);
  textField_->setDelegate(fieldDelegate_);
  textField_->setFont(ui::Font::boldSystemFont(15));
  textField_->setKeyboardType(ui::KeyboardType::NumberPad);
  textField_->setTextAlignment(ui::TextAlignment::Center);
  textField_->setContentVerticalAlignment(ui::ContentVerticalAlignment::Center);
  addSubview(textField_);
}

void PLNumberButton::layoutSubviews() {
  ui::View::layoutSubviews();
  double h = bounds().height();
  double w = bounds().width();
  // The buttons are squares as high as the view and the field takes the rest: at 110 by 30 they
  // start at x 0 and 80, with a field 50 wide between them.
  decreaseBtn_->setFrame(ui::Rect(0, 0, h, h));
  increaseBtn_->setFrame(ui::Rect(w - h, 0, h, h));
  textField_->setFrame(ui::Rect(h, 0, w - 2 * h, h));
}

void PLNumberButton::setBorderColor(ui::Color color) {
  OS_ASSERT_MAIN_THREAD();
  for (ui::View* v : {static_cast<ui::View*>(this), static_cast<ui::View*>(decreaseBtn_.get()),
                      static_cast<ui::View*>(increaseBtn_.get())}) {
    v->layer().setBorderColor(color);
    v->layer().setBorderWidth(0.5);
  }
}

void PLNumberButton::setInputFieldFont(const ui::Font& font) {
  OS_ASSERT_MAIN_THREAD();
  textField_->setFont(font);
}

void PLNumberButton::setButtonTitleFont(const ui::Font& font) {
  OS_ASSERT_MAIN_THREAD();
  increaseBtn_->titleLabel().setFont(font);
  decreaseBtn_->titleLabel().setFont(font);
}

void PLNumberButton::setTitleWithIncreaseTitle(const std::string& increaseTitle,
                                               const std::string& decreaseTitle) {
  OS_ASSERT_MAIN_THREAD();
  // Titles and images replace each other: each setter clears what the other one set, so the two
  // never overlap.
  increaseBtn_->setBackgroundImage(nullptr);
  decreaseBtn_->setBackgroundImage(nullptr);
  increaseBtn_->setTitle(increaseTitle);
  decreaseBtn_->setTitle(decreaseTitle);
}

void PLNumberButton::setImageWithIncreaseImage(ui::ImagePtr increaseImage,
                                               ui::ImagePtr decreaseImage) {
  OS_ASSERT_MAIN_THREAD();
  increaseBtn_->setTitle(std::string());
  decreaseBtn_->setTitle(std::string());
  increaseBtn_->setBackgroundImage(std::move(increaseImage));
  decreaseBtn_->setBackgroundImage(std::move(decreaseImage));
}

std::string PLNumberButton::currentNumber() const {
  return textField_->text();
}

// Writes the text as given, without checking it or calling notifyChange().
void PLNumberButton::setCurrentNumber(const std::string& number) {
  OS_ASSERT_MAIN_THREAD();
  textField_->setText(number);
}

void PLNumberButton::touchDown(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  textField_->endEditing(true);
  // Pressing the second button while the first is held would otherwise leave the first timer
  // running with no handle to stop it.
  cleanTimer();
  bool plus = &sender == increaseBtn_.get();
  timer_ = os::Timer::scheduled(0.15, true, [this, plus](os::Timer&) {
    if (plus)
      increase();
    else
      decrease();
  });
  // Makes the first step at once instead of after 0.15 seconds, so a short tap still counts as one
  // step.
  timer_->fire();
}

void PLNumberButton::touchUp() {
  cleanTimer();
}

void PLNumberButton::cleanTimer() {
  if (!timer_) return;
  timer_->invalidate();
  timer_.reset();
}

// An empty field counts as 0. With "1" in the field and a step of "1" the text becomes "2.00", and
// that text is what gets reported. There is no upper bound here.
void PLNumberButton::increase() {
  if (textField_->text().empty()) textField_->setText("0");
  float number = floatValue(textField_->text()) + floatValue(addReduceValue_);
  textField_->setText(format("%.2f", number));
  notifyChange(textField_->text());
}

void PLNumberButton::decrease() {
  if (textField_->text().empty()) textField_->setText("0");
  float number = floatValue(textField_->text()) - floatValue(addReduceValue_);
  // Results below 1 are refused: from 1 with a step of 1 the text stays as it is, nobody is
  // notified, and the view shakes if that is enabled. Holding the button repeats the refusal on
  // every tick.
  if (number >= 1) {
    textField_->setText(format("%f", number));
    notifyChange(textField_->text());
    return;
  }
  if (shakeAnimation_) shake();
}

void PLNumberButton::shake() {
  double x = layer().position().x;
  auto animation = ui::KeyframeAnimation::make("position.x");
  // Sways 10 points to either side of the current position. Forward and back at 0.07 seconds each,
  // three times, lasts 0.42 seconds; the layer's own position is not changed.
  animation->values = {x - 10, x, x + 10};
  animation->duration = 0.07;
  animation->repeatCount = 3;
  animation->autoreverses = true;
  layer().addAnimation(animation, kShakeAnimationKey);
}

void PLNumberButton::textFieldDidEndEditing() {
  const std::string& text = textField_->text();
  // atol() reads the leading whole number and gives 0 when there is none, so text such as "abc" or
  // "-3" becomes "0" while "12" is kept. The result is reported whether or not it changed.
  if (text.empty() || std::atol(text.c_str()) <= 0) textField_->setText("0");
  notifyChange(textField_->text());
}

void PLNumberButton::notifyChange(const std::string& number) {
  if (numberBlock_) numberBlock_(number);
  // The delegate is held weakly, so one that is already gone is skipped; the block is called
  // first.
  if (auto d = delegate_.lock()) d->PLNumberButtonNumber(*this, number);
}
