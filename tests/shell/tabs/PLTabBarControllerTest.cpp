// The tab shell on the window's navigation stack, with tapped push messages arriving the way the
// push client hands them over (through the push service manager's notification).
#include "shell/tabs/PLTabBarController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "approvals/PLApproveDetailViewController.h"
#include "foundation/device/PLAppWatermark.h"
#include "foundation/device/PLPushServiceManager.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "missions/detail/PLMissionUnhandleADetailViewController.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/process/PLMissionProgressReportResultViewController.h"
#include "order_centre/PLHomeOrderCenterViewController.h"
#include "platform/device/PushClient.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/Animation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/tabs/PLCustomTabBar.h"
#include "tests/support/ui/Harness.h"
#include "workbench/PLMessageCenterListViewController.h"
#include "workbench/PLWorkBenchViewController.h"

namespace {

// Holds the harness by value and the shell and its stack by shared pointers, so that a test can
// let go of the shell while the application around it keeps running.
class TabShell : public ::testing::Test {
 protected:
  void SetUp() override {
    // The push service is set up before the shell is created, with an empty object for its
    // options. The messages tapped later travel through it to the shell.
    PLPushServiceManager::sharedPushServiceManager().initJPushService(os::Value::object());
    h.pump();
    shell = std::make_shared<PLTabBarController>(0);
    // The shell is the root of an outer stack, while each tab can have a navigation controller of
    // its own. Screens opened by messages land on this outer stack and so cover the tab bar.
    stack = std::make_shared<ui::NavigationController>(shell);
    h.setRoot(stack);
  }
  void signIn(const std::string& accountId) {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", accountId}});
    // Saving hands work to the info queue. Draining it makes sure the account is in place before a
    // message is checked against it.
    PLSingleton::shareInstance().infoQueue()->drain();
  }
  // The user taps a push message with these payload entries (absent ones left out).
  void tap(std::optional<std::string> type, std::optional<std::string> taskId,
           std::optional<std::string> id = std::nullopt,
           std::optional<std::string> reportId = std::nullopt) {
    // A missing entry is left out and not written as null or as an empty string, because the shell
    // treats an absent id differently from an empty one.
    os::Value payload = os::Value::object();
    if (type) payload["type"] = *type;
    if (taskId) payload["taskId"] = *taskId;
    if (id) payload["id"] = *id;
    if (reportId) payload["progressReportId"] = *reportId;
    // Fails at once if the push client did not take the message, so that a later "nothing opened"
    // cannot come from a message that was never delivered.
    ASSERT_TRUE(os::PushClient::shared().tap({payload}));
    h.advance(1);  // the animated push ends
  }
  // Brings the shell back to the front and sets both badge counts, the one on the application's
  // icon and the one kept by the push client. They are separate values, and the shell has to lower
  // them together.
  void reset(long badge) {
    stack->popToRootViewController(false);
    h.pump();
    ui::Application::shared().setApplicationIconBadgeNumber(badge);
    os::PushClient::shared().setBadge(badge);
  }
  ui::ViewController* opened() {
    // The shell itself is the bottom entry, so a stack of one means that no message has opened a
    // screen.
    return stack->viewControllers().size() > 1 ? stack->topViewController() : nullptr;
  }
  long badge() const { return ui::Application::shared().applicationIconBadgeNumber(); }

  Harness h;
  std::shared_ptr<PLTabBarController> shell;
  std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(TabShell, OpensOnTheWorkbenchUnderAHiddenBarWithItsOwnTabBar) {
  ASSERT_EQ(shell->viewControllers().size(), 3u);
  // SetUp asked for index 0, yet the workbench at index 1 is selected.
  EXPECT_EQ(shell->selectedIndex(), 1u);
  auto* workbench = dynamic_cast<ui::NavigationController*>(shell->selectedViewController());
  ASSERT_NE(workbench, nullptr);
  EXPECT_NE(dynamic_cast<PLWorkBenchViewController*>(workbench->topViewController()), nullptr);
  EXPECT_TRUE(stack->isNavigationBarHidden());
  for (const char* title : {"任务消息", "工作台", "我的"}) EXPECT_NE(h.button(title), nullptr);

  auto* bar = dynamic_cast<PLCustomTabBar*>(&shell->tabBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isTranslucent());
  EXPECT_DOUBLE_EQ(bar->layer().shadowOpacity(), 0.07);
  // The bar is opaque: the workbench ends at its top, its list with it.
  h.pump();
  // Converting to a null view gives window coordinates, in which the bar, the tab's view and its
  // list can be compared although they have different parents.
  const double barTop = bar->convertRectTo(bar->bounds(), nullptr).minY();
  EXPECT_DOUBLE_EQ(workbench->view()->convertRectTo(workbench->view()->bounds(), nullptr).maxY(),
                   barTop);
  auto* list = h.find<ui::TableView>(
      [&](const ui::TableView& t) { return t.isDescendantOf(workbench->view().get()); });
  ASSERT_NE(list, nullptr);
  EXPECT_LE(list->convertRectTo(list->bounds(), nullptr).maxY(), barTop);
  // Whatever frame it is given, it keeps to the bottom of its container.
  const double bottom = shell->view()->bounds().height();
  // The frame given here would put the bar at 100 points from the top. Its height of 49 is kept,
  // but its bottom edge must move to that of the container.
  bar->setFrame(ui::Rect(0, 100, 375, 49));
  EXPECT_DOUBLE_EQ(bar->frame().maxY(), bottom);
  EXPECT_DOUBLE_EQ(bar->frame().height(), 49);
}

TEST_F(TabShell, EachTypeOpensItsScreenWithItsValuesAndLowersTheBadgeAsItsRowSays) {
  signIn("12");
  struct Case {
    std::optional<std::string> type, taskId, reportId;
    std::function<bool(ui::ViewController*)> opens;  // nullptr: nothing opens
    long badgeAfter;                                 // from 3
  };
  // Builds a check for the mission detail screen with a given task. The pointer is captured by
  // value and refers to a string literal, so the check can be stored in the table and run later.
  auto detail = [](const char* task) {
    return [task](ui::ViewController* vc) {
      auto* d = dynamic_cast<PLMissionDetailViewController*>(vc);
      return d && d->taskID() == task;
    };
  };
  auto taskList = [](ui::ViewController* vc) {
    return dynamic_cast<PLTaskViewController*>(vc) != nullptr;
  };
  // Each case starts with a badge of 3. Types that open a screen lower it to 2, except type 4,
  // which opens the message list and leaves it at 3. Unknown, unreadable and missing types open
  // nothing and leave the badge alone.
  const std::vector<Case> cases = {
      {"1", "T1", {}, detail("T1"), 2},
      {"5", "T5", {}, detail("T5"), 2},
      {"7", "T7", {}, detail("T7"), 2},
      {"2", "T2", "R2",
       [](ui::ViewController* vc) {
         auto* r = dynamic_cast<PLMissionProgressReportResultViewController*>(vc);
         return r && r->taskId() == "T2" && r->reportId() == "R2";
       },
       2},
      {"3",
       "T3",
       {},
       [](ui::ViewController* vc) {
         auto* a = dynamic_cast<PLMissionUnhandleADetailViewController*>(vc);
         return a && a->taskID() == "T3";
       },
       2},
      {"3",
       {},
       {},
       [](ui::ViewController* vc) {
         auto* a = dynamic_cast<PLMissionUnhandleADetailViewController*>(vc);
         // Without a taskId the screen still opens, and its task is the text "(null)" and not an
         // empty string.
         return a && a->taskID() == "(null)";
       },
       2},
      {"4",
       "T4",
       {},
       [](ui::ViewController* vc) {
         return dynamic_cast<PLMessageCenterListViewController*>(vc) &&
                vc->hidesBottomBarWhenPushed();
       },
       3},
      {"6",
       {},
       {},
       [](ui::ViewController* vc) {
         return dynamic_cast<PLHomeOrderCenterViewController*>(vc) != nullptr;
       },
       2},
      {"9",
       "12",
       {},
       [](ui::ViewController* vc) {
         auto* a = dynamic_cast<PLApproveDetailViewController*>(vc);
         // Here the taskId is read as a number, so the text "12" becomes 12.
         return a && a->problemId() == 12 && a->VCType() == 1;
       },
       2},
      {"9",
       {},
       {},
       [](ui::ViewController* vc) {
         auto* a = dynamic_cast<PLApproveDetailViewController*>(vc);
         // A missing taskId becomes 0 for this screen, unlike the text that type 3 gets.
         return a && a->problemId() == 0 && a->VCType() == 1;
       },
       2},
      {"10", {}, {}, taskList, 2},
      {"11", {}, {}, taskList, 2},
      {"12", {}, {}, taskList, 2},
      {"13", {}, {}, taskList, 2},
      {"14", {}, {}, taskList, 2},
      {"0", "T", {}, nullptr, 3},
      {"8", "T", {}, nullptr, 3},
      {"15", "T", {}, nullptr, 3},
      {"-1", "T", {}, nullptr, 3},
      {"abc", "T", {}, nullptr, 3},
      {{}, "T", {}, nullptr, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + c.type.value_or("nil") + ", task " + c.taskId.value_or("nil"));
    reset(3);
    tap(c.type, c.taskId, std::nullopt, c.reportId);
    if (c.opens) {
      // Nothing opened means a null pointer here. The checks cast it first, and a cast of null
      // stays null, so such a case fails cleanly without crashing.
      EXPECT_TRUE(c.opens(opened()));
      EXPECT_EQ(h.visibleController(), opened());  // over the tabs
    } else {
      EXPECT_EQ(opened(), nullptr);
    }
    EXPECT_EQ(badge(), c.badgeAfter);
    // The push client's own count has to match the icon's in each case, also where neither
    // changes.
    EXPECT_EQ(os::PushClient::shared().badge(), c.badgeAfter);
  }
}

TEST_F(TabShell, OnlyMessagesListingTheSignedInAccountAsAWholeIdAreRouted) {
  struct Case {
    std::optional<std::string> account;  // nullopt: nobody signed in
    std::optional<std::string> id;
    bool routed;
  };
  // An absent id is for everyone, even with nobody signed in, while an empty one is for nobody.
  // Otherwise the account must stand in the text as a whole id: "7,12,30", the JSON list and the
  // full-width comma all match 12. "3125" only contains its digits, and in "12-3", "A12" and
  // "用户12" other characters are joined to it.
  const Case cases[] = {
      {"12", std::nullopt, true},
      {"12", "12", true},
      {"12", "7,12,30", true},
      {"12", "[\"12\"]", true},
      {"12", "", false},
      {"12", "99", false},
      {"12", "3125", false},
      {"12", "12-3", false},
      {"12", "A12", false},
      {"12", "用户12", false},
      {"12", "12，30", true},
      {std::nullopt, "12", false},
      {std::nullopt, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("account " + c.account.value_or("none") + ", id " + c.id.value_or("nil"));
    // The user is cleared first, because the cases without an account would otherwise still have
    // the one from the case before.
    PLSingleton::shareInstance().setUser(nullptr);
    if (c.account) signIn(*c.account);
    reset(3);
    tap("1", "T1", c.id);
    EXPECT_EQ(opened() != nullptr, c.routed);
    // Type 1 lowers the badge by one from 3. The account check decides only about opening the
    // screen, not about the count.
    EXPECT_EQ(badge(), 2);  // lowered either way
  }
}

TEST_F(TabShell, TheBadgeNeverGoesBelowZero) {
  signIn("12");
  // The first id is absent and its message is routed; the second lists another account and is not.
  // Both lower the badge, so both ways have to stop at zero.
  for (auto id : {std::optional<std::string>(), std::optional<std::string>("99")}) {
    reset(0);
    tap("1", "T1", id);
    EXPECT_EQ(badge(), 0);
    EXPECT_EQ(os::PushClient::shared().badge(), 0);
  }
}

TEST_F(TabShell, AShellThatIsGoneRoutesNothing) {
  signIn("12");
  // Watches the shell without owning it, so the test can prove that it is gone before the message
  // arrives.
  std::weak_ptr<PLTabBarController> weak = shell;
  auto other = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  // The window holds the old stack, and the stack holds the shell. The root is replaced first,
  // then the test's own two pointers are dropped, and after that nothing may keep the shell alive.
  h.setRoot(other);
  shell.reset();
  stack.reset();
  ASSERT_TRUE(weak.expired());
  ui::Application::shared().setApplicationIconBadgeNumber(3);
  ASSERT_TRUE(os::PushClient::shared().tap({os::Value{{"type", "1"}, {"taskId", "T1"}}}));
  h.advance(1);
  EXPECT_EQ(other->viewControllers().size(), 1u);
  // The badge stays at 3 because lowering it is the shell's work, and there is no shell left to do
  // it. The push client still accepts the message.
  EXPECT_EQ(ui::Application::shared().applicationIconBadgeNumber(), 3);
}

// Stands outside the fixture and brings its own harness, since the fixture would already have
// created a shell with an index of its own. The shells are never put on screen, so the selection
// has to be right after construction.
TEST(TabShellOpening, WhateverIndexIsGivenTheShellOpensOnTheWorkbench) {
  Harness h;
  for (std::int64_t index : {0, 1, 2}) {
    auto shell = std::make_shared<PLTabBarController>(index);
    EXPECT_EQ(shell->selectedIndex(), 1u) << index;
  }
}

TEST_F(TabShell, ATabBouncesWhenItIsNotTheOneThatBouncedLast) {
  auto& bar = shell->tabBar();
  // Finds a tab's button through its bar item and counts the animations on its layer. Items and
  // tabs are in the same order, so index 2 is the third tab.
  auto bounces = [&](size_t tab) {
    return bar.buttonForItem(bar.items()[tab].get())->layer().animationKeys().size();
  };
  struct Step {
    const char* tap;
    std::vector<size_t> bouncing;  // per tab, animations on its button after the tap
  };
  // The first tap starts a bounce on tab 0. The second tap on the same tab adds none, so the count
  // stays at 1. The third starts one on tab 2 while the first is still running, as no time has
  // passed, which gives 1, 0, 1.
  const Step steps[] = {
      {"任务消息", {1, 0, 0}},
      {"任务消息", {1, 0, 0}},
      {"我的", {1, 0, 1}},
  };
  for (const Step& step : steps) {
    h.tap(h.button(step.tap));
    // A tab's first page asks the back-end under a loading cover that also covers the tab bar;
    // its answer must be in before the next tap (no virtual time passes, the bounce still runs).
    ASSERT_TRUE(
        os::MainQueue::runUntil([] { return os::UrlSession::shared().transfersInFlight() == 0; }));
    h.pump();
    EXPECT_EQ((std::vector<size_t>{bounces(0), bounces(1), bounces(2)}), step.bouncing) << step.tap;
  }
  auto* button = bar.buttonForItem(bar.items()[2].get());
  // The third tab has exactly one animation at this point, so the first key is the bounce.
  auto bounce = std::dynamic_pointer_cast<ui::BasicAnimation>(
      button->layer().animationForKey(button->layer().animationKeys().front()));
  ASSERT_NE(bounce, nullptr);
  EXPECT_EQ(bounce->keyPath, "transform.scale");
  // The animation's ends are variants, and std::get throws on the wrong type. Asserting the type
  // first turns that into a plain test failure.
  ASSERT_TRUE(std::holds_alternative<double>(bounce->fromValue));
  ASSERT_TRUE(std::holds_alternative<double>(bounce->toValue));
  EXPECT_DOUBLE_EQ(std::get<double>(bounce->fromValue), 1.1);
  EXPECT_DOUBLE_EQ(std::get<double>(bounce->toValue), 0.9);
  EXPECT_DOUBLE_EQ(bounce->duration, 0.2);
  EXPECT_EQ(bounce->timingFunction, "easeInEaseOut");
  // The bounce lasts 0.2 s, so after 0.3 s it has ended and must be gone from the layer.
  h.advance(0.3);
  EXPECT_EQ(bounces(2), 0u);
}

TEST_F(TabShell, TabsShowTheirOwnTitleColoursAndFont) {
  // The shell opens on the workbench. Choosing another tab shows both changes at once: the new tab
  // takes the selected colour and the workbench goes back to grey.
  h.tap(h.button("我的"));
  struct Case {
    const char* title;
    const char* colour;
  };
  for (const Case& c :
       {Case{"任务消息", "#B4B4B4"}, Case{"工作台", "#B4B4B4"}, Case{"我的", "#00BA91"}}) {
    auto* button = h.button(c.title);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->currentTitleColor(), PLColorFromHex(c.colour)) << c.title;
    EXPECT_EQ(button->titleLabel().font().name(), "PingFangSC-Regular") << c.title;
    EXPECT_DOUBLE_EQ(button->titleLabel().font().pointSize(), 12) << c.title;
  }
}

TEST(TabShellWatermark, ShowsTheMaskedPhoneAndTheTimeOfTheFirstAppearance) {
  Harness h;
  // The time zone and the clock are set before the shell appears, because its first appearance
  // fixes the time in the text. The date is chosen at the turn of the year: a week-based year
  // would give 25 where the calendar year gives 24.
  os::Clock::setTimeZone("Asia/Shanghai");
  os::Clock::setVirtualNow(1735525800);  // 2024-12-30 10:30 there, in week 1 of 2025
  PLSingleton::shareInstance().saveUserInfo({{"accountId", "1"}, {"phone", "13812348000"}});
  PLSingleton::shareInstance().infoQueue()->drain();
  auto shell = std::make_shared<PLTabBarController>(0);
  auto stack = std::make_shared<ui::NavigationController>(shell);
  h.setRoot(stack);
  h.pump();

  auto overlay = [&]() -> std::shared_ptr<const ui::Image> {
    // Goes through the window's subviews from the topmost down and takes the first background made
    // of a pattern image. Null means that there is no watermark.
    for (auto it = h.window->subviews().rbegin(); it != h.window->subviews().rend(); ++it)
      if (auto image = (*it)->backgroundColor().patternImage()) return image;
    return nullptr;
  };
  PLWatermarkModel expected;
  // The phone number with its middle four digits masked, "138****8000", is followed directly by
  // the time as year, month, day, hour and minute in two digits each: 24 12 30 10 30.
  expected.text = "138****80002412301030";
  expected.fontSize = 10;
  expected.fontKerning = 1;
  expected.fontColor = ui::Color::gray().withAlpha(0.2);
  expected.rotatingAngle = -45;
  expected.columns = 3;
  expected.rows = 5;
  // The expected tile is drawn by the application's own watermark code, so the comparison covers
  // the text and the settings handed to it, not the drawing itself.
  const auto tile =
      PLAppWatermark::rotatedImage(*PLAppWatermark::watemarkWithModel(expected), expected);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->pixels(), tile->pixels());

  // Later appearances keep the first one's time.
  os::Clock::advance(120);
  // Covering the shell and uncovering it makes it appear a second time. The clock is two minutes
  // on by then, so a text made anew would end in 1032 and its pixels would differ.
  stack->pushViewController(std::make_shared<ui::ViewController>(), false);
  h.pump();
  stack->popViewController(false);
  h.pump();
  EXPECT_EQ(overlay()->pixels(), tile->pixels());
}

}  // namespace
