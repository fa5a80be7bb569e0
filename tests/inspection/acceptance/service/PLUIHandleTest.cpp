// The check-acceptance request service, and both services as the offline engine creates them by
// name.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "inspection/rx/PLRXHandle.h"
#include "platform/os/MainQueue.h"
#include "tests/inspection/CheckHandlesFixture.h"
#include "tests/support/foundation/Session.h"

namespace {

TEST_F(CheckHandlesTest, CheckAcceptanceCallsPassOnDictionariesOnly) {
  const char* download = "yqxcka/cka/app/orders/download";
  const char* upload = "yqxcka/cka/app/orders/upload";
  PLUIHandle handle;
  auto body = PLUImodifyModel::model();
  body->cka_check_sys = PLcheckModifyUIModel::model();
  body->cka_check_sys->last_modified_time = 12;

  backend.reply(download, R"({"success":1,"result":{"cka_order":[]}})");
  EXPECT_EQ(outcome([&](auto s, auto f) { handle.fetchUIManageDataUpdateByModel(body, s, f); }),
            R"({"cka_order":[]})");
  auto sent = backend.lastRequest(download);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_EQ(sent->json(), *os::parseJSON(R"({"cka_check_sys":{"last_modified_time":12}})"));

  backend.reply(download, R"({"success":1,"result":[]})");
  EXPECT_EQ(outcome([&](auto s, auto f) { handle.fetchUIManageDataUpdateByModel(body, s, f); }),
            "");

  backend.reply(upload, R"({"success":0,"error":"上传失败"})");
  EXPECT_EQ(outcome([&](auto s, auto f) {
              handle.fetchUIManageDataInsertByModel(PLUIRequestModel::model(), s, f);
            }),
            "failure: 上传失败");
}

TEST_F(CheckHandlesTest, TheStorageLayerCreatesTheHandlesByName) {
  EXPECT_FALSE(PLBatchSyncHandle::create("PLNoSuchHandle"));
  backend.reply("yqxcka/cka/app/orders/download", R"({"success":1,"result":{"from":"cka"}})");
  backend.reply("yqxcka/rx/app/upload", R"({"success":1,"result":{"from":"rx"}})");

  auto check = PLBatchSyncHandle::create(PLBatchSyncHandle::kCheckAcceptance);
  ASSERT_TRUE(check);
  EXPECT_EQ(outcome([&](auto s, auto f) {
              check->fetchManageDataUpdateByModel(PLUImodifyModel::model(), s, f);
            }),
            R"({"from":"cka"})");
  auto secondLine = PLBatchSyncHandle::create(PLBatchSyncHandle::kSecondLine);
  ASSERT_TRUE(secondLine);
  EXPECT_EQ(outcome([&](auto s, auto f) {
              secondLine->fetchManageDataInsertByModel(PLRXRequestModel::model(), s, f);
            }),
            R"({"from":"rx"})");
}

TEST_F(CheckHandlesTest, ProjectManagersComeKeptFirstThenFreshAndFailOnlyWithoutAKeptCopy) {
  signInUser("A1");
  const char* path = "yqxcka/cka/app/project-manager";
  auto handle = std::make_shared<PLUIHandle>();
  // In order: the first two start without a kept copy, and the good answer of the second is kept.
  struct Case {
    const char* what;
    const char* reply;
    std::vector<std::string> delivered;
  };
  const Case cases[] = {
      {"nothing kept, failure", R"({"success":0,"error":"无权限"})", {"failure: 无权限"}},
      {"nothing kept, answer",
       R"({"success":1,"result":[{"project_id":"P1"}]})",
       {R"([{"project_id":"P1"}])"}},
      {"kept, answer",
       R"({"success":1,"result":[{"project_id":"P2"}]})",
       {R"([{"project_id":"P1"}])", R"([{"project_id":"P2"}])"}},
      {"kept, failure", R"({"success":0,"error":"无权限"})", {R"([{"project_id":"P2"}])"}},
      {"kept, not an array",
       R"({"success":1,"result":{"project_id":"P3"}})",
       {R"([{"project_id":"P2"}])", R"({"project_id":"P3"})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    backend.reply(path, c.reply);
    std::vector<std::string> delivered;
    handle->fetchProjectManager(
        PLUIManagerModel::model(),
        [&](const os::Value& result) { delivered.push_back(os::toJSON(result)); },
        [&](const std::optional<std::string>& text) {
          delivered.push_back("failure: " + text.value_or(""));
        });
    ASSERT_TRUE(pumpUntil([&] { return delivered.size() >= c.delivered.size(); }));
    ASSERT_TRUE(requestsSettled());
    EXPECT_EQ(delivered, c.delivered);
    auto sent = backend.lastRequest(path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->json(), os::Value::object());
  }
}

TEST_F(CheckHandlesTest, PageAddressesAskByTypeAndAnswerOffTheMainThread) {
  auto handle = std::make_shared<PLUIHandle>();
  struct Case {
    const char* path;
    std::function<void(PLUIHandle::PageResult, PLUIHandle::Failure)> send;
    const char* type;
  };
  const Case cases[] = {
      {"uaa/app/dashboard", [&](auto r, auto f) { handle->homeToGetDashboard("0", r, f); }, "0"},
      {"uaa/app/getQuickBiUrl4App",
       [&](auto r, auto f) { handle->homeToGetQuickBiUrl4App("3", r, f); }, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    backend.reply(c.path, R"({"success":1,"result":"https://page.example/x"})");
    std::atomic<bool> done{false};
    std::atomic<bool> onMain{true};
    std::string address;
    c.send(
        [&](const os::Value& result) {
          onMain = os::MainQueue::isMainThread();
          address = os::stringOr(result);
          done = true;
          os::MainQueue::async([] {});  // wakes the waiting main queue
        },
        [&](const std::optional<std::string>&) { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    EXPECT_EQ(address, "https://page.example/x");
    EXPECT_FALSE(onMain.load());
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->query, std::string("type=") + c.type);

    backend.reply(c.path, R"({"success":0,"error":"暂无权限"})");
    std::optional<std::string> failure;
    done = false;
    c.send([&](const os::Value&) { done = true; },
           [&](const std::optional<std::string>& text) {
             failure = text;
             done = true;
           });
    ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    EXPECT_EQ(failure, "暂无权限");
  }
}

}  // namespace
