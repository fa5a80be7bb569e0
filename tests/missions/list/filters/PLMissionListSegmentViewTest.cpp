/*
 * Taps the segment bar in a widget scene and checks which item it holds open, which triangle is
 * turned and which tags it reports. Each test builds its own scene, whose block collects the tags
 * in the order they arrive. Opening happens through taps, while closing can also come from the
 * owner through setValuedArray.
 */
#include "missions/list/filters/PLMissionListSegmentView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "tests/missions/list/filters/FilterScene.h"
#include "ui/base/PLLocalizedText.h"

namespace {

// The block captures this, so the scene has to stay in place for as long as the bar can report.
struct SegmentScene : WidgetScene {
  SegmentScene() {
    bar->setDataSource({"创建时间...", "任务类型", "任务状态", "mission_filter"});
    bar->setBlock([this](int64_t tag) { reported.push_back(tag); });
    show(bar);
  }
  ui::Button& filterButton() { return *bar->itemsArr().back(); }
  void expectNothingOpen() {
    EXPECT_EQ(bar->oldItem(), nullptr);
    EXPECT_EQ(bar->oldTriangle(), nullptr);
    for (const auto& triangle : bar->triangleArr()) {
      EXPECT_TRUE(pointsDown(*triangle)) << triangle->tag();
      EXPECT_FALSE(triangle->isSelected()) << triangle->tag();
    }
    // Stops before the last item, because the filter button's selected state is the owner's to set
    // and says nothing about what is open. Writing i + 1 < size also keeps an empty array from
    // wrapping round.
    for (size_t i = 0; i + 1 < bar->itemsArr().size(); ++i)
      EXPECT_FALSE(bar->itemsArr()[i]->isSelected()) << i;
  }
  std::shared_ptr<PLMissionListSegmentView> bar =
      std::make_shared<PLMissionListSegmentView>(ui::Rect{0, 100, 375, 48});
  std::vector<int64_t> reported;
};

TEST(PLMissionListSegmentView, ATitleTappedTwiceOpensThenClosesIt) {
  SegmentScene s;
  s.h.tap(s.h.button("任务类型"));
  EXPECT_EQ(s.bar->oldItem(), s.bar->itemsArr()[1].get());
  EXPECT_TRUE(s.bar->itemsArr()[1]->isSelected());
  EXPECT_TRUE(s.bar->triangleArr()[1]->isSelected());
  EXPECT_FALSE(pointsDown(*s.bar->triangleArr()[1]));
  s.h.tap(s.h.button("任务类型"));
  // The second title reports 302 both times, so the tag alone does not tell opening from closing.
  EXPECT_EQ(s.reported, (std::vector<int64_t>{302, 302}));
  s.expectNothingOpen();
}

TEST(PLMissionListSegmentView, TheFilterButtonOpensWithoutATriangle) {
  SegmentScene s;
  s.h.tap(s.h.button("任务状态"));
  s.h.tap(&s.filterButton());
  // Moving from an open title to the filter button gives one report for the new item and none for
  // the title it closes.
  EXPECT_EQ(s.reported, (std::vector<int64_t>{303, 304}));
  EXPECT_EQ(s.bar->oldItem(), &s.filterButton());
  EXPECT_EQ(s.bar->oldTriangle(), nullptr);
  for (const auto& triangle : s.bar->triangleArr()) EXPECT_TRUE(pointsDown(*triangle));
  EXPECT_FALSE(s.bar->itemsArr()[2]->isSelected());
  // Its selected look is the owner's: the combined filter holds values.
  EXPECT_FALSE(s.filterButton().isSelected());
  s.bar->setMuiltiValueButtonValue(true);
  EXPECT_TRUE(s.filterButton().isSelected());
}

TEST(PLMissionListSegmentView, ValuesColourTheTitlesAndCloseTheOpenItem) {
  SegmentScene s;
  s.h.tap(s.h.button("任务类型"));
  // One flag for each title; the filter button has none. Flag 1 is true, so title 1 turns #00BA91
  // in both the normal and the selected state.
  s.bar->setValuedArray({false, true, false});
  s.expectNothingOpen();
  const char* expected[] = {"#333333", "#00BA91", "#333333"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(s.bar->itemsArr()[i]->titleColorForState(ui::StateNormal),
              PLColorFromHex(expected[i]))
        << i;
    EXPECT_EQ(s.bar->itemsArr()[i]->titleColorForState(ui::StateSelected),
              PLColorFromHex(expected[i]))
        << i;
  }
  // Closed by the owner, the item opens again on the next tap.
  s.h.tap(s.h.button("任务类型"));
  EXPECT_EQ(s.bar->oldItem(), s.bar->itemsArr()[1].get());
  EXPECT_FALSE(pointsDown(*s.bar->triangleArr()[1]));
}

TEST(PLMissionListSegmentView, ASortChoiceRetitlesTheOpenItem) {
  SegmentScene s;
  struct Case {
    std::string chosen;
    std::string title;
  };
  // A known direction at the end gives way to three dots, as in 完成时间降序 becoming 完成时间...; text
  // without one becomes the title unchanged.
  const Case cases[] = {
      {PLLocalizedText("pl_mission_list_timeType_convenientTime_asc"),
       PLLocalizedText("pl_mission_list_timeType_convenientTime") + "..."},
      {PLLocalizedText("pl_mission_list_timeType_convenientTime_des"),
       PLLocalizedText("pl_mission_list_timeType_convenientTime") + "..."},
      {PLLocalizedText("pl_mission_list_houseNumber_ascending"),
       PLLocalizedText("pl_mission_list_houseNumber") + "..."},
      {"完成时间降序", "完成时间..."},
      {"创建时间升序", "创建时间..."},
      {"另一种排序", "另一种排序"},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.chosen.empty());
    auto& sort = *s.bar->itemsArr()[0];
    s.h.tap(&sort);
    s.bar->handleTimeFliterTilteChangingToString(c.chosen);
    EXPECT_EQ(sort.currentTitle(), c.title) << c.chosen;
    // Closes the item again. Left open, it would be closed by the next case's tap, and there would
    // be no open item to retitle.
    s.bar->setValuedArray({true, false, false});
  }
}

}  // namespace
