// The discipline and item choice on a fixture batch, used as an inspector does: the columns, the
// recent choices and their collapsing, choosing, and the search with its late answers.
#include "inspection/rx/PLChooiceContentViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "inspection/rx/PLLeftTableViewCell.h"
#include "inspection/rx/PLPinYinItemModel.h"
#include "inspection/rx/PLPinYinMajorModel.h"
#include "inspection/rx/PLRightTableViewCell.h"
#include "platform/os/DispatchQueue.h"
#include "storage/db/rx/PLHistoryManager.h"
#include "tests/inspection/rx/RXProblemScene.h"
#include "tests/support/platform/Quiet.h"
#include "ui/text/PLSearchTextField.h"

namespace {

using Texts = std::vector<std::string>;

// Keeps each choice as "discipline/item", the same form the history entries have, so the tests can
// compare the two directly.
struct Recorder : PLChooiceContentViewControllerDelegate {
  void getMajorName(const std::string& major, const std::string& item) override {
    chosen.push_back(major + "/" + item);
  }
  Texts chosen;
};

struct ChoiceScene : RXProblemScene {
  // The lists as the form leaves them on the control: disciplines and items in pinyin order.
  void fillLists() {
    // The first test reads the lists straight after this method, so it counts on both callbacks
    // having run before it returns.
    control->queryCompleteMajorAndItemBytype("major_name", [&](const auto& rows) {
      control->setCompleteMajor(PLPinYinMajorModel::PinYingData(rows));
    });
    control->queryCompleteItemBytype("item_name", [&](const auto& rows) {
      control->setCompleteItem(PLPinYinItemModel::PinYingData(rows));
    });
  }
  // Saves from the last entry to the first, because the newest save is read back first: after
  // remember({"a", "b"}) the history reads a, b. Key and limit must agree with history() below and
  // with the screen, or the tests would look at another list.
  void remember(const Texts& recent) {
    for (auto it = recent.rbegin(); it != recent.rend(); ++it)
      PLHistoryManager::saveHistoryString(*it, "5-majorItem", 5);
  }
  // The opener's choice has to be set before the push, as the screen picks its rows from it when
  // it appears. An empty argument means the setter is not called at all, which is how the screen
  // behaves when opened with nothing chosen.
  std::shared_ptr<PLChooiceContentViewController> open(const std::string& major = "",
                                                       const std::string& item = "") {
    screen = std::make_shared<PLChooiceContentViewController>();
    screen->setDelegate(recorder);
    if (!major.empty()) screen->setMajorName(major);
    if (!item.empty()) screen->setItemName(item);
    return push(screen);
  }
  // Looks for a label whose whole text matches; a part of a longer text does not count.
  bool shows(const std::string& text) {
    h.pump();
    const auto texts = h.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  Texts history() {
    return PLHistoryManager::readHistoryListForKey("5-majorItem").value_or(Texts{});
  }
  // The texts of a column's rows; the selected one in brackets.
  Texts column(ui::TableView& table) {
    h.pump();
    Texts out;
    // With no selected row nothing is bracketed, so a missing selection shows up in the comparison
    // as well as a wrong one.
    const auto selected = table.indexPathForSelectedRow();
    for (int64_t row = 0; row < table.numberOfRowsInSection(0); ++row) {
      auto* cell = table.cellForRowAtIndexPath({0, row});
      std::string text;
      // Both casts are tried so that one helper can read the left, right and recent tables. A
      // missing cell or one of another type yields an empty string, which keeps the row count
      // right and still fails the comparison.
      if (auto* left = dynamic_cast<PLLeftTableViewCell*>(cell)) text = left->lab().text();
      if (auto* right = dynamic_cast<PLRightTableViewCell*>(cell)) text = right->lab().text();
      out.push_back(selected && selected->row == row ? "[" + text + "]" : text);
    }
    return out;
  }
  ui::TextField& searchField() { return screen->searchController()->searchBar()->searchField(); }
  // Typing adds to what the field already holds, so a second call searches for the joined text.
  // The wait lets the background search finish, and the pump then runs what it handed to the main
  // queue.
  void search(const std::string& text) {
    h.type(&searchField(), text);
    waitUntilQuiet();
    h.pump();
  }
  // The search result as shown: "discipline: items" per section, "+" for an open one.
  Texts results() {
    h.pump();
    Texts out;
    auto& table = *screen->searchTableV();
    // A hidden table gets a marker of its own, so it can't be mistaken for a visible table with no
    // matches, which gives an empty list.
    if (!h.isVisible(&table)) return {"<hidden>"};
    for (int64_t section = 0; section < table.numberOfSections(); ++section) {
      auto* head = dynamic_cast<PLSearchHeadView*>(table.headerViewForSection(section));
      if (!head) continue;
      std::string line = (head->isOpen() ? "+" : "-") + head->nameLabel().text() + ":";
      // The number of rows comes from the table and the names from the search list. A closed
      // section has no rows, so it prints its heading alone, as in "-电气:".
      for (int64_t row = 0; row < table.numberOfRowsInSection(section); ++row)
        line += " " + screen->searchList()[static_cast<size_t>(section)]
                          .items[static_cast<size_t>(row)]
                          ->item_name.value_or("");
      out.push_back(line);
    }
    return out;
  }

  // Held by the scene so that the choices can still be read after the screen has closed.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<PLChooiceContentViewController> screen;
};

TEST(PLPinYinMajorModel, LettersFirstThenTheRestInKeyOrder) {
  EXPECT_EQ(PLPinYinMajorModel::transform("电气"), "DIAN QI");
  ChoiceScene s;
  s.fillLists();
  Texts majors;
  for (const auto& row : s.control->completeMajor()) majors.push_back(*row->major_name);
  // Sorted by pinyin, 电气 (DIAN QI) comes before 土建 (TU JIAN). 2号楼 begins with a digit and goes
  // last, where plain character order would put it first. The items below follow the same rule by
  // their initials: C, D, K, P, Q, W.
  EXPECT_EQ(majors, (Texts{"电气", "土建", "2号楼"}));
  Texts items;
  for (const auto& row : s.control->completeItem()) items.push_back(*row->item_name);
  EXPECT_EQ(items, (Texts{"插座面板", "地面平整", "开关", "配电箱", "墙面", "屋面"}));
}

TEST(PLChooiceContentViewController, TheColumnsFollowTheOpenersChoice) {
  {
    ChoiceScene s;
    s.fillLists();
    s.open("土建", "地面平整");
    EXPECT_EQ(s.column(*s.screen->leftTableV()), (Texts{"电气", "[土建]", "2号楼"}));
    // The item given by the opener is selected too, but only inside its own discipline: after the
    // tap below, the new items carry no brackets.
    EXPECT_EQ(s.column(*s.screen->rightTableV()), (Texts{"[地面平整]", "墙面"}));
    // A tap on another discipline shows its items.
    s.h.tapRow(s.screen->leftTableV().get(), {0, 0});
    s.h.pump();
    EXPECT_EQ(s.column(*s.screen->rightTableV()), (Texts{"插座面板", "开关", "配电箱"}));
  }
  {
    ChoiceScene s;
    s.fillLists();
    // A discipline that is not in the list falls back to the first one, so the right column is
    // never left without an owner.
    s.open("不存在");
    EXPECT_EQ(s.column(*s.screen->leftTableV()), (Texts{"[电气]", "土建", "2号楼"}));
    EXPECT_EQ(s.column(*s.screen->rightTableV()), (Texts{"插座面板", "开关", "配电箱"}));
  }
}

TEST(PLChooiceContentViewController, RecentChoicesSitAboveTheColumnsAndCollapse) {
  {
    ChoiceScene s;
    s.fillLists();
    s.open();
    // With no history the top area shrinks to 56 and both columns start right beneath it, without
    // the heading for recent choices.
    EXPECT_EQ(s.screen->topTableV()->frame().size.height, 56);
    EXPECT_EQ(s.screen->leftTableV()->frame().origin.y, 56);
    EXPECT_EQ(s.screen->rightTableV()->frame().origin.y, 56);
    EXPECT_FALSE(s.shows("最近使用"));
  }
  ChoiceScene s;
  s.fillLists();
  s.remember({"电气/开关", "土建/墙面"});
  s.open();
  EXPECT_EQ(s.screen->topTableV()->frame().size.height, 266);
  EXPECT_EQ(s.screen->leftTableV()->frame().origin.y, 266);
  EXPECT_EQ(s.column(*s.screen->topTableV()), (Texts{"电气/开关", "土建/墙面"}));
  EXPECT_TRUE(s.shows("最近使用"));
  s.h.tap(s.screen->telescopingBtn());
  s.h.pump();
  EXPECT_EQ(s.screen->telescopingBtn()->titleForState(ui::StateSelected), "展开");
  EXPECT_TRUE(s.column(*s.screen->topTableV()).empty());
  // Collapsing moves the columns up by 100, from 266 to 166, while the top table keeps its frame
  // height of 266 and merely loses its rows. The columns therefore lie over the lower part of that
  // frame until it is opened again.
  EXPECT_EQ(s.screen->leftTableV()->frame().origin.y, 166);
  EXPECT_EQ(s.screen->rightTableV()->frame().origin.y, 166);
  EXPECT_EQ(s.screen->topTableV()->frame().size.height, 266);
  s.h.tap(s.screen->telescopingBtn());
  s.h.pump();
  EXPECT_EQ(s.column(*s.screen->topTableV()).size(), 2u);
  EXPECT_EQ(s.screen->leftTableV()->frame().origin.y, 266);
}

TEST(PLChooiceContentViewController, ChoosingAnItemRemembersItAndARecentChoiceChangesNothing) {
  // Exactly as many entries as the history keeps, so that one new choice must push out the oldest,
  // e/5.
  const Texts five = {"a/1", "b/2", "c/3", "d/4", "e/5"};
  {
    ChoiceScene s;
    s.fillLists();
    s.remember(five);
    s.open();
    // No discipline was passed, so the first one, 电气, is showing; its row 2 is 配电箱 after 插座面板 and
    // 开关.
    s.h.tapRow(s.screen->rightTableV().get(), {0, 2});
    s.h.advance(1);
    EXPECT_EQ(s.recorder->chosen, Texts{"电气/配电箱"});
    EXPECT_EQ(s.history(), (Texts{"电气/配电箱", "a/1", "b/2", "c/3", "d/4"}));
    EXPECT_NE(s.top(), s.screen.get());
  }
  {
    ChoiceScene s;
    s.fillLists();
    s.remember(five);
    s.open();
    // The typed characters need not be adjacent: 配箱 finds 配电箱. Its section is already open, so the
    // item can be tapped at once.
    s.search("配箱");
    s.h.tapRow(s.screen->searchTableV().get(), {0, 0});
    s.h.advance(1);
    EXPECT_EQ(s.recorder->chosen, Texts{"电气/配电箱"});
    EXPECT_EQ(s.history().front(), "电气/配电箱");
    EXPECT_EQ(s.history().size(), 5u);
    EXPECT_NE(s.top(), s.screen.get());
  }
  {
    ChoiceScene s;
    s.fillLists();
    s.remember(five);
    s.open();
    // A recent choice is handed back as it is and the screen closes, but c/3 stays third instead
    // of moving to the front.
    s.h.tapRow(s.screen->topTableV().get(), {0, 2});
    s.h.advance(1);
    EXPECT_EQ(s.recorder->chosen, Texts{"c/3"});
    EXPECT_EQ(s.history(), five);
    EXPECT_NE(s.top(), s.screen.get());
  }
}

TEST(PLChooiceContentViewController, TheSearchFindsTypedCharactersInOrder) {
  struct Case {
    const char* typed;
    Texts shown;
  };
  // 地整 finds 地面平整 because its characters occur there in that order. 电 also lists 插座面板, which lacks
  // it, since the discipline's own name counts. Pinyin and initials find nothing, and * is an
  // ordinary character. Blanks alone list all three disciplines closed, whereas real matches come
  // opened.
  const Case cases[] = {
      {"地整", {"+土建: 地面平整"}},
      {"电", {"+电气: 插座面板 开关 配电箱"}},
      {"面", {"+电气: 插座面板", "+土建: 地面平整 墙面", "+2号楼: 屋面"}},
      {"DQ", {}},
      {"dianqi", {}},
      {"*", {}},
      {"  ", {"-电气:", "-土建:", "-2号楼:"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ChoiceScene s;
    s.fillLists();
    s.open();
    s.search(c.typed);
    EXPECT_EQ(s.results(), c.shown);
    // The empty cases expect an empty list and not "<hidden>", so the no-data view appears while
    // the table itself is still shown.
    EXPECT_EQ(s.h.isVisible(s.screen->noDataView().get()), c.shown.empty());
  }
}

TEST(PLChooiceContentViewController, ASectionHeaderOpensAndClosesItsItems) {
  ChoiceScene s;
  s.fillLists();
  s.open();
  s.search(" ");
  auto* head = dynamic_cast<PLSearchHeadView*>(s.screen->searchTableV()->headerViewForSection(1));
  ASSERT_NE(head, nullptr);
  s.h.tap(head);
  s.h.advance(1);
  EXPECT_EQ(s.results(), (Texts{"-电气:", "+土建: 地面平整 墙面", "-2号楼:"}));
  // Looked up again instead of reusing the first pointer, because the table may have built a new
  // header when the section changed.
  head = dynamic_cast<PLSearchHeadView*>(s.screen->searchTableV()->headerViewForSection(1));
  ASSERT_NE(head, nullptr);
  s.h.tap(head);
  s.h.advance(1);
  EXPECT_EQ(s.results(), (Texts{"-电气:", "-土建:", "-2号楼:"}));
}

TEST(PLChooiceContentViewController, AnOverTakenSearchNeverShows) {
  ChoiceScene s;
  s.fillLists();
  // Each search on a queue of its own; those made while `hold` is set wait.
  bool hold = false;
  // One list keeps a reference to each queue made, the other remembers those that are suspended
  // and must be resumed later.
  std::vector<std::shared_ptr<os::DispatchQueue>> all, held;
  PLChooiceContentViewController::setSearchQueueProvider([&] {
    auto queue = os::DispatchQueue::serial("search");
    all.push_back(queue);
    if (hold) {
      queue->suspend();
      held.push_back(queue);
    }
    return queue;
  });
  s.open();
  hold = true;
  s.search("电");
  // The search for 电 is still waiting, so the table is already visible but has no sections.
  EXPECT_EQ(s.results(), Texts{});
  hold = false;
  s.search("箱");  // the text is now "电箱"
  EXPECT_EQ(s.results(), Texts{"+电气: 配电箱"});
  // Makes sure a search really was held back; otherwise the check after resuming would prove
  // nothing.
  ASSERT_FALSE(held.empty());
  // The older search now finishes last. Its answer would list all three items of 电气, so the
  // unchanged single item shows that it was dropped.
  for (const auto& queue : held) queue->resume();
  waitUntilQuiet();
  s.h.pump();
  EXPECT_EQ(s.results(), Texts{"+电气: 配电箱"});
  // The provider is static and its lambda refers to locals of this test. It has to be cleared
  // before they go out of scope, or the next screen would call into dead references.
  PLChooiceContentViewController::setSearchQueueProvider(nullptr);
}

TEST(PLChooiceContentViewController, OpenedBeforeTheListsItWaitsForThem) {
  ChoiceScene s;
  s.open("土建");
  EXPECT_FALSE(s.h.isVisible(s.screen->leftTableV().get()));
  EXPECT_TRUE(s.h.isVisible(s.screen->noContentView().get()));
  // The form fills the lists in the background and asks for a reload from there.
  std::thread filler([&] {
    s.fillLists();
    s.screen->reloadRightTable();
  });
  // After the join the lists are complete; the wait and the pump then let the reload asked for on
  // the other thread reach the screen.
  filler.join();
  waitUntilQuiet();
  s.h.pump();
  EXPECT_FALSE(s.h.isVisible(s.screen->noContentView().get()));
  // The discipline given at opening is still honoured although the list arrived later. No item was
  // given, so none is bracketed in the right column.
  EXPECT_EQ(s.column(*s.screen->leftTableV()), (Texts{"电气", "[土建]", "2号楼"}));
  EXPECT_EQ(s.column(*s.screen->rightTableV()), (Texts{"地面平整", "墙面"}));
}

}  // namespace
