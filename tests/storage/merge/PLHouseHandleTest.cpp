#include <gtest/gtest.h>
#include <algorithm>

#include "storage/merge/PLHouseHandle.h"
#include "tests/foundation/net/NetTest.h"

namespace {

class HouseHandleTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto user = PLUserModel::model();
    user->accountId = "u7";
    PLSingleton::shareInstance().setUser(user);
  }

  // Waits until the requests whose blocks hold a copy of `token` have finished and let go of
  // them, whether or not a block ran.
  static bool finished(const std::shared_ptr<int>& token) {
    return pumpUntil([&] { return token.use_count() == 1; });
  }
  bool arrived(const std::string& path, std::size_t count) {
    return pumpUntil([&] { return backend.requests(path).size() >= count; });
  }
  static std::string pending(const char* kind) {
    return os::fs::join(PLDocumentsPath(), std::string("record/") + kind + "/u7.text");
  }
  static std::shared_ptr<PLCheckHouseHomeDeliveryRequestModel> record(const char* id,
                                                                      const char* action,
                                                                      std::int64_t time) {
    auto r = PLCheckHouseHomeDeliveryRequestModel::model();
    r->id = id;
    r->action = action;
    r->time = time;
    return r;
  }
};

TEST_F(HouseHandleTest, SyncCallsHandOnlyDictionaryResultsToSuccess) {
  struct Case {
    const char* reply;
    const char* success;  // the result success got, or "" when it was not called
    const char* failure;  // the text failure got, or ""
  };
  const Case cases[] = {
      {R"({"success":1,"result":{"hi_order":[]}})", R"({"hi_order":[]})", ""},
      {R"({"success":1,"result":[1,2]})", "", ""},
      {R"({"success":0,"error":"批次已关闭"})", "", "批次已关闭"},
  };
  PLHouseHandle handle;
  for (const auto& c : cases) {
    backend.reply("app/hi/hiManage/hiDataUpdate", c.reply);
    backend.reply("app/hi/hiManage/hiDataInsert", c.reply);
    std::vector<std::string> successes, failures;
    auto token = std::make_shared<int>();
    PLRequest::Success onSuccess = [&, token](const os::Value& result) {
      successes.push_back(os::toJSON(result));
    };
    PLRequest::Failure onFailure = [&, token](const std::optional<std::string>& text) {
      failures.push_back(text.value_or(""));
    };
    handle.fetchHouseHiManageDataUpdateByModel(PLBuildingmodifyModel::model(), onSuccess,
                                               onFailure);
    handle.fetchHouseHiManageDataInsertByModel(PLHouseRequestModel::model(), onSuccess, onFailure);
    onSuccess = nullptr;
    onFailure = nullptr;
    ASSERT_TRUE(finished(token)) << c.reply;
    const auto expected = [](const char* text) {
      return *text ? std::vector<std::string>{text, text} : std::vector<std::string>{};
    };
    EXPECT_EQ(successes, expected(c.success)) << c.reply;
    EXPECT_EQ(failures, expected(c.failure)) << c.reply;
  }
  auto upload = backend.lastRequest("app/hi/hiManage/hiDataInsert");
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->method, "POST");
  EXPECT_EQ(upload->json(), *os::parseJSON(R"({"isRemoteInspection":0})"));
}

TEST_F(HouseHandleTest, BatchListGoesAsFormFieldsAndCostCheckAnswersArraysOnly) {
  backend.reply("app/hi/hiManage/getHiBatchByAppAccount",
                R"({"success":1,"result":{"buildingList":[]}})");
  auto body = PLHouseRequestModel::model();
  body->recordType = "2";
  body->isRemoteInspection = 1;
  os::Value list;
  PLHouseHandle().fetchHouseHiBatchInfoDataByModel(body, [&](const os::Value& r) { list = r; });
  ASSERT_TRUE(pumpUntil([&] { return !list.is_null(); }));
  auto sent = backend.lastRequest("app/hi/hiManage/getHiBatchByAppAccount");
  ASSERT_TRUE(sent);
  EXPECT_NE(sent->body.find("recordType=2"), std::string::npos);
  EXPECT_NE(sent->body.find("isRemoteInspection=1"), std::string::npos);

  std::vector<os::Value> answers;
  for (const char* reply :
       {R"({"success":1,"result":{"cost":1}})", R"({"success":1,"result":[{"cost":1}]})"}) {
    backend.reply("app/hi/adjust/csOrderDelCostCheck", reply);
    PLHouseHandle().fetchHouseProblemOrderDeleteCostCheck(
        PLRequestRootModel::model(), [&](const os::Value& r) { answers.push_back(r); },
        [](const std::optional<std::string>&) {});
    const std::size_t before = answers.size();
    ASSERT_TRUE(pumpUntil([&] { return answers.size() > before; }));
  }
  EXPECT_EQ(os::toJSON(os::Value(answers)), R"([null,[{"cost":1}]])");
}

TEST_F(HouseHandleTest, PendingStatusRecordsWaitUntilASendSucceeds) {
  // Nothing waits and nothing is given: no request, no file.
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(1, nullptr);
  EXPECT_TRUE(backend.requests().empty());
  EXPECT_FALSE(os::fs::exists(pending("reception")));

  backend.reply("app/hi/recordOnline/reception", R"({"success":0,"error":"网络异常"})");
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(1,
                                                                       record("5", "doing", 100));
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(1,
                                                                       record("6", "doing", 200));
  // The same id and action again replaces the stored one and goes last; another action stays.
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(1,
                                                                       record("5", "doing", 300));
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(1, record("5", "done", 400));
  ASSERT_TRUE(arrived("app/hi/recordOnline/reception", 4));
  const char* waiting =
      R"([{"action":"doing","id":"6","time":200},{"action":"doing","id":"5","time":300},)"
      R"({"action":"done","id":"5","time":400}])";
  EXPECT_EQ(os::toJSON(*os::plist::readFile(pending("reception"))), waiting);
  // Each call sent what waited at its time; the four sends run side by side and may reach the
  // server in any order, so the newest set is looked for among them.
  const auto sent = backend.requests("app/hi/recordOnline/reception");
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(),
                          [&](const auto& r) { return os::toJSON(r.json()) == waiting; }));

  // The next occasion sends the same records again; a success removes the file.
  backend.reply("app/hi/recordOnline/reception", R"({"success":1,"result":{}})");
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(1, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return !os::fs::exists(pending("reception")); }));
  EXPECT_EQ(backend.requests("app/hi/recordOnline/reception").size(), 5u);
  EXPECT_EQ(os::toJSON(backend.lastRequest("app/hi/recordOnline/reception")->json()), waiting);

  // Delivery records have their own path and file.
  backend.reply("app/hi/recordOnline/delivery", R"({"success":0,"error":"x"})");
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(0, record("8", "doing", 1));
  ASSERT_TRUE(arrived("app/hi/recordOnline/delivery", 1));
  EXPECT_TRUE(os::fs::exists(pending("delivery")));
  EXPECT_FALSE(os::fs::exists(pending("reception")));
  // The refused send still answers; the record stays for the next occasion.
  ASSERT_TRUE(requestsSettled());
  EXPECT_TRUE(os::fs::exists(pending("delivery")));
}

TEST_F(HouseHandleTest, AnEarlierSendsSuccessKeepsTheRecordsAddedWhileItWasOnItsWay) {
  const char* path = "app/hi/recordOnline/reception";
  const auto first = backend.holdOnce(path, {.body = R"({"success":1,"result":{}})"});
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(1, record("5", "doing", 1));
  ASSERT_TRUE(arrived(path, 1));
  // The second send carries both records and is refused; the first one's success comes after.
  backend.replyOnce(path, {.body = R"({"success":0,"error":"网络异常"})"});
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(1, record("6", "done", 2));
  ASSERT_TRUE(arrived(path, 2));
  ASSERT_TRUE(requestsSettled());
  backend.release(first);
  ASSERT_TRUE(requestsSettled());
  const auto left = os::plist::readFile(pending("reception"));
  ASSERT_TRUE(left);
  EXPECT_EQ(os::toJSON(*left), R"([{"action":"done","id":"6","time":2}])");
}

}  // namespace
