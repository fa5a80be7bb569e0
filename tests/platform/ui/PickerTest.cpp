#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/GraphicsContext.h"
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

  h.turnWheel(picker.get(), 1, 0);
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

// One wheel of numbered rows in a 216-high picker at the bottom of the screen; every row view is
// a black box, so that what it draws can be found in a picture.
struct NumberWheel : ui::PickerViewDataSource, ui::PickerViewDelegate {
  std::vector<int64_t> selections;
  int64_t numberOfComponentsInPickerView(ui::PickerView&) override { return 1; }
  int64_t numberOfRowsInComponent(ui::PickerView&, int64_t) override { return 30; }
  std::shared_ptr<ui::View> viewForRow(ui::PickerView&, int64_t, int64_t,
                                       std::shared_ptr<ui::View> reusing) override {
    if (!reusing) reusing = std::make_shared<ui::View>();
    reusing->setBackgroundColor(ui::Color::black());
    return reusing;
  }
  void didSelectRow(ui::PickerView&, int64_t row, int64_t) override { selections.push_back(row); }
};

struct WheelScene {
  WheelScene() {
    auto vc = std::make_shared<ui::ViewController>();
    h.setRoot(vc);
    sheet = std::make_shared<ui::View>(Rect(0, 812 - 260, 375, 260));
    sheet->setBackgroundColor(ui::Color::whiteColor());
    picker = std::make_shared<ui::PickerView>(Rect(0, 44, 375, 216));
    picker->setDataSource(wheel);
    picker->setDelegate(wheel);
    sheet->addSubview(picker);
    vc->view()->addSubview(sheet);
    h.pump();
  }
  // The wheel's middle in screen points.
  ui::Point middle() const { return {187, 812 - 216.0 / 2}; }
  // A finger that moves by `dy` over `seconds` and rests before it lifts unless `fling`.
  void drag(double dy, double seconds = 0.3, bool fling = false) {
    const ui::Point from = middle() - ui::Point{0, dy / 2};
    const ui::Point to = from + ui::Point{0, dy};
    auto touch = h.drag(from, to, seconds, 10, false);
    if (!fling) {
      h.advance(0.05);
      h.window->touchMove(touch, to);
    }
    h.release(touch);
  }

  ScreenHarness h;
  std::shared_ptr<NumberWheel> wheel = std::make_shared<NumberWheel>();
  std::shared_ptr<ui::View> sheet;
  std::shared_ptr<ui::PickerView> picker;
};

// A drag, a flick, a tap on a row and the mouse wheel each turn the wheel as on a phone; it comes
// to rest on a row and only then is the row selected and the delegate told, once, when it changed.
TEST(PickerView, AWheelTurnedByAPersonSettlesOnARowAndTellsTheDelegateThen) {
  struct Case {
    const char* what;
    std::function<void(WheelScene&)> turn;
    int64_t atLeast, atMost;
  };
  const Case cases[] = {
      {"a drag up by three rows", [](WheelScene& s) { s.drag(-96); }, 3, 3},
      {"a drag up by a row and a third", [](WheelScene& s) { s.drag(-43); }, 1, 1},
      {"a drag down from the first row", [](WheelScene& s) { s.drag(150); }, 0, 0},
      {"a flick runs on past the finger", [](WheelScene& s) { s.drag(-64, 0.1, true); }, 6, 29},
      {"a tap two rows below the middle",
       [](WheelScene& s) {
         s.h.tapAt(s.picker.get(), {187, 108 + 64});
       },
       2, 2},
      {"the mouse wheel by five rows",
       [](WheelScene& s) {
         s.h.wheel(s.middle(), {0, 5 * 32});
       },
       5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WheelScene s;
    c.turn(s);
    EXPECT_EQ(s.picker->selectedRowInComponent(0), 0);
    EXPECT_TRUE(s.wheel->selections.empty());
    s.h.advance(ui::PickerView::kSettleDuration);
    EXPECT_FALSE(s.picker->isTurning());
    const int64_t row = s.picker->selectedRowInComponent(0);
    EXPECT_GE(row, c.atLeast);
    EXPECT_LE(row, c.atMost);
    EXPECT_EQ(s.wheel->selections, row == 0 ? std::vector<int64_t>{} : std::vector<int64_t>{row});
    // At rest the row sits in the middle.
    EXPECT_EQ(s.picker->viewForRow(row, 0)->frame(), Rect(0, 108 - 16, 375, 32));
  }
}

// A wheel follows the finger while it is held; a selection in code stops it there.
TEST(PickerView, RowsFollowTheFingerAndACodeSelectionStopsTheTurn) {
  WheelScene s;
  auto touch = s.h.drag(s.middle(), s.middle() - ui::Point{0, 80}, 0.3, 10, false);
  EXPECT_TRUE(s.picker->isTurning());
  EXPECT_DOUBLE_EQ(s.picker->rectForRow(0, 0).minY(), 108 - 16 - 80);
  s.picker->selectRow(7, 0);
  s.h.release(touch);
  s.h.advance(ui::PickerView::kSettleDuration);
  EXPECT_EQ(s.picker->selectedRowInComponent(0), 7);
  EXPECT_TRUE(s.wheel->selections.empty());
}

// Rows turned past the wheel's top edge are cut there: nothing of them lands on the sheet's bar
// above it, at rest or held between rows; rows wholly outside have no views.
TEST(PickerView, RowsOutsideTheWheelAreNotDrawn) {
  WheelScene s;
  s.picker->selectRow(10, 0);
  auto inkAbove = [&] {
    s.h.pump();
    ui::GraphicsContext ctx(s.sheet->bounds().size, false, 1);
    ctx.renderLayer(s.sheet->layer());
    auto picture = ctx.takeImage();
    int dark = 0;
    for (int y = 0; y < 44; ++y)
      for (int x = 0; x < 375; ++x)
        if (picture->pixelAt(x, y).red() < 0.5) ++dark;
    return dark;
  };
  auto rowsOutside = [&] {
    int outside = 0;
    for (auto& row : s.picker->subviews())
      if (!row->frame().intersects(s.picker->bounds())) ++outside;
    return outside;
  };
  EXPECT_TRUE(s.picker->clipsToBounds());
  EXPECT_EQ(inkAbove(), 0);
  EXPECT_EQ(rowsOutside(), 0);
  auto touch = s.h.drag(s.middle(), s.middle() + ui::Point{0, 21}, 0.3, 10, false);
  EXPECT_EQ(inkAbove(), 0);
  EXPECT_EQ(rowsOutside(), 0);
  s.h.release(touch);
  s.h.advance(ui::PickerView::kSettleDuration);
}

// The band that marks the selected rows: two thin lines across the picker at the middle row's
// top and bottom, in the colour set or the system's, drawn behind the rows; the rows above and
// below carry no line.
TEST(PickerView, TheMiddleRowIsMarkedByTheSelectionBand) {
  struct Case {
    const char* name;
    std::optional<ui::Color> colour;
  };
  const Case cases[] = {{"the system's colour", std::nullopt},
                        {"a colour of the screen's", ui::Color::redColor()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto wheels = std::make_shared<Wheels>();
    auto picker = std::make_shared<ui::PickerView>(Rect(0, 0, 375, 216));
    picker->setDataSource(wheels);
    picker->setDelegate(wheels);
    picker->selectRow(4, 0);
    picker->selectRow(20, 1);
    if (c.colour) picker->setSelectionBandColor(*c.colour);
    const Rect band = picker->selectionBandRect();
    EXPECT_EQ(band, Rect(0, (216 - 48) / 2.0, 375, 48));
    // The band lies over the selected row of every wheel.
    for (int64_t component : {0, 1}) {
      const Rect row = picker->rectForRow(picker->selectedRowInComponent(component), component);
      EXPECT_DOUBLE_EQ(row.midY(), band.midY());
    }
    const ui::Color expected = c.colour ? *c.colour : picker->selectionBandDrawnColor();
    auto picture = picker->snapshotImage(1);
    auto isBand = [&](int x, int y) {
      const ui::Color got = picture->pixelAt(x, y);
      return std::abs(got.red() - expected.red()) < 0.02 &&
             std::abs(got.green() - expected.green()) < 0.02 &&
             std::abs(got.blue() - expected.blue()) < 0.02 && got.alpha() > 0.9;
    };
    const int top = static_cast<int>(band.minY()), bottom = static_cast<int>(band.maxY()) - 1;
    for (int x : {2, 187, 372}) {  // beside, across and between the wheels
      EXPECT_TRUE(isBand(x, top)) << x;
      EXPECT_TRUE(isBand(x, bottom)) << x;
      EXPECT_FALSE(isBand(x, top - 10)) << x;
      EXPECT_FALSE(isBand(x, static_cast<int>(band.midY()))) << x;
      EXPECT_FALSE(isBand(x, bottom + 10)) << x;
    }
  }
}

// The wheels of a date picker show its date; a person turning them changes only what each shows,
// within the limits (the wheels turn back to them), and only a person's change is reported.
TEST(DatePicker, ItsWheelsShowTheDateAndAPersonTurnsThemWithinTheLimits) {
  ScreenHarness h;
  auto vc = std::make_shared<ui::ViewController>();
  h.setRoot(vc);
  auto picker = std::make_shared<ui::DatePicker>(Rect(0, 500, 375, 216));
  picker->setDatePickerMode(ui::DatePickerMode::Date);
  picker->setLocale("zh");
  picker->setTimeZone("Asia/Shanghai");
  vc->view()->addSubview(picker);
  int changes = 0;
  picker->addAction([&](ui::Control&) { ++changes; }, ui::ValueChanged);
  const double now = os::Clock::now();  // 2026-01-01 08:00 in Shanghai
  EXPECT_DOUBLE_EQ(picker->date(), now);
  ui::PickerView& wheels = picker->wheels();
  auto shown = [&] {
    std::string out;
    for (int64_t c = 0; c < wheels.numberOfComponents(); ++c)
      out += *wheels.titleForRow(wheels.selectedRowInComponent(c), c);
    return out;
  };
  EXPECT_EQ(shown(), "2026年1月1日");
  EXPECT_NE(h.label("2026年"), nullptr);

  picker->setMinimumDate(now + 86400);  // the date moves up to the minimum
  EXPECT_DOUBLE_EQ(picker->date(), now + 86400);
  picker->setMaximumDate(now + 40 * 86400);
  picker->setDate(now + 90 * 86400);
  EXPECT_DOUBLE_EQ(picker->date(), now + 40 * 86400);
  EXPECT_EQ(shown(), "2026年2月10日");
  EXPECT_EQ(changes, 0);

  // The month wheel alone: the day and the time of day stay.
  h.turnWheel(&wheels, 0, 1);
  EXPECT_DOUBLE_EQ(picker->date(), now + 9 * 86400);
  EXPECT_EQ(changes, 1);
  h.pickDate(picker.get(), now + 3 * 86400);
  EXPECT_DOUBLE_EQ(picker->date(), now + 3 * 86400);
  h.pickDate(picker.get(), now - 86400);
  EXPECT_DOUBLE_EQ(picker->date(), now + 86400);
  // A day below the minimum turns back to it; the turn is still a person's change.
  const int turned = changes;
  const ui::Rect day = wheels.convertRectTo(wheels.rectForRow(1, 2), nullptr);
  h.wheel({day.midX(), day.midY()}, {0, -32});
  h.advance(ui::PickerView::kSettleDuration);
  EXPECT_DOUBLE_EQ(picker->date(), now + 86400);
  EXPECT_EQ(shown(), "2026年1月2日");
  EXPECT_EQ(changes, turned + 1);

  // Disabled, the wheels take no touches.
  picker->setEnabled(false);
  const int before = changes;
  h.drag({day.midX(), day.midY()}, {day.midX(), day.midY() - 96});
  h.advance(ui::PickerView::kSettleDuration);
  EXPECT_EQ(changes, before);
  EXPECT_DOUBLE_EQ(picker->date(), now + 86400);
}

// Every mode turns its own wheels: the day past a month's end, the minute by its interval, the
// count-down's hours and minutes.
TEST(DatePicker, EachModeTurnsItsOwnWheels) {
  constexpr double kJan31 = 1769823000.0;  // 2026-01-31 09:30 in Shanghai
  struct Case {
    ui::DatePickerMode mode;
    int interval;
    double from, to, expected;
    const char* shown;
  };
  const Case cases[] = {
      {ui::DatePickerMode::Date, 1, kJan31, kJan31 + 28 * 86400, kJan31 + 28 * 86400,
       "2026年2月28日"},
      {ui::DatePickerMode::Time, 5, kJan31, kJan31 + 3600 + 7 * 60, kJan31 + 3600 + 5 * 60, "1035"},
      {ui::DatePickerMode::DateAndTime, 1, kJan31, kJan31 + 2 * 86400 - 1800,
       kJan31 + 2 * 86400 - 1800, "2月2日 周一900"},
      {ui::DatePickerMode::CountDownTimer, 15, 0, 2 * 3600 + 40 * 60, 2 * 3600 + 30 * 60,
       "2小时30分钟"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ScreenHarness h;
    auto vc = std::make_shared<ui::ViewController>();
    h.setRoot(vc);
    auto picker = std::make_shared<ui::DatePicker>(Rect(0, 500, 375, 216));
    picker->setTimeZone("Asia/Shanghai");
    picker->setDatePickerMode(c.mode);
    picker->setMinuteInterval(c.interval);
    picker->setDate(c.from);
    vc->view()->addSubview(picker);
    h.pickDate(picker.get(), c.to);
    if (c.mode == ui::DatePickerMode::CountDownTimer)
      EXPECT_DOUBLE_EQ(picker->countDownDuration(), c.expected);
    else
      EXPECT_DOUBLE_EQ(picker->date(), c.expected);
    ui::PickerView& wheels = picker->wheels();
    std::string shown;
    for (int64_t w = 0; w < wheels.numberOfComponents(); ++w)
      shown += *wheels.titleForRow(wheels.selectedRowInComponent(w), w);
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
