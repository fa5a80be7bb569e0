// The ranking service against the fake back-end and object storage: board answers, the own entry,
// likes, and head-image loads with their marks and cache.
#include "workbench/ranking/PLRankingListHandle.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "tests/support/foundation/ObjectStorageSession.h"
#include "tests/support/platform/TestImages.h"

namespace {

constexpr const char* kRank = "app/home/getEngineerRank";
constexpr const char* kLikes = "app/home/selectEngineerIdByRankId";

// Keeps every report with its index path and image, so tests can check the number of reports as
// well as their content. The thread flag is combined with its earlier value: after one call off
// the main thread it stays false, whatever follows.
struct Recorder : PLRanklistIconReloadDelegate {
  void rankListReloadIconImageWithIndexPath(const ui::IndexPath& indexPath,
                                            const ui::ImagePtr& image) override {
    calls.push_back({indexPath, image});
    onMain = onMain && os::MainQueue::isMainThread();
  }
  std::vector<std::pair<ui::IndexPath, ui::ImagePtr>> calls;
  bool onMain = true;
};

class RankingHandle : public ObjectStorageSession {
 protected:
  void SetUp() override {
    ObjectStorageSession::SetUp();
    auto png = testPicture(4, 4, false)->pngData();
    // The placeholder file has to be in the resources folder before it is looked up by name on the
    // next lines. Tests then compare image pointers with this one to tell the placeholder from a
    // loaded picture.
    os::fs::writeFileAtomically(os::fs::join(resources, "icon_man.png"),
                                std::string(png.begin(), png.end()));
    placeholder = ui::Image::named("icon_man");
    replyCredential();
    handle = std::make_shared<PLRankingListHandle>();
    handle->setDelegate(recorder);
  }
  // Gives the bytes of a 6 by 6 picture to put in the fake storage, while the placeholder is made
  // from a 4 by 4 one.
  std::string picture() {
    auto png = testPicture(6, 6, true)->pngData();
    return std::string(png.begin(), png.end());
  }
  // Runs until every transfer has answered and the answers are handled.
  void settle() {
    os::MainQueue::runUntil([] { return os::UrlSession::shared().transfersInFlight() == 0; });
    // Handling one answer can queue further work on the main queue, so a single pump might stop
    // halfway through such a chain.
    for (int i = 0; i < 5; ++i) os::MainQueue::pump();
  }
  // A request for an object carries its key, while a listing has none, so GET requests with an
  // empty key are the listings.
  size_t listings() {
    size_t n = 0;
    for (const auto& r : server.requests("GET"))
      if (r.key.empty()) ++n;
    return n;
  }
  // Asks for a board whose result is the given raw JSON and waits for the answer. An answer
  // without a usable list comes back as nullopt. So does a missing answer, but that one also fails
  // the expectation inside.
  std::optional<PLRankingListHandle::Entries> board(const std::string& result) {
    backend.reply(kRank, R"({"success":1,"result":)" + result + "}");
    auto body = PLRankingListRequestModel::model();
    body->isPage = true;
    body->dataType = "1";
    body->rankType = "3";
    // Two levels are needed: the outer optional says whether the block ran, the inner one whether
    // it was given a list. With one level, an answer without a list would look like no answer at
    // all.
    std::optional<std::optional<PLRankingListHandle::Entries>> answer;
    handle->fetRankinglistRequest(
        body, [&](const auto& entries) { answer = entries; }, nullptr);
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return answer.has_value(); }));
    return answer.value_or(std::nullopt);
  }

  ui::ImagePtr placeholder;
  std::shared_ptr<PLRankingListHandle> handle;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(RankingHandle, ABoardAnswerKeepsTheLastOwnEntryThatCameWithOne) {
  auto entries = board(R"({"rankList":[{"engineerId":5,"ranking":1,"landStatus":1}],
                           "myRank":{"engineerId":9,"rankId":90}})");
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ(entries->at(0)->engineerId, 5);
  auto request = backend.lastRequest(kRank);
  // The paging flag shows up as the query and not in the JSON body, which holds just the two
  // fields that were set.
  EXPECT_EQ(request->query, "pageSize=20&pageNo=1");
  EXPECT_EQ(request->json(), (os::Value{{"dataType", "1"}, {"rankType", "3"}}));
  ASSERT_NE(handle->myRankModel(), nullptr);
  EXPECT_EQ(handle->myRankModel()->engineerId, 9);

  struct Case {
    const char* result;
    bool hasList;
    int64_t own;
  };
  // The cases share one handle and depend on their order. Engineer 9 from the first answer has to
  // survive a missing list, a list of the wrong type, a result that is an array and an own entry
  // that is an array; the last case then replaces it with 11.
  for (const auto& c : {Case{R"({"myRank":{}})", false, 9}, Case{R"({"rankList":"x"})", false, 9},
                        Case{R"([1,2])", false, 9}, Case{R"({"rankList":[],"myRank":[]})", true, 9},
                        Case{R"({"rankList":[],"myRank":{"engineerId":11}})", true, 11}}) {
    SCOPED_TRACE(c.result);
    EXPECT_EQ(board(c.result).has_value(), c.hasList);
    EXPECT_EQ(handle->myRankModel()->engineerId, c.own);
  }
}

TEST_F(RankingHandle, AnAnswerOfASupersededBoardRequestChangesNothing) {
  backend.reply(kRank, R"({"success":1,"result":{"rankList":[],"myRank":{"engineerId":3}}})");
  bool answered = false;
  handle->fetRankinglistRequest(
      PLRankingListRequestModel::model(), [&](const auto&) { answered = true; },
      [&](const auto&) { answered = true; });
  // Comes after the request is made but before the main queue has run, so the answer is still to
  // come and neither block may be called for it.
  handle->supersedeRankRequests();
  // Proves that the request did go out. Without this wait the test would also pass if nothing had
  // been sent.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !backend.requests(kRank).empty(); }));
  settle();
  EXPECT_FALSE(answered);
  EXPECT_EQ(handle->myRankModel(), nullptr);
}

TEST_F(RankingHandle, TheLikeListIsEmptyUnlessTheResultIsAnObject) {
  struct Case {
    const char* result;
    std::vector<std::string> names;
  };
  for (const auto& c :
       {Case{R"("none")", {}}, Case{R"([{"engineerName":"王工"}])", {}}, Case{R"({})", {}},
        Case{R"({"engineerList":[{"engineerName":"王工","headImg":"h/1"},
                                                  {"engineerName":"李工"}]})",
             {"王工", "李工"}}}) {
    SCOPED_TRACE(c.result);
    backend.reply(kLikes, R"({"success":1,"result":)" + std::string(c.result) + "}");
    auto body = PLRankingListLikeListRequestModel::model();
    body->bRankId = 42;
    // Fresh for each case and filled by emplace even when there are no likes, so an empty list can
    // be told from a block that never ran.
    std::optional<std::vector<std::string>> names;
    PLRankingListHandle::fetCheckEngineerLikeRankList(
        body,
        [&](const PLRankingListHandle::Likes& likes) {
          names.emplace();
          for (const auto& l : likes) names->push_back(l->engineerName.value_or(""));
        },
        nullptr);
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return names.has_value(); }));
    EXPECT_EQ(*names, c.names);
    EXPECT_EQ(backend.lastRequest(kLikes)->json(), (os::Value{{"bRankId", 42}}));
  }
}

TEST_F(RankingHandle, AnEmptyIdOrKeyCachesThePlaceholderAndLoadsNothing) {
  for (const auto& [id, key] :
       std::vector<std::pair<std::string, std::string>>{{"7", ""}, {"", "head/7"}}) {
    handle->downLoadIconImageWithUserId(id, key, ui::IndexPath::forRow(1, 0));
    settle();
    // The placeholder is stored under the id as given, so the second case puts it under the empty
    // string.
    EXPECT_EQ(handle->imageCacheDic().at(id), placeholder);
    EXPECT_FALSE(handle->isLoading(id));
  }
  // Checked after both cases: the load stops before it asks for a credential, not merely before
  // the download.
  EXPECT_EQ(credentialRequests(), 0u);
  EXPECT_EQ(listings(), 0u);
}

TEST_F(RankingHandle, TheFirstListedObjectIsLoadedCachedAndReported) {
  // Two objects share the prefix, and a.png comes first in the listing. The check on the fetched
  // keys below shows that b.png is not downloaded as well.
  server.putObject("head/7/a.png", picture());
  server.putObject("head/7/b.png", picture());
  handle->downLoadIconImageWithUserId("7", "head/7", ui::IndexPath::forRow(3, 0));
  EXPECT_EQ(handle->imageCacheDic().at("7"), placeholder);  // at once
  EXPECT_TRUE(handle->isLoading("7"));
  waitFor([&] { return !recorder->calls.empty(); });
  EXPECT_FALSE(handle->isLoading("7"));
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_EQ(recorder->calls[0].first, ui::IndexPath::forRow(3, 0));
  EXPECT_TRUE(recorder->onMain);
  // The cache and the delegate hold the same image object, not two decoded copies.
  EXPECT_EQ(handle->imageCacheDic().at("7"), recorder->calls[0].second);
  EXPECT_NE(recorder->calls[0].second, placeholder);
  std::vector<std::string> fetched;
  for (const auto& r : server.requests("GET"))
    if (!r.key.empty()) fetched.push_back(r.key);
  EXPECT_EQ(fetched, std::vector<std::string>{"head/7/a.png"});
  // The download also leaves a file under the object's own key in the Files folder.
  EXPECT_TRUE(os::fs::exists(os::fs::join(filesFolder(), "head/7/a.png")));
}

TEST_F(RankingHandle, ASecondLoadWhileTheFirstRunsStartsNothing) {
  server.putObject("head/8/a.png", picture());
  // Holding the object keeps the first load open after its listing has been answered. The mark is
  // therefore still set when the second call arrives.
  server.holdKey("head/8/a.png");
  handle->downLoadIconImageWithUserId("8", "head/8", ui::IndexPath::forRow(1, 0));
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return server.waitingCount() >= 1; }));
  handle->downLoadIconImageWithUserId("8", "head/8", ui::IndexPath::forRow(2, 0));
  EXPECT_EQ(handle->imageCacheDic().at("8"), placeholder);
  server.releaseKey("head/8/a.png");
  waitFor([&] { return !recorder->calls.empty(); });
  // Gives a second load, had one started, the time to show up in the counts below.
  settle();
  EXPECT_EQ(listings(), 1u);
  EXPECT_EQ(recorder->calls.size(), 1u);
  // The report carries row 1 of the call that started the load; row 2 of the ignored call is not
  // remembered.
  EXPECT_EQ(recorder->calls[0].first, ui::IndexPath::forRow(1, 0));
}

TEST_F(RankingHandle, AnEmptyListingUnmarksAndACredentialFailureKeepsThePlaceholderForGood) {
  handle->downLoadIconImageWithUserId("9", "head/none", ui::IndexPath::forRow(1, 0));
  // Nothing is reported for an empty listing, so the test waits for the mark to go instead of for
  // a delegate call.
  waitFor([&] { return !handle->isLoading("9"); });
  EXPECT_EQ(handle->imageCacheDic().at("9"), placeholder);

  auto other = std::make_shared<PLRankingListHandle>();
  // The first half has already fetched a credential. Dropping it makes the next load ask again and
  // meet the failing reply.
  PLSingleton::shareInstance().setOssToken(nullptr);
  backend.reply("uaa/app/base/auth/getOssAccessToken", R"({"success":0,"error":"无凭证"})");
  server.putObject("head/10/a.png", picture());
  // Counted here because the first half has made requests of its own; the check below looks for
  // exactly one more.
  const size_t before = credentialRequests();
  other->downLoadIconImageWithUserId("10", "head/10", ui::IndexPath::forRow(1, 0));
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return credentialRequests() > before; }));
  settle();
  // From here on a load could succeed, since the credential is available and the object exists.
  // The second call still sends nothing because the failed one left the id marked as loading.
  replyCredential();
  other->downLoadIconImageWithUserId("10", "head/10", ui::IndexPath::forRow(1, 0));
  settle();
  EXPECT_EQ(credentialRequests(), before + 1);
  EXPECT_TRUE(other->isLoading("10"));
  EXPECT_EQ(other->imageCacheDic().at("10"), placeholder);
}

}  // namespace
