// The contact records of calls and messages to the requester: a record the server did not take is
// kept on the device with the time of the failure, per user and mission, and sent again the next
// time the mission is opened.
#include <gtest/gtest.h>
#include <algorithm>

#include "platform/os/Clock.h"
#include "tests/missions/detail/screen/DetailScreenScene.h"

namespace {

using namespace detail_paths;

constexpr const char* kKey = PLMissionDetailViewController::kUnsentContactsKey;

os::Value stored() {
  return os::UserDefaults::standard().objectForKey(kKey);
}

std::vector<std::string> sentMarks(DetailScreenScene& s) {
  std::vector<std::string> out;
  for (const auto& r : s.h.backend.requests(kNewContact))
    out.push_back(r.json()["adviseDescrible"].get<std::string>());
  return out;
}

}  // namespace

TEST(PLMissionDetailContactRecords, AFailedMarkIsKeptOnceWithTheTimeOfItsFirstFailure) {
  const std::string kept = "已电话联系张*，提交失败时间：2021-03-05 14:07:09";
  const os::Value keptValue = os::Value::parse(R"({"A11001":[")" + kept + R"("]})");
  DetailScreenScene s;
  os::Clock::setVirtualNow(1614924429);  // 2021-03-05 14:07:09 in Shanghai
  s.h.backend.reply(kNewContact, failed("网络异常"));
  s.open();
  s.screen->phoneCallOrMessageSuccessedSubmitMark("已电话联系张*");
  s.settle();
  EXPECT_EQ(s.h.toast(), "网络异常");
  EXPECT_EQ(s.lastBody(kNewContact), (os::Value{{"orderId", "1001"},
                                                {"adviseDescrible", "已电话联系张*"},
                                                {"overTimeRemark", ""}}));
  EXPECT_EQ(stored(), keptValue);

  // Failing again at the next opening, an hour later, changes nothing.
  s.h.advance(3600);
  s.open();
  EXPECT_EQ(sentMarks(s), (std::vector<std::string>{"已电话联系张*", kept}));
  EXPECT_EQ(stored(), keptValue);
}

TEST(PLMissionDetailContactRecords, DeliveringTheLastKeptMarksEmptiesTheStoreAndReloadsOnce) {
  struct Case {
    const char* name;
    os::Value before;
    os::Value after;
  };
  const Case cases[] = {
      {"only this mission's", os::Value::parse(R"({"A11001":["第一条","第二条"]})"), os::Value()},
      {"beside another mission's",
       os::Value::parse(R"({"A19999":["别的"],"A11001":["第一条","第二条"]})"),
       os::Value::parse(R"({"A19999":["别的"]})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailScreenScene s;
    os::UserDefaults::standard().setObject(kKey, c.before);
    s.h.backend.reply(kNewContact, ok("{}"));
    s.open();
    s.settle();
    // The kept marks go out together, so they may reach the server in either order.
    auto sent = sentMarks(s);
    std::sort(sent.begin(), sent.end());
    auto expected = std::vector<std::string>{"第一条", "第二条"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(stored(), c.after);
    EXPECT_EQ(s.sent(kInfo), 2u);  // the opening and one reload
  }
}

TEST(PLMissionDetailContactRecords, AnotherAccountsMarksStayUnsent) {
  DetailScreenScene s("AP10", "0101");
  const os::Value others = os::Value::parse(R"({"B21001":["别人的"]})");
  os::UserDefaults::standard().setObject(kKey, others);
  s.h.backend.reply(kNewContact, ok("{}"));
  s.open();
  EXPECT_EQ(s.sent(kNewContact), 0u);
  EXPECT_EQ(stored(), others);
}

TEST(PLMissionDetailContactRecords, AFreshMarkDeliveredOnlySaysSo) {
  DetailScreenScene s;
  s.h.backend.reply(kNewContact, ok("{}"));
  s.open();
  s.screen->phoneCallOrMessageSuccessedSubmitMark("已短信联系李*");
  s.settle();
  EXPECT_EQ(s.h.toast(), "联系记录已提交");
  EXPECT_TRUE(stored().is_null());
  EXPECT_EQ(s.sent(kInfo), 1u);
}
