// The delivery and repair chart tabs against the fake back-end, and the city grid's layout.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Screen.h"
#include "tests/support/platform/Quiet.h"
#include "tests/workbench/report_forms/ReportScene.h"
#include "ui/base/PLToast.h"
#include "workbench/report_forms/PLHomeFormReportDeliverTableViewCell.h"
#include "workbench/report_forms/PLHomeReportFormTraditionView.h"
#include "workbench/report_forms/PLHomeReportmaintainView.h"
#include "workbench/report_forms/PLSwitchCityFlowLayout.h"

namespace {

// Both tabs ask this one path, so the status in the body is what tells the back-end which of them
// is asking.
constexpr const char* kPath = "app/home/querygroupRegionalReport";

// What differs between the two tabs. Each test loops over both and runs the same steps, so
// behaviour they share is checked on each.
struct Twin {
  const char* name;
  std::function<std::shared_ptr<PLReportFormChartView>(const ui::Rect&)> make;
  const char* status;
  std::vector<std::string> titles;
  // A good answer with a chart in the first card only.
  const char* answer;
};

const std::vector<Twin>& twins() {
  // Static so that the entries outlive the scenes, which keep a reference to theirs.
  static const std::vector<Twin> all{
      {"delivery",
       [](const ui::Rect& r) { return std::make_shared<PLHomeReportFormTraditionView>(r); },
       "1",
       {"交付户数（户）", "户均缺陷（条）", "实际交付率（%）"},
       R"({"success":1,"result":{"deliveryNumberList":[{"name":"1月","quantity":"3"}]}})"},
      {"repair",
       [](const ui::Rect& r) { return std::make_shared<PLHomeReportmaintainView>(r); },
       "2",
       {"维修件数（件）", "关闭率（%）", "平均处理时长（小时）", "激活单数（件）"},
       R"({"success":1,"result":{"maintenanceList":[{"name":"1月","quantity":"3"}]}})"},
  };
  return all;
}

struct ChartScene : ReportScene {
  explicit ChartScene(const Twin& twin) : twin(twin) {
    // The repair tab's four cards at 280 each take 1120, so a height of 1400 has room for them.
    view = twin.make(ui::Rect(0, 100, 375, 1400));
    show(view);
  }
  // Each card as "title height chart|no data".
  std::vector<std::string> cards() { return chartRows(view->traditionTableView()); }
  // The cards expected when only the first shows a chart (`first`), or none does.
  std::vector<std::string> expected(bool first) const {
    std::vector<std::string> out;
    // The titles are compared with their heights and states in order, so a missing, extra or
    // swapped card fails as well.
    for (size_t i = 0; i < twin.titles.size(); ++i)
      out.push_back(twin.titles[i] + " 280" + (first && i == 0 ? " chart" : " no data"));
    return out;
  }
  const Twin& twin;
  std::shared_ptr<PLReportFormChartView> view;
};

TEST(PLReportFormChartViews, SendTheirStatusWithThePresetOrTheDates) {
  struct Case {
    const char* filter;
    std::map<std::string, std::string> sent;  // without status
  };
  // A start date decides between the two forms. In the first filter it is blank and the preset
  // goes out; in the second the dates go out and condition 4 is dropped although the filter still
  // has it.
  const Case cases[] = {
      {R"({"id":"c1","cityType":"1","startTime":"","endTime":"","condition":"4"})",
       {{"area", "c1"}, {"type", "1"}, {"condition", "4"}}},
      {R"({"id":"c1","cityType":"1","startTime":"2024-01-01","endTime":"2024-03-01",)"
       R"("condition":"4"})",
       {{"area", "c1"}, {"type", "1"}, {"startTime", "2024-01-01"}, {"endTime", "2024-03-01"}}},
  };
  for (const auto& twin : twins()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(twin.name) + " " + c.filter);
      // A new scene for each filter, so the request count starts again and settle can wait for 1.
      ChartScene s(twin);
      s.h.backend.reply(kPath, twin.answer);
      s.view->siftRefreshingTraditionView(s.json(c.filter));
      s.settle(kPath, 1);
      // Copied because the same expected map serves both tabs, each adding its own status.
      auto sent = c.sent;
      sent["status"] = twin.status;
      EXPECT_EQ(s.lastBody(kPath), sent);
      EXPECT_EQ(s.cards(), s.expected(true));
    }
  }
}

TEST(PLReportFormChartViews, ShowAllTheirCardsBeforeAndAfterAnEmptyAnswer) {
  for (const auto& twin : twins()) {
    SCOPED_TRACE(twin.name);
    ChartScene s(twin);
    EXPECT_EQ(s.cards(), s.expected(false));
    // A success whose result lacks the lists altogether, not one with empty lists: the cards must
    // stay, each without data.
    s.h.backend.reply(kPath, R"({"success":1,"result":{}})");
    s.view->siftRefreshingTraditionView(s.json(R"({"id":"c1","condition":"1"})"));
    s.settle(kPath, 1);
    EXPECT_EQ(s.cards(), s.expected(false));
  }
}

TEST(PLReportFormChartViews, AFailedReloadKeepsTheCardsAndToastsOnce) {
  for (const auto& twin : twins()) {
    SCOPED_TRACE(twin.name);
    ChartScene s(twin);
    s.h.backend.reply(kPath, twin.answer);
    s.view->siftRefreshingTraditionView(s.json(R"({"id":"c1","condition":"1"})"));
    s.settle(kPath, 1);
    s.h.backend.reply(kPath, R"({"success":0,"error":"查询失败"})");
    // Reloads with the filter kept from the first load; the failed answer must not clear the chart
    // it brought.
    s.view->setupChartDataReslut();
    s.settle(kPath, 2);
    EXPECT_EQ(s.h.toast(), "查询失败");
    EXPECT_EQ(s.cards(), s.expected(true));
    // With the first toast hidden and pending work finished, a second one raised for the same
    // failure would now be on screen, so the empty text shows there was just one.
    PLToast::shareInstance().hide();
    ASSERT_TRUE(waitUntilQuiet());
    s.h.pump();
    EXPECT_EQ(s.h.toast(), "");
  }
}

TEST(PLReportFormChartViews, AScopeSwitchWhileTheOldLoadIsUnansweredShowsTheNewScope) {
  for (const auto& twin : twins()) {
    SCOPED_TRACE(twin.name);
    ChartScene s(twin);
    FakeBackend::Reply old;
    old.body = twin.answer;
    // The old scope's answer would fill the first card and the new one's is empty, so a chart at
    // the end could come from the old answer alone.
    const auto held = s.h.backend.holdOnce(kPath, old);
    s.h.backend.reply(kPath, R"({"success":1,"result":{}})");
    s.view->siftRefreshingTraditionView(s.json(R"({"id":"c1","cityType":"1","condition":"1"})"));
    // The switch must happen after the first request has gone out and before its answer, which is
    // the overlap under test.
    ASSERT_TRUE(
        os::MainQueue::runUntil([&] { return s.h.backend.requests(kPath).size() == 1; }, 10));
    s.view->siftRefreshingTraditionView(s.json(R"({"id":"r2","cityType":"2","condition":"1"})"));
    s.settle(kPath, 2);
    s.h.backend.release(held);
    // Waits once more after the release, so that the old answer has been dealt with before the
    // cards are read.
    s.settle(kPath, 2);
    EXPECT_EQ(s.lastBody(kPath).at("area"), "r2");
    EXPECT_EQ(s.cards(), s.expected(false));
  }
}

TEST(PLSwitchCityFlowLayout, FitsFourCityNamesToARowOfTheScreen) {
  const double width = ui::Screen::main().bounds().width();
  PLSwitchCityFlowLayout layout;
  // 75 is five times 15: the insets on the left and right and the three gaps between four items.
  // On a screen 375 wide each item is (375 - 75) / 4 = 75.
  EXPECT_DOUBLE_EQ(layout.itemSize.width, (width - 75) / 4);
  EXPECT_DOUBLE_EQ(layout.itemSize.height, 32);
  EXPECT_EQ(layout.sectionInset, (ui::EdgeInsets{0, 15, 40, 15}));
  EXPECT_DOUBLE_EQ(layout.minimumLineSpacing, 15);
  EXPECT_DOUBLE_EQ(layout.minimumInteritemSpacing, 15);
  EXPECT_EQ(layout.headerReferenceSize, (ui::Size{width, 56}));
  // Four items and their three gaps fill the width between the insets exactly.
  EXPECT_DOUBLE_EQ(4 * layout.itemSize.width + 3 * 15 + 30, width);
}

}  // namespace
