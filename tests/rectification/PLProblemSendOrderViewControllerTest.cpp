// The problem list of a batch as a person uses it against the fake back-end: paging, selection
// and select-all, layout by role, guides, opening problems, failures and late answers.
#include "rectification/PLProblemSendOrderViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "rectification/PLProblemPastDetailViewController.h"
#include "rectification/PLProblemRecheckDetaiViewController.h"
#include "rectification/PLProblemRepairDetailViewController.h"
#include "rectification/PLProblemRepairSendOrderCell.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "tests/rectification/SendOrderScene.h"
#include "tests/support/platform/Quiet.h"
#include "ui/widgets/PLGuideMaskView.h"

namespace {

// Follows the page number through a load-more, a pull and a filter change. Both fresh starts come
// after page 2 was loaded, so a page number left over would show in the request.
TEST(PLProblemSendOrderViewController, AFullPageOffersMoreAndAnyFreshStartAsksPageOneAgain) {
  SendOrderScene s("AP02");
  s.reply(s.page(1, 100, 250));
  s.open("1");
  EXPECT_EQ(s.pages(), (std::vector<std::string>{"pageSize=100&pageNo=1"}));
  // 100 rows fill the page of 100, so the list offers to load more.
  ASSERT_NE(s.screen->tableView().mj_footer(), nullptr);

  s.reply(s.page(101, 99, 250));
  s.h.loadMore(&s.screen->tableView());
  s.settle();
  EXPECT_EQ(s.pages().back(), "pageSize=100&pageNo=2");
  EXPECT_EQ(s.screen->dataArray().size(), 199u);
  // The second page brought 99 rows, one short of full, and that ends the paging even though 199
  // is below the total of 250. The size of the last page decides, not the total.
  EXPECT_EQ(s.screen->tableView().mj_footer(), nullptr);

  // A pull starts over at page 1.
  s.reply(s.page(1, 100, 250));
  s.h.pullToRefresh(&s.screen->tableView());
  s.settle();
  EXPECT_EQ(s.pages().back(), "pageSize=100&pageNo=1");
  // The pulled page replaces the 199 rows instead of adding to them.
  EXPECT_EQ(s.screen->dataArray().size(), 100u);

  // So does a filter change after a load-more.
  s.reply(s.page(101, 99, 250));
  s.h.loadMore(&s.screen->tableView());
  s.settle();
  s.reply(s.page(1, 3, 3));
  s.chooseAssignment("全部");
  EXPECT_EQ(s.pages().back(), "pageSize=100&pageNo=1");
  EXPECT_EQ(s.screen->dataArray().size(), 3u);
  const auto body = s.lastBody();
  // The default of -1 can't be mistaken for a sent value, so a missing key fails the comparison.
  EXPECT_EQ(body.value("dispatchStatus", -1), 2);
  EXPECT_EQ(body.value("status", ""), "1");
  EXPECT_EQ(body.value("permission", ""), "AP02");
  EXPECT_EQ(body.value("batchId", 0), 9);
  EXPECT_EQ(s.screen->dispatchView()->label().text(), "全部");
  EXPECT_EQ(s.screen->dispatchView()->label().textColor(), PLColorFromHex("#00BA91"));
}

// The count comes from the filter's total, while the selection array holds loaded rows only, so
// the two numbers differ for as long as pages are missing.
TEST(PLProblemSendOrderViewController, SelectAllCountsTheWholeFilterLessTheDeselected) {
  SendOrderScene s("AP02");
  s.reply(s.page(1, 100, 250));
  s.open("1");
  s.h.tap(&s.screen->selectAll());
  s.h.pump();
  // 250 although only 100 rows are loaded: a select-all covers the rows still to come.
  EXPECT_EQ(s.countLabel(), "已选250个问题");
  for (int64_t section : {0, 1, 2}) s.toggle(section);
  // 250 less the three turned off; a single exception is enough to clear the select-all mark.
  EXPECT_EQ(s.countLabel(), "已选247个问题");
  EXPECT_FALSE(s.screen->selectAll().isSelected());

  s.reply(s.page(101, 100, 250));
  s.h.loadMore(&s.screen->tableView());
  s.settle();
  ASSERT_EQ(s.screen->dataArray().size(), 200u);
  // Rows that load after a select-all arrive selected, even though the mark itself is already off.
  for (size_t i = 100; i < 200; ++i) EXPECT_TRUE(s.screen->dataArray()[i]->selectState) << i;
  // 200 loaded rows less the three exceptions. The count stays at 247, as loading a page changes
  // nothing about the selection.
  EXPECT_EQ(s.screen->selectProblemArray().size(), 197u);
  EXPECT_EQ(s.countLabel(), "已选247个问题");
}

// Select-all turns itself on when single taps have covered the whole filter, not just the loaded
// rows.
TEST(PLProblemSendOrderViewController, SingleSelectionsCountAndTurnSelectAllOnOnlyWhenAllAreIn) {
  struct Case {
    int loaded;
    int total;
    bool allSelected;
  };
  // Both cases load and choose two rows. With a total of 2 that is everything; with a total of 3
  // one row is still missing.
  for (const auto& c : {Case{2, 2, true}, Case{2, 3, false}}) {
    SCOPED_TRACE(c.total);
    SendOrderScene s("AP02");
    s.reply(s.page(1, c.loaded, c.total));
    s.open("1");
    s.toggle(0);
    EXPECT_EQ(s.countLabel(), "已选1个问题");
    EXPECT_FALSE(s.screen->selectAll().isSelected());
    s.toggle(1);
    EXPECT_EQ(s.screen->selectAll().isSelected(), c.allSelected);
    s.toggle(1);
    s.toggle(0);
    // The last one deselected: no count, the buttons read as at rest.
    EXPECT_FALSE(s.h.isVisible(&s.screen->selectNumLb()));
    EXPECT_EQ(s.screen->bottomButton().titleForState(ui::StateNormal), "分享");
    EXPECT_EQ(s.screen->dispatchBtn().titleForState(ui::StateNormal), "指派工人");
  }
}

// Checks which buttons and filters each role gets, and that the remaining ones share the full
// width.
TEST(PLProblemSendOrderViewController, TheLayoutFollowsRoleAndMode) {
  const double w = ui::Screen::main().bounds().width();
  struct Case {
    std::string permission;
    std::uint64_t vcType;
    bool share, dispatch, bar, thirdFilter;
    std::string batchTitle;
    double filterWidth;
  };
  for (const auto& c : {
           // AP07 has no third filter, so the other two take half the width each. With vcType 1
           // the bottom bar is gone for a builder too, while all three filters stay.
           Case{"AP02", 0, true, true, true, true, "批量整改", w / 3},
           Case{"AP07", 0, false, false, true, false, "批量整改", w / 2},
           Case{"AP01", 0, false, false, true, true, "批量复验", w / 3},
           Case{"AP02", 1, false, false, false, true, "批量整改", w / 3},
       }) {
    SCOPED_TRACE(c.permission + " " + std::to_string(c.vcType));
    SendOrderScene s(c.permission);
    s.reply(s.page(1, 1, 1));
    s.open("1", c.vcType);
    EXPECT_EQ(s.h.isVisible(&s.screen->bottomButton()), c.share);
    EXPECT_EQ(s.h.isVisible(&s.screen->dispatchBtn()), c.dispatch);
    EXPECT_EQ(s.h.isVisible(&s.screen->selectAll()), c.bar);
    EXPECT_EQ(s.h.isVisible(&s.screen->rectificationBtn()), c.bar);
    // A role without a third filter has no such view at all, so it is tested for null and not for
    // visibility.
    EXPECT_EQ(s.screen->dispatchView() != nullptr, c.thirdFilter);
    EXPECT_EQ(s.screen->rectificationBtn().titleForState(ui::StateNormal), c.batchTitle);
    EXPECT_DOUBLE_EQ(s.screen->posView()->frame().width(), c.filterWidth);
    if (c.bar && !c.share)  // the batch button takes the freed room
      EXPECT_DOUBLE_EQ(s.screen->rectificationBtn().frame().maxX(), w);
  }
}

// The role string contains both AP02 and AP07, and each brings its own guide.
TEST(PLProblemSendOrderViewController, ABuilderWorkerSeesBothGuidesOnceAndTheLastStepIsStored) {
  SendOrderScene s("AP02AP07");
  // The guides have to be marked unseen before the list opens, because opening is what shows them.
  s.guidesUnseen();
  s.reply(s.page(1, 2, 2));
  s.open("1");
  auto* window = ui::Application::shared().keyWindow();
  std::vector<PLGuideMaskView*> masks;
  // The masks are added to the window, not to the screen's own view, so they are searched for
  // there.
  for (const auto& view : window->subviews())
    if (auto* mask = dynamic_cast<PLGuideMaskView*>(view.get())) masks.push_back(mask);
  ASSERT_EQ(masks.size(), 2u);
  // Later subviews lie in front, so the worker's guide at index 1 covers the builder's and is the
  // one to step through first.
  EXPECT_EQ(masks[0]->textArr().size(), 4u);  // the builder's, below
  EXPECT_EQ(masks[1]->textArr().at(1), "点击可查看详情进行问题整改");

  // Another pass of the same screen shows nothing more.
  s.screen->setupGuideView();
  s.h.pump();
  size_t shown = 0;
  for (const auto& view : window->subviews())
    shown += dynamic_cast<PLGuideMaskView*>(view.get()) != nullptr;
  EXPECT_EQ(shown, 2u);

  // Showing a guide does not store it as seen; only going through it to the end does.
  EXPECT_NE(os::UserDefaults::standard().stringForKey("app_problem_worker_guide"), "1");
  for (int step = 0; step < 3; ++step) {
    s.h.tap(masks[1]->nextButton());
    s.h.advance(0.5);
  }
  EXPECT_EQ(os::UserDefaults::standard().stringForKey("app_problem_worker_guide"), "1");
  // The builder's guide below has not been stepped through, so it still counts as unseen.
  EXPECT_NE(os::UserDefaults::standard().stringForKey("app_problem_builder_guide"), "1");
}

// The status of the list, not of the row, picks the detail screen. Status 3 and no status at all
// lead to the same one.
TEST(PLProblemSendOrderViewController, EachStatusOpensItsOwnDetail) {
  for (const std::optional<std::string>& status :
       {std::optional<std::string>("1"), std::optional<std::string>("2"),
        std::optional<std::string>("3"), std::optional<std::string>()}) {
    SCOPED_TRACE(status.value_or("none"));
    SendOrderScene s("AP05");
    s.reply(R"({"success":1,"result":{"orderList":[{"problemId":41,"batchId":9,)"
            R"("isActivateOrder":"1","repairEngineerId":"w1","deliverStatus":"2",)"
            R"("problemTitel":"墙面空鼓","roomName":"1-101"}]}})");
    s.h.backend.reply("app/hi/adjust/getHiOrderDetail", R"({"success":1,"result":{}})");
    s.open(status, 1);
    s.h.tapRow(&s.screen->tableView(), ui::IndexPath::forRow(0, 0));
    s.h.advance(0.6);
    auto* top = s.nav->topViewController();
    if (status == "1") {
      auto* repair = dynamic_cast<PLProblemRepairDetailViewController*>(top);
      ASSERT_NE(repair, nullptr);
      EXPECT_EQ(repair->problemId, 41);
      EXPECT_EQ(repair->isActivateOrder, "1");
      EXPECT_EQ(repair->assignStatus, "1");
      // The approval state is the row's deliverStatus, which was sent as "2".
      EXPECT_EQ(repair->approveStatus, "2");
      // Its success reloads the list with the indicator.
      const auto before = s.pages().size();
      ASSERT_TRUE(repair->successBlock);
      // The block is called directly, in place of a real repair on the detail screen; exactly one
      // more list request must follow.
      repair->successBlock();
      s.settle();
      EXPECT_EQ(s.pages().size(), before + 1);
    } else if (status == "2") {
      auto* recheck = dynamic_cast<PLProblemRecheckDetaiViewController*>(top);
      ASSERT_NE(recheck, nullptr);
      EXPECT_EQ(recheck->problemId, 41);
      EXPECT_EQ(recheck->batchId, 9);
      EXPECT_EQ(recheck->isActivateOrder, "1");
    } else {
      auto* past = dynamic_cast<PLProblemPastDetailViewController*>(top);
      ASSERT_NE(past, nullptr);
      EXPECT_EQ(past->problemId, 41);
      s.settle();
    }
  }
}

// A failed load shows both a toast and a view that can be tapped, and takes the loading indicator
// away.
TEST(PLProblemSendOrderViewController, AFailureShowsTheFailureViewAndATapRetries) {
  SendOrderScene s("AP02");
  s.reply(R"({"success":0,"error":"网络异常"})");
  s.open("1");
  EXPECT_EQ(s.h.toast(), "网络异常");
  ASSERT_TRUE(s.screen->errorView());
  EXPECT_TRUE(s.h.isVisible(s.screen->errorView().get()));
  EXPECT_FALSE(s.loadingShown());

  // The good page is queued before the tap, since the tap sends the request right away.
  s.reply(s.page(1, 2, 2));
  s.h.tap(s.screen->errorView());
  s.settle();
  EXPECT_EQ(s.pages().size(), 2u);
  // After the retry the failure view is hidden but still exists, so it can be looked at here.
  EXPECT_FALSE(s.h.isVisible(s.screen->errorView().get()));
  EXPECT_EQ(s.screen->dataArray().size(), 2u);
}

// The text depends on the status the list was opened with, and a list without one speaks of passed
// problems.
TEST(PLProblemSendOrderViewController, AnEmptyListSaysSoByStatus) {
  for (const auto& [status, text] : std::vector<std::pair<std::optional<std::string>, std::string>>{
           {"1", "呀，暂无整改问题"},
           {"2", "呀，暂无复验问题"},
           {std::nullopt, "呀，暂无通过问题"}}) {
    SCOPED_TRACE(text);
    SendOrderScene s("AP02");
    s.reply(R"({"success":1,"result":{"orderList":[],"notCorrectedProblemNum":0}})");
    s.open(status);
    EXPECT_NE(s.h.label(text), nullptr);
    // A list without a status sends none.
    EXPECT_EQ(s.lastBody().contains("status"), status.has_value());
  }
}

// Two loads overlap and the older one is answered last; its five rows must not replace the two of
// the newer load.
TEST(PLProblemSendOrderViewController, ALateFirstPageOfASupersededLoadChangesNothing) {
  SendOrderScene s("AP02");
  s.reply(s.page(1, 3, 3));
  s.open("1");
  FakeBackend::Reply late;
  late.body = s.page(1, 5, 5);
  // Only the next request for the list is held back; the one after it is answered normally.
  const auto held = s.h.backend.holdOnce(kSendOrderList, late);
  s.h.pullToRefresh(&s.screen->tableView());
  // The second pull must wait until the first request has reached the back-end, or the hold could
  // catch the wrong one.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() > 0; }, 10));
  s.reply(s.page(500, 2, 2));
  s.h.pullToRefresh(&s.screen->tableView());
  s.settle_until(2);
  s.h.backend.release(held);
  s.settle();
  // Two rows starting at 500 are the newer page. The total has to be the newer one too, or the
  // select-all count would not fit the rows.
  ASSERT_EQ(s.screen->dataArray().size(), 2u);
  EXPECT_EQ(s.screen->dataArray()[0]->problemId, 500);
  EXPECT_EQ(s.screen->problemSum(), 2);
}

// Here both loads are held, so the moment between their answers can be looked at: the older answer
// must neither fill the list nor end the indicator.
TEST(PLProblemSendOrderViewController, ASupersededLoadLeavesTheIndicatorToTheNewerOne) {
  SendOrderScene s("AP02");
  FakeBackend::Reply first, second;
  first.body = s.page(1, 5, 5);
  second.body = s.page(500, 2, 2);
  const auto heldFirst = s.h.backend.holdOnce(kSendOrderList, first);
  // The last argument keeps open from waiting for the page, which is being held and would not
  // arrive.
  s.open("1", 0, false);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
  const auto heldSecond = s.h.backend.holdOnce(kSendOrderList, second);
  s.screen->setBatchId(9);  // the creator hands the batch again
  // Both requests are now on their way, so the first is already superseded when it is released.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 2; }, 10));
  s.h.advance(0.1);

  s.h.backend.release(heldFirst);
  // The first answer has been handled: only the second is still on its way.
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  s.h.advance(0.1);
  // The indicator belongs to the load still running; hiding it here would make the list look
  // finished while it is empty.
  EXPECT_TRUE(s.loadingShown());
  EXPECT_TRUE(s.screen->dataArray().empty());

  s.h.backend.release(heldSecond);
  s.settle();
  s.h.advance(0.1);
  // Only the answer to the newest load hides the indicator, and its two rows are the ones shown.
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.screen->dataArray().size(), 2u);
}

}  // namespace
