#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <thread>

#include "foundation/net/PLRequestStatusSaveHandle.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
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

// The file's bytes are those of the whole log written as one property list after every change:
// starts, stamps, entries pushed out, texts that need escaping, and a log read back from a file
// that holds entries of other shapes.
TEST_F(RequestTimings, TheFileIsTheWholeLogWrittenAfterEveryChange) {
  auto fileMatchesLog = [](const std::string& step) {
    auto log = Log::plReadReqeustIdStatus();
    ASSERT_TRUE(log) << step;
    EXPECT_EQ(os::fs::readFile(Log::filePath()), os::plist::toXML(*log)) << step;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"first start", [] { start(1); }},
      {"texts to escape",
       [] { Log::plRequestIdStatusSaveHandle("https://h/p?a=1&b=<2>", "", "客厅 \"3\""); }},
      {"stamp of the escaped entry", [] { Log::plRequestIdStatusSaveHandle("", "a&b"); }},
      {"stamp of an older entry", [] { Log::plRequestIdStatusSaveHandle("id1", "2001"); }},
      {"eleven more starts",
       [] {
         for (int n = 2; n <= 12; ++n) start(n);
       }},
      {"stamp of the oldest kept", [] { Log::plRequestIdStatusSaveHandle("id3", "2003"); }},
      {"a stamp again", [] { Log::plRequestIdStatusSaveHandle("id3", "2004"); }},
  };
  for (const auto& step : steps) {
    step.change();
    fileMatchesLog(step.what);
  }

  // A relaunch over a file written elsewhere: entries that are no request's stay as they are.
  ASSERT_TRUE(os::plist::writeFile(
      Log::filePath(),
      os::Value::array({"a text", os::Value{{"Id", "x"}, {"list", os::Value::array({1, "two"})}},
                        os::Value::object(),
                        os::Value{{"url", "u"}, {"Id", "y"}, {"time", "1"}}})));
  restart();
  Log::plRequestIdStatusSaveHandle("y", "9");
  fileMatchesLog("stamp after a relaunch");
  EXPECT_EQ(Log::getPLNetworkingStatusReqIdAddress()[3]["timeEnd"], "9");
  for (int n = 20; n <= 30; ++n) {
    start(n);
    fileMatchesLog("start " + std::to_string(n) + " after a relaunch");
  }
}

}  // namespace
