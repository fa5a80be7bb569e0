// The grab ranking driven as a person uses it, against the fake back-end: the project list and
// the strip it gives, the rows with their medals and badges, the own-place card, the kind and
// project drop-downs, failures with their retries, and answers of superseded requests.
#include "order_centre/PLHomeScrambleListViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "order_centre/PLHomeScambleRankListTableViewCell.h"
#include "order_centre/PLScrambleListSiftCollectionViewCell.h"
#include "platform/os/MainQueue.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kProjects = "app/scramble/queryEngineerProjectId";
constexpr const char* kRanking = "app/scramble/accumulativeRankingSnatchOrders";

struct Project {
  const char* name;
  std::optional<std::int64_t> id;
};
std::string projects(const std::vector<Project>& list) {
  os::Value result = os::Value::array();
  for (const auto& p : list) {
    os::Value o = {{"productName", p.name}};
    if (p.id) o["productId"] = *p.id;
    result.push_back(o);
  }
  return os::Value{{"success", 1}, {"result", result}}.dump();
}
const std::vector<Project> kTwoProjects = {{"示例花园", 8101}, {"示例公馆", 8102}};

struct Rank {
  std::int64_t engineerId;
  const char* name;
  std::optional<std::int64_t> count;
};
std::string ranking(const std::vector<Rank>& rows) {
  os::Value result = os::Value::array();
  for (const auto& r : rows) {
    os::Value o = {{"engineerId", r.engineerId}, {"engineerName", r.name}, {"headImg", ""}};
    if (r.count) o["scrambleCount"] = *r.count;
    result.push_back(o);
  }
  return os::Value{{"success", 1}, {"result", result}}.dump();
}
// `n` engineers with ids 1..n and falling counts.
std::string rankingOf(int n) {
  std::vector<Rank> rows;
  static const char* names[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚"};
  for (int i = 0; i < n; ++i) rows.push_back({i + 1, names[i % 7], 50 - i});
  return ranking(rows);
}
std::string failure(const std::string& text) {
  return os::Value{{"success", 0}, {"error", text}}.dump();
}
FakeBackend::Reply replyOf(const std::string& body) {
  FakeBackend::Reply r;
  r.body = body;
  return r;
}
std::string queryValue(const FakeBackend::Request& request, const std::string& key) {
  const std::string q = "&" + request.query + "&";
  const auto at = q.find("&" + key + "=");
  if (at == std::string::npos) return "(absent)";
  const auto from = at + key.size() + 2;
  return q.substr(from, q.find('&', from) - from);
}

struct RankScene : MissionScreenScene {
  // Opens the ranking as the order centre shows it and waits until its answers were handled.
  void open(const std::string& projectList, const std::string& firstRanking = rankingOf(3)) {
    h.backend.reply(kProjects, projectList);
    h.backend.reply(kRanking, firstRanking);
    pushBelowTheBar();
    settle();
  }
  std::vector<FakeBackend::Request> rankings() { return h.backend.requests(kRanking); }
  // The kind and project of each ranking request, as "projectId/topType".
  std::vector<std::string> asked() {
    std::vector<std::string> out;
    for (const auto& r : rankings())
      out.push_back(queryValue(r, "projectId") + "/" + queryValue(r, "topType"));
    return out;
  }
  PLScrambleListShiftView& strip() { return screen->siftNavBar(); }
  std::vector<std::string> tabTitles() {
    h.pump();
    std::vector<std::string> out;
    auto& tabs = strip().siftCollectionView();
    for (int64_t i = 0; i < tabs.numberOfItemsInSection(0); ++i) {
      auto* tab = dynamic_cast<PLScrambleListSiftCollectionViewCell*>(
          tabs.cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0)));
      out.push_back(tab ? tab->contentLab().text() : "(no tab)");
    }
    return out;
  }
  void tapTab(int64_t index) {
    h.tapItem(&strip().siftCollectionView(), ui::IndexPath::forItem(index, 0));
    h.pump();
  }
  // Opens the tab's drop-down and picks an entry (-1: the backdrop).
  void choose(int64_t tab, int64_t entry) {
    tapTab(tab);
    auto list = screen->siftView();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(h.isVisible(list.get()));
    if (entry >= 0)
      h.tapRow(&list->siftTableView(), ui::IndexPath::forRow(entry, 0));
    else
      h.tapAt(list.get(), {20, list->bounds().height() - 20});
    h.pump();
  }
  PLHomeScambleRankListTableViewCell* row(std::int64_t index) {
    h.pump();
    auto& table = screen->listTableView();
    for (auto* c : table.visibleCells())
      if (auto path = table.indexPathForCell(c); path && path->row == index)
        return dynamic_cast<PLHomeScambleRankListTableViewCell*>(c);
    return nullptr;
  }
  bool tableShown() { return h.isVisible(&screen->listTableView()); }
  bool stripShown() { return h.isVisible(&strip()); }
  bool emptyStateShown() { return h.isVisible(screen->noContentView().get()); }
  ScrambleListHeaderView& card() { return screen->listHeaderView(); }

  // As the order centre shows it: a page below its bar.
  void pushBelowTheBar() {
    screen->setEdgesForExtendedLayout(ui::EdgeNone);
    push(screen);
  }

  std::shared_ptr<PLHomeScrambleListViewController> screen =
      std::make_shared<PLHomeScrambleListViewController>();
};

TEST(PLHomeScrambleList, TheProjectListDecidesTheStripAndTheFirstRanking) {
  ApplicationResources strings;
  const std::string cumulative = PLLocalizedText("pl_home_order_center_cumulative_rank");
  ASSERT_EQ(cumulative, "累计排名");
  struct Case {
    const char* name;
    std::vector<Project> projects;
    std::vector<std::string> tabs;
    double tabWidth;  // as a share of the strip
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"no project", {}, {cumulative}, 1, {}},
      {"one project", {{"示例花园", 8101}}, {cumulative}, 1, {"8101/cumulative"}},
      {"two projects", kTwoProjects, {cumulative, "示例花园"}, 0.5, {"8101/cumulative"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RankScene s;
    s.open(projects(c.projects));
    EXPECT_EQ(s.asked(), c.asked);
    const bool any = !c.projects.empty();
    EXPECT_EQ(s.stripShown(), any);
    EXPECT_EQ(s.tableShown(), any);
    EXPECT_EQ(s.emptyStateShown(), !any);
    EXPECT_EQ(s.strip().siftDataArrary(), c.tabs);
    if (!any) continue;
    EXPECT_EQ(s.tabTitles(), c.tabs);
    auto* tab = s.strip().siftCollectionView().cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0));
    ASSERT_NE(tab, nullptr);
    EXPECT_DOUBLE_EQ(tab->frame().width(), s.strip().bounds().width() * c.tabWidth);
    EXPECT_EQ(s.screen->listTableView().numberOfRowsInSection(0), 3);
  }
}

TEST(PLHomeScrambleList, TheFirstRankingComesWithoutTheIndicator) {
  RankScene s;
  s.h.backend.reply(kProjects, projects(kTwoProjects));
  const auto held = s.h.backend.holdOnce(kRanking, replyOf(rankingOf(2)));
  s.pushBelowTheBar();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
  s.h.pump();
  EXPECT_FALSE(s.loadingShown());
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.screen->listTableView().numberOfRowsInSection(0), 2);
}

TEST(PLHomeScrambleList, RowsCarryMedalsOnTheFirstThreePlacesAndBadgesOnEvery) {
  struct Case {
    int rows;
    std::vector<const char*> medals;  // per row; nullptr: no medal shown
  };
  const Case cases[] = {
      {2, {"ranklist_gold", "ranklist_silver"}},
      {6, {"ranklist_gold", "ranklist_silver", "ranklist_bronze", nullptr, nullptr, nullptr}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    RankScene s;
    s.open(projects(kTwoProjects), rankingOf(c.rows));
    for (int i = 0; i < c.rows; ++i) {
      SCOPED_TRACE(i);
      auto* row = s.row(i);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->cellUserRankLab().text(), std::to_string(i + 1));
      const bool medal = c.medals[static_cast<size_t>(i)] != nullptr;
      EXPECT_EQ(s.h.isVisible(&row->cellUserHeaderRankImgView()), medal);
      if (medal)
        EXPECT_EQ(row->cellUserHeaderRankImgView().image()->name(),
                  c.medals[static_cast<size_t>(i)]);
    }
  }
}

// What a medal draws (its opaque pixels) stays inside the list, clear of its left edge, and
// around the head image it rings.
TEST(PLHomeScrambleList, AMedalsRingLiesInsideTheListAroundTheHead) {
  RankScene s;
  s.open(projects(kTwoProjects), rankingOf(3));
  const ui::Rect list =
      s.screen->listTableView().convertRectTo(s.screen->listTableView().bounds(), nullptr);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* row = s.row(i);
    ASSERT_NE(row, nullptr);
    const ui::ImageView& medal = row->cellUserHeaderRankImgView();
    ASSERT_TRUE(medal.image());
    const auto& image = *medal.image();
    const ui::Rect frame = medal.convertRectTo(medal.bounds(), nullptr);
    const double perPixel = frame.width() / image.pixelWidth();
    double left = frame.maxX(), right = frame.minX();
    const int y = image.pixelHeight() / 2;
    for (int x = 0; x < image.pixelWidth(); ++x)
      if (image.pixelAt(x, y).alpha() > 0.5) {
        left = std::min(left, frame.minX() + x * perPixel);
        right = std::max(right, frame.minX() + (x + 1) * perPixel);
      }
    EXPECT_GE(left, list.minX() + 2);
    EXPECT_LE(right, list.maxX());
    const ui::Rect head = row->cellImgView().convertRectTo(row->cellImgView().bounds(), nullptr);
    EXPECT_LT(left, head.minX());
    // The ring does not cover the head: the middle row of the picture is clear over it.
    for (int x = 0; x < image.pixelWidth(); ++x) {
      const double at = frame.minX() + (x + 0.5) * perPixel;
      if (at > head.minX() + 1 && at < head.maxX() - 1)
        EXPECT_LT(image.pixelAt(x, y).alpha(), 0.5) << "at " << at;
    }
  }
}

TEST(PLHomeScrambleList, TheOwnPlaceCardShowsTheSignedInEngineersPlace) {
  ApplicationResources strings;
  const std::string total = PLLocalizedText("pl_home_order_center_total_order");
  struct Case {
    const char* name;
    const char* accountId;
    std::string rank;
    std::string engineer;
    std::string reminder;
  };
  const Case cases[] = {
      {"place 5", "5", "第5名", "戊",
       PLLocalizedText("pl_home_order_center_ranking_top_4") + "，" + total + "46"},
      {"place 1", "1", "第1名", "甲",
       PLLocalizedText("pl_home_order_center_ranking_top_1") + "，" + total + "50"},
      {"place 3", "3", "第3名", "丙",
       PLLocalizedText("pl_home_order_center_ranking_top_3") + "，" + total + "48"},
      {"not ranked", "99", "", "", ""},
      {"not a number", "A1", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RankScene s;
    signInUser(c.accountId);
    s.open(projects(kTwoProjects), rankingOf(6));
    EXPECT_EQ(s.card().headerUserRankLab().text(), c.rank);
    EXPECT_EQ(s.card().headerUserNameLab().text(), c.engineer);
    EXPECT_EQ(s.card().headerUserReminderLab().text(), c.reminder);
    EXPECT_EQ(s.card().headerUserImageView().image()->name(), "pl_user_header_builder");
  }
}

TEST(PLHomeScrambleList, AnUnrankedReloadLeavesTheCardAsItWas) {
  RankScene s;
  signInUser("2");
  s.open(projects(kTwoProjects), rankingOf(3));
  ASSERT_EQ(s.card().headerUserRankLab().text(), "第2名");
  s.h.backend.reply(kRanking, ranking({{7, "庚", 3}}));
  s.choose(1, 1);
  s.settle();
  EXPECT_EQ(s.row(0)->cellUserNameLab().text(), "庚");
  EXPECT_EQ(s.card().headerUserRankLab().text(), "第2名");
  EXPECT_EQ(s.card().headerUserNameLab().text(), "乙");
}

TEST(PLHomeScrambleList, TheMonthKindAsksForTheMonthAndSwitchesTheCountText) {
  ApplicationResources strings;
  RankScene s;
  signInUser("1");
  s.open(projects(kTwoProjects), rankingOf(2));
  const auto held = s.h.backend.holdOnce(kRanking, replyOf(rankingOf(2)));
  s.choose(0, 1);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
  s.h.pump();
  EXPECT_TRUE(s.loadingShown());
  s.h.backend.release(held);
  s.settle();
  s.h.advance(0.5);
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.asked(), (std::vector<std::string>{"8101/cumulative", "8101/month"}));
  EXPECT_EQ(s.tabTitles(), (std::vector<std::string>{"本月排名", "示例花园"}));
  EXPECT_EQ(s.card().headerUserReminderLab().text(),
            PLLocalizedText("pl_home_order_center_ranking_top_1") + "，" +
                PLLocalizedText("pl_home_order_center_month_order") + "50");
  // The kind stays when the project changes.
  s.choose(1, 1);
  s.settle();
  EXPECT_EQ(s.asked().back(), "8102/month");
  EXPECT_EQ(s.tabTitles(), (std::vector<std::string>{"本月排名", "示例公馆"}));
}

TEST(PLHomeScrambleList, TheDropDownOpensUnderTheStripWithTheTabsChoices) {
  RankScene s;
  // As a page of the order centre: a child whose view lies lower in its parent's.
  auto parent = std::make_shared<ui::ViewController>();
  s.push(parent);
  parent->addChildViewController(s.screen);
  s.screen->view()->setFrame({0, 150, PLScreenWidth(), 500});
  s.h.backend.reply(kProjects, projects(kTwoProjects));
  s.h.backend.reply(kRanking, rankingOf(3));
  parent->view()->addSubview(s.screen->view());
  s.screen->didMoveToParentViewController(parent.get());
  s.settle();
  const double parentTop = parent->view()->convertRectTo(parent->view()->bounds(), nullptr).y();
  struct Case {
    int64_t tab;
    std::vector<std::string> entries;
  };
  const Case cases[] = {{0, {"累计排名", "本月排名"}}, {1, {"示例花园", "示例公馆"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    s.tapTab(c.tab);
    auto list = s.screen->siftView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->dataArrary(), c.entries);
    EXPECT_EQ(list->lastSelectIndex(), 0);
    EXPECT_DOUBLE_EQ(list->frame().y(), parentTop + 150 + 40);
    auto* open = dynamic_cast<PLScrambleListSiftCollectionViewCell*>(
        s.strip().siftCollectionView().cellForItemAtIndexPath(ui::IndexPath::forItem(c.tab, 0)));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->rightImgView().image()->name(), "ranklist_arrowgreen");
    s.tapTab(c.tab);  // closes
  }
  EXPECT_EQ(s.rankings().size(), 1u);
}

TEST(PLHomeScrambleList, ClosingWithoutAChoiceRequestsNothingAndTurnsTheArrowBack) {
  struct Case {
    const char* name;
    bool backdrop;  // else: the open tab tapped again
  };
  for (const auto& c : {Case{"backdrop", true}, Case{"open tab again", false}}) {
    SCOPED_TRACE(c.name);
    RankScene s;
    s.open(projects(kTwoProjects));
    if (c.backdrop) {
      s.choose(1, -1);
    } else {
      s.tapTab(1);
      s.tapTab(1);
    }
    s.settle();
    EXPECT_EQ(s.rankings().size(), 1u);
    EXPECT_EQ(s.screen->siftView(), nullptr);
    EXPECT_EQ(s.screen->currentOpenRow(), -1);
    EXPECT_EQ(s.strip().siftDidSelectIndex(), -1);
    EXPECT_EQ(s.h.find<PLHomeScambleRankListSiftView>(), nullptr);
    auto* tab = dynamic_cast<PLScrambleListSiftCollectionViewCell*>(
        s.strip().siftCollectionView().cellForItemAtIndexPath(ui::IndexPath::forItem(1, 0)));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->rightImgView().image()->name(), "mission_trangle_9x6.5");
    EXPECT_EQ(s.tabTitles(), (std::vector<std::string>{"累计排名", "示例花园"}));
  }
}

TEST(PLHomeScrambleList, TheChosenEntryAgainKeepsTheTabMarkedUntilItsNextTap) {
  RankScene s;
  s.open(projects(kTwoProjects));
  s.choose(1, 0);
  s.settle();
  EXPECT_EQ(s.rankings().size(), 1u);
  EXPECT_EQ(s.strip().siftDidSelectIndex(), 1);
  EXPECT_EQ(s.h.find<PLHomeScambleRankListSiftView>(), nullptr);
  s.tapTab(1);
  EXPECT_EQ(s.strip().siftDidSelectIndex(), -1);
  EXPECT_EQ(s.screen->siftView(), nullptr);
  EXPECT_EQ(s.rankings().size(), 1u);
}

TEST(PLHomeScrambleList, AProjectWithoutAnIdIsRefusedAndTheEarlierChoiceStays) {
  RankScene s;
  s.open(projects({{"示例花园", 8101}, {"无编号项目", std::nullopt}}));
  s.choose(1, 1);
  s.settle();
  EXPECT_EQ(s.rankings().size(), 1u);
  EXPECT_EQ(s.tabTitles(), (std::vector<std::string>{"累计排名", "示例花园"}));
  EXPECT_EQ(s.screen->siftLastIndex()[1], 0);
  EXPECT_EQ(s.strip().siftDidSelectIndex(), -1);
  EXPECT_EQ(s.screen->siftView(), nullptr);
  // A later kind change still ranks the earlier project.
  s.choose(0, 1);
  s.settle();
  EXPECT_EQ(s.asked().back(), "8101/month");
}

TEST(PLHomeScrambleList, AnEmptyRankingShowsTheEmptyStateUnderTheStrip) {
  RankScene s;
  s.open(projects(kTwoProjects), ranking({}));
  EXPECT_TRUE(s.stripShown());
  EXPECT_FALSE(s.tableShown());
  EXPECT_TRUE(s.emptyStateShown());
}

TEST(PLHomeScrambleList, AFailedRankingKeepsTheStripAndItsRetryLoadsWithTheIndicator) {
  RankScene s;
  s.open(projects(kTwoProjects), failure("排名服务异常"));
  EXPECT_EQ(s.h.toast(), "排名服务异常");
  EXPECT_TRUE(s.stripShown());
  EXPECT_FALSE(s.tableShown());
  ASSERT_TRUE(s.emptyStateShown());
  s.h.advance(3.0);
  const auto held = s.h.backend.holdOnce(kRanking, replyOf(rankingOf(4)));
  s.h.tap(s.screen->noContentView());
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
  s.h.pump();
  EXPECT_TRUE(s.loadingShown());
  s.h.backend.release(held);
  s.settle();
  s.h.advance(0.5);
  EXPECT_FALSE(s.loadingShown());
  EXPECT_TRUE(s.tableShown());
  EXPECT_FALSE(s.emptyStateShown());
  EXPECT_EQ(s.asked(), (std::vector<std::string>{"8101/cumulative", "8101/cumulative"}));
  EXPECT_EQ(s.screen->listTableView().numberOfRowsInSection(0), 4);
}

TEST(PLHomeScrambleList, AFailedProjectListHidesBothAndItsRetryAsksForTheProjectsAgain) {
  RankScene s;
  s.open(failure("项目服务异常"));
  EXPECT_EQ(s.h.toast(), "项目服务异常");
  EXPECT_FALSE(s.stripShown());
  EXPECT_FALSE(s.tableShown());
  ASSERT_TRUE(s.emptyStateShown());
  EXPECT_TRUE(s.rankings().empty());
  s.h.advance(3.0);
  s.h.backend.reply(kProjects, projects(kTwoProjects));
  s.h.tap(s.screen->noContentView());
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kProjects).size(), 2u);
  EXPECT_TRUE(s.stripShown());
  EXPECT_TRUE(s.tableShown());
  EXPECT_EQ(s.asked(), (std::vector<std::string>{"8101/cumulative"}));
  EXPECT_EQ(s.screen->listProjectArray().size(), 2u);
}

TEST(PLHomeScrambleList, TheAnswerOfASupersededChoiceChangesNothing) {
  struct Case {
    const char* name;
    std::string late;  // the first choice's answer, arriving after the second's
  };
  const Case cases[] = {
      {"rows", ranking({{7, "庚", 9}})},
      {"failure", failure("过时的失败")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RankScene s;
    s.open(projects(kTwoProjects), rankingOf(1));
    const auto held = s.h.backend.holdOnce(kRanking, replyOf(c.late));
    s.choose(1, 1);
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
    s.h.backend.reply(kRanking, rankingOf(3));
    s.choose(0, 1);
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.rankings().size() == 3; }, 10));
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] {
          s.h.pump();
          return s.screen->listDataArray().size() == 3;
        },
        10));
    s.h.backend.release(held);
    s.settle();
    EXPECT_EQ(s.screen->listDataArray().size(), 3u);
    EXPECT_TRUE(s.tableShown());
    EXPECT_EQ(s.h.toast(), "");
    s.h.advance(0.5);
    EXPECT_FALSE(s.loadingShown());
  }
}

}  // namespace
