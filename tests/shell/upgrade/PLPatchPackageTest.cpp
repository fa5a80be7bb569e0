// The page-script folder and patch packages: laying out at start, the comprehensive version,
// download, digest, immediate and staged installs, and packages that must change nothing.
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/ProgressHUD.h"
#include "tests/shell/upgrade/UpgradeFixture.h"

namespace {

using Error = std::optional<PLVersionUpgradeError>;
using Manager = XOGPLWXVersionUpgradeManager;

struct Step {
  std::int64_t percent, completed, total;
  Error error;
};

class PLPatchPackageTest : public UpgradeFixture {
 protected:
  void SetUp() override {
    UpgradeFixture::SetUp();
    didRelaunch();
  }
  void didRelaunch() override {
    os::NotificationCenter::defaultCenter().addObserver(
        this, "PLPatchPkgForceUpdateSuccess", [this](const os::Notification&) { ++notices; });
  }
  void TearDown() override {
    os::NotificationCenter::defaultCenter().removeObserver(this);
    UpgradeFixture::TearDown();
  }

  static std::vector<TestZipEntry> patchEntries() {
    return {{"index.js", "patched index", 0100644}, {"pages/b.js", "new page", std::nullopt}};
  }

  // Offers the package, starts the upgrade and runs until the download has ended.
  std::vector<Step> upgrade(const Package& package, bool immediate,
                            const std::string& version = "2.3.0-7") {
    offer(patchOffer(package, immediate, version));
    fetchOffer<Manager>();
    std::vector<Step> steps;
    Manager::performVersionUpgrade(
        [&](std::int64_t percent, std::int64_t completed, std::int64_t total, const Error& e) {
          steps.push_back({percent, completed, total, e});
        });
    waitFor([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); });
    return steps;
  }
  bool overlayShown() {
    auto* hud = h->find<ui::ProgressHUD>();
    return hud && hud->isShown();
  }
  std::vector<std::string> liveFiles() { return os::fs::listRecursive(live()); }

  int notices = 0;
};

TEST_F(PLPatchPackageTest, TheFirstStartLaysOutTheBundlesFolder) {
  Manager::initSDK();
  EXPECT_EQ(liveFiles(), (std::vector<std::string>{"index.js", "pages/a.js"}));
  EXPECT_EQ(liveFile("index.js"), "bundle index");
  EXPECT_EQ(os::UserDefaults::standard().stringForKey("PLUpgradeBuildVersion"), "10");
  EXPECT_FALSE(patchVersion());
  EXPECT_EQ(Manager::currentComprehensiveVersion(), "2.3.0");
}

TEST_F(PLPatchPackageTest, TheComprehensiveVersionJoinsTheReleaseAndThePatch) {
  struct Case {
    const char* shortVersion;
    std::optional<std::string> patch;
    const char* reported;
  };
  const std::vector<Case> cases = {
      {"2.3.0", std::nullopt, "2.3.0"}, {"2.3.0", "7", "2.3.0-7"},
      {"2.3.0-beta", "7", "2.3.0-7"},   {"2.3.0-beta", std::nullopt, "2.3.0-beta"},
      {"2.3.0", "7-1", "2.3.0-7-1"},
  };
  for (const auto& c : cases) {
    writeBundle(c.shortVersion, "10");
    relaunch();
    if (c.patch)
      os::UserDefaults::standard().setString("PLPatchPkgVersion", *c.patch);
    else
      os::UserDefaults::standard().removeObjectForKey("PLPatchPkgVersion");
    EXPECT_EQ(PLVersionUpgradeManager::currentComprehensiveVersion(), c.reported);
  }
}

TEST_F(PLPatchPackageTest, AnImmediatePatchIsInstalledAndAnnouncedOnce) {
  Manager::initSDK();
  std::string big(200000, 'x');
  auto entries = patchEntries();
  entries.push_back({"assets/big.bin", big, std::nullopt});
  auto package = servePackage("pkg/p7.zip", testZipBytes(entries), false, true);
  offer(patchOffer(package, true, "2.3.0-7"));
  fetchOffer<Manager>();
  std::vector<Step> steps;
  Manager::performVersionUpgrade(
      [&](std::int64_t percent, std::int64_t completed, std::int64_t total, const Error& e) {
        steps.push_back({percent, completed, total, e});
      });
  h->pump();
  ASSERT_TRUE(overlayShown()) << "shown while the package downloads";
  EXPECT_EQ(h->find<ui::ProgressHUD>()->label().text(), "正在更新");
  EXPECT_TRUE(ui::Application::shared().isNetworkActivityIndicatorVisible());
  h->backend.release(package.held);
  waitFor([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); });
  h->advance(1.0);

  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(liveFile("index.js"), "patched index");
  EXPECT_EQ(liveFile("pages/b.js"), "new page");
  EXPECT_EQ(liveFile("pages/a.js"), "bundle a") << "files the package lacks stay";
  EXPECT_EQ(patchVersion(), "7");
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(os::fs::listDirectory(os::Sandbox::caches()).empty()) << "the download is removed";
  ASSERT_FALSE(steps.empty());
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_FALSE(steps[i].error);
    EXPECT_EQ(steps[i].percent, steps[i].total > 0 ? steps[i].completed * 100 / steps[i].total : 0);
    if (i > 0) {
      EXPECT_GE(steps[i].percent, steps[i - 1].percent);
    }
  }
  EXPECT_EQ(Manager::currentComprehensiveVersion(), "2.3.0-7");
}

TEST_F(PLPatchPackageTest, APackageOfUnstatedSizeIsInstalledAtItsEnd) {
  Manager::initSDK();
  auto package = servePackage("pkg/chunked.zip", testZipBytes(patchEntries()), true);
  auto steps = upgrade(package, true);
  h->advance(1.0);
  for (const auto& s : steps) {
    EXPECT_EQ(s.percent, 0);
    EXPECT_EQ(s.total, 0);
    EXPECT_FALSE(s.error);
  }
  EXPECT_EQ(liveFile("index.js"), "patched index");
  EXPECT_EQ(patchVersion(), "7");
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(overlayShown());
}

TEST_F(PLPatchPackageTest, AStagedPatchIsInstalledSilentlyAtTheNextStart) {
  Manager::initSDK();
  auto package = servePackage("pkg/p8.zip", testZipBytes(patchEntries()));
  auto steps = upgrade(package, false, "2.3.0-8");
  for (const auto& s : steps) EXPECT_FALSE(s.error);
  EXPECT_TRUE(os::fs::exists(staged()));
  EXPECT_EQ(liveFile("index.js"), "bundle index");
  EXPECT_EQ(patchVersion(), "8");
  EXPECT_EQ(Manager::currentComprehensiveVersion(), "2.3.0-8");

  relaunch();
  Manager::initSDK();
  PLVersionUpgradeManager::initSDK();
  EXPECT_FALSE(os::fs::exists(staged()));
  EXPECT_EQ(liveFile("index.js"), "patched index");
  EXPECT_EQ(patchVersion(), "8");
  EXPECT_EQ(notices, 0);
}

TEST_F(PLPatchPackageTest, ANewerVerifiedPackageReplacesAStagedOne) {
  Manager::initSDK();
  upgrade(servePackage("pkg/p8.zip", testZipBytes({{"index.js", "eight", std::nullopt}})), false,
          "2.3.0-8");
  upgrade(servePackage("pkg/p9.zip", testZipBytes({{"index.js", "nine", std::nullopt}})), false,
          "2.3.0-9");
  relaunch();
  Manager::initSDK();
  EXPECT_EQ(liveFile("index.js"), "nine");
  EXPECT_EQ(patchVersion(), "9");
}

TEST_F(PLPatchPackageTest, AnApplicationUpdateDiscardsTheStagedPackage) {
  Manager::initSDK();
  upgrade(servePackage("pkg/p8.zip", testZipBytes(patchEntries())), false, "2.3.0-8");
  writeBundle("2.4.0", "11");
  os::fs::writeFileAtomically(os::fs::join(bundle, "dist/index.js"), "bundle index 2.4");
  relaunch();
  Manager::initSDK();
  EXPECT_FALSE(os::fs::exists(staged()));
  EXPECT_EQ(liveFiles(), (std::vector<std::string>{"index.js", "pages/a.js"}));
  EXPECT_EQ(liveFile("index.js"), "bundle index 2.4");
  EXPECT_FALSE(patchVersion());
  EXPECT_EQ(Manager::currentComprehensiveVersion(), "2.4.0");
  EXPECT_EQ(os::UserDefaults::standard().stringForKey("PLUpgradeBuildVersion"), "11");
}

TEST_F(PLPatchPackageTest, AWrongDigestIsRejectedAndChangesNothing) {
  Manager::initSDK();
  os::UserDefaults::standard().setString("PLPatchPkgVersion", "6");
  const std::string bytes = testZipBytes(patchEntries());
  for (bool immediate : {true, false}) {
    auto package = servePackage("pkg/p7.zip", bytes);
    std::string upper = package.md5;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    package.md5 = upper;
    auto steps = upgrade(package, immediate);
    h->advance(1.0);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().percent, 0);
    EXPECT_EQ(steps.back().error, (PLVersionUpgradeError{10005, "安装包已损坏"}));
    EXPECT_EQ(liveFile("index.js"), "bundle index");
    EXPECT_EQ(patchVersion(), "6");
    EXPECT_FALSE(os::fs::exists(staged()));
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(os::fs::readFile(os::fs::join(os::Sandbox::caches(), "p7.zip")), bytes)
        << "the rejected file stays in Caches";
  }
  EXPECT_EQ(notices, 0);
}

TEST_F(PLPatchPackageTest, AnUnsafeOrBrokenPackageLeavesTheFolderAndVersionAsTheyWere) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"escaping entry",
       testZipBytes({{"index.js", "patched", std::nullopt}, {"../../evil.js", "x", std::nullopt}})},
      {"link", testZipBytes({{"index.js", "patched", std::nullopt}, {"l", "/etc", 0120777}})},
      {"damaged data", damagedTestZipBytes({{"index.js", "patched index", std::nullopt},
                                            {"pages/b.js", "new", std::nullopt}})},
      {"not a zip", "PK but not really"},
  };
  Manager::initSDK();
  os::UserDefaults::standard().setString("PLPatchPkgVersion", "6");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto package = servePackage("pkg/bad.zip", c.bytes);
    auto steps = upgrade(package, true);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().error, (PLVersionUpgradeError{10006, "安装失败"}));
    EXPECT_EQ(liveFiles(), (std::vector<std::string>{"index.js", "pages/a.js"}));
    EXPECT_EQ(liveFile("index.js"), "bundle index");
    EXPECT_EQ(patchVersion(), "6");
    EXPECT_FALSE(os::fs::exists(os::fs::join(os::Sandbox::caches(), "bad.zip")));

    // Staged, it fails at the next start: the version of the folder in use comes back.
    upgrade(package, false, "2.3.0-9");
    EXPECT_EQ(patchVersion(), "9");
    relaunch();
    Manager::initSDK();
    EXPECT_FALSE(os::fs::exists(staged()));
    EXPECT_EQ(liveFiles(), (std::vector<std::string>{"index.js", "pages/a.js"}));
    EXPECT_EQ(liveFile("index.js"), "bundle index");
    EXPECT_EQ(patchVersion(), "6");
    EXPECT_FALSE(os::fs::exists(os::fs::join(os::Sandbox::documents(), "evil.js")));
  }
  EXPECT_EQ(notices, 0);
}

TEST_F(PLPatchPackageTest, OnlySecureAddressesAreFetched) {
  Manager::initSDK();
  for (const char* url :
       {"http://downloads.example/p.zip", "file:///etc/passwd", "ftp://downloads.example/p.zip"}) {
    SCOPED_TRACE(url);
    auto steps = upgrade(Package{url, "0"}, true);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].error, (PLVersionUpgradeError{0, "下载失败"}));
    EXPECT_EQ(steps[0].percent, 0);
    EXPECT_FALSE(overlayShown());
  }
  EXPECT_EQ(liveFile("index.js"), "bundle index");
}

TEST_F(PLPatchPackageTest, AnAddressIsEncodedOnlyWhereAUrlDisallows) {
  Manager::initSDK();
  // Served under the encoded path: only a correctly encoded request finds it.
  auto package = servePackage("pkg/%E8%A1%A5%E4%B8%81%2001.zip", testZipBytes(patchEntries()));
  package.url = h->backend.url("pkg/补丁%2001.zip");
  auto steps = upgrade(package, true);
  ASSERT_FALSE(steps.empty());
  EXPECT_FALSE(steps.back().error);
  EXPECT_EQ(liveFile("index.js"), "patched index");
}

}  // namespace
