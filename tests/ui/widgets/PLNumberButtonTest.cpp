/*
 * Tests a stepper that keeps its number as text in a field between a minus and a plus button.
 * Taps, a held button and typed input all change that text, and each accepted change is reported
 * to both a delegate and a block. The scene records the two separately, so the tests can require
 * the same reports from each. A refused minus leaves the text alone, reports nothing and may shake
 * the box.
 */
#include "ui/widgets/PLNumberButton.h"

#include <gtest/gtest.h>

#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct RecordingDelegate : PLNumberButtonDelegate {
  void PLNumberButtonNumber(PLNumberButton& button, const std::string& number) override {
    // The new number must already be stored when the delegate is called, so a delegate that reads
    // the button gets the same value.
    EXPECT_EQ(button.currentNumber(), number);
    numbers.push_back(number);
  }
  std::vector<std::string> numbers;
};

struct StepperScene : WidgetScene {
  StepperScene() {
    stepper->setDelegate(delegate);
    stepper->setNumberBlock([this](const std::string& n) { blockNumbers.push_back(n); });
    show(stepper);
  }
  // Default member initialisers run before the constructor's body, so the stepper and the delegate
  // exist when the body connects them.
  std::shared_ptr<PLNumberButton> stepper =
      std::make_shared<PLNumberButton>(ui::Rect(20, 100, 160, 40));
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::vector<std::string> blockNumbers;
};

TEST(PLNumberButton, StepsThroughTheFieldTextAndRefusesToGoBelowOne) {
  struct Case {
    const char* start;
    const char* step;  // nullptr: no step set
    std::string taps;  // '+' or '-'
    std::vector<std::string> reported;
    const char* end;
  };
  // Plus writes two decimals and minus writes six, hence 2.00 and then 1.000000. A minus is
  // refused when the result would be below 1: 1.50 - 1 = 0.5 leaves the text as it was. Text that
  // is empty or not a number counts as 0, and a missing step adds 0 but still reformats and
  // reports the value.
  const Case cases[] = {
      {"1", "1", "+--", {"2.00", "1.000000"}, "1.000000"},
      {"1.50", "1", "-", {}, "1.50"},
      {"3", "0.5", "+-", {"3.50", "3.000000"}, "3.000000"},
      {"4", nullptr, "+", {"4.00"}, "4.00"},
      {"", "2", "+", {"2.00"}, "2.00"},
      {"abc", "1", "+", {"1.00"}, "1.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " with " + (c.step ? c.step : "no step") + ": " + c.taps);
    StepperScene s;
    s.stepper->setCurrentNumber(c.start);
    if (c.step) s.stepper->setAddReduceValue(c.step);
    for (char t : c.taps) s.h.tap(t == '+' ? &s.stepper->increaseBtn() : &s.stepper->decreaseBtn());
    EXPECT_EQ(s.stepper->currentNumber(), c.end);
    EXPECT_TRUE(s.shows(c.end) || s.stepper->textField().text() == c.end);
    EXPECT_EQ(s.blockNumbers, c.reported);
    EXPECT_EQ(s.delegate->numbers, c.reported);
  }
}

TEST(PLNumberButton, HoldingPlusRepeatsTheStepUntilTheFingerLifts) {
  StepperScene s;
  s.stepper->setAddReduceValue("1");
  // The repeats fall at 0.15 to 0.90 s, six in all. With the step at the touch that makes seven,
  // taking 1 to 8.
  s.h.longPress(&s.stepper->increaseBtn(), 1.0);
  // One step at the touch and one every 0.15 s within the second.
  EXPECT_EQ(s.stepper->currentNumber(), "8.00");
  EXPECT_EQ(s.blockNumbers.size(), 7u);
  // Another second without a finger on the button shows that the repeating has stopped.
  s.h.advance(1);
  EXPECT_EQ(s.stepper->currentNumber(), "8.00");
}

TEST(PLNumberButton, ARefusedMinusShakesTheBoxOnlyWhenAskedTo) {
  for (bool shake : {false, true}) {
    SCOPED_TRACE(shake);
    StepperScene s;
    s.stepper->setAddReduceValue("1");
    s.stepper->setShakeAnimation(shake);
    s.h.tap(&s.stepper->decreaseBtn());
    EXPECT_EQ(s.stepper->currentNumber(), "1");
    EXPECT_TRUE(s.blockNumbers.empty());
    // The cast gives null both when no animation is stored under the key and when it is of another
    // type.
    auto animation = std::dynamic_pointer_cast<ui::KeyframeAnimation>(
        s.stepper->layer().animationForKey(PLNumberButton::kShakeAnimationKey));
    if (!shake) {
      EXPECT_EQ(animation, nullptr);
      continue;
    }
    ASSERT_NE(animation, nullptr);
    // The shake is centred on the box's own position, swinging 10 points to either side.
    double x = s.stepper->layer().position().x;
    EXPECT_EQ(animation->keyPath, "position.x");
    ASSERT_EQ(animation->values.size(), 3u);
    EXPECT_DOUBLE_EQ(std::get<double>(animation->values[0]), x - 10);
    EXPECT_DOUBLE_EQ(std::get<double>(animation->values[1]), x);
    EXPECT_DOUBLE_EQ(std::get<double>(animation->values[2]), x + 10);
    EXPECT_DOUBLE_EQ(animation->duration, 0.07);
    EXPECT_DOUBLE_EQ(animation->repeatCount, 3);
    EXPECT_TRUE(animation->autoreverses);
  }
}

TEST(PLNumberButton, LaysOutSquareButtonsAtBothEndsAndDefaultsAnEmptyFrame) {
  StepperScene s;
  // The buttons take their side from the height of 40, and the field gets the rest: 160 - 2 x 40 =
  // 80.
  EXPECT_EQ(s.stepper->decreaseBtn().frame(), ui::Rect(0, 0, 40, 40));
  EXPECT_EQ(s.stepper->increaseBtn().frame(), ui::Rect(120, 0, 40, 40));
  EXPECT_EQ(s.stepper->textField().frame(), ui::Rect(40, 0, 80, 40));
  EXPECT_EQ(s.stepper->textField().text(), "1");
  EXPECT_FALSE(s.stepper->textField().isEnabled());

  // If either side is zero the whole frame is replaced, origin included: (5, 5, 80, 0) becomes (0,
  // 0, 110, 30).
  for (ui::Rect frame : {ui::Rect(), ui::Rect(5, 5, 0, 30), ui::Rect(5, 5, 80, 0)}) {
    auto empty = PLNumberButton::numberButtonWithFrame(frame);
    EXPECT_EQ(empty->frame(), ui::Rect(0, 0, 110, 30));
  }
}

TEST(PLNumberButton, TypedValuesOfZeroOrLessBecomeZeroAndAreReported) {
  const std::pair<const char*, const char*> cases[] = {{"7", "7"}, {"-3", "0"}, {"0.5", "0"}};
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(typed);
    StepperScene s;
    // The field starts disabled, so it has to be enabled before it can take typed text.
    s.stepper->textField().setEnabled(true);
    // Clearing the initial "1" keeps it from mixing with the typed characters.
    s.stepper->setCurrentNumber("");
    s.h.type(&s.stepper->textField(), typed);
    s.h.endEditing();
    EXPECT_EQ(s.stepper->currentNumber(), kept);
    // One entry means one report for the whole edit, carrying the corrected value and not the
    // typed one.
    EXPECT_EQ(s.blockNumbers, std::vector<std::string>{kept});
    EXPECT_EQ(s.delegate->numbers, std::vector<std::string>{kept});
  }
}

}  // namespace
