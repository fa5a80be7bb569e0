// The missions closed this week: the one first-page request, the empty state, failures, and the
// type and status filters above the list.
#include "workbench/PLPersonnalDataWeekColosedMissionViewController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/session/PLSingleton.h"
#include "platform/ui/RefreshHeader.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

// Keys both the scripted replies and the recorded requests below, so a request sent to another
// path would leave the counts in these tests short.
constexpr const char* kQueryOrder = "app/home/queryOrder";

// Builds a successful answer whose orders sit under result.maxList, with ids W1 up to W followed
// by count. For rows(0) the loop is not entered and the list is an empty array, not an absent key.
std::string rows(int count) {
  os::Value list = os::Value::array();
  for (int i = 1; i <= count; ++i) list.push_back({{"orderId", "W" + std::to_string(i)}});
  return os::Value{{"success", 1}, {"result", {{"maxList", list}}}}.dump();
}

// Signs the user in and scripts the reply before pushing the screen, because the load that follows
// the push needs both: the request carries the user's permission, and the reply must already be
// waiting.
struct WeekClosed : MissionScreenScene {
  explicit WeekClosed(const std::string& answer) {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", "AP10"}});
    h.backend.reply(kQueryOrder, answer);
    screen = push(std::make_shared<PLPersonnalDataWeekColosedMissionViewController>());
    settle();
  }
  // Null while no filter panel is open. Ask again after each tap, since a trigger can close the
  // panel or put another in its place.
  PLMissonFilterView* panel() { return screen->fliterPopView().get(); }
  void tapTrigger(size_t index) {
    h.tap(screen->segView()->itemsArr().at(index));
    h.pump();
  }
  // Needs an open panel, which it dereferences unchecked. The option is found by its text, and its
  // offset in the grid's data becomes the item index in section 0. A failed ASSERT leaves this
  // helper but not the calling test.
  void chooseAndConfirm(const std::string& option) {
    auto& grid = *panel()->collectionView();
    const auto& shown = grid.dataArray();
    auto at = std::find(shown.begin(), shown.end(), option);
    ASSERT_NE(at, shown.end()) << option;
    h.tapItem(&grid, {0, at - shown.begin()});
    h.tap(panel()->confirmButton());
    settle();
  }
  std::shared_ptr<PLPersonnalDataWeekColosedMissionViewController> screen;
};

TEST(PLPersonnalDataWeekColosedMissionViewController, AsksOnceForTheFirstPageOfTypeSeven) {
  WeekClosed s(rows(20));
  ASSERT_EQ(s.h.backend.requests(kQueryOrder).size(), 1u);
  // The count asserted above guarantees that there is a request here to dereference.
  const auto sent = *s.h.backend.lastRequest(kQueryOrder);
  EXPECT_EQ(sent.json().value("type", ""), "7");
  EXPECT_EQ(sent.json().value("permission", ""), "AP10");
  EXPECT_NE(sent.query.find("pageNo=1"), std::string::npos) << sent.query;
  EXPECT_EQ(s.screen->tableView()->dataArray().size(), 20u);
  EXPECT_EQ(s.screen->tableView()->mj_footer(), nullptr) << "the first page only";
  EXPECT_FALSE(s.h.isVisible(s.screen->noContentView().get()));
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLPersonnalDataWeekColosedMissionViewController, AnEmptyReplyShowsTheEmptyState) {
  WeekClosed s(rows(0));
  EXPECT_TRUE(s.h.isVisible(s.screen->noContentView().get()));
  EXPECT_TRUE(s.screen->tableView()->dataArray().empty());
}

TEST(PLPersonnalDataWeekColosedMissionViewController, AFailedPullToastsAndKeepsTheList) {
  WeekClosed s(rows(2));
  // Replaced after the first load, so just the pull fails and the two rows already shown are the
  // ones that must survive.
  s.h.backend.reply(kQueryOrder, R"({"success":0,"error":"网络不给力"})");
  s.h.pullToRefresh(s.screen->tableView().get());
  s.settle();
  EXPECT_EQ(s.h.toast(), "网络不给力");
  EXPECT_EQ(s.screen->tableView()->dataArray().size(), 2u);
  EXPECT_FALSE(s.h.isVisible(s.screen->noContentView().get()));
  EXPECT_FALSE(s.loadingShown());
  EXPECT_FALSE(s.screen->tableView()->mj_header()->isRefreshing());
}

TEST(PLPersonnalDataWeekColosedMissionViewController,
     AConfirmedTypeFilterReloadsAndLightsItsMarker) {
  WeekClosed s(rows(3));
  s.tapTrigger(0);
  ASSERT_NE(s.panel(), nullptr);
  EXPECT_EQ(s.panel()->fliterTag(), PLMissonFilterView::kTypeTag);
  EXPECT_EQ(s.panel()->columnNumber(), 4);
  // One row instead of three, set before confirming, so the list's size tells the reloaded answer
  // from the first.
  s.h.backend.reply(kQueryOrder, rows(1));
  s.chooseAndConfirm("投诉");
  EXPECT_EQ(s.panel(), nullptr);
  ASSERT_EQ(s.h.backend.requests(kQueryOrder).size(), 2u);
  const auto sent = *s.h.backend.lastRequest(kQueryOrder);
  // The option's caption is not what is sent: 投诉 goes out as the code RL12.
  EXPECT_EQ(sent.json().value("orderType", ""), "RL12");
  EXPECT_NE(sent.query.find("pageNo=1"), std::string::npos);
  // One flag per trigger, in trigger order: type is lit and status stays unlit.
  EXPECT_EQ(s.screen->segView()->valuedArray(), (std::vector<bool>{true, false}));
  EXPECT_EQ(s.screen->tableView()->dataArray().size(), 1u);
}

TEST(PLPersonnalDataWeekColosedMissionViewController, TheSameTriggerTwiceClosesWithoutAReload) {
  WeekClosed s(rows(3));
  s.tapTrigger(1);
  ASSERT_NE(s.panel(), nullptr);
  EXPECT_EQ(s.panel()->fliterTag(), PLMissonFilterView::kStatusTag);
  EXPECT_EQ(s.panel()->columnNumber(), 3);
  // Tapping type while the status panel is open swaps the panels in one tap, and the next tap on
  // type finds its own panel open and closes it.
  s.tapTrigger(0);
  ASSERT_NE(s.panel(), nullptr);
  EXPECT_EQ(s.panel()->fliterTag(), PLMissonFilterView::kTypeTag)
      << "the other trigger replaces it";
  s.tapTrigger(0);
  EXPECT_EQ(s.panel(), nullptr);
  // Gives a request that one of the three taps might have sent time to arrive, so a count of one
  // means that none did.
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kQueryOrder).size(), 1u);
}

}  // namespace
