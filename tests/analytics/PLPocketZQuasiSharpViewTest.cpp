// The life-stage chart: the ten stages' shares and the scale top for an answer, the markers of a
// tapped bar and the scroll that leaves room for its bubble.
#include "analytics/PLPocketZQuasiSharpView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/PLHomePocketZChartCollectionViewCell.h"
#include "tests/analytics/ChartScene.h"

namespace {

// The chart view is already on screen when a test starts, so the labels can be read before the
// first load as well as after it.
struct StageScene : ChartScene {
  StageScene() { view = show(PLPocketZQuasiSharpView::make({0, 0, 375, 400})); }
  // The reply has to be registered before the request, and settling afterwards means the bars and
  // labels are up to date when this returns.
  void load(const std::string& rows) {
    h.backend.reply(kOwnerViewInfoPath, ownerRows(rows));
    view->requestQuasiSharpData(false);
    settle();
  }
  // Tags 11 to 15 run from the lowest label to the top one, so the last entry is the scale top.
  std::vector<std::string> scale() {
    std::vector<std::string> out;
    for (long tag = 11; tag <= 15; ++tag)
      out.push_back(dynamic_cast<ui::Label*>(view->viewWithTag(tag))->text());
    return out;
  }
  ui::CollectionView& chart() { return *view->itemColloctionView(); }
  // The cast is to a reference, so a cell of another class throws instead of giving a null that a
  // test could overlook.
  PLHomePocketZChartCollectionViewCell& bar(int64_t item) {
    return dynamic_cast<PLHomePocketZChartCollectionViewCell&>(
        *chart().cellForItemAtIndexPath({0, item}));
  }
  // A bar counts as marked only if both its point and its bubble can be seen.
  bool marked(int64_t item) {
    return h.isVisible(&bar(item).pointView()) && h.isVisible(&bar(item).itemPointView());
  }
  std::shared_ptr<PLPocketZQuasiSharpView> view;
};

// `count` owners of stage `serial` (JSON row).
std::string stage(int serial, int count) {
  // Both numbers are written without quotes, as JSON numbers.
  return R"({"serialno":)" + std::to_string(serial) + R"(,"dimCount":)" + std::to_string(count) +
         "}";
}

// The largest share sets the top, here a multiple of ten, and the five labels are its fifths. For
// 21 of 200 the share is 10.5 %, which doesn't fit under 10, so the top is 20 and the labels read
// 4, 8, 12, 16 and 20 %. No owners at all, or stages that all count 0, give the lowest top of 10.
TEST(PLPocketZQuasiSharpView, TheScaleTopFollowsTheLargestShare) {
  struct Case {
    const char* name;
    std::string rows;
    int top;
  };
  const Case cases[] = {
      {"empty", "[]", 10},
      {"top 21 of 200: 10.5 %", "[" + stage(1, 21) + "," + stage(11, 179) + "]", 20},
      {"1 of 5", "[" + stage(1, 1) + "," + stage(0, 4) + "]", 20},
      {"3 of 10",
       "[" + stage(4, 3) + "," + stage(5, 3) + "," + stage(6, 2) + "," + stage(7, 2) + "]", 40},
      {"90.2 %", "[" + stage(10, 902) + "," + stage(2, 98) + "]", 100},
      {"all 0", "[" + stage(1, 0) + "," + stage(2, 0) + "]", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StageScene s;
    // Before any answer the labels stand at fifths of 100.
    EXPECT_EQ(s.scale(), (std::vector<std::string>{"20%", "40%", "60%", "80%", "100%"}));
    s.load(c.rows);
    std::vector<std::string> expected;
    for (int k = 1; k <= 5; ++k) expected.push_back(std::to_string(k * c.top / 5) + "%");
    EXPECT_EQ(s.scale(), expected);
    // Every slice carries the same top, since the bars are drawn against one common scale.
    for (const auto& slice : s.view->itemDataArray()) EXPECT_EQ(slice->maxPercent, c.top);
  }
}

// The total is 2 + 1 + 1 = 4, so stage 3 has a share of 0.25. Serials 0 and 11 have no slice of
// their own, and the shares therefore add up to 0.25 and not to 1.
TEST(PLPocketZQuasiSharpView, RowsOutsideTheStagesCountInTheTotalOnly) {
  StageScene s;
  s.load("[" + stage(0, 2) + "," + stage(3, 1) + "," + stage(11, 1) + "]");
  const auto& slices = s.view->itemDataArray();
  // Slices are in stage order from index 0, so stage 3 is at index 2.
  EXPECT_EQ(slices[2]->pieName, "准3");
  EXPECT_EQ(slices[2]->valueNumber, 1);
  EXPECT_FLOAT_EQ(slices[2]->valuePercent, 0.25f);
  float sum = 0;
  for (const auto& slice : slices) sum += slice->valuePercent;
  EXPECT_FLOAT_EQ(sum, 0.25f);
  // 25 % of a 30 % scale: 5/6 of the 200-point bar.
  EXPECT_NEAR(s.bar(2).cellChartView().frame().height(), 200.0 * 25 / 30, 0.01);
  EXPECT_TRUE(s.h.label("准磨稳老各个阶段人数占比"));
}

// Stage 1 has three owners and stage 8 has one, so the bar at index 7 stands for 1 of 4, and the
// bar at index 1 belongs to a stage with none.
TEST(PLPocketZQuasiSharpView, AMarkedBarShowsItsValueOnlyWithOwnersAndHasRoomForIt) {
  StageScene s;
  s.load("[" + stage(1, 3) + "," + stage(8, 1) + "]");
  // A bar without owners is marked but shows nothing.
  s.h.tap(&s.bar(1));
  EXPECT_EQ(s.view->lastSelectIndex(), 1);
  EXPECT_FALSE(s.marked(1));
  EXPECT_EQ(s.chart().contentOffset().x, 0);

  // Bar 7 (x 280 to 320) of a chart 330 wide wants 370 in view: the chart scrolls by 40.
  s.h.tap(&s.bar(7));
  s.h.advance(1);
  EXPECT_TRUE(s.marked(7));
  EXPECT_EQ(s.bar(7).itemPointView().tipText(), "25.0%(1人)");
  EXPECT_DOUBLE_EQ(s.chart().contentOffset().x, 40);
  s.h.tap(&s.bar(7));
  s.h.advance(1);
  // A second tap on the same bar takes the mark away, which the layout stores as -1. The scroll
  // offset is left where the bubble needed it.
  EXPECT_EQ(s.view->flowLayout().indexSelectValue(), -1);
  EXPECT_DOUBLE_EQ(s.chart().contentOffset().x, 40);
}

}  // namespace
