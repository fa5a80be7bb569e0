// The demo's unsubmitted income change, as a person meets it on 接单: every visit reminds of it
// until the application is submitted from the reminder, and then no visit does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/list/PLMissionViewController.h"
#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"
#include "platform/ui/NavigationController.h"
#include "tests/app/host/HostScene.h"
#include "ui/text/PLTextView.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

class DemoIncomeChange : public host_scene::HostScene {
 protected:
  void SetUp() override {
    HostScene::SetUp();
    h.setRoot(nav);
  }
  // Opens 接单 as the workbench does and waits for its answers.
  std::shared_ptr<PLMissionViewController> visit() {
    // A new controller for each visit, so a reminder seen later cannot be left over from an
    // earlier screen.
    auto list = std::make_shared<PLMissionViewController>();
    nav->pushViewController(list, true);
    settle();
    return list;
  }
  void leave() {
    nav->popViewController(true);
    settle();
  }
  // Gives nullptr both when no view carries the tag and when the tagged view is of another class.
  // The list's view tree owns the result, so the caller must keep the list alive while using it.
  static PLCancelConfirmLabelsPopView* reminder(PLMissionViewController& list) {
    return dynamic_cast<PLCancelConfirmLabelsPopView*>(
        list.scrollView()->viewWithTag(PLMissionViewController::kGrabEarningPopTag));
  }

  // The plain root controller lies under the list, so leave() has a screen to pop back to.
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
};

TEST_F(DemoIncomeChange, EveryVisitRemindsUntilTheApplicationIsSubmitted) {
  // Visit 0 only looks and leaves, visit 1 submits. The reminder on visit 1 shows that leaving
  // alone does not dismiss it for good.
  for (int visits = 0; visits < 2; ++visits) {
    SCOPED_TRACE(visits);
    auto list = visit();
    auto* pop = reminder(*list);
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(h.isVisible(pop));
    EXPECT_EQ(pop->titleLable().text(), "您有1个抢单收益变更申请未提交");
    if (visits == 0) {
      leave();
      continue;
    }
    h.tap(&pop->confirmBtn());
    settle();
    auto* apply = h.visibleControllerAs<PLOrderIncomeVaryAppleforViewController>();
    ASSERT_NE(apply, nullptr);
    h.tap(&apply->approverRowButton());
    settle();
    auto* chooser = h.visibleControllerAs<PLMissionEnginnerSelectionViewController>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_GT(chooser->tableView()->numberOfRowsInSection(0), 0);
    h.tapRow(chooser->tableView().get(), {0, 0});
    settle();
    // Picking a row must return to the same application screen, not open a second one, since the
    // steps below go on using this pointer.
    ASSERT_EQ(nav->topViewController(), apply);
    h.type(&apply->applyforReasonTextView().textView(), "上门后发现需更换配件");
    h.tap(&apply->uploadButton());
    // Runs the main queue until the toast shows, giving up after 10 seconds.
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return h.toast() == "提交成功"; }, 10));
    settle();
    EXPECT_EQ(nav->topViewController(), list.get());
    leave();
  }
  auto list = visit();
  EXPECT_EQ(reminder(*list), nullptr) << "the submitted change still reminds";
  // Tells a list that asked and found nothing from one whose query has not finished, which would
  // show no reminder either.
  EXPECT_TRUE(list->isQueryGrabEarningNotApplyFinished());
}

}  // namespace
