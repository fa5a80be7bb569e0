/*
 * Follows a page container through its life on a navigation stack and checks what its page is told
 * and which view it shows. The recording pages write screen states and root events into one shared
 * log, so their order can be compared directly. A container renders its page when it comes on
 * screen, and a patch notification makes the visible one throw its page away and render anew. A
 * container without a usable page keeps a plain white view.
 */
#include "shell/pages/PLWeexViewController.h"

#include <gtest/gtest.h>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "tests/shell/pages/PagesFixture.h"

namespace {

using PLWeexViewControllerTest = PagesFixture;

TEST_F(PLWeexViewControllerTest, ThePageLearnsItsStatesInTheOrderOfTheScreensLife) {
  setUpRuntime();
  bindRecordingPage("https://pages.example/home.js");
  bindRecordingPage("https://pages.example/next.js");
  auto home = std::make_shared<PLWeexViewController>("https://pages.example/home.js");
  auto nav = std::make_shared<ui::NavigationController>(home);
  h->setRoot(nav);
  h->pump();
  // The root event falls between the two states: the page hears of it after viewWillAppear and
  // before viewDidAppear.
  EXPECT_EQ(log, (std::vector<std::string>{"state:viewWillAppear", "_root:viewappear",
                                           "state:viewDidAppear"}));
  // The page's view is a direct child of the container's view and fills it.
  ASSERT_NE(home->weexView(), nullptr);
  EXPECT_EQ(home->weexView()->superview(), home->view().get());
  EXPECT_EQ(home->weexView()->frame().size, home->view()->bounds().size);

  // Coming on screen again without leaving in between fires the root event only once.
  log.clear();
  home->viewDidAppear(false);
  EXPECT_EQ(log, (std::vector<std::string>{"state:viewDidAppear"}));

  log.clear();
  nav->pushViewController(std::make_shared<PLWeexViewController>("https://pages.example/next.js"),
                          false);
  h->pump();
  // Home leaves (its three lines), the new page comes (its own three lines, in between).
  std::vector<std::string> homeLines;
  // Both pages write to the same log, so the lines of the leaving page are picked by name. The
  // root event spells "disappear" in lower case and the states spell "Disappear", hence two
  // searches; the lines for appearing contain neither.
  for (const auto& line : log)
    if (line.find("disappear") != std::string::npos || line.find("Disappear") != std::string::npos)
      homeLines.push_back(line);
  EXPECT_EQ(homeLines, (std::vector<std::string>{"state:viewWillDisappear", "_root:viewdisappear",
                                                 "state:viewDidDisappear"}));
}

TEST_F(PLWeexViewControllerTest, APatchRendersAgainOnlyTheContainerOnScreen) {
  setUpRuntime();
  bindRecordingPage("https://pages.example/home.js");
  bindRecordingPage("https://pages.example/next.js");
  auto home = std::make_shared<PLWeexViewController>("https://pages.example/home.js");
  auto nav = std::make_shared<ui::NavigationController>(home);
  h->setRoot(nav);
  auto next = std::make_shared<PLWeexViewController>("https://pages.example/next.js");
  nav->pushViewController(next, false);
  h->pump();
  // The old instance and view are held here on purpose: after the patch they can still be asked
  // whether they were destroyed and taken out, and the new ones can be told from them.
  const auto homeInstance = home->instance();
  const auto nextInstance = next->instance();
  const auto oldView = next->weexView();
  ASSERT_NE(homeInstance, nullptr);

  // Both containers are alive when the notification goes out, so what separates them is only that
  // one is covered by the other.
  os::NotificationCenter::defaultCenter().post("PLPatchPkgForceUpdateSuccess");
  h->pump();
  EXPECT_EQ(home->instance(), homeInstance);  // covered: keeps its page
  EXPECT_NE(next->instance(), nextInstance);
  EXPECT_TRUE(nextInstance->isDestroyed());
  // The old page view has to leave the container before the new one counts as its replacement;
  // otherwise two pages would lie on top of each other.
  EXPECT_EQ(oldView->superview(), nullptr);
  EXPECT_EQ(next->weexView()->superview(), next->view().get());
}

TEST_F(PLWeexViewControllerTest, WithoutAnAddressOrAPageTheScreenStaysWhite) {
  setUpRuntime();
  // One container has no address, the other an address to which no page is bound. Both must end up
  // without a page view and still hide the bottom bar when pushed.
  for (auto page : {std::make_shared<PLWeexViewController>(std::nullopt),
                    std::make_shared<PLWeexViewController>("https://pages.example/none.js")}) {
    h->setRoot(std::make_shared<ui::NavigationController>(page));
    h->pump();
    EXPECT_EQ(page->weexView(), nullptr);
    EXPECT_EQ(page->view()->backgroundColor(), ui::Color::whiteColor());
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
  }
}

}  // namespace
