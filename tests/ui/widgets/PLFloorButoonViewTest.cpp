#include "ui/widgets/PLFloorButoonView.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "foundation/media/PLColor.h"

#include <fstream>

#include "tests/support/platform/TestImages.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// A resource folder with one small picture per icon name, so the tests can tell icons apart.
std::string iconFolder() {
  static const std::string folder = [] {
    auto dir =
        std::filesystem::temp_directory_path() / ("floor-icons-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "images");
    auto png = testPicture(4, 4, false)->pngData();
    for (const char* kind : {"w", "g", "b"}) {
      for (int i = 0; i < 8; ++i) {
        std::ofstream(dir / "images" / (std::string("floor_") + kind + std::to_string(i) + ".png"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
      }
    }
    return dir.string();
  }();
  return folder;
}

struct FloorScene : WidgetScene {
  explicit FloorScene(std::vector<std::string> titles = {"楼栋", "单元", "楼层", "房间"}) {
    os::Bundle::setResourcesPath(iconFolder());
    std::vector<std::string> white, grey, black;
    for (size_t i = 0; i < titles.size(); ++i) {
      white.push_back("floor_w" + std::to_string(i));
      grey.push_back("floor_g" + std::to_string(i));
      black.push_back("floor_b" + std::to_string(i));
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
    return image ? image->name().substr(6) : "";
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
  auto column =
      PLFloorButoonView::make(ui::Rect(0, 0, 80, 300), {"部位", "部品", "问题"}, {"w0", "w1", "w2"},
                              {"g0", "g1"}, {"b0", "b1", "b2"}, "online_selectbackground", nullptr);
  column->setSelectType(0);
  EXPECT_EQ(column->buttonArray()[1]->imageForState(ui::StateNormal)->name(), "floor_g1");
  EXPECT_EQ(column->buttonArray()[2]->imageForState(ui::StateNormal), nullptr);
}

}  // namespace
