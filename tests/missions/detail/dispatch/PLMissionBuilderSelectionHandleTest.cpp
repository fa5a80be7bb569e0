// The builder chooser's service against the fake back-end and the real local table: the
// download's first and later openings, pages by use, the name search, choice counts, company
// switches, repeated full downloads and failed writes.
#include "missions/detail/dispatch/PLMissionBuilderSelectionHandle.h"

#include <gtest/gtest.h>

#include "missions/detail/dispatch/PLMissionBuilderCompanyControl.h"
#include "platform/os/UserDefaults.h"
#include "tests/missions/detail/DetailTest.h"
#include "ui/base/PLToast.h"

namespace {

constexpr const char* kPath = "yqxbase/base/builder/selectByTime";

std::string answer(const os::Value& builders) {
  return os::Value{{"success", 1}, {"result", builders}}.dump();
}

// Builders "B<i>" named "建设<i>", the first carrying the download's time.
os::Value builders(int from, int to, const std::string& updateTime = "1700000000000") {
  os::Value out = os::Value::array();
  for (int i = from; i < to; ++i) {
    os::Value b = {{"id", "B" + std::to_string(i)}, {"name", "建设" + std::to_string(i)}};
    if (i == from) b["updateTime"] = updateTime;
    out.push_back(b);
  }
  return out;
}

std::vector<std::string> ids(const PLMissionBuilderSelectionHandle::Records& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(r->builderId.value_or(""));
  return out;
}

}  // namespace

class PLMissionBuilderSelectionHandleTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    signInTo("C1");
  }
  void signInTo(const std::string& companyCode) {
    auto user = PLUserModel::model();
    user->accountId = "A1";
    user->setCompanyCode(companyCode);
    PLSingleton::shareInstance().setUser(user);
  }
  // A chooser opening: a new handle that reads its history, then downloads with the answer.
  // Answers whether the download reported success.
  std::shared_ptr<PLMissionBuilderSelectionHandle> open(const os::Value& builders,
                                                        bool* succeeded = nullptr) {
    auto handle = std::make_shared<PLMissionBuilderSelectionHandle>();
    handle->readHistorysuccess(nullptr);
    const bool ok = download(*handle, answer(builders));
    if (succeeded) *succeeded = ok;
    return handle;
  }
  bool download(PLMissionBuilderSelectionHandle& handle, const std::string& reply) {
    backend.reply(kPath, reply);
    int outcome = 0;
    handle.fetchDataSuccess([&] { outcome = 1; },
                            [&](const std::optional<std::string>& message) {
                              outcome = 2;
                              failureText = message;
                            });
    EXPECT_TRUE(pumpUntil([&] { return outcome != 0; }));
    return outcome == 1;
  }
  std::string sentTime() {
    auto sent = backend.lastRequest(kPath);
    return sent ? sent->json().value("lastModifiedTime", "") : "";
  }
  static std::optional<std::string> stored(const char* key) {
    return PLMissionBuilderSelectionHandle::getUserDefaultsForKey(key);
  }
  // Every row the table holds for any account and company.
  static std::size_t rowCount() {
    std::size_t n = 0;
    PLMissionBuilderCompanyControl::modelControl()->queryMissionDetailInfo(
        PLSqlCondition(), [&](const auto& rows, const auto&) { n = rows.size(); });
    return n;
  }
  std::optional<std::string> failureText;
};

TEST_F(PLMissionBuilderSelectionHandleTest,
       TheFirstOpeningDownloadsEverythingAndLaterOnesAskForChanges) {
  // A flag left from before is not "true": the opening resets it.
  PLMissionBuilderSelectionHandle::saveUserDefaultsForKey(
      PLMissionBuilderSelectionHandle::kUptimeKey, "123");
  os::Value first = builders(0, 3);
  first.push_back({{"id", "NONAME"}});
  first.push_back({{"name", "无编号"}});
  bool ok = false;
  auto handle = open(first, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(sentTime(), "0");
  EXPECT_EQ(ids(handle->dataArray()), (std::vector<std::string>{"B0", "B1", "B2"}));
  EXPECT_EQ(handle->dataArray()[1]->builderName, "建设1");
  EXPECT_EQ(stored(PLMissionBuilderSelectionHandle::kTotalKey), "true");
  EXPECT_EQ(stored(PLMissionBuilderSelectionHandle::kUptimeKey), "1700000000000");

  // Later: the stored time goes out; the answer updates by id and adds what is new.
  auto later = open(os::Value::array({{{"id", "B1"}, {"name", "新名"}, {"updateTime", "1800"}},
                                      {{"id", "B9"}, {"name", "建设9"}}}));
  EXPECT_EQ(sentTime(), "1700000000000");
  // Changed builders come back counted (0), ahead of those never counted.
  EXPECT_EQ(ids(later->dataArray()), (std::vector<std::string>{"B1", "B9", "B0", "B2"}));
  EXPECT_EQ(later->dataArray()[0]->builderName, "新名");
  EXPECT_EQ(stored(PLMissionBuilderSelectionHandle::kUptimeKey), "1800");
  // The stored time belongs to this account only.
  const os::Value times =
      os::UserDefaults::standard().objectForKey(PLMissionBuilderSelectionHandle::kUptimeKey);
  EXPECT_EQ(times, (os::Value{{"A1", "1800"}}));
}

TEST_F(PLMissionBuilderSelectionHandleTest, PagesOfFiftyComeMostChosenFirst) {
  auto handle = open(builders(0, 120));
  ASSERT_EQ(handle->dataArray().size(), 50u);
  PLMissionBuilderSelectionHandle::Records page;
  handle->queryResponsiblesInfoByStart(50, "", 50, [&](const auto& rows) { page = rows; });
  EXPECT_EQ(page.front()->builderId, "B50");
  EXPECT_EQ(handle->dataArray().size(), 100u);
  handle->queryResponsiblesInfoByStart(100, "", 50, [&](const auto& rows) { page = rows; });
  EXPECT_EQ(page.size(), 20u);
  EXPECT_EQ(handle->dataArray().back()->builderId, "B119");

  // Choosing a builder hands it over at once and counts the choice in the background.
  std::optional<PLMissionBuilderSelectionHandle::Records> chosen;
  handle->queryResponsibleBySFIDS({"B77"}, [&](const auto& records) { chosen = records; });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(ids(*chosen), std::vector<std::string>{"B77"});
  EXPECT_TRUE(pumpUntil([&] {
    handle->queryResponsiblesInfoByStart(0, "", 50, nullptr);
    return handle->dataArray().front()->builderId == "B77";
  }));
  EXPECT_EQ(handle->dataArray().front()->mark, 1);
  EXPECT_EQ(handle->dataArray()[1]->builderId, "B0");
  // No ids: nothing is read.
  chosen = PLMissionBuilderSelectionHandle::Records{};
  handle->queryResponsibleBySFIDS({}, [&](const auto& records) { chosen = records; });
  EXPECT_FALSE(chosen);
}

TEST_F(PLMissionBuilderSelectionHandleTest, ASearchKeyMatchesItsCharactersLiterally) {
  const std::vector<std::string> names = {"甲'乙", "50%建设", "500建设", "a_b",
                                          "axb",   "c\\d",    "cd"};
  os::Value rows = os::Value::array();
  for (std::size_t i = 0; i < names.size(); ++i)
    rows.push_back({{"id", "N" + std::to_string(i)}, {"name", names[i]}});
  auto handle = open(rows);
  const struct {
    std::string key;
    std::vector<std::string> found;
  } cases[] = {
      {"'", {"N0"}},  {"%", {"N1"}},          {"_", {"N3"}},
      {"\\", {"N5"}}, {"建设", {"N1", "N2"}}, {"' OR 1=1 --", {}},
  };
  for (const auto& c : cases) {
    PLMissionBuilderSelectionHandle::Records page;
    handle->queryResponsiblesInfoByStart(0, c.key, 50, [&](const auto& rows) { page = rows; });
    EXPECT_EQ(ids(page), c.found) << c.key;
    EXPECT_EQ(handle->serchKey(), c.key);
  }
}

TEST_F(PLMissionBuilderSelectionHandleTest, EachCompanyKeepsItsOwnBuilders) {
  open(builders(0, 3));
  // Another company: an empty list, so everything is asked for again, as changes.
  signInTo("C2");
  auto other =
      open(os::Value::array({{{"id", "B1"}, {"name", "乙方"}}, {{"id", "X"}, {"name", "X"}}}));
  EXPECT_EQ(sentTime(), "0");
  EXPECT_EQ(ids(other->dataArray()), (std::vector<std::string>{"B1", "X"}));
  signInTo("C1");
  auto back = std::make_shared<PLMissionBuilderSelectionHandle>();
  back->queryResponsiblesInfoByStart(0, "", 50, nullptr);
  EXPECT_EQ(ids(back->dataArray()), (std::vector<std::string>{"B0", "B1", "B2"}));
  EXPECT_EQ(back->dataArray()[1]->builderName, "建设1");
}

TEST_F(PLMissionBuilderSelectionHandleTest, ARepeatedFullDownloadKeepsOneRowPerBuilderAndItsCount) {
  auto handle = open(builders(0, 3, "0"));
  handle->queryResponsibleBySFIDS({"B2"}, nullptr);
  // The time stays "0", so every opening downloads everything again.
  for (int i = 0; i < 2; ++i) handle = open(builders(0, 3, "0"));
  EXPECT_EQ(sentTime(), "0");
  EXPECT_EQ(rowCount(), 3u);
  EXPECT_EQ(ids(handle->dataArray()), (std::vector<std::string>{"B2", "B0", "B1"}));
}

TEST_F(PLMissionBuilderSelectionHandleTest, AFailedWriteStoresNothingAndReportsWithoutAToast) {
  auto handle = open(builders(0, 2));
  // A row the table refuses, in the middle of a download.
  auto control = PLMissionBuilderCompanyControl::modelControl();
  ASSERT_TRUE(control->dbm()->executeStatements(
      "CREATE TRIGGER refuse BEFORE INSERT ON MissionCompanys WHEN NEW.id = 'BAD' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  control->dbm()->close();
  const os::Value changes = os::Value::array(
      {{{"id", "B0"}, {"name", "改名"}, {"updateTime", "1900"}}, {{"id", "BAD"}, {"name", "坏"}}});
  EXPECT_FALSE(download(*handle, answer(changes)));
  EXPECT_FALSE(failureText.has_value());
  os::MainQueue::pump();
  EXPECT_EQ(PLToast::shareInstance().label()->text(), "");
  EXPECT_EQ(stored(PLMissionBuilderSelectionHandle::kUptimeKey), "1700000000000");
  EXPECT_EQ(stored(PLMissionBuilderSelectionHandle::kTotalKey), "true");
  EXPECT_EQ(handle->dataArray()[0]->builderName, "建设0") << "the rename was rolled back";

  // A request failure reports its text.
  EXPECT_FALSE(download(*handle, R"({"success":0,"error":"网络错误"})"));
  ASSERT_TRUE(failureText.has_value());
  os::MainQueue::pump();
  EXPECT_EQ(PLToast::shareInstance().label()->text(), *failureText);
}

TEST_F(PLMissionBuilderSelectionHandleTest, AnEmptyAnswerChangesNothingAndSucceeds) {
  auto handle = open(builders(0, 2));
  EXPECT_TRUE(download(*handle, answer(os::Value::array())));
  EXPECT_EQ(stored(PLMissionBuilderSelectionHandle::kUptimeKey), "1700000000000");
  EXPECT_EQ(rowCount(), 2u);
  EXPECT_EQ(handle->dataArray().size(), 2u);
}
