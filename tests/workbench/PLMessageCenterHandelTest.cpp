// The message centre's service: the list merge and the income-change approval query.
#include "workbench/PLMessageCenterHandel.h"

#include <gtest/gtest.h>

#include "order_centre/PLOrderCenterIncomApproveResultModel.h"
#include "platform/os/MainQueue.h"
#include "tests/support/ui/Harness.h"

namespace {

constexpr const char* kApprove = "app/scramble/appQueryCsGrabEarningsChangingTasks";

std::vector<int64_t> ids(const PLMessageCenterHandel::Records& records) {
  std::vector<int64_t> out;
  for (const auto& r : records) {
    auto m = std::dynamic_pointer_cast<PLHomeMessageListModel>(r);
    out.push_back(m && m->Id ? *m->Id : -1);
  }
  return out;
}

TEST(PLMessageCenterHandel, MergesAPageByItsNumber) {
  const auto current = PLMessageCenterHandel::mergedList(
      {}, 1, *os::parseJSON(R"({"resultList":[{"id":1},{"id":2}]})"));
  struct Case {
    int64_t pageNo;
    const char* result;
    std::vector<int64_t> ids;
  };
  for (const auto& c : {
           Case{1, R"({"resultList":[{"id":7}]})", {7}},
           Case{2, R"({"resultList":[{"id":7}]})", {1, 2, 7}},
           Case{3, R"({"resultList":[]})", {1, 2}},
           Case{1, R"({"resultList":[]})", {}},
           Case{1, R"({"resultList":null})", {1, 2}},
           Case{2, R"({"other":[]})", {1, 2}},
           Case{1, R"([{"id":9}])", {1, 2}},
           // An element that is not an object is still a (blank) message.
           Case{2, R"({"resultList":[3,{"id":"4"}]})", {1, 2, -1, 4}},
       }) {
    EXPECT_EQ(ids(PLMessageCenterHandel::mergedList(current, c.pageNo, *os::parseJSON(c.result))),
              c.ids)
        << c.pageNo << " " << c.result;
  }
}

TEST(PLMessageCenterHandel, TheApprovalQueryReplacesTheListWithItsResult) {
  Harness h;
  h.backend.reply(kApprove,
                  R"({"success":1,"result":{"approvalStatusName":"已通过","taskId":"T8",
                      "imgList":[{"imgUrl":"a.png"},{"imgUrl":"b.png"}]}})");
  auto handel = std::make_shared<PLMessageCenterHandel>();
  auto body = PLOrderCenterIncomeApproveRequestModel::model();
  body->progressId = "P42";
  bool done = false;
  handel->messageCenterIncomApproveRequest(
      body, [&] { done = true; }, nullptr);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return done; }));
  auto request = h.backend.lastRequest(kApprove);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "GET");
  EXPECT_EQ(request->query, "progressId=P42");
  ASSERT_EQ(handel->msgDataArrary().size(), 1u);
  auto result =
      std::dynamic_pointer_cast<PLOrderCenterIncomApproveResultModel>(handel->msgDataArrary()[0]);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->approvalStatusName, "已通过");
  EXPECT_EQ(result->taskId, "T8");
  ASSERT_TRUE(result->imgList);
  EXPECT_EQ(result->imgList->at(1).imgUrl, "b.png");
  EXPECT_EQ(handel->messageAt(0), nullptr);  // not a message

  h.backend.reply(kApprove, R"({"success":0,"error":"无权限"})");
  std::optional<std::string> failure;
  handel->messageCenterIncomApproveRequest(body, nullptr,
                                           [&](const auto& message) { failure = message; });
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return failure.has_value(); }));
  EXPECT_EQ(failure, "无权限");
  EXPECT_EQ(handel->msgDataArrary().size(), 1u);
}

}  // namespace
