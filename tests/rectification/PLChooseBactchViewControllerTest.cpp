// The batch chooser as a person uses it against the fake back-end: the cached list shown before
// the answer, failure and retry, paging, searching and clearing the search, choosing and leaving.
#include "rectification/PLChooseBactchViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLHistorySearchFileManager.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/RefreshFooter.h"
#include "rectification/PLOnlineRole.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

constexpr const char* kRectificationBatches = "app/hi/adjust/getHiBatchList";
constexpr const char* kAccountBatches = "app/hi/adjust/getDataBatchListNew";

// n batches with ids from firstId on, named with the prefix.
os::Value chooserBatches(int firstId, int n, const std::string& prefix = "批次") {
  os::Value list = os::Value::array();
  for (int i = 0; i < n; ++i) {
    os::Value batch = os::Value::object();
    batch["batchId"] = firstId + i;
    batch["batchName"] = prefix + std::to_string(firstId + i);
    batch["recordType"] = 3;
    list.push_back(batch);
  }
  return list;
}

// The two chooser types read their list from different keys: type 0 from "batch", any other from
// "batchByAppAccount". A list under the wrong key would not test the type that was asked for.
std::string chooserAnswer(const os::Value& list, std::uint64_t type = 0) {
  os::Value result = os::Value::object();
  result[type == 0 ? "batch" : "batchByAppAccount"] = list;
  os::Value body = os::Value::object();
  body["success"] = 1;
  body["result"] = result;
  return body.dump();
}

// Wraps a body for holdOnce, which takes a whole reply; the other fields keep their defaults.
FakeBackend::Reply chooserReply(const std::string& body) {
  FakeBackend::Reply reply;
  reply.body = body;
  return reply;
}

// Opens the chooser and works its search box. Each batch handed to the choose block is collected
// in chosen. Replies and cached lists must be set before open(), because the screen reads the
// cache and sends its first request when it is shown.
struct BatchChooserScene : OnlineScreenScene {
  std::shared_ptr<PLChooseBactchViewController> screen;
  std::vector<PLChooseBactchViewController::Batch> chosen;

  // Writes the list where the chooser will look for it: under the history type that goes with the
  // chooser's type, and for the signed-in account. Another account's or type's list would not be
  // found.
  void cache(const os::Value& list, std::uint64_t type = 0) {
    PLHistorySearchFileManager::writeHistorySearchData(
        list,
        type == 0 ? PLChooseBactchViewController::kRectificationHistoryType
                  : PLChooseBactchViewController::kAccountHistoryType,
        PLOnlineRole::accountId());
  }
  // current is the id of the batch the opener already has; the default 0 matches none of the
  // batches built here, whose ids start at 1.
  void open(std::uint64_t type = 0, std::int64_t current = 0) {
    auto last = std::make_shared<PLFetchCommonModel>();
    last->batchId = current;
    screen = PLChooseBactchViewController::initWithLastSelect(
        last, type, [this](const PLChooseBactchViewController::Batch& b) { chosen.push_back(b); });
    push(screen);
  }
  // Reads the screen's data and not its cells, so rows beyond the visible part count too. A batch
  // without a name gives "".
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (const auto& batch : screen->batchArray()) out.push_back(batch->batchName.value_or(""));
    return out;
  }
  ui::TextField* searchBox() { return h.field("请输入批次名称"); }
  void search(const std::string& text) {
    h.type(searchBox(), text);
    h.pressReturn(searchBox());
    h.pump();
  }
  // Deletes one character at a time from the end; "一期" takes 2.
  void clearSearch(int chars) {
    h.deleteBackward(searchBox(), chars);
    h.pump();
  }
  // The footer is what offers another page, so its absence means that the list is taken as
  // complete.
  bool hasFooter() { return screen->tableView().mj_footer() != nullptr; }
};

TEST(PLChooseBactchViewController, ACachedListShowsAtOnceAndTheAnswerReplacesItQuietly) {
  BatchChooserScene s;
  s.cache(chooserBatches(1, 2, "旧"));
  // The answer is held back so that the cached rows can be seen on their own. Answered at once,
  // the new list might replace them before the first check.
  const auto held = s.h.backend.holdOnce(kRectificationBatches,
                                         chooserReply(chooserAnswer(chooserBatches(7, 1, "新"))));
  s.open();
  // Waits until the request has arrived, which shows that a cached list does not stop the screen
  // from asking.
  ASSERT_TRUE(os::MainQueue::runUntil(
      [&] { return !s.h.backend.requests(kRectificationBatches).empty(); }, 10));
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"旧1", "旧2"}));
  EXPECT_FALSE(s.loadingShown());
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"新7"}));
  // The full answer becomes the next opening's cache.
  EXPECT_EQ(s.screen->loadHistory().value_or(os::Value()), chooserBatches(7, 1, "新"));
}

TEST(PLChooseBactchViewController, WithoutACacheAFailureShowsTheErrorViewWhoseTapRetries) {
  BatchChooserScene s;
  // No cache is written here, so the failure leaves nothing to show but the error view.
  s.h.backend.reply(kRectificationBatches, R"({"success":0,"error":"网络异常"})");
  s.open();
  s.settle();
  EXPECT_EQ(s.h.toast(), "网络异常");
  ASSERT_TRUE(s.h.isVisible(&s.screen->errorView()));

  // Held, so that the loading shown at the tap is seen before the answer takes it away.
  const auto held = s.h.backend.holdOnce(kRectificationBatches,
                                         chooserReply(chooserAnswer(chooserBatches(1, 3))));
  s.h.tap(&s.screen->errorView());
  EXPECT_TRUE(s.loadingShown());
  s.h.backend.release(held);
  s.settle();
  EXPECT_FALSE(s.loadingShown());
  EXPECT_FALSE(s.h.isVisible(&s.screen->errorView()));
  EXPECT_EQ(s.rows().size(), 3u);
  // The failed request and the retry; the tap must not ask twice.
  EXPECT_EQ(s.h.backend.requests(kRectificationBatches).size(), 2u);
}

TEST(PLChooseBactchViewController, OnlyAFullPageOfRectificationBatchesOffersMore) {
  struct Case {
    std::uint64_t type;
    int rows;
    bool more;
  };
  // The page size is 50, so 50 rows may have more behind them and 49 cannot. Account batches are
  // not paged: even 50 rows give no footer, and their request carries no paging query.
  for (const auto& c : {Case{0, 50, true}, Case{0, 49, false}, Case{1, 50, false}}) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.rows));
    // A new scene for each case, so that no footer or request of the case before is seen.
    BatchChooserScene s;
    const char* path = c.type == 0 ? kRectificationBatches : kAccountBatches;
    s.h.backend.reply(path, chooserAnswer(chooserBatches(1, c.rows), c.type));
    s.open(c.type);
    s.settle();
    EXPECT_EQ(s.hasFooter(), c.more);
    const auto request = s.h.backend.lastRequest(path);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query, c.type == 0 ? "pageSize=50&pageNo=1" : "");
  }
}

TEST(PLChooseBactchViewController, ASearchAfterPageTwoShowsPageOneOfTheMatches) {
  BatchChooserScene s;
  s.h.backend.reply(kRectificationBatches, chooserAnswer(chooserBatches(1, 50)));
  s.open();
  s.settle();
  // Replaces the first reply, so the next request gets ids 51 to 100.
  s.h.backend.reply(kRectificationBatches, chooserAnswer(chooserBatches(51, 50)));
  s.h.loadMore(&s.screen->tableView());
  s.settle();
  // Page two is added to page one, 50 + 50 rows. The cache is still found at 50 rows further down,
  // so it holds the first page only.
  ASSERT_EQ(s.rows().size(), 100u);

  s.h.backend.reply(kRectificationBatches, chooserAnswer(chooserBatches(3, 2, "一期")));
  s.search("一期");
  s.settle();
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"一期3", "一期4"}));
  const auto request = s.h.backend.lastRequest(kRectificationBatches);
  // The search starts at page 1 again although two pages were loaded; going on with page 3 would
  // skip the first matches. The text itself goes in the body, not in the query.
  EXPECT_EQ(request->query, "pageSize=50&pageNo=1");
  EXPECT_EQ(request->json().value("batchName", ""), "一期");
  // A search never replaces the cache.
  EXPECT_EQ(s.screen->loadHistory()->size(), 50u);

  // An empty submission does nothing.
  const auto asked = s.h.backend.requests().size();
  // The requests were counted before the text is deleted, so the check covers both steps: neither
  // clearing the box nor pressing return on an empty one may ask.
  s.clearSearch(2);
  s.h.pressReturn(s.searchBox());
  s.settle();
  EXPECT_EQ(s.h.backend.requests().size(), asked);
}

TEST(PLChooseBactchViewController, ClearingTheSearchBringsBackTheCacheAndPagesItWithoutTheText) {
  BatchChooserScene s;
  s.h.backend.reply(kRectificationBatches, chooserAnswer(chooserBatches(1, 50)));
  s.open();
  s.settle();
  s.h.backend.reply(kRectificationBatches, chooserAnswer(chooserBatches(3, 1, "一期")));
  s.search("一期");
  s.settle();
  // One match is less than a page, so the footer of the full list must be gone while the search
  // shows.
  ASSERT_FALSE(s.hasFooter());

  const auto asked = s.h.backend.requests().size();
  s.clearSearch(2);
  // The 50 rows come back from the cache without a request, and since they fill a page the footer
  // returns with them.
  EXPECT_EQ(s.h.backend.requests().size(), asked);
  EXPECT_EQ(s.rows().size(), 50u);
  ASSERT_TRUE(s.hasFooter());

  s.h.backend.reply(kRectificationBatches, chooserAnswer(chooserBatches(51, 10)));
  s.h.loadMore(&s.screen->tableView());
  s.settle();
  const auto request = s.h.backend.lastRequest(kRectificationBatches);
  // Paging goes on from the cached first page, so page 2 comes next. The new request must also
  // drop the search text, or matches would be mixed into the full list: 50 + 10 gives 60 rows.
  EXPECT_EQ(request->query, "pageSize=50&pageNo=2");
  EXPECT_FALSE(request->json().contains("batchName"));
  EXPECT_EQ(s.rows().size(), 60u);
}

TEST(PLChooseBactchViewController, ASearchAnsweredAfterTheTextWasClearedChangesNothing) {
  BatchChooserScene s;
  s.h.backend.reply(kRectificationBatches, chooserAnswer(chooserBatches(1, 5)));
  s.open();
  s.settle();
  const auto held = s.h.backend.holdOnce(kRectificationBatches,
                                         chooserReply(chooserAnswer(chooserBatches(3, 1, "一期"))));
  s.search("一期");
  // The text is cleared only once the search is being held, so its answer is sure to come after
  // the clearing.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() > 0; }, 10));
  EXPECT_TRUE(s.loadingShown());
  s.clearSearch(2);
  s.h.backend.release(held);
  s.settle();
  // Leaves time for a late change to show; the five rows must still stand and the loading must be
  // gone.
  s.h.advance(0.5);
  EXPECT_EQ(s.rows().size(), 5u);
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLChooseBactchViewController, ChoosingCallsTheBlockOnceAndBackCallsNothing) {
  for (const bool choose : {true, false}) {
    SCOPED_TRACE(choose);
    BatchChooserScene s;
    s.h.backend.reply(kRectificationBatches, chooserAnswer(chooserBatches(1, 3)));
    // Batch 2 is the opener's, which sits in row 1 because the ids start at 1.
    s.open(0, 2);
    s.settle();
    // The opener's batch is marked.
    auto* marked = dynamic_cast<PLBatchListTableViewCell*>(
        s.screen->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(1, 0)));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->batchLabel().text(), "[交付] 批次2");
    EXPECT_EQ(marked->batchLabel().textColor(), PLColorFromHex("#00BA91"));
    EXPECT_TRUE(s.h.isVisible(&marked->imgView()));
    // The chooser has its own search bar and hides the navigation bar while it is open. Both ways
    // out have to bring the bar back for the screen beneath.
    EXPECT_TRUE(s.nav->isNavigationBarHidden());

    if (choose)
      s.h.tapRow(&s.screen->tableView(), ui::IndexPath::forRow(2, 0));
    else
      s.h.tap(&s.screen->navSearchView().popButton());
    s.h.advance(0.6);
    EXPECT_NE(s.nav->topViewController(), s.screen.get());
    EXPECT_FALSE(s.nav->isNavigationBarHidden());
    // Leaving by the back button must not report the marked batch as if it had been chosen again.
    if (!choose) {
      EXPECT_TRUE(s.chosen.empty());
      continue;
    }
    ASSERT_EQ(s.chosen.size(), 1u);
    EXPECT_EQ(s.chosen[0]->batchId, 3);
  }
}

}  // namespace
