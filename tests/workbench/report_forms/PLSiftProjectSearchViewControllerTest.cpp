// The project chooser of the report forms as a person uses it: ticking rows, the chips above the
// list, the search key, reset, confirm and back.
#include "workbench/report_forms/PLSiftProjectSearchViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextLayout.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"
#include "workbench/report_forms/PLReportFormSearchProjectCollectionViewCell.h"

namespace {

// Choices are compared as whole values, so expected lists must be built with the same two members
// as the offered ones.
os::Value project(const std::string& name, const std::string& id) {
  return os::Value{{"name", name}, {"id", id}};
}

// The delivery table's projects, as the report filter offers them.
os::Value offered() {
  return os::Value::array({project("滨江花园", "11"), project("江南苑", "12"),
                           project("Alpha公寓", "13"), project("alpha小区", "14")});
}

// Puts the chooser on a navigation stack and drives it through taps and typing. The helpers read
// the state back from the views on screen, so the tests see what a person would. The confirm
// callback captures this, so the scene has to stay where it was built.
struct ChooserScene {
  explicit ChooserScene(std::optional<os::Value> last = std::nullopt) {
    h.setRoot(nav);
    // The lists and the callback are set before the push, so the screen has them by the time it is
    // shown.
    screen->setTotalProjectArrary(offered());
    screen->setLastSelectProjectArrary(std::move(last));
    // Each call is appended, so a test can tell no hand-back from an empty one and would notice a
    // second call.
    screen->setDidSureSelectProject([this](const os::Value& chosen) { handed.push_back(chosen); });
    // The screen goes on top of a plain root controller, which gives confirm and back something to
    // pop to.
    nav->pushViewController(screen, false);
    h.pump();
  }

  ui::TableView& table() { return *screen->tableView(); }
  // The cast is unchecked and the helpers use the result without a null test, so the index has to
  // name a row that currently has a cell.
  PLBatchRecheckChooseFloorCell* row(int64_t index) {
    return static_cast<PLBatchRecheckChooseFloorCell*>(
        table().cellForRowAtIndexPath(ui::IndexPath::forRow(index, 0)));
  }
  std::vector<std::string> rowNames() {
    std::vector<std::string> out;
    for (int64_t i = 0; i < table().numberOfRowsInSection(0); ++i)
      out.push_back(row(i)->label().text());
    return out;
  }
  // Names come in row order whatever the order of ticking; chipNames() gives the order of the
  // choice.
  std::vector<std::string> tickedNames() {
    std::vector<std::string> out;
    for (int64_t i = 0; i < table().numberOfRowsInSection(0); ++i)
      if (row(i)->checkMarkButton().isSelected()) out.push_back(row(i)->label().text());
    return out;
  }
  // The chips on screen, left to right.
  std::vector<PLReportFormSearchProjectCollectionViewCell*> chips() {
    // The search can also find chips that are not showing, and its order need not be the order on
    // screen, hence the visibility test and the sort by item index.
    auto all = h.findAll<PLReportFormSearchProjectCollectionViewCell>(
        [this](const PLReportFormSearchProjectCollectionViewCell& chip) {
          return h.isVisible(&chip);
        });
    std::sort(all.begin(), all.end(),
              [](auto* a, auto* b) { return a->indexPathItem() < b->indexPathItem(); });
    return all;
  }
  std::vector<std::string> chipNames() {
    std::vector<std::string> out;
    for (auto* chip : chips()) out.push_back(chip->titleLabel().text());
    return out;
  }
  double chipHeaderHeight() { return table().rectForHeaderInSection(0).height(); }
  std::string confirmTitle() { return screen->confirmButton()->currentTitle().value_or(""); }
  void tapRow(int64_t index) {
    h.tapRow(&table(), ui::IndexPath::forRow(index, 0));
    h.pump();
  }
  // Taps and lets an animated pop finish.
  void tapAndSettle(const ui::View* view) {
    h.tap(view);
    h.advance(1);
  }
  ui::TextField* field() { return h.field(PLSiftProjectSearchViewController::kPlaceholder); }
  // Replaces the field's text with `text`, without pressing the search key.
  void typeOnly(const std::string& text) {
    auto* f = field();
    // Deletions are counted in UTF-16 units, not bytes: 江南 needs 2, though it takes 6 bytes in
    // UTF-8.
    if (!f->text().empty()) h.deleteBackward(f, static_cast<int>(os::utf16Length(f->text())));
    h.type(f, text);
    h.pump();
  }
  // An empty text is a valid search too: it empties the field, and the return key then brings the
  // full list back.
  void search(const std::string& text) {
    typeOnly(text);
    h.pressReturn(field());
    h.pump();
  }

  // Declared first, so it is built before the harness and the controllers and destroyed after
  // them.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLSiftProjectSearchViewController> screen =
      std::make_shared<PLSiftProjectSearchViewController>();
  std::vector<os::Value> handed;
};

TEST(PLSiftProjectSearchViewController, TheChipsTicksAndConfirmTitleFollowTheChoice) {
  ChooserScene s(os::Value::array({project("江南苑", "12"), project("alpha小区", "14")}));
  EXPECT_TRUE(s.nav->isNavigationBarHidden());
  EXPECT_EQ(s.rowNames(),
            (std::vector<std::string>{"滨江花园", "江南苑", "Alpha公寓", "alpha小区"}));
  EXPECT_EQ(s.chipNames(), (std::vector<std::string>{"江南苑", "alpha小区"}));
  EXPECT_EQ(s.tickedNames(), (std::vector<std::string>{"江南苑", "alpha小区"}));
  EXPECT_EQ(s.chipHeaderHeight(), 55);
  // The last choice alone is no change: the confirm text stays plain.
  EXPECT_EQ(s.confirmTitle(), "确定");

  // The new project goes to the end of the chips but comes first among the ticks, as it is row 0.
  // The count takes in the earlier choice: 2 + 1 = 3.
  s.tapRow(0);
  EXPECT_EQ(s.chipNames(), (std::vector<std::string>{"江南苑", "alpha小区", "滨江花园"}));
  EXPECT_EQ(s.tickedNames(), (std::vector<std::string>{"滨江花园", "江南苑", "alpha小区"}));
  EXPECT_EQ(s.confirmTitle(), "确定(3)");

  // Closing the first chip drops its project and its tick.
  auto chips = s.chips();
  ASSERT_EQ(chips.size(), 3u);
  s.h.tap(&chips[0]->closeButton());
  s.h.pump();
  // The names are read afresh, because the pointers in chips were taken before the tap changed the
  // list.
  EXPECT_EQ(s.chipNames(), (std::vector<std::string>{"alpha小区", "滨江花园"}));
  EXPECT_EQ(s.tickedNames(), (std::vector<std::string>{"滨江花园", "alpha小区"}));
  EXPECT_EQ(s.confirmTitle(), "确认(2)");

  // A second tap on a ticked row unticks it; the choice never holds a project twice.
  s.tapRow(0);
  EXPECT_EQ(s.chipNames(), (std::vector<std::string>{"alpha小区"}));
  EXPECT_EQ(s.confirmTitle(), "确定(1)");
  // Row 3 is the one project still chosen. With it gone the chip header folds to height 0 and the
  // confirm title drops its count, rather than showing a zero.
  s.tapRow(3);
  EXPECT_TRUE(s.chipNames().empty());
  EXPECT_EQ(s.chipHeaderHeight(), 0);
  EXPECT_EQ(s.confirmTitle(), "确定");
  EXPECT_TRUE(s.screen->didSelectItemArrary().empty());
}

TEST(PLSiftProjectSearchViewController, AChipIsItsNameWithRoomForTheCloseButton) {
  ChooserScene s(os::Value::array({project("江南苑", "12"), project("Alpha公寓", "13")}));
  auto chips = s.chips();
  ASSERT_EQ(chips.size(), 2u);
  // Names as measured in 12-point text (CJK characters 12 wide); then 52 for the margins and
  // button.
  EXPECT_EQ(chips[0]->frame().size, (ui::Size{3 * 12 + 52, 27}));
  // Latin letters vary in width, so this part is measured in the chip's font instead of being
  // counted; the two CJK characters after it add 24.
  const double alpha = ui::textWidth("Alpha", ui::Font::named("PingFangSC-Regular", 12));
  EXPECT_DOUBLE_EQ(chips[1]->frame().width(), alpha + 2 * 12 + 52);
  EXPECT_EQ(chips[1]->frame().height(), 27);
  EXPECT_EQ(chips[0]->frame().x(), 14);
  // With the first chip starting at 14 and 88 wide, the second starts at 14 + 88 + 15 = 117.
  EXPECT_EQ(chips[1]->frame().x(), chips[0]->frame().maxX() + 15);
  // The capsule follows the chip's size.
  EXPECT_EQ(chips[1]->gradientLayer().frame().size, chips[1]->frame().size);
  const ui::Rect close = chips[1]->closeButton().frame();
  EXPECT_EQ(close.maxX(), chips[1]->frame().width() - 3);
  EXPECT_EQ(close.size, (ui::Size{20, 20}));
}

TEST(PLSiftProjectSearchViewController, OnlyTheSearchKeyFiltersByExactSubstring) {
  struct Case {
    const char* text;
    std::vector<std::string> rows;
  };
  const std::vector<std::string> all{"滨江花园", "江南苑", "Alpha公寓", "alpha小区"};
  // Matching respects case, so Alpha leaves out alpha小区, while lph sits inside both names. The
  // last case searches for nothing and expects every row.
  for (const auto& c :
       {Case{"江", {"滨江花园", "江南苑"}}, Case{"Alpha", {"Alpha公寓"}},
        Case{"lph", {"Alpha公寓", "alpha小区"}}, Case{"无此项目", {}}, Case{"", all}}) {
    SCOPED_TRACE(c.text);
    ChooserScene s;
    // This leaves 江南 in the field. It would match one row if typing filtered, and search() has to
    // replace it before pressing the key.
    s.typeOnly("江南");
    EXPECT_EQ(s.rowNames(), all) << "typing alone filters nothing";
    EXPECT_TRUE(s.screen->dataArrary().empty());
    s.search(c.text);
    EXPECT_EQ(s.rowNames(), c.rows);
    // Only a non-empty search puts the screen in its filtered state.
    EXPECT_EQ(s.screen->isSift(), std::string(c.text) != "");
  }
}

TEST(PLSiftProjectSearchViewController, AMatchShowsTheSearchTextInGreen) {
  ChooserScene s;
  s.search("江");
  auto* first = s.row(0);
  ASSERT_TRUE(first->label().hasAttributedText());
  const ui::AttributedString text = first->label().attributedText();
  EXPECT_EQ(text.string(), "滨江花园");
  // In 滨江花园 the match is the second character, so index 1 is green and index 0 must not be;
  // colouring the whole name would fail.
  EXPECT_EQ(text.attributesAt(1).foregroundColor, PLColorFromHex("#00BA91"));
  EXPECT_NE(text.attributesAt(0).foregroundColor, PLColorFromHex("#00BA91"));
  // Cleared, the rows show plain names again.
  s.search("");
  EXPECT_FALSE(s.row(0)->label().hasAttributedText());
}

TEST(PLSiftProjectSearchViewController, ATickMadeWhileSearchingSurvivesClearingTheSearch) {
  ChooserScene s;
  s.search("alpha");
  ASSERT_EQ(s.rowNames(), std::vector<std::string>{"alpha小区"});
  // Row 0 of the filtered list is row 3 of the full one, so the tick has to follow the project and
  // not the row number.
  s.tapRow(0);
  EXPECT_EQ(s.tickedNames(), std::vector<std::string>{"alpha小区"});
  s.search("");
  EXPECT_EQ(s.tickedNames(), std::vector<std::string>{"alpha小区"});
  EXPECT_EQ(s.chipNames(), std::vector<std::string>{"alpha小区"});
  // The button is looked up by its title, so this also checks that the count is 1.
  s.tapAndSettle(s.h.button("确定(1)"));
  ASSERT_EQ(s.handed.size(), 1u);
  EXPECT_EQ(s.handed[0], os::Value::array({project("alpha小区", "14")}));
}

TEST(PLSiftProjectSearchViewController, ConfirmHandsBackTheChoiceInTheOrderTicked) {
  ChooserScene s(os::Value::array({project("江南苑", "12")}));
  // The earlier choice comes first, then row 2, then row 0, giving ids 12, 13, 11. Handing back
  // list order would give 11, 12, 13.
  s.tapRow(2);
  s.tapRow(0);
  s.tapAndSettle(s.h.button("确定(3)"));
  ASSERT_EQ(s.handed.size(), 1u);
  EXPECT_EQ(s.handed[0], os::Value::array({project("江南苑", "12"), project("Alpha公寓", "13"),
                                           project("滨江花园", "11")}));
  // The pop needs the settling time above before the screen is gone and the navigation bar, hidden
  // while it was up, is back.
  EXPECT_NE(s.h.visibleController(), s.screen.get());
  EXPECT_FALSE(s.nav->isNavigationBarHidden());
}

TEST(PLSiftProjectSearchViewController, ResetThenConfirmHandsBackAnEmptyList) {
  ChooserScene s(os::Value::array({project("江南苑", "12"), project("alpha小区", "14")}));
  // Reset drops the earlier choice as well, not just ticks made in this visit.
  s.h.tap(s.h.button("重置"));
  s.h.pump();
  EXPECT_TRUE(s.tickedNames().empty());
  EXPECT_TRUE(s.chipNames().empty());
  EXPECT_EQ(s.chipHeaderHeight(), 0);
  s.tapAndSettle(s.h.button("确定"));
  ASSERT_EQ(s.handed.size(), 1u);
  // An empty list is still handed back, which lets the receiver tell a cleared choice from leaving
  // by the back button, where the callback is not called.
  EXPECT_EQ(s.handed[0], os::Value::array());
  EXPECT_NE(s.h.visibleController(), s.screen.get());
}

TEST(PLSiftProjectSearchViewController, BackHandsNothingBack) {
  ChooserScene s(os::Value::array({project("江南苑", "12")}));
  // The tick makes a pending change, so the test shows that back discards it.
  s.tapRow(0);
  s.tapAndSettle(&s.screen->searchView()->popButton());
  EXPECT_TRUE(s.handed.empty());
  EXPECT_NE(s.h.visibleController(), s.screen.get());
  EXPECT_FALSE(s.nav->isNavigationBarHidden());
}

}  // namespace

namespace {

// 重置 and 确定 under the list: each half of the screen's width, side by side, as the title of
// 确定 grows with the choice.
TEST(PLSiftProjectSearchViewController, ResetAndConfirmEachTakeHalfTheWidth) {
  ChooserScene s(os::Value::array({project("江南苑", "12")}));
  // The first pass has the plain title, the second the longer 确定(2) after row 0 joins the earlier
  // choice.
  for (int tick = 0; tick < 2; ++tick) {
    SCOPED_TRACE(tick);
    if (tick) s.tapRow(0);
    s.h.pump();
    auto reset = s.screen->resetButton();
    auto confirm = s.screen->confirmButton();
    // Both frames are in the coordinates of the view that holds the buttons, so its bounds are the
    // measure for the two halves.
    const ui::Rect whole = reset->superview()->bounds();
    EXPECT_DOUBLE_EQ(reset->frame().minX(), whole.minX());
    EXPECT_DOUBLE_EQ(reset->frame().width(), whole.width() / 2);
    EXPECT_DOUBLE_EQ(confirm->frame().minX(), reset->frame().maxX());
    EXPECT_DOUBLE_EQ(confirm->frame().maxX(), whole.maxX());
  }
}

}  // namespace
