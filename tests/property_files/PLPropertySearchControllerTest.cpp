// The owner search as a person uses it: what a search sends, the rooms and the empty state, the
// history drop-down per user and type, clearing it, the placeholder by role, the loading
// indicator that leaves the bar free, and a late answer of a superseded search.
#include "property_files/PLPropertySearchController.h"

#include <gtest/gtest.h>

#include <tuple>

#include "customers/portrait/PLCustomerVisitListViewController.h"
#include "customers/portrait/PLPropertyFileUserPortraitViewController.h"
#include "foundation/session/PLHistorySearchFileManager.h"
#include "platform/ui/Screen.h"
#include "property_files/PLPropertyDetailController.h"
#include "tests/property_files/PropertyFileScene.h"

namespace {

// Drives the owner search through its bar, its history drop-down and its result rows, and checks
// the request bodies, the stored history and what is on screen. Search signs in account A1 through
// its base, stores the given history, registers a default one-room answer and only then pushes the
// screen. Tests override that default with a single or a held answer. The history is kept by type
// and user: this screen's texts are found under 10002, and the other keys serve to show that
// nothing leaks across.
constexpr const char* kPath = "app/home/getRoomByKeyword";

// nullopt means that nothing is stored for this type and user, which the tests tell apart from a
// stored but empty list.
std::optional<std::vector<std::string>> stored(std::int64_t type, const std::string& user) {
  auto texts = PLHistorySearchFileManager::readHistorySearchDataWithSearchType(type, user);
  if (!texts) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& t : *texts) out.push_back(t.get<std::string>());
  return out;
}

// Keeps the order given; the drop-down shows the first text at the top.
void store(const std::vector<std::string>& texts, std::int64_t type, const std::string& user) {
  os::Value array = os::Value::array();
  for (const auto& t : texts) array.push_back(t);
  PLHistorySearchFileManager::writeHistorySearchData(array, type, user);
}

struct Search : PropertyFileScene {
  // `history`: the texts stored before the screen opens, per user and type.
  using History = std::vector<std::tuple<std::vector<std::string>, std::int64_t, std::string>>;
  explicit Search(const std::string& permission = "AP10", const History& history = {})
      : PropertyFileScene(permission) {
    for (const auto& [texts, type, user] : history) store(texts, type, user);
    // The default answer ignores the keyword, so a test that needs other rows must register its
    // own reply before it searches.
    h.backend.reply(kPath, rooms({room(1, "示例花园1栋101", {{"张三丰", "13812345678"}})}));
    screen = push(std::make_shared<PLPropertySearchController>());
  }
  // The pointer is into the screen's own view tree and must not be used once screen is gone.
  ui::TextField* field() { return &screen->navSearchView()->searchBar().textFeild(); }
  // Types the text into the emptied bar and presses the keyboard's search key.
  void search(const std::string& text) {
    auto* f = field();
    // One backward delete is counted per UTF-16 unit, not per byte: "王五" takes 2 deletes, though
    // it has 6 bytes in UTF-8.
    if (!f->text().empty()) h.deleteBackward(f, static_cast<int>(os::utf16Length(f->text())));
    if (!text.empty()) h.type(f, text);
    h.pressReturn(f);
  }
  // The drop-down may not exist, so the pointer is tested before its visibility.
  bool historyShown() { return screen->historyView() && h.isVisible(screen->historyView().get()); }
  std::vector<std::string> historyRows() {
    std::vector<std::string> out;
    if (!historyShown()) return out;
    // Reads visible cells only, so the stored lists must be short enough to fit without scrolling.
    for (auto* cell : screen->historyView()->listView().visibleCells())
      out.push_back(cell->textLabel()->text());
    return out;
  }
  std::vector<std::string> rowTexts() {
    std::vector<std::string> out;
    // Rows get their cells during layout; without this step the texts could be those from before
    // the last reload.
    screen->tableView()->layoutIfNeeded();
    for (auto* cell : screen->tableView()->visibleCells())
      out.push_back(static_cast<PLPropertyFileListCell*>(cell)->propertyLabel().text());
    return out;
  }
  std::shared_ptr<PLPropertySearchController> screen;
};

TEST(PLPropertySearchController, ASearchSendsTheKeywordAndAccountAndShowsTheRooms) {
  Search s;
  // The indicator can only be observed while an answer is outstanding, so the answer is held until
  // the checks on it are done.
  const auto held = s.h.backend.holdOnce(
      kPath, Search::answer(Search::rooms({Search::room(7, "示例花园2栋201", {{"李四", ""}})})));
  s.search("李四");
  s.h.pump();
  ASSERT_TRUE(s.loadingShown());
  // The backdrop leaves the search bar free.
  auto window = s.h.window;
  const ui::EdgeInsets safe = window->safeAreaInsets();
  // True when the window without its safe insets is as high as the screen. The backdrop then
  // starts 80 below the top inset, otherwise 60: with a top inset of 44 that is 44 + 60 = 104.
  const bool wholeScreen =
      window->bounds().height() - safe.top - safe.bottom == ui::Screen::main().bounds().height();
  const ui::Rect backdrop = PLLoading::sharedInstance().backView()->frame();
  EXPECT_EQ(backdrop.y(), safe.top + (wholeScreen ? 80 : 60));
  s.h.backend.release(held);
  s.settle();
  EXPECT_FALSE(s.loadingShown());
  // Comparing the whole list proves that one request was sent and that its body has no further
  // members.
  EXPECT_EQ(s.bodies(kPath),
            (std::vector<nlohmann::json>{{{"keyword", "李四"}, {"appAccount", "A1"}}}));
  EXPECT_EQ(s.rowTexts(), std::vector<std::string>{"示例花园2栋201"});
  EXPECT_FALSE(s.h.isVisible(s.screen->noContentView().get()));

  s.h.tapRow(s.screen->tableView().get(), ui::IndexPath::forRow(0, 0));
  s.h.advance(0.5);
  auto* detail = s.h.visibleControllerAs<PLPropertyDetailController>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->roomID, 7);
  s.settle();
}

TEST(PLPropertySearchController, NoRoomsShowTheEmptyStateAndAFailureKeepsTheList) {
  Search s;
  s.search("张");
  s.settle();
  EXPECT_EQ(s.rowTexts(), std::vector<std::string>{"示例花园1栋101"});

  // Replaces the default for one request only. The list on screen still stems from the first
  // search and must outlast this failure.
  s.h.backend.replyOnce(kPath, Search::answer(Search::failure("查询超时")));
  s.search("王");
  s.settle();
  EXPECT_EQ(s.h.toast(), "查询超时");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.rowTexts(), std::vector<std::string>{"示例花园1栋101"});

  // A success with no rooms, unlike the failure above, does replace the list and brings up the
  // empty state.
  s.h.backend.replyOnce(kPath, Search::answer(Search::rooms({})));
  s.search("赵");
  s.settle();
  EXPECT_TRUE(s.rowTexts().empty());
  auto empty = s.screen->noContentView();
  ASSERT_TRUE(s.h.isVisible(empty.get()));
  EXPECT_EQ(empty->noContentRemark()->text(), "暂无搜索结果");
  EXPECT_EQ(empty->noContentImgView()->image()->name(), "no_siftResult");
}

TEST(PLPropertySearchController, AnEmptyFieldSearchesWithAnEmptyKeywordAndStoresNothing) {
  Search s;
  s.search("");
  s.settle();
  ASSERT_EQ(s.h.backend.requests(kPath).size(), 1u);
  EXPECT_EQ(s.bodies(kPath)[0]["keyword"], "");
  // Not even an empty list may be written for an empty keyword.
  EXPECT_EQ(stored(10002, "A1"), std::nullopt);
}

TEST(PLPropertySearchController, TheHistoryIsTheUsersOwnOfItsTypeNewestFirstAndOnceEach) {
  // Each of the two foreign entries differs from the screen's own in just one part of the key, the
  // type or the user, so ignoring either part would show up.
  Search s("AP10",
           {{{"李四", "王五"}, 10002, "A1"}, {{"漏水"}, 10001, "A1"}, {{"别人的"}, 10002, "B2"}});
  s.h.tap(s.field());
  s.h.pump();
  ASSERT_TRUE(s.historyShown());
  EXPECT_EQ(s.historyRows(), (std::vector<std::string>{"李四", "王五"}));
  const ui::Rect bar =
      s.screen->navSearchView()->convertRectTo(s.screen->navSearchView()->bounds(), nullptr);
  // The frame is compared with the bar's window coordinates, which fits only while the drop-down's
  // parent starts at the window's top edge.
  EXPECT_EQ(s.screen->historyView()->frame().y(), bar.maxY());

  s.search("王五");
  s.settle();
  EXPECT_FALSE(s.historyShown());
  // "王五" was already second, so searching it again moves it to the front instead of adding a
  // second entry.
  EXPECT_EQ(stored(10002, "A1"), (std::vector<std::string>{"王五", "李四"}));
  s.search("赵六");
  s.settle();
  EXPECT_EQ(stored(10002, "A1"), (std::vector<std::string>{"赵六", "王五", "李四"}));
  EXPECT_EQ(stored(10001, "A1"), std::vector<std::string>{"漏水"});
  EXPECT_EQ(stored(10002, "B2"), std::vector<std::string>{"别人的"});
}

TEST(PLPropertySearchController, WithoutStoredTextsNothingDropsDownYetASearchIsStored) {
  Search s;
  s.h.tap(s.field());
  s.h.pump();
  EXPECT_FALSE(s.historyShown());
  s.search("李四");
  s.settle();
  // The first search has to create the stored list, since none exists for this user and type.
  EXPECT_EQ(stored(10002, "A1"), std::vector<std::string>{"李四"});
}

TEST(PLPropertySearchController, AChosenTextSearchesAndFillsTheBarWithoutReordering) {
  Search s("AP10", {{{"李四", "王五"}, 10002, "A1"}});
  s.h.tap(s.field());
  s.h.pump();
  s.h.tap(s.h.label("王五"));
  s.settle();
  EXPECT_FALSE(s.historyShown());
  EXPECT_EQ(s.h.backend.lastRequest(kPath)->json()["keyword"], "王五");
  EXPECT_EQ(s.field()->text(), "王五");
  // Unlike a typed search, a tap on a stored text leaves the order alone: "王五" stays second.
  EXPECT_EQ(stored(10002, "A1"), (std::vector<std::string>{"李四", "王五"}));
  // Emptying the bar brings the drop-down back; typing takes it away.
  s.h.deleteBackward(s.field(), 2);
  EXPECT_TRUE(s.historyShown());
  s.h.type(s.field(), "赵");
  EXPECT_FALSE(s.historyShown());
}

TEST(PLPropertySearchController, ClearingDeletesTheHistoryAndTheNextSearchStoresOnlyItself) {
  Search s("AP10", {{{"李四", "王五"}, 10002, "A1"}});
  s.h.tap(s.field());
  s.h.pump();
  auto& clear = s.screen->historyView()->clearButton();
  EXPECT_EQ(clear.currentTitle(), "清空所有历史记录");
  s.h.tap(&clear);
  s.h.pump();
  EXPECT_FALSE(s.historyShown());
  EXPECT_EQ(stored(10002, "A1"), std::nullopt);
  // Typing and deleting one character empties the bar again, the step that would bring the
  // drop-down back if the screen still held the cleared texts.
  s.h.type(s.field(), "x");
  s.h.deleteBackward(s.field(), 1);
  EXPECT_FALSE(s.historyShown());
  s.search("赵六");
  s.settle();
  // The cleared texts must not return with the next write, as they would from a stale copy in
  // memory.
  EXPECT_EQ(stored(10002, "A1"), std::vector<std::string>{"赵六"});
}

TEST(PLPropertySearchController, TheGovernorsPlaceholderNamesNameAndPhone) {
  struct Case {
    const char* permission;
    const char* placeholder;
  };
  // The permission may hold several roles joined by commas, so one case has a pair of them.
  for (const Case& c :
       {Case{"AP03", "请输入业主姓名/电话"}, Case{"AP01,AP04", "请输入业主姓名/电话"},
        Case{"AP10", "请输入业主姓名或手机号"}}) {
    SCOPED_TRACE(c.permission);
    Search s(c.permission);
    EXPECT_EQ(s.screen->navSearchView()->placeHolder(), c.placeholder);
    // Looks the field up by its placeholder, which shows that the text reached the bar and not
    // just the property.
    EXPECT_NE(s.h.field(c.placeholder), nullptr);
  }
}

TEST(PLPropertySearchController, ASupersededSearchsLateAnswerChangesNothing) {
  Search s;
  const auto held =
      s.h.backend.holdOnce(kPath, Search::answer(Search::rooms({Search::room(1, "旧的结果")})));
  s.search("张");
  // The hold takes whichever request arrives first: let the first search's arrive alone.
  EXPECT_TRUE(s.waitFor([&] { return s.h.backend.requests(kPath).size() == 1; }));
  // Registered only after the first request has arrived, so this reply can go to the second search
  // alone.
  s.h.backend.replyOnce(kPath, Search::answer(Search::rooms({Search::room(2, "新的结果")})));
  s.search("李");
  EXPECT_TRUE(s.waitFor([&] { return s.h.backend.requests(kPath).size() == 2; }));
  // The new rows must be on screen before the release, so that the old answer really comes last
  // and has something to overwrite.
  EXPECT_TRUE(s.waitFor([&] { return s.rowTexts() == std::vector<std::string>{"新的结果"}; }));
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.rowTexts(), std::vector<std::string>{"新的结果"});
  EXPECT_FALSE(s.loadingShown());
}

}  // namespace

namespace {

// A result row keeps the list's two buttons: the owners' portrait and the room's visits.
TEST(PLPropertySearchController, AResultsButtonsOpenThePortraitAndTheRoomsVisits) {
  Search s;
  s.h.backend.reply(kPath, Search::rooms({Search::room(7, "示例花园2栋201", {{"李四", ""}})}));
  s.search("李四");
  s.settle();
  s.screen->tableView()->layoutIfNeeded();
  // The cell is used again after the portrait has been popped, so this relies on the table keeping
  // the same cell while another screen covers it.
  auto* cell = static_cast<PLPropertyFileListCell*>(s.screen->tableView()->visibleCells().front());

  s.h.tap(&cell->portraitButton());
  s.h.advance(0.5);
  auto* portrait = s.h.visibleControllerAs<PLPropertyFileUserPortraitViewController>();
  ASSERT_NE(portrait, nullptr);
  // The room id is a number in the answer and arrives here as text.
  EXPECT_EQ(portrait->roomIds(), (std::vector<std::string>{"7"}));
  s.settle();
  s.nav->popViewController(false);
  s.h.advance(0.5);

  // Registered before the tap, because the visit list sends its request as it opens.
  s.h.backend.reply("app/base/visitCust/queryVisitCustList", R"({"success":1,"result":[]})");
  s.h.tap(&cell->visitButton());
  s.h.advance(0.5);
  auto* visits = s.h.visibleControllerAs<PLCustomerVisitListViewController>();
  ASSERT_NE(visits, nullptr);
  ASSERT_TRUE(visits->ownerList);
  EXPECT_EQ(visits->ownerList->size(), 1u);
  s.settle();
  ASSERT_TRUE(s.h.backend.lastRequest("app/base/visitCust/queryVisitCustList"));
  // The id travels in the query, and the comparison of the whole query leaves no room for further
  // parameters.
  EXPECT_EQ(s.h.backend.lastRequest("app/base/visitCust/queryVisitCustList")->query, "roomId=7");
}

}  // namespace
