#pragma once
// A test application bundle for page-script screens (Info.plist, "Config", the module registry
// files) and a harness, with the runtime set up as the page-script half sets it up, and page
// programs that record what a page sees: its state listener's states ("state:<name>") and the
// events of its elements ("<ref>:<type>").
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/ScriptPageInstance.h"
#include "platform/device/ScriptRuntime.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PropertyList.h"
#include "shell/pages/PLAppDelegate.h"
#include "tests/support/ui/Harness.h"

class PagesFixture : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    bundle = os::fs::join(sandboxRoot(), "bundle");
    os::Value info = os::Value::object();
    info["CFBundleName"] = "FieldService";
    info["CFBundleShortVersionString"] = "2.3.0";
    info["CFBundleVersion"] = "10";
    os::plist::writeFile(os::fs::join(bundle, "Info.plist"), info);
    config = os::Value::object();
    config["PackageEnv"] = "prod";
    writeConfig();
    writeRegistry("InternalModules",
                  R"([{"name":"PLAuthModule","alia":"plAuthModule"},
                      {"name":"PLWebView","alia":"plWebView"}])");
    writeRegistry("ExternalModules", "[]");
    os::Bundle::setResourcesPath(bundle);
    h = std::make_unique<Harness>();
  }
  void TearDown() override {
    h.reset();
    os::Bundle::setResourcesPath("");
    TestFixture::TearDown();
  }

  void writeConfig() { os::plist::writeFile(os::fs::join(bundle, "Config.plist"), config); }
  void writeRegistry(const std::string& name, const std::string& json) {
    os::fs::writeFileAtomically(os::fs::join(bundle, name + ".json"), json);
  }

  // The runtime's set-up and registrations of the page-script half, without the rest of its
  // launch.
  std::shared_ptr<PLAppDelegate> setUpRuntime() {
    auto pages = std::make_shared<PLAppDelegate>();
    pages->fetchModulesInfo();
    pages->initWXEnv();
    pages->registerModules();
    pages->registerHandlers();
    return pages;
  }

  // Binds a page that listens to its states and records them and its events in `log`; `build`
  // runs after that, as the rest of the page's script.
  void bindRecordingPage(const std::string& url,
                         std::function<void(os::ScriptPageInstance&)> build = nullptr) {
    os::ScriptRuntime::shared().bindPage(url, [this, build](os::ScriptPageInstance& page) {
      ++renders;
      auto listener = std::make_shared<os::ScriptCallback>([this](const os::Value& v, bool) {
        log.push_back("state:" + v["state"].get<std::string>());
      });
      page.callModule("xog_weexState", "addWXStateListener", {listener});
      page.onEvent = [this](const os::ScriptEvent& e) { log.push_back(e.ref + ":" + e.type); };
      if (build) build(page);
    });
  }

  // A script callback that records its results.
  os::ScriptCallbackPtr recorder(std::vector<os::Value>& results) {
    return std::make_shared<os::ScriptCallback>(
        [&results](const os::Value& v, bool) { results.push_back(v); });
  }

  std::string bundle;
  os::Value config;
  std::unique_ptr<Harness> h;
  std::vector<std::string> log;
  int renders = 0;
};
