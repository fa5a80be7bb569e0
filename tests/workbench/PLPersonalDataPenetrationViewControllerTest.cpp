// The personal-data drill-down as a person uses it: both pages load on opening, the menu switches
// them, pull and load more act on the page shown, and each page has its own filter.
#include "workbench/PLPersonalDataPenetrationViewController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/session/PLSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

constexpr const char* kQueryOrder = "app/home/queryOrder";

std::string rows(const std::string& prefix, int first, int count) {
  os::Value list = os::Value::array();
  for (int i = first; i < first + count; ++i)
    list.push_back({{"orderId", prefix + std::to_string(i)}});
  return os::Value{{"success", 1}, {"result", {{"maxList", list}}}}.dump();
}

bool asks(const FakeBackend::Request& r, const std::string& type, int pageNo) {
  return r.json().value("type", "") == type &&
         r.query.find("pageNo=" + std::to_string(pageNo)) != std::string::npos;
}

struct Drill : MissionScreenScene {
  // Answers by body type: odd types with `first` rows, even ones with `second`.
  Drill(std::uint64_t type, int first, int second) {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", "AP10"}});
    answer(first, second);
    screen = std::make_shared<PLPersonalDataPenetrationViewController>();
    screen->setType(type);
    push(screen);
    settle();
  }
  void answer(int first, int second, int from = 1) {
    h.backend.respond(kQueryOrder, [=](const FakeBackend::Request& r) {
      FakeBackend::Reply reply;
      const bool odd = std::stoi(r.json().value("type", "0")) % 2 == 1;
      reply.body = odd ? rows("F", from, first) : rows("S", from, second);
      return reply;
    });
  }
  // Swipes to the second page, as a person does.
  void showSecondPage() {
    h.dragScrollView(screen->scrollView().get(), {-300, 0}, true);
    h.advance(0.5);
  }
  PLMissionListTableView& firstTable() { return *screen->scrollView()->todoListView(); }
  PLMissionListTableView& secondTable() { return *screen->scrollView()->haveDoneListView(); }
  std::vector<FakeBackend::Request> sent() { return h.backend.requests(kQueryOrder); }
  std::shared_ptr<PLPersonalDataPenetrationViewController> screen;
};

TEST(PLPersonalDataPenetrationViewController, EachTypeNamesItsPagesAndAsksItsBodyTypes) {
  struct Case {
    std::uint64_t type;
    std::vector<std::string> titles;
    std::string first, second;
  };
  for (const Case& c : {Case{0, {"本月维修完成", "本月接单"}, "1", "2"},
                        Case{1, {"累计维修完成", "累计接单"}, "3", "4"}}) {
    SCOPED_TRACE(c.type);
    Drill s(c.type, 2, 3);
    std::vector<std::string> titles;
    for (const auto& b : s.screen->menuSelectView()->buttons()) {
      titles.push_back(b->currentTitle().value_or(""));
      // shown whole, within the navigation bar
      b->layoutIfNeeded();
      EXPECT_EQ(b->titleLabel().displayedText(), titles.back());
      const ui::Rect at = b->convertRectTo(b->bounds(), nullptr);
      EXPECT_GE(at.minX(), 0);
      EXPECT_LE(at.maxX(), ui::Screen::main().bounds().width());
    }
    EXPECT_EQ(titles, c.titles);
    const auto sent = s.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(
        std::any_of(sent.begin(), sent.end(), [&](auto& r) { return asks(r, c.first, 1); }));
    EXPECT_TRUE(
        std::any_of(sent.begin(), sent.end(), [&](auto& r) { return asks(r, c.second, 1); }));
    EXPECT_EQ(s.firstTable().dataArray().size(), 2u);
    EXPECT_EQ(s.secondTable().dataArray().size(), 3u);
    EXPECT_FALSE(s.loadingShown());
  }
}

TEST(PLPersonalDataPenetrationViewController, AFullPageKeepsTheLoadMoreFooter) {
  struct Case {
    int rows;
    bool footer;
  };
  for (const Case& c : {Case{20, true}, Case{19, false}}) {
    SCOPED_TRACE(c.rows);
    Drill s(0, c.rows, 1);
    EXPECT_EQ(s.firstTable().mj_footer() != nullptr, c.footer);
  }
}

TEST(PLPersonalDataPenetrationViewController, LoadMoreAppendsAndAPullReplacesOnThePageShown) {
  Drill s(0, 3, 20);
  s.showSecondPage();
  EXPECT_FALSE(s.screen->getMenuTypeIsUnfinished());
  s.answer(3, 5, 21);
  s.h.loadMore(&s.secondTable());
  s.settle();
  ASSERT_EQ(s.sent().size(), 3u);
  EXPECT_TRUE(asks(s.sent().back(), "2", 2));
  EXPECT_EQ(s.secondTable().dataArray().size(), 25u);
  EXPECT_EQ(s.firstTable().dataArray().size(), 3u);
  s.answer(3, 4);
  s.h.pullToRefresh(&s.secondTable());
  s.settle();
  EXPECT_TRUE(asks(s.sent().back(), "2", 1));
  EXPECT_EQ(s.secondTable().dataArray().size(), 4u);
}

TEST(PLPersonalDataPenetrationViewController, AFailedLoadMoreAsksForTheSamePageAgain) {
  Drill s(0, 20, 1);
  s.h.backend.reply(kQueryOrder, R"({"success":0,"error":"x"})");
  s.h.loadMore(&s.firstTable());
  s.settle();
  EXPECT_TRUE(asks(s.sent().back(), "1", 2));
  EXPECT_EQ(s.firstTable().dataArray().size(), 20u);
  s.answer(3, 1, 21);
  s.h.loadMore(&s.firstTable());
  s.settle();
  EXPECT_TRUE(asks(s.sent().back(), "1", 2)) << "the failed page, not the one after it";
  EXPECT_EQ(s.firstTable().dataArray().size(), 23u);
}

TEST(PLPersonalDataPenetrationViewController, TheStatusTriggerOpensThePagesOwnChoices) {
  Drill s(0, 3, 3);
  auto tapStatus = [&](PLTrangleSquareMenuView& bar) {
    s.h.tap(bar.itemsArr().at(1));
    s.h.pump();
  };
  tapStatus(*s.screen->scrollView()->finishSegView());
  ASSERT_NE(s.screen->fliterPopView(), nullptr);
  EXPECT_EQ(s.screen->fliterPopView()->fliterTag(), PLMissonFilterView::kStatusTag);
  EXPECT_EQ(s.screen->fliterPopView()->columnNumber(), 3);
  const auto firstChoices = s.screen->fliterPopView()->collectionView()->dataArray();
  tapStatus(*s.screen->scrollView()->finishSegView());
  EXPECT_EQ(s.screen->fliterPopView(), nullptr) << "the same trigger closes it";
  s.settle();
  EXPECT_EQ(s.sent().size(), 2u) << "closing reloads nothing";

  s.showSecondPage();
  tapStatus(*s.screen->scrollView()->acceptSegView());
  ASSERT_NE(s.screen->fliterPopView(), nullptr);
  EXPECT_EQ(s.screen->fliterPopView()->columnNumber(), 3);
  auto choices = s.screen->fliterPopView()->collectionView()->dataArray();
  ASSERT_FALSE(choices.empty());
  choices.erase(choices.begin());  // the panel's no-limit choice
  EXPECT_EQ(choices, PLPersonalDataPenetrationViewController::secondPageStatuses());
  EXPECT_NE(choices, std::vector<std::string>(firstChoices.begin() + 1, firstChoices.end()));
}

TEST(PLPersonalDataPenetrationViewController, AConfirmedStatusReloadsTheSecondPageFromOne) {
  Drill s(0, 3, 20);
  s.showSecondPage();
  s.h.loadMore(&s.secondTable());
  s.settle();
  s.h.tap(s.screen->scrollView()->acceptSegView()->itemsArr().at(1));
  s.h.pump();
  auto* panel = s.screen->fliterPopView().get();
  ASSERT_NE(panel, nullptr);
  auto& grid = *panel->collectionView();
  const auto& shown = grid.dataArray();
  auto at = std::find(shown.begin(), shown.end(), "已完成");
  ASSERT_NE(at, shown.end());
  s.h.tapItem(&grid, {0, at - shown.begin()});
  s.answer(3, 2);
  s.h.tap(panel->confirmButton());
  s.settle();
  EXPECT_EQ(s.screen->fliterPopView(), nullptr);
  const auto last = s.sent().back();
  EXPECT_TRUE(asks(last, "2", 1));
  EXPECT_EQ(last.json().value("orderStatus", ""), "RZ40");
  EXPECT_EQ(s.screen->scrollView()->acceptSegView()->valuedArray(),
            (std::vector<bool>{false, true}));
  EXPECT_EQ(s.secondTable().dataArray().size(), 2u);
  EXPECT_EQ(s.screen->scrollView()->finishSegView()->valuedArray(),
            (std::vector<bool>{false, false}));
}

}  // namespace
