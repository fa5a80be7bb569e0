// The second-line request service.
#include "inspection/rx/PLRXHandle.h"

#include <gtest/gtest.h>

#include "tests/inspection/CheckHandlesFixture.h"

namespace {

// Each call has its own path, and outcome() gives what the success callback received: the bare
// result, without the envelope around it.
TEST_F(CheckHandlesTest, SecondLineCallsPickThePathFromTheBodyAndPassResultsOnAsTheyCome) {
  const char* update = "yqxcka/rx/app/getRxCkaUpdateData";
  const char* upload = "yqxcka/rx/app/upload";
  PLRXHandle handle;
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
  // The call itself sets the type on the caller's body.
  EXPECT_EQ(body->requsteTpye, 2);
  // The type is not sent: the JSON holds just the field that was filled. Comparing parsed values
  // keeps key order and spacing out of it.
  EXPECT_EQ(backend.lastRequest(upload)->json(), *os::parseJSON(R"({"batch_id":"5"})"));
}

TEST_F(CheckHandlesTest, TheSecondLineBatchListIsAPlainGetWhoseResultIsPassedOn) {
  const char* list = "yqxcka/rx/app/getBatchListByAppAccount";
  PLRXHandle handle;
  // The 7 and the "x" are not batch rows, yet they must come through: the service neither filters
  // nor converts the list.
  const char* result = R"([{"batchBuildingId":"5_6","dbUrl":"/outer/6.db"},7,"x"])";
  backend.reply(list, std::string(R"({"success":1,"result":)") + result + "}");
  auto body = PLRXRequestModel::model();
  // Starts at 2 so that the 0 expected afterwards proves the call reset it.
  body->requsteTpye = 2;
  EXPECT_EQ(outcome([&](auto s, auto f) { handle.fetchRXBatchInfoDataByModel(body, s, f); }),
            os::toJSON(*os::parseJSON(result)));
  EXPECT_EQ(body->requsteTpye, 0);
  const auto sent = backend.lastRequest(list);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "GET");
  EXPECT_EQ(sent->query, "");

  // An answer with success 0 goes to the failure callback with its error text.
  backend.reply(list, R"({"success":0,"error":"no"})");
  EXPECT_EQ(outcome([&](auto s, auto f) {
              handle.fetchRXBatchInfoDataByModel(PLRXRequestModel::model(), s, f);
            }),
            "failure: no");
}

}  // namespace
