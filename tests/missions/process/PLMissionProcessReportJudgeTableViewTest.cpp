// The worker rating table as the report form and the result screen show it: rows and height by
// workers and dimensions, stars tapped into scores, read-only rows, and the retry placeholder.
#include "missions/process/PLMissionProcessReportJudgeTableView.h"

#include <gtest/gtest.h>

#include "missions/process/PLMissionProcessReportJudgeCell.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Workers = PLMissionProcessReportJudgeTableView::Workers;

// A worker rated on the named dimensions with the given scores ("" while not rated).
std::shared_ptr<PLMissionMaintenanceWokersModel> worker(
    const std::string& name, const std::vector<std::pair<std::string, std::string>>& ratings) {
  auto w = PLMissionMaintenanceWokersModel::model();
  w->name = name;
  w->phone = "1380000000" + std::to_string(name.size());
  w->starArray.emplace();
  for (const auto& [dimension, score] : ratings) {
    auto r = PLMissionWorkerLatitudeModel::model();
    r->name = dimension;
    r->scoreValue = score;
    w->starArray->push_back(r);
  }
  return w;
}

struct JudgeScene : WidgetScene {
  explicit JudgeScene(Workers workers, bool couldClick = true) {
    table->setCouldClick(couldClick);
    table->setNoMould([this] { ++retries; });
    table->setDidChangeStarRate(
        [this](const std::shared_ptr<PLMissionWorkerLatitudeModel>& r) { changed.push_back(r); });
    table->setDataArray(std::move(workers));
    show(table);
  }
  // The table as a list a person sees.
  ui::TableView& view() { return *table; }
  // The star bars of a row, in dimension order.
  std::vector<PLCWStarRateView*> bars(int64_t row) {
    auto* cell =
        dynamic_cast<PLMissionProcessReportJudgeCell*>(view().cellForRowAtIndexPath({0, row}));
    std::vector<PLCWStarRateView*> out;
    if (!cell || !cell->starsView()) return out;
    for (const auto& v : cell->starsView()->subviews())
      if (auto* bar = dynamic_cast<PLCWStarRateView*>(v.get())) out.push_back(bar);
    return out;
  }

  std::shared_ptr<PLMissionProcessReportJudgeTableView> table =
      PLMissionProcessReportJudgeTableView::make(ui::Rect(0, 0, 375, 700));
  int retries = 0;
  std::vector<std::shared_ptr<PLMissionWorkerLatitudeModel>> changed;
};

const std::vector<std::pair<std::string, std::string>> kThree = {
    {"态度", ""}, {"质量", "4"}, {"效率", "3.5"}};

}  // namespace

TEST(PLMissionProcessReportJudgeTableView, RowsAndHeightFollowWorkersAndDimensions) {
  struct Case {
    const char* what;
    Workers workers;
    int64_t rows;
    double height;
  };
  const std::vector<Case> cases = {
      {"three dimensions, two workers", {worker("甲", kThree), worker("乙", kThree)}, 2, 440},
      {"one dimension, one worker", {worker("甲", {{"态度", "5"}})}, 1, 128},
      {"the first worker without ratings", {worker("甲", {}), worker("乙", kThree)}, 0, 0},
      {"no workers", {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JudgeScene s(c.workers);
    EXPECT_EQ(s.view().numberOfRowsInSection(0), c.rows);
    EXPECT_DOUBLE_EQ(s.table->getHeight(), c.height);
    EXPECT_EQ(s.shows("纬度数据请求失败,点击重新获取"), c.rows == 0);
  }
}

TEST(PLMissionProcessReportJudgeTableView, TheEmptyPlaceholderAsksForTheTemplateAgain) {
  JudgeScene s({worker("甲", {})});
  s.h.tap(s.h.label("纬度数据请求失败,点击重新获取"));
  EXPECT_EQ(s.retries, 1);
}

// Whole stars only: a tap anywhere in a star fills it and those before it; a stored half score
// shows and keeps its whole stars.
TEST(PLMissionProcessReportJudgeTableView, TappedStarsBecomeWholeScores) {
  auto first = worker("甲", kThree);
  JudgeScene s({first, worker("乙", kThree)});
  s.h.advance(0.05);
  auto bars = s.bars(0);
  ASSERT_EQ(bars.size(), 3u);
  const auto& ratings = *first->starArray;
  EXPECT_EQ(ratings[0]->scoreValue, "0");
  EXPECT_EQ(ratings[1]->scoreValue, "4");
  EXPECT_EQ(ratings[2]->scoreValue, "3");
  EXPECT_DOUBLE_EQ(bars[2]->foregroundStarView()->frame().width(), 100);  // three stars

  struct Case {
    double x;
    const char* score;
  };
  for (const Case c : {Case{3 * 34 + 16, "4"}, Case{169, "5"}, Case{1, "1"}}) {
    s.h.tapAt(bars[0], {c.x, 16});
    EXPECT_EQ(ratings[0]->scoreValue, c.score) << c.x;
    ASSERT_FALSE(s.changed.empty());
    EXPECT_EQ(s.changed.back(), ratings[0]);
  }
}

// The result screen's table: the stars show but a touch never reaches them.
TEST(PLMissionProcessReportJudgeTableView, AReadOnlyTableTakesNoTouches) {
  for (bool couldClick : {true, false}) {
    auto first = worker("甲", kThree);
    JudgeScene s({first}, couldClick);
    s.h.advance(0.05);
    auto bars = s.bars(0);
    ASSERT_EQ(bars.size(), 3u);
    const ui::Point inStar = bars[0]->convertPointTo({3 * 34 + 16, 16}, s.h.window.get());
    ui::View* hit = s.h.window->hitTest(inStar);
    EXPECT_EQ(hit && hit->isDescendantOf(bars[0]), couldClick);
  }
}

// The same workers shown again keep the stars the user set.
TEST(PLMissionProcessReportJudgeTableView, ReloadingKeepsTheUsersStars) {
  auto first = worker("甲", kThree);
  JudgeScene s({first});
  s.h.advance(0.05);
  s.h.tapAt(s.bars(0)[0], {34 + 16, 16});
  s.table->setDataArray({first});
  s.h.pump();
  s.h.advance(0.05);
  EXPECT_EQ((*first->starArray)[0]->scoreValue, "2");
  EXPECT_NEAR(s.bars(0)[0]->foregroundStarView()->frame().width(), 68, 1e-9);  // two stars
}
