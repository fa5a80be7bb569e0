// The owner-type chart: counts and shares within each group of types for an answer, the ring of
// the three main types, and how legend items and ring segments select each other.
#include "analytics/PLPockertZOwnerTypeView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "analytics/PLHomePocketAgeCollectionViewCell.h"
#include "analytics/PLPocketZOwnerTypeBottomCollectionViewCell.h"
#include "foundation/media/PLColor.h"
#include "tests/analytics/ChartScene.h"
#include "ui/style/PLConstants.h"

namespace {

struct OwnerTypeScene : ChartScene {
  OwnerTypeScene() { view = show(PLPockertZOwnerTypeView::make({0, 0, 375, 400})); }
  void load(const std::string& rows) {
    h.backend.reply(kOwnerViewInfoPath, ownerRows(rows));
    view->requestSurveyData(false);
    settle();
  }
  PLHomePocketAgeCollectionViewCell& mainItem(int64_t item) {
    return dynamic_cast<PLHomePocketAgeCollectionViewCell&>(
        *view->itemCollectionView()->cellForItemAtIndexPath({0, item}));
  }
  PLPocketZOwnerTypeBottomCollectionViewCell& otherItem(int64_t item) {
    return dynamic_cast<PLPocketZOwnerTypeBottomCollectionViewCell&>(
        *view->botomCollectionView()->cellForItemAtIndexPath({0, item}));
  }
  // Name, count and share of each main item, as shown.
  std::vector<std::string> mainTexts() {
    std::vector<std::string> out;
    for (int64_t i = 0; i < 3; ++i) {
      auto& cell = mainItem(i);
      out.push_back(cell.ownerLab().text() + " " + cell.ownerNumberLab().text() + " " +
                    cell.ownerPersentLab().attributedText().string());
    }
    return out;
  }
  std::vector<std::string> otherTexts() {
    std::vector<std::string> out;
    for (int64_t i = 0; i < 6; ++i)
      out.push_back(otherItem(i).cellLeftLab().text() + " | " + otherItem(i).cellRightLab().text());
    return out;
  }
  bool highlighted(int64_t item) { return h.isVisible(&mainItem(item).leftTipView()); }
  // A tap on the ring in the middle of its width, at turns clockwise from twelve o'clock.
  void tapRing(double turns) {
    auto& ring = view->circlePieView();
    const double a = 2 * std::numbers::pi * turns - std::numbers::pi / 2;
    const ui::Rect b = ring.bounds();
    h.tapAt(&ring, {b.midX() + 66.25 * std::cos(a), b.midY() + 66.25 * std::sin(a)});
  }
  std::shared_ptr<PLPockertZOwnerTypeView> view;
};

TEST(PLPockertZOwnerTypeView, AnAnswerSharesEachGroupWithinItself) {
  struct Case {
    const char* name;
    const char* rows;
    std::vector<std::string> main;
    std::vector<double> ring;  // empty: the grey ring without data
    std::vector<std::string> others;
  };
  const std::vector<std::string> noOthers = {"租客 0人 | 0.0%", "朋友 0人 | 0.0%",
                                             "配偶 0人 | 0.0%", "父母 0人 | 0.0%",
                                             "子女 0人 | 0.0%", "其他 0人 | 0.0%"};
  const std::vector<std::string> noMain = {"业主 0人 0.0 %", "二手业主 0人 0.0 %",
                                           "同住人 0人 0.0 %"};
  const Case cases[] = {
      {"main types",
       R"([{"serialno":1,"dimCount":3},{"serialno":2,"dimCount":1},{"serialno":3,"dimCount":0}])",
       {"业主 3人 75.0 %", "二手业主 1人 25.0 %", "同住人 0人 0.0 %"},
       {0.75, 0.25, 0},
       noOthers},
      {"further types only",
       R"([{"serialno":4,"dimCount":1},{"serialno":5,"dimCount":2},{"serialno":9,"dimCount":1}])",
       noMain,
       {},
       {"租客 1人 | 25.0%", "朋友 2人 | 50.0%", "配偶 0人 | 0.0%", "父母 0人 | 0.0%",
        "子女 0人 | 0.0%", "其他 1人 | 25.0%"}},
      {"the further types ignore the main ones",
       R"([{"serialno":1,"dimCount":5},{"serialno":4,"dimCount":2},{"serialno":5,"dimCount":2}])",
       {"业主 5人 100.0 %", "二手业主 0人 0.0 %", "同住人 0人 0.0 %"},
       {1, 0, 0},
       {"租客 2人 | 50.0%", "朋友 2人 | 50.0%", "配偶 0人 | 0.0%", "父母 0人 | 0.0%",
        "子女 0人 | 0.0%", "其他 0人 | 0.0%"}},
      {"types outside the list count nowhere",
       R"([{"serialno":0,"dimCount":5},{"serialno":10,"dimCount":5},{"serialno":2,"dimCount":1}])",
       {"业主 0人 0.0 %", "二手业主 1人 100.0 %", "同住人 0人 0.0 %"},
       {0, 1, 0},
       noOthers},
      {"a repeated type takes the later row",
       R"([{"serialno":2,"dimCount":9},{"serialno":2,"dimCount":1},{"serialno":3,"dimCount":1}])",
       {"业主 0人 0.0 %", "二手业主 1人 50.0 %", "同住人 1人 50.0 %"},
       {0, 0.5, 0.5},
       noOthers},
      {"empty", "[]", noMain, {}, noOthers},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnerTypeScene s;
    s.load(c.rows);
    EXPECT_EQ(s.h.backend.lastRequest(kOwnerViewInfoPath)->json().value("dimName", ""), "owner");
    EXPECT_EQ(s.mainTexts(), c.main);
    EXPECT_EQ(s.otherTexts(), c.others);
    auto& ring = s.view->circlePieView();
    if (c.ring.empty()) {
      EXPECT_TRUE(ring.isThereNoData());
      EXPECT_EQ(ring.ratios(), std::vector<double>{1.0});
    } else {
      EXPECT_FALSE(ring.isThereNoData());
      EXPECT_EQ(ring.ratios(), c.ring);
      EXPECT_EQ(ring.colors()[1]["startKey"], "2995EA");
    }
  }
}

TEST(PLPockertZOwnerTypeView, BeforeTheFirstAnswerTheRingIsGreyAndOnlyTheLegendSelects) {
  OwnerTypeScene s;
  EXPECT_TRUE(s.view->circlePieView().isThereNoData());
  EXPECT_EQ(s.mainTexts(),
            (std::vector<std::string>{"业主 0人 0.0 %", "二手业主 0人 0.0 %", "同住人 0人 0.0 %"}));
  s.tapRing(0.2);
  EXPECT_EQ(s.view->indexSelect(), -1);
  s.h.tapItem(s.view->itemCollectionView(), {0, 2});
  EXPECT_EQ(s.view->indexSelect(), 2);
  EXPECT_TRUE(s.highlighted(2));
  EXPECT_EQ(s.mainItem(2).contentView().backgroundColor(), PLRGBColor(117, 97, 243, 0.1));
}

TEST(PLPockertZOwnerTypeView, LegendItemsAndRingSegmentsSelectEachOther) {
  OwnerTypeScene s;
  s.load(
      R"([{"serialno":1,"dimCount":1},{"serialno":2,"dimCount":1},{"serialno":3,"dimCount":2}])");
  auto& ring = s.view->circlePieView();

  // A legend tap enlarges its segment and marks the item in its type's colours.
  s.h.tapItem(s.view->itemCollectionView(), {0, 1});
  EXPECT_EQ(s.view->indexSelect(), 1);
  EXPECT_EQ(ring.biggestIndex(), 1);
  EXPECT_TRUE(s.highlighted(1));
  EXPECT_FALSE(s.highlighted(0));
  EXPECT_EQ(s.mainItem(1).leftTipView().backgroundColor(), PLColorFromHex("47A7F3"));
  EXPECT_EQ(s.mainItem(1).contentView().backgroundColor(), PLRGBColor(71, 167, 243, 0.1));
  EXPECT_EQ(s.mainItem(0).contentView().backgroundColor(), ui::Color::whiteColor());

  // Tapping it again changes nothing: still selected, nothing enlarged anew.
  const auto enlarged = ring.numbers();
  s.h.tapItem(s.view->itemCollectionView(), {0, 1});
  EXPECT_EQ(s.view->indexSelect(), 1);
  EXPECT_EQ(ring.numbers(), enlarged);
  EXPECT_TRUE(s.highlighted(1));

  // A tap on the third segment (the second half of the ring) selects the third item.
  s.tapRing(0.75);
  EXPECT_EQ(ring.biggestIndex(), 2);
  EXPECT_EQ(s.view->indexSelect(), 2);
  EXPECT_TRUE(s.highlighted(2));
  EXPECT_FALSE(s.highlighted(1));

  // A new answer keeps the selection.
  s.load(R"([{"serialno":1,"dimCount":4}])");
  EXPECT_EQ(s.view->indexSelect(), 2);
  EXPECT_TRUE(s.highlighted(2));
}

}  // namespace
