// The gender chart: counts and shares of the three genders for an answer, the ring it hands the
// shares to, and how legend items and ring segments highlight each other.
#include "analytics/PLPockrtZGenderView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analytics/PLHomePocketAgeCollectionViewCell.h"
#include "foundation/media/PLColor.h"
#include "tests/analytics/ChartScene.h"
#include "ui/style/PLConstants.h"

namespace {

struct GenderScene : ChartScene {
  GenderScene() { view = show(PLPockrtZGenderView::make({0, 0, 375, 400})); }
  void load(const std::string& rows) {
    h.backend.reply(kOwnerViewInfoPath, ownerRows(rows));
    view->requestGenderData(false);
    settle();
  }
  PLHomePocketAgeCollectionViewCell& item(int64_t i) {
    return dynamic_cast<PLHomePocketAgeCollectionViewCell&>(
        *view->itemCollectionView()->cellForItemAtIndexPath({0, i}));
  }
  std::vector<std::string> legend() {
    std::vector<std::string> out;
    for (int64_t i = 0; i < 3; ++i)
      out.push_back(item(i).ownerLab().text() + " " + item(i).ownerNumberLab().text() + " " +
                    item(i).ownerPersentLab().attributedText().string());
    return out;
  }
  bool highlighted(int64_t i) { return h.isVisible(&item(i).leftTipView()); }
  // A tap on the ring in the middle of its width, at turns clockwise from twelve o'clock.
  void tapRing(double turns) {
    auto& ring = view->circlePieView();
    const double a = 2 * std::numbers::pi * turns - std::numbers::pi / 2;
    const ui::Rect b = ring.bounds();
    h.tapAt(&ring, {b.midX() + 66.25 * std::cos(a), b.midY() + 66.25 * std::sin(a)});
  }
  std::shared_ptr<PLPockrtZGenderView> view;
};

TEST(PLPockrtZGenderView, AnAnswerSharesTheOwnersAmongTheThreeGenders) {
  struct Case {
    const char* name;
    const char* rows;
    std::vector<std::string> legend;
    std::vector<double> ring;  // handed to the ring
    bool ringEmpty;            // the ring shows no data
  };
  const std::vector<std::string> none = {"男 0人 0.0 %", "女 0人 0.0 %", "不详 0人 0.0 %"};
  const Case cases[] = {
      {"empty", "[]", none, {}, true},
      {"men and women",
       R"([{"serialno":1,"dimCount":2},{"serialno":2,"dimCount":6}])",
       {"男 2人 25.0 %", "女 6人 75.0 %", "不详 0人 0.0 %"},
       {0.25, 0.75, 0},
       false},
      {"thirds",
       R"([{"serialno":1,"dimCount":1},{"serialno":2,"dimCount":1},{"serialno":3,"dimCount":1}])",
       {"男 1人 33.3 %", "女 1人 33.3 %", "不详 1人 33.3 %"},
       {1.0f / 3, 1.0f / 3, 1.0f / 3},
       false},
      {"rows of no gender are not counted",
       R"([{"serialno":12,"dimCount":8},{"serialno":0,"dimCount":8},{"serialno":5,"dimCount":8},
           {"serialno":1,"dimCount":1},{"serialno":3,"dimCount":3}])",
       {"男 1人 25.0 %", "女 0人 0.0 %", "不详 3人 75.0 %"},
       {0.25, 0, 0.75},
       false},
      {"a repeated gender takes the later row",
       R"([{"serialno":2,"dimCount":9},{"serialno":2,"dimCount":1},{"serialno":1,"dimCount":1}])",
       {"男 1人 50.0 %", "女 1人 50.0 %", "不详 0人 0.0 %"},
       {0.5, 0.5, 0},
       false},
      {"no owners", R"([{"serialno":1,"dimCount":0}])", none, {0, 0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GenderScene s;
    s.load(c.rows);
    EXPECT_EQ(s.h.backend.lastRequest(kOwnerViewInfoPath)->json().value("dimName", ""), "gender");
    EXPECT_EQ(s.legend(), c.legend);
    auto& ring = s.view->circlePieView();
    EXPECT_EQ(ring.isThereNoData(), c.ringEmpty);
    if (!c.ringEmpty) {
      ASSERT_EQ(ring.ratios().size(), c.ring.size());
      for (size_t i = 0; i < c.ring.size(); ++i) EXPECT_NEAR(ring.ratios()[i], c.ring[i], 1e-6);
      EXPECT_EQ(ring.colors()[2]["startKey"], "6954F0");
    }
  }
}

TEST(PLPockrtZGenderView, BeforeAnyAnswerTheLegendShowsNoOwnersOverAGreyRing) {
  GenderScene s;
  EXPECT_TRUE(s.view->circlePieView().isThereNoData());
  EXPECT_EQ(s.legend(),
            (std::vector<std::string>{"男 0人 0.0 %", "女 0人 0.0 %", "不详 0人 0.0 %"}));
  EXPECT_EQ(s.view->backgroundColor(), PLColorFromHex("F0F0F0"));
  // Two columns: 男 and 女 side by side, 不详 under 男.
  EXPECT_EQ(s.item(1).frame().minX(), 375.0 / 2);
  EXPECT_EQ(s.item(2).frame().origin, (ui::Point{0, 56}));
  EXPECT_EQ(s.view->itemCollectionView()->frame().minY(), 196.5);
}

TEST(PLPockrtZGenderView, LegendItemsAndRingSegmentsHighlightEachOther) {
  GenderScene s;
  s.load(
      R"([{"serialno":1,"dimCount":1},{"serialno":2,"dimCount":1},{"serialno":3,"dimCount":2}])");
  auto& ring = s.view->circlePieView();

  // A legend tap on 女 enlarges its segment and highlights it in its colours.
  s.h.tapItem(s.view->itemCollectionView(), {0, 1});
  EXPECT_EQ(s.view->indexSelect(), 1);
  EXPECT_EQ(ring.biggestIndex(), 1);
  EXPECT_TRUE(s.highlighted(1));
  EXPECT_FALSE(s.highlighted(0));
  EXPECT_EQ(s.item(1).leftTipView().backgroundColor(), PLColorFromHex("47A7F3"));
  EXPECT_EQ(s.item(1).contentView().backgroundColor(), PLRGBColor(71, 167, 243, 0.1));

  // Again: nothing changes, nothing is enlarged anew.
  const auto enlarged = ring.numbers();
  s.h.tapItem(s.view->itemCollectionView(), {0, 1});
  EXPECT_EQ(ring.numbers(), enlarged);
  EXPECT_EQ(s.view->indexSelect(), 1);

  // A tap on the 不详 segment (the second half of the ring) highlights 不详; the ring keeps the
  // shares it was given.
  const auto ratios = ring.ratios();
  s.tapRing(0.75);
  EXPECT_EQ(ring.biggestIndex(), 2);
  EXPECT_EQ(s.view->indexSelect(), 2);
  EXPECT_TRUE(s.highlighted(2));
  EXPECT_FALSE(s.highlighted(1));
  EXPECT_EQ(ring.ratios(), ratios);

  // A new answer keeps the highlight.
  s.load(R"([{"serialno":1,"dimCount":4}])");
  EXPECT_EQ(s.view->indexSelect(), 2);
  EXPECT_TRUE(s.highlighted(2));
  EXPECT_EQ(s.legend()[0], "男 4人 100.0 %");
}

}  // namespace
