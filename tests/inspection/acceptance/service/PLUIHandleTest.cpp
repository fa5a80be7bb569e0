// The check-acceptance request service, and both services as the offline engine creates them by
// name.
#include <gtest/gtest.h>

#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/rx/PLRXHandle.h"
#include "tests/inspection/CheckHandlesFixture.h"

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

}  // namespace
