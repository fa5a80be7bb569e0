#pragma once
// A signed-in user's navigation stack over the application's resources, the fake back-end, and
// waiting for every answer of the back-end to be handled.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLoading.h"

struct MissionScreenScene {
  MissionScreenScene() {
    os::Clock::setTimeZone("Asia/Shanghai");
    signInUser("A1");
    h.setRoot(nav);
  }
  // Pushes the screen as its openers do and lets it settle.
  template <typename T>
  std::shared_ptr<T> push(std::shared_ptr<T> screen) {
    nav->pushViewController(screen, false);
    h.pump();
    return screen;
  }
  // Waits until every transfer has ended and its answer was handled.
  void settle() {
    EXPECT_TRUE(waitUntilQuiet(h.backend));
    h.pump();
  }
  // Taps the button, waits for the toast that tells the outcome and for every answer to be
  // handled, checks that no loading indicator is left, lets the toast go and returns its text.
  std::string tapForToast(ui::View* button) {
    h.tap(button);
    std::string told;
    os::MainQueue::runUntil(
        [&] {
          h.pump();
          told = h.toast();
          return !told.empty();
        },
        20);
    settle();
    h.advance(0.5);
    EXPECT_FALSE(loadingShown());
    h.advance(5);
    return told;
  }
  // Waits, pumping the main queue, until the condition holds (at most about ten seconds).
  bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      os::MainQueue::runUntil(done, 0.025);
      h.pump();
    }
    return done();
  }
  bool loadingShown() {
    auto back = PLLoading::sharedInstance().backView();
    return back && h.isVisible(back.get());
  }
  std::vector<std::string> paths() {
    std::vector<std::string> out;
    for (const auto& r : h.backend.requests()) out.push_back(r.path);
    return out;
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
};
