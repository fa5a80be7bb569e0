#pragma once
// A test application bundle (short version, build, "Config" settings and a page-script folder
// "dist") with the upgrade server on the harness's fake back-end, a screen for alerts and
// overlays, and helpers that wait for the service's answers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/ViewController.h"
#include "shell/upgrade/PLVersionUpgradeManager.h"
#include "shell/upgrade/PLVersionUpgradeUtil.h"
#include "shell/upgrade/XOGPLWXVersionUpgradeManager.h"
#include "tests/support/platform/TestZip.h"
#include "tests/support/ui/Harness.h"

class UpgradeFixture : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    // The bundle is in place before anything reads it; the settings, which are read afresh each
    // time, name the harness's back-end once it runs.
    bundle = os::fs::join(sandboxRoot(), "bundle");
    writeBundle("2.3.0", "10");
    os::fs::writeFileAtomically(os::fs::join(bundle, "dist/index.js"), "bundle index");
    os::fs::writeFileAtomically(os::fs::join(bundle, "dist/pages/a.js"), "bundle a");
    os::Bundle::setResourcesPath(bundle);
    h = std::make_unique<Harness>();
    h->setRoot(std::make_shared<ui::ViewController>());
    config = os::Value::object();
    config["AppID"] = "app-1";
    config["PackageEnv"] = "prod";
    config["versionLock"] = "lock-1";
    config["ServerEnv"] = "test";
    config["UpgradeServerTest"] = h->backend.baseUrl();
    config["UpgradeServerPrep"] = "https://prep.example/";
    config["UpgradeServerProd"] = "https://prod.example/";
    config["UpgradeNetworkStateHost"] = "net.example";
    writeConfig();
  }
  void TearDown() override {
    h.reset();
    os::Bundle::setResourcesPath("");
    TestFixture::TearDown();
  }

  void writeBundle(const std::string& shortVersion, const std::string& build) {
    os::Value info = os::Value::object();
    info["CFBundleShortVersionString"] = shortVersion;
    info["CFBundleVersion"] = build;
    os::plist::writeFile(os::fs::join(bundle, "Info.plist"), info);
  }
  void writeConfig() { os::plist::writeFile(os::fs::join(bundle, "Config.plist"), config); }

  // A simulated relaunch with the bundle as it is now (the harness's screen is gone).
  void relaunch() {
    restart();
    os::Bundle::setResourcesPath(bundle);
    didRelaunch();
  }
  // Process state a test sets up again after a relaunch (observers).
  virtual void didRelaunch() {}

  static std::string live() { return os::fs::join(os::Sandbox::documents(), "dist"); }
  static std::string staged() { return os::fs::join(os::Sandbox::documents(), "TempDist.zip"); }
  static std::optional<std::string> liveFile(const std::string& name) {
    return os::fs::readFile(os::fs::join(live(), name));
  }
  static std::optional<std::string> patchVersion() {
    return os::UserDefaults::standard().stringForKey("PLPatchPkgVersion");
  }

  // The check answer's envelope around a record.
  static std::string answer(const os::Value& data) {
    os::Value body = os::Value::object();
    body["ret"] = "0";
    body["data"] = data;
    body["msg"] = "";
    return os::toJSON(body);
  }
  void offer(const os::Value& data) { h->backend.reply(kCheckPath, answer(data)); }

  // Serves the zip under the path and returns what the offer needs: its address and digest.
  struct Package {
    std::string url;
    std::string md5;
    std::uint64_t held = 0;  // with `hold`: what h->backend.release() takes to answer
  };
  // `hold`: the first download waits at the server until released, to look at it while it runs.
  Package servePackage(const std::string& path, const std::string& bytes,
                       bool unstatedLength = false, bool hold = false) {
    FakeBackend::Reply reply;
    reply.body = bytes;
    reply.contentType = "application/zip";
    reply.unstatedLength = unstatedLength;
    h->backend.reply(path, reply);
    std::uint64_t held = hold ? h->backend.holdOnce(path, reply) : 0;
    const std::string file = os::fs::join(os::Sandbox::tmp(), "digest-of-served");
    os::fs::writeFileAtomically(file, bytes);
    Package p{h->backend.url(path), PLVersionUpgradeUtil::getMD5(file).value_or(""), held};
    os::fs::removeItem(file);
    return p;
  }
  static os::Value patchOffer(const Package& p, bool immediate, const std::string& version) {
    os::Value d = os::Value::object();
    d["updated"] = 1;
    d["appUrl"] = p.url;
    d["pkgType"] = 1;
    d["pkgMd5"] = p.md5;
    d["updateHints"] = "修复问题";
    d["version"] = version;
    d["method"] = 3;  // no decision: the test starts the upgrade itself
    d["networkRequire"] = 0;
    d["completeTrigger"] = immediate ? 1 : 0;
    return d;
  }

  // Runs the main queue until the condition holds (real-time limit for the server's threads).
  void waitFor(const std::function<bool()>& done) {
    ASSERT_TRUE(os::MainQueue::runUntil(done, 10));
    h->pump();
  }

  // The record stored by a check of the offer, on the twin's manager.
  template <typename Manager>
  void fetchOffer() {
    bool done = false;
    Manager::checkVersion([&](const os::Value&, const std::optional<PLVersionUpgradeError>& e) {
      EXPECT_FALSE(e) << e->message;
      done = true;
    });
    waitFor([&] { return done; });
  }

  static constexpr const char* kCheckPath = "appservice/appVersion/checkUpdate";
  static constexpr const char* kListPath = "appservice/appVersion/getVersionInfoList";
  static constexpr const char* kGrayPath = "appservice/appVersion/reportGrayTagsInfo";

  std::unique_ptr<Harness> h;
  std::string bundle;
  os::Value config;
};
