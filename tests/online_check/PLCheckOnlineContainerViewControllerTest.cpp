// The online check's entry: a tab strip in the bar over the formal-delivery and site-opening
// batch lists, and the "more" menu of the selected tab's list.
#include "online_check/PLCheckOnlineContainerViewController.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

namespace {

// Both tabs' lists ask this same path. The recordType in the request body tells which list was
// asking.
constexpr const char* kContainerListPath = "app/hi/hiManage/getHiBatchByAppAccount";

// Signs in and scripts the list reply before the container is shown, because showing it already
// sends the first list's request. The constructor returns only once that answer has been taken in,
// so each test starts from a settled first tab.
struct ContainerScene {
  ContainerScene() {
    signInUser("501");
    h.backend.reply(kContainerListPath, R"({"success":1,"result":{}})");
    // The registry makes the object from its class name as a plain view controller. The cast gives
    // null if it is of another class, which the check below reports.
    container = std::dynamic_pointer_cast<PLCheckOnlineContainerViewController>(
        os::ClassRegistry::shared().create<ui::ViewController>(
            "PLCheckOnlineContainerViewController"));
    EXPECT_NE(container, nullptr);
    h.setRoot(std::make_shared<ui::NavigationController>(container));
    settle();
  }
  void settle() {
    // The first pump lets pending work send its requests, and the last one lets the screen act on
    // the answers.
    h.pump();
    EXPECT_TRUE(waitUntilQuiet(h.backend));
    h.pump();
  }
  // The record types the lists asked for, in order.
  std::vector<std::string> askedTypes() {
    std::vector<std::string> out;
    for (const auto& r : h.backend.requests(kContainerListPath)) {
      const auto at = r.body.find("recordType=");
      // "recordType=" is 11 characters long, so a body with "recordType=3" gives "3". Just one
      // character is taken, which fits the one-digit types used here. A request without the field
      // still adds an empty entry, so none goes uncounted.
      out.push_back(at == std::string::npos ? "" : r.body.substr(at + 11, 1));
    }
    return out;
  }
  bool shows(int64_t index) {
    // A list that has not been made yet is null and counts as not shown.
    auto list = container->listAtIndex(index);
    return list && h.isVisible(list->listView().get());
  }

  // Members are destroyed in reverse order, so the resources outlive the harness and the
  // container.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLCheckOnlineContainerViewController> container;
};

TEST(PLCheckOnlineContainerViewController, OpensOnFormalDeliveryWithItsStripInTheBar) {
  ContainerScene s;
  auto& strip = *s.container->segmentedView();
  EXPECT_EQ(s.container->navigationItem().titleView(), s.container->segmentedView());
  EXPECT_EQ(strip.bounds().size, (ui::Size{200, 44}));
  EXPECT_EQ(strip.titles(), (std::vector<std::string>{"正式交付", "工地开放"}));
  EXPECT_EQ(strip.selectedIndex(), 0);
  EXPECT_EQ(s.container->selectedIndex(), 0);
  EXPECT_EQ(strip.itemAtIndex(0)->currentTitleColor(), PLColorFromHex(std::string("#000000")));
  EXPECT_EQ(strip.itemAtIndex(1)->currentTitleColor(), PLColorFromHex(std::string("#C8C8C8")));
  EXPECT_DOUBLE_EQ(strip.indicatorLine().frame().width(), 16);
  EXPECT_EQ(strip.indicatorLine().backgroundColor(), PLColorFromHex(std::string("#00BA91")));
  EXPECT_TRUE(s.shows(0));
  EXPECT_EQ(s.container->listAtIndex(0)->houseType(), 3);
  // The second list is made only when its tab is first selected, so at the start only type 3 has
  // been asked for.
  EXPECT_EQ(s.container->listAtIndex(1), nullptr);
  EXPECT_EQ(s.askedTypes(), std::vector<std::string>{"3"});
}

TEST(PLCheckOnlineContainerViewController, ATapOrASwipeSelectsTheTabAndShowsItsList) {
  ContainerScene s;
  s.h.tap(s.container->segmentedView()->itemAtIndex(1));
  s.settle();
  EXPECT_EQ(s.container->selectedIndex(), 1);
  EXPECT_TRUE(s.shows(1));
  EXPECT_FALSE(s.shows(0));
  // The tab's index and its record type are different numbers: tab 0 lists type 3 and tab 1 lists
  // type 1.
  EXPECT_EQ(s.container->listAtIndex(1)->houseType(), 1);
  EXPECT_EQ(s.askedTypes(), (std::vector<std::string>{"3", "1"}));

  // The drag moves the pages and not the strip, so the strip and the container both have to follow
  // the scrolling.
  s.h.dragScrollView(&s.container->listContainerView()->scrollView(), {300, 0});
  s.settle();
  EXPECT_EQ(s.container->selectedIndex(), 0);
  EXPECT_EQ(s.container->segmentedView()->selectedIndex(), 0);
  EXPECT_TRUE(s.shows(0));
  // A list once made stays: swiping back asks nothing new.
  EXPECT_EQ(s.askedTypes(), (std::vector<std::string>{"3", "1"}));
}

TEST(PLCheckOnlineContainerViewController, MoreOpensTheMenuOfTheSelectedTabsListUnderTheButton) {
  for (const int64_t tab : {0, 1}) {
    SCOPED_TRACE(tab);
    // A new scene for each tab keeps the menu of one pass from being found in the next.
    ContainerScene s;
    if (tab == 1) {
      s.h.tap(s.container->segmentedView()->itemAtIndex(1));
      s.settle();
    }
    s.h.tap(s.container->moreButton());
    s.h.pump();
    auto* menu = s.h.find<PLHouseAllUpDownPoperView>();
    ASSERT_NE(menu, nullptr);
    auto window = ui::Application::shared().keyWindowPtr();
    auto& button = *s.container->moreButton();
    const ui::Rect under = button.convertRectTo(button.bounds(), window.get());
    // The button and the menu have different parent views, so both are converted to window
    // coordinates first. The menu's top lies 10 below the button's bottom edge.
    EXPECT_DOUBLE_EQ(menu->convertRectTo(menu->bounds(), window.get()).minY(), under.maxY() + 10);
    // The menu belongs to that tab's list: with nothing to download it says so.
    s.h.tap(s.h.label("全部下载"));
    s.h.pump();
    EXPECT_EQ(s.h.toast(), "暂无需要下载的数据");
  }
}

}  // namespace
