#include <gtest/gtest.h>

#include "platform/os/Clock.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/PickerView.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Rect;

// Year and month wheels whose day wheel follows them, as the date sheets build them.
struct Wheels : ui::PickerViewDataSource, ui::PickerViewDelegate {
  int64_t days = 31;
  std::vector<std::string> selections;
  int64_t numberOfComponentsInPickerView(ui::PickerView&) override { return 2; }
  int64_t numberOfRowsInComponent(ui::PickerView&, int64_t c) override {
    return c == 0 ? 12 : days;
  }
  std::optional<double> widthForComponent(ui::PickerView&, int64_t c) override {
    return c == 0 ? std::optional<double>(80) : std::nullopt;
  }
  std::optional<double> rowHeightForComponent(ui::PickerView&, int64_t) override { return 48; }
  std::shared_ptr<ui::View> viewForRow(ui::PickerView&, int64_t row, int64_t c,
                                       std::shared_ptr<ui::View> reusing) override {
    auto label = std::dynamic_pointer_cast<ui::Label>(reusing);
    if (!label) label = std::make_shared<ui::Label>();
    label->setText(std::to_string(row + 1) + (c == 0 ? "月" : "日"));
    return label;
  }
  void didSelectRow(ui::PickerView& p, int64_t row, int64_t c) override {
    selections.push_back(std::to_string(c) + ":" + std::to_string(row));
    if (c == 0) {
      days = row == 1 ? 29 : 31;
      p.reloadComponent(1);
    }
  }
};

TEST(PickerView, APersonTurningAWheelTellsTheDelegateAndRowsFollowTheSelection) {
  ScreenHarness h;
  auto vc = std::make_shared<ui::ViewController>();
  h.setRoot(vc);
  auto wheels = std::make_shared<Wheels>();
  auto picker = std::make_shared<ui::PickerView>(Rect(0, 500, 375, 252));
  picker->setDataSource(wheels);
  picker->setDelegate(wheels);
  vc->view()->addSubview(picker);
  h.pump();
  // The day wheel takes what the month wheel and the spacing leave.
  EXPECT_EQ(picker->rowSizeForComponent(1), (ui::Size{375 - 80 - 5, 48}));
  picker->selectRow(30, 1);
  EXPECT_TRUE(wheels->selections.empty());
  EXPECT_EQ(picker->selectedRowInComponent(1), 30);

  h.selectPickerRow(picker.get(), 1, 0);
  EXPECT_EQ(wheels->selections, (std::vector<std::string>{"0:1"}));
  // February has 29 days: the day wheel's selection is lowered into it.
  EXPECT_EQ(picker->numberOfRowsInComponent(1), 29);
  EXPECT_EQ(picker->selectedRowInComponent(1), 28);
  EXPECT_EQ(picker->titleForRow(28, 1), "29日");
  // The selected row sits in the middle; neighbours above and below.
  ui::View* selected = picker->viewForRow(28, 1);
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->frame(), Rect(80 + 5, 126 - 24, 290, 48));
  EXPECT_EQ(picker->viewForRow(27, 1)->frame().minY(), 126 - 24 - 48);
  EXPECT_EQ(picker->viewForRow(10, 1), nullptr);
  EXPECT_NE(h.label("29日"), nullptr);
}

TEST(DatePicker, DatesStayWithinTheLimitsAndOnlyAPersonsChangeIsReported) {
  ScreenHarness h;
  auto vc = std::make_shared<ui::ViewController>();
  h.setRoot(vc);
  auto picker = std::make_shared<ui::DatePicker>(Rect(0, 500, 375, 216));
  picker->setDatePickerMode(ui::DatePickerMode::Date);
  picker->setLocale("zh");
  vc->view()->addSubview(picker);
  int changes = 0;
  picker->addAction([&](ui::Control&) { ++changes; }, ui::ValueChanged);
  double now = os::Clock::now();
  EXPECT_DOUBLE_EQ(picker->date(), now);
  EXPECT_EQ(picker->effectiveTimeZone(), os::Clock::timeZone());

  picker->setMinimumDate(now + 86400);  // the date moves up to the minimum
  EXPECT_DOUBLE_EQ(picker->date(), now + 86400);
  picker->setMaximumDate(now + 10 * 86400);
  picker->setDate(now + 30 * 86400);
  EXPECT_DOUBLE_EQ(picker->date(), now + 10 * 86400);
  EXPECT_EQ(changes, 0);

  h.pickDate(picker.get(), now + 3 * 86400);
  EXPECT_DOUBLE_EQ(picker->date(), now + 3 * 86400);
  h.pickDate(picker.get(), now - 86400);
  EXPECT_DOUBLE_EQ(picker->date(), now + 86400);
  EXPECT_EQ(changes, 2);
}

}  // namespace
