/*
 * Shows a push message as a banner window, one at a time, and passes a tap on it to the push
 * client. show() ends the previous banner, builds the window with its label and queues a timer to
 * end it. The window and a generation number sit in one shared state; the tap and the timer carry
 * the number they were made with, so a late one leaves a newer banner alone.
 */
#include "app/host/PushBanner.h"

#include <algorithm>

#include "platform/device/PushClient.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace {

constexpr double kMargin = 8;
constexpr double kHeight = 64;
constexpr double kPadding = 12;
constexpr double kFontSize = 14;

struct Shown {
  std::shared_ptr<ui::Window> window;
  // Goes up with each banner and is not reset by dismiss(), so a number is not reused for the next
  // one.
  unsigned generation = 0;
};

Shown& state() {
  return os::Singleton<Shown>::get();
}

// A missing or non-string member reads as "", so a number given as title counts as no title.
std::string textMember(const os::Value& object, const char* key) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return "";
  return object[key].get<std::string>();
}

}  // namespace

std::string PushBanner::alertText(const os::Value& userInfo) {
  if (!userInfo.is_object() || !userInfo.contains("aps")) return "";
  const os::Value& aps = userInfo["aps"];
  if (!aps.is_object() || !aps.contains("alert")) return "";
  const os::Value& alert = aps["alert"];
  if (alert.is_string()) return alert.get<std::string>();
  const std::string title = textMember(alert, "title"), body = textMember(alert, "body");
  // With one part empty the sum is the other alone, without a stray line break.
  if (title.empty() || body.empty()) return title + body;
  return title + "\n" + body;
}

void PushBanner::show(const os::PushMessage& message) {
  OS_ASSERT_MAIN_THREAD();
  dismiss();
  const std::string text = alertText(message.userInfo);
  if (text.empty()) return;

  const ui::Rect screen = ui::Screen::main().bounds();
  const ui::EdgeInsets safe = ui::Screen::main().safeAreaInsets();
  // A screen 390 wide without side insets gives 390 - 16 = 374; a very narrow one gives 0, not a
  // negative width.
  const double width = std::max(0.0, screen.width() - safe.left - safe.right - 2 * kMargin);
  auto window = std::make_shared<ui::Window>(
      ui::Rect(safe.left + kMargin, std::max(safe.top, kMargin), width, kHeight));
  window->setWindowLevel(kWindowLevel);
  window->setBackgroundColor(ui::Color::white(0.97));
  window->layer().setCornerRadius(12);
  window->layer().setShadowColor(ui::Color::black());
  window->layer().setShadowOpacity(0.2);
  window->layer().setShadowRadius(8);
  window->layer().setShadowOffset({0, 2});

  auto label = std::make_shared<ui::Label>(
      ui::Rect(kPadding, 0, std::max(0.0, width - 2 * kPadding), kHeight));
  label->setFont(ui::Font::systemFont(kFontSize));
  label->setTextColor(ui::Color::black());
  label->setNumberOfLines(2);
  label->setLineBreakMode(ui::LineBreakMode::TruncatingTail);
  label->setText(text);
  window->addSubview(label);

  // The tap is handled once the touch is over: the window it lands in goes with the banner.
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  const unsigned generation = ++state().generation;
  tap->addTarget([message, generation](ui::GestureRecognizer& g) {
    if (g.state() != ui::GestureState::Ended) return;
    os::MainQueue::async([message, generation] {
      // The banner may have timed out or been replaced since the touch; the tap is then dropped,
      // as is a second one queued for the same banner.
      if (state().generation != generation || !state().window) return;
      dismiss();
      os::PushClient::shared().tap(message);
    });
  });
  window->addGestureRecognizer(tap);

  ui::Application::shared().addWindow(window);
  window->setHidden(false);
  state().window = window;
  os::MainQueue::after(kSeconds, [generation] {
    if (state().generation == generation) dismiss();
  });
}

std::shared_ptr<ui::Window> PushBanner::shown() {
  OS_ASSERT_MAIN_THREAD();
  return state().window;
}

void PushBanner::dismiss() {
  OS_ASSERT_MAIN_THREAD();
  // Taken out of the state first, so shown() already gives nullptr while the window hides; without
  // a banner nothing happens.
  auto window = std::move(state().window);
  state().window.reset();
  if (window) window->setHidden(true);
}
