// The mission search as a person uses it: what a search sends, the history drop-down, the hits,
// the empty and failure states, late answers and leaving during a search.
#include "missions/list/search/PLMissionSearchingListViewController.h"

#include <gtest/gtest.h>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/list/views/PLMissionListCell.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

constexpr const char* kPath = "cs/task/queryOrderKeyword";

std::string hits(const std::vector<std::string>& ids) {
  os::Value rows = os::Value::array();
  for (const auto& id : ids) rows.push_back({{"orderId", id}, {"orderTitle", "标题" + id}});
  return os::Value{{"success", 1}, {"result", {{"resultList", rows}}}}.dump();
}

std::vector<std::string> shownIds(PLMissionListTableView& table) {
  std::vector<std::string> out;
  for (const auto& m : table.dataArray()) out.push_back(m->orderId.value_or(""));
  return out;
}

struct SearchScene : MissionScreenScene {
  // `stored`: the user's earlier search texts, newest first.
  explicit SearchScene(const os::Value& stored = os::Value::array()) {
    PLHistorySearchFileManager::writeHistorySearchData(stored, 10001, "A1");
    screen = push(std::make_shared<PLMissionSearchingListViewController>());
    h.advance(0.5);  // the bar takes the keyboard
  }
  ui::TextField* field() { return h.field(PLMissionSearchingListViewController::kPlaceholder); }
  // Types the text into the empty bar and presses the keyboard's search key.
  void search(const std::string& text) {
    auto* f = field();
    if (!f->text().empty()) h.deleteBackward(f, static_cast<int>(os::utf16Length(f->text())));
    h.type(f, text);
    h.pressReturn(f);
  }
  std::vector<std::string> history() {
    std::vector<std::string> out;
    auto stored = PLHistorySearchFileManager::readHistorySearchDataWithSearchType(10001, "A1");
    if (stored)
      for (const auto& t : *stored) out.push_back(t.get<std::string>());
    return out;
  }
  std::shared_ptr<PLMissionSearchingListViewController> screen;
};

TEST(PLMissionSearchingListViewController, ABlankTextSendsNothingAndALeadingBlankIsSent) {
  SearchScene s;
  EXPECT_FALSE(s.h.isVisible(s.screen->noView().get()));
  s.h.backend.reply(kPath, hits({"M1"}));
  s.search("   ");
  s.settle();
  EXPECT_TRUE(s.h.backend.requests(kPath).empty());
  EXPECT_FALSE(s.loadingShown());

  FakeBackend::Reply answer;
  answer.body = hits({"M1"});
  const auto held = s.h.backend.holdOnce(kPath, answer);
  s.search("  漏水");
  EXPECT_TRUE(s.loadingShown());
  EXPECT_NE(s.h.label("拼命搜索中..."), nullptr);
  s.h.backend.release(held);
  s.settle();
  auto sent = s.h.backend.lastRequest(kPath);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_EQ(sent->json(), (os::Value{{"keyword", "  漏水"}}));
  EXPECT_EQ(sent->query, "") << "a search asks for no page";
  EXPECT_EQ(shownIds(*s.screen->tableView()), std::vector<std::string>{"M1"});
  EXPECT_FALSE(s.loadingShown());
  EXPECT_NE(s.h.label("标题M1"), nullptr);
}

TEST(PLMissionSearchingListViewController, TheSearchKeyPutsTheTextFirstInTheHistory) {
  SearchScene s(os::Value::array({"电梯", "漏水"}));
  s.h.backend.reply(kPath, hits({}));
  s.search("漏水");
  s.settle();
  EXPECT_EQ(s.history(), (std::vector<std::string>{"漏水", "电梯"}));
  // A blank text sends nothing; the history keeps what it is given.
  s.search(" ");
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kPath).size(), 1u);
  EXPECT_EQ(s.history(), (std::vector<std::string>{" ", "漏水", "电梯"}));
}

TEST(PLMissionSearchingListViewController, AHistoryEntrySearchesAndFillsTheBar) {
  SearchScene s(os::Value::array({"水管", "电梯"}));
  // Editing began on the empty bar: the drop-down lies under the bar.
  auto history = s.screen->historyView();
  ASSERT_TRUE(s.h.isVisible(history.get()));
  const ui::Rect bar =
      s.screen->navSearchView()->convertRectTo(s.screen->navSearchView()->bounds(), nullptr);
  EXPECT_EQ(history->frame().y(), bar.maxY());
  EXPECT_EQ(history->frame().maxY(), 812);

  s.h.backend.reply(kPath, hits({"M7"}));
  s.h.tap(s.h.label("水管"));
  s.settle();
  EXPECT_FALSE(s.h.isVisible(history.get()));
  EXPECT_EQ(s.h.backend.lastRequest(kPath)->json(), (os::Value{{"keyword", "水管"}}));
  EXPECT_EQ(s.screen->navSearchView()->remarks(), "水管");
  EXPECT_EQ(s.field()->text(), "水管");
  EXPECT_EQ(shownIds(*s.screen->tableView()), std::vector<std::string>{"M7"});
  // Clearing the bar brings the drop-down back; typing takes it away.
  s.h.deleteBackward(s.field(), 2);
  EXPECT_TRUE(s.h.isVisible(s.screen->historyView().get()));
  s.h.type(s.field(), "电");
  EXPECT_FALSE(s.h.isVisible(s.screen->historyView().get()));
}

TEST(PLMissionSearchingListViewController, NoHitsShowTheEmptyViewAndAFailureKeepsTheRows) {
  SearchScene s;
  s.h.backend.reply(kPath, hits({}));
  s.search("无结果");
  s.settle();
  auto empty = s.screen->noView();
  EXPECT_TRUE(s.h.isVisible(empty.get()));
  EXPECT_EQ(empty->noContentImgView()->image()->name(), "no_siftResult");

  s.h.backend.reply(kPath, hits({"M1", "M2"}));
  s.search("漏水");
  s.settle();
  EXPECT_FALSE(s.h.isVisible(empty.get()));
  EXPECT_EQ(shownIds(*s.screen->tableView()), (std::vector<std::string>{"M1", "M2"}));

  s.h.backend.reply(kPath, R"({"success":0,"error":"查询失败"})");
  s.search("电梯");
  s.settle();
  EXPECT_EQ(s.h.toast(), "服务器数据异常!");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(shownIds(*s.screen->tableView()), (std::vector<std::string>{"M1", "M2"}));
  EXPECT_FALSE(s.h.isVisible(empty.get()));
}

TEST(PLMissionSearchingListViewController, TheLastSearchSentFillsTheTableWhateverAnswersLast) {
  SearchScene s;
  FakeBackend::Reply old;
  old.body = hits({"OLD"});
  const auto held = s.h.backend.holdOnce(kPath, old);
  s.h.backend.reply(kPath, hits({"NEW"}));
  s.search("一");
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kPath).size() == 1; }));
  s.search("二");
  s.settle();
  // The first search answers last.
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kPath).size(), 2u);
  EXPECT_EQ(shownIds(*s.screen->tableView()), std::vector<std::string>{"NEW"});
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLMissionSearchingListViewController, LeavingDuringASearchHidesTheIndicator) {
  SearchScene s;
  FakeBackend::Reply late;
  late.body = hits({"M1"});
  const auto held = s.h.backend.holdOnce(kPath, late);
  s.search("漏水");
  EXPECT_TRUE(s.loadingShown());
  s.h.tap(&s.screen->navSearchView()->popButton());
  s.h.advance(0.5);
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.nav->viewControllers().size(), 1u);
  s.h.backend.release(held);
  s.settle();
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLMissionSearchingListViewController, AHitOpensTheDetailByItsMissionId) {
  SearchScene s;
  s.h.backend.reply(kPath, hits({"M1", "M2"}));
  s.search("漏水");
  s.settle();
  s.h.tapRow(s.screen->tableView().get(), {0, 1});
  s.h.advance(0.5);
  auto* detail = s.h.visibleControllerAs<PLMissionDetailViewController>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->taskID(), "M2");
}

}  // namespace
