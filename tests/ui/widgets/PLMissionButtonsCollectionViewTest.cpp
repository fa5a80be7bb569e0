/*
 * Exercises a grid of option buttons: its layout and reported height, then the rules that turn
 * taps into a chosen list. Options that must be hidden or refused, and the single choice mode, are
 * set before setMarginsRL loads the options and the starting choice. Each accepted tap goes out
 * through the change block with the whole new choice and the tapped text. The tests compare that
 * list with currentArray and with the look of the cells, so the data and the display can't drift
 * apart unnoticed.
 */
#include "ui/widgets/PLMissionButtonsCollectionView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/widgets/PLMissionFilterCollectionCell.h"

namespace {

using Texts = std::vector<std::string>;

struct GridScene : WidgetScene {
  GridScene() {
    grid->setFrame({0, 100, 375, 400});
    // Both vectors grow together, so their last entries describe the same tap.
    grid->setChangeBlock([this](const Texts& chosen, const std::string& item) {
      changes.push_back(chosen);
      tapped.push_back(item);
    });
    show(grid);
  }
  void configure(const Texts& options, const Texts& chosen, int64_t columns = 3) {
    // The side margin is 15, a button is 105 x 32 with 10 between rows, and 500 is a maximum
    // height that these short lists don't reach.
    grid->setMarginsRL(15, 32, 105, 10, columns, 500, options, chosen,
                       [this](double height) { reported = height; });
    h.pump();
  }
  void tap(const std::string& option) {
    // The position is looked up in the shown options, not in the list passed in, because hidden
    // options take no place in the grid.
    const auto& shown = grid->dataArray();
    auto at = std::find(shown.begin(), shown.end(), option);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(at, shown.end()) << option;
    h.tapItem(grid.get(), {0, at - shown.begin()});
  }
  // The options whose cells look chosen, in grid order.
  Texts marked() {
    Texts out;
    for (int64_t i = 0; i < grid->numberOfItemsInSection(0); ++i) {
      auto* cell =
          dynamic_cast<PLMissionFilterCollectionCell*>(grid->cellForItemAtIndexPath({0, i}));
      // The grid may have no cell for an item, for example one that is off screen; such an item is
      // left out of the result.
      if (!cell) continue;
      const bool chosen = cell->contentButton().isSelected();
      // A chosen cell must agree in three signs: the selected button, the visible back view and
      // the green border. Checking them here makes every use of this helper check them too.
      EXPECT_EQ(!chosen, cell->backView().isHidden());
      EXPECT_EQ(cell->contentButton().layer().borderColor(),
                PLColorFromHex(chosen ? "#00BA91" : "#F0F0F0"));
      if (chosen) out.push_back(*cell->contentButton().currentTitle());
    }
    return out;
  }

  std::shared_ptr<PLMissionButtonsCollectionView> grid =
      std::make_shared<PLMissionButtonsCollectionView>();
  // Stays empty until the block runs, so a height that was never reported can't be mistaken for
  // zero.
  std::optional<double> reported;
  std::vector<Texts> changes;
  Texts tapped;
};

TEST(PLMissionButtonsCollectionView, ReportsTheHeightOfItsRowsUpToTheMaximum) {
  struct Case {
    int options;
    Texts hidden;
    double maximum;
    double height;
  };
  // Three columns make each row 32 + 10 = 42 high, and the last row has no gap below it. Four
  // options need two rows: 50 + 84 - 10 = 124. Hiding one leaves a single row: 50 + 42 - 10 = 82.
  const Case cases[] = {
      {10, {}, 500, 208},    // 4 rows: 2 x 25 + 4 x 42 - 10
      {10, {}, 150, 150},    // the maximum when smaller
      {4, {"o3"}, 500, 82},  // a hidden option counts for no row
      {4, {}, 500, 124},
  };
  for (const auto& c : cases) {
    GridScene s;
    Texts options;
    for (int i = 0; i < c.options; ++i) options.push_back("o" + std::to_string(i));
    s.grid->setShouldNotShowItems(c.hidden);
    s.grid->setMarginsRL(15, 32, 105, 10, 3, c.maximum, options, {},
                         [&s](double height) { s.reported = height; });
    s.h.pump();
    EXPECT_EQ(s.reported, c.height) << c.options << " " << c.maximum;
    EXPECT_EQ(s.grid->dataArray().size(), options.size() - c.hidden.size());
    for (const auto& hidden : c.hidden) EXPECT_FALSE(s.shows(hidden));
  }
}

TEST(PLMissionButtonsCollectionView, RowsAreSpacedByWhatTheButtonsLeave) {
  struct Case {
    int64_t columns;
    double width;
    double spacing;
  };
  // 375 - 30 - 3 x 105 = 30 over two gaps; 375 - 30 - 4 x 80 = 25 over three, cut to 8; one
  // button per row has no gap.
  const Case cases[] = {{3, 105, 15}, {4, 80, 8}, {1, 105, 0}};
  for (const auto& c : cases) {
    GridScene s;
    // Passing no height block is allowed; the layout is worked out all the same.
    s.grid->setMarginsRL(15, 32, c.width, 10, c.columns, 500, {"a", "b", "c", "d"}, {}, nullptr);
    s.h.pump();
    EXPECT_EQ(s.grid->interitemSpacing(), c.spacing) << c.columns;
    auto first = s.grid->layoutAttributesForItemAtIndexPath({0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->frame.size, (ui::Size{c.width, 32}));
  }
}

TEST(PLMissionButtonsCollectionView, MultipleChoiceKeepsUnlimitedExclusive) {
  GridScene s;
  const std::string u = PLLocalizedText("pl_common_Unlimited");
  ASSERT_FALSE(u.empty());
  s.configure({u, "维修", "投诉", "咨询"}, {u});
  EXPECT_EQ(s.marked(), Texts{u});

  struct Step {
    std::string tap;
    Texts chosen;
  };
  // The steps run on one grid, each starting from the choice left by the one before. Unlimited
  // clears the others, and any other option removes Unlimited. The chosen list keeps the order of
  // the taps.
  const Step steps[] = {
      {"维修", {"维修"}},
      {"咨询", {"维修", "咨询"}},
      {"投诉", {"维修", "咨询", "投诉"}},
      {u, {u}},
      {"投诉", {"投诉"}},
      {"投诉", {u}},  // the last choice removed brings U back
  };
  for (const auto& step : steps) {
    s.tap(step.tap);
    EXPECT_EQ(s.grid->currentArray(), step.chosen) << step.tap;
    EXPECT_EQ(s.changes.back(), step.chosen) << step.tap;
    EXPECT_EQ(s.tapped.back(), step.tap);
    // The cells are read in grid order but the choice is in tap order, so the expected list is
    // sorted by the grid first. After the third step the choice ends with 投诉, while the grid shows
    // it before 咨询.
    Texts inGridOrder;
    for (const auto& option : s.grid->dataArray())
      if (std::count(step.chosen.begin(), step.chosen.end(), option)) inGridOrder.push_back(option);
    EXPECT_EQ(s.marked(), inGridOrder) << step.tap;
  }
}

TEST(PLMissionButtonsCollectionView, SingleChoiceReplacesTheChosenOption) {
  // "U" stands for the unlimited option's text.
  struct Case {
    Texts start;
    Texts taps;
    Texts chosen;
  };
  const Case cases[] = {
      {{}, {"a"}, {"a"}},
      {{"a"}, {"b"}, {"b"}},
      {{"a"}, {"U"}, {"U"}},  // the unlimited option means nothing special here
      {{"U"}, {"a", "b"}, {"b"}},
  };
  for (const auto& c : cases) {
    GridScene s;
    const std::string u = PLLocalizedText("pl_common_Unlimited");
    // Takes its list by value, so the case table keeps its placeholder and only the copy gets the
    // localized text.
    const auto real = [&u](Texts texts) {
      for (auto& text : texts)
        if (text == "U") text = u;
      return texts;
    };
    // The mode is set before the options and the starting choice are loaded.
    s.grid->setIsSimple(true);
    s.configure({u, "a", "b"}, real(c.start));
    for (const auto& tap : real(c.taps)) s.tap(tap);
    EXPECT_EQ(s.grid->currentArray(), real(c.chosen));
    EXPECT_EQ(s.marked(), real(c.chosen));
  }
}

TEST(PLMissionButtonsCollectionView, AnOptionThatCannotBeChosenOnlyCallsItsBlock) {
  GridScene s;
  std::vector<std::string> refused;
  s.grid->setCannotChoosedItems({"b"});
  s.grid->setCannotItemClickBlock([&refused](const std::string& item) { refused.push_back(item); });
  s.configure({"a", "b", "c"}, {"a"});
  s.tap("b");
  EXPECT_EQ(refused, Texts{"b"});
  // A refused tap reaches only the refusal block: no change is reported and the earlier choice
  // stays marked.
  EXPECT_TRUE(s.changes.empty());
  EXPECT_EQ(s.grid->currentArray(), Texts{"a"});
  EXPECT_EQ(s.marked(), Texts{"a"});
}

TEST(PLMissionButtonsCollectionView, AnEmptyChosenListKeepsTheEarlierChoice) {
  GridScene s;
  s.configure({"a", "b", "c"}, {"b"});
  // Loading with an empty choice means "no new choice" and not "choose nothing", so b survives the
  // new options. A list with entries does replace it, as the last load shows.
  s.configure({"a", "b", "c", "d"}, {});
  EXPECT_EQ(s.grid->currentArray(), Texts{"b"});
  EXPECT_EQ(s.marked(), Texts{"b"});
  s.configure({"a", "b", "c"}, {"c"});
  EXPECT_EQ(s.marked(), Texts{"c"});
}

}  // namespace
