// The orders of a room and of its owner as a person uses them: both pages load on opening, each
// pages on its own, the filter of the page shown narrows its orders, and an answer that a newer
// request superseded changes nothing.
#include "property_files/PLPropertyAllReportsController.h"

#include <gtest/gtest.h>

#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "platform/ui/Storyboard.h"
#include "tests/property_files/PropertyOrdersScene.h"

namespace {

// Runs the orders screen against a scripted backend and checks the requests it sends as much as
// the rows it shows. The Orders scene registers paged replies for both paths, opens the screen and
// waits, so a test starts with page 1 loaded on both sides. From there a test drags, taps or
// queues a one-time reply, lets the scene settle, and compares request bodies, page numbers and
// row ids. The room and owner pages share one scroll view and one filter button, while page
// number, rows and last filter belong to each page.
constexpr const char* kRoom = "cs/task/getRoomOrder";
constexpr const char* kOwner = "cs/task/getOwnerOrder";

// The replies and the screen's inputs are set before push, because opening the screen already
// sends both requests. The row counts are per page: with 20 room rows, page 1 brings r1 to r20 and
// page 2 starts at r21.
struct Orders : PropertyOrdersScene {
  explicit Orders(int roomRows = 3, int ownerRows = 2,
                  std::optional<std::string> phone = std::string("13800001111")) {
    pages(kRoom, "r", roomRows);
    pages(kOwner, "o", ownerRows);
    screen = std::make_shared<PLPropertyAllReportsController>();
    screen->roomID = 77;
    screen->phoneNumber = std::move(phone);
    push(screen);
    settle();
  }
  PLMissionListTableView& room() { return *screen->roomTableView(); }
  PLMissionListTableView& owner() { return *screen->proprietorTableView(); }
  // ASSERT_NE leaves only this helper on failure, and it compiles here because the method returns
  // void.
  void openFilter() {
    h.tap(screen->siftButton());
    h.pump();
    ASSERT_NE(screen->filterView(), nullptr);
  }
  // Confirming sends a request, so the answer is awaited first; the extra second lets the filter
  // close, after which filterView() is null.
  void confirmFilter() {
    h.tap(h.button("确定"));
    settle();
    h.advance(1);
  }
  // A button without an image gives an empty name, so a missing icon shows up as a failed
  // comparison and not as a null dereference.
  std::string siftImage() {
    return screen->siftButton()->currentImage() ? screen->siftButton()->currentImage()->name() : "";
  }
  // A drag of 300 points to the left brings up the owner page. The filter button then acts for
  // that page, so this has to come before openFilter() when the owner's filter is meant.
  void showOwnerPage() {
    h.dragScrollView(screen->scrollView().get(), {-300, 0}, true);
    h.advance(0.5);
  }
  std::shared_ptr<PLPropertyAllReportsController> screen;
};

// Comparing with a vector of one body also proves that each path was asked exactly once. The phone
// text is passed on whole, comma included, and without a phone the phoneNum key is left out, not
// sent empty. The numeric room id 77 travels as the string "77".
TEST(PLPropertyAllReportsController, BothPagesLoadWithTheirOwnBodies) {
  struct Case {
    std::optional<std::string> phone;
    nlohmann::json ownerBody;
  };
  for (const Case& c :
       {Case{"13800001111,13900002222",
             {{"phoneNum", "13800001111,13900002222"}, {"orderStatus", ""}, {"owner", ""}}},
        Case{std::nullopt, {{"orderStatus", ""}, {"owner", ""}}}}) {
    SCOPED_TRACE(c.phone.value_or("no phone"));
    Orders s(3, 2, c.phone);
    const nlohmann::json roomBody = {{"roomId", "77"}, {"orderStatus", ""}, {"owner", ""}};
    EXPECT_EQ(s.bodies(kRoom), std::vector<nlohmann::json>{roomBody});
    EXPECT_EQ(s.bodies(kOwner), std::vector<nlohmann::json>{c.ownerBody});
    EXPECT_EQ(s.ids(s.room()), (std::vector<std::string>{"r1", "r2", "r3"}));
    EXPECT_EQ(s.ids(s.owner()), (std::vector<std::string>{"o1", "o2"}));
    EXPECT_EQ(s.screen->selectedMenu(), 0);
    EXPECT_FALSE(s.loadingShown());
  }
}

// A page of 20 rows counts as full, so more may follow and the footer stays; 19 rows mean the end.
// Loading more on the room side must leave the owner's two rows alone.
TEST(PLPropertyAllReportsController, TheFooterStaysWhilePagesAreFull) {
  struct Case {
    int rows;
    bool footer;
  };
  for (const Case& c : {Case{20, true}, Case{19, false}}) {
    SCOPED_TRACE(c.rows);
    Orders s(c.rows);
    EXPECT_EQ(s.room().mj_footer() != nullptr, c.footer);
  }
  Orders s(20);
  s.h.loadMore(&s.room());
  s.settle();
  EXPECT_EQ(s.pageAsked(kRoom), 2);
  ASSERT_EQ(s.room().dataArray().size(), 40u);
  EXPECT_EQ(s.ids(s.room())[20], "r21") << "page 2 follows page 1, each order once";
  EXPECT_NE(s.room().mj_footer(), nullptr);
  EXPECT_EQ(s.owner().dataArray().size(), 2u);
}

TEST(PLPropertyAllReportsController, FailuresLowerThePageAndOfferARetry) {
  // Twenty rows keep the footer, which load-more needs.
  Orders s(20);
  // Only the next room request fails; later ones get the registered pages again.
  s.h.backend.replyOnce(kRoom, Orders::failure("网络异常"));
  s.h.loadMore(&s.room());
  s.settle();
  EXPECT_EQ(s.h.toast(), "网络异常");
  EXPECT_EQ(s.pageAsked(kRoom), 2);
  EXPECT_EQ(s.screen->pageNumber(PLPropertyAllReportsController::kRoomPage), 1)
      << "so the next load-more asks page 2 again";
  EXPECT_EQ(s.room().dataArray().size(), 20u) << "the rows stay under the retry placeholder";
  s.h.advance(3);
  s.tapRetry(*s.screen->scrollView(), PLPropertyAllReportsController::kRoomPage);
  s.settle();
  // The retry starts over at page 1, although page 2 was the one that failed. The load-more after
  // it asks page 2 and ends with 40 rows, so the reload replaced the first 20 and did not add to
  // them.
  EXPECT_EQ(s.pageAsked(kRoom), 1);
  EXPECT_FALSE(s.screen->scrollView()->placeholderShown(PLPropertyAllReportsController::kRoomPage));
  s.h.loadMore(&s.room());
  s.settle();
  EXPECT_EQ(s.pageAsked(kRoom), 2);
  EXPECT_EQ(s.room().dataArray().size(), 40u);

  // A failed first load leaves the number at 0; the next pull asks page 1.
  Orders t(3);
  t.showOwnerPage();
  t.h.backend.replyOnce(kOwner, Orders::failure("x"));
  t.h.pullToRefresh(&t.owner());
  t.settle();
  EXPECT_EQ(t.screen->pageNumber(PLPropertyAllReportsController::kOwnerPage), 0);
  EXPECT_EQ(t.screen->pageNumber(PLPropertyAllReportsController::kRoomPage), 1);
  t.h.advance(3);
  t.tapRetry(*t.screen->scrollView(), PLPropertyAllReportsController::kOwnerPage);
  t.settle();
  EXPECT_EQ(t.pageAsked(kOwner), 1);
  EXPECT_EQ(t.screen->pageNumber(PLPropertyAllReportsController::kOwnerPage), 1);
  EXPECT_EQ(t.owner().dataArray().size(), 2u);
}

// The three rounds build on each other: each opening starts from the choice confirmed before it.
// One status button can stand for several codes, so two taps here send five, joined by commas.
TEST(PLPropertyAllReportsController, TheFilterSendsTheChosenStatusesAndOnlyMine) {
  Orders s;
  s.openFilter();
  s.h.tap(s.h.button("待派单"));
  s.h.tap(s.h.button("已完成"));
  s.confirmFilter();
  EXPECT_EQ(s.screen->filterView(), nullptr);
  EXPECT_EQ(s.bodies(kRoom).back(),
            (nlohmann::json{
                {"roomId", "77"}, {"orderStatus", "RZ20,RZ21,RZ22,RZ23,RZ40"}, {"owner", ""}}));
  EXPECT_EQ(s.siftImage(), "mission_filter_valued");
  EXPECT_EQ(s.bodies(kOwner).size(), 1u) << "the other page keeps its body";

  s.openFilter();
  EXPECT_EQ(s.screen->filterView()->statusSelctArray()[2], "1") << "opens with the last choice";
  s.h.tap(s.screen->filterView()->meSwitch());
  s.h.tap(s.h.button("不限"));
  s.confirmFilter();
  EXPECT_EQ(s.bodies(kRoom).back(),
            (nlohmann::json{{"roomId", "77"}, {"orderStatus", ""}, {"owner", "A1"}}));
  // The icon follows the statuses alone: "only mine" is on and sends owner A1, yet with no status
  // chosen the plain icon is back.
  EXPECT_EQ(s.siftImage(), "mission_filter");

  s.openFilter();
  s.h.tap(s.h.button("实施中"));
  s.h.tap(s.h.button("重置"));
  // The switch was still on from the round before, so this shows that the reset clears it along
  // with the status just tapped. The emptied choice is sent only on confirming.
  EXPECT_FALSE(s.screen->filterView()->meSwitch()->isOn());
  s.confirmFilter();
  EXPECT_EQ(s.bodies(kRoom).back(),
            (nlohmann::json{{"roomId", "77"}, {"orderStatus", ""}, {"owner", ""}}));
  EXPECT_EQ(s.siftImage(), "mission_filter");
}

TEST(PLPropertyAllReportsController, TheDimmedAreaClosesTheFilterAndSendsNothing) {
  Orders s;
  s.openFilter();
  s.h.tap(s.h.button("待回复"));
  // Counted after the status tap and before closing, so any request caused by the closing would
  // show.
  const size_t sent = s.h.backend.requests().size();
  s.h.tap(s.screen->filterView()->shadowView());
  s.h.pump();
  EXPECT_EQ(s.screen->filterView(), nullptr);
  EXPECT_EQ(s.h.backend.requests().size(), sent);
  EXPECT_EQ(s.siftImage(), "mission_filter");
  // The tapped status is dropped with the filter: nothing is stored as the room page's last
  // choice.
  EXPECT_FALSE(s.screen->lastRoomDic());
}

TEST(PLPropertyAllReportsController, EachPageKeepsItsOwnChoice) {
  Orders s;
  s.openFilter();
  s.h.tap(s.h.button("维修完成"));
  s.confirmFilter();
  EXPECT_EQ(s.siftImage(), "mission_filter_valued");
  s.showOwnerPage();
  EXPECT_EQ(s.screen->selectedMenu(), 1);
  EXPECT_EQ(s.siftImage(), "mission_filter") << "the owner page has no choice yet";
  s.openFilter();
  // Entry 0 is the one marked when a page has no choice yet, so the room's choice did not leak
  // into the owner's filter.
  EXPECT_EQ(s.screen->filterView()->statusSelctArray()[0], "1");
  s.h.tap(s.h.button("待回复"));
  s.confirmFilter();
  EXPECT_EQ(s.bodies(kOwner).back(),
            (nlohmann::json{{"phoneNum", "13800001111"}, {"orderStatus", "RZ10"}, {"owner", ""}}));
  EXPECT_EQ(s.bodies(kRoom).back().value("orderStatus", ""), "RZ90");
}

TEST(PLPropertyAllReportsController, AnOrderOpensWithOneMissionDetailOnTheStack) {
  Orders s;
  auto detail = ui::Storyboard::storyboardWithName("MissionDetail")
                    ->instantiateViewControllerWithIdentifier("PLMissionDetailViewController");
  // The stack is first screen, detail, orders. Tapping row 1 opens r2 and must take the older
  // detail out, leaving first screen, orders, new detail; that is why the orders screen is then
  // found at index 1.
  s.nav->setViewControllers({s.nav->viewControllers().front(), detail, s.screen}, false);
  s.h.pump();
  s.h.tapRow(&s.room(), {0, 1});
  s.h.advance(1);
  int details = 0;
  for (const auto& screen : s.nav->viewControllers())
    details += dynamic_cast<PLMissionDetailViewController*>(screen.get()) ? 1 : 0;
  EXPECT_EQ(details, 1);
  auto* top = dynamic_cast<PLMissionDetailViewController*>(s.nav->topViewController());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->taskID(), "r2");
  EXPECT_EQ(s.nav->viewControllers().at(1), s.screen);
  s.settle();
}

// Three room requests overlap: the opening load, a pull whose answer is held back, and the
// confirmed filter, answered at once with the "new" rows. The held "old" rows arrive last and must
// alter neither the rows nor the page number.
TEST(PLPropertyAllReportsController, ASupersededAnswerChangesNothing) {
  Orders s(3);
  const auto held = s.h.backend.holdOnce(kRoom, Orders::page("old", 20));
  s.h.pullToRefresh(&s.room());
  // The pull has to reach the backend and take the held answer before the "new" reply is queued
  // for the request after it.
  ASSERT_TRUE(s.waitFor([&] { return s.h.backend.holding() == 1; }));
  s.h.backend.replyOnce(kRoom, Orders::page("new", 20));
  s.openFilter();
  s.confirmFilter();
  ASSERT_EQ(s.h.backend.requests(kRoom).size(), 3u);
  s.h.backend.release(held);
  // Gives the released answer time to arrive; without it the checks below could pass before the
  // old rows had a chance to do harm.
  s.settle();
  ASSERT_EQ(s.ids(s.room()).size(), 20u);
  EXPECT_EQ(s.ids(s.room()).front(), "new1");
  EXPECT_EQ(s.screen->pageNumber(PLPropertyAllReportsController::kRoomPage), 1);
  s.h.loadMore(&s.room());
  s.settle();
  EXPECT_EQ(s.pageAsked(kRoom), 2);
  ASSERT_EQ(s.ids(s.room()).size(), 20u + 3u) << "the next page builds on the newer rows";
  EXPECT_EQ(s.ids(s.room()).front(), "new1");
}

}  // namespace
