/*
 * Walks a guide mask through its steps and reads the result from three sides: the texts on screen,
 * the geometry of the veil's fill path, and the values handed to the end block. The steps are
 * loaded with addImages before showMaskViewInView attaches the mask; after that, taps on the
 * button move it on. The tests cover one hole per step, several holes per step, and argument lists
 * whose counts disagree.
 */
#include "ui/widgets/PLGuideMaskView.h"

#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

const ui::Rect kHoles[] = {ui::Rect(20, 100, 100, 40), ui::Rect(200, 300, 120, 50)};

struct GuideScene : WidgetScene {
  // The small starting frame lets the first test prove that showing the mask resizes it to the
  // full 375 x 812.
  GuideScene() { mask = PLGuideMaskView::make(ui::Rect(0, 0, 10, 10)); }
  // Whether the veil leaves the point clear.
  bool clearAt(ui::Point p) {
    // The path holds the dark area, so a point inside a hole, or outside the veil altogether,
    // counts as clear.
    auto& path = *mask->fillLayer().path;
    return !path.contains(p);
  }
  std::shared_ptr<PLGuideMaskView> mask;
  std::vector<int64_t> calls;
};

TEST(PLGuideMaskView, ATwoStepTextGuideMovesTheHoleAndEndsWithTheBlock) {
  GuideScene s;
  s.mask->addImages({}, {}, {"根据部位部品填报问题", "自动带出项目问题承建商"},
                    {ui::Rect(20, 150, 200, 40), ui::Rect(100, 360, 200, 60)},
                    {kHoles[0], kHoles[1]}, [&s](int64_t v) { s.calls.push_back(v); });
  s.mask->showMaskViewInView(nullptr);
  s.h.advance(0.3);
  EXPECT_EQ(s.mask->frame(), ui::Rect(0, 0, 375, 812));
  EXPECT_TRUE(s.shows("根据部位部品填报问题"));
  EXPECT_TRUE(s.shows("下一步"));
  EXPECT_TRUE(s.clearAt({30, 110}));
  EXPECT_FALSE(s.clearAt({210, 310}));

  s.h.tap(s.h.button("下一步"));
  EXPECT_TRUE(s.shows("自动带出项目问题承建商"));
  EXPECT_FALSE(s.shows("根据部位部品填报问题"));
  EXPECT_TRUE(s.shows("我知道了"));
  EXPECT_FALSE(s.clearAt({30, 110}));  // the first hole is dark again
  EXPECT_TRUE(s.clearAt({210, 310}));
  // Only the button advances.
  s.h.tapAt(s.mask.get(), {10, 10});
  EXPECT_TRUE(s.shows("我知道了"));

  s.h.tap(s.h.button("我知道了"));
  // The block has run at the tap, before the closing time has passed; the second check after the
  // advance proves it does not run again.
  EXPECT_EQ(s.calls, std::vector<int64_t>{1});
  s.h.advance(0.3);
  EXPECT_EQ(s.mask->superview(), nullptr);
  EXPECT_EQ(s.calls, std::vector<int64_t>{1});
}

TEST(PLGuideMaskView, MismatchedCountsLoadNothing) {
  GuideScene s;
  s.mask->addImages({}, {}, {"一", "二", "三"}, {ui::Rect(), ui::Rect(), ui::Rect()},
                    {kHoles[0], kHoles[1]}, nullptr);
  s.mask->addImages({"a"}, {}, {}, {}, {kHoles[0]}, {1}, nullptr);  // no picture frame
  s.mask->showMaskViewInView(&s.root());
  s.h.pump();
  EXPECT_TRUE(s.mask->transparentPaths().empty());
  EXPECT_FALSE(s.shows("一"));
  // With nothing loaded, the veil still covers the view, so a point outside its bounds is clear
  // while the place of the first hole is dark.
  EXPECT_TRUE(s.clearAt({-1, -1}));
  EXPECT_FALSE(s.clearAt({30, 110}));
}

TEST(PLGuideMaskView, TheOrderedFormShowsAGroupPerStep) {
  GuideScene s;
  // The counts {2, 1} deal out pictures and holes in order: the first two go to step one and the
  // third to step two. Texts are dealt one per step.
  s.mask->addImages({"p0", "p1", "p2"},
                    {ui::Rect(0, 0, 10, 10), ui::Rect(0, 20, 10, 10), ui::Rect(0, 40, 10, 10)},
                    {"第一组", "第二组"}, {ui::Rect(50, 50, 100, 30), ui::Rect(50, 400, 100, 30)},
                    {kHoles[0], kHoles[1], ui::Rect(10, 600, 50, 50)}, {2, 1},
                    [&s](int64_t v) { s.calls.push_back(v); });
  s.mask->showMaskViewInView(&s.root());
  s.h.pump();
  EXPECT_TRUE(s.clearAt({30, 110}));
  EXPECT_TRUE(s.clearAt({210, 310}));
  EXPECT_FALSE(s.clearAt({20, 610}));
  s.h.tap(s.h.button("下一步"));
  EXPECT_FALSE(s.clearAt({30, 110}));
  EXPECT_TRUE(s.clearAt({20, 610}));
  EXPECT_TRUE(s.shows("第二组"));
  s.h.tap(s.h.button("我知道了"));
  EXPECT_EQ(s.calls, std::vector<int64_t>{1});
}

}  // namespace
