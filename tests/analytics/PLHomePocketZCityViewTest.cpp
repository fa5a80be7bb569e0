// The province ranking: five rows with badges, counts and shares among the first five, opening a
// province to its cities, the cover of a city request, failures, and a page load winning over a
// city request under way.
#include "analytics/PLHomePocketZCityView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/PLHomePocketDetailCell.h"
#include "analytics/PLHomePocketZCityTableViewCell.h"
#include "tests/analytics/ChartScene.h"

namespace {

// The answer rows of places named by their counts: {"P1", 10}, ...
std::string places(const std::vector<std::pair<std::string, int>>& rows) {
  // A single {"甲省", 50} gives [{"dimField":"甲省","dimCount":50}]. Names go in unescaped, so they
  // must not contain quotes or backslashes.
  std::string out = "[";
  for (const auto& [name, count] : rows) {
    // Longer than the opening bracket means that a row is already there and needs a comma after
    // it.
    if (out.size() > 1) out += ",";
    out += R"({"dimField":")" + name + R"(","dimCount":)" + std::to_string(count) + "}";
  }
  return out + "]";
}

// A signed-in user's ranking, read through the cells of its list. The rows are looked up anew at
// each call, so a check after a reload sees the current cells.
struct CityScene : ChartScene {
  CityScene() { view = show(PLHomePocketZCityView::make({0, 0, 375, 400})); }
  // Loads provinces the way the page does, returning when the answer has been handled and the rows
  // can be read.
  void pageLoad(const std::string& provinces) {
    h.backend.reply(kOwnerViewInfoPath, ownerRows(provinces));
    view->requestSurveyData(false);
    settle();
  }
  ui::TableView& list() { return view->listTableView(); }
  PLHomePocketZCityTableViewCell& row(int64_t i) {
    return dynamic_cast<PLHomePocketZCityTableViewCell&>(*list().cellForRowAtIndexPath({0, i}));
  }
  std::string shows(int64_t i) {
    return row(i).cityNameLab().text() + " " + row(i).cityTotalLab().text();
  }
  double height(int64_t i) { return list().rectForRowAtIndexPath({0, i}).height(); }
  // Reads the inner list of an opened row as "name count" texts; it is empty for a row without
  // cities.
  std::vector<std::string> cities(int64_t i) {
    std::vector<std::string> out;
    ui::TableView& inner = row(i).listView();
    for (int64_t k = 0; k < inner.numberOfRowsInSection(0); ++k) {
      auto& cell = dynamic_cast<PLHomePocketDetailCell&>(*inner.cellForRowAtIndexPath({0, k}));
      out.push_back(cell.leftTextLab().text() + " " + cell.rightTextLab().text());
    }
    return out;
  }
  // The cover counts as shown while it is attached to a parent view.
  bool covered() { return view->loadingView().superview() != nullptr; }
  // Counts requests to every path, so an unchanged number proves that a tap sent nothing at all.
  size_t sent() { return h.backend.requests().size(); }
  // Needs at least one earlier request to this path, as the result is dereferenced unchecked.
  os::Value last() { return h.backend.lastRequest(kOwnerViewInfoPath)->json(); }
  std::shared_ptr<PLHomePocketZCityView> view;
};

TEST(PLHomePocketZCityView, TheFirstFiveProvincesShareTheirOwners) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> provinces;
    std::vector<std::string> rows;
  };
  // In the seven-province case the first five sum to 50, so each has 10/50 = 20.0%; the two larger
  // ones after them count for nothing. 42 and 78 of 120 give 35.0% and 65.0%. A province with no
  // owners shows 0.0%, although the sum is zero, while a place without a province shows --%.
  const Case cases[] = {
      {"three",
       {{"甲省", 50}, {"乙省", 30}, {"丙省", 20}},
       {"甲省 50人/50.0%", "乙省 30人/30.0%", "丙省 20人/20.0%", "-- 0人/--%", "-- 0人/--%"}},
      {"seven: the share among the first five",
       {{"甲省", 10},
        {"乙省", 10},
        {"丙省", 10},
        {"丁省", 10},
        {"戊省", 10},
        {"己省", 50},
        {"庚省", 50}},
       {"甲省 10人/20.0%", "乙省 10人/20.0%", "丙省 10人/20.0%", "丁省 10人/20.0%",
        "戊省 10人/20.0%"}},
      {"a figure is formatted, never a format",
       {{"%s省", 42}, {"乙省", 78}},
       {"%s省 42人/35.0%", "乙省 78人/65.0%", "-- 0人/--%", "-- 0人/--%", "-- 0人/--%"}},
      {"no owners",
       {{"甲省", 0}},
       {"甲省 0人/0.0%", "-- 0人/--%", "-- 0人/--%", "-- 0人/--%", "-- 0人/--%"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CityScene s;
    s.pageLoad(places(c.provinces));
    EXPECT_EQ(s.last().value("dimName", ""), "province");
    std::vector<std::string> shown;
    // Five rows are read in each case, however many provinces the answer holds.
    for (int64_t i = 0; i < 5; ++i) shown.push_back(s.shows(i));
    EXPECT_EQ(shown, c.rows);
    for (int64_t i = 0; i < 5; ++i) {
      EXPECT_EQ(s.height(i), 64);
      EXPECT_EQ(s.row(i).topImgView().image()->name(),
                "pl_home_pocketZ_ranking_top" + std::to_string(i + 1));
    }
  }
}

TEST(PLHomePocketZCityView, AProvinceOpensToItsCitiesAskedForOnce) {
  CityScene s;
  s.pageLoad(places({{"甲省", 50}, {"乙省", 30}, {"丙省", 20}}));
  // Rows without a province ignore taps.
  const size_t before = s.sent();
  s.h.tapRow(&s.list(), {0, 3});
  EXPECT_TRUE(waitUntilQuiet(s.h.backend));
  EXPECT_EQ(s.sent(), before);

  FakeBackend::Reply cities;
  cities.body = ownerRows(places({{"一市", 40}, {"二市", 10}}));
  // Held back so that the state between the tap and the answer, the cover included, can be
  // checked.
  const auto held = s.h.backend.holdOnce(kOwnerViewInfoPath, cities);
  s.h.tapRow(&s.list(), {0, 1});
  s.waitHeld(1);
  EXPECT_EQ(s.last().value("dimName", ""), "city");
  EXPECT_EQ(s.last().value("province", ""), "乙省");
  EXPECT_TRUE(s.covered());
  s.h.backend.release(held);
  s.settle();
  EXPECT_FALSE(s.covered());
  // The row stays open although currentIndex is -1 again, so the index does not tell which rows
  // are open.
  EXPECT_EQ(s.view->currentIndex(), -1);
  // An open row is 79 high plus 23 for each city, here 125.
  EXPECT_EQ(s.height(1), 79 + 2 * 23);
  EXPECT_EQ(s.cities(1), (std::vector<std::string>{"一市 40人", "二市 10人"}));
  EXPECT_TRUE(s.h.isVisible(&s.row(1).lineView()));

  // Closing and opening again asks nothing.
  const size_t asked = s.sent();
  s.h.tapRow(&s.list(), {0, 1});
  EXPECT_EQ(s.height(1), 64);
  s.h.tapRow(&s.list(), {0, 1});
  EXPECT_TRUE(waitUntilQuiet(s.h.backend));
  EXPECT_EQ(s.sent(), asked);
  EXPECT_EQ(s.height(1), 79 + 2 * 23);

  // A province with no cities opens 79 high.
  s.h.backend.reply(kOwnerViewInfoPath, ownerRows("[]"));
  s.h.tapRow(&s.list(), {0, 0});
  s.settle();
  // Still more than the 64 of a closed row, so an empty answer counts as a success and opens the
  // row.
  EXPECT_EQ(s.height(0), 79);

  // A new province load closes every row.
  s.pageLoad(places({{"甲省", 50}, {"乙省", 30}}));
  EXPECT_EQ(s.height(0), 64);
  EXPECT_EQ(s.height(1), 64);
}

TEST(PLHomePocketZCityView, AFailedCityRequestClosesItsRowAndTheNextLoadAsksForProvinces) {
  CityScene s;
  s.pageLoad(places({{"甲省", 50}, {"乙省", 30}}));
  s.h.backend.reply(kOwnerViewInfoPath, R"({"success":0,"error":"城市统计失败"})");
  s.h.tapRow(&s.list(), {0, 0});
  s.settle();
  // Gives the toast time to appear before it is read.
  s.h.advance(0.05);
  EXPECT_EQ(s.h.toast(), "城市统计失败");
  EXPECT_FALSE(s.covered());
  EXPECT_EQ(s.height(0), 64);
  EXPECT_EQ(s.view->currentIndex(), -1);

  s.h.backend.reply(kOwnerViewInfoPath, ownerRows(places({{"丙省", 5}})));
  // Called directly after the failure, the load must ask for the provinces and not repeat the
  // request for the cities of 甲省.
  s.view->loadCityRanking(false);
  s.settle();
  EXPECT_EQ(s.last().value("dimName", ""), "province");
  EXPECT_EQ(s.shows(0), "丙省 5人/100.0%");
  // The list takes taps again.
  s.h.backend.reply(kOwnerViewInfoPath, ownerRows(places({{"一市", 5}})));
  s.h.tapRow(&s.list(), {0, 0});
  s.settle();
  EXPECT_EQ(s.cities(0), std::vector<std::string>{"一市 5人"});
}

TEST(PLHomePocketZCityView, APageLoadDuringACityRequestWinsOverItsLateAnswer) {
  FakeBackend::Reply lateCities;
  lateCities.body = ownerRows(places({{"旧市", 9}}));
  FakeBackend::Reply lateFailure;
  lateFailure.body = R"({"success":0,"error":"旧的城市请求失败"})";
  // Both kinds of late answer must be dropped: cities must not open a row, and a failure must not
  // raise a toast over the new ranking.
  for (const auto* late : {&lateCities, &lateFailure}) {
    SCOPED_TRACE(late->body);
    CityScene s;
    s.pageLoad(places({{"甲省", 50}, {"乙省", 30}}));
    // Set up before the tap, so that the city request gets the held answer and the page load below
    // gets its own.
    const auto held = s.h.backend.holdOnce(kOwnerViewInfoPath, *late);
    s.h.tapRow(&s.list(), {0, 0});
    s.waitHeld(1);

    s.h.backend.reply(kOwnerViewInfoPath, ownerRows(places({{"甲省", 70}, {"丁省", 30}})));
    s.view->requestSurveyData(false);
    // Waits for a text that only the new load can give, since row 1 read 乙省 30人/37.5% before. The
    // old answer is still held, so it is certain to arrive second.
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return s.shows(1) == "丁省 30人/30.0%"; }));
    EXPECT_EQ(s.last().value("dimName", ""), "province");

    s.h.backend.release(held);
    s.settle();
    // Without this wait a wrongly raised toast might not have appeared yet, and the empty text
    // below would prove nothing.
    s.h.advance(0.05);
    EXPECT_FALSE(s.covered());
    EXPECT_EQ(s.height(0), 64);
    EXPECT_TRUE(s.cities(0).empty());
    EXPECT_EQ(s.shows(0), "甲省 70人/70.0%");
    EXPECT_EQ(s.h.toast(), "");
  }
}

TEST(PLHomePocketZCityView, NatureRowsShowThePurchaseKindsOfTheOverview) {
  WidgetScene s;
  auto cell =
      std::make_shared<PLHomePocketZCityTableViewCell>(ui::TableViewCellStyle::Default, "cell");
  // An open province row with three inner rows would be 79 + 3 * 23 = 148 high, so 150 leaves room
  // for the longest case.
  cell->setFrame({0, 0, 345, 150});
  cell->setCellShowType(PLHomePocketZCityTableViewCell::cellType::natureType);
  s.show(cell);
  // The figures left unset here must show as 0, as 多套房 and 长租公寓 do below.
  auto figures = PLHomePocketZServerPropertyModel::model();
  figures->recommendOneNum = 3;
  figures->recommendThreeNum = 2;
  figures->iceNum = 4;
  figures->employeeNum = 7;
  auto inner = [&] {
    std::vector<std::string> out;
    ui::TableView& list = cell->listView();
    // Pumps first, so that the inner list has taken up the data just set before its rows are read.
    s.h.pump();
    for (int64_t k = 0; k < list.numberOfRowsInSection(0); ++k) {
      auto& row = dynamic_cast<PLHomePocketDetailCell&>(*list.cellForRowAtIndexPath({0, k}));
      out.push_back(row.leftTextLab().text() + " " + row.rightTextLab().text());
    }
    return out;
  };
  struct Case {
    std::int64_t type;
    bool withFigures;
    std::string header;
    std::vector<std::string> rows;
  };
  // The header of type 0 adds up its rows, 3 + 0 + 2 = 5, and that of type 5 does too, 0 + 4 = 4.
  // Type 6 has the same header as type 5 but no rows. Without figures the rows of type 0 remain
  // and show zeros.
  const Case cases[] = {
      {0, true, "成功推荐购房 5", {"推荐1套 3", "推荐2套 0", "推荐3套及以上 2"}},
      {1, true, "员工购房 7", {}},
      {2, true, "多套房 0", {}},
      {3, true, "企业客户 0", {}},
      {4, true, "工程抵房款 0", {}},
      {5, true, "其他业态 4", {"长租公寓 0", "冰雪 4"}},
      {6, true, "其他业态 4", {}},
      {0, false, "成功推荐购房 0", {"推荐1套 0", "推荐2套 0", "推荐3套及以上 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // One cell goes through all the cases, as a reused one would, so rows and sums of the case
    // before must be replaced: type 6 has to clear the two rows of type 5, and the null figures at
    // the end must not leave the old 5 standing.
    cell->setNatureData(c.withFigures ? figures : nullptr, c.type);
    EXPECT_EQ(cell->cityNameLab().text() + " " + cell->cityTotalLab().text(), c.header);
    EXPECT_EQ(inner(), c.rows);
  }
  EXPECT_TRUE(s.h.isVisible(&cell->topLineView()));
  EXPECT_EQ(cell->cityTotalLab().font().name(), "BebasNeue-Regular");
  EXPECT_EQ(cell->arrowImgView().image()->name(), "icon_next");
}

}  // namespace
