#include "platform/device/ScriptRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/ClassRegistry.h"
#include "tests/support/platform/TestFixture.h"

namespace {

// Echoes its first argument to its callback, which it keeps alive when asked.
class EchoModule final : public os::ScriptModule {
 public:
  std::vector<ExportedOperation> exportedOperations() const override {
    return {{"echo:keepAlive:callback:",
             [](os::ScriptModule& self, const std::vector<os::ScriptArgument>& a) {
               auto& echo = static_cast<EchoModule&>(self);
               ++echo.calls;
               if (auto cb = callbackArgument(a, 2))
                 (*cb)(valueArgument(a, 0), valueArgument(a, 1) == true);
             }},
            {"count", [](os::ScriptModule& self, const std::vector<os::ScriptArgument>& a) {
               if (auto cb = callbackArgument(a, 0))
                 (*cb)(static_cast<EchoModule&>(self).calls, false);
             }}};
  }
  int calls = 0;
};

os::RegisterClass<EchoModule> gEcho("EchoModuleForTests");
os::ScriptRuntime::PluginRegistration gEchoPlugin("module", "echo", "EchoModuleForTests");
os::ScriptRuntime::PluginRegistration gOtherKind("component", "echoView", "EchoModuleForTests");

using ScriptRuntimeTest = TestFixture;

TEST_F(ScriptRuntimeTest, TheEnvironmentRegistersThePluginListsModules) {
  auto& runtime = os::ScriptRuntime::shared();
  EXPECT_FALSE(runtime.hasModule("echo"));
  runtime.initEnvironment();
  EXPECT_TRUE(runtime.hasModule("echo"));
  EXPECT_FALSE(runtime.hasModule("echoView"));
  EXPECT_EQ(runtime.operationsOf("echo"), (std::vector<std::string>{"count", "echo"}));
  EXPECT_FALSE(runtime.registerModuleClass("nothing", "NoSuchClass"));
}

TEST_F(ScriptRuntimeTest, PagesCallOperationsByTheirFirstNamePieceWithOneObjectPerPage) {
  auto& runtime = os::ScriptRuntime::shared();
  runtime.initEnvironment();
  std::vector<os::Value> results;
  auto callback =
      std::make_shared<os::ScriptCallback>([&](const os::Value& v, bool) { results.push_back(v); });
  EXPECT_TRUE(runtime.callModule("1", "echo", "echo", {os::Value("a"), os::Value(true), callback}));
  EXPECT_TRUE(
      runtime.callModule("1", "echo", "echo", {os::Value("b"), os::Value(false), callback}));
  // The callback has ended; a page hands a fresh one.
  EXPECT_TRUE(runtime.callModule("2", "echo", "count", {callback}));
  auto fresh =
      std::make_shared<os::ScriptCallback>([&](const os::Value& v, bool) { results.push_back(v); });
  EXPECT_TRUE(runtime.callModule("2", "echo", "count", {fresh}));
  EXPECT_EQ(results, (std::vector<os::Value>{"a", "b", 0}));  // page 2 has its own object
  EXPECT_FALSE(runtime.callModule("1", "echo", "echo:keepAlive:callback:", {}));
  EXPECT_FALSE(runtime.callModule("1", "missing", "echo", {}));
  runtime.destroyInstance("1");
  EXPECT_EQ(runtime.moduleObject("1", "echo"), nullptr);
}

TEST_F(ScriptRuntimeTest, ACallbackEndsUnlessKeptAlive) {
  int calls = 0;
  os::ScriptCallback callback([&](const os::Value&, bool) { ++calls; });
  callback(os::Value(1), true);
  callback(os::Value(2), true);
  EXPECT_TRUE(callback.isAlive());
  callback(os::Value(3), false);
  callback(os::Value(4), true);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(callback.isAlive());
}

}  // namespace
