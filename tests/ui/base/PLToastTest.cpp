#include "ui/base/PLToast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "foundation/hooks/PLUIServices.h"
#include "platform/os/RunLoop.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/platform/MainThreadViolations.h"
#include "tests/support/ui/Harness.h"

// A screen class of the kind whose request callbacks use the page state.
class SampleListViewController : public ui::ViewController {};

namespace {

struct GeometryCase {
  const char* what;
  double screenWidth;
  std::string text;
  ui::Rect box;      // in the window
  double textWidth;  // the label's width
};

class PLToastGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PLToastGeometry, BoxFitsTheTextAtEightyOnePercentOfTheScreen) {
  const GeometryCase& c = GetParam();
  Harness h;
  ui::Screen::main().setSize({c.screenWidth, 812});
  PLToast::shareInstance().showMessage(c.text);
  ASSERT_EQ(h.toast(), c.text);
  auto box = PLToast::shareInstance().view();
  EXPECT_EQ(box->superview(), h.window.get());
  EXPECT_EQ(box->frame(), c.box);
  auto label = PLToast::shareInstance().label();
  EXPECT_EQ(label->frame(), ui::Rect(21.5, 0, c.textWidth, c.box.height()));
  EXPECT_EQ(label->numberOfLines(), 0);
  EXPECT_EQ(label->textAlignment(), ui::TextAlignment::Center);
  // The label shows the whole text on its lines.
  EXPECT_LE(label->textLayout().size.width, c.textWidth);
  EXPECT_LE(label->textLayout().size.height, c.box.height());
}

// Text metrics: "PingFangSC-Regular" 14 advances 14 per Chinese character and each Latin letter
// by its own advance; a line is 19.6 high. The widest box is W - 60, its text at most W - 103
// wide.
double fittedWidth(const char* text) {
  return std::ceil(ui::textWidth(text, ui::Font::named("PingFangSC-Regular", 14)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PLToastGeometry,
    ::testing::Values(
        // One word: text width + 43 wide, 32 high, centred, top at 0.81 x 812 = 657.72.
        GeometryCase{"one Chinese word", 375, "保存成功", {(375 - 99) / 2.0, 657.72, 99, 32}, 56},
        GeometryCase{"one ASCII word",
                     375,
                     "Saved",
                     {(375 - fittedWidth("Saved") - 43) / 2, 657.72, fittedWidth("Saved") + 43, 32},
                     fittedWidth("Saved")},
        // 30 characters wrap within 272 points: lines of 19 and 11 (266 wide), 39.2 high, raised
        // to 40, so the box is 40 + 12 high and 309 wide (at most 315).
        GeometryCase{"two lines",
                     375,
                     "这是一段很长的提示文字需要换行显示这是一段很长的提示文字已满",
                     {33, 657.72, 309, 52},
                     266},
        // A narrower screen narrows the text: within 320 - 103 = 217, 15 characters a line, so 40
        // characters take three lines, 58.8 high.
        GeometryCase{
            "narrow screen",
            320,
            "这是一段很长的提示文字需要换行显示这是一段很长的提示文字已满再加上九个字符凑够四",
            {(320 - 253) / 2.0, 657.72, 253, 59 + 12},
            210}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(PLToast, ASecondToastReplacesTheFirstAndGetsAFullInterval) {
  Harness h;
  PLToast::shareInstance().showMessage("第一条");
  PLToast::shareInstance().showMessage("第二条");
  EXPECT_EQ(h.toast(), "第二条");  // the first is never seen after the queue ran
  h.advance(1.5);
  PLToast::shareInstance().showMessage("第三条");
  EXPECT_EQ(h.toast(), "第三条");
  // The timer of the replaced toast does not cut the new one short.
  h.advance(1.99);
  EXPECT_EQ(h.toast(), "第三条");
  h.advance(0.02);
  EXPECT_FALSE(h.toastVisible());
  EXPECT_EQ(PLToast::shareInstance().view()->superview(), nullptr);
}

TEST(PLToast, HidesOnTimeWhileAListIsDragged) {
  Harness h;
  os::RunLoop::main().pushMode(os::RunLoopMode::Tracking);
  PLToast::shareInstance().showMessage("拖动中");
  EXPECT_TRUE(h.toastVisible());
  h.advance(2.01);
  EXPECT_FALSE(h.toastVisible());
  os::RunLoop::main().popMode();
}

TEST(PLToast, AnIntervalAppliesToItsOwnToastOnly) {
  Harness h;
  PLToast::shareInstance().showMessage("标签已保存", 1.0);
  EXPECT_EQ(h.toast(), "标签已保存");
  h.advance(1.01);
  EXPECT_FALSE(h.toastVisible());
  PLToast::shareInstance().showMessage("下一条");
  h.advance(1.99);
  EXPECT_EQ(h.toast(), "下一条");
  h.advance(0.02);
  EXPECT_FALSE(h.toastVisible());
}

TEST(PLToast, AnEmptyTextLeavesTheCurrentToast) {
  Harness h;
  PLToast::shareInstance().showMessage("还在");
  h.pump();
  PLToast::shareInstance().showMessage("");
  PLToast::shareInstance().showMessage("", 5);
  EXPECT_EQ(h.toast(), "还在");
}

TEST(PLToast, ShowsOnlyForAScreenStillOnScreen) {
  Harness h;
  auto screen = std::make_shared<SampleListViewController>();
  auto& toast = PLToast::shareInstance();
  EXPECT_EQ(PLToast::pageKey(*screen), "SampleListViewController");

  toast.showMessage("无记录", *screen);  // never appeared: no entry
  EXPECT_FALSE(h.toastVisible());
  toast.viewControllersStateDic()["SampleListViewController"] = "0";  // disappeared
  toast.showMessage("已离开", *screen);
  EXPECT_FALSE(h.toastVisible());
  toast.viewControllersStateDic()["SampleListViewController"] = "1";
  toast.showMessage("在屏幕上", *screen);
  EXPECT_EQ(h.toast(), "在屏幕上");
}

TEST(PLToast, DrawsOnTheMainQueueWhateverThreadAsks) {
  Harness h;
  std::thread worker([] { PLToast::shareInstance().showMessage("后台线程"); });
  worker.join();
  EXPECT_EQ(h.toast(), "后台线程");
}

TEST(PLToast, LowerLayersReachItThroughTheServices) {
  Harness h;
  PLUIServices::showToast("图片上传失败");
  EXPECT_EQ(h.toast(), "图片上传失败");
}

TEST(PLToast, WithoutAWindowTheBoxWaitsOutsideAnyWindow) {
  Harness h;
  ui::Application::shared().setDelegate({});
  PLToast::shareInstance().showMessage("没有窗口");
  h.pump();
  EXPECT_EQ(PLToast::shareInstance().view()->superview(), nullptr);
  h.advance(2.0);  // its timer still runs out
}

#ifndef NDEBUG
// Any thread may ask for a toast (it is queued on the main queue); taking it down is main-thread
// only.
TEST(PLToast, ShowingFromAnyThreadHidingOnTheMainThreadOnly) {
  Harness h;
  MainThreadViolations violations;
  EXPECT_TRUE(
      violations.offMainThread([] { PLToast::shareInstance().showMessage("来自后台"); }).empty());
  EXPECT_EQ(h.toast(), "来自后台");

  const auto off = violations.offMainThread([] { PLToast::shareInstance().hide(); });
  ASSERT_FALSE(off.empty());
  EXPECT_NE(off.front().find("PLToast::hide("), std::string::npos) << off.front();
}
#endif

}  // namespace
