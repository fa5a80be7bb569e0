// The demo account, as the demo back-end signs it in, opens every workbench function the demo
// back-end lists: none answers that the account lacks the role.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/host/DemoServers.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "workbench/PLWorkBenchViewController.h"
#include "workbench/home/PLAppFuncListModel.h"

namespace {

std::string demoDir() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-demo").string();
}

os::Value readJSON(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  auto value = os::parseJSON(text.str());
  return value ? *value : os::Value();
}

// The first reply of `path` in a demo back-end file.
os::Value firstReply(const std::string& file, const std::string& path) {
  const os::Value replies = readJSON(demoDir() + "/backend/" + file)["replies"];
  for (const auto& reply : replies)
    if (reply["path"] == path) return reply;
  return os::Value();
}

TEST(DemoAccount, OpensEveryWorkbenchFunctionTheDemoListsWithoutARoleRefusal) {
  Harness h;
  DemoServers demo{demoDir()};
  PLHTTPManager::shareManager().setBaseUrl(demo.backend().baseUrl());
  // The demo's password sign-in: the first reply of the sign-in path.
  os::Value account = firstReply("account.json", "uaa/app/base/auth/login");
  ASSERT_EQ(account["when"]["userName"], "demo");
  PLSingleton::shareInstance().saveUserInfo(account["body"]["result"]["engineer"]);
  PLSingleton::shareInstance().infoQueue()->drain();

  auto workbench = std::make_shared<PLWorkBenchViewController>();
  auto stack = std::make_shared<ui::NavigationController>(workbench);
  h.setRoot(stack);
  h.advance(1);
  EXPECT_TRUE(waitUntilQuiet());

  os::Value functions = firstReply(
      "workbench.json", "/yqxbase/app/func/getAppFuncListByEnterpriseId")["body"]["result"];
  ASSERT_FALSE(functions.empty());
  for (const auto& function : functions) {
    const std::string name = function["funcName"];
    SCOPED_TRACE(name);
    auto model = std::make_shared<PLAppFuncListModel>();
    model->funcName = name;
    workbench->getSelectModel(model);
    h.pump();
    EXPECT_NE(h.toast(), "您无权限查看");
    EXPECT_TRUE(waitUntilQuiet());
    stack->popToRootViewController(false);
    h.advance(3);  // any toast has gone
  }
  EXPECT_TRUE(waitUntilQuiet());
}

}  // namespace
