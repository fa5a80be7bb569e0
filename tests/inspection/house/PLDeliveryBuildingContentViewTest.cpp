// A building page as a person sees and taps it: the state filter cells, the grid of room tiles
// with their colours and floor headers, the empty state, and what reaches the page's delegate.
#include "inspection/house/PLDeliveryBuildingContentView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "inspection/house/PLHouseBuildingCollectionViewCell.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Rooms = PLDeliveryBuildingContentView::Rooms;

std::shared_ptr<PLRealRoomModel> room(const char* num, const char* floor, const char* status) {
  auto r = PLRealRoomModel::model();
  r->room_num = num;
  r->floor_no = floor;
  r->status_code = status;
  return r;
}

// Writes each delegate call as one string, so a single comparison covers order, number and
// arguments. The second number of a state call follows the page's index, not its type: page 0 of
// type 2 gives "state 11 0", page 1 gives "state 12 1".
struct Recorder : PLDeliveryBuildingSelectDelegate {
  std::vector<std::string> calls;
  void haveClickStateButtonWithTag(int64_t tag, int64_t type) override {
    calls.push_back("state " + std::to_string(tag) + " " + std::to_string(type));
  }
  void unitButtonClickWithState(bool state) override {
    calls.push_back(std::string("unit ") + (state ? "YES" : "NO"));
  }
  void haveSelectBuildingCollectionViewCellWith(
      const std::shared_ptr<PLRealRoomModel>& r) override {
    calls.push_back("room " + r->room_num.value_or(""));
  }
};

// A page on screen, as the building screens make it.
struct PageScene {
  explicit PageScene(int64_t index = 0, int64_t type = 0, double width = 375) {
    // The tile width depends on the screen, so the size is set before the page is made.
    ui::Screen::main().setSize({width, 667});
    page = std::make_shared<PLDeliveryBuildingContentView>();
    page->setDelegate(recorder);
    page->setType(type);
    page->setBatchBuildingLabelText(std::nullopt);
    // The first list holds the titles of the four-state cell, used on page 1, the second those of
    // the five-state cell, used on page 0.
    page->setupUIWithIndex(index, {"全部(3)", "待整改(1)", "待确认(1)", "已关闭(1)"},
                           {"全部(3)", "待接待(0)", "待整改(1)", "待确认(1)", "已关闭(1)"});
    page->setFrame(ui::Rect(0, 0, width, 600));
    host->view()->addSubview(page);
    h.setRoot(host);
  }
  void show(PLDeliveryBuildingContentView::Grid groups) {
    // A new data source reaches the screen through the reload, and the tiles can be looked up
    // after the pump has laid them out.
    page->setDataSource(std::move(groups));
    page->collectionView()->reloadData();
    h.pump();
  }
  // Takes the section first, while the index path takes the item first. Gives null when there is
  // no such tile on screen or the cell is of another class.
  PLHouseBuildingCollectionViewCell* tile(int64_t section, int64_t item) {
    return dynamic_cast<PLHouseBuildingCollectionViewCell*>(
        page->collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(item, section)));
  }

  // Members are built in this order and destroyed in reverse, so the resources and the harness
  // exist before the views and outlast them.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<ui::ViewController> host = std::make_shared<ui::ViewController>();
  std::shared_ptr<PLDeliveryBuildingContentView> page;
};

TEST(PLHouseBuildingCollectionViewCell, EachRoomStateHasItsGradientAndAReusedTileKeepsOne) {
  struct Case {
    std::optional<std::string> status;
    const char* start;
    const char* end;
  };
  // Eight codes share four gradients. An empty or absent status falls back to the pair of YZ40 and
  // YZ80.
  const Case cases[] = {
      {"YZ10", "#FFC068", "#FFAD3A"}, {"YZ50", "#FFC068", "#FFAD3A"},
      {"YZ60", "#FFC068", "#FFAD3A"}, {"YZ20", "#FF7A7A", "#FC5757"},
      {"YZ30", "#7DD2FA", "#47A7F3"}, {"YZ70", "#7DD2FA", "#47A7F3"},
      {"YZ40", "#B7E877", "#81CD42"}, {"YZ80", "#B7E877", "#81CD42"},
      {"", "#B7E877", "#81CD42"},     {std::nullopt, "#B7E877", "#81CD42"},
  };
  ApplicationResources resources;
  Harness h;
  // One tile goes through all the cases, as a collection view reuses its cells, so a gradient left
  // over from the case before would be counted.
  auto tile = std::make_shared<PLHouseBuildingCollectionViewCell>();
  tile->setFrame(ui::Rect(0, 0, 72, 32));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status.value_or("nil"));
    tile->configWithRoom("1-1", c.status);
    ASSERT_NE(tile->gradient(), nullptr);
    EXPECT_EQ(tile->gradient()->colors,
              (std::vector<ui::Color>{PLColorFromHex(c.start), PLColorFromHex(c.end)}));
    // The tile is configured again and again: one gradient, right beneath the label.
    const auto& layers = tile->contentView().layer().sublayers();
    int gradients = 0;
    for (const auto& l : layers) gradients += dynamic_cast<ui::GradientLayer*>(l.get()) ? 1 : 0;
    EXPECT_EQ(gradients, 1);
    // Later sublayers are drawn over earlier ones, so the label's layer has to follow the
    // gradient's; the other way round the colour would cover the room number.
    for (std::size_t i = 0; i + 1 < layers.size(); ++i)
      if (layers[i].get() == tile->gradient())
        EXPECT_EQ(layers[i + 1].get(), &tile->label().layer());
  }
  auto layer = tile->createChangeColorLayerWithStartColor(PLColorFromHex("#000000"),
                                                          PLColorFromHex("#FFFFFF"), 4);
  EXPECT_EQ(layer->frame(), ui::Rect(0, 0, 72, 32));
  // The points are in unit coordinates of the layer: the colour runs from the left edge to the
  // right and does not change from top to bottom.
  EXPECT_EQ(layer->startPoint, (ui::Point{0, 0}));
  EXPECT_EQ(layer->endPoint, (ui::Point{1, 0}));
  EXPECT_EQ(layer->locations, (std::vector<double>{0, 1.0}));
  EXPECT_EQ(layer->cornerRadius(), 4);
  EXPECT_EQ(tile->label().minimumScaleFactor(), 0.7);
}

TEST(PLDeliveryBuildingContentView, TheEmptyStateShowsOnlyWithoutRoomsBelowTheFilter) {
  PageScene s;
  s.show({});
  auto* empty = s.h.label("暂无数据");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(s.h.isVisible(empty));
  EXPECT_EQ(s.page->collectionView()->numberOfSections(), 0);
  // The notice begins at 96, leaving the filter above it visible and usable while there are no
  // rooms.
  EXPECT_EQ(s.page->noDataView()->frame().origin.y, 96);
  s.show({{room("1-1", "1", "YZ10")}});
  EXPECT_FALSE(s.h.isVisible(s.page->noDataView().get()));
}

TEST(PLDeliveryBuildingContentView, FloorsAreHeadedAndRoomsTappedByTheirTiles) {
  PageScene s;
  // Each inner list becomes a section with its own header. The second one has an empty floor,
  // which is headed 无.
  s.show({{room("2-1", "2", "YZ20"), room("2-2", "2", "YZ10")}, {room("x", "", "YZ40")}});
  EXPECT_NE(s.h.label("楼层：2"), nullptr);
  EXPECT_NE(s.h.label("楼层：无"), nullptr);
  auto* tile = s.tile(0, 1);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->label().text(), "2-2");
  // Item 0 of section 1, the room "x"; the index path takes the item first.
  s.h.tapItem(s.page->collectionView().get(), ui::IndexPath::forItem(0, 1));
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"room x"}));
}

TEST(PLDeliveryBuildingContentView, TilesAre65WideOnNarrowScreensAnd72Otherwise) {
  // 374 and 375 lie on either side of the limit. At 414, five tiles of 72 would take just 360, so
  // there the margins and gaps have to send the fifth to the next row.
  for (double width : {320.0, 374.0, 375.0, 414.0}) {
    SCOPED_TRACE(width);
    PageScene s(0, 0, width);
    Rooms row;
    for (const char* num : {"1", "2", "3", "4", "5"}) row.push_back(room(num, "1", "YZ10"));
    s.show({row});
    const double expected = width < 375 ? 65 : 72;
    EXPECT_EQ(s.page->cellWidth(), expected);
    // Four tiles to a row, the fifth on the next.
    std::vector<double> tops;
    for (int64_t i = 0; i < 5; ++i) {
      auto* tile = s.tile(0, i);
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->frame().size, (ui::Size{expected, 32}));
      tops.push_back(tile->frame().origin.y);
    }
    EXPECT_EQ(s.tile(0, 0)->frame().origin.x, 11.5);
    EXPECT_EQ(tops[3], tops[0]);
    EXPECT_GT(tops[4], tops[0]);
  }
}

TEST(PLDeliveryBuildingContentView, StateButtonsColourTheChoiceAndTellTheDelegateOnce) {
  // Page 0 has the five-state cell: tag 10 is the chosen state but not coloured.
  PageScene s(0, 2);
  auto& cell = *s.page->otherStateCell();
  EXPECT_EQ(cell.lastTag(), 10);
  EXPECT_EQ(cell.btnArray()[0]->backgroundColor(), PLColorFromHex("#FFFFFF"));
  // The first state already counts as chosen, so tapping it is a repeat: no call goes out and the
  // button stays white.
  s.h.tap(cell.btnArray()[0]);
  EXPECT_TRUE(s.recorder->calls.empty());
  EXPECT_EQ(cell.btnArray()[0]->backgroundColor(), PLColorFromHex("#FFFFFF"));
  // Tags are 10 plus the position, so the second button reports 11.
  s.h.tap(cell.btnArray()[1]);
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"state 11 0"}));
  EXPECT_EQ(cell.btnArray()[1]->backgroundColor(), PLColorFromHex("#F9A32B"));
  EXPECT_EQ(cell.stateLabel()[1]->textColor(), PLColorFromHex("#F9A32B"));
  // A second tap on the chosen state must not reach the delegate, which would otherwise be told of
  // a change that did not happen.
  s.h.tap(cell.btnArray()[1]);
  EXPECT_EQ(s.recorder->calls.size(), 1u);
  s.h.tap(cell.btnArray()[4]);
  EXPECT_EQ(cell.btnArray()[1]->backgroundColor(), PLColorFromHex("#FFFFFF"));
  EXPECT_EQ(cell.stateLabel()[1]->textColor(), PLColorFromHex("#B4B4B4"));
  EXPECT_EQ(cell.btnArray()[4]->backgroundColor(), PLColorFromHex("#81CD42"));
  EXPECT_EQ(s.recorder->calls.back(), "state 14 0");
}

TEST(PLDeliveryBuildingContentView, TheFourStateCellStartsWithTheFirstStateColoured) {
  PageScene s(1);
  auto& cell = *s.page->stateCell();
  EXPECT_EQ(cell.lastTag(), 10);
  // Unlike the five-state cell, this one colours its first state from the start, before any tap.
  EXPECT_EQ(cell.btnArray()[0]->backgroundColor(), PLColorFromHex("#000000"));
  EXPECT_EQ(cell.stateLabel()[0]->textColor(), PLColorFromHex("#000000"));
  s.h.tap(cell.btnArray()[2]);
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"state 12 1"}));
  EXPECT_EQ(cell.btnArray()[2]->backgroundColor(), PLColorFromHex("#47A7F3"));
  EXPECT_EQ(cell.btnArray()[0]->backgroundColor(), PLColorFromHex("#FFFFFF"));
  // A screen's own colours replace the table.
  cell.setStateIconImages({}, {"#111111", "#222222", "#333333", "#444444"}, {});
  s.h.tap(cell.btnArray()[3]);
  EXPECT_EQ(cell.btnArray()[3]->backgroundColor(), PLColorFromHex("#444444"));
  EXPECT_EQ(cell.stateLabel()[3]->textColor(), PLColorFromHex("#81CD42"));
}

// The colour a label's text is drawn on: its own background when it has one, else that of the
// frontmost view drawn before it that covers its centre, looking outwards through its parents.
ui::Color colourUnder(const ui::View& view) {
  if (view.backgroundColor().alpha() > 0) return view.backgroundColor();
  // Window coordinates, so that one point can be tested against views at any level of the tree.
  const ui::Point centre = view.convertPointTo(view.bounds().center(), nullptr);
  const ui::View* child = &view;
  for (const ui::View* parent = view.superview(); parent;
       child = parent, parent = parent->superview()) {
    const auto& siblings = parent->subviews();
    // Subviews are drawn in list order, so the search runs from the back. It finds the branch that
    // holds the view and then steps on to the siblings drawn before it, nearest first.
    auto it = std::find_if(siblings.rbegin(), siblings.rend(),
                           [&](const auto& s) { return s.get() == child; });
    for (++it; it != siblings.rend(); ++it) {
      const ui::View& s = **it;
      if (!s.isHidden() && s.backgroundColor().alpha() > 0 &&
          s.bounds().contains(s.convertPointFrom(centre, nullptr)))
        return s.backgroundColor();
    }
    // A parent's own background lies behind all its subviews, so it counts after the siblings;
    // then the search moves one level out.
    if (parent->backgroundColor().alpha() > 0) return parent->backgroundColor();
  }
  return ui::Color::whiteColor();
}

TEST(PLDeliveryBuildingContentView, AChosenStatesTitleCanBeReadOnWhatLiesUnderIt) {
  for (const int64_t index : {0, 1}) {
    SCOPED_TRACE(index);
    // Type 2 fits the five states on the screen.
    PageScene s(index, 2);
    // The two cells have different classes, so one arm is cast to their common base to give the
    // conditional a single type.
    PLRoomStateFilterCell& cell = index == 1
                                      ? static_cast<PLRoomStateFilterCell&>(*s.page->stateCell())
                                      : *s.page->otherStateCell();
    const auto& labels = cell.stateLabel();
    // Each state in turn, chosen by a tap on its title, then the first again.
    std::vector<std::size_t> order;
    // The first state starts out as the chosen one and a tap on it would be ignored. It goes last,
    // when another state has been chosen in between.
    for (std::size_t i = 1; i < labels.size(); ++i) order.push_back(i);
    order.push_back(0);
    for (const std::size_t i : order) {
      const ui::Label& title = *labels[i];
      s.h.tap(&title);
      EXPECT_EQ(cell.lastTag(), 10 + static_cast<int64_t>(i)) << title.text();
      EXPECT_NE(title.textColor(), PLColorFromHex("#B4B4B4")) << title.text();
      EXPECT_NE(colourUnder(title), title.textColor()) << title.text();
      // The state's colour shows on its button, a short bar under the title.
      const auto& button = *cell.btnArray()[i];
      EXPECT_EQ(button.backgroundColor(), title.textColor()) << title.text();
      EXPECT_GE(button.convertRectTo(button.bounds(), nullptr).minY(),
                title.convertRectTo(title.bounds(), nullptr).maxY())
          << title.text();
    }
  }
}

TEST(PLDeliveryBuildingContentView, AShortTitleListLeavesTheOtherLabelsEmpty) {
  PageScene s(0);
  // The page was set up with five titles. The two given now must also clear the other three, or
  // old counts would stay beside the new ones.
  s.page->setStateLabelTextWithTextArray({"全部(1)", "待验房(1)"}, 0);
  auto& cell = *s.page->otherStateCell();
  std::vector<std::string> texts;
  for (const auto& l : cell.stateLabel()) texts.push_back(l->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"全部(1)", "待验房(1)", "", "", ""}));
  EXPECT_EQ(cell.propertyLabel().text(), "无");
}

TEST(PLDeliveryBuildingContentView, TheUnitSwitchWorksOnlyWithSeveralUnits) {
  for (std::size_t units : {0u, 1u, 2u}) {
    SCOPED_TRACE(units);
    PageScene s(0);
    s.page->configUnitComponentState(true, 0, "1单元", units);
    auto& cell = *s.page->otherStateCell();
    EXPECT_EQ(cell.unitLabel().text(), "1单元");
    // With no unit or just one there is nothing to switch to: the arrow is hidden and the tap goes
    // unreported.
    EXPECT_EQ(cell.arrowImgView().isHidden(), units <= 1);
    s.h.tap(&cell.unitButton());
    if (units <= 1) {
      EXPECT_TRUE(s.recorder->calls.empty());
      continue;
    }
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"unit NO"}));
    EXPECT_TRUE(cell.selectState());
    // Opened: the arrow turns, the text stays, the switch reads selected.
    s.page->configUnitComponentState(false, 0, "2单元", units);
    EXPECT_EQ(cell.unitLabel().text(), "1单元");
    EXPECT_TRUE(cell.unitButton().isSelected());
    s.page->resetUnitView();
    EXPECT_FALSE(cell.selectState());
  }
}

TEST(PLDeliveryBuildingContentView, TheFiveStateColumnsAreFiveEqualForType2AndFourOtherwise) {
  for (int64_t type : {2, 0, 1}) {
    SCOPED_TRACE(type);
    PageScene s(0, type, 375);
    // At type 2 a column is 373 / 5 = 74.6 wide, so five fit. Otherwise it is 373.5 / 4 = 93.375:
    // four fill the width and the fifth lies beyond the edge.
    const double expected = type == 2 ? (375 - 2) / 5.0 : (375 - 1.5) / 4;
    EXPECT_DOUBLE_EQ(s.page->otherStateCell()->stateViewWidth(), expected);
    EXPECT_DOUBLE_EQ(s.page->otherStateCell()->stateView()[0]->frame().size.width, expected);
  }
}

}  // namespace

namespace {

// The chosen state is marked as a filter bar marks its choice: a short bar in the state's colour
// centred under its title, the title in that colour; every other column has a white bar and a
// grey title. Both filter cells, each state chosen by a tap on its title.
TEST(PLDeliveryBuildingContentView, TheChosenStateHasABarOfItsColourUnderItsTitle) {
  struct Case {
    int64_t index;
    // The colours in the order of the states. The five-state cell has #F9A32B as its second and
    // otherwise the same colours as the four-state one.
    std::vector<const char*> colours;
  } cases[] = {{1, {"#000000", "#FC5959", "#47A7F3", "#81CD42"}},
               {0, {"#000000", "#F9A32B", "#FC5959", "#47A7F3", "#81CD42"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    PageScene s(c.index, 2);
    PLRoomStateFilterCell& cell = c.index == 1
                                      ? static_cast<PLRoomStateFilterCell&>(*s.page->stateCell())
                                      : *s.page->otherStateCell();
    const auto& labels = cell.stateLabel();
    ASSERT_EQ(labels.size(), c.colours.size());
    // The first state comes after another one, because tapping it while it is already chosen
    // changes nothing. The explicit types give the braced list a single element type.
    for (std::size_t chosen : {std::size_t{2}, std::size_t{0}, labels.size() - 1}) {
      s.h.tap(labels[chosen].get());
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const ui::Label& title = *labels[i];
        const ui::Button& bar = *cell.btnArray()[i];
        SCOPED_TRACE(title.text());
        // The rectangle of the drawn text, not of the label, so the gap and the centring are
        // measured from what a person sees. Both rectangles are in window coordinates, as title
        // and bar may have different parents.
        const ui::Rect t = title.convertRectTo(title.textRect(), nullptr);
        const ui::Rect b = bar.convertRectTo(bar.bounds(), nullptr);
        EXPECT_GE(b.minY(), t.maxY());
        EXPECT_LE(b.minY() - t.maxY(), 8);
        EXPECT_NEAR(b.midX(), t.midX(), 0.5);
        EXPECT_LE(b.height(), 4);
        EXPECT_LE(b.width(), title.frame().width() / 2);
        // The whole row is checked after each tap, so a bar or title still coloured from the
        // previous choice would be found.
        const ui::Color colour =
            i == chosen ? PLColorFromHex(c.colours[i]) : ui::Color::whiteColor();
        EXPECT_EQ(bar.backgroundColor(), colour);
        EXPECT_EQ(title.textColor(), i == chosen ? colour : PLColorFromHex("#B4B4B4"));
      }
    }
  }
}

}  // namespace
