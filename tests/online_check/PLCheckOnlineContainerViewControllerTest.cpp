// The online room check's container: one list per segment, each asking for its own kind.
#include "online_check/PLCheckOnlineContainerViewController.h"

#include <gtest/gtest.h>

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

namespace {

constexpr const char* kContainerListPath = "app/hi/hiManage/getHiBatchByAppAccount";

TEST(PLCheckOnlineContainerViewController, EachSegmentShowsTheListOfItsKind) {
  ApplicationResources resources;
  Harness h;
  signInUser("501");
  h.backend.reply(kContainerListPath, R"({"success":1,"result":{}})");
  auto container = std::dynamic_pointer_cast<PLCheckOnlineContainerViewController>(
      os::ClassRegistry::shared().create<ui::ViewController>(
          "PLCheckOnlineContainerViewController"));
  ASSERT_NE(container, nullptr);
  auto nav = std::make_shared<ui::NavigationController>(container);
  h.setRoot(nav);
  h.pump();
  ASSERT_TRUE(waitUntilQuiet(h.backend));
  h.pump();
  ASSERT_EQ(container->lists().size(), 2u);
  EXPECT_TRUE(h.isVisible(container->lists()[0]->view().get()));
  auto bodies = [&] {
    std::vector<std::string> out;
    for (const auto& r : h.backend.requests(kContainerListPath)) out.push_back(r.body);
    return out;
  };
  ASSERT_EQ(bodies().size(), 1u);
  EXPECT_NE(bodies()[0].find("recordType=3"), std::string::npos);

  auto& segment = container->segment();
  h.tapAt(&segment, ui::Point{segment.bounds().width() * 0.75, segment.bounds().height() / 2});
  ASSERT_TRUE(os::MainQueue::runUntil(
      [&] { return h.backend.requests(kContainerListPath).size() > 1; }, 10));
  ASSERT_TRUE(waitUntilQuiet(h.backend));
  h.pump();
  EXPECT_TRUE(h.isVisible(container->lists()[1]->view().get()));
  EXPECT_FALSE(h.isVisible(container->lists()[0]->view().get()));
  ASSERT_EQ(bodies().size(), 2u);
  EXPECT_NE(bodies()[1].find("recordType=1"), std::string::npos);

  h.tap(container->moreButton());
  h.pump();
  EXPECT_NE(h.find<PLHouseAllUpDownPoperView>(), nullptr);
}

}  // namespace
