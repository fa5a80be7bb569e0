#include "ui/widgets/PLFloorButoonView.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "foundation/media/PLColor.h"

#include <fstream>

#include "tests/support/platform/TestImages.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Distinct pictures of the application's resources stand for the icons: refresh_<n>, with n
// 10 + step for white, 20 + step for grey and 30 + step for black.
std::string iconName(int kind, size_t step) {
  return "refresh_" + std::to_string(kind + static_cast<int>(step));
}
std::string iconTag(const std::string& name) {
  int n = std::stoi(name.substr(8));
  return std::string(1, "wgb"[n / 10 - 1]) + std::to_string(n % 10);
}

struct FloorScene : WidgetScene {
  explicit FloorScene(std::vector<std::string> titles = {"楼栋", "单元", "楼层", "房间"}) {
    std::vector<std::string> white, grey, black;
    for (size_t i = 0; i < titles.size(); ++i) {
      white.push_back(iconName(10, i));
      grey.push_back(iconName(20, i));
      black.push_back(iconName(30, i));
    }
    column = show(PLFloorButoonView::make(
        ui::Rect(0, 100, 80, 500), titles, white, grey, black, "online_selectbackground",
        [this](int64_t index, PLFloorButoonView&) { taps.push_back(index); }));
  }
  ui::Button& step(size_t i) { return *column->buttonArray()[i]; }
  // Writes a choice into a step, as the owners do.
  void choose(size_t i, const std::string& name) { step(i).setTitle(name); }
  std::string icon(size_t i) {
    auto image = step(i).imageForState(ui::StateNormal);
    return image ? iconTag(image->name()) : "";
  }
  ui::Rect marker() { return column->animationImgView().frame(); }
  std::shared_ptr<PLFloorButoonView> column;
  std::vector<int64_t> taps;
};

TEST(PLFloorButoonView, StepHeightDependsOnTheNumberOfSteps) {
  struct Case {
    size_t steps;
    double height;
  };
  for (const auto& c : {Case{5, 96}, Case{6, 80}}) {
    FloorScene s(std::vector<std::string>(c.steps, "步"));
    EXPECT_EQ(s.column->btnHeight(), c.height);
    EXPECT_EQ(s.step(1).frame(), ui::Rect(0, c.height, 80, c.height - 0.5));
    EXPECT_EQ(s.column->backgroundView()->contentSize().height,
              c.height * static_cast<double>(c.steps));
  }
}

TEST(PLFloorButoonView, TapsMoveOnlyToEarlierOrChosenSteps) {
  FloorScene s;
  s.column->setSelectFromIndex(1);
  s.choose(0, "1栋");
  s.h.tap(&s.step(1));  // the current step
  s.h.tap(&s.step(2));  // later, no choice yet
  EXPECT_TRUE(s.taps.empty());
  EXPECT_EQ(s.marker().origin.y, 96);

  s.choose(2, "3层");
  s.h.tap(&s.step(2));  // later with a choice
  s.h.advance(0.3);
  EXPECT_EQ(s.taps, std::vector<int64_t>{2});
  EXPECT_EQ(s.column->selectType(), 2);
  EXPECT_EQ(s.marker(), ui::Rect(0, 192, 80, 96));

  s.h.tap(&s.step(0));  // earlier
  s.h.advance(0.3);
  EXPECT_EQ(s.taps, (std::vector<int64_t>{2, 0}));
  EXPECT_EQ(s.marker().origin.y, 0);
  // Deeper steps: a chosen one stays black, one showing its step title turns grey.
  EXPECT_EQ(s.icon(0), "w0");
  EXPECT_EQ(s.icon(1), "g1");
  EXPECT_EQ(s.icon(2), "b2");
  EXPECT_EQ(s.step(1).currentTitleColor(), PLColorFromHex("#C8C8C8"));
  EXPECT_EQ(s.step(2).currentTitleColor(), PLColorFromHex("#000000"));
  EXPECT_EQ(s.step(0).currentTitleColor(), PLColorFromHex("#FFFFFF"));
}

TEST(PLFloorButoonView, AMoveRunsTwoHalvesAndRecoloursAtTheSecond) {
  FloorScene s;
  s.column->setSelectFromIndex(0);
  s.column->operateAnimationWithTag(3);
  // First half: sliding out to the right, nothing recoloured yet.
  EXPECT_EQ(s.marker().origin.x, 80);
  EXPECT_EQ(s.column->selectType(), 0);
  s.h.advance(0.14);
  EXPECT_EQ(s.column->selectType(), 0);
  s.h.advance(0.02);
  // Second half started: the step is current and the marker comes in from the left at its row.
  EXPECT_EQ(s.column->selectType(), 3);
  EXPECT_EQ(s.icon(3), "w3");
  EXPECT_EQ(s.icon(0), "b0");
  s.h.advance(0.15);
  EXPECT_EQ(s.marker(), ui::Rect(0, 288, 80, 96));
  EXPECT_TRUE(s.taps.empty());  // owner moves never call the block
}

TEST(PLFloorButoonView, MissingIconsLeaveThoseStepsWithout) {
  FloorScene s({"部位", "部品", "问题"});
  // Two grey icons for three steps, as some owners pass them.
  auto column = PLFloorButoonView::make(
      ui::Rect(0, 0, 80, 300), {"部位", "部品", "问题"},
      {iconName(10, 0), iconName(10, 1), iconName(10, 2)}, {iconName(20, 0), iconName(20, 1)},
      {iconName(30, 0), iconName(30, 1), iconName(30, 2)}, "online_selectbackground", nullptr);
  column->setSelectType(0);
  EXPECT_EQ(column->buttonArray()[1]->imageForState(ui::StateNormal)->name(), iconName(20, 1));
  EXPECT_EQ(column->buttonArray()[2]->imageForState(ui::StateNormal), nullptr);
}

}  // namespace
