// A long session in the page, in virtual time: every workbench function of the demo account,
// every screens-menu entry and every demo push type, each opened and left again, twice over, with
// the head images stored in between as the screens that fetch them store them. The host keeps
// running and lets go of every screen it opened: the number of live screens comes back to where
// it started.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host/DemoPushes.h"
#include "app/host/HostScreens.h"
#include "foundation/device/PLPushServiceManager.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/text/PLString.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "shell/tabs/PLTabBarController.h"
#include "tests/app/host/HostScene.h"
#include "workbench/PLWorkBenchViewController.h"
#include "workbench/home/PLAppFuncListModel.h"

namespace {

class LongSession : public host_scene::HostScene {
 protected:
  void SetUp() override {
    HostScene::SetUp();
    // Agreed to at the first start, as in the page: the home pages ask for it no more.
    os::UserDefaults::standard().setString(
        os::format("agreementReadFlag%@", PLString::versionString()), "1");
    PLPushServiceManager::sharedPushServiceManager().initJPushService(os::Value::object());
    shell = std::make_shared<PLTabBarController>(0);
    stack = std::make_shared<ui::NavigationController>(shell);
    h.setRoot(stack);
    settle();
    shell->setSelectedIndex(1);
    settle();
    workbenchStack =
        std::dynamic_pointer_cast<ui::NavigationController>(shell->viewControllers().at(1));
    ASSERT_NE(workbenchStack, nullptr);
    workbench = std::dynamic_pointer_cast<PLWorkBenchViewController>(
        workbenchStack->viewControllers().front());
    ASSERT_NE(workbench, nullptr);
  }

  // Lets what `open` shows come to rest, then leaves it as a person does: whatever it left over
  // the window goes and both stacks go back to their first screens.
  void visit(const std::function<void()>& open) {
    const auto before = h.window->subviews();
    open();
    settle();
    for (ui::ViewController* shown : {static_cast<ui::ViewController*>(workbenchStack.get()),
                                      workbenchStack->topViewController()}) {
      if (shown && shown->presentedViewController()) {
        shown->dismiss(false);
        h.pump();
      }
    }
    clearOver(*stack, before);
    workbenchStack->popToRootViewController(false);
    stack->popToRootViewController(false);
    h.advance(1);
  }

  // The demo storage's head images in the user's files, as a screen that fetched them leaves them.
  void storeTheHeadImages() {
    for (const char* key : {"demo/head/1/head.png", "demo/head/2/head.png"}) {
      const auto bytes = os::fs::readFile(host_scene::demoDir() + "/storage/" + key);
      ASSERT_TRUE(bytes) << key;
      const auto path = PLLocalObjectFiles::currentUserPathForKey(key);
      ASSERT_TRUE(path) << key;
      ASSERT_TRUE(os::fs::writeFileAtomically(*path, *bytes)) << key;
    }
  }

  std::shared_ptr<PLTabBarController> shell;
  std::shared_ptr<ui::NavigationController> stack;
  std::shared_ptr<ui::NavigationController> workbenchStack;
  std::shared_ptr<PLWorkBenchViewController> workbench;
};

TEST_F(LongSession, EveryAreaTwiceOverLeavesTheHostRunningAndNoScreenBehind) {
  const os::Value functions = host_scene::firstReply(
      "workbench.json", "/yqxbase/app/func/getAppFuncListByEnterpriseId")["body"]["result"];
  ASSERT_FALSE(functions.empty());
  const long start = ui::ViewController::liveCount();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (round == 2) storeTheHeadImages();
    for (const auto& function : functions) {
      const std::string name = function["funcName"];
      SCOPED_TRACE(name);
      visit([&] {
        auto model = std::make_shared<PLAppFuncListModel>();
        model->funcName = name;
        workbench->getSelectModel(model);
      });
    }
    for (const auto& entry : HostScreens::entries()) {
      SCOPED_TRACE(entry.caption);
      visit([&] { EXPECT_EQ(HostScreens::open(entry.className, entry.caption), ""); });
    }
    for (const auto& push : DemoPushes::entries()) {
      SCOPED_TRACE("push type " + push.type);
      visit([&] { EXPECT_EQ(DemoPushes::send(push.type, true), ""); });
    }
    EXPECT_TRUE(waitUntilQuiet());
    h.advance(5);
    EXPECT_EQ(ui::ViewController::liveCount(), start);
    EXPECT_EQ(stack->topViewController(), shell.get());
    EXPECT_EQ(workbenchStack->topViewController(), workbench.get());
  }
}

}  // namespace
