/*
 * Queries the batch list through PLInfoListControl against a scripted backend and checks that each
 * reply ends either in one call of the completion or in a toast. Each case sets the reply, starts
 * the query, pumps until one of the two outcomes appears, then compares the rows, the toasts and
 * the request that was sent.
 */
#include <gtest/gtest.h>

#include "foundation/hooks/PLUIServices.h"
#include "storage/db/PLInfoListControl.h"
#include "tests/foundation/net/NetTest.h"

namespace {

constexpr const char* kBatchListPath = "app/hi/hiManage/getHiBatchByAppAccount";

using InfoListServerTest = NetTest;

TEST_F(InfoListServerTest, BatchListFromTheServerOrAToast) {
  struct Case {
    const char* reply;
    int rows;           // rows handed to the completion, -1 when it must not be called
    const char* keys;   // their batch-building ids
    const char* toast;  // "" when none
  };
  // The first reply lists three entries, one of them a plain string. That one is skipped without
  // spoiling the others, which leaves 2 rows.
  const Case cases[] = {
      {R"({"success":1,"result":{"buildingList":[
          {"batchBuildingId":"7001","batchId":12,"building":3,"buildName":"3号楼","status":1},
          "not a row",
          {"batchBuildingId":"7002","batchId":12,"building":4}]}})",
       2, "7001 7002", ""},
      {R"({"success":1,"result":{}})", 0, "", ""},
      {R"({"success":0,"error":"账号无批次权限"})", -1, "", "账号无批次权限"},
  };
  std::vector<std::string> toasts;
  PLUIServices::install([&](const std::string& text) { toasts.push_back(text); }, {});
  for (const auto& c : cases) {
    toasts.clear();
    backend.reply(kBatchListPath, c.reply);
    // The backend's record of requests grows from case to case, so the test expects one more than
    // this count.
    const auto before = backend.requests(kBatchListPath).size();
    int calls = 0;
    PLInfoListControl::Rows rows;
    // The test keeps no pointer to the control past this statement, so a query still under way has
    // to keep what it needs alive itself.
    std::make_shared<PLInfoListControl>()->queryWithType(3, [&](const PLInfoListControl::Rows& r) {
      ++calls;
      rows = r;
    });
    ASSERT_TRUE(pumpUntil([&] { return calls > 0 || !toasts.empty(); })) << c.reply;
    EXPECT_EQ(calls, c.rows < 0 ? 0 : 1) << c.reply;
    EXPECT_EQ(static_cast<int>(rows.size()), std::max(c.rows, 0)) << c.reply;
    std::string keys;
    for (const auto& row : rows)
      keys += (keys.empty() ? "" : " ") + row->batchBuildingId.value_or("");
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(toasts, c.toast[0] ? std::vector<std::string>{c.toast} : std::vector<std::string>{})
        << c.reply;
    const auto sent = backend.requests(kBatchListPath);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_NE(sent.back().body.find("recordType=3"), std::string::npos) << sent.back().body;
  }
}

}  // namespace
