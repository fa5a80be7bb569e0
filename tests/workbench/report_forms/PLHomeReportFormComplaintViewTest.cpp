// The complaint tab's two chart rows against the fake back-end.
#include "workbench/report_forms/PLHomeReportFormComplaintView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/workbench/report_forms/ReportScene.h"
#include "workbench/report_forms/PLHomeFormReportDeliverTableViewCell.h"

namespace {

// Both tests script their replies, count requests and read the last body under this one path.
constexpr const char* kPath = "app/home/querygroupRegionalReport";

struct ChartScene : ReportScene {
  ChartScene() {
    // The frame starts 100 down because the view is placed as a tab below other content; the rows'
    // heights do not depend on it.
    view = std::make_shared<PLHomeReportFormComplaintView>(ui::Rect(0, 100, 375, 700));
    show(view);
  }
  // Each row as "title height" and whether it shows the no-data view or a chart.
  std::vector<std::string> rows() { return chartRows(view->traditionTableView()); }
  std::shared_ptr<PLHomeReportFormComplaintView> view;
};

// Spliced unquoted into the replies, so it must stay a valid JSON array. Its quantities are texts,
// not numbers.
const std::string kCounts = R"([{"name":"1月","quantity":"3"},{"name":"2月","quantity":"5"}])";

TEST(PLHomeReportFormComplaintView, ShowsTwoRowsOfItsRecordAndNoDataUntilThen) {
  ChartScene s;
  EXPECT_EQ(s.rows(),
            (std::vector<std::string>{"投诉件数（件） 280 no data", "关闭率（%） 280 no data"}));
  // Just the first list has points, so a row that read the other row's list would show up as a
  // wrong "chart" or "no data".
  s.h.backend.reply(
      kPath, R"({"success":1,"result":{"complainList":)" + kCounts + R"(,"exitRateList":[]}})");
  s.view->siftRefreshingTraditionView(
      s.json(R"({"id":"g1","cityType":"2","startTime":"","condition":"2"})"));
  s.settle(kPath, 1);
  EXPECT_EQ(s.rows(),
            (std::vector<std::string>{"投诉件数（件） 280 chart", "关闭率（%） 280 no data"}));
  // The whole map is compared, so the blank startTime must be left out rather than sent empty. The
  // filter's id goes out as area and its cityType as type.
  EXPECT_EQ(s.lastBody(kPath),
            (std::map<std::string, std::string>{
                {"status", "3"}, {"area", "g1"}, {"type", "2"}, {"condition", "2"}}));

  // A failure keeps the charts and shows the text.
  s.h.backend.reply(kPath, R"({"success":0,"error":"查询失败"})");
  // No filter is passed here: the reload runs on the one the view kept, and the request count goes
  // on from 1 to 2.
  s.view->setupChartDataReslut();
  s.settle(kPath, 2);
  EXPECT_EQ(s.h.toast(), "查询失败");
  EXPECT_EQ(s.rows()[0], "投诉件数（件） 280 chart");
}

TEST(PLHomeReportFormComplaintView, AnEarlierFiltersReplyArrivingLastIsDropped) {
  ChartScene s;
  FakeBackend::Reply old;
  old.body = R"({"success":1,"result":{"complainList":)" + kCounts + "}}";
  // The held answer has points while the second filter's has none, so applying it late would turn
  // the first row to "chart".
  const auto held = s.h.backend.holdOnce(kPath, old);
  s.h.backend.reply(kPath, R"({"success":1,"result":{}})");
  s.view->siftRefreshingTraditionView(s.json(R"({"id":"g1","condition":"1"})"));
  // The g1 request must be on record before the filter changes, so that the held answer belongs to
  // it and not to g2.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kPath).size() == 1; }, 10));
  s.view->siftRefreshingTraditionView(s.json(R"({"id":"g2","condition":"1"})"));
  s.settle(kPath, 2);
  s.h.backend.release(held);
  // Releasing sends nothing new, so the count is still 2; this wait gives the late answer its
  // chance to do damage before the rows are read.
  s.settle(kPath, 2);
  EXPECT_EQ(s.rows(),
            (std::vector<std::string>{"投诉件数（件） 280 no data", "关闭率（%） 280 no data"}));
}

}  // namespace
