// Touches while things move, as on a phone: a finger that lands during a push, a pop, a
// presentation, an alert coming up, a pop-up springing in or a view animated without allowing
// touches reaches nothing; once the motion has ended the same point works again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/ViewController.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

const ui::Rect kButtonFrame{100, 300, 175, 60};
const ui::Point kButtonCentre{187.5, 330};

// A screen with one button over the point every case taps, counting its taps.
struct Tappable : ui::ViewController {
  std::shared_ptr<ui::Button> button =
      std::make_shared<ui::Button>(ui::ButtonType::Custom, kButtonFrame);
  int taps = 0;
  void viewDidLoad() override {
    view()->setBackgroundColor(ui::Color::whiteColor());
    button->addAction([this](ui::Control&) { ++taps; }, ui::TouchUpInside);
    view()->addSubview(button);
  }
};

struct MotionScene {
  ScreenHarness h;
  std::shared_ptr<Tappable> below = std::make_shared<Tappable>();
  std::shared_ptr<Tappable> above = std::make_shared<Tappable>();
  std::shared_ptr<ui::NavigationController> nav = std::make_shared<ui::NavigationController>(below);
  MotionScene() {
    h.setRoot(nav);
    h.advance(1);
  }
};

// The pop-up's content: one button where the screens have theirs.
std::shared_ptr<ui::Button> popupButton(int& taps) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect{0, 0, 175, 60});
  button->addAction([&taps](ui::Control&) { ++taps; }, ui::TouchUpInside);
  return button;
}

TEST(TouchesDuringMotion, ATapWhileAScreenOrPopupComesInReachesNothingAndWorksOnceItRests) {
  struct Case {
    const char* name;
    // Starts the motion; answers the taps of what should take the tap once it rests.
    std::function<std::function<int()>(MotionScene&)> start;
  } cases[] = {
      {"a push",
       [](MotionScene& s) {
         s.nav->pushViewController(s.above, true);
         return std::function<int()>([&s] { return s.above->taps; });
       }},
      {"a pop",
       [](MotionScene& s) {
         s.nav->pushViewController(s.above, false);
         s.h.advance(1);
         s.nav->popViewController(true);
         return std::function<int()>([&s] { return s.below->taps; });
       }},
      {"a presentation",
       [](MotionScene& s) {
         s.above->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
         s.nav->present(s.above, true);
         return std::function<int()>([&s] { return s.above->taps; });
       }},
      {"a dismissal",
       [](MotionScene& s) {
         s.above->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
         s.nav->present(s.above, false);
         s.h.advance(1);
         s.above->dismiss(true);
         return std::function<int()>([&s] { return s.below->taps; });
       }},
      {"a pop-up springing in",
       [](MotionScene&) {
         auto taps = std::make_shared<int>(0);
         auto popup = ui::PopupPresenter::make(popupButton(*taps));
         popup->offsetSpacing = kButtonFrame.minY() - (812 - kButtonFrame.height()) / 2;
         popup->show(nullptr, 0.3, true);
         return std::function<int()>([taps, popup] { return popup->isPresenting() ? *taps : -1; });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MotionScene s;
    auto taken = c.start(s);
    s.h.advance(0.15);
    s.h.tapNow(kButtonCentre);
    s.h.advance(1);
    EXPECT_EQ(s.below->taps, 0);
    EXPECT_EQ(s.above->taps, 0);
    EXPECT_EQ(taken(), 0) << "the pop-up was dismissed by the mask, or its button taken";
    s.h.tapNow(kButtonCentre);
    EXPECT_EQ(taken(), 1);
  }
}

TEST(TouchesDuringMotion, AnAlertTakesNoTapUntilItHasComeUp) {
  MotionScene s;
  int confirmed = 0;
  auto alert = ui::AlertController::make(std::string("是否提交？"), std::nullopt);
  alert->addAction(ui::AlertAction::make("确定", ui::AlertActionStyle::Default,
                                         [&](ui::AlertAction&) { ++confirmed; }));
  s.nav->present(alert, true);
  s.h.pump();
  ui::Button* button = alert->actionNamed("确定")->button();
  ASSERT_NE(button, nullptr);
  const ui::Point at = button->convertPointTo(button->bounds().center(), nullptr);
  s.h.advance(0.05);
  s.h.tapNow(at);
  s.h.advance(1);
  EXPECT_EQ(confirmed, 0);
  s.h.tapNow(at);
  s.h.advance(1);
  EXPECT_EQ(confirmed, 1);
}

// A view animated without the option takes no touch until the animation ends; with
// AnimationAllowUserInteraction it takes them all along.
TEST(TouchesDuringMotion, AnAnimatedViewTakesTouchesOnlyWhenItsAnimationAllowsThem) {
  for (const unsigned options :
       {unsigned(ui::AnimationCurveEaseInOut),
        unsigned(ui::AnimationCurveEaseInOut | ui::AnimationAllowUserInteraction)}) {
    const bool allowed = (options & ui::AnimationAllowUserInteraction) != 0;
    SCOPED_TRACE(allowed ? "allowed" : "not allowed");
    MotionScene s;
    auto button = s.below->button;
    ui::View::animate(
        0.5, 0.1, options, [&] { button->setAlpha(0.5); }, nullptr);
    s.h.advance(0.05);  // in the delay
    s.h.tapNow(kButtonCentre);
    s.h.advance(0.3);  // under way
    s.h.tapNow(kButtonCentre);
    EXPECT_EQ(s.below->taps, allowed ? 2 : 0);
    s.h.advance(0.3);  // over
    s.h.tapNow(kButtonCentre);
    EXPECT_EQ(s.below->taps, allowed ? 3 : 1);
  }
}

// A person waits for the screen to come to rest: the harness's tap moves time on until the push
// has ended, then lands on the new screen.
TEST(TouchesDuringMotion, APersonsTapWaitsUntilThePushHasEnded) {
  MotionScene s;
  s.nav->pushViewController(s.above, true);
  s.h.tap(s.above->button);
  EXPECT_EQ(s.above->taps, 1);
  EXPECT_EQ(s.below->taps, 0);
}

}  // namespace
