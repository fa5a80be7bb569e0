#include "app/host/PageServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "app/host/ActivityLog.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "tests/support/platform/ScreenHarness.h"
#include "tests/support/platform/SendAndWait.h"

namespace {

class PageServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pageDir = h.sandboxRoot + "/page";
    std::filesystem::create_directories(pageDir);
    std::ofstream(pageDir + "/index.html") << "<p>phone</p>";
    root = std::make_shared<ui::ViewController>();
    h.setRoot(root);
    PageServer::Options options;
    options.pageDir = pageDir;
    options.info = {{"demo", true}};
    server = std::make_unique<PageServer>(options, log);
  }
  void TearDown() override { server.reset(); }

  using Answer = SentAnswer;
  // A request to the page server, answered while the main queue runs (as the host's loop does).
  Answer request(const std::string& path, const std::string& body = "",
                 const std::string& method = "GET") {
    os::UrlRequest r;
    r.url = server->url() + path;
    r.method = method;
    r.body = body;
    return sendAndWait(r, 20);
  }
  Answer post(const os::Value& events) { return request("input", os::toJSON(events), "POST"); }

  ScreenHarness h;
  ActivityLog log;
  std::string pageDir;
  std::shared_ptr<ui::ViewController> root;
  std::unique_ptr<PageServer> server;
};

bool containsText(const os::Value& node, const std::string& text) {
  if (node.contains("text") && node["text"]["s"] == text) return true;
  if (node.contains("kids"))
    for (const auto& k : node["kids"])
      if (containsText(k, text)) return true;
  return false;
}

std::string firstPicture(const os::Value& node) {
  if (node.contains("img")) return node["img"]["id"];
  if (node.contains("kids"))
    for (const auto& k : node["kids"])
      if (auto id = firstPicture(k); !id.empty()) return id;
  return "";
}

// The page's files, the tree with its version, and the pictures it names.
TEST_F(PageServerTest, ServesThePageTheTreeAndItsPictures) {
  auto label = std::make_shared<ui::Label>(ui::Rect(20, 100, 200, 30));
  label->setText("登录");
  auto icon = std::make_shared<ui::ImageView>(ui::Image::filled(ui::Color::redColor(), {10, 10}));
  icon->setFrame(ui::Rect(20, 200, 10, 10));
  root->view()->addSubview(label);
  root->view()->addSubview(icon);

  EXPECT_EQ(request("").body, "<p>phone</p>");
  EXPECT_EQ(request("log").status, 404);  // not in this page folder
  Answer tree = request("tree");
  ASSERT_EQ(tree.status, 200);
  os::Value t = tree.json();
  EXPECT_EQ(t["info"]["demo"], true);
  ASSERT_EQ(t["tree"]["windows"].size(), 1u);
  EXPECT_TRUE(containsText(t["tree"]["windows"][0], "登录"));

  std::string id = firstPicture(t["tree"]["windows"][0]);
  ASSERT_FALSE(id.empty());
  Answer png = request("image/" + id + ".png");
  EXPECT_EQ(png.status, 200);
  EXPECT_EQ(png.body.substr(1, 3), "PNG");
  EXPECT_EQ(request("image/p0000000000000000.png").status, 404);
  EXPECT_EQ(request("activity").json()["requests"].size(), log.json()["requests"].size());
}

// /tree?since=V answers once the tree differs from version V; the same tree keeps its version.
TEST_F(PageServerTest, TheVersionChangesOnlyWithTheTree) {
  std::uint64_t v = request("tree").json()["version"];
  EXPECT_EQ(request("tree").json()["version"], v);
  auto label = std::make_shared<ui::Label>(ui::Rect(20, 100, 200, 30));
  label->setText("新的");
  root->view()->addSubview(label);
  os::Value changed = request("tree?since=" + std::to_string(v)).json();
  EXPECT_EQ(changed["version"], v + 1);
  EXPECT_TRUE(containsText(changed["tree"]["windows"][0], "新的"));
}

// Input goes to the application on the main queue, in order, and each event's failure is told.
TEST_F(PageServerTest, InputReachesTheApplicationInOrder) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(20, 100, 100, 40));
  int taps = 0;
  button->addAction([&](ui::Control&) { ++taps; }, ui::TouchUpInside);
  root->view()->addSubview(button);

  Answer a = post(os::Value::array({{{"type", "down"}, {"x", 50}, {"y", 120}},
                                    {{"type", "up"}, {"x", 50}, {"y", 120}},
                                    {{"type", "text"}, {"text", "a"}}}));
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(a.json()["errors"], os::Value::array({"no text input is focused"}));
  EXPECT_EQ(post({{"type", "down"}, {"x", 50}, {"y", 120}}).json()["errors"], os::Value::array());
  EXPECT_EQ(request("input", "not json", "POST").status, 400);
}

// The input's answer names the version of the tree the input left, which the page waits to show:
// the tree served next is that one, with what the input did.
TEST_F(PageServerTest, TheInputsAnswerNamesTheTreeItLeft) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(20, 100, 100, 40));
  button->addAction([this](ui::Control&) {
    auto label = std::make_shared<ui::Label>(ui::Rect(20, 200, 200, 30));
    label->setText("新的");
    root->view()->addSubview(label);
  }, ui::TouchUpInside);
  root->view()->addSubview(button);
  std::uint64_t before = request("tree").json()["version"];

  std::uint64_t left = post(os::Value::array({{{"type", "down"}, {"x", 50}, {"y", 120}},
                                              {{"type", "up"}, {"x", 50}, {"y", 120}}}))
                           .json()["version"];
  EXPECT_GT(left, before);
  os::Value tree = request("tree").json();
  EXPECT_EQ(tree["version"], left);
  EXPECT_TRUE(containsText(tree["tree"]["windows"][0], "新的"));
}

// The menu goes to the page as the host gave it; a choice reaches the host on the main queue with
// its body, and the host's answer goes back.
TEST_F(PageServerTest, TheMenuIsServedAndItsChoicesReachTheHost) {
  std::vector<std::pair<std::string, os::Value>> asked;
  PageServer::Options options;
  options.pageDir = pageDir;
  os::Value entry{{"className", "PLSomeScreen"}, {"caption", "Some screen"}};
  options.menu = {{"screens", os::Value::array()}, {"pushes", os::Value::array()}};
  options.menu["screens"].push_back(entry);
  options.act = [&asked](const std::string& action, const os::Value& request) {
    OS_ASSERT_MAIN_THREAD();
    asked.emplace_back(action, request);
    return action == "push" ? std::string("not registered") : std::string();
  };
  server.reset();
  server = std::make_unique<PageServer>(options, log);

  EXPECT_EQ(request("menu").json(), options.menu);
  EXPECT_EQ(request("screen", R"({"className":"PLSomeScreen"})", "POST").json()["error"], "");
  EXPECT_EQ(request("push", R"({"type":"1","tapped":true})", "POST").json()["error"],
            "not registered");
  EXPECT_EQ(request("screen", "[1]", "POST").status, 400);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].first, "screen");
  EXPECT_EQ(asked[0].second["className"], "PLSomeScreen");
  EXPECT_EQ(asked[1].first, "push");
  EXPECT_EQ(asked[1].second["tapped"], true);
}

}  // namespace
