/*
 * Opens the date pop-up of a cell with a start and an end side, picks or cancels, and checks the
 * two labels and the reported pairs of date text and side. CellScene pins time zone and clock,
 * loads the cell from its nib, sets the placeholders and records each report. Side 0 is the start
 * and side 1 the end, both in the control's tag and in the report. After each pop-up action the
 * clock moves 0.3 s before the outcome is read.
 */
#include "ui/widgets/PLTimeIntervalConfirmCell.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Nib.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/pickers/PLDateFormatType.h"

namespace {

constexpr double kMarch5 = 1709600825.0;  // 2024-03-05 09:07 in Shanghai
constexpr double kMay1 = 1714528800.0;    // 2024-05-01 10:00 in Shanghai

struct CellScene : WidgetScene {
  explicit CellScene(double now = kMarch5) {
    // Zone and clock are pinned before the cell is loaded, since the dates depend on both:
    // confirming an untouched picker at kMarch5 has to give 2024-03-05.
    os::Clock::setTimeZone("Asia/Shanghai");
    os::Clock::setVirtualNow(now);
    cell = ui::Nib::firstOf<PLTimeIntervalConfirmCell>(
        ui::Nib::loadNibNamed("PLTimeIntervalConfirmCell"));
    cell->setFrame({0, 100, 375, 96});
    cell->nameLabel().setText("创建时间");
    cell->leftLabel().setText(PLTimeIntervalConfirmCell::kStartPlaceholder);
    cell->rightLabel().setText(PLTimeIntervalConfirmCell::kEndPlaceholder);
    // The block captures this, so the scene must not be moved or copied while the cell can still
    // report.
    cell->setTimeBlock(
        [this](const std::string& date, int64_t side) { reported.emplace_back(date, side); });
    show(cell);
  }
  // Opens the pop-up of a side (0 start, 1 end) and lets it arrive.
  void open(long side) {
    // typeid matches plain ui::Control objects only, so a derived control that happens to carry
    // the same tag is never tapped instead.
    h.tap(h.find<ui::Control>([side](const ui::Control& control) {
      return typeid(control) == typeid(ui::Control) && control.tag() == side;
    }));
    h.advance(0.3);
  }
  ui::DatePicker* picker() { return h.find<ui::DatePicker>(); }
  std::shared_ptr<PLTimeIntervalConfirmCell> cell;
  std::vector<std::pair<std::string, int64_t>> reported;
};

TEST(PLTimeIntervalConfirmCell, AConfirmedDateFillsItsSideAndIsReported) {
  CellScene s;
  s.open(0);
  ASSERT_TRUE(s.shows("选择开始时间"));
  // With the end on its placeholder the start has no upper limit but the wheel's own.
  EXPECT_EQ(s.picker()->minimumDate(), std::nullopt);
  EXPECT_EQ(s.picker()->maximumDate(), PLDate::parse("2037-12-31", "yyyy-MM-dd"));
  s.h.tap(s.h.button("确定"));
  s.h.advance(0.3);
  EXPECT_EQ(s.cell->leftLabel().text(), "2024-03-05");
  EXPECT_EQ(s.cell->rightLabel().text(), PLTimeIntervalConfirmCell::kEndPlaceholder);
  EXPECT_EQ(s.reported, (std::vector<std::pair<std::string, int64_t>>{{"2024-03-05", 0}}));
  EXPECT_EQ(s.picker(), nullptr);
}

TEST(PLTimeIntervalConfirmCell, EachSideIsLimitedByTheOther) {
  CellScene s(kMay1);
  // Writing the label is enough to set the limit: the other side's pop-up takes it from this text.
  s.cell->leftLabel().setText("2024-05-10");
  s.open(1);
  ASSERT_TRUE(s.shows("选择结束时间"));
  // 30 days before May 1 is 2024-04-01, earlier than the start, so the confirmed date is held at
  // 2024-05-10.
  s.h.pickDate(s.picker(), kMay1 - 30 * 86400.0);
  s.h.tap(s.h.button("确定"));
  s.h.advance(0.3);
  EXPECT_EQ(s.cell->rightLabel().text(), "2024-05-10");
  EXPECT_EQ(s.reported, (std::vector<std::pair<std::string, int64_t>>{{"2024-05-10", 1}}));

  s.open(0);
  // 60 days after May 1 is 2024-06-30, later than the end, so the start is held at 2024-05-10 as
  // well.
  s.h.pickDate(s.picker(), kMay1 + 60 * 86400.0);
  s.h.tap(s.h.button("确定"));
  s.h.advance(0.3);
  EXPECT_EQ(s.cell->leftLabel().text(), "2024-05-10");
}

TEST(PLTimeIntervalConfirmCell, CancelOrAMaskTapChangesNothing) {
  for (bool mask : {false, true}) {
    CellScene s;
    s.open(1);
    // Moves the wheel first, so that there is a changed date for the cancel to discard.
    s.h.pickDate(s.picker(), kMay1);
    if (mask)
      s.h.tapAt(&s.cell->presenter()->maskView(), {20, 20});
    else
      s.h.tap(s.h.button("取消"));
    s.h.advance(0.3);
    EXPECT_EQ(s.picker(), nullptr) << mask;
    EXPECT_EQ(s.cell->leftLabel().text(), PLTimeIntervalConfirmCell::kStartPlaceholder);
    EXPECT_EQ(s.cell->rightLabel().text(), PLTimeIntervalConfirmCell::kEndPlaceholder);
    EXPECT_TRUE(s.reported.empty()) << mask;
  }
}

}  // namespace
