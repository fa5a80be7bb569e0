#pragma once
// The host's screens as the tests of app/host drive them: the demo servers answering as in the
// page, the application's resources, the demo account signed in, and the steps that let a screen
// come to rest and clear what it left over the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/host/DemoServers.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Value.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"

namespace host_scene {

// The demo fixtures, copied beside the test program.
inline std::string demoDir() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-demo").string();
}

inline os::Value readJSON(const std::string& path) {
  auto value = os::parseJSON(os::fs::readFile(path).value_or(""));
  return value ? *value : os::Value();
}

// The first reply of `path` in a demo back-end file.
inline os::Value firstReply(const std::string& file, const std::string& path) {
  const os::Value replies = readJSON(demoDir() + "/backend/" + file)["replies"];
  for (const auto& reply : replies)
    if (reply["path"] == path) return reply;
  return os::Value();
}

// The host's page draws the screens with the application's resources (texts, pictures): the
// tests see them as the page does.
struct ApplicationResources {
  ApplicationResources() {
    os::Bundle::setResourcesPath(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-resources").string());
  }
  ~ApplicationResources() { os::Bundle::setResourcesPath(""); }
};

// The demo account signed in by its password, answered by the demo back-end.
class HostScene : public ::testing::Test {
 protected:
  void SetUp() override {
    PLHTTPManager::shareManager().setBaseUrl(demo.backend().baseUrl());
    // The demo's password sign-in: the first reply of the sign-in path.
    os::Value account = firstReply("account.json", "uaa/app/base/auth/login");
    PLSingleton::shareInstance().saveUserInfo(account["body"]["result"]["engineer"]);
    PLSingleton::shareInstance().infoQueue()->drain();
  }
  void TearDown() override { EXPECT_TRUE(waitUntilQuiet()); }

  // The screen has its answers and has come to rest.
  void settle() {
    h.advance(1);
    EXPECT_TRUE(waitUntilQuiet());
    h.advance(1);
    h.pump();
  }

  // Ends what a screen left over the window: presented screens and the pop-ups that were not
  // there before it opened (`before`).
  void clearOver(ui::ViewController& root, const std::vector<std::shared_ptr<ui::View>>& before) {
    if (root.presentedViewController()) {
      root.dismiss(false);
      h.pump();
    }
    auto kids = h.window->subviews();
    for (const auto& v : kids)
      if (v != root.view() && std::find(before.begin(), before.end(), v) == before.end())
        v->removeFromSuperview();
    h.advance(3);  // any toast has gone
  }

  ApplicationResources resources;
  Harness h;
  DemoServers demo{demoDir()};
};

}  // namespace host_scene
