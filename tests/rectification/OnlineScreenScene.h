#pragma once
// A signed-in user's navigation stack over the application's resources and the fake back-end,
// with the photo grids' remote loading replaced by a record of the keys they ask for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

struct OnlineScreenScene {
  using Refresh =
      std::function<void(const ui::ImagePtr&, int64_t, const std::optional<std::string>&)>;

  OnlineScreenScene() {
    os::Clock::setTimeZone("Asia/Shanghai");
    signInUser("A1");
    PLhandleImageView::setImageLoader(
        [this](const std::vector<std::string>& keys, Refresh) { requested.push_back(keys); });
    h.setRoot(nav);
    h.pump();
  }
  ~OnlineScreenScene() {
    h.advance(1);
    PLhandleImageView::setImageLoader(nullptr);
  }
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
  void back(PLRootBackViewController& screen) {
    h.tap(screen.navigationItem().leftBarButtonItems().at(0)->view());
    h.advance(0.6);
  }
  bool loadingShown() {
    auto back = PLLoading::sharedInstance().backView();
    return back && h.isVisible(back.get());
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  // The keys each photo grid asked to load, in the order asked.
  std::vector<std::vector<std::string>> requested;
};
