#include "app/host/HostScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/host/DemoServers.h"
#include "app/host/PageImages.h"
#include "app/host/PageInput.h"
#include "app/host/ViewTreeWriter.h"
#include "approvals/quote/PLApprovalQuoteViewController.h"
#include "approvals/quote/PLSelectTaxRateView.h"
#include "customers/info_file/address/PLAddressSelectionPopView.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "online_check/PLCheckOnlinePositionSelectViewController.h"
#include "online_check/PLCheckOnlineResourceListViewController.h"
#include "order_centre/PLChampionRankingAlertView.h"
#include "order_centre/PLHomeMonthFinishOrderView.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/ViewController.h"
#include "rectification/PLProblemSendOrderViewController.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "tests/app/host/HostScene.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"

namespace {

// The screens answer from the demo back-end, as in the page.
class HostScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    signInUser("demo-0001");
    PLHTTPManager::shareManager().setBaseUrl(demo.backend().baseUrl());
  }
  void TearDown() override { EXPECT_TRUE(waitUntilQuiet()); }

  // Opens every menu entry in menu order over a stack whose bar is hidden, as the workbench hides
  // it, closing a sheet an entry presents; `after` then does what a person does with the entry.
  std::shared_ptr<ui::NavigationController> stackEveryEntry(
      const std::function<void(const HostScreen&)>& after = nullptr) {
    auto stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    stack->setNavigationBarHidden(true, false);
    h.setRoot(stack);
    for (const auto& entry : HostScreens::entries()) {
      SCOPED_TRACE(entry.caption);
      EXPECT_EQ(HostScreens::open(entry.className, entry.caption), "");
      h.advance(1);
      EXPECT_TRUE(waitUntilQuiet());
      for (ui::ViewController* c = stack.get(); c; c = c->presentedViewController().get())
        if (c->presentedViewController()) {
          c->dismiss(false);
          h.pump();
          break;
        }
      if (after) after(entry);
    }
    return stack;
  }

  // Opens the order pool over the `stacked` screens and lets its countdowns tick.
  void openThePool(const ui::NavigationController& stack, size_t stacked) {
    ASSERT_EQ(HostScreens::open("PLHomeScambleCenterViewController"), "");
    h.advance(1);
    EXPECT_TRUE(waitUntilQuiet());
    ASSERT_EQ(stack.viewControllers().size(), stacked + 1);
    h.advance(2.5);
  }

  // Goes back to the stack's first screen.
  void popEverything(ui::NavigationController& stack) {
    while (stack.viewControllers().size() > 1) {
      stack.popViewController(false);
      h.advance(0.5);
    }
    EXPECT_TRUE(waitUntilQuiet());
  }

  Harness h;
  DemoServers demo{host_scene::demoDir()};
};

// A renamed or unregistered screen fails here: every entry is created by its name, goes on the
// stack that shows, and the back step leaves the screen that was there before.
TEST_F(HostScreensTest, EveryEntryOpensOverTheShownStackAndGoesBack) {
  for (const auto& entry : HostScreens::entries()) {
    if (HostScreens::isPopup(entry.className)) continue;
    SCOPED_TRACE(entry.className);
    // A stack of its own: what one screen leaves over the window does not reach the next.
    auto below = std::make_shared<ui::ViewController>();
    auto stack = std::make_shared<ui::NavigationController>(below);
    h.setRoot(stack);
    EXPECT_FALSE(entry.caption.empty());
    ASSERT_TRUE(os::ClassRegistry::shared().exists(entry.className));
    ASSERT_EQ(HostScreens::open(entry.className), "");
    h.advance(1);  // the animated push ends
    if (entry.ownStack) {
      // Presented in a stack of its own, which goes as a whole.
      auto own =
          std::dynamic_pointer_cast<ui::NavigationController>(stack->presentedViewController());
      ASSERT_NE(own, nullptr);
      ASSERT_EQ(own->viewControllers().size(), 1u);
      EXPECT_TRUE(
          os::ClassRegistry::shared().isMemberOfClass(*own->topViewController(), entry.className));
      EXPECT_TRUE(waitUntilQuiet());
      own->dismiss(true);
      h.advance(1);
      EXPECT_EQ(stack->presentedViewController(), nullptr);
      EXPECT_EQ(stack->topViewController(), below.get());
      continue;
    }
    ASSERT_EQ(stack->viewControllers().size(), 2u);
    EXPECT_TRUE(
        os::ClassRegistry::shared().isMemberOfClass(*stack->topViewController(), entry.className));
    EXPECT_TRUE(waitUntilQuiet());
    stack->popViewController(true);
    h.advance(1);
    EXPECT_EQ(stack->topViewController(), below.get());
  }
}

// The workbench hides its bar. An entry opened over it shows the bar, unless the screen draws a
// top of its own, and the bar's left button takes it back. The training course's only way back
// is inside its web page, which the host does not draw: the page's back tool takes it back.
TEST_F(HostScreensTest, OverTheWorkbenchEveryEntryHasABarAndAWayBack) {
  const std::set<std::string> ownTop = {"PLPersonalVideoViewController",
                                        "PLHouseHomeViewController", "PLUIBaseTableViewController",
                                        "PLUIListViewController"};
  for (const auto& entry : HostScreens::entries()) {
    if (HostScreens::isPopup(entry.className)) continue;
    SCOPED_TRACE(entry.caption);
    auto below = std::make_shared<ui::ViewController>();
    auto stack = std::make_shared<ui::NavigationController>(below);
    stack->setNavigationBarHidden(true, false);
    h.setRoot(stack);
    ASSERT_EQ(HostScreens::open(entry.className, entry.caption), "");
    h.advance(1);
    EXPECT_TRUE(waitUntilQuiet());
    h.advance(1);
    EXPECT_EQ(stack->isNavigationBarHidden(), ownTop.count(entry.className) > 0);
    if (ownTop.count(entry.className)) {
      // Their way back is on the screen's own top (the training course's inside its page): the
      // page's back tool stands in for it.
      EXPECT_EQ(HostScreens::back(), "");
    } else {
      auto* top = stack->topViewController();
      ASSERT_NE(top, nullptr);
      // The screen's own left button, or the bar's back button, sends what a tap sends. (Not
      // tapped: over a bare stack a full-window view of the process covers the bar here.)
      const auto& left = top->navigationItem().leftBarButtonItems();
      const ui::View* bar = &stack->navigationBar();
      const ui::View* back =
          left.empty() ? static_cast<const ui::View*>(h.find<ui::Label>([bar](const ui::Label& l) {
            return l.text() == "返回" && l.isDescendantOf(bar);
          }))
                       : left.front()->view().get();
      ASSERT_NE(back, nullptr);
      const ui::Control* button = nullptr;
      for (const ui::View* v = back; v && !button; v = v->superview())
        button = dynamic_cast<const ui::Control*>(v);
      ASSERT_NE(button, nullptr);
      const_cast<ui::Control*>(button)->sendActionsForControlEvents(ui::TouchUpInside);
    }
    h.advance(1);
    // A screen that asks first whether its edits may go (the quote item entry asks every time)
    // is answered as by a person who means to leave.
    if (const auto actions = h.alertActions();
        std::find(actions.begin(), actions.end(), "退出") != actions.end())
      h.tapAlert("退出");
    h.advance(1);
    EXPECT_EQ(stack->topViewController(), below.get());
  }
}

// The sequence a person runs through the menu: every entry opened in menu order over one stack
// whose bar the workbench hid, each left on it, then the order pool with its countdowns opened
// again and left by its bar's back while the countdowns tick, then everything below it popped.
TEST_F(HostScreensTest, EveryEntryStackedThenTheOrderPoolLeft) {
  // A sheet (the position chooser) is closed again; pop-up views stay on the window.
  auto stack = stackEveryEntry();
  const size_t stacked = stack->viewControllers().size();
  openThePool(*stack, stacked);
  EXPECT_EQ(HostScreens::back(), "");
  h.advance(3);
  EXPECT_EQ(stack->viewControllers().size(), stacked);
  popEverything(*stack);
}

// The same sequence as a person now leaves it, each pop-up by its own word, then the order pool
// opened again and again while its countdowns tick, and left each time another way: by the back
// tool, by a swipe from the left edge, and by the back with a swipe that follows at once (which
// finds the pop still running and goes back no further).
TEST_F(HostScreensTest, EveryEntryStackedThenTheOrderPoolSwipedAway) {
  // Agreed to at the first start, as in the page: the home pages ask for it no more.
  os::UserDefaults::standard().setString(
      os::format("agreementReadFlag%@", PLString::versionString()), "1");
  const std::map<std::string, std::string> popupWords = {{"PLHomeMonthFinishOrderView", " 确认"},
                                                         {"PLAddressSelectionPopView", "取消"}};
  auto stack = stackEveryEntry([&](const HostScreen& entry) {
    if (auto word = popupWords.find(entry.className); word != popupWords.end()) {
      h.tap(h.button(word->second));
      h.advance(0.5);
    } else if (auto* alert = h.find<PLChampionRankingAlertView>()) {
      h.tapAt(alert, {10, 10});
    }
  });
  ASSERT_EQ(h.find<PLHomeMonthFinishOrderView>(), nullptr);
  ASSERT_EQ(h.find<PLAddressSelectionPopView>(), nullptr);
  ASSERT_EQ(h.find<PLChampionRankingAlertView>(), nullptr);
  const size_t stacked = stack->viewControllers().size();
  const ui::Point edge{3, 400}, across{267, 400};
  struct Way {
    const char* name;
    std::function<void()> leave;
  };
  const Way ways[] = {
      {"the back tool", [] { EXPECT_EQ(HostScreens::back(), ""); }},
      {"a swipe", [&] { h.drag(edge, across, 0.25, 12); }},
      {"the back, then a swipe at once",
       [&] {
         EXPECT_EQ(HostScreens::back(), "");
         // The finger lands while the pop still runs (a person's drag would wait for it).
         auto touch = h.window->touchDown(edge);
         for (int i = 1; i <= 12; ++i) {
           h.advance(0.25 / 12);
           h.window->touchMove(touch, {edge.x + (across.x - edge.x) * i / 12, edge.y});
         }
         h.window->touchUp(touch);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    openThePool(*stack, stacked);
    way.leave();
    h.advance(3);
    EXPECT_TRUE(waitUntilQuiet());
    EXPECT_EQ(stack->viewControllers().size(), stacked);
  }
  popEverything(*stack);
}

// The page's back tool goes back one screen of the shown stack, or dismisses the presented stack
// at its first screen; with nothing to go back to it says so.
TEST_F(HostScreensTest, ThePageBackToolPopsOrDismisses) {
  auto below = std::make_shared<ui::ViewController>();
  auto stack = std::make_shared<ui::NavigationController>(below);
  h.setRoot(stack);
  EXPECT_NE(HostScreens::back(), "");
  stack->pushViewController(std::make_shared<ui::ViewController>(), false);
  h.pump();
  EXPECT_EQ(HostScreens::back(), "");
  h.advance(1);
  EXPECT_EQ(stack->topViewController(), below.get());

  auto presented =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  below->present(presented, false);
  h.pump();
  EXPECT_EQ(HostScreens::back(), "");
  h.advance(1);
  EXPECT_EQ(below->presentedViewController(), nullptr);
}

// An entry over a demo batch shows that batch while it and the screens it opens are up, and
// leaves the session's open batches (check-acceptance and second-line, with their controls) as
// they were once the person is back below it; the demo batch's files are none of the downloaded
// batches'.
TEST_F(HostScreensTest, AnEntryOverADemoBatchLeavesTheOpenBatchAsItWas) {
  auto below = std::make_shared<ui::ViewController>();
  auto stack = std::make_shared<ui::NavigationController>(below);
  h.setRoot(stack);
  auto& session = PLSingleton::shareInstance();
  auto open = PLUIBaseInfoModel::model();
  open->ID = 9002;
  open->db_file = std::string("demo/cka/db/9002.db");
  auto control = PLBatchControl::modelControl();
  auto rxOpen = PLRXBaseInfoModel::model();
  rxOpen->dbUrl = std::string("outer/cka/rx/rx_cka_batchId/9101/9102.db");
  auto rxControl = PLRXBatchControl::modelControl();
  auto sessionAsItWas = [&] {
    EXPECT_EQ(session.currentUIInfoModel(), open);
    EXPECT_EQ(session.batchControl(), control);
    EXPECT_EQ(session.currentRXInfoModel(), rxOpen);
    EXPECT_EQ(session.RXBatchControl(), rxControl);
  };
  int entries = 0;
  for (const auto& entry : HostScreens::entries()) {
    // The entries over the session's batches (the rectification lists ask the back-end).
    const bool rx = entry.caption.rfind("Second-line", 0) == 0;
    if (!rx && (entry.caption.rfind("Check-acceptance", 0) != 0 ||
                entry.caption.find("(demo batch)") == std::string::npos))
      continue;
    SCOPED_TRACE(entry.caption);
    ++entries;
    session.setCurrentUIInfoModel(open);
    session.setBatchControl(control);
    session.setCurrentRXInfoModel(rxOpen);
    session.setRXBatchControl(rxControl);
    ASSERT_EQ(HostScreens::open(entry.className, entry.caption), "");
    h.advance(1);
    EXPECT_TRUE(waitUntilQuiet());
    auto demoShown = [&] {
      if (rx) {
        ASSERT_NE(session.currentRXInfoModel(), nullptr);
        EXPECT_NE(session.currentRXInfoModel()->dbUrl, rxOpen->dbUrl);
        EXPECT_NE(session.RXBatchControl(), rxControl);
      } else {
        ASSERT_NE(session.currentUIInfoModel(), nullptr);
        EXPECT_NE(session.currentUIInfoModel()->ID, 9001);
        EXPECT_NE(session.currentUIInfoModel()->ID, 9002);
        EXPECT_NE(session.currentUIInfoModel()->path(), open->path());
        EXPECT_NE(session.batchControl(), control);
      }
    };
    demoShown();
    // A screen opened over the entry still works on the demo batch.
    stack->pushViewController(std::make_shared<ui::ViewController>(), true);
    h.advance(1);
    demoShown();
    EXPECT_EQ(HostScreens::back(), "");
    h.advance(1);
    demoShown();
    EXPECT_EQ(HostScreens::back(), "");
    h.advance(1);
    EXPECT_TRUE(waitUntilQuiet());
    ASSERT_EQ(stack->topViewController(), below.get());
    sessionAsItWas();
  }
  EXPECT_EQ(entries, 7);
}

// With no navigation stack shown the screen comes in one of its own, presented over the window.
TEST_F(HostScreensTest, WithoutAStackAnEntryIsPresentedInItsOwn) {
  const auto& entry = HostScreens::entries().front();
  auto alone = std::make_shared<ui::ViewController>();
  h.setRoot(alone);
  ASSERT_EQ(HostScreens::open(entry.className), "");
  h.advance(1);
  auto* own = dynamic_cast<ui::NavigationController*>(alone->presentedViewController().get());
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->viewControllers().size(), 1u);
  EXPECT_TRUE(
      os::ClassRegistry::shared().isMemberOfClass(*own->topViewController(), entry.className));
}

// A class with several entries opens the one whose caption was asked for.
TEST_F(HostScreensTest, TheCaptionPicksAmongEntriesOfOneClass) {
  struct Case {
    std::string caption;
    std::optional<std::string> status;
    std::uint64_t vcType;
  };
  for (const auto& c : {Case{"Rectification problems to recheck (demo batch)", "2", 0},
                        Case{"Rectification dispatch list (demo batch)", std::nullopt, 1},
                        Case{"Rectification send-order list (demo batch)", std::nullopt, 0}}) {
    SCOPED_TRACE(c.caption);
    auto stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h.setRoot(stack);
    ASSERT_EQ(HostScreens::open("PLProblemSendOrderViewController", c.caption), "");
    h.advance(1);
    EXPECT_TRUE(waitUntilQuiet());
    auto* list = dynamic_cast<PLProblemSendOrderViewController*>(stack->topViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->status, c.status);
    EXPECT_EQ(list->vcType, c.vcType);
    EXPECT_EQ(list->batchId(), 301);
  }
}

// The settlement quote runs in landscape: the screen turns, the page gets the landscape size and
// a click where the page draws the tax rate, beyond a portrait screen's width, reaches it. The
// opinion starts empty, so that neither decision sends words the person did not write. Going
// back turns the screen upright again.
TEST_F(HostScreensTest, TheSettlementQuoteShowsInLandscapeAndTakesClicksThere) {
  auto stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  h.setRoot(stack);
  ASSERT_EQ(HostScreens::open("PLApprovalQuoteViewController"), "");
  h.advance(1);
  EXPECT_TRUE(waitUntilQuiet());
  h.advance(1);
  auto* quote = dynamic_cast<PLApprovalQuoteViewController*>(stack->topViewController());
  ASSERT_NE(quote, nullptr);
  EXPECT_EQ(quote->approveTextField().text(), "");

  PageImages images;
  const os::Value tree = ViewTreeWriter(images).write();
  EXPECT_EQ(tree["width"], 812);
  EXPECT_EQ(tree["height"], 375);
  EXPECT_EQ(h.window->frame(), ui::Rect(0, 0, 812, 375));
  ui::Button& rate = quote->taxRateButton();
  const ui::Rect at = rate.convertRectTo(rate.bounds(), nullptr);
  EXPECT_GT(at.midX(), 375);
  EXPECT_LE(at.maxX(), 812);
  EXPECT_LE(ui::textWidth(rate.titleLabel().text(), rate.titleLabel().font()),
            rate.titleLabel().bounds().width() + 0.01);
  PageInput input;
  for (const char* phase : {"down", "up"})
    EXPECT_EQ(input.apply({{"type", phase}, {"x", at.midX()}, {"y", at.midY()}}), "");
  h.advance(PLSelectTaxRateView::kFadeDuration);
  EXPECT_NE(h.find<PLSelectTaxRateView>(), nullptr);

  stack->popViewController(false);
  h.advance(1);
  EXPECT_EQ(ViewTreeWriter(images).write()["width"], 375);
  EXPECT_EQ(h.window->frame(), ui::Rect(0, 0, 375, 812));
}

// A pop-up entry comes over whatever the window shows and leaves the stack as it was.
TEST_F(HostScreensTest, APopupEntryShowsOverTheWindow) {
  auto below = std::make_shared<ui::ViewController>();
  auto stack = std::make_shared<ui::NavigationController>(below);
  h.setRoot(stack);
  ASSERT_TRUE(HostScreens::isPopup("PLChampionRankingAlertView"));
  ASSERT_EQ(HostScreens::open("PLChampionRankingAlertView"), "");
  h.pump();
  auto* alert = h.find<PLChampionRankingAlertView>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->superview(), h.window.get());
  EXPECT_FALSE(alert->alertInfoLab().text().empty());
  EXPECT_EQ(stack->viewControllers().size(), 1u);
  h.tapAt(alert, {10, 10});
  EXPECT_EQ(h.find<PLChampionRankingAlertView>(), nullptr);
}

// The filter pop-up comes with demo titles below the navigation bar, item 0 chosen.
TEST_F(HostScreensTest, TheFilterPopupShowsDemoTitlesBelowTheBar) {
  auto stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  h.setRoot(stack);
  ASSERT_TRUE(HostScreens::isPopup("PLHomeMonthFinishOrderView"));
  ASSERT_EQ(HostScreens::open("PLHomeMonthFinishOrderView"), "");
  h.pump();
  auto* filter = h.find<PLHomeMonthFinishOrderView>();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->superview(), h.window.get());
  EXPECT_EQ(filter->frame().y(), 88);
  EXPECT_EQ(filter->orderCollectionView()->numberOfItemsInSection(0), 5);
  EXPECT_NE(h.label("全部"), nullptr);
  EXPECT_EQ(filter->dataSelectIndexs(), (std::vector<int64_t>{0}));
  EXPECT_EQ(stack->viewControllers().size(), 1u);
}

// Each pop-up entry is left as a person leaves it, by the pop-up's own closing word, and leaves
// the window as it found it.
TEST_F(HostScreensTest, EveryPopupEntryIsLeftByItsOwnWord) {
  struct Case {
    const char* className;
    const char* word;  // the button's title
    bool (*shown)(ScreenHarness&);
  };
  const Case cases[] = {
      {"PLHomeMonthFinishOrderView", " 确认",
       [](ScreenHarness& s) { return s.find<PLHomeMonthFinishOrderView>() != nullptr; }},
      {"PLAddressSelectionPopView", "取消",
       [](ScreenHarness& s) { return s.find<PLAddressSelectionPopView>() != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    auto stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h.setRoot(stack);
    const size_t before = h.window->subviews().size();
    ASSERT_EQ(HostScreens::open(c.className), "");
    h.advance(0.5);  // shown, its dimming faded in
    ASSERT_TRUE(c.shown(h));
    auto* word = h.button(c.word);
    ASSERT_NE(word, nullptr);
    h.tap(word);
    h.advance(0.5);  // faded out
    EXPECT_FALSE(c.shown(h));
    EXPECT_EQ(h.window->subviews().size(), before);
    EXPECT_EQ(stack->viewControllers().size(), 1u);
  }
}

TEST_F(HostScreensTest, ANameOutsideTheMenuOpensNothing) {
  auto below = std::make_shared<ui::ViewController>();
  auto stack = std::make_shared<ui::NavigationController>(below);
  h.setRoot(stack);
  // Registered, but reached by a route of the application: not the menu's to open.
  for (const char* name : {"PLNoSuchScreen", "PLLoginViewController", ""}) {
    SCOPED_TRACE(name);
    EXPECT_NE(HostScreens::open(name), "");
    h.pump();
    EXPECT_EQ(stack->viewControllers().size(), 1u);
  }
}

// The online check's chooser comes up as a sheet over the stack; its material grid is pushed.
TEST_F(HostScreensTest, TheOnlineCheckPiecesOpenAsTheRoomCheckShowsThem) {
  auto below = std::make_shared<ui::ViewController>();
  auto stack = std::make_shared<ui::NavigationController>(below);
  h.setRoot(stack);
  ASSERT_EQ(HostScreens::open("PLCheckOnlinePositionSelectViewController"), "");
  h.advance(0.3);
  auto sheet = below->presentedViewController() ? below->presentedViewController()
                                                : stack->presentedViewController();
  ASSERT_NE(std::dynamic_pointer_cast<PLCheckOnlinePositionSelectViewController>(sheet), nullptr);
  EXPECT_NE(h.label("选择部位"), nullptr);
  sheet->dismiss(false);
  h.pump();

  ASSERT_EQ(HostScreens::open("PLCheckOnlineResourceListViewController"), "");
  h.advance(0.5);
  auto* grid = dynamic_cast<PLCheckOnlineResourceListViewController*>(stack->topViewController());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->collectionView()->numberOfItemsInSection(0), 4);
  EXPECT_EQ(stack->viewControllers().size(), 2u);
}

// The task platform list hides the bar of the stack it is on each time it appears. Opened from
// the menu over the workbench (whose bar is hidden) it still shows its title 我的任务 on a bar,
// coming back from the task list it opens too, and the bar's back button takes it away.
TEST_F(HostScreensTest, TheTaskPlatformListShowsItsTitleAndItsBackButtonTakesItAway) {
  auto below = std::make_shared<ui::ViewController>();
  auto stack = std::make_shared<ui::NavigationController>(below);
  stack->setNavigationBarHidden(true, false);
  h.setRoot(stack);
  ASSERT_EQ(HostScreens::open("PLUIListViewController"), "");
  h.advance(1);
  EXPECT_TRUE(waitUntilQuiet());
  auto* shown = HostScreens::shownController();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(os::ClassRegistry::shared().isMemberOfClass(*shown, "PLUIListViewController"));
  ui::NavigationController* own = shown->navigationController();
  ASSERT_NE(own, nullptr);
  auto titleShown = [&] {
    return !own->isNavigationBarHidden() && h.find<ui::Label>([own](const ui::Label& l) {
      return l.text() == "我的任务" && l.isDescendantOf(&own->navigationBar());
    }) != nullptr;
  };
  EXPECT_TRUE(titleShown());

  // To the task list and back: the list still has its bar.
  auto* list = dynamic_cast<ui::TableViewController*>(shown);
  ASSERT_NE(list, nullptr);
  h.tapRow(list->tableView().get(), {0, 0});
  h.advance(1);
  EXPECT_TRUE(waitUntilQuiet());
  ASSERT_EQ(own->viewControllers().size(), 2u);
  own->popViewController(true);
  h.advance(1);
  EXPECT_TRUE(titleShown());

  const auto& left = shown->navigationItem().leftBarButtonItems();
  ASSERT_FALSE(left.empty());
  h.tap(left.front()->view().get());
  h.advance(1);
  EXPECT_EQ(stack->presentedViewController(), nullptr);
  EXPECT_EQ(stack->topViewController(), below.get());
}

}  // namespace
