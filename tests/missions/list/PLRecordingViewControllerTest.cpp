// My reports as a foreman uses it: the one page of created missions, the count toast after every
// load, the unfiltered empty page, and the floating button that opens a new mission at once.
#include "missions/list/PLRecordingViewController.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "missions/list/PLMissionAddNewOneViewController.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

constexpr const char* kCreated = "cs/task/getCreateRecord";

// Row ids run from first, and total is set apart from count, so one page of a longer list can be
// built: page(21, 5, 25) holds R21 to R25 and reports 25.
std::string page(int first, int count, int total) {
  // Made as an array up front, so a count of 0 still answers with an empty list.
  os::Value rows = os::Value::array();
  for (int i = first; i < first + count; ++i)
    rows.push_back({{"orderId", "R" + std::to_string(i)}, {"orderTitle", "报单"}});
  return os::Value{{"success", 1}, {"result", {{"totalCount", total}, {"resultList", rows}}}}
      .dump();
}

// The replies are registered before the push, because showing the screen sends the first request.
// settle() then lets that load end before a test looks at anything.
struct Reports : MissionScreenScene {
  // The total equals the rows sent, so the default screen starts with three missions and a count
  // of 3.
  explicit Reports(int rows = 3) {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", "AP10"}});
    h.backend.reply(kCreated, page(1, rows, rows));
    h.backend.reply("app/scramble/queryGrabEarningNotApply", R"({"success":1,"result":[]})");
    screen = push(std::make_shared<PLRecordingViewController>());
    settle();
  }
  PLMissionListTableView& list() { return *screen->scrollView()->todoListView(); }
  // Puts a finger on the floating button and keeps it there.
  std::shared_ptr<ui::Touch> holdAddButton() {
    // The button is 64 points wide, so {32, 32} is its middle; converting to nullptr gives window
    // coordinates, as in UIKit.
    const auto centre = screen->addButton()->convertPointTo({32, 32}, nullptr);
    // Start and end are the same point, so the finger does not travel. The caller must release the
    // returned touch.
    auto finger = h.drag(centre, centre, 0.05, 1, false);
    h.advance(0.5);
    return finger;
  }
  std::shared_ptr<PLRecordingViewController> screen;
};

TEST(PLRecordingViewController, LoadsTheCreatedMissionsOnOnePageWithoutTabs) {
  Reports s;
  EXPECT_EQ(s.screen->navigationItem().title(), "我的报单");
  EXPECT_EQ(s.screen->navigationItem().titleView(), nullptr);
  EXPECT_EQ(s.screen->navView()->superview(), nullptr);
  ASSERT_EQ(s.h.backend.requests(kCreated).size(), 1u);
  const auto sent = *s.h.backend.lastRequest(kCreated);
  EXPECT_NE(sent.query.find("pageNo=1"), std::string::npos) << sent.query;
  EXPECT_EQ(sent.json().value("orderByField", ""), "createdTime");
  // The signed-in user does have a permission, AP10, so its absence from the body comes from the
  // screen and not from an empty session.
  EXPECT_FALSE(sent.json().contains("permission")) << sent.body;
  for (const char* other : {"cs/task/getNotHandled", "cs/task/getCompletedList"})
    EXPECT_TRUE(s.h.backend.requests(other).empty()) << other;
  EXPECT_EQ(s.list().dataArray().size(), 3u);
  EXPECT_EQ(s.list().viewType(), 4) << "rows show as in the mission list";
  EXPECT_TRUE(s.screen->isTodo());
  EXPECT_EQ(s.screen->scrollView()->havedoSegmentView()->superview(), nullptr);
  EXPECT_LE(s.screen->scrollView()->contentSize().width, s.screen->scrollView()->bounds().width())
      << "no second page to swipe to";
}

TEST(PLRecordingViewController, EveryLoadToastsTheTotalAndAnEmptyListIsNeverFiltered) {
  // Twenty rows fill the first page, so the load-more step below appends to a known number.
  Reports s(20);
  EXPECT_EQ(s.h.toast(), "共20条任务");
  struct Step {
    const char* name;
    bool more;
    std::string answer;
    const char* toast;
    size_t rows;
  };
  // The steps share one screen and their order matters: 20 rows plus the 5 of page 2 make 25, then
  // the pull replaces them all with none.
  const Step steps[] = {
      {"load more, page 2", true, page(21, 5, 25), "共25条任务", 25},
      {"pull, total 0", false, page(1, 0, 0), "共0条任务", 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    s.h.advance(3);  // the earlier toast goes
    // The new answer has to be in place before the gesture that asks for it.
    s.h.backend.reply(kCreated, step.answer);
    if (step.more)
      s.h.loadMore(&s.list());
    else
      s.h.pullToRefresh(&s.list());
    s.settle();
    EXPECT_EQ(s.h.toast(), step.toast);
    EXPECT_EQ(s.list().dataArray().size(), step.rows);
  }
  // The list is empty now, which is when a filtered page and an unfiltered one would differ in
  // picture and text.
  EXPECT_FALSE(s.screen->scrollView()->isToDoBasicTrue());
  auto image = s.list().noneView()->noContentImgView()->image();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->name(), "no_taskList");
  EXPECT_TRUE(s.h.isVisible(s.h.label("任务都处理完了，真棒")));
}

TEST(PLRecordingViewController, TheFloatingButtonOpensANewMissionOnTouchDown) {
  Reports s;
  auto button = s.screen->addButton();
  ASSERT_TRUE(s.h.isVisible(button.get()));
  EXPECT_EQ(button->frame().width(), 64);
  const auto content = s.screen->plView()->bounds();
  // The right edge stands 20 points inside the content and the bottom edge 50: in a content 375
  // wide, x would be 291, as 291 + 64 = 355.
  EXPECT_EQ(button->frame().x() + 64, content.width() - 20);
  EXPECT_EQ(button->frame().y() + 64, content.height() - 50);
  // The finger stays down: the screen is pushed already.
  auto finger = s.holdAddButton();
  EXPECT_NE(s.h.visibleControllerAs<PLMissionAddNewOneViewController>(), nullptr);
  s.h.release(finger);
}

TEST(PLRecordingViewController, AMissionCreatedHereReloadsPageOneOnReturn) {
  Reports s(20);
  s.h.loadMore(&s.list());
  s.settle();
  // The touch is let go here, so no finger is left down when the new screen is popped later.
  s.h.release(s.holdAddButton());
  ASSERT_NE(s.h.visibleControllerAs<PLMissionAddNewOneViewController>(), nullptr);
  // Stands in for a saved mission: the notification arrives while the list is covered by the
  // new-mission screen.
  os::NotificationCenter::defaultCenter().post(kPLMissionSomethingChangedNotification);
  s.nav->popViewController(false);
  s.settle();
  EXPECT_NE(s.h.backend.lastRequest(kCreated)->query.find("pageNo=1"), std::string::npos);
  // The three are the first load, the load of page 2 and the reload on return. Since page 2 was
  // asked before, pageNo=1 in the last request can come from the reload alone.
  EXPECT_EQ(s.h.backend.requests(kCreated).size(), 3u);
}

}  // namespace
