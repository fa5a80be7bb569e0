#include "ui/widgets/PLCWStarRateView.h"

#include <gtest/gtest.h>

#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct RecordingDelegate : CWStarRateViewDelegate {
  void starRateViewScorePercentDidChange(PLCWStarRateView&, double score) override {
    scores.push_back(score);
  }
  std::vector<double> scores;
};

// Five 32-point stars 2 apart, as the evaluation cells show them.
struct StarScene : WidgetScene {
  StarScene() {
    stars->buildDataAndUI({32, 32}, "mission_star_lighted", "mission_star_unlighted", 2);
    stars->setDelegate(delegate);
    show(stars);
  }
  double litWidth() {
    h.advance(0.05);
    return stars->foregroundStarView()->frame().width();
  }
  std::shared_ptr<PLCWStarRateView> stars =
      std::make_shared<PLCWStarRateView>(ui::Rect(20, 200, 170, 40));
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST(PLCWStarRateView, TheLitRowCoversWholeStarsWithTheirGapsAndAFractionOfTheNext) {
  const std::pair<double, double> cases[] = {{0.6, 100}, {0.5, 84}, {0, 0}, {1, 170}, {0.1, 16}};
  for (const auto& [score, width] : cases) {
    SCOPED_TRACE(score);
    StarScene s;
    s.stars->setScorePercent(score);
    EXPECT_NEAR(s.litWidth(), width, 1e-9);
    // Centred vertically in the 40-point view.
    EXPECT_DOUBLE_EQ(s.stars->foregroundStarView()->frame().y(), 4);
    EXPECT_EQ(s.stars->backgroundStarView()->frame(), ui::Rect(0, 0, 170, 40));
  }
}

TEST(PLCWStarRateView, ATapSetsTheStarsUpToIt) {
  struct Case {
    double x;
    bool incomplete;
    double score;
  };
  const Case cases[] = {
      {35, false, 0.4},                   // just inside the second star: it counts whole
      {34, false, 0.2},                   // exactly at the second star's left edge
      {50, true, 0.3},                    // half of the second star
      {1, false, 0.2},  {169, false, 1},  // in the last star
      {175, false, 1},                    // right of the last star: never more than a full score
      {169.5, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << (c.incomplete ? " incomplete" : ""));
    StarScene s;
    s.stars->setFrame(ui::Rect(20, 200, 200, 40));
    s.stars->setAllowIncompleteStar(c.incomplete);
    s.h.tapAt(s.stars.get(), {c.x, 20});
    ASSERT_EQ(s.delegate->scores.size(), 1u);
    EXPECT_NEAR(s.delegate->scores[0], c.score, 1e-9);
    EXPECT_NEAR(s.stars->scorePercent(), c.score, 1e-9);
  }
}

TEST(PLCWStarRateView, AnUnchangedScoreIsReportedOnce) {
  StarScene s;
  s.h.tapAt(s.stars.get(), {40, 20});
  s.h.tapAt(s.stars.get(), {60, 20});
  s.stars->setScorePercent(0.4);
  EXPECT_EQ(s.delegate->scores, std::vector<double>{0.4});
  // Above a full score counts as full, so a second one is no change either.
  s.stars->setScorePercent(1.2);
  s.stars->setScorePercent(1);
  s.stars->setScorePercent(-1);
  s.stars->setScorePercent(0);
  EXPECT_EQ(s.delegate->scores, (std::vector<double>{0.4, 1, 0}));
}

TEST(PLCWStarRateView, BuildingResetsWhatWasSetBeforeIt) {
  WidgetScene s;
  auto stars = std::make_shared<PLCWStarRateView>(ui::Rect(20, 200, 170, 40));
  auto delegate = std::make_shared<RecordingDelegate>();
  stars->setAllowIncompleteStar(true);
  stars->setHasAnimation(true);
  stars->setNumberOfStars(3);
  stars->buildDataAndUI({32, 32}, "mission_star_lighted", "mission_star_unlighted", 2);
  stars->setDelegate(delegate);
  s.show(stars);
  EXPECT_FALSE(stars->allowIncompleteStar());
  EXPECT_FALSE(stars->hasAnimation());
  EXPECT_EQ(stars->numberOfStars(), 5);
  EXPECT_EQ(stars->backgroundStarView()->subviews().size(), 5u);
  s.h.tapAt(stars.get(), {50, 20});
  EXPECT_EQ(delegate->scores, std::vector<double>{0.4});
}

}  // namespace
