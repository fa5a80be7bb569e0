// The portrait header: the gender icon, the tap on the upper right area and its red dot, and the
// four fact cells sharing the width.
#include "customers/portrait/PLPropertyFileUserPortrayHeaderView.h"

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Puts the header on a harness screen at a chosen width and checks it through its accessors and
// through taps. Each test builds its own Scene, so no gender, callback or hidden dot carries over
// from one test to the next. The constructor sets the root, adds the header and pumps once, so a
// test starts from a header that is already on screen.
struct Scene {
  explicit Scene(double width) {
    h.setRoot(screen);
    header = std::make_shared<PLPropertyFileUserPortrayHeaderView>(ui::Rect(0, 0, width, 164));
    screen->view()->addSubview(header);
    h.pump();
  }
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<PLPropertyFileUserPortrayHeaderView> header;
};

TEST(PLPropertyFileUserPortrayHeaderView, TheGenderChoosesTheIcon) {
  struct Case {
    std::int64_t gender;
    const char* picture;  // nullptr: hidden
  };
  // 5 gets the same picture as 2, so a number outside the usual ones does not hide the icon; 0
  // does.
  const Case cases[] = {
      {1, "pl_home_house_room_sex_man"},
      {2, "pl_home_house_room_waman"},
      {0, nullptr},
      {5, "pl_home_house_room_waman"},
  };
  Scene s(375);
  auto& icon = s.header->userSexImgView();
  // The man icon is there before setGender is called at all.
  EXPECT_EQ(icon.image()->name(), "pl_home_house_room_sex_man");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gender);
    s.header->setGender(c.gender);
    s.h.pump();
    EXPECT_EQ(s.h.isVisible(&icon), c.picture != nullptr);
    if (c.picture) EXPECT_EQ(icon.image()->name(), c.picture);
    // Back to a shown icon before the next case.
    s.header->setGender(1);
  }
}

TEST(PLPropertyFileUserPortrayHeaderView, ATapHidesTheRedDotForGoodAndReports) {
  Scene s(375);
  auto dot = s.header->pointUpdatePoint();
  EXPECT_TRUE(s.h.isVisible(dot.get()));
  EXPECT_FALSE(s.h.isVisible(&s.header->userTypeLab()));
  // Without a callback only the dot goes.
  s.h.tap(&s.header->tapButton());
  EXPECT_FALSE(s.h.isVisible(dot.get()));

  int reported = 0;
  // The callback arrives after the dot has gone, and the next tap still reports, so hiding the dot
  // must not disable the button.
  s.header->setDidSelectItem([&] { ++reported; });
  s.h.tap(&s.header->tapButton());
  EXPECT_EQ(reported, 1);
  EXPECT_FALSE(s.h.isVisible(dot.get()));
}

TEST(PLPropertyFileUserPortrayHeaderView, TheFourFactsShareTheWidthEqually) {
  for (double width : {320.0, 414.0}) {
    SCOPED_TRACE(width);
    Scene s(width);
    double left = 0;
    for (long tag : {5, 6, 7, 8}) {
      auto* fact = s.header->viewWithTag(tag);
      ASSERT_NE(fact, nullptr);
      // The tag sits on a view inside the cell, so the cell's frame is read from the superview. At
      // 320 the cells start at 0, 80, 160 and 240.
      const ui::Rect cell = fact->superview()->frame();
      EXPECT_DOUBLE_EQ(cell.minX(), left) << tag;
      EXPECT_DOUBLE_EQ(cell.width(), width / 4) << tag;
      EXPECT_EQ(cell.height(), 72);
      EXPECT_EQ(fact->frame().width(), cell.width());
      left = cell.maxX();
    }
    EXPECT_DOUBLE_EQ(left, width);
  }
}

}  // namespace
