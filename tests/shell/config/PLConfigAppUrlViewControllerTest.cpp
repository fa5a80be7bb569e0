/*
 * Drives the environment switch screen against a sandbox copy of the application's resources, into
 * which the fixture writes the three server addresses. open() sets the shared HTTP manager's base
 * address and then pushes the screen, which derives its marked row from that address. One test
 * covers the marking and the address each row shows and applies. The other picks the row that
 * points at the fake back-end, sends a real request through it, and restarts the application to
 * see the choice restored at launch.
 */
#include "shell/config/PLConfigAppUrlViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLHTTPManager.h"
#include "foundation/net/PLNetworkingManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableViewCell.h"
#include "tests/shell/ShellResourcesFixture.h"
#include "tests/support/foundation/Session.h"

namespace {

// These are the full base addresses expected from the short endpoints set below: "api/v1/" follows
// the production root and "/outer/api/v1/" the test root.
constexpr const char* kProduction = "https://backend.invalid/api/v1/";
constexpr const char* kTest = "https://test.backend.invalid/outer/api/v1/";

// The application's resources with the pre-production server on the fake back-end (as
// "localhost", so that its first piece differs from the other rows').
class ConfigAppUrl : public ShellResourcesFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first: it creates the resources copy that setConfig writes to and the
    // harness whose port the pre-production address needs.
    ShellResourcesFixture::SetUp();
    setConfig("PackageEnv", "prod");
    setConfig("TestEndpoint", "https://test.backend.invalid");
    setConfig("DevEndpoint", preProductionRoot());
    setConfig("ProdEndpoint", "https://backend.invalid/");
  }
  std::string preProductionRoot() const {
    // Without a harness the port falls back to 0 rather than dereferencing a null pointer.
    return "http://localhost:" + std::to_string(h ? h->backend.port() : 0);
  }

  // The switch screen pushed over a first screen, as the sign-in screen opens it.
  std::shared_ptr<PLConfigAppUrlViewController> open(const std::string& baseUrl) {
    // The address is set before the screen is made because the marked row depends on it; setting
    // it on each call also keeps one case from leaking into the next.
    PLHTTPManager::shareManager().setBaseUrl(baseUrl);
    auto first = std::make_shared<ui::ViewController>();
    nav = std::make_shared<ui::NavigationController>(first);
    h->setRoot(nav);
    auto screen = std::make_shared<PLConfigAppUrlViewController>();
    nav->pushViewController(screen, false);
    h->pump();
    return screen;
  }
  ui::TableView* list() { return h->find<ui::TableView>(); }
  // The rows whose check mark a person sees.
  std::vector<int64_t> checkedRows() {
    std::vector<int64_t> rows;
    for (int64_t row = 0; row < 3; ++row) {
      // A row without a cell or without a view tagged 1 counts as unchecked, and so does one whose
      // mark exists but is hidden.
      auto* cell = list()->cellForRowAtIndexPath({0, row});
      auto* mark = cell ? cell->contentView().viewWithTag(1) : nullptr;
      if (mark && h->isVisible(mark)) rows.push_back(row);
    }
    return rows;
  }

  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(ConfigAppUrl, ListsTheEnvironmentsAndMarksTheOneWhoseFirstPieceMatches) {
  struct Case {
    std::string baseUrl;
    int64_t checked;
  };
  const Case cases[] = {
      {kProduction, 2},
      {kTest, 0},
      {"https://test.other.example/", 0},
      {"", 0},
      {"https://elsewhere.example/api/v1/", 0},  // nothing matches: the first row
      {"https://backend.other.example/", 2},     // only scheme and first label count
  };
  for (const auto& c : cases) {
    auto screen = open(c.baseUrl);
    EXPECT_EQ(screen->currentSelectIndex(), c.checked) << c.baseUrl;
    EXPECT_EQ(checkedRows(), std::vector<int64_t>{c.checked}) << c.baseUrl;
  }
  // The texts are read from the screen of the last case, which is still the root's top screen.
  const auto texts = h->visibleTexts();
  for (const std::string text : {"切换环境", "测试环境", "https://test.backend.invalid",
                                 "预生产环境", "生产环境", kProduction})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  EXPECT_EQ(list()->numberOfRowsInSection(0), 3);

  // Rows 0 and 1 show the server's root and apply the HTTP manager's base address built on it;
  // row 2 shows what it applies.
  auto screen = open(kProduction);
  const std::vector<std::string> shown = {"https://test.backend.invalid", preProductionRoot(),
                                          kProduction};
  const std::vector<std::string> applied = {kTest, preProductionRoot() + "/v1/", kProduction};
  for (std::size_t row = 0; row < 3; ++row)
    EXPECT_EQ(screen->listDatas()[row].at("address"), shown[row]) << row;
  EXPECT_EQ(screen->listUrl(), applied);
}

TEST_F(ConfigAppUrl, ChoosingPreProductionSendsTheNextRequestThereKeepsTheUserAndSurvivesARestart) {
  signInUser("A1");
  PLSingleton::shareInstance().saveUserToken(os::Value{{"usertoken", "tok-1"}});
  // Work queued by saving the user and token is finished before the switch, so the later checks
  // see a settled session.
  PLSingleton::shareInstance().infoQueue()->drain();
  auto screen = open(kProduction);
  h->tapRow(list(), {0, 1});
  h->pump();
  EXPECT_EQ(h->toast(), "已选中预生产环境");
  h->advance(0.5);
  EXPECT_EQ(nav->viewControllers().size(), 1u) << "the screen leaves";
  const std::string chosen = preProductionRoot() + "/v1/";
  EXPECT_EQ(PLHTTPManager::shareManager().baseUrl(), chosen);
  // The choice is held twice: in the live manager for the next request, and in the user defaults,
  // which outlast the process.
  EXPECT_EQ(os::UserDefaults::standard().objectForKey("app_url_config_key"), chosen);

  // The path joins the "/v1/" of the chosen address with the relative "work/list", so a request
  // built on another base would not be recorded here.
  h->backend.reply("/v1/work/list", R"({"success":1,"result":[]})");
  bool answered = false;
  auto request = std::make_shared<PLNetworkingManager>(std::string("work/list"));
  request->getRequestWithParameters(
      os::Value::object(),
      [&](const std::optional<os::Value>&, const std::optional<os::Value>&) { answered = true; });
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return answered; }));
  EXPECT_TRUE(h->backend.lastRequest("/v1/work/list"));
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "tok-1");
  ASSERT_NE(PLSingleton::shareInstance().user(), nullptr);
  EXPECT_EQ(PLSingleton::shareInstance().user()->accountId, "A1");

  // The port is kept because the new harness brings its own back-end, while the restored address
  // must still name the old one.
  const int port = h->backend.port();
  screen.reset();
  nav.reset();
  h.reset();
  restart();
  // The resources path is set again after the restart and before the new harness is built.
  os::Bundle::setResourcesPath(resources);
  h = std::make_unique<Harness>();
  EXPECT_NE(PLHTTPManager::shareManager().baseUrl(), chosen)
      << "a fresh process starts from Config";
  // Launching the application delegate is the step that brings the saved address back; until then
  // the manager holds a different one.
  h->launch("PLEntryAppDelegate");
  h->pump();
  EXPECT_EQ(PLHTTPManager::shareManager().baseUrl(),
            "http://localhost:" + std::to_string(port) + "/v1/");
}

}  // namespace
