// The problem filter panel as a person uses it: choosing states, a position and its parts,
// confirming, resetting, and closing without confirming.
#include "inspection/house/PLHouseProblemsFiltersCoverView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/house/PLHouseProblemsFiltersViewCell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "tests/inspection/house/RoomScene.h"
#include "ui/style/PLConstants.h"

namespace {

// Runs the filter panel on its own, without a problem list, by filling it as the list would and
// recording what its result callback reports. The panel keeps two sets of choices: the ones being
// edited, which the cells show, and the confirmed ones, which come back when it is closed without
// confirming. A test calls open() once and show() to reopen the same panel, finds items by their
// text, and reads the chosen look from the cells. In the grid, section 0 holds states, section 1
// positions and section 2 the parts of the chosen position.
struct FiltersScene : RoomScene {
  static std::shared_ptr<PLPositionModel> position(std::int64_t id, const char* name) {
    auto p = PLPositionModel::model();
    p->ID = id;
    p->name = name;
    return p;
  }
  // The panel as the problem list sets it up, open.
  void open(PLHouseProblemsFiltersView::Positions positions) {
    openBatch(2);
    cover = std::make_shared<PLHouseProblemsFiltersCoverView>();
    cover->knowledgeControl = PLQueryInfoControl::modelControl();
    cover->layoutAllSubviews();
    cover->setHidden(true);
    cover->setStatusArray({"全部", "待派单", "待整改", "已整改", "已通过", "已作废", "非正常关闭"});
    cover->setPositionArray(std::move(positions));
    auto all = PLPosProductionModel::model();
    all->name = "全部";
    cover->setPosPositionArray({all});
    // Turns the reported models into plain names that can be compared, with "(none)" for a missing
    // position. The parts are cleared first because they are appended, and reports counts the
    // calls so that a test can prove there was no further one.
    cover->setTouchFlitersResult([this](const std::vector<std::string>& states,
                                        const std::shared_ptr<PLPositionModel>& chosen,
                                        const PLHouseProblemsFiltersView::PosProductions& parts) {
      reportedStates = states;
      reportedPosition = chosen ? chosen->name.value_or("") : "(none)";
      reportedParts.clear();
      for (const auto& p : parts) reportedParts.push_back(p->name.value_or(""));
      ++reports;
    });
    ui::Application::shared().keyWindow()->addSubview(cover);
    show();
  }
  void show() {
    cover->leftToScreenAnimation();
    h.advance(0.6);
  }
  PLHouseProblemsFiltersView& grid() { return *cover->problemsFiltersView(); }
  // The layout is brought up to date first, because a tap may have changed the items and their
  // cells. The result is null when the item has no cell or one of another class, so callers check
  // it.
  PLHouseProblemsFiltersViewCell* cell(int64_t section, int64_t item) {
    grid().layoutIfNeeded();
    return dynamic_cast<PLHouseProblemsFiltersViewCell*>(
        grid().cellForItemAtIndexPath(ui::IndexPath::forItem(item, section)));
  }
  // The texts of a group's items, and of those showing the chosen look.
  std::vector<std::string> items(int64_t section, bool chosenOnly = false) {
    std::vector<std::string> out;
    for (int64_t i = 0; i < grid().numberOfItemsInSection(section); ++i) {
      auto* c = cell(section, i);
      // An item without a cell is left out of the result instead of failing here.
      if (!c) continue;
      if (!chosenOnly || c->fliterButton()->isSelected())
        out.push_back(c->fliterButton()->currentTitle().value_or(""));
    }
    return out;
  }
  std::vector<std::string> chosen(int64_t section) { return items(section, true); }
  // Taps the first item with this text and pumps, so that the next lookup sees the changed grid.
  // If no item matches, the failure is recorded and the test continues.
  void tap(int64_t section, const std::string& text) {
    for (int64_t i = 0; i < grid().numberOfItemsInSection(section); ++i) {
      auto* c = cell(section, i);
      if (c && c->fliterButton()->currentTitle().value_or("") == text) {
        h.tapItem(&grid(), ui::IndexPath::forItem(i, section));
        h.pump();
        return;
      }
    }
    ADD_FAILURE() << "no item " << text;
  }
  void confirm() {
    h.tap(&cover->confirmButton());
    h.advance(0.6);
  }

  std::shared_ptr<PLHouseProblemsFiltersCoverView> cover;
  std::vector<std::string> reportedStates;
  std::string reportedPosition;
  std::vector<std::string> reportedParts;
  int reports = 0;
};

using Texts = std::vector<std::string>;

TEST(PLHouseProblemsFiltersCoverView,
     StatesAreReportedInTheOrderChosenAndAllComesBackWhenNoneIsLeft) {
  FiltersScene s;
  s.open({FiltersScene::position(0, "全部"), FiltersScene::position(1, "卧室")});
  EXPECT_EQ(s.chosen(0), Texts{"全部"});
  // Choosing a real state takes the mark off 全部, and a second state joins the first.
  s.tap(0, "待派单");
  s.tap(0, "待整改");
  EXPECT_EQ(s.chosen(0), (Texts{"待派单", "待整改"}));
  s.confirm();
  EXPECT_EQ(s.reports, 1);
  EXPECT_EQ(s.reportedStates, (Texts{"待派单", "待整改"}));
  EXPECT_EQ(s.reportedPosition, "全部");
  EXPECT_EQ(s.reportedParts, Texts{"全部"});
  EXPECT_TRUE(s.cover->isHidden());

  s.show();
  EXPECT_EQ(s.chosen(0), (Texts{"待派单", "待整改"}));
  // Unmarking the last state brings 全部 back, so the group never ends up with nothing chosen.
  s.tap(0, "待整改");
  s.tap(0, "待派单");
  EXPECT_EQ(s.chosen(0), Texts{"全部"});

  s.tap(0, "已通过");
  s.tap(0, "已作废");
  // 全部 clears the states picked before it, and tapping it once more while it stands alone does not
  // unmark it.
  s.tap(0, "全部");
  EXPECT_EQ(s.chosen(0), Texts{"全部"});
  s.tap(0, "全部");
  EXPECT_EQ(s.chosen(0), Texts{"全部"});
}

TEST(PLHouseProblemsFiltersCoverView, AnotherPositionListsItsPartsFromAll) {
  FiltersScene s;
  s.open({FiltersScene::position(0, "全部"), FiltersScene::position(1, "卧室"),
          FiltersScene::position(2, "卫生间")});
  EXPECT_EQ(s.items(2), Texts{"全部"});
  s.tap(1, "全部");
  EXPECT_EQ(s.chosen(1), Texts{"全部"});
  EXPECT_EQ(s.items(2), Texts{"全部"});

  s.tap(1, "卧室");
  EXPECT_EQ(s.chosen(1), Texts{"卧室"});
  EXPECT_EQ(s.items(2), (Texts{"全部", "门", "墙面"}));
  // Unlike positions, of which one is chosen at a time, several parts can be marked together.
  s.tap(2, "门");
  s.tap(2, "墙面");
  EXPECT_EQ(s.chosen(2), (Texts{"门", "墙面"}));
  // Another position replaces the list of parts and drops the marks on 门 and 墙面, which belonged to
  // the previous one.
  s.tap(1, "卫生间");
  EXPECT_EQ(s.chosen(1), Texts{"卫生间"});
  EXPECT_EQ(s.items(2), (Texts{"全部", "地漏"}));
  EXPECT_EQ(s.chosen(2), Texts{"全部"});
  s.tap(2, "地漏");
  s.confirm();
  EXPECT_EQ(s.reportedPosition, "卫生间");
  EXPECT_EQ(s.reportedParts, Texts{"地漏"});
}

TEST(PLHouseProblemsFiltersCoverView, ASinglePositionIsChosenWithItsPartsFromTheStart) {
  FiltersScene s;
  // No 全部 among the positions, so the only one is chosen without a tap and its parts are loaded at
  // once.
  s.open({FiltersScene::position(1, "卧室")});
  EXPECT_EQ(s.chosen(1), Texts{"卧室"});
  EXPECT_EQ(s.items(2), (Texts{"全部", "门", "墙面"}));
  EXPECT_EQ(s.chosen(2), Texts{"全部"});
}

TEST(PLHouseProblemsFiltersCoverView, ClosingWithoutConfirmingRestoresTheConfirmedChoicesAndParts) {
  FiltersScene s;
  s.open({FiltersScene::position(0, "全部"), FiltersScene::position(1, "卧室"),
          FiltersScene::position(2, "卫生间")});
  s.tap(0, "待派单");
  s.tap(1, "卧室");
  s.tap(2, "墙面");
  s.confirm();

  struct Case {
    const char* name;
    std::function<void(FiltersScene&)> close;
  };
  // Each way of closing runs against the same open panel and the same confirmed choices, so the
  // second case also shows that the first one left them intact.
  for (const auto& c : std::vector<Case>{
           {"tap on the dimmed background",
            [](FiltersScene& f) {
              f.h.tapAt(&f.cover->bgView(), ui::Point{20, 300});
              f.h.advance(0.6);
            }},
           {"swipe to the right",
            [](FiltersScene& f) {
              // Starts 250 points from the right edge and moves 150 to the right with only 5 down,
              // so the movement is clearly horizontal.
              const double x = PLScreenWidth() - 250;
              f.h.drag(ui::Point{x, 200}, ui::Point{x + 150, 205}, 0.2);
              f.h.advance(0.6);
            }},
       }) {
    s.show();
    s.tap(1, "卫生间");
    s.tap(0, "已通过");
    // Reset changes only the choices being edited. The confirmed ones must survive it, which the
    // reopened panel shows after the close.
    s.h.tap(&s.cover->resetButton());
    s.h.pump();
    EXPECT_EQ(s.chosen(0), Texts{"全部"}) << c.name;
    EXPECT_EQ(s.chosen(1), Texts{"全部"}) << c.name;
    c.close(s);
    EXPECT_TRUE(s.cover->isHidden()) << c.name;
    s.show();
    EXPECT_EQ(s.chosen(0), Texts{"待派单"}) << c.name;
    EXPECT_EQ(s.chosen(1), Texts{"卧室"}) << c.name;
    EXPECT_EQ(s.items(2), (Texts{"全部", "门", "墙面"})) << c.name;
    EXPECT_EQ(s.chosen(2), Texts{"墙面"}) << c.name;
  }
  // The single report is from the confirm before the loop; neither a reset nor a close without
  // confirming reports anything.
  EXPECT_EQ(s.reports, 1);
}

TEST(PLHouseProblemsFiltersCoverView, LongTextsAreMeasuredAndItemsLineUpFromTheLeft) {
  FiltersScene s;
  s.open({FiltersScene::position(0, "全部")});
  const auto width = [&](int64_t item) { return s.cell(0, item)->frame().size.width; };
  // The short text gets exactly 80, while the longer one is measured and has to lie above 80 and
  // at most at 260.
  EXPECT_EQ(width(5), 80);  // 已作废
  EXPECT_GT(width(6), 80);  // 非正常关闭
  EXPECT_LE(width(6), 260);
  // Items follow one another 5 points apart from the left inset.
  EXPECT_EQ(s.cell(0, 0)->frame().origin.x, 15);
  // 15 for the inset, 80 for the first item and 5 for the gap make 100.
  EXPECT_EQ(s.cell(0, 1)->frame().origin.x, 100);
}

}  // namespace
