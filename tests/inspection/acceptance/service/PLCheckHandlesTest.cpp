// The check-acceptance and second-line request services that the offline engine creates by name.
#include <gtest/gtest.h>

#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/rx/PLRXHandle.h"
#include "tests/foundation/net/NetTest.h"

namespace {

// Each test sends real requests to the fake back-end and reads the outcome as one text. The last
// block to run decides that text, so a test can expect a block that should stay silent simply as
// "".
class CheckHandlesTest : public NetTest {
 protected:
  // Sends one call through `send` and waits until its request has let go of the blocks; answers
  // what reached them: the result's JSON, "failure: <text>", or "" when neither ran.
  static std::string outcome(
      const std::function<void(PLRequest::Success, PLRequest::Failure)>& send) {
    std::string got;
    // The local variable and the two lambdas share this token. Its use count returns to 1 only
    // when the request has destroyed both blocks, so the wait also ends for a call that runs
    // neither of them; a flag set inside the blocks would never be raised then.
    auto token = std::make_shared<int>();
    send([&, token](const os::Value& result) { got = os::toJSON(result); },
         [&, token](const std::optional<std::string>& text) {
           got = "failure: " + text.value_or("");
         });
    EXPECT_TRUE(pumpUntil([&] { return token.use_count() == 1; }));
    return got;
  }
};

TEST_F(CheckHandlesTest, CheckAcceptanceCallsPassOnDictionariesOnly) {
  const char* download = "yqxcka/cka/app/orders/download";
  const char* upload = "yqxcka/cka/app/orders/upload";
  PLUIHandle handle;
  auto body = PLUImodifyModel::model();
  body->cka_check_sys = PLcheckModifyUIModel::model();
  // Only this one member of the body is filled, and the JSON expected below holds nothing else.
  body->cka_check_sys->last_modified_time = 12;

  backend.reply(download, R"({"success":1,"result":{"cka_order":[]}})");
  EXPECT_EQ(outcome([&](auto s, auto f) { handle.fetchUIManageDataUpdateByModel(body, s, f); }),
            R"({"cka_order":[]})");
  auto sent = backend.lastRequest(download);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_EQ(sent->json(), *os::parseJSON(R"({"cka_check_sys":{"last_modified_time":12}})"));

  // The envelope reports success but its result is a list, so neither block runs and the outcome
  // stays "".
  backend.reply(download, R"({"success":1,"result":[]})");
  EXPECT_EQ(outcome([&](auto s, auto f) { handle.fetchUIManageDataUpdateByModel(body, s, f); }),
            "");

  backend.reply(upload, R"({"success":0,"error":"上传失败"})");
  EXPECT_EQ(outcome([&](auto s, auto f) {
              handle.fetchUIManageDataInsertByModel(PLUIRequestModel::model(), s, f);
            }),
            "failure: 上传失败");
}

TEST_F(CheckHandlesTest, SecondLineCallsPickThePathFromTheBodyAndPassResultsOnAsTheyCome) {
  const char* update = "yqxcka/rx/app/getRxCkaUpdateData";
  const char* upload = "yqxcka/rx/app/upload";
  PLRXHandle handle;
  // Unlike the check-acceptance service, this one hands a list or a bare text to the success block
  // unchanged.
  backend.reply(update, R"({"success":1,"result":[1]})");
  EXPECT_EQ(outcome([&](auto s, auto f) {
              handle.fetchRXManageDataUpdateByModel(PLmodifyRXModel::model(), s, f);
            }),
            "[1]");

  backend.reply(upload, R"({"success":1,"result":"ok"})");
  auto body = PLRXRequestModel::model();
  body->batch_id = "5";
  EXPECT_EQ(outcome([&](auto s, auto f) { handle.fetchRXManageDataInsertByModel(body, s, f); }),
            R"("ok")");
  // The test never sets this field: the insert call writes 2 into the caller's own body object.
  // The field is not part of the JSON sent, which holds batch_id alone.
  EXPECT_EQ(body->requsteTpye, 2);
  EXPECT_EQ(backend.lastRequest(upload)->json(), *os::parseJSON(R"({"batch_id":"5"})"));
}

TEST_F(CheckHandlesTest, TheStorageLayerCreatesTheHandlesByName) {
  // An unknown name yields a null handle.
  EXPECT_FALSE(PLBatchSyncHandle::create("PLNoSuchHandle"));
  // Each result names its service, so the text that comes back shows which concrete handle the
  // name produced. The calls below go through the common interface and never mention the concrete
  // class.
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
