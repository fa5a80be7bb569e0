// The home services against the fake back-end: stored copies first, live answers second, per
// account; the property-file choice history; the satisfaction lists.
#include "workbench/home/PLHomeHandel.h"

#include <gtest/gtest.h>

#include <atomic>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "tests/foundation/net/NetTest.h"

namespace {

constexpr const char* kEngineerHome = "app/home/getOtherData";
constexpr const char* kAdministratorHome = "app/home/getAdministratorDataAll";
constexpr const char* kCompanyT0 = "config/trial";
constexpr const char* kFunctionList = "yqxbase/app/func/getAppFuncListByEnterpriseId";
constexpr const char* kWaitingOffers = "cs/order/app/getWaitingApprovalOfferNum";
constexpr const char* kSatisfaction = "pc/report/engineer/satisfaction/all";

// The result is pasted in as raw JSON, not quoted: envelope("5") gives {"success":1,"result":5},
// and a text result would have to bring its own quotes.
std::string envelope(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// The back-end refuses the request: the request layer's failure.
FakeBackend::Reply serverDown() {
  FakeBackend::Reply reply;
  reply.body = R"({"success":0,"error":"服务暂不可用"})";
  return reply;
}

// Each test starts signed in as A1, so copies written under "A1" are the ones the service finds.
// Most tests follow one pattern: put a stored copy in place or leave it out, set the back-end's
// reply, make the call, pump the main queue until the blocks have run, then compare what was
// handed over with what is now stored. Tests about other accounts sign in again themselves.
class PLHomeHandelTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    signInUser("A1");
  }

  // What one engineer-home call handed over: the greeting of homeOtherModel() at each result
  // call, and the failures.
  struct EngineerCalls {
    // The greeting is copied at the moment of the call, while the record is kept as a shared
    // pointer. Together they show both what the screen saw then and whether that record was
    // changed afterwards.
    std::vector<std::optional<std::string>> greetings;
    std::vector<std::shared_ptr<PLHomeOtherModel>> records;
    int failures = 0;
  };

  // Every request answered and its answer handled. The last step of a silent failure posts
  // nothing to the main queue after the transfer ends, so look again in short slices rather than
  // wait for a wake-up that does not come.
  static bool settled() {
    // Gives up after 200 waits of 0.05 each and returns false, so a transfer that hangs fails the
    // test rather than blocking it.
    for (int slice = 0; slice < 200; ++slice)
      if (os::MainQueue::runUntil([] { return os::UrlSession::shared().transfersInFlight() == 0; },
                                  0.05)) {
        // The end of a transfer can leave blocks queued on the main queue; this runs them before
        // the caller looks at its counters.
        os::MainQueue::pump();
        return true;
      }
    return false;
  }

  // Writes the copy straight into the history file, past the service. A failed ASSERT here ends
  // this helper only, not the test that called it.
  void storeEngineerHome(const std::string& account, const char* json) {
    ASSERT_TRUE(PLHistorySearchFileManager::writeHistoryDictionaryData(
        *os::parseJSON(json), PLHomeHandel::kEngineerHomeHistory, account));
  }

  // Makes one engineer-home call and gathers its callbacks. The expected values only choose what
  // to wait for; the caller still compares the full outcome. With expectFailure set,
  // expectedResults is not waited for.
  EngineerCalls engineerHome(size_t expectedResults, bool expectFailure) {
    EngineerCalls calls;
    handel->homeOtherRequest(
        nullptr,
        [&] {
          calls.records.push_back(handel->homeOtherModel());
          calls.greetings.push_back(handel->homeOtherModel() ? handel->homeOtherModel()->greeting
                                                             : std::nullopt);
        },
        [&](const std::optional<std::string>&) { ++calls.failures; });
    if (expectFailure) {
      EXPECT_TRUE(pumpUntil([&] { return calls.failures > 0; }));
    } else if (expectedResults > 0) {
      EXPECT_TRUE(pumpUntil([&] { return calls.greetings.size() >= expectedResults; }));
    }
    // The blocks write into the local `calls` by reference, so the traffic has to be over before
    // it is returned. The wait also lets a surplus callback show up in the counts.
    EXPECT_TRUE(settled());
    return calls;
  }

  // Tests put a new instance here to play a new visit: the record in memory is gone and only the
  // stored copy remains.
  std::shared_ptr<PLHomeHandel> handel = std::make_shared<PLHomeHandel>();
};

TEST_F(PLHomeHandelTest, TheEngineerHomeHandsOverTheStoredCopyFirstAndFailsOnlyWithoutOne) {
  struct Case {
    const char* what;
    const char* stored;  // nullptr: no stored copy
    bool serverUp;
    std::vector<std::optional<std::string>> greetings;  // homeOtherModel at each result call
    int failures;
  };
  // A stored copy counts as a result of its own. With a copy and a refused request the call
  // therefore gives {"stored"} and no failure; with a copy and a good answer it gives "stored",
  // then "live".
  for (const auto& c : {
           Case{"no copy, server down", nullptr, false, {}, 1},
           Case{"a copy, server down", R"({"greeting":"stored"})", false, {"stored"}, 0},
           Case{"a copy, a good answer", R"({"greeting":"stored"})", true, {"stored", "live"}, 0},
           Case{"no copy, a good answer", nullptr, true, {"live"}, 0},
       }) {
    SCOPED_TRACE(c.what);
    backend.reset();
    handel = std::make_shared<PLHomeHandel>();
    // A good answer is written to the account's copy. Without this removal the answer of the third
    // case would still be there for the fourth, which would then hand over two greetings where
    // {"live"} is expected.
    PLHistorySearchFileManager::deleteAllHistorySearchDataWithSearchType(
        PLHomeHandel::kEngineerHomeHistory, "A1");
    if (c.stored) storeEngineerHome("A1", c.stored);
    if (c.serverUp)
      backend.reply(kEngineerHome, envelope(R"({"greeting":"live","unreadMessage":3})"));
    else
      backend.reply(kEngineerHome, serverDown());

    const EngineerCalls calls = engineerHome(c.greetings.size(), c.failures > 0);
    EXPECT_EQ(calls.greetings, c.greetings);
    EXPECT_EQ(calls.failures, c.failures);
    // The request goes out whether or not there is a copy. The count holds per case because the
    // back-end was reset above.
    ASSERT_EQ(backend.requests(kEngineerHome).size(), 1u);
    EXPECT_EQ(backend.requests(kEngineerHome)[0].method, "POST");
  }
}

TEST_F(PLHomeHandelTest, ALiveAnswerIsANewRecordAndReplacesTheStoredCopy) {
  storeEngineerHome("A1", R"({"greeting":"stored","workBench":{"orderTimeOut":1}})");
  backend.reply(kEngineerHome, envelope(R"({"greeting":"live","workBench":{"orderTimeOut":7},
                             "workOrderInformation":{"customerSatisfaction":95.5}})"));
  // Two results are expected, the stored copy and then the answer; the indexes below rely on that
  // order.
  const EngineerCalls calls = engineerHome(2, false);
  ASSERT_EQ(calls.records.size(), 2u);
  // The stored record handed over first is left as it was: the answer went into a new one.
  EXPECT_NE(calls.records[0], calls.records[1]);
  EXPECT_EQ(calls.records[0]->greeting, "stored");
  EXPECT_EQ(calls.records[0]->workBench->orderTimeOut, 1);
  EXPECT_EQ(calls.records[1]->workBench->orderTimeOut, 7);
  EXPECT_EQ(calls.records[1]->workOrderInformation->customerSatisfaction, 95.5);

  // The next visit opens with the live figures.
  auto next = std::make_shared<PLHomeHandel>();
  // The new instance has no record and the back-end now refuses, so "live" can only come from the
  // copy that the first call wrote.
  backend.reply(kEngineerHome, serverDown());
  handel = next;
  EXPECT_EQ(engineerHome(1, false).greetings,
            std::vector<std::optional<std::string>>{std::string("live")});
}

// A screen's blocks often hold the screen; they must end on the main thread, where a screen may
// be taken down, never on the worker that stores the answer.
TEST_F(PLHomeHandelTest, TheBlocksOfAnAnsweredCallAreLetGoOnTheMainThread) {
  // Counts its own destruction, and separately whether that happened on the main thread. The
  // counters are atomic because the last owner may let go on a worker. endedOnMain is raised
  // before ended, so whoever sees ended == 1 can already read the final endedOnMain.
  struct Token {
    Token(std::atomic<int>* onMain, std::atomic<int>* any) : endedOnMain(onMain), ended(any) {}
    std::atomic<int>* endedOnMain;
    std::atomic<int>* ended;
    ~Token() {
      if (os::MainQueue::isMainThread()) ++*endedOnMain;
      ++*ended;
    }
  };
  std::atomic<int> endedOnMain{0};
  std::atomic<int> ended{0};
  backend.reply(kEngineerHome, envelope(R"({"greeting":"live"})"));
  int results = 0;
  {
    // Both blocks hold the token. The inner scope drops the test's own reference, which leaves the
    // service's blocks as the last owners; held any longer, `ended` would stay 0 and the wait
    // below would run out.
    auto token = std::make_shared<Token>(&endedOnMain, &ended);
    handel->homeOtherRequest(
        nullptr, [token, &results] { ++results; },
        [token](const std::optional<std::string>&) {});
  }
  EXPECT_TRUE(pumpUntil([&] { return results == 1 && ended == 1; }));
  EXPECT_TRUE(settled());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(endedOnMain, 1);
}

TEST_F(PLHomeHandelTest, AnAnswerOfTheWrongShapeIsNeitherStoredNorMapped) {
  storeEngineerHome("A1", R"({"greeting":"stored"})");
  backend.reply(kEngineerHome, envelope(R"(["not","a","dictionary"])"));
  // The envelope reports success, so the result block still runs a second time and no failure is
  // reported. The record simply keeps what the copy put there, hence "stored" twice.
  const EngineerCalls calls = engineerHome(2, false);
  EXPECT_EQ(calls.greetings, (std::vector<std::optional<std::string>>{std::string("stored"),
                                                                      std::string("stored")}));
  // Read back from the file, since the record in memory alone would not show whether the array had
  // overwritten the copy.
  auto stored = PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(
      PLHomeHandel::kEngineerHomeHistory, "A1");
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["greeting"], "stored");
}

TEST_F(PLHomeHandelTest, EachAccountReadsOnlyItsOwnCopies) {
  storeEngineerHome("A1", R"({"greeting":"first"})");
  storeEngineerHome("B2", R"({"greeting":"second"})");
  backend.reply(kEngineerHome, serverDown());
  struct Case {
    const char* account;
    const char* greeting;  // nullptr: no copy, so the failure
  };
  // With the server refusing, what comes back is the account's own copy or nothing. C3 has none,
  // so it expects no greeting and one failure.
  for (const auto& c : {Case{"A1", "first"}, Case{"B2", "second"}, Case{"C3", nullptr}}) {
    signInUser(c.account);
    // A new instance per account, so that no record of the account before is carried along in
    // memory.
    handel = std::make_shared<PLHomeHandel>();
    const EngineerCalls calls = engineerHome(c.greeting ? 1 : 0, !c.greeting);
    if (c.greeting) {
      EXPECT_EQ(calls.greetings, std::vector<std::optional<std::string>>{std::string(c.greeting)})
          << c.account;
    } else {
      EXPECT_TRUE(calls.greetings.empty()) << c.account;
      EXPECT_EQ(calls.failures, 1) << c.account;
    }
  }
}

TEST_F(PLHomeHandelTest, TheAdministratorHomeFillsItsRecordFromTheCopyWithoutCallingBack) {
  ASSERT_TRUE(PLHistorySearchFileManager::writeHistoryDictionaryData(
      *os::parseJSON(R"({"greeting":"stored","cityMap":{"excees":"4"}})"),
      PLHomeHandel::kAdministratorHomeHistory, "A1"));
  backend.reply(kAdministratorHome, envelope(R"({"greeting":"live",
                     "oneWeek":{"housingGuarantee":"12","unknown":"x"}})"));
  auto body = PLHomeAdministratorRequestModel::model();
  body->accountId = "A1";
  body->code = "01";
  body->jurisdiction = "AP05";
  int results = 0;
  std::optional<std::string> greetingAtResult;
  handel->homeRequest(
      body,
      [&] {
        ++results;
        // Reading the greeting inside the block shows that the record already holds the answer
        // when the block runs.
        greetingAtResult = handel->homeModel()->greeting;
      },
      [&](const std::optional<std::string>&) { ADD_FAILURE() << "no failure expected"; });
  // Before any answer: the stored figures wait in the record, and nothing was called.
  ASSERT_TRUE(handel->homeModel());
  // Nothing has been pumped yet, so the copy was read before homeRequest returned. The engineer
  // home differs here: it announces its copy through the result block.
  EXPECT_EQ(handel->homeModel()->greeting, "stored");
  EXPECT_EQ(handel->homeModel()->cityMap->excees, "4");
  EXPECT_EQ(results, 0);

  ASSERT_TRUE(pumpUntil([&] { return results > 0; }));
  EXPECT_TRUE(settled());
  EXPECT_EQ(results, 1);
  EXPECT_EQ(greetingAtResult, "live");
  ASSERT_TRUE(handel->homeModel()->oneWeek);
  EXPECT_EQ(handel->homeModel()->oneWeek->housingGuarantee, "12");
  // A key the answer lacks stays unset, and the extra key "unknown" did no harm to the mapping.
  EXPECT_FALSE(handel->homeModel()->oneWeek->customerComplaint);

  auto sent = backend.lastRequest(kAdministratorHome);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  // The whole body is compared, so an added key would fail just as a missing one would.
  EXPECT_EQ(sent->json(),
            *os::parseJSON(R"({"accountId":"A1","code":"01","jurisdiction":"AP05"})"));
}

TEST_F(PLHomeHandelTest, TheAdministratorBodyLeavesOutAnUnsetRole) {
  backend.reply(kAdministratorHome, envelope("{}"));
  auto body = PLHomeAdministratorRequestModel::model();
  body->accountId = "A1";
  body->code = "0102";
  bool done = false;
  handel->homeRequest(
      body, [&] { done = true; }, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return done; }));
  // The unset jurisdiction must be absent from the body; a null under its key would not compare
  // equal.
  EXPECT_EQ(backend.lastRequest(kAdministratorHome)->json(),
            *os::parseJSON(R"({"accountId":"A1","code":"0102"})"));
}

TEST_F(PLHomeHandelTest, AnArrayFromTheT0QueryIsHandedOnAndTheStoredDictionaryKept) {
  const os::Value stored = *os::parseJSON(R"({"T0":["C1","C2"]})");
  ASSERT_TRUE(PLHistorySearchFileManager::writeHistoryDictionaryData(
      stored, PLHomeHandel::kCompanyT0History, "A1"));
  backend.reply(kCompanyT0, envelope(R"(["C9"])"));
  std::vector<os::Value> handed;
  handel->homeToGetCompanyT0(
      nullptr, [&](const os::Value& result) { handed.push_back(result); }, nullptr);
  // One call for the stored dictionary and one for the array, in that order.
  ASSERT_TRUE(pumpUntil([&] { return handed.size() == 2; }));
  EXPECT_EQ(handed[0], stored);
  EXPECT_EQ(handed[1], *os::parseJSON(R"(["C9"])"));
  // The array was handed on but not written: the file still holds the T0 dictionary, so the next
  // call can open with it.
  EXPECT_EQ(PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(
                PLHomeHandel::kCompanyT0History, "A1"),
            stored);
}

TEST_F(PLHomeHandelTest, TheFunctionListAsksForTheEnterpriseAndKeepsAnArray) {
  struct Case {
    std::optional<std::string> enterprise;
    const char* query;
  };
  // The id is percent-encoded. In "E 1&x=2" the space becomes %20, & becomes %26 and = becomes
  // %3D; a bare & would start a second parameter named x. With no enterprise the key is still
  // sent, with an empty value.
  for (const auto& c :
       {Case{"10009", "enterpriseId=10009"}, Case{"E 1&x=2", "enterpriseId=E%201%26x%3D2"},
        Case{std::nullopt, "enterpriseId="}}) {
    backend.reset();
    // A copy from the case before would be handed over at once and end the wait below before this
    // case's own answer had arrived.
    PLHistorySearchFileManager::deleteAllHistorySearchDataWithSearchType(
        PLHomeHandel::kFunctionListHistory, "A1");
    backend.reply(kFunctionList, envelope(R"([{"funcName":"接单"}])"));
    std::vector<os::Value> handed;
    handel->GetAppFuncListByEnterpriseId(
        c.enterprise, [&](const os::Value& result) { handed.push_back(result); }, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !handed.empty(); }));
    auto sent = backend.lastRequest(kFunctionList);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->query, c.query);
  }
  // The answer was kept for the account: a later call hands it over before the network.
  backend.reply(kFunctionList, serverDown());
  // The copy was left by the case without an enterprise, yet asking for 10009 finds it: copies are
  // kept by account, not by enterprise.
  std::vector<os::Value> handed;
  int failures = 0;
  handel->GetAppFuncListByEnterpriseId(
      "10009", [&](const os::Value& result) { handed.push_back(result); },
      [&](const std::optional<std::string>&) { ++failures; });
  // Checked without pumping, so the copy was handed over before the call returned.
  EXPECT_EQ(handed, std::vector<os::Value>{*os::parseJSON(R"([{"funcName":"接单"}])")});
  EXPECT_TRUE(settled());
  // Once a copy has been handed over, the refusal that follows stays silent.
  EXPECT_EQ(failures, 0);
}

TEST_F(PLHomeHandelTest, NoRequestCarriesPaging) {
  // An empty dictionary is enough for each of the six calls to report a result, even the function
  // list, which otherwise gets an array.
  for (const char* path : {kEngineerHome, kAdministratorHome, kCompanyT0, kWaitingOffers,
                           kSatisfaction, kFunctionList})
    backend.reply(path, envelope("{}"));
  int answers = 0;
  auto count = [&] { ++answers; };
  auto paged = PLHomeAdministratorRequestModel::model();
  handel->homeRequest(paged, count, nullptr);
  handel->homeOtherRequest(nullptr, count, nullptr);
  handel->homeToGetCompanyT0(
      nullptr, [&](const os::Value&) { count(); }, nullptr);
  handel->GetWaitingApprovalOfferNum(
      nullptr, [&](const os::Value&) { count(); }, nullptr);
  PLHomeHandel::homeDegreeOfSatisfaction(
      PLRequestRootModel::model(), [&](const auto&) { count(); }, nullptr);
  handel->GetAppFuncListByEnterpriseId(
      "7", [&](const os::Value&) { count(); }, nullptr);
  // A1 has no stored copies in this test, so each call reports once, for its answer: six in all.
  ASSERT_TRUE(pumpUntil([&] { return answers == 6; }));
  for (const auto& request : backend.requests()) {
    EXPECT_EQ(request.target.find("pageNo"), std::string::npos) << request.target;
    EXPECT_EQ(request.target.find("pageSize"), std::string::npos) << request.target;
    // The body is searched for the shorter "page", which covers both pageNo and pageSize.
    EXPECT_EQ(request.body.find("page"), std::string::npos) << request.target;
  }
  EXPECT_EQ(backend.lastRequest(kWaitingOffers)->method, "GET");
  EXPECT_EQ(backend.lastRequest(kCompanyT0)->method, "POST");
  EXPECT_EQ(backend.lastRequest(kSatisfaction)->method, "POST");
}

TEST_F(PLHomeHandelTest, TheWaitingOfferCountIsHandedOnAsItCame) {
  backend.reply(kWaitingOffers, envelope("5"));
  std::optional<os::Value> handed;
  handel->GetWaitingApprovalOfferNum(
      nullptr, [&](const os::Value& result) { handed = result; }, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return handed.has_value(); }));
  EXPECT_EQ(*handed, os::Value(5));

  backend.reply(kWaitingOffers, serverDown());
  int failures = 0;
  // The 5 from the first call is not brought back as a stored copy: the result block must stay
  // quiet and the failure is reported.
  handel->GetWaitingApprovalOfferNum(
      nullptr, [&](const os::Value&) { ADD_FAILURE(); },
      [&](const std::optional<std::string>&) { ++failures; });
  ASSERT_TRUE(pumpUntil([&] { return failures == 1; }));
}

TEST_F(PLHomeHandelTest, SatisfactionListsComeBackByAscendingNumber) {
  struct Case {
    const char* what;
    const char* result;
    bool lists;                        // false: nil
    std::vector<std::string> account;  // index ids in order; "-" for no key
    std::vector<std::string> company;
  };
  // A number may come as text: "9" sorts after 0, giving x, y. A list that is missing or is no
  // array leaves its key out, while an empty array keeps the key with an empty list. A result that
  // is no dictionary still runs the result block, with no lists.
  for (const auto& c : {
           Case{"both lists unsorted",
                R"({"accountSatisfactionIndexList":[{"indexId":"c","number":3},
                      {"indexId":"a","number":1},{"indexId":"b","number":2}],
                    "companySatisfactionIndexList":[{"indexId":"y","number":"9"},
                      {"indexId":"x","number":0}]})",
                true,
                {"a", "b", "c"},
                {"x", "y"}},
           Case{"no company list",
                R"({"accountSatisfactionIndexList":[{"indexId":"a","number":1}]})",
                true,
                {"a"},
                {"-"}},
           Case{"a list that is not an array",
                R"({"accountSatisfactionIndexList":{},"companySatisfactionIndexList":[]})",
                true,
                {"-"},
                {}},
           Case{"not a dictionary", R"(["x"])", false, {}, {}},
       }) {
    SCOPED_TRACE(c.what);
    backend.reply(kSatisfaction, envelope(c.result));
    // A separate flag is needed because `handed` is empty both before the call and after an answer
    // without lists.
    bool done = false;
    std::optional<PLHomeHandel::SatisfactionLists> handed;
    PLHomeHandel::homeDegreeOfSatisfaction(
        PLRequestRootModel::model(),
        [&](const std::optional<PLHomeHandel::SatisfactionLists>& lists) {
          handed = lists;
          done = true;
        },
        nullptr);
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    ASSERT_EQ(handed.has_value(), c.lists);
    if (!c.lists) continue;
    // Gives "-" for a missing key, so that it cannot be mistaken for a list that is present but
    // empty.
    auto ids = [&](const char* key) {
      auto list = handed->find(key);
      if (list == handed->end()) return std::vector<std::string>{"-"};
      std::vector<std::string> out;
      for (const auto& index : list->second) out.push_back(index->indexId.value_or(""));
      return out;
    };
    EXPECT_EQ(ids("account"), c.account);
    EXPECT_EQ(ids("company"), c.company);
  }
}

TEST_F(PLHomeHandelTest, ThePropertyChoiceHistoryKeepsTheLevelsChosenPerKind) {
  auto level = [](const char* name) {
    auto m = PLMissionPropertyInfoModel::model();
    m->projectName = name;
    m->projectId = 12;
    return m;
  };
  // Kind 3 has no file: nothing is written, and nothing reads back.
  EXPECT_FALSE(
      PLHomeHandel::writePropertyFileHouseInformationHistory({{"projectModel", level("P")}}, 3));
  EXPECT_FALSE(PLHomeHandel::readPropertyFileHouseInformationHistory(3));
  // Looks into the files of all three known kinds, to show that the refused write did not land in
  // one of them.
  for (int64_t type : {10006, 10007, 10008})
    EXPECT_FALSE(PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(type, "A1"));

  struct Case {
    int64_t kind;
    int64_t file;
  };
  // The file numbers run against the kinds: 10008 for kind 0, 10007 for kind 1 and 10006 for kind
  // 2. Swapping two of them would show one kind's choices under another.
  for (const auto& c : {Case{0, 10008}, Case{1, 10007}, Case{2, 10006}}) {
    // A known kind without a stored choice reads as an empty map, whereas the unknown kind 3 reads
    // as no value. Callers can tell the two apart.
    auto empty = PLHomeHandel::readPropertyFileHouseInformationHistory(c.kind);
    ASSERT_TRUE(empty) << c.kind;
    EXPECT_TRUE(empty->empty()) << c.kind;

    // Three levels go in and two come back: "other" is not a level that the history keeps.
    ASSERT_TRUE(PLHomeHandel::writePropertyFileHouseInformationHistory(
        {{"companyModel", level("C")}, {"projectModel", level("P")}, {"other", level("O")}},
        c.kind));
    EXPECT_TRUE(PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(c.file, "A1"))
        << c.kind;
    auto choice = PLHomeHandel::readPropertyFileHouseInformationHistory(c.kind);
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->size(), 2u) << c.kind;
    EXPECT_EQ(choice->at("companyModel")->projectName, "C");
    EXPECT_EQ(choice->at("projectModel")->projectName, "P");
    EXPECT_EQ(choice->at("projectModel")->projectId, 12);
  }
  // Another account has none.
  signInUser("B2");
  // The file of kind 0 was filled above for A1. B2 gets an empty map, not A1's choice.
  EXPECT_TRUE(PLHomeHandel::readPropertyFileHouseInformationHistory(0)->empty());
}

}  // namespace
