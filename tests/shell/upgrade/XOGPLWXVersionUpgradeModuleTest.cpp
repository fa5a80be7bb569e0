// The page-script module "xog_updateModule", called as pages call it.
#include <string>
#include <vector>

#include "platform/device/ScriptRuntime.h"
#include "shell/upgrade/XOGPLWXVersionUpgradeModule.h"
#include "tests/shell/upgrade/UpgradeFixture.h"

namespace {

class XOGPLWXVersionUpgradeModuleTest : public UpgradeFixture {
 protected:
  void SetUp() override {
    UpgradeFixture::SetUp();
    XOGPLWXVersionUpgradeManager::initSDK();
    os::ScriptRuntime::shared().initEnvironment();
  }
  struct Received {
    os::Value result;
    bool keepAlive;
  };
  // Calls the operation from a page with a callback that records what it gets.
  std::shared_ptr<std::vector<Received>> call(const std::string& operation,
                                              std::vector<os::ScriptArgument> values) {
    auto received = std::make_shared<std::vector<Received>>();
    values.push_back(
        std::make_shared<os::ScriptCallback>([received](const os::Value& v, bool alive) {
          received->push_back({v, alive});
        }));
    EXPECT_TRUE(os::ScriptRuntime::shared().callModule("page-1", "xog_updateModule", operation,
                                                       std::move(values)));
    return received;
  }
};

TEST_F(XOGPLWXVersionUpgradeModuleTest, IsOnThePluginListWithItsOperations) {
  const std::vector<std::string> names = {"checkVersion",
                                          "getAfterVersionInfoList",
                                          "getIntervalVersionInfoList",
                                          "getSpecificVersionInfoList",
                                          "performVersionUpgrade",
                                          "reportAppInfo"};
  EXPECT_EQ(os::ScriptRuntime::shared().operationsOf("xog_updateModule"), names);
  // Scripts name each native operation by its first piece.
  std::vector<std::string> selectors;
  for (const auto& op : XOGPLWXVersionUpgradeModule().exportedOperations())
    selectors.push_back(op.selector);
  EXPECT_EQ(selectors,
            (std::vector<std::string>{
                "reportAppInfo:callback:", "checkVersion:", "performVersionUpgrade:",
                "getSpecificVersionInfoList:callback:", "getIntervalVersionInfoList:callback:",
                "getAfterVersionInfoList:callback:"}));
}

TEST_F(XOGPLWXVersionUpgradeModuleTest, MissingVersionOptionsAnswerAtOnce) {
  struct Case {
    const char* operation;
    os::Value options;
    const char* code;
    const char* msg;
  };
  const std::vector<Case> cases = {
      {"getSpecificVersionInfoList", os::Value::object(), "10000", "版本号为空，无法查询版本信息"},
      {"getSpecificVersionInfoList", {{"appVersion", ""}}, "10000", "版本号为空，无法查询版本信息"},
      {"getSpecificVersionInfoList",
       {{"appVersion", {"2.0"}}},
       "10000",
       "版本号为空，无法查询版本信息"},
      {"getIntervalVersionInfoList",
       {{"appVersionEnd", "2.2"}},
       "10001",
       "起始版本号为空，无法查询版本信息"},
      {"getIntervalVersionInfoList",
       {{"appVersionStart", "2.0"}},
       "10002",
       "截止版本号为空，无法查询版本信息"},
      {"getIntervalVersionInfoList", os::Value("2.0"), "10001", "起始版本号为空，无法查询版本信息"},
      {"getAfterVersionInfoList",
       {{"appVersionAfter", true}},
       "10003",
       "版本号为空，无法查询版本信息"},
  };
  for (const auto& c : cases) {
    auto got = call(c.operation, {c.options});
    ASSERT_EQ(got->size(), 1u) << c.operation << " " << c.options.dump();
    EXPECT_EQ((*got)[0].result, (os::Value{{"code", c.code}, {"msg", c.msg}}));
    EXPECT_FALSE((*got)[0].keepAlive);
  }
  h->pump();
  EXPECT_TRUE(h->backend.requests(kListPath).empty());
}

TEST_F(XOGPLWXVersionUpgradeModuleTest, ListQueriesTakeNumbersAsTextAndDefaultTheFlag) {
  h->backend.reply(kListPath, R"({"ret":"0","data":[{"version":"2.1"}]})");
  auto got = call("getSpecificVersionInfoList", {os::Value{{"appVersion", 2}}});
  auto after = call("getAfterVersionInfoList",
                    {os::Value{{"appVersionAfter", "2.0"}, {"isFindIncrement", 1}}});
  waitFor([&] { return got->size() == 1 && after->size() == 1; });
  EXPECT_EQ((*got)[0].result,
            (os::Value{{"code", "0"}, {"data", {{{"version", "2.1"}}}}, {"msg", "成功"}}));
  // Both queries went out at once, so they may arrive in either order.
  auto sent = h->backend.requests(kListPath);
  ASSERT_EQ(sent.size(), 2u);
  if (!sent[0].json().contains("appVersion")) std::swap(sent[0], sent[1]);
  EXPECT_EQ(sent[0].json()["appVersion"], "2");
  EXPECT_EQ(sent[0].json()["isFindIncrement"], "0");
  EXPECT_EQ(sent[1].json()["appVersionAfter"], "2.0");
  EXPECT_EQ(sent[1].json()["isFindIncrement"], "1");
}

TEST_F(XOGPLWXVersionUpgradeModuleTest, CheckVersionHandsOnTheDataOrTheFailureText) {
  FakeBackend::Reply ok, refused;
  ok.body = R"({"ret":"0","data":{"updated":0}})";
  refused.body = R"({"ret":"1","msg":"应用不存在"})";
  h->backend.replyOnce(kCheckPath, ok);
  h->backend.replyOnce(kCheckPath, refused);
  auto answered = call("checkVersion", {});
  waitFor([&] { return answered->size() == 1; });
  auto failed = call("checkVersion", {});
  waitFor([&] { return failed->size() == 1; });
  EXPECT_EQ((*answered)[0].result,
            (os::Value{{"code", "0"}, {"data", {{"updated", 0}}}, {"msg", "成功"}}));
  EXPECT_EQ((*failed)[0].result, (os::Value{{"code", "0"}, {"msg", "应用不存在"}}));
  EXPECT_FALSE((*failed)[0].keepAlive);
}

TEST_F(XOGPLWXVersionUpgradeModuleTest, PerformVersionUpgradeReportsDownloadProgressThenNothing) {
  std::string big(300000, 'p');
  auto package = servePackage("pkg/p7.zip", testZipBytes({{"index.js", "patched", std::nullopt},
                                                          {"big.bin", big, std::nullopt}}));
  offer(patchOffer(package, true, "2.3.0-7"));
  fetchOffer<XOGPLWXVersionUpgradeManager>();
  auto got = call("performVersionUpgrade", {});
  waitFor([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); });
  h->advance(1.0);
  ASSERT_FALSE(got->empty());
  for (const auto& r : *got) {
    EXPECT_EQ(r.result["code"], "0");
    EXPECT_EQ(r.result["msg"], "下载中");
    EXPECT_TRUE(r.result["data"]["process"].is_string());
    EXPECT_TRUE(r.result["data"]["completedUnitCount"].is_string());
    EXPECT_TRUE(r.result["data"]["totalUnitCount"].is_string());
    EXPECT_TRUE(r.keepAlive);
  }
  // The last report is the whole package; the install that follows reports nothing.
  EXPECT_EQ(got->back().result["data"]["process"], "100");
  EXPECT_EQ(got->back().result["data"]["totalUnitCount"],
            got->back().result["data"]["completedUnitCount"]);
  EXPECT_EQ(liveFile("index.js"), "patched");
}

TEST_F(XOGPLWXVersionUpgradeModuleTest, PerformVersionUpgradeFailuresKeepTheCallbackAlive) {
  auto got = call("performVersionUpgrade", {});
  ASSERT_EQ(got->size(), 1u);
  EXPECT_EQ((*got)[0].result, (os::Value{{"code", "10002"}, {"msg", "没有发现新版本"}}));
  EXPECT_TRUE((*got)[0].keepAlive);
}

TEST_F(XOGPLWXVersionUpgradeModuleTest, ReportAppInfoAnswersOnlyForAnInfoObject) {
  h->backend.reply(kGrayPath, R"({"ret":"0"})");
  auto ignored = call("reportAppInfo", {os::Value("alias")});
  auto reported = call("reportAppInfo", {os::Value{{"alias", "li"}, {"tags", {"a"}}}});
  waitFor([&] { return reported->size() == 1; });
  EXPECT_TRUE(ignored->empty());
  EXPECT_EQ((*reported)[0].result,
            (os::Value{{"code", "0"}, {"msg", "成功"}, {"data", os::Value::object()}}));
  EXPECT_EQ(h->backend.requests(kGrayPath).size(), 1u);
}

}  // namespace
