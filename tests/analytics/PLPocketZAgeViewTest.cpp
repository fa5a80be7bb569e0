// The owner age chart: the brackets' counts and shares, the axis top and its labels for an
// answer, and marking a bar by tapping it, with the bubble scrolled into view.
#include "analytics/PLPocketZAgeView.h"

#include <gtest/gtest.h>

#include <vector>

#include "analytics/PLHomePocketZChartCollectionViewCell.h"
#include "tests/analytics/ChartScene.h"

namespace {

struct AgeScene : ChartScene {
  AgeScene() { view = show(PLPocketZAgeView::make({0, 0, 375, 400})); }
  void load(const std::string& rows) {
    h.backend.reply(kOwnerViewInfoPath, ownerRows(rows));
    view->requestSurveyData(false);
    settle();
  }
  std::vector<std::string> axis() {
    std::vector<std::string> out;
    for (long tag = 10; tag <= 15; ++tag) {
      auto* label = dynamic_cast<ui::Label*>(view->viewWithTag(tag));
      out.push_back(label && h.isVisible(label) ? label->text() : "(hidden)");
    }
    return out;
  }
  ui::CollectionView& chart() { return *view->itemColloctionView(); }
  PLHomePocketZChartCollectionViewCell& bar(int64_t item) {
    return dynamic_cast<PLHomePocketZChartCollectionViewCell&>(
        *chart().cellForItemAtIndexPath({0, item}));
  }
  bool marked(int64_t item) {
    return h.isVisible(&bar(item).pointView()) && h.isVisible(&bar(item).itemPointView());
  }
  std::shared_ptr<PLPocketZAgeView> view;
};

TEST(PLPocketZAgeView, BeforeAnyAnswerTheBarsAreEmptyUnderTheFullAxis) {
  AgeScene s;
  EXPECT_EQ(s.axis(), (std::vector<std::string>{"(hidden)", "20%", "40%", "60%", "80%", "100%"}));
  EXPECT_EQ(s.bar(0).botomContentLab().text(), "0-6");
  EXPECT_EQ(s.bar(0).cellChartView().frame().height(), 0);
  EXPECT_TRUE(s.shows("各年龄阶段人数与占比"));
}

TEST(PLPocketZAgeView, AnAnswerSetsTheSharesAndTheAxisTop) {
  struct Bracket {
    size_t index;
    float count;
    float share;
  };
  struct Case {
    const char* name;
    const char* rows;
    int top;
    std::vector<Bracket> filled;  // every other bracket stays 0
  };
  const Case cases[] = {
      {"empty", "[]", 10, {}},
      {"all zero", R"([{"serialno":1,"dimCount":0},{"serialno":5,"dimCount":0}])", 10, {}},
      {"one bracket", R"([{"serialno":1,"dimCount":5}])", 100, {{0, 5, 1.0f}}},
      // 3 of 10 in single precision times 100 is a little above 30.
      {"three of ten",
       R"([{"serialno":2,"dimCount":3},{"serialno":3,"dimCount":2},{"serialno":4,"dimCount":2},
           {"serialno":5,"dimCount":2},{"serialno":10,"dimCount":1}])",
       40,
       {{1, 3, 0.3f}, {2, 2, 0.2f}, {3, 2, 0.2f}, {4, 2, 0.2f}, {9, 1, 0.1f}}},
      {"exactly half",
       R"([{"serialno":7,"dimCount":1},{"serialno":8,"dimCount":1}])",
       50,
       {{6, 1, 0.5f}, {7, 1, 0.5f}}},
      {"out of the brackets yet counted",
       R"([{"serialno":0,"dimCount":3},{"serialno":1,"dimCount":4},{"serialno":11,"dimCount":3}])",
       40,
       {{0, 4, 0.4f}}},
      {"a repeated bracket takes the later row",
       R"([{"serialno":4,"dimCount":1},{"serialno":4,"dimCount":3}])",
       80,
       {{3, 3, 0.75f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AgeScene s;
    s.load(c.rows);
    const auto sent = s.h.backend.lastRequest(kOwnerViewInfoPath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->json().value("dimName", ""), "age");

    std::vector<std::string> axis{"(hidden)"};
    for (int i = 1; i <= 5; ++i) axis.push_back(std::to_string(c.top / 5 * i) + "%");
    EXPECT_EQ(s.axis(), axis);
    std::vector<std::pair<float, float>> expected(10, {0.0f, 0.0f});
    for (const auto& b : c.filled) expected[b.index] = {b.count, b.share};
    for (size_t i = 0; i < 10; ++i) {
      const auto& slice = *s.view->itemDataArray()[i];
      EXPECT_EQ(slice.valueNumber, expected[i].first) << i;
      EXPECT_FLOAT_EQ(slice.valuePercent, expected[i].second) << i;
      EXPECT_EQ(slice.maxPercent, c.top) << i;
    }
    // The first bar stands as high as its share of the axis top (200 points at the top).
    EXPECT_NEAR(s.bar(0).cellChartView().frame().height(), expected[0].second * 100 / c.top * 200,
                0.01);
  }
}

TEST(PLPocketZAgeView, TappingABarShowsItsValueAndASecondTapTakesTheMarkOff) {
  AgeScene s;
  s.load(R"([{"serialno":1,"dimCount":6},{"serialno":2,"dimCount":4}])");
  s.h.tapItem(&s.chart(), {0, 1});
  EXPECT_EQ(s.view->lastSelectIndex(), 1);
  EXPECT_EQ(s.view->flowLayout().indexSelectValue(), 1);
  EXPECT_TRUE(s.marked(1));
  EXPECT_FALSE(s.marked(0));
  EXPECT_EQ(s.bar(1).itemPointView().tipText(), "40.0%(4人)");
  // The marker sits on the bar's top, the bubble above it.
  const ui::Rect barFrame = s.bar(1).cellChartView().frame();
  EXPECT_NEAR(s.bar(1).pointView().frame().midY(), barFrame.minY(), 0.01);
  EXPECT_LT(s.bar(1).itemPointView().frame().maxY(), s.bar(1).pointView().frame().minY());

  // Another bar moves the mark; the marked bar again takes it off.
  s.h.tapItem(&s.chart(), {0, 0});
  EXPECT_TRUE(s.marked(0));
  EXPECT_FALSE(s.marked(1));
  s.h.tapItem(&s.chart(), {0, 0});
  EXPECT_EQ(s.view->lastSelectIndex(), -1);
  EXPECT_EQ(s.view->flowLayout().indexSelectValue(), -1);
  EXPECT_FALSE(s.marked(0));

  // A bar without owners is selected but shows no marker; a new answer keeps the selection.
  s.h.tapItem(&s.chart(), {0, 2});
  EXPECT_EQ(s.view->lastSelectIndex(), 2);
  EXPECT_FALSE(s.marked(2));
  s.load(R"([{"serialno":3,"dimCount":1}])");
  EXPECT_EQ(s.view->lastSelectIndex(), 2);
  EXPECT_TRUE(s.marked(2));
}

TEST(PLPocketZAgeView, AMarkedBarsBubbleIsScrolledIntoViewOnlyWhenOutOfIt) {
  AgeScene s;
  s.load(R"([{"serialno":3,"dimCount":1},{"serialno":9,"dimCount":1}])");
  const double visible = s.chart().frame().width();

  // Bar 2's right edge plus 50 is in view: no scrolling.
  s.h.tapItem(&s.chart(), {0, 2});
  EXPECT_EQ(s.chart().contentOffset().x, 0);

  // Bar 8 (x 320) needs 320 + 40 + 50 in view, once the chart has glided there.
  s.h.tapItem(&s.chart(), {0, 8});
  EXPECT_TRUE(s.marked(8));
  s.h.advance(ui::ScrollView::kScrollAnimationDuration);
  EXPECT_DOUBLE_EQ(s.chart().contentOffset().x + visible, 410);

  // Taking the mark off does not scroll back.
  const double offset = s.chart().contentOffset().x;
  s.h.tapItem(&s.chart(), {0, 8});
  EXPECT_EQ(s.view->lastSelectIndex(), -1);
  EXPECT_EQ(s.chart().contentOffset().x, offset);
}

}  // namespace
