// The upgrade server's protocol: server choice, the paths' headers and parameters, the envelope
// and the preconditions, for both managers.
#include <string>
#include <vector>

#include "tests/shell/upgrade/UpgradeFixture.h"

namespace {

using Error = std::optional<PLVersionUpgradeError>;

class PLVersionUpgradeRequestTest : public UpgradeFixture {
 protected:
  struct Check {
    bool done = false;
    bool updated = false;
    std::optional<std::string> version;
    Error error;
  };
  template <typename Manager>
  Check check(bool alert = false) {
    Check c;
    Manager::checkVersionUpgradeWithAlert(
        alert, [&](bool updated, const std::optional<std::string>& version, const Error& error) {
          c = {true, updated, version, error};
        });
    waitFor([&] { return c.done; });
    return c;
  }
  struct Data {
    bool done = false;
    os::Value data;
    Error error;
  };
  static PLVersionUpgradeDataCompletion into(Data& d) {
    return [&d](const os::Value& data, const Error& error) { d = {true, data, error}; };
  }
};

TEST_F(PLVersionUpgradeRequestTest, ServerEnvChoosesTheServerPerTwin) {
  struct Case {
    std::optional<std::string> env;
    std::string native;
    std::string pageRuntime;
  };
  const std::string test = h->backend.baseUrl();
  const std::vector<Case> cases = {
      {"test", test, test},
      {"prod", "https://prod.example/", "https://prod.example/"},
      {"prep", "https://prod.example/", "https://prep.example/"},
      {"staging", "https://prod.example/", ""},
      {std::nullopt, "https://prod.example/", ""},
  };
  for (const auto& c : cases) {
    if (c.env)
      config["ServerEnv"] = *c.env;
    else
      config.erase("ServerEnv");
    writeConfig();
    relaunch();
    PLVersionUpgradeManager::initSDK();
    XOGPLWXVersionUpgradeManager::initSDK();
    EXPECT_EQ(PLVersionUpgradeManager::shareManager().serverUrlStr(), c.native)
        << c.env.value_or("(none)");
    EXPECT_EQ(XOGPLWXVersionUpgradeManager::shareManager().serverUrlStr(), c.pageRuntime)
        << c.env.value_or("(none)");
    EXPECT_TRUE(PLVersionUpgradeManager::shareManager().alert());
  }
}

TEST_F(PLVersionUpgradeRequestTest, TheCheckSendsJsonWithTwoHeadersAndTheDeviceIdOnlyFromPages) {
  PLVersionUpgradeManager::initSDK();
  XOGPLWXVersionUpgradeManager::initSDK();
  os::UserDefaults::standard().setString("UDID", "1767225600000ABCDEFGH");
  os::UserDefaults::standard().setString("PLPatchPkgVersion", "7");
  offer(os::Value::object());
  check<PLVersionUpgradeManager>();
  check<XOGPLWXVersionUpgradeManager>();
  auto sent = h->backend.requests(kCheckPath);
  ASSERT_EQ(sent.size(), 2u);
  os::Value expected = {{"appId", "app-1"},
                        {"appVersion", "2.3.0-7"},
                        {"platform", "IOS"},
                        {"envType", "prod"},
                        {"versionLock", "lock-1"}};
  EXPECT_EQ(sent[0].json(), expected);
  expected["UDID"] = "1767225600000ABCDEFGH";
  EXPECT_EQ(sent[1].json(), expected);
  for (const auto& request : sent) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("Accept-Language"), "zh-Hans-US;q=1, en;q=0.9");
    EXPECT_FALSE(request.header("Cookie"));
    EXPECT_FALSE(request.header("Authorization"));
    EXPECT_FALSE(request.header("token"));
    EXPECT_EQ(request.body.find(' '), std::string::npos);  // compact
  }
}

TEST_F(PLVersionUpgradeRequestTest, AnswersBecomeOffersOrFailuresWithTheServersText) {
  struct Case {
    const char* body;
    bool updated;
    std::optional<std::string> version;
    std::optional<PLVersionUpgradeError> error;
  };
  const std::vector<Case> cases = {
      {R"({"ret":"1","msg":"版本信息不存在","data":{"updated":1}})", false, std::nullopt,
       PLVersionUpgradeError{0, "版本信息不存在"}},
      {R"({"ret":0,"data":{"updated":1,"appUrl":"x"}})", false, std::nullopt,
       PLVersionUpgradeError{0, ""}},
      {"<html>busy</html>", false, std::nullopt, PLVersionUpgradeError{0, ""}},
      {R"({"ret":"2","msg":7})", false, std::nullopt, PLVersionUpgradeError{0, "7"}},
      {R"({"ret":"0","data":{"updated":0,"appUrl":"x"}})", false, std::nullopt, std::nullopt},
      {R"({"ret":"0","data":{"updated":1,"appUrl":null,"method":3}})", false, std::nullopt,
       PLVersionUpgradeError{10001, "下载地址不存在"}},
      {R"({"ret":"0","data":{"updated":2,"appUrl":"x","version":"2.4.0","method":3}})", true,
       "2.4.0", std::nullopt},
  };
  PLVersionUpgradeManager::initSDK();
  for (const auto& c : cases) {
    h->backend.reply(kCheckPath, std::string(c.body));
    auto result = check<PLVersionUpgradeManager>();
    EXPECT_EQ(result.updated, c.updated) << c.body;
    EXPECT_EQ(result.version, c.version) << c.body;
    EXPECT_EQ(result.error, c.error) << c.body;
  }
  // "updated" 2 is an offer for the native manager only.
  XOGPLWXVersionUpgradeManager::initSDK();
  auto pages = check<XOGPLWXVersionUpgradeManager>();
  EXPECT_FALSE(pages.updated);
  EXPECT_FALSE(pages.error);
}

TEST_F(PLVersionUpgradeRequestTest, AnUnreachableOrPlainHttpServerFailsAsARequestFailure) {
  // Plain HTTP goes only to loopback test servers; elsewhere nothing is sent.
  for (const char* server : {"http://127.0.0.1:1/", "http://upgrade.example/"}) {
    config["UpgradeServerTest"] = server;
    writeConfig();
    relaunch();
    PLVersionUpgradeManager::initSDK();
    Check c;
    PLVersionUpgradeManager::checkVersionUpgradeWithAlert(
        false, [&](bool updated, const std::optional<std::string>& version, const Error& error) {
          c = {true, updated, version, error};
        });
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return c.done; }, 10)) << server;
    EXPECT_EQ(c.error, (PLVersionUpgradeError{0, "请求失败"})) << server;
  }
}

TEST_F(PLVersionUpgradeRequestTest, PreconditionsStopTheCheckBeforeAnythingIsSent) {
  struct Case {
    const char* packageEnv;
    const char* appId;
    PLVersionUpgradeError error;
  };
  const std::vector<Case> cases = {
      {"dev", "app-1", {10003, "开发环境，升级功能已关闭"}},
      {"dev", "", {10003, "开发环境，升级功能已关闭"}},
      {"prod", "", {10004, "AppID不存在"}},
  };
  offer(os::Value::object());
  for (const auto& c : cases) {
    config["PackageEnv"] = c.packageEnv;
    config["AppID"] = c.appId;
    writeConfig();
    relaunch();
    PLVersionUpgradeManager::initSDK();
    std::optional<Error> got;
    PLVersionUpgradeManager::checkVersionUpgradeWithAlert(
        false, [&](bool, const std::optional<std::string>&, const Error& e) { got = e; });
    ASSERT_TRUE(got) << "at once, on the calling thread";
    EXPECT_EQ(*got, c.error);
    Data d;
    PLVersionUpgradeManager::checkVersion(into(d));
    EXPECT_TRUE(d.done);
    EXPECT_EQ(d.error, c.error);
  }
  h->pump();
  EXPECT_TRUE(h->backend.requests(kCheckPath).empty());

  // The list queries know no precondition: sent in a development build too.
  h->backend.reply(kListPath, R"({"ret":"0","data":[1]})");
  Data list;
  PLVersionUpgradeManager::getAfterVersionInfoList("2.0.0", "1", into(list));
  waitFor([&] { return list.done; });
  EXPECT_EQ(list.data, os::Value::array({1}));
}

TEST_F(PLVersionUpgradeRequestTest, ListQueriesSendTheirFormsAndRefuseMissingVersions) {
  PLVersionUpgradeManager::initSDK();
  h->backend.reply(kListPath, R"({"ret":"0","data":{"list":[]}})");
  Data specific, interval, after;
  PLVersionUpgradeManager::getSpecificVersionInfoList("2.1.0", "1", into(specific));
  PLVersionUpgradeManager::getIntervalVersionInfoListWithStartVer("2.0.0", "2.2.0", "0",
                                                                  into(interval));
  PLVersionUpgradeManager::getAfterVersionInfoList("2.0.0", "1", into(after));
  waitFor([&] { return specific.done && interval.done && after.done; });
  EXPECT_EQ(specific.data, (os::Value{{"list", os::Value::array()}}));
  auto sent = h->backend.requests(kListPath);
  ASSERT_EQ(sent.size(), 3u);
  auto byKey = [&](const char* key) {
    for (const auto& r : sent)
      if (r.json().contains(key)) return r.json();
    return os::Value();
  };
  EXPECT_EQ(byKey("appVersion"), (os::Value{{"platform", "IOS"},
                                            {"appId", "app-1"},
                                            {"appVersion", "2.1.0"},
                                            {"isFindIncrement", "1"},
                                            {"envType", "prod"}}));
  EXPECT_EQ(byKey("appVersionStart"), (os::Value{{"platform", "IOS"},
                                                 {"appId", "app-1"},
                                                 {"appVersionStart", "2.0.0"},
                                                 {"appVersionEnd", "2.2.0"},
                                                 {"isFindIncrement", "0"},
                                                 {"envType", "prod"}}));
  EXPECT_EQ(byKey("appVersionAfter"), (os::Value{{"platform", "IOS"},
                                                 {"appId", "app-1"},
                                                 {"appVersionAfter", "2.0.0"},
                                                 {"isFindIncrement", "1"},
                                                 {"envType", "prod"}}));

  const PLVersionUpgradeError noVersion{10000, "版本号错误，查询不到版本信息"};
  const PLVersionUpgradeError noInterval{10000, "起止版本号错误，查询不到版本信息"};
  Data a, b, c, d;
  PLVersionUpgradeManager::getSpecificVersionInfoList("", "1", into(a));
  PLVersionUpgradeManager::getAfterVersionInfoList("", "1", into(b));
  PLVersionUpgradeManager::getIntervalVersionInfoListWithStartVer("", "2.0", "1", into(c));
  PLVersionUpgradeManager::getIntervalVersionInfoListWithStartVer("2.0", "", "1", into(d));
  EXPECT_EQ(a.error, noVersion);
  EXPECT_EQ(b.error, noVersion);
  EXPECT_EQ(c.error, noInterval);
  EXPECT_EQ(d.error, noInterval);
  h->pump();
  EXPECT_EQ(h->backend.requests(kListPath).size(), 3u);
}

TEST_F(PLVersionUpgradeRequestTest, GrayTagReportsKeepTheFirstDeviceIdAndDropMissingTags) {
  XOGPLWXVersionUpgradeManager::initSDK();
  h->backend.reply(kGrayPath, R"({"ret":"0","data":null})");
  auto report = [&](const os::Value& info) {
    bool done = false;
    Error error;
    XOGPLWXVersionUpgradeManager::reportAppInfo(info, [&](const Error& e) {
      error = e;
      done = true;
    });
    waitFor([&] { return done; });
    EXPECT_FALSE(error);
  };
  report({{"alias", "zhang"}, {"tags", {"east", "pm"}}});
  report({{"alias", "zhang"}});
  auto sent = h->backend.requests(kGrayPath);
  ASSERT_EQ(sent.size(), 2u);
  const std::string id = sent[0].json().value("UDID", "");
  EXPECT_EQ(id.size(), 13u + 8u);  // milliseconds since 1970, then 8 characters
  EXPECT_EQ(id.substr(0, 13), "1767225600000");
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
  EXPECT_EQ(sent[0].json(), (os::Value{{"appId", "app-1"},
                                       {"appVersion", "2.3.0"},
                                       {"platform", "IOS"},
                                       {"UDID", id},
                                       {"alias", "zhang"},
                                       {"tags", "east,pm"}}));
  EXPECT_EQ(sent[1].json().value("UDID", ""), id);
  EXPECT_FALSE(sent[1].json().contains("tags"));
  EXPECT_FALSE(os::UserDefaults::standard().hasKey("tags"));

  // Not a dictionary: nothing is sent and nothing answers.
  bool called = false;
  XOGPLWXVersionUpgradeManager::reportAppInfo(os::Value("zhang"),
                                              [&](const Error&) { called = true; });
  h->pump();
  EXPECT_FALSE(called);
  EXPECT_EQ(h->backend.requests(kGrayPath).size(), 2u);
}

}  // namespace
