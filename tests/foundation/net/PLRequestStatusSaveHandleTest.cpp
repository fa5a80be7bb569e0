#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "foundation/net/PLRequestStatusSaveHandle.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/PropertyList.h"
#include "tests/foundation/session/SessionFixture.h"

namespace {

using Log = PLRequestStatusSaveHandle;

class RequestTimings : public SessionFixture {
 protected:
  static void start(int n) {
    Log::plRequestIdStatusSaveHandle("https://h/p" + std::to_string(n), "id" + std::to_string(n),
                                     std::to_string(1000 + n));
  }
  static std::vector<std::string> ids() {
    std::vector<std::string> out;
    for (const auto& e : Log::getPLNetworkingStatusReqIdAddress()) out.push_back(e["Id"]);
    return out;
  }
};

TEST_F(RequestTimings, NoFileReadsAsNothingAndTheFirstEntryCreatesIt) {
  EXPECT_FALSE(Log::plReadReqeustIdStatus());
  EXPECT_EQ(Log::getPLNetworkingStatusReqIdAddress(), os::Value::array());
  Log::plRequestIdStatusSaveHandle("gone", "1");  // nothing to stamp
  EXPECT_FALSE(Log::plReadReqeustIdStatus());

  start(1);
  EXPECT_EQ(Log::filePath(), PLDocumentsPath() + "/requestId/status/requestIdTime.text");
  auto stored = os::plist::readFile(Log::filePath());
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored,
            (os::Value::array({{{"url", "https://h/p1"}, {"Id", "id1"}, {"time", "1001"}}})));
}

TEST_F(RequestTimings, TwelveRequestsKeepTheTenNewestNewestFirst) {
  for (int n = 1; n <= 12; ++n) start(n);
  EXPECT_EQ(ids(), (std::vector<std::string>{"id12", "id11", "id10", "id9", "id8", "id7", "id6",
                                             "id5", "id4", "id3"}));
  // An answer to a request that was pushed out changes nothing.
  auto before = Log::plReadReqeustIdStatus();
  Log::plRequestIdStatusSaveHandle("id1", "5000");
  EXPECT_EQ(Log::plReadReqeustIdStatus(), before);
}

TEST_F(RequestTimings, EachAnswerStampsItsOwnEntry) {
  start(1);
  start(2);
  Log::plRequestIdStatusSaveHandle("id1", "2001");
  Log::plRequestIdStatusSaveHandle("id2", "2002");
  Log::plRequestIdStatusSaveHandle("id2", "2003");  // a later stamp wins
  auto log = Log::getPLNetworkingStatusReqIdAddress();
  EXPECT_EQ(log[0]["Id"], "id2");
  EXPECT_EQ(log[0]["timeEnd"], "2003");
  EXPECT_EQ(log[1]["timeEnd"], "2001");
  EXPECT_EQ(log[1]["time"], "1001");
}

TEST_F(RequestTimings, ConcurrentWritersLoseNoUpdate) {
  constexpr int kWriters = 10;
  std::vector<std::thread> threads;
  for (int n = 0; n < kWriters; ++n) threads.emplace_back([n] { start(n); });
  for (auto& t : threads) t.join();
  threads.clear();
  for (int n = 0; n < kWriters; ++n) {
    threads.emplace_back(
        [n] { Log::plRequestIdStatusSaveHandle("id" + std::to_string(n), "end"); });
  }
  for (auto& t : threads) t.join();

  auto log = Log::getPLNetworkingStatusReqIdAddress();
  ASSERT_EQ(log.size(), static_cast<size_t>(kWriters));
  std::set<std::string> seen;
  for (const auto& e : log) {
    seen.insert(e["Id"]);
    EXPECT_EQ(e["timeEnd"], "end") << e["Id"];
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kWriters));
}

// The file holds exactly what readers see after every change, and a relaunch starts from it.
TEST_F(RequestTimings, TheFileHoldsEveryChangeAndARelaunchReadsItBack) {
  for (int n = 1; n <= 25; ++n) {
    start(n);
    EXPECT_EQ(os::plist::readFile(Log::filePath()), Log::plReadReqeustIdStatus()) << n;
    if (n % 3 == 0) {
      Log::plRequestIdStatusSaveHandle("id" + std::to_string(n), "end");
      EXPECT_EQ(os::plist::readFile(Log::filePath()), Log::plReadReqeustIdStatus()) << n;
    }
  }
  const os::Value newest = Log::getPLNetworkingStatusReqIdAddress();
  ASSERT_EQ(newest.size(), 10u);
  EXPECT_EQ(newest[0]["Id"], "id25");
  EXPECT_EQ(newest[1]["timeEnd"], "end");  // id24
  EXPECT_EQ(os::plist::readFile(Log::filePath()), newest);

  start(26);
  restart();
  const os::Value relaunched = Log::getPLNetworkingStatusReqIdAddress();
  ASSERT_EQ(relaunched.size(), 10u);
  EXPECT_EQ(relaunched[0]["Id"], "id26");
  EXPECT_EQ(relaunched[1], newest[0]);
  EXPECT_EQ(relaunched[9], newest[8]);
}

// A file that is not a log reads as none and is replaced by the first entry.
TEST_F(RequestTimings, AnUnreadableFileIsReplaced) {
  ASSERT_TRUE(os::plist::writeFile(Log::filePath(), os::Value{{"not", "a list"}}));
  EXPECT_FALSE(Log::plReadReqeustIdStatus());
  start(1);
  EXPECT_EQ(os::plist::readFile(Log::filePath()),
            (os::Value::array({{{"url", "https://h/p1"}, {"Id", "id1"}, {"time", "1001"}}})));
}

}  // namespace
