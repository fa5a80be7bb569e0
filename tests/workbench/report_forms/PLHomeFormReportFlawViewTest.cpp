// The defect tab's top-10 rankings against the fake back-end.
#include "workbench/report_forms/PLHomeFormReportFlawView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "tests/workbench/report_forms/ReportScene.h"
#include "workbench/report_forms/PLHomeFormReportFlawHeaderView.h"
#include "workbench/report_forms/PLHomeFormReportFlawTableViewCell.h"

namespace {

// The fake back-end files replies and recorded requests under this path, so scripting, waiting and
// reading the body all have to use the same string.
constexpr const char* kPath = "app/home/querygroupRegionalReport";

// Counts are taken as text so that a test can send one that is not a number, such as "x".
std::string ranking(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string list = "[";
  for (const auto& [name, count] : entries) {
    // The list starts as "[", so a size above 1 means an entry is already there and a comma is
    // due.
    if (list.size() > 1) list += ",";
    list += R"({"name":")" + name + R"(","quantity":")" + count + R"("})";
  }
  return list + "]";
}

// Both arguments are pasted in as raw JSON, so they must already be arrays in text form, as
// ranking() returns them.
std::string reply(const std::string& positions, const std::string& products) {
  return R"({"success":1,"result":{"positionList":)" + positions + R"(,"posProductionList":)" +
         products + "}}";
}

bool sameColour(ui::Color a, ui::Color b) {
  return std::fabs(a.red() - b.red()) < 0.01 && std::fabs(a.green() - b.green()) < 0.01 &&
         std::fabs(a.blue() - b.blue()) < 0.01;
}

struct FlawScene : ReportScene {
  FlawScene() {
    view = std::make_shared<PLHomeFormReportFlawView>(ui::Rect(0, 100, 375, 700));
    show(view);
  }
  void load(const std::string& answer,
            const char* filter = R"({"id":"g1","cityType":"1","condition":"1"})") {
    // The answer is scripted before the view is told to load, so it is in place when the request
    // arrives.
    h.backend.reply(kPath, answer);
    // settle is given a total count of requests, not a number of new ones. Adding one to the count
    // so far lets a test call load several times.
    const size_t before = h.backend.requests(kPath).size();
    view->siftRefreshingTraditionView(json(filter));
    settle(kPath, before + 1);
  }
  // The rows of a section as "name value fraction" (or "placeholder"), and their heights.
  std::vector<std::string> rows(int64_t section) {
    std::vector<std::string> out;
    auto& table = view->traditionTableView();
    for (int64_t r = 0; r < table.numberOfRowsInSection(section); ++r) {
      const ui::IndexPath path{section, r};
      // The row is scrolled in and pumped before its cell is asked for, so rows below the visible
      // part can be read too.
      table.scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::None, false);
      h.pump();
      auto* cell =
          dynamic_cast<PLHomeFormReportFlawTableViewCell*>(table.cellForRowAtIndexPath(path));
      const double height = table.rectForRowAtIndexPath(path).height();
      if (!cell) {
        // A row without a cell is reported with its height instead of being dropped, so the result
        // still shows that the table counts it.
        out.push_back("none " + std::to_string(static_cast<int>(height)));
        continue;
      }
      // Both conditions are needed: the placeholder must be visible and the bar hidden, so a row
      // showing the two together is not taken for an empty one.
      if (h.isVisible(&cell->noContentView()) && !h.isVisible(&cell->pointBarChart())) {
        out.push_back("placeholder " + std::to_string(static_cast<int>(height)));
        continue;
      }
      char fraction[16];
      // The fraction is the drawn bar's width over the chart's width, so it checks the layout
      // itself: a count of 6 against a largest of 12 reads "0.50".
      std::snprintf(fraction, sizeof fraction, "%.2f",
                    cell->pointBarChart().barChartLayer().frame().width() /
                        cell->pointBarChart().bounds().width());
      out.push_back(cell->leftNameLab().text() + " " + cell->rightNumberLab().text() + " " +
                    fraction);
    }
    return out;
  }
  std::shared_ptr<PLHomeFormReportFlawView> view;
};

TEST(PLHomeFormReportFlawView, BeforeALoadOnlyTheTwoHeadersShow) {
  FlawScene s;
  EXPECT_TRUE(s.shows("报修部位Top10（件）"));
  EXPECT_TRUE(s.shows("报修部品Top10（件）"));
  // Before a load the sections have no rows at all, which differs from the placeholder row of an
  // empty ranking.
  EXPECT_TRUE(s.rows(0).empty());
  EXPECT_TRUE(s.rows(1).empty());
  auto* header = dynamic_cast<PLHomeFormReportFlawHeaderView*>(
      s.view->traditionTableView().headerViewForSection(1));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->leftCircleView().image()->name(), "pl_home_form_report_blue_tip");
}

TEST(PLHomeFormReportFlawView, BarsFillByTheCountOverTheLargestOfTheirRanking) {
  FlawScene s;
  s.load(reply(ranking({{"墙面", "12"}, {"门", "6"}, {"窗", "3"}}),
               ranking({{"瓷砖", "5"}, {"五金", "x"}})));
  EXPECT_EQ(s.rows(0), (std::vector<std::string>{"墙面 12 1.00", "门 6 0.50", "窗 3 0.25"}));
  // A count that is not a number is shown as it came, but its bar stays empty and the largest
  // count remains 5.
  EXPECT_EQ(s.rows(1), (std::vector<std::string>{"瓷砖 5 1.00", "五金 x 0.00"}));
  EXPECT_EQ(s.view->positionMaxValue(), 12u);
  EXPECT_EQ(s.view->posProductionValue(), 5u);
  const auto body = s.lastBody(kPath);
  // The whole body is compared: the filter's id goes out as area and its cityType as type. A
  // filter without times adds no time keys.
  EXPECT_EQ(body, (std::map<std::string, std::string>{
                      {"status", "4"}, {"area", "g1"}, {"type", "1"}, {"condition", "1"}}));

  // A smaller load rescales every bar against its own largest count.
  s.load(reply(ranking({{"墙面", "2"}, {"门", "4"}}), ranking({{"瓷砖", "1"}})));
  // Had the earlier largest count of 12 survived, these bars would read 0.17 and 0.33.
  EXPECT_EQ(s.rows(0), (std::vector<std::string>{"墙面 2 0.50", "门 4 1.00"}));
  EXPECT_EQ(s.rows(1), (std::vector<std::string>{"瓷砖 1 1.00"}));
}

TEST(PLHomeFormReportFlawView, AnEmptyRankingShowsOnePlaceholderRow) {
  FlawScene s;
  s.load(reply("[]", ranking({{"瓷砖", "5"}, {"橱柜", "0"}})));
  // The single placeholder row is 200 high, and the other ranking still draws its own rows.
  EXPECT_EQ(s.rows(0), std::vector<std::string>{"placeholder 200"});
  EXPECT_EQ(s.rows(1), (std::vector<std::string>{"瓷砖 5 1.00", "橱柜 0 0.00"}));
  // Counts that are all 0 divide 0 by 0: the bars stay empty; a nameless entry shows its
  // row's placeholder.
  s.load(reply(ranking({{"墙面", "0"}, {"", "3"}}), ranking({{"瓷砖", "0"}})));
  // A nameless entry keeps the height of 50, which tells it apart from the 200 of an empty
  // ranking.
  EXPECT_EQ(s.rows(0), (std::vector<std::string>{"墙面 0 0.00", "placeholder 50"}));
  EXPECT_EQ(s.rows(1), std::vector<std::string>{"瓷砖 0 0.00"});
  // A reply without a record leaves only the headers.
  s.load(R"({"success":1,"result":"none"})");
  // The result here is a string, not a record: section 0 then has one row of height 0 with no
  // cell.
  EXPECT_EQ(s.rows(0), std::vector<std::string>{"none 0"});
}

TEST(PLHomeFormReportFlawView, TheTwoRankingsHaveTheirOwnColours) {
  FlawScene s;
  s.load(reply(ranking({{"墙面", "3"}}), ranking({{"瓷砖", "3"}})));
  struct Case {
    int64_t section;
    const char* start;
    const char* end;
  };
  for (const auto& c : {Case{0, "19DDC8", "00BA91"}, Case{1, "52C2EF", "3E94FF"}}) {
    auto* cell = dynamic_cast<PLHomeFormReportFlawTableViewCell*>(
        s.view->traditionTableView().cellForRowAtIndexPath(ui::IndexPath{c.section, 0}));
    ASSERT_NE(cell, nullptr);
    const auto& colours = cell->pointBarChart().barChartLayer().colors;
    // Must stop the test on a wrong size, since the two colours are indexed next.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_TRUE(sameColour(colours[0], PLColorFromHex(c.start))) << c.section;
    EXPECT_TRUE(sameColour(colours[1], PLColorFromHex(c.end))) << c.section;
  }
}

TEST(PLHomeFormReportFlawView, EachLoadAsksOnlyWhatItsFilterSays) {
  FlawScene s;
  const std::string answer = reply("[]", "[]");
  s.load(answer, R"({"id":"g1","cityType":"1","startTime":"2024-03-01","endTime":"2024-03-31",
                     "condition":"0"})");
  EXPECT_EQ(s.lastBody(kPath).count("startTime"), 1u);
  s.load(answer, R"({"id":"g1","cityType":"1","startTime":"","endTime":"","condition":"2"})");
  // Empty time strings are left out, not sent as empty values. Comparing the whole map also
  // catches times carried over from the previous load.
  EXPECT_EQ(s.lastBody(kPath),
            (std::map<std::string, std::string>{
                {"status", "4"}, {"area", "g1"}, {"type", "1"}, {"condition", "2"}}));
  // Without id and condition in the filter, area and condition must vanish from the body, although
  // the loads before sent "g1" and "2".
  s.load(answer, R"({"cityType":"1","startTime":"2024-04-01","endTime":"2024-04-30"})");
  EXPECT_EQ(
      s.lastBody(kPath),
      (std::map<std::string, std::string>{
          {"status", "4"}, {"type", "1"}, {"startTime", "2024-04-01"}, {"endTime", "2024-04-30"}}));
}

TEST(PLHomeFormReportFlawView, ALoadSupersedesTheOneStillUnansweredAndAFailureKeepsTheRankings) {
  FlawScene s;
  s.load(reply(ranking({{"门", "2"}}), "[]"));
  FakeBackend::Reply late;
  late.body = reply(ranking({{"旧", "9"}}), "[]");
  // The hold covers one request only: the next load gets the late answer, and the one after it
  // gets the reply scripted below.
  const auto held = s.h.backend.holdOnce(kPath, late);
  s.h.backend.reply(kPath, reply(ranking({{"新", "1"}}), "[]"));
  s.view->siftRefreshingTraditionView(ReportScene::json(R"({"id":"a","condition":"1"})"));
  // The first load made request 1, so a count of 2 means the held request has arrived. Starting
  // the second load earlier could let it take the held answer instead.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kPath).size() == 2; }, 10));
  s.view->siftRefreshingTraditionView(ReportScene::json(R"({"id":"b","condition":"1"})"));
  s.settle(kPath, 3);
  // The superseded load answers last.
  s.h.backend.release(held);
  // Releasing adds no request, so the total stays 3; this gives the late answer its chance to
  // reach the view. The row 旧 9 must not appear.
  s.settle(kPath, 3);
  EXPECT_EQ(s.rows(0), std::vector<std::string>{"新 1 1.00"});

  s.h.backend.reply(kPath, R"({"success":0,"error":"排行加载失败"})");
  // Loads again without a new filter, as request 4. The refusal shows the reply's own error text,
  // and the earlier row has to stay.
  s.view->setupChartDataReslut();
  s.settle(kPath, 4);
  EXPECT_EQ(s.h.toast(), "排行加载失败");
  EXPECT_EQ(s.rows(0), std::vector<std::string>{"新 1 1.00"});
}

}  // namespace
