// The unit chooser as a person uses it: opened over the window below the navigation area, rows
// titled per unit, a tap on a row or on the shade reported once.
#include "inspection/house/PLHouseUnitSelectView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ui/Harness.h"

namespace {

using Texts = std::vector<std::string>;

struct UnitScene {
  explicit UnitScene(Texts units) {
    h.setRoot(std::make_shared<ui::ViewController>());
    chooser = PLHouseUnitSelectView::initWithUnits(std::move(units),
                                                   [this](int64_t row) { chosen.push_back(row); });
  }
  void show(int64_t row = 0) {
    chooser->showWithSelectIndex(row);
    h.pump();
  }
  // The row titles as the list shows them.
  Texts titles() {
    Texts out;
    auto& table = *chooser->tableView();
    for (int64_t row = 0; row < table.numberOfRowsInSection(0); ++row) {
      auto* cell = table.cellForRowAtIndexPath({0, row});
      auto* label = cell ? dynamic_cast<ui::Label*>(cell->contentView().viewWithTag(100)) : nullptr;
      out.push_back(label ? label->text() : "?");
    }
    return out;
  }

  Harness h;
  std::shared_ptr<PLHouseUnitSelectView> chooser;
  std::vector<int64_t> chosen;
};

TEST(PLHouseUnitSelectView, ThreeUnitsFitWithoutScrollingAndMoreScroll) {
  struct Case {
    Texts units;
    double height;
    bool scrolls;
  };
  for (const Case& c : {Case{{"1", "2", "3"}, 144, false}, Case{{"1", "2", "3", "4"}, 168, true}}) {
    UnitScene s(c.units);
    s.show();
    EXPECT_EQ(s.chooser->tableView()->frame().height(), c.height);
    EXPECT_EQ(s.chooser->tableView()->isScrollEnabled(), c.scrolls);
    // The shade takes the rest down to the bottom.
    EXPECT_EQ(s.chooser->bgButton()->frame().y(), c.height);
    EXPECT_EQ(s.chooser->bgButton()->frame().maxY(), s.chooser->bounds().height());
  }
}

TEST(PLHouseUnitSelectView, RowsNameTheirUnitAndMarkTheCurrentOne) {
  UnitScene s({"2", "3单元", "无"});
  s.show(1);
  EXPECT_EQ(s.titles(), (Texts{"2单元", "3单元", "无单元"}));
  auto& table = *s.chooser->tableView();
  for (int64_t row = 0; row < 3; ++row) {
    auto* mark = table.cellForRowAtIndexPath({0, row})->contentView().viewWithTag(101);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->isHidden(), row != 1) << row;
  }
}

TEST(PLHouseUnitSelectView, ARowOrTheShadeIsReportedOnceAndClosesTheList) {
  UnitScene s({"1", "2", "3"});
  s.show();
  s.h.tapRow(s.chooser->tableView().get(), {0, 2});
  s.h.pump();
  EXPECT_EQ(s.chosen, (std::vector<int64_t>{2}));
  EXPECT_EQ(s.chooser->superview(), nullptr);
  // The chooser keeps no choice of its own: the screen passes the unit again.
  EXPECT_EQ(s.chooser->index(), 0);

  s.show(2);
  s.h.tap(s.chooser->bgButton());
  s.h.pump();
  EXPECT_EQ(s.chosen, (std::vector<int64_t>{2, -1}));
  EXPECT_EQ(s.chooser->superview(), nullptr);

  // Closing a closed chooser does nothing.
  s.chooser->hide();
  EXPECT_EQ(s.chosen.size(), 2u);
}

TEST(PLHouseUnitSelectView, ItOpensBelowTheNavigationAreaOfTheDevice) {
  struct Case {
    double bottomInset;
    double top;
  };
  for (const Case& c : {Case{34, 124}, Case{0, 104}}) {
    UnitScene s({"1"});
    ui::Screen::main().setSafeAreaInsets(
        ui::EdgeInsets{c.bottomInset > 0 ? 44.0 : 20.0, 0, c.bottomInset, 0});
    s.h.pump();
    s.show();
    EXPECT_EQ(s.chooser->frame().y(), c.top) << c.bottomInset;
    EXPECT_EQ(s.chooser->frame().maxY(), ui::Screen::main().bounds().height());
    EXPECT_EQ(s.chooser->frame().width(), ui::Screen::main().bounds().width());
  }
}

}  // namespace
