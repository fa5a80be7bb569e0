// The material library search, driven as an engineer uses it against the fake back-end: its
// categories, pages of 50 with load-more, searches that start again from the first page and drop
// the answers they replaced, and the category chooser.
#include "quotes/PLSearchMaterialViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/RefreshFooter.h"
#include "tests/quotes/QuoteScreenScene.h"

namespace {

// Runs the search screen against canned pages and checks both what it asks for and which rows it
// ends up with. Each test sets the next reply before the action that triggers the request, then
// waits until the answer has arrived. The count passed to `settle` is the number of searches since
// the screen opened, so an extra search or a lost one shifts the later counts. The name prefix of
// a page tells which answer the rows came from.
constexpr const char* kSearch = "cs/repair_material/search";
constexpr const char* kClassify = "cs/repair_material/getClassify";

// A page of `count` materials named by `prefix` and their number.
std::string page(const std::string& prefix, int count) {
  // Names run from 0, so the second row of page "m" is m1. A count of 0 gives a valid answer with
  // an empty list.
  os::Value list = os::Value::array();
  for (int i = 0; i < count; ++i)
    list.push_back(os::Value{{"id", prefix + std::to_string(i)},
                             {"name", prefix + std::to_string(i)},
                             {"brand", "品牌"}});
  return success({{"dataList", list}});
}

FakeBackend::Reply replyOf(const std::string& body) {
  FakeBackend::Reply reply;
  reply.body = body;
  return reply;
}

struct Picked : PLSearchMaterialViewControllerDelegate {
  void selectMaterialModel(std::shared_ptr<PLSubMaterialModel> model) override {
    items.push_back(model);
  }
  std::vector<std::shared_ptr<PLSubMaterialModel>> items;
};

struct SearchScene : QuoteScreenScene {
  void open(const std::string& firstPage) {
    h.backend.reply(kClassify,
                    success(os::Value::array({os::Value{{"name", "涂料"}, {"classify", "涂料"}},
                                              os::Value{{"name", "板材"}, {"classify", "板材"}}})));
    // Both replies have to be in place before the push, because opening the screen sends both
    // requests.
    h.backend.reply(kSearch, firstPage);
    search->delegate = picked;
    push(search);
    settle(kSearch, 1);
  }
  ui::TableView& table() { return search->tableView(); }
  int64_t rows() { return table().numberOfRowsInSection(0); }
  // `at` throws on an empty list, so call this only once rows have loaded.
  std::string firstName() { return search->dataList().at(0)->name.value_or(""); }
  // Dereferences the optional unchecked: at least one search must have been sent.
  FakeBackend::Request lastSearch() { return *h.backend.lastRequest(kSearch); }
  ui::TextField& searchField() { return search->searchController()->searchBar()->searchField(); }

  std::shared_ptr<PLSearchMaterialViewController> search =
      std::make_shared<PLSearchMaterialViewController>();
  std::shared_ptr<Picked> picked = std::make_shared<Picked>();
};

}  // namespace

TEST(PLSearchMaterialViewController, OpeningAsksForTheCategoriesAndTheFirstFiftyMaterials) {
  SearchScene s;
  s.open(page("m", 3));
  const auto classify = s.h.backend.lastRequest(kClassify);
  ASSERT_TRUE(classify);
  EXPECT_EQ(classify->method, "GET");
  EXPECT_EQ(queryValue(*classify, "companyId"), "C9");
  const auto materials = s.lastSearch();
  EXPECT_EQ(materials.method, "GET");
  EXPECT_EQ(queryValue(materials, "companyId"), "C9");
  EXPECT_EQ(queryValue(materials, "pageSize"), "50");
  EXPECT_EQ(queryValue(materials, "pageNo"), "1");
  // On opening the parameter is absent altogether, not sent empty.
  EXPECT_EQ(queryValue(materials, "classify"), std::nullopt);
  // The two categories from the server, with 全部分类 put in front of them.
  ASSERT_EQ(s.search->typeDataList().size(), 3u);
  EXPECT_EQ(s.search->typeDataList()[0]->classify, "全部分类");
  EXPECT_EQ(s.search->typeDataList()[1]->classify, "涂料");
  EXPECT_EQ(s.rows(), 3);
  EXPECT_EQ(s.search->typeLab().text(), "全部分类");
}

TEST(PLSearchMaterialViewController, LoadMoreStaysWhilePagesAreFull) {
  struct Case {
    int firstPage;
    bool loadMore;
  };
  // 49 and 50 are the two sides of the limit: a page short of the page size must be the last, so
  // it offers no further load.
  for (const auto& c : {Case{49, false}, Case{50, true}}) {
    SCOPED_TRACE(c.firstPage);
    SearchScene s;
    s.open(page("m", c.firstPage));
    EXPECT_EQ(s.table().mj_footer() != nullptr, c.loadMore);
  }
  SearchScene s;
  s.open(page("m", 50));
  s.h.backend.reply(kSearch, page("n", 50));
  s.h.loadMore(&s.table());
  s.settle(kSearch, 2);
  EXPECT_EQ(queryValue(s.lastSearch(), "pageNo"), "2");
  EXPECT_EQ(s.rows(), 100);
  ASSERT_TRUE(s.table().mj_footer());
  s.h.backend.reply(kSearch, page("o", 0));
  s.h.loadMore(&s.table());
  s.settle(kSearch, 3);
  EXPECT_EQ(queryValue(s.lastSearch(), "pageNo"), "3");
  // An empty third page adds nothing to the 100 rows, but it does end the loading.
  EXPECT_EQ(s.rows(), 100);
  EXPECT_FALSE(s.table().mj_footer());
}

TEST(PLSearchMaterialViewController, AFailedPageEndsItsControlAndIsAskedForAgain) {
  SearchScene s;
  s.open(page("m", 50));
  s.h.backend.reply(kSearch, R"({"success":0,"error":"超时"})");
  s.h.loadMore(&s.table());
  s.settle(kSearch, 2);
  // The footer must survive the failure and stop its spinner, or the user could not ask again.
  ASSERT_TRUE(s.table().mj_footer());
  EXPECT_FALSE(s.table().mj_footer()->isRefreshing());
  EXPECT_EQ(s.h.toast(), "");
  s.h.backend.reply(kSearch, page("n", 10));
  s.h.loadMore(&s.table());
  s.settle(kSearch, 3);
  // The failed page does not advance the counter: page 2 is asked for again, and its 10 rows join
  // the first 50.
  EXPECT_EQ(queryValue(s.lastSearch(), "pageNo"), "2");
  EXPECT_EQ(s.rows(), 60);
}

TEST(PLSearchMaterialViewController, ASearchAfterLoadMoreStartsAgainFromPageOne) {
  SearchScene s;
  s.open(page("m", 50));
  s.h.backend.reply(kSearch, page("n", 50));
  s.h.loadMore(&s.table());
  s.settle(kSearch, 2);
  s.h.backend.reply(kSearch, page("砖", 4));
  s.h.type(&s.searchField(), "砖");
  // The number of searches that typing sets off is not fixed here, so this waits for quiet and not
  // for a count.
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  s.h.advance(0.5);
  // The field's activation searches too; the typed search is the one with the text.
  std::optional<FakeBackend::Request> typed;
  // Goes through all the searches and keeps the latest one with the typed text.
  for (const auto& request : s.h.backend.requests(kSearch))
    if (queryValue(request, "name") == "砖") typed = request;
  ASSERT_TRUE(typed);
  EXPECT_EQ(queryValue(*typed, "pageNo"), "1");
  EXPECT_EQ(s.rows(), 4);
  EXPECT_FALSE(s.table().mj_footer());
}

TEST(PLSearchMaterialViewController, TheAnswerOfAReplacedSearchIsDropped) {
  SearchScene s;
  s.open(page("m", 3));
  // Activating the field first gets its own search, the second, out of the way. The one held back
  // below is then certain to be the typed one.
  s.h.tap(&s.searchField());
  s.settle(kSearch, 2);
  // The first typed search answers late, after the second one.
  const auto held = s.h.backend.holdOnce(kSearch, replyOf(page("旧", 2)));
  s.h.backend.reply(kSearch, page("新", 1));
  s.h.type(&s.searchField(), "砖");
  // The first typed search must have reached the back-end before more is typed; otherwise the hold
  // could catch the second one.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }));
  s.h.type(&s.searchField(), "块");
  // Four searches: the opening, the activation, 砖 and 砖块. The third is still unanswered at this
  // point.
  s.settle(kSearch, 4);
  ASSERT_EQ(s.rows(), 1);
  s.h.backend.release(held);
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  s.h.advance(0.5);
  // Had the late answer been taken, there would be two rows with the prefix 旧, or three if it were
  // appended.
  EXPECT_EQ(s.rows(), 1);
  EXPECT_EQ(s.firstName(), "新0");
  EXPECT_EQ(queryValue(s.lastSearch(), "name"), "砖块");
}

TEST(PLSearchMaterialViewController, TheCategoryChooserFiltersTheSearch) {
  struct Case {
    int64_t row;
    const char* label;
    const char* sent;
  };
  // Choosing 全部分类 sends an empty `classify`, so the label never goes out as if it were a category.
  for (const auto& c : {Case{1, "涂料", "涂料"}, Case{0, "全部分类", ""}}) {
    SCOPED_TRACE(c.label);
    SearchScene s;
    s.open(page("m", 3));
    s.h.tap(s.search->typeLab().superview());
    s.h.advance(0.5);
    ASSERT_TRUE(s.search->typeTableView());
    EXPECT_EQ(s.search->typeTableView()->numberOfRowsInSection(0), 3);
    s.h.backend.reply(kSearch, page("c", 2));
    s.h.tapRow(s.search->typeTableView(), ui::IndexPath::forRow(c.row, 0));
    s.settle(kSearch, 2);
    // Picking a row closes the chooser as well as starting the search, so its table must be gone
    // by now.
    EXPECT_FALSE(s.search->typeTableView());
    EXPECT_FALSE(s.h.viewWithTag(100));
    EXPECT_EQ(s.search->typeLab().text(), c.label);
    EXPECT_EQ(queryValue(s.lastSearch(), "classify"), c.sent);
    EXPECT_EQ(s.rows(), 2);
  }
}

TEST(PLSearchMaterialViewController, ATapOnAMaterialHandsItOverAndGoesBack) {
  SearchScene s;
  s.open(page("m", 3));
  s.h.tapRow(&s.table(), ui::IndexPath::forRow(1, 0));
  s.h.advance(0.5);
  ASSERT_EQ(s.picked->items.size(), 1u);
  // Rows count from 0: row 1 holds the second material, m1.
  EXPECT_EQ(s.picked->items[0]->ID, "m1");
  EXPECT_EQ(s.top(), s.root.get());
}
