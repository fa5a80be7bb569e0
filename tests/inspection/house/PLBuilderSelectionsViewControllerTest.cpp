// The builder chooser as a person uses it: the first load in the background, the search with its
// highlight, the empty states, and a choice handed back.
#include "inspection/house/PLBuilderSelectionsViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "inspection/house/PLBlackTitleContentCell.h"
#include "tests/inspection/house/RoomScene.h"
#include "tests/support/platform/Quiet.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"

namespace {

// Puts the chooser on top of a room scene. The chooser exists from the start but is not pushed
// until open(), so a test can first change the table, swap `knowledge` or set the callback.
struct BuilderScene : RoomScene {
  BuilderScene() {
    openBatch(2);
    knowledge = PLQueryInfoControl::modelControl();
  }
  // The type and the control are set before the push, so the chooser has them when its view loads.
  // With `pump` false the caller sees the state before the main queue has run.
  void open(std::uint64_t type = 101, bool pump = true) {
    chooser->type = type;
    chooser->queryInfoControl = knowledge;
    nav->pushViewController(chooser, false);
    if (pump) h.pump();
  }
  bool loadingShown() {
    auto back = PLLoading::sharedInstance().backView();
    return back && h.isVisible(back.get());
  }
  // Ends as soon as one row has arrived, then gives the table time to show it. With no builders it
  // could only run out its limit, so the empty case waits for quiet instead.
  void waitForRows() {
    os::MainQueue::runUntil([&] { return !chooser->allDataArray().empty(); }, 10);
    h.advance(0.5);
  }
  // Finds the field by the placeholder the chooser holds now, so a null result means that no field
  // shows that text.
  ui::TextField* search() { return h.field(chooser->navSearchView()->placeHolder()); }
  // Reads the cells on screen, not the data, so it proves what a person sees; it suits lists short
  // enough to fit.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (auto* cell : chooser->tableView()->visibleCells())
      out.push_back(static_cast<PLBlackTitleContentCell*>(cell)->blackTitle().text());
    return out;
  }
  PLBlackTitleContentCell* row(std::size_t i) {
    return static_cast<PLBlackTitleContentCell*>(
        chooser->tableView()->cellForRowAtIndexPath({0, static_cast<int64_t>(i)}));
  }
  // An empty string stands for a hidden empty view, whatever text its label holds. emptyImage()
  // below does not look at visibility, so check the text first.
  std::string emptyText() {
    const auto& empty = chooser->noView();
    return h.isVisible(empty.get()) ? empty->noContentRemark()->text() : "";
  }
  std::string emptyImage() {
    auto image = chooser->noView()->noContentImgView()->image();
    return image ? image->name() : "";
  }

  std::shared_ptr<PLQueryInfoControl> knowledge;
  std::shared_ptr<PLBuilderSelectionsViewController> chooser =
      std::make_shared<PLBuilderSelectionsViewController>();
};

TEST(PLBuilderSelectionsViewController, TheFirstLoadRunsInTheBackgroundAndIsKeptForTheRoom) {
  BuilderScene s;
  s.knowledge = s.roomKnowledge();
  s.open(101, false);
  // The rows come back through the main queue: nothing is listed before it runs.
  EXPECT_TRUE(s.chooser->allDataArray().empty());
  s.waitForRows();
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"华建一公司", "建工建设", "ABC装饰"}));
  EXPECT_EQ(s.emptyText(), "");
  EXPECT_TRUE(s.nav->isNavigationBarHidden());

  // The control keeps the list: a second chooser for the room shows it at once.
  s.nav->popViewController(false);
  s.h.pump();
  EXPECT_FALSE(s.nav->isNavigationBarHidden());
  // A new chooser starts with no rows of its own, while `knowledge` is still the same control.
  // Three rows after one pump, without waitForRows(), show that they came from the control. The
  // type differs too, 0 after 101.
  s.chooser = std::make_shared<PLBuilderSelectionsViewController>();
  s.open(0);
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.rows().size(), 3u);
}

TEST(PLBuilderSelectionsViewController, EmptyStatesTellNoBuildersFromNoHits) {
  {
    BuilderScene s;
    // Must come before open(), which starts the load.
    s.execute("DELETE FROM base_builder");
    s.open();
    // The background load finds nothing.
    ASSERT_TRUE(waitUntilQuiet());
    s.h.advance(0.5);
    EXPECT_EQ(s.emptyText(), "暂无数据");
    EXPECT_EQ(s.emptyImage(), "no_messageMark");
  }
  {
    BuilderScene s;
    s.open();
    s.waitForRows();
    s.h.type(s.search(), "不存在");
    s.h.pump();
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(s.emptyText(), PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
    EXPECT_EQ(s.emptyImage(), "no_siftResult");
  }
}

TEST(PLBuilderSelectionsViewController, ASearchHighlightsTheFirstMatchAndClearingItNeedsNoQuery) {
  BuilderScene s;
  s.open();
  s.waitForRows();
  s.h.type(s.search(), "建");
  s.h.pump();
  // "建" is at index 1 of the first name and at 0 and 2 of the second; "ABC装饰" has none and drops
  // out.
  ASSERT_EQ(s.rows(), (std::vector<std::string>{"华建一公司", "建工建设"}));
  const auto green = PLColorFromHex("#00BA91");
  const auto& twice = s.row(1)->blackTitle().attributedText();
  EXPECT_EQ(twice.attributesAt(0).foregroundColor, green);
  EXPECT_EQ(twice.attributesAt(0).font->name(), "PingFangSC-Semibold");
  // The second "建" of "建工建设", at index 2, stays black: only the first match is coloured.
  EXPECT_EQ(twice.attributesAt(2).foregroundColor, PLColorFromHex("#000000"));
  EXPECT_EQ(s.row(0)->blackTitle().attributedText().attributesAt(1).foregroundColor, green);

  // Without the table a query would find nothing; the full list comes back from memory.
  s.execute("DROP TABLE base_builder");
  // The search holds a single character, so one deletion empties it.
  s.h.deleteBackward(s.search());
  s.h.pump();
  EXPECT_EQ(s.rows().size(), 3u);
}

TEST(PLBuilderSelectionsViewController, TheHighlightIgnoresTheCaseOfLatinLetters) {
  struct Case {
    const char* name;
    const char* text;
    // Start and length, counted in characters and not bytes: "一公" in "华建一公司" is {2, 2}. No match
    // gives no range.
    std::optional<os::Range> range;
  };
  for (const auto& c : std::vector<Case>{{"ABC装饰", "abc", os::Range{0, 3}},
                                         {"建工建设", "建", os::Range{0, 1}},
                                         {"华建一公司", "一公", os::Range{2, 2}},
                                         {"华建一公司", "x", std::nullopt}})
    EXPECT_EQ(PLBuilderSelectionsViewController::highlightRange(c.name, c.text), c.range)
        << c.name << " " << c.text;
}

TEST(PLBuilderSelectionsViewController, ThePlaceholderNamesTheParty) {
  struct Case {
    std::uint64_t type;
    const char* placeholder;
  };
  // Of these types only 101 asks for the responsible party; 0 and 5 share the repairer's text.
  for (const auto& c : std::vector<Case>{
           {101, "请输入责任方/关键字"}, {0, "请输入维修方/关键字"}, {5, "请输入维修方/关键字"}}) {
    BuilderScene s;
    s.open(c.type);
    EXPECT_NE(s.search(), nullptr) << c.type;
    EXPECT_EQ(s.chooser->navSearchView()->placeHolder(), c.placeholder);
    // Lets the background load finish before this case's scene is destroyed.
    s.waitForRows();
  }
}

TEST(PLBuilderSelectionsViewController, AChosenRowGoesBackToTheOpener) {
  BuilderScene s;
  std::shared_ptr<PLBuilderModel> chosen;
  s.chooser->backBlock = [&](const auto& builder) { chosen = builder; };
  s.open();
  s.waitForRows();
  // Row 2 is the third builder, "ABC装饰", whose ID is checked below. The tap alone must also close
  // the chooser and bring the navigation bar back.
  s.h.tapRow(s.chooser->tableView().get(), {0, 2});
  s.h.advance(0.5);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->ID, 203);
  EXPECT_NE(s.nav->topViewController(), s.chooser.get());
  EXPECT_FALSE(s.nav->isNavigationBarHidden());
}

}  // namespace
