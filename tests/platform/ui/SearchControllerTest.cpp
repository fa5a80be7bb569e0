// The search controller as a person uses it: the bar in a table's header starts the search when
// tapped, typing updates the results, and cancelling puts everything back.
#include "platform/ui/SearchController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TableView.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Rect;

// A screen with a table right of a 94-point column holding a button; the search bar is the
// table's header, and slides to the left edge while the search runs. It records every call of
// the search controller and the bar, in order.
struct SearchScreen : ui::ViewController,
                      ui::TableViewDataSource,
                      ui::SearchResultsUpdating,
                      ui::SearchControllerDelegate,
                      ui::SearchBarDelegate {
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<ui::Button> columnButton;
  std::shared_ptr<ui::SearchController> search;
  // Made together with the screen, since viewDidLoad hands it to the search controller.
  std::shared_ptr<ui::ViewController> results = std::make_shared<ui::ViewController>();
  std::vector<std::string> calls;
  int columnTaps = 0;
  // Read once in viewDidLoad, so it must be set before the view loads.
  bool dims = false;

  void viewDidLoad() override {
    setDefinesPresentationContext(true);
    // Ends at x = 94, where the table begins, so a tap on it tests the screen beside the table and
    // not the table itself.
    columnButton = std::make_shared<ui::Button>(ui::ButtonType::Custom, Rect(0, 300, 94, 60));
    columnButton->setTitle("column");
    // The screen owns the button, so the action captures a plain pointer; a shared one would keep
    // the screen alive in a cycle.
    columnButton->addAction([this](ui::Control&) { ++columnTaps; }, ui::TouchUpInside);
    view()->addSubview(columnButton);
    table = std::make_shared<ui::TableView>(Rect(94, 100, 281, 600));
    // Without the bars' inset the header rests at the table's top edge, which puts the bar at y =
    // 100.
    table->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
    table->setDataSource(self<SearchScreen>());
    view()->addSubview(table);
    search = std::make_shared<ui::SearchController>(results);
    search->setSearchResultsUpdater(self<SearchScreen>());
    search->setDelegate(self<SearchScreen>());
    search->setDimsBackgroundDuringPresentation(dims);
    search->searchBar()->setDelegate(self<SearchScreen>());
    search->searchBar()->setAutocorrectionType(ui::TextAutocorrectionType::No);
    // This is the bar's home: the search moves it into a container while it runs and returns it
    // here afterwards.
    table->setTableHeaderView(search->searchBar());
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 3; }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView&,
                                                           const ui::IndexPath&) override {
    return std::make_shared<ui::TableViewCell>();
  }
  void updateSearchResultsForSearchController(ui::SearchController& c) override {
    calls.push_back("update:" + c.searchBar()->text());
    // Every update reveals the results, including the one that activation causes, so a test that
    // wants them hidden must hide them after activating.
    c.searchResultsController()->view()->setHidden(false);
  }
  // Only notes the call; the presentation still goes ahead, as the willPresent that follows shows.
  void presentSearchController(ui::SearchController&) override { calls.push_back("present"); }
  // Where the bar's container stood before the screen slid it to the left edge.
  Rect containerAtPresent;
  void willPresentSearchController(ui::SearchController& c) override {
    calls.push_back("willPresent");
    // The frame must be saved before the next statement changes it. Only x moves, from 94 to 0; at
    // 94 a container 375 wide would reach to 469, past the right edge of the screen.
    containerAtPresent = c.searchBarContainer()->frame();
    c.searchBarContainer()->setFrame(Rect(0, containerAtPresent.minY(), containerAtPresent.width(),
                                          containerAtPresent.height()));
  }
  void didPresentSearchController(ui::SearchController&) override { calls.push_back("didPresent"); }
  void willDismissSearchController(ui::SearchController&) override {
    calls.push_back("willDismiss");
  }
  void didDismissSearchController(ui::SearchController&) override { calls.push_back("didDismiss"); }
  void textDidChange(ui::SearchBar&, const std::string& text) override {
    calls.push_back("text:" + text);
  }
  void searchBarSearchButtonClicked(ui::SearchBar&) override { calls.push_back("search"); }
};

struct SearchScene {
  explicit SearchScene(bool dims = false) {
    // Must come before setRoot, which loads the view and with it the search controller.
    screen->dims = dims;
    h.setRoot(screen);
  }
  // Usable once the view has loaded, because viewDidLoad creates the search controller.
  ui::SearchBar& bar() { return *screen->search->searchBar(); }
  ScreenHarness h;
  std::shared_ptr<SearchScreen> screen = std::make_shared<SearchScreen>();
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(SearchController, TypingInTheBarStartsTheSearchAndUpdatesOnEveryChange) {
  SearchScene s;
  EXPECT_EQ(s.bar().autocorrectionType(), ui::TextAutocorrectionType::No);
  s.h.type(&s.bar().searchField(), "ab");
  EXPECT_TRUE(s.screen->search->isActive());
  // The first update has empty text because it belongs to the activation, before any letter
  // arrives. After that, each letter reaches the results updater first and the bar's delegate
  // second.
  EXPECT_EQ(s.screen->calls, (Calls{"present", "willPresent", "didPresent", "update:", "update:a",
                                    "text:a", "update:ab", "text:ab"}));
  // The bar keeps its place, in a container as wide as the screen, over the results.
  auto* container = s.screen->search->searchBarContainer();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(s.bar().superview(), container);
  // The container starts at the table's corner, (94, 100), but already has the full width of 375
  // and not the table's 281.
  EXPECT_EQ(s.screen->containerAtPresent, Rect(94, 100, 375, ui::SearchBar::kHeight));
  EXPECT_TRUE(s.h.isVisible(&s.bar().cancelButton()));
  EXPECT_TRUE(s.h.isVisible(s.screen->results->view().get()));
  EXPECT_TRUE(s.bar().searchField().isEditing());
  // Return is reported to the bar's delegate as the last call, with no further update after it.
  s.h.pressReturn(&s.bar().searchField());
  EXPECT_EQ(s.screen->calls.back(), "search");
}

TEST(SearchController, CancelPutsTheBarBackEmpty) {
  SearchScene s;
  s.h.type(&s.bar().searchField(), "x");
  // Drops the calls made while starting and typing, so the comparison below covers the
  // cancellation alone.
  s.screen->calls.clear();
  s.h.tap(s.h.button("取消"));
  EXPECT_FALSE(s.screen->search->isActive());
  // The text is emptied too, yet neither an update nor a text change is reported for it.
  EXPECT_EQ(s.screen->calls, (Calls{"willDismiss", "didDismiss"}));
  // Being the header and being inside the table are separate facts, so both are checked: the bar
  // has left the container and the table still treats it as its header.
  EXPECT_EQ(s.bar().superview(), s.screen->table.get());
  EXPECT_EQ(s.screen->table->tableHeaderView(), &s.bar());
  EXPECT_EQ(s.bar().text(), "");
  EXPECT_FALSE(s.bar().searchField().isEditing());
  EXPECT_FALSE(s.bar().showsCancelButton());
  EXPECT_FALSE(s.h.isVisible(s.screen->results->view().get()));
  // The search can start again.
  s.h.type(&s.bar().searchField(), "y");
  EXPECT_TRUE(s.screen->search->isActive());
}

TEST(SearchController, DimmingDecidesWhetherTheScreenBelowStaysUsable) {
  {
    SearchScene s(false);
    s.screen->search->setActive(true);
    s.screen->results->view()->setHidden(true);  // nothing found yet
    // With the results hidden and no dimming, the touch passes through the search to the button,
    // and the search goes on.
    s.h.tap(s.screen->columnButton);
    EXPECT_EQ(s.screen->columnTaps, 1);
    EXPECT_TRUE(s.screen->search->isActive());
  }
  {
    SearchScene s(true);
    s.screen->search->setActive(true);
    s.screen->results->view()->setHidden(true);
    s.h.pump();
    // The first subview is the one furthest back, behind the results and the bar.
    auto backdrop = s.screen->search->view()->subviews().front();
    // The point (47, 30) is the middle of the 94 x 60 button, converted into the search view's
    // coordinates. The backdrop has to cover it for dimming to keep touches from the column.
    EXPECT_TRUE(backdrop->frame().contains(
        s.screen->columnButton->convertPointTo(ui::Point{47, 30}, s.screen->search->view().get())));
    s.h.tap(backdrop);
    EXPECT_EQ(s.screen->columnTaps, 0);
    EXPECT_FALSE(s.screen->search->isActive()) << "a tap on the backdrop ends the search";
  }
}

TEST(SearchController, DeactivatingInCodeTellsTheDelegateOnce) {
  SearchScene s;
  // Deactivating an idle search is a no-op, with no delegate calls.
  s.screen->search->setActive(false);
  EXPECT_TRUE(s.screen->calls.empty()) << "not active: nothing to dismiss";
  s.screen->search->setActive(true);
  s.screen->search->setActive(true);
  // Clears the calls of the activation, so that only the dismissal is compared.
  s.screen->calls.clear();
  s.screen->search->setActive(false);
  // The search is already inactive, so the repeated call adds no second pair of dismissal calls.
  s.screen->search->setActive(false);
  EXPECT_EQ(s.screen->calls, (Calls{"willDismiss", "didDismiss"}));
}
