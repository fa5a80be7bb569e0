#pragma once
// A signed-in user's screen holding one owner chart of the survey page, over the application's
// resources and the fake back-end.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLoading.h"

inline constexpr const char* kOwnerViewInfoPath =
    "pc/report/api/report/pocketz/queryCustomerViewInfo";

// The answer of the statistic rows `rows` (a JSON array text).
inline std::string ownerRows(const std::string& rows) {
  return R"({"success":1,"result":)" + rows + "}";
}

struct ChartScene : WidgetScene {
  // Signs in "A1" with the permission text (none: no user at all).
  explicit ChartScene(const std::optional<std::string>& permission = "AP05") {
    if (permission) {
      signInUser("A1");
      auto user = PLSingleton::shareInstance().user();
      user->setPermission(*permission);
      PLSingleton::shareInstance().setUser(user);
    }
  }
  // Waits until every answer not held back has been handled.
  void settle() {
    EXPECT_TRUE(waitUntilQuiet(h.backend));
    h.pump();
  }
  // Waits until `count` answers are held back.
  void waitHeld(size_t count) {
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return h.backend.holding() == count; }));
  }
  bool loadingShown() {
    auto back = PLLoading::sharedInstance().backView();
    return back && h.isVisible(back.get());
  }
};
