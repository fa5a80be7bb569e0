// The report filter as a person uses it: dates through the date sheet, the presets, the project
// row, reset and confirm, and what reaches the report screen.
#include "workbench/report_forms/PLHomeFormReportSiftViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLToast.h"
#include "ui/pickers/PLDateFormatType.h"
#include "workbench/report_forms/PLSiftProjectSearchViewController.h"

namespace {

using Texts = std::vector<std::string>;

os::Value entry(const std::string& name, const std::string& id) {
  return os::Value{{"name", name}, {"id", id}};
}

// Builds the filter on top of a navigation stack, as the report screen would open it, and collects
// what it hands back. The defaults give table mode with no earlier dates and no earlier projects.
struct SiftScene {
  explicit SiftScene(int64_t cityType = PLHomeFormReportSiftViewController::kTableMode,
                     std::optional<os::Value> lastTime = std::nullopt,
                     os::Value lastProjects = os::Value::array()) {
    os::Clock::setTimeZone("Asia/Shanghai");
    // Pins today, so a run on any day gives the same dates; the date sheet is expected to open on
    // this one.
    os::Clock::setVirtualNow(*PLDate::parse("2024-07-10", "yyyy-MM-dd"));
    h.setRoot(nav);
    // These setters come before the push, so that their values are in place when the screen loads
    // its view.
    screen->setCityType(cityType);
    screen->setTotalProjectArrary(
        os::Value::array({entry("滨江花园", "11"), entry("江南苑", "12"), entry("云栖", "13")}));
    screen->setLastSiftProjectArrary(std::move(lastProjects));
    screen->setLastSiftTime(std::move(lastTime));
    // Results are collected in order and not overwritten, so a test can also check that nothing
    // was handed back.
    screen->setDidSelectSiftItem([this](const os::Value& result) { handed.push_back(result); });
    nav->pushViewController(screen, false);
    h.pump();
  }
  // The toast is a shared instance that outlives the scene. Left showing, it could be read by the
  // next case, and some of those expect no toast.
  ~SiftScene() { PLToast::shareInstance().hide(); }

  // Skips buttons whose grandparent is the date sheet, so a sheet button with the same tag is not
  // taken for one of the filter's own. A button without a parent passes, because the cast of null
  // gives null.
  ui::Button* control(long tag) {
    return h.find<ui::Button>([tag](const ui::Button& b) {
      return b.tag() == tag && !dynamic_cast<const PLHomeFormSiftTimePickerView*>(
                                   b.superview() ? b.superview()->superview() : nullptr);
    });
  }
  void tapControl(long tag) {
    auto* button = control(tag);
    // An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling test
    // runs on.
    ASSERT_NE(button, nullptr) << tag;
    h.tap(button);
    // One second is ample for the 0.2 s rise of the sheet, so it is at rest when the caller goes
    // on.
    h.advance(1);
  }
  // Opens the sheet from the date control, turns the wheels to the date and confirms.
  void pick(long tag, const std::string& date) {
    tapControl(tag);
    auto* sheet = screen->timePickerView();
    ASSERT_NE(sheet, nullptr);
    h.pickDate(&sheet->picker(), *PLDate::parse(date, "yyyy-MM-dd"));
    // Looked up inside the panel, since control() deliberately passes over the buttons of the
    // sheet.
    h.tap(sheet->panel().viewWithTag(PLHomeFormSiftTimePickerView::kConfirmTag));
    // Slightly longer than the 0.28 s fall, so the sheet has left before the next control is
    // tapped.
    h.advance(0.3);
  }
  void pickStart(const std::string& date) {
    pick(PLHomeFormReportSiftViewController::kStartTag, date);
  }
  void pickEnd(const std::string& date) { pick(PLHomeFormReportSiftViewController::kEndTag, date); }
  void tapPreset(int64_t position) {
    // Positions count from 1, like the condition sent, while items count from 0: tapPreset(3) taps
    // item 2, 近一季, and the result carries "3".
    h.tapItem(&screen->fastSiftCollectionView(), ui::IndexPath::forItem(position - 1, 0));
    h.pump();
  }
  void confirm() { tapControl(PLHomeFormReportSiftViewController::kConfirmTag); }
  Texts dates() { return {screen->siftStartTimeText().text(), screen->siftEndTimeText().text()}; }
  const Texts& presets() { return screen->fastSiftCollectionView().currentArray(); }
  bool open() { return h.visibleController() == screen.get(); }
  // The result handed back: its dates, condition and the ids of its entries.
  Texts result(size_t index = 0) {
    // An absent result becomes a readable one-element list, so the comparison fails with that text
    // instead of reading past the end.
    if (index >= handed.size()) return {"nothing handed back"};
    const auto& r = handed[index];
    Texts out{r["startTime"].get<std::string>(), r["endTime"].get<std::string>(),
              r["condition"].get<std::string>()};
    std::string ids;
    // Joins the ids in the order handed back, such as "12,13"; an empty project list gives "".
    for (const auto& e : r["project"]) ids += (ids.empty() ? "" : ",") + e["id"].get<std::string>();
    out.push_back(ids);
    return out;
  }

  // Members are built in this order and destroyed in reverse, so the resources and the harness
  // exist before the controllers and outlive them.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLHomeFormReportSiftViewController> screen =
      std::make_shared<PLHomeFormReportSiftViewController>();
  std::vector<os::Value> handed;
};

TEST(PLHomeFormReportSiftViewController, OpensPortraitWithNearOneWeekAndNoDates) {
  // The device is turned before the scene is built, so the upright orientation checked below has
  // to come from opening the filter.
  ui::Device::current().orientation = ui::InterfaceOrientation::LandscapeLeft;
  SiftScene s;
  EXPECT_EQ(ui::Device::current().orientation, ui::InterfaceOrientation::Portrait);
  EXPECT_FALSE(s.nav->isNavigationBarHidden());
  EXPECT_EQ(s.presets(), Texts{"近一周"});
  EXPECT_EQ(s.dates(), (Texts{"", ""}));
  EXPECT_EQ(s.screen->fastSiftCollectionView().dataArray(),
            (Texts{"近一周", "近一月", "近一季", "近一年"}));
  s.confirm();
  // With nothing touched, the preset chosen at the start goes out as condition "1" and both dates
  // are empty.
  EXPECT_EQ(s.result(), (Texts{"", "", "1", ""}));
  EXPECT_FALSE(s.open());
}

TEST(PLHomeFormReportSiftViewController, PickedDatesFollowTheRangeRule) {
  struct Case {
    const char* first;  // "s:" start or "e:" end, then the date
    const char* second;
    Texts dates;
    // From 2024-01-01, 2024-06-29 is 180 days later and accepted, while 2024-06-30 is 181 and
    // refused. The same day twice is allowed. A refused pick leaves its own field empty and the
    // other date as it was, and the order message depends on which field was picked last.
    const char* toast;
  } cases[] = {
      {"s:2024-01-01", "e:2024-06-29", {"2024-01-01", "2024-06-29"}, ""},
      {"s:2024-03-01", "e:2024-03-01", {"2024-03-01", "2024-03-01"}, ""},
      {"s:2024-01-01", "e:2024-06-30", {"2024-01-01", ""}, "时间区间必须半年内"},
      {"e:2024-06-30", "s:2024-01-01", {"", "2024-06-30"}, "时间区间必须半年内"},
      {"e:2024-03-01", "s:2024-03-02", {"", "2024-03-01"}, "开始时间小于结束时间"},
      {"s:2024-03-02", "e:2024-03-01", {"2024-03-02", ""}, "结束时间大于开始时间"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.second);
    SiftScene s;
    for (const char* pick : {c.first, c.second}) {
      // Cuts off the two-character prefix; its first letter then decides which field is picked.
      const std::string date = std::string(pick).substr(2);
      pick[0] == 's' ? s.pickStart(date) : s.pickEnd(date);
    }
    EXPECT_EQ(s.dates(), c.dates);
    EXPECT_EQ(s.h.toast(), c.toast);
    // Whatever the rule kept, a picked date leaves no preset chosen.
    EXPECT_TRUE(s.presets().empty());
  }
}

TEST(PLHomeFormReportSiftViewController, ConfirmWithoutAPresetNeedsBothDates) {
  struct Case {
    bool start;
    const char* toast;
  } cases[] = {{true, "请选择结束时间"}, {false, "请选择开始时间"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    SiftScene s;
    // The pick also drops the preset chosen at opening; without that, confirming would succeed
    // with 近一周 and no second date would be asked for.
    c.start ? s.pickStart("2024-03-01") : s.pickEnd("2024-03-01");
    s.confirm();
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_TRUE(s.handed.empty());
    // A refused confirm leaves the filter open, so the missing date can still be picked.
    EXPECT_TRUE(s.open());
  }
}

TEST(PLHomeFormReportSiftViewController, APresetAfterTwoDatesSendsItsNumberAndNoDates) {
  SiftScene s;
  s.pickStart("2024-01-01");
  s.pickEnd("2024-02-01");
  s.tapPreset(3);
  EXPECT_EQ(s.presets(), Texts{"近一季"});
  // Dates and presets exclude each other: choosing a preset clears both fields, just as picking a
  // date clears the preset.
  EXPECT_EQ(s.dates(), (Texts{"", ""}));
  s.confirm();
  EXPECT_EQ(s.result(), (Texts{"", "", "3", ""}));
}

TEST(PLHomeFormReportSiftViewController, ReopeningRestoresTheLastResult) {
  struct Case {
    const char* last;
    Texts dates;
    Texts presets;
  } cases[] = {
      {R"({"startTime":"2024-01-01","endTime":"2024-02-01","condition":"0","project":[]})",
       {"2024-01-01", "2024-02-01"},
       {}},
      {R"({"startTime":"","endTime":"","condition":"4","project":[]})", {"", ""}, {"近一年"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    SiftScene s(PLHomeFormReportSiftViewController::kTableMode, *os::parseJSON(c.last));
    EXPECT_EQ(s.dates(), c.dates);
    EXPECT_EQ(s.presets(), c.presets);
    s.confirm();
    // Confirming untouched must give back what was restored. The expected condition follows from
    // the case: "0" without a preset, "4" with one.
    EXPECT_EQ(s.result(), (Texts{c.dates[0], c.dates[1], c.presets.empty() ? "0" : "4", ""}));
  }
}

TEST(PLHomeFormReportSiftViewController, TheLastChoiceIsSentAgainThoughTheLabelIsEmpty) {
  SiftScene s(PLHomeFormReportSiftViewController::kTableMode, std::nullopt,
              os::Value::array({entry("江南苑", "12")}));
  EXPECT_TRUE(s.h.isVisible(&s.screen->citySiftProjectView()));
  // The row is visible but its label is blank, even though a project is already chosen from last
  // time.
  EXPECT_EQ(s.screen->selectProjectItemLab().text(), "");

  // The project search starts with it chosen; a further choice shows in the label.
  s.tapControl(PLHomeFormReportSiftViewController::kProjectTag);
  auto* search = s.h.visibleControllerAs<PLSiftProjectSearchViewController>();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->didSelectItemArrary(), os::Value::array({entry("江南苑", "12")}));
  // Row 2 is 云栖, the third project. It joins 江南苑, which was already chosen, so the label and the
  // ids list both, the earlier one first.
  s.h.tapRow(search->tableView().get(), ui::IndexPath::forRow(2, 0));
  s.h.tap(search->confirmButton());
  s.h.advance(1);
  EXPECT_TRUE(s.open());
  EXPECT_EQ(s.screen->selectProjectItemLab().text(), "江南苑,云栖");
  s.confirm();
  EXPECT_EQ(s.result(), (Texts{"", "", "1", "12,13"}));
}

TEST(PLHomeFormReportSiftViewController, ChartModeHidesTheProjectRowAndSendsNoChoice) {
  // The same earlier choice as in table mode is passed in, so the empty ids below come from the
  // mode and not from a lack of data.
  SiftScene s(1, std::nullopt, os::Value::array({entry("江南苑", "12")}));
  EXPECT_FALSE(s.h.isVisible(&s.screen->citySiftProjectView()));
  s.confirm();
  EXPECT_EQ(s.result(), (Texts{"", "", "1", ""}));
}

TEST(PLHomeFormReportSiftViewController, ResetLeavesNearOneWeekAndNoChoice) {
  SiftScene s(PLHomeFormReportSiftViewController::kTableMode, std::nullopt,
              os::Value::array({entry("江南苑", "12")}));
  s.pickStart("2024-01-01");
  s.pickEnd("2024-02-01");
  s.tapControl(PLHomeFormReportSiftViewController::kResetTag);
  // Reset only changes the filter itself: it stays open and hands nothing back until confirm is
  // tapped. The project passed in at opening is gone too, so no id 12 is sent.
  EXPECT_TRUE(s.open());
  EXPECT_TRUE(s.handed.empty());
  EXPECT_EQ(s.dates(), (Texts{"", ""}));
  EXPECT_EQ(s.presets(), Texts{"近一周"});
  s.confirm();
  EXPECT_EQ(s.result(), (Texts{"", "", "1", ""}));
}

TEST(PLHomeFormReportSiftViewController, TheDateSheetRisesIn200msAndFallsIn280ms) {
  SiftScene s;
  s.tapControl(PLHomeFormReportSiftViewController::kStartTag);  // runs the rise to its end
  auto* sheet = s.screen->timePickerView();
  ASSERT_NE(sheet, nullptr);
  const double screenHeight = sheet->bounds().height();
  // The panel is 300 high and ends flush with the bottom edge of the sheet, across its full width.
  EXPECT_EQ(sheet->panel().frame(),
            (ui::Rect{0, screenHeight - 300, sheet->bounds().width(), 300}));
  EXPECT_EQ(sheet->titleLabel().text(), "选择时间");
  EXPECT_EQ(sheet->picker().datePickerMode(), ui::DatePickerMode::Date);
  EXPECT_EQ(sheet->picker().locale(), "zh");
  EXPECT_EQ(sheet->picker().maximumDate(), PLDate::parse("2037-12-31", "yyyy-MM-dd"));
  // The pinned today, since no start date was chosen before the sheet opened.
  EXPECT_EQ(PLDate::format(sheet->picker().date(), "yyyy-MM-dd"), "2024-07-10");

  // Reads the durations from the animations now on the view's layer, so it has to be called while
  // they are still running.
  auto durations = [](const ui::View& view) {
    std::vector<double> out;
    for (const auto& key : view.layer().animationKeys())
      out.push_back(view.layer().animationForKey(key)->duration);
    return out;
  };
  sheet->hiddenItem();
  // The frame already holds the end position, just below the sheet, when hiddenItem returns; the
  // movement is carried by the layer's animations.
  EXPECT_EQ(sheet->panel().frame().y(), screenHeight);
  for (double d : durations(sheet->panel())) EXPECT_DOUBLE_EQ(d, 0.28);
  // The two advances bracket the 0.28 s: at 0.27 the sheet is still attached, and at 0.29 it must
  // be gone.
  s.h.advance(0.27);
  EXPECT_NE(sheet->superview(), nullptr);
  s.h.advance(0.02);
  EXPECT_EQ(sheet->superview(), nullptr);
  EXPECT_TRUE(s.handed.empty());
  // Hiding the sheet without confirming picks no date.
  EXPECT_EQ(s.dates(), (Texts{"", ""}));

  // The rise, watched from its start.
  auto again = PLHomeFormSiftTimePickerView::create(ui::Rect(), "选择时间");
  again->show();
  auto rise = durations(again->panel());
  // The loop below would pass on an empty list, so the presence of an animation is asserted first.
  ASSERT_FALSE(rise.empty());
  for (double d : rise) EXPECT_DOUBLE_EQ(d, 0.2);
}

}  // namespace

namespace {

// Opened over a report shown on its side, the filter turns the device upright as it loads: it is
// built and laid out upright at once, its four presets in one row across the upright screen and
// 近一周 chosen, and the date fields share that width.
TEST(PLHomeFormReportSiftViewController, OpenedFromLandscapeItIsBuiltAndLaidOutUpright) {
  // Built by hand instead of with SiftScene, because the landscape layout has to be pumped before
  // the filter is pushed, and the push is animated here.
  ApplicationResources resources;
  Harness h;
  auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  h.setRoot(nav);
  ui::Device::current().orientation = ui::InterfaceOrientation::LandscapeLeft;
  h.pump();
  // Checks the starting point: without a screen really 812 wide, the upright widths below would
  // show nothing.
  ASSERT_EQ(ui::Screen::main().bounds().width(), 812);
  auto screen = std::make_shared<PLHomeFormReportSiftViewController>();
  screen->setCityType(PLHomeFormReportSiftViewController::kTableMode);
  nav->pushViewController(screen, true);
  // Lets the animated push finish, so that positions are measured at rest.
  h.advance(1);

  EXPECT_EQ(ui::Screen::main().bounds().width(), 375);
  auto& grid = screen->fastSiftCollectionView();
  EXPECT_EQ(grid.frame().width(), 375);
  EXPECT_EQ(grid.currentArray(), Texts{"近一周"});
  // Starts below zero so that a first cell at x = 0 still counts as further right. Strictly
  // growing left edges, with right edges within 375, show that the presets run from left to right
  // on the screen.
  double lastX = -1;
  for (int64_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* cell = grid.cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0));
    ASSERT_NE(cell, nullptr);
    // Converted out of the cell's own coordinates, where its bounds would not show its place among
    // the others.
    const ui::Rect shown = cell->convertRectTo(cell->bounds(), nullptr);
    EXPECT_TRUE(h.isVisible(cell));
    EXPECT_GT(shown.minX(), lastX);
    EXPECT_LE(shown.maxX(), 375);
    lastX = shown.minX();
  }
  const ui::Rect end =
      screen->siftEndTimeText().convertRectTo(screen->siftEndTimeText().bounds(), nullptr);
  // The end field stops 15 short of the upright width, at 360; a layout kept from landscape would
  // reach further.
  EXPECT_EQ(end.maxX(), 375 - 15);
}

// 重置 and 确定 share the bottom of the filter: each half of its width, side by side, their
// titles apart.
TEST(PLHomeFormReportSiftViewController, ResetAndConfirmEachTakeHalfTheWidth) {
  SiftScene s;
  auto* reset = s.control(PLHomeFormReportSiftViewController::kResetTag);
  auto* confirm = s.control(PLHomeFormReportSiftViewController::kConfirmTag);
  ASSERT_NE(reset, nullptr);
  ASSERT_NE(confirm, nullptr);
  const ui::Rect left = reset->convertRectTo(reset->bounds(), nullptr);
  const ui::Rect right = confirm->convertRectTo(confirm->bounds(), nullptr);
  // The parent of the reset button serves as the whole, so the check does not depend on a fixed
  // screen width.
  const ui::Rect whole = reset->superview()->convertRectTo(reset->superview()->bounds(), nullptr);
  EXPECT_DOUBLE_EQ(left.minX(), whole.minX());
  EXPECT_DOUBLE_EQ(left.width(), whole.width() / 2);
  // The left edge of one button is the right edge of the other. Together with the outer edges this
  // rules out a gap or an overlap, and a width of 375 would give 187.5 each.
  EXPECT_DOUBLE_EQ(right.minX(), left.maxX());
  EXPECT_DOUBLE_EQ(right.width(), whole.width() / 2);
  EXPECT_DOUBLE_EQ(right.maxX(), whole.maxX());
  const ui::Rect resetTitle =
      reset->titleLabel().convertRectTo(reset->titleLabel().bounds(), nullptr);
  const ui::Rect confirmTitle =
      confirm->titleLabel().convertRectTo(confirm->titleLabel().bounds(), nullptr);
  // Compares the title frames, since buttons placed correctly could still hold titles that run
  // into each other.
  EXPECT_LE(resetTitle.maxX(), confirmTitle.minX());
}

}  // namespace
