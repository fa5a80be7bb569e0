#include "app/host/PageInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/host/ViewTreeWriter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

class PageInputTest : public ::testing::Test {
 protected:
  // One event from the page, then what it set off.
  std::string send(const os::Value& event) {
    std::string error = input.apply(event);
    h.pump();
    return error;
  }
  void click(double x, double y) {
    EXPECT_EQ(send({{"type", "down"}, {"x", x}, {"y", y}}), "");
    h.advance(0.05);
    EXPECT_EQ(send({{"type", "up"}, {"x", x}, {"y", y}}), "");
  }

  ScreenHarness h;
  PageInput input;
};

class ReturnCounter final : public ui::TextFieldDelegate {
 public:
  bool textFieldShouldReturn(ui::TextField&) override {
    ++returns;
    return true;
  }
  int returns = 0;
};

// A click is a hit-tested tap: it reaches the front-most view that takes touches there, and
// nothing reaches a control under a cover.
TEST_F(PageInputTest, AClickIsAHitTestedTap) {
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto open = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(20, 100, 100, 40));
  auto covered = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(20, 200, 100, 40));
  auto cover = std::make_shared<ui::View>(ui::Rect(0, 190, 375, 60));
  int openTaps = 0, coveredTaps = 0;
  open->addAction([&](ui::Control&) { ++openTaps; }, ui::TouchUpInside);
  covered->addAction([&](ui::Control&) { ++coveredTaps; }, ui::TouchUpInside);
  root->view()->addSubview(open);
  root->view()->addSubview(covered);
  root->view()->addSubview(cover);

  click(70, 120);
  click(70, 220);
  EXPECT_EQ(openTaps, 1);
  EXPECT_EQ(coveredTaps, 0);
  EXPECT_NE(send({{"type", "up"}, {"x", 1}, {"y", 1}}), "");  // no touch is down
}

// A window smaller than the screen (a banner, a floating badge) takes the clicks where the page
// draws it, at its frame; a click beside it reaches the window below.
TEST_F(PageInputTest, AWindowSmallerThanTheScreenTakesTheClicksOverIt) {
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto below = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 375, 812));
  auto floating = std::make_shared<ui::Window>(ui::Rect(300, 500, 69, 60));
  floating->setWindowLevel(1);
  auto badge = std::make_shared<ui::Button>(ui::ButtonType::Custom, floating->bounds());
  floating->addSubview(badge);
  ui::Application::shared().addWindow(floating);
  floating->setHidden(false);
  int belowTaps = 0, badgeTaps = 0;
  below->addAction([&](ui::Control&) { ++belowTaps; }, ui::TouchUpInside);
  badge->addAction([&](ui::Control&) { ++badgeTaps; }, ui::TouchUpInside);
  root->view()->addSubview(below);

  click(330, 530);
  EXPECT_EQ(badgeTaps, 1);
  EXPECT_EQ(belowTaps, 0);
  click(30, 30);  // the badge's own coordinates, elsewhere on the screen
  EXPECT_EQ(badgeTaps, 1);
  EXPECT_EQ(belowTaps, 1);
}

// Typing goes to the focused field one edit round per character; an input method's marked text
// is replaced by its choice; Backspace and Enter are the keyboard's keys.
TEST_F(PageInputTest, TypingReachesTheFocusedFieldThroughTheTextInputPath) {
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto field = std::make_shared<ui::TextField>(ui::Rect(20, 100, 300, 40));
  auto delegate = std::make_shared<ReturnCounter>();
  field->setDelegate(delegate);
  int changes = 0;
  field->addAction([&](ui::Control&) { ++changes; }, ui::EditingChanged);
  root->view()->addSubview(field);

  EXPECT_NE(send({{"type", "text"}, {"text", "x"}}), "");  // nothing focused yet
  click(100, 120);
  ASSERT_TRUE(field->isFirstResponder());

  EXPECT_EQ(send({{"type", "text"}, {"text", "zhang"}}), "");
  EXPECT_EQ(field->text(), "zhang");
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(send({{"type", "compose"}, {"text", "san"}}), "");
  EXPECT_EQ(field->text(), "zhangsan");
  EXPECT_TRUE(field->markedTextRange());
  EXPECT_EQ(send({{"type", "commit"}, {"text", "三"}}), "");
  EXPECT_EQ(field->text(), "zhang三");
  EXPECT_FALSE(field->markedTextRange());
  EXPECT_EQ(send({{"type", "key"}, {"key", "Backspace"}}), "");
  EXPECT_EQ(field->text(), "zhang");
  EXPECT_EQ(send({{"type", "key"}, {"key", "Enter"}}), "");
  EXPECT_EQ(delegate->returns, 1);
  EXPECT_NE(send({{"type", "key"}, {"key", "F1"}}), "");
}

// Where the page draws the first node showing `text`: its centre in screen points.
std::optional<ui::Point> drawnAt(const os::Value& node, const std::string& text, ui::Point origin) {
  const ui::Point at{origin.x + node.value("x", 0.0), origin.y + node.value("y", 0.0)};
  if (node.contains("text") && node["text"].value("s", "") == text)
    return ui::Point{at.x + node.value("w", 0.0) / 2, at.y + node.value("h", 0.0) / 2};
  const ui::Point content{at.x - node.value("bx", 0.0), at.y - node.value("by", 0.0)};
  if (node.contains("kids"))
    for (const auto& kid : node["kids"])
      if (auto found = drawnAt(kid, text, content)) return found;
  return std::nullopt;
}

// While a field is edited the page draws the keyboard's window in front, with 完成 on its bar; a
// click where 完成 is drawn ends the editing, and the keyboard leaves the page.
TEST_F(PageInputTest, TheKeyboardIsDrawnWhileAFieldIsEditedAndItsDoneEndsTheEditing) {
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto field = std::make_shared<ui::TextField>(ui::Rect(20, 100, 300, 40));
  int ended = 0;
  field->addAction([&](ui::Control&) { ++ended; }, ui::EditingDidEnd);
  root->view()->addSubview(field);
  PageImages images;
  ViewTreeWriter writer{images};
  click(100, 120);
  ASSERT_TRUE(field->isFirstResponder());

  os::Value tree = writer.write();
  ASSERT_EQ(tree["windows"].size(), 2u);
  const os::Value& keyboard = tree["windows"][1];
  EXPECT_EQ(keyboard["y"], 812 - ui::Keyboard::shared().frame().height());
  std::optional<ui::Point> done = drawnAt(keyboard, "完成", {});
  ASSERT_TRUE(done);
  EXPECT_GT(done->y, ui::Keyboard::shared().frame().minY());
  click(done->x, done->y);
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(writer.write()["windows"].size(), 1u);
}

// The wheel moves the scroll view under the pointer within its content, and an inner scroll view
// at its end leaves the movement to the one around it.
TEST_F(PageInputTest, TheWheelMovesTheScrollViewUnderThePointer) {
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto outer = std::make_shared<ui::ScrollView>(ui::Rect(0, 0, 375, 600));
  outer->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  outer->setContentSize({375, 1000});
  auto inner = std::make_shared<ui::ScrollView>(ui::Rect(0, 100, 375, 200));
  inner->setContentSize({375, 300});
  outer->addSubview(inner);
  root->view()->addSubview(outer);
  h.pump();
  const double top = outer->contentOffset().y;

  struct Step {
    double y, dy, inner, outer;
  };
  const Step steps[] = {
      {150, 60, 60, 0},    // over the inner one
      {150, 500, 100, 0},  // stops at the inner end
      {150, 50, 100, 50},  // the inner one is at its end: the outer one moves
      {500, 9999, 100, 400},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.dy);
    EXPECT_EQ(send({{"type", "wheel"}, {"x", 100}, {"y", s.y}, {"dx", 0}, {"dy", s.dy}}), "");
    EXPECT_EQ(inner->contentOffset().y, s.inner);
    EXPECT_EQ(outer->contentOffset().y - top, s.outer);
  }
}

// A window placed away from the screen's origin (a floating badge) takes the clicks that land on
// it, in its own points, and leaves those beside it to the window below.
TEST_F(PageInputTest, AClickReachesTheWindowUnderItWhereverThatWindowLies) {
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto under = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 480, 375, 80));
  int underTaps = 0, badgeTaps = 0;
  under->addAction([&](ui::Control&) { ++underTaps; }, ui::TouchUpInside);
  root->view()->addSubview(under);
  auto badge = std::make_shared<ui::Window>(ui::Rect(306, 487, 69, 60));
  badge->setWindowLevel(1);
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, badge->bounds());
  button->addAction([&](ui::Control&) { ++badgeTaps; }, ui::TouchUpInside);
  badge->addSubview(button);
  ui::Application::shared().addWindow(badge);
  badge->setHidden(false);
  h.pump();

  click(340, 517);  // on the badge
  EXPECT_EQ(badgeTaps, 1);
  EXPECT_EQ(underTaps, 0);
  click(200, 517);  // beside it
  EXPECT_EQ(underTaps, 1);
  EXPECT_EQ(badgeTaps, 1);
}

// A drag on a picker's wheel turns it, and so does the wheel over it; each comes to rest on a row
// and the picker's delegate hears of it as a person's choice.
TEST_F(PageInputTest, DragsAndTheWheelTurnAPickersWheel) {
  struct Rows : ui::PickerViewDataSource, ui::PickerViewDelegate {
    std::vector<int64_t> chosen;
    int64_t numberOfComponentsInPickerView(ui::PickerView&) override { return 1; }
    int64_t numberOfRowsInComponent(ui::PickerView&, int64_t) override { return 20; }
    std::optional<std::string> titleForRow(ui::PickerView&, int64_t row, int64_t) override {
      return std::to_string(row);
    }
    void didSelectRow(ui::PickerView&, int64_t row, int64_t) override { chosen.push_back(row); }
  };
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto rows = std::make_shared<Rows>();
  auto picker = std::make_shared<ui::PickerView>(ui::Rect(0, 596, 375, 216));
  picker->setDataSource(rows);
  picker->setDelegate(rows);
  root->view()->addSubview(picker);
  h.pump();

  // The middle row is at y 704; the finger lifts at rest two rows higher.
  EXPECT_EQ(send({{"type", "down"}, {"x", 187}, {"y", 736}}), "");
  for (int i = 1; i <= 8; ++i) {
    h.advance(0.02);
    EXPECT_EQ(send({{"type", "move"}, {"x", 187}, {"y", 736 - 8 * i}}), "");
  }
  h.advance(0.05);
  EXPECT_EQ(send({{"type", "up"}, {"x", 187}, {"y", 672}}), "");
  h.advance(ui::PickerView::kSettleDuration);
  EXPECT_EQ(picker->selectedRowInComponent(0), 2);

  EXPECT_EQ(send({{"type", "wheel"}, {"x", 187}, {"y", 704}, {"dx", 0}, {"dy", 100}}), "");
  EXPECT_EQ(picker->selectedRowInComponent(0), 2);  // still turning
  h.advance(ui::PickerView::kSettleDuration);
  EXPECT_EQ(picker->selectedRowInComponent(0), 5);  // 100 points is three rows and a bit
  EXPECT_EQ(rows->chosen, (std::vector<int64_t>{2, 5}));
}

// A drag from the left edge is the back gesture of the navigation controller.
TEST_F(PageInputTest, ADragFromTheLeftEdgeGoesBack) {
  auto first = std::make_shared<ui::ViewController>();
  auto second = std::make_shared<ui::ViewController>();
  auto nav = std::make_shared<ui::NavigationController>(first);
  h.setRoot(nav);
  nav->pushViewController(second, false);
  h.pump();

  EXPECT_EQ(send({{"type", "down"}, {"x", 5}, {"y", 400}}), "");
  for (int i = 1; i <= 10; ++i) {
    h.advance(0.05);
    EXPECT_EQ(send({{"type", "move"}, {"x", 5 + 25 * i}, {"y", 400}}), "");
  }
  EXPECT_EQ(send({{"type", "up"}, {"x", 255}, {"y", 400}}), "");
  h.advance(0.35);
  EXPECT_EQ(nav->topViewController(), first.get());
}

}  // namespace
