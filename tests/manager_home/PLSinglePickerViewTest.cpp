// The period sheet: where it slides, what confirming and cancelling report, and when it is gone.
#include "manager_home/PLSinglePickerView.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "tests/ui/widgets/WidgetScene.h"

namespace {

constexpr double kW = 375;
constexpr double kH = 812;

struct Sheet : WidgetScene {
  // Opens a sheet as the manager home does; no callback when `withCallback` is false.
  explicit Sheet(int64_t current, bool withCallback = true) {
    sheet = std::make_shared<PLSinglePickerView>(ui::Rect());
    sheet->setDataArray({"近一周", "近一月", "近一季", "近一年"});
    sheet->setSelectIndex(current);
    if (withCallback)
      sheet->setDidSelectIndexValue([this](int64_t index) {
        // What the owner sees when it hears the choice: the sheet still on screen.
        reported.push_back(index);
        onScreenWhenReported =
            sheet->superview() != nullptr && sheet->bgView().frame().minY() == kH - 312;
      });
    sheet->show();
    h.advance(PLSinglePickerView::kAnimationDuration);
  }
  bool onScreen() { return h.find<PLSinglePickerView>() != nullptr; }

  std::shared_ptr<PLSinglePickerView> sheet;
  std::vector<int64_t> reported;
  bool onScreenWhenReported = false;
};

TEST(PLSinglePickerView, SlidesUpOverADimmedScreenAndShowsTheRows) {
  Sheet s(0);
  // Made with any frame, a sheet covers the screen and waits below it until shown.
  auto hidden = std::make_shared<PLSinglePickerView>(ui::Rect(10, 10, 20, 20));
  EXPECT_EQ(hidden->frame(), ui::Rect(0, 0, kW, kH));
  EXPECT_EQ(hidden->bgView().frame(), ui::Rect(0, kH, kW, 312));
  EXPECT_EQ(hidden->backgroundColor().alpha(), 0);
  EXPECT_EQ(s.sheet->superview(), s.h.window.get());
  EXPECT_EQ(s.sheet->bgView().frame(), ui::Rect(0, kH - 312, kW, 312));
  EXPECT_DOUBLE_EQ(s.sheet->backgroundColor().alpha(), 0.6);
  EXPECT_TRUE(s.shows("选择周期时间"));
  EXPECT_NE(s.h.button("取消"), nullptr);
  EXPECT_NE(s.h.button("确定"), nullptr);
  auto& wheel = s.sheet->pickerView();
  EXPECT_EQ(wheel.numberOfComponents(), 1);
  EXPECT_EQ(wheel.numberOfRowsInComponent(0), 4);
  EXPECT_EQ(wheel.titleForRow(3, 0), "近一年");
  EXPECT_EQ(wheel.rowSizeForComponent(0).height, 45);
  // The wheel fills the sheet below the 60-point bar.
  EXPECT_EQ(wheel.frame(), ui::Rect(0, 60, kW, 252));
}

TEST(PLSinglePickerView, ConfirmingReportsTheCurrentRowAndCancellingNothing) {
  struct Case {
    const char* what;
    int64_t current;
    std::optional<int64_t> turnTo;
    const char* button;
    std::vector<int64_t> reported;
  };
  const Case cases[] = {
      {"confirmed at once", 2, std::nullopt, "确定", {2}},
      {"turned and confirmed", 2, 3, "确定", {3}},
      {"turned and cancelled", 1, 3, "取消", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet s(c.current);
    EXPECT_EQ(s.sheet->pickerView().selectedRowInComponent(0), c.current);
    if (c.turnTo) s.h.turnWheel(&s.sheet->pickerView(), *c.turnTo);
    s.h.tap(s.h.button(c.button));
    EXPECT_EQ(s.reported, c.reported);
    if (!c.reported.empty()) EXPECT_TRUE(s.onScreenWhenReported);
    // Sliding out, then gone when the animation ends.
    EXPECT_TRUE(s.onScreen());
    s.h.advance(PLSinglePickerView::kAnimationDuration);
    EXPECT_FALSE(s.onScreen());
    EXPECT_EQ(s.sheet->bgView().frame().minY(), kH);
    EXPECT_EQ(s.sheet->backgroundColor().alpha(), 0);
  }
}

TEST(PLSinglePickerView, WithoutACallbackConfirmingOnlyCloses) {
  Sheet s(1, false);
  s.h.tap(s.h.button("确定"));
  s.h.advance(PLSinglePickerView::kAnimationDuration);
  EXPECT_FALSE(s.onScreen());
}

TEST(PLSinglePickerView, TheDimmedBackdropIgnoresTaps) {
  Sheet s(0);
  s.h.tapAt(s.sheet.get(), {kW / 2, 100});
  s.h.advance(PLSinglePickerView::kAnimationDuration);
  EXPECT_TRUE(s.onScreen());
  EXPECT_TRUE(s.reported.empty());
  EXPECT_EQ(s.sheet->bgView().frame().minY(), kH - 312);
}

}  // namespace
