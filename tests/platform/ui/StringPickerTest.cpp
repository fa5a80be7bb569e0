// The titled sheet of one text wheel: where it opens, what "完成" and "取消" hand back, and that
// it leaves the window either way.
#include "platform/ui/StringPicker.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/platform/ScreenHarness.h"

namespace {

// What the picker's callbacks reported. `done` is optional so that row 0 differs from no answer,
// and `cancelled` is a count so that a repeated call shows.
struct Outcome {
  std::optional<std::pair<int64_t, std::string>> done;
  int cancelled = 0;
};

// Shows the picker and pumps the screen before handing it back. The callbacks hold a reference to
// `out`, so it must still exist whenever they run.
std::shared_ptr<ui::StringPicker> open(ScreenHarness& h, Outcome& out, int64_t initialRow) {
  auto picker = ui::StringPicker::show(
      "选择税金", {"1%", "2%", "3%"}, initialRow,
      [&out](int64_t row, const std::string& text) { out.done = std::make_pair(row, text); },
      [&out] { ++out.cancelled; });
  h.pump();
  return picker;
}

}  // namespace

TEST(StringPicker, OpensTitledOnTheChosenRowKeptInsideTheRows) {
  // Rows outside 0 to 2 move to the nearest end: -4 opens on 0 and 9 on 2.
  const std::pair<int64_t, int64_t> cases[] = {{1, 1}, {-4, 0}, {9, 2}};
  for (const auto& [asked, shown] : cases) {
    SCOPED_TRACE(asked);
    ScreenHarness h;
    h.setRoot(std::make_shared<ui::ViewController>());
    Outcome out;
    auto picker = open(h, out, asked);
    ASSERT_TRUE(picker);
    EXPECT_TRUE(h.isVisible(picker.get()));
    EXPECT_EQ(h.label("选择税金"), &picker->titleLabel());
    EXPECT_EQ(picker->pickerView().numberOfComponents(), 1);
    EXPECT_EQ(picker->pickerView().titleForRow(2, 0), "3%");
    EXPECT_EQ(picker->pickerView().selectedRowInComponent(0), shown);
  }
}

TEST(StringPicker, DoneHandsTheTurnedRowAndCancelNothingAndBothClose) {
  // Shade is a tap near the picker's top left corner, away from both buttons; it has to count as a
  // cancel.
  enum class End { Done, Cancel, Shade };
  for (End end : {End::Done, End::Cancel, End::Shade}) {
    SCOPED_TRACE(static_cast<int>(end));
    ScreenHarness h;
    h.setRoot(std::make_shared<ui::ViewController>());
    Outcome out;
    // The shared pointer returned by open() is dropped at the end of this statement, so the test
    // does not keep the picker alive. That is what lets the expired() check below prove that
    // closing released it.
    std::weak_ptr<ui::StringPicker> weak = open(h, out, 0);
    auto* picker = h.find<ui::StringPicker>();
    ASSERT_TRUE(picker);
    // The wheel is turned in all three cases, so cancelling is tested with a changed row that must
    // not be handed back.
    h.turnWheel(&picker->pickerView(), 2);
    if (end == End::Done)
      h.tap(h.button("完成"));
    else if (end == End::Cancel)
      h.tap(h.button("取消"));
    else
      h.tapAt(picker, {20, 20});
    h.pump();
    if (end == End::Done) {
      EXPECT_EQ(out.done, std::make_pair(int64_t{2}, std::string("3%")));
      EXPECT_EQ(out.cancelled, 0);
    } else {
      EXPECT_FALSE(out.done);
      EXPECT_EQ(out.cancelled, 1);
    }
    EXPECT_FALSE(h.find<ui::StringPicker>());
    EXPECT_TRUE(weak.expired());
  }
}
