// The task platform list against the fake back-end: the user's project-manager entries after
// stored, fresh, empty and failed answers, and the card that leads to the task list.
#include "inspection/acceptance/batches/PLUIListViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

constexpr const char* kManagers = "yqxcka/cka/app/project-manager";

// The result is spliced in as raw JSON, without quotes, so callers pass a complete JSON value:
// "[]" becomes an empty array, not a string.
std::string envelope(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

FakeBackend::Reply answer(int status, const std::string& body) {
  FakeBackend::Reply reply;
  reply.status = status;
  reply.body = body;
  return reply;
}

struct TaskPlatform : MissionScreenScene {
  // The entries the user holds before the screen opens, and what is stored and answered.
  void open(const std::optional<std::string>& stored, const FakeBackend::Reply& answer) {
    // The stored copy is written before the screen is pushed, so it is already there when the
    // screen opens. With nullopt nothing is written. The parsed value is dereferenced directly, so
    // the text given must be valid JSON.
    if (stored)
      PLHistorySearchFileManager::writeHistorySearchData(*os::parseJSON(*stored),
                                                         PLUIHandle::kProjectManagerHistory, "A1");
    // Replies are registered before the push because the screen may send its request as soon as it
    // loads.
    h.backend.reply(kManagers, answer);
    // Whatever the batches list asks once the card is tapped.
    h.backend.reply("yqxcka/cka/app/batch/list", envelope("[]"));
    screen = push(std::make_shared<PLUIListViewController>());
    settle();
  }
  // The user's entries as "project_id/id/type".
  std::vector<std::string> entries() {
    std::vector<std::string> out;
    // Missing fields become empty text but keep their slashes, so an entry with project P1, id 7
    // and no type reads "P1/7/".
    for (const auto& e : PLSingleton::shareInstance().user()->permissionArray)
      out.push_back(e->project_id.value_or("") + "/" + e->ID.value_or("") + "/" +
                    e->type.value_or(""));
    return out;
  }

  std::shared_ptr<PLUIListViewController> screen;
};

TEST(PLUIListViewController, EachAnswerReplacesTheUsersProjectManagerEntries) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    FakeBackend::Reply answer;
    std::vector<std::string> entries;
  };
  const std::string server = R"([{"project_id":"P2","id":"M2","type":"UI02"}])";
  // The cases differ in what must win. A good answer replaces both the stored copy and the held
  // entry, and an empty list clears them. A failure keeps what was there before: the stored
  // entries if a copy exists, otherwise the held one. The last case also has a numeric id, which
  // must come out as the text "7".
  for (const auto& c : {
           Case{"stored, then the server's",
                R"([{"project_id":"P1","id":"M1","type":"UI01"},{"project_id":"P9"}])",
                answer(200, envelope(server)),
                {"P2/M2/UI02"}},
           Case{"an empty list", std::nullopt, answer(200, envelope("[]")), {}},
           Case{"a failure leaves them", std::nullopt, answer(500, "{}"), {"P0/M0/UI01"}},
           Case{"a failure after a stored copy",
                R"([{"project_id":"P1","id":7}])",
                answer(200, R"({"success":0,"error":"失败"})"),
                {"P1/7/"}},
       }) {
    SCOPED_TRACE(c.what);
    TaskPlatform platform;
    // The user starts with a recognisable entry, P0/M0/UI01. Without it, a failure that wrongly
    // cleared the list would look the same as one that left it alone.
    auto held = PLUIManagerModel::model();
    held->project_id = "P0";
    held->ID = "M0";
    held->type = "UI01";
    PLSingleton::shareInstance().user()->permissionArray = {held};
    platform.open(c.stored, c.answer);
    EXPECT_EQ(platform.entries(), c.entries);
    // Opening the screen costs one request whether or not a copy is stored, and a failed answer
    // stays silent instead of raising a toast.
    EXPECT_EQ(platform.h.backend.requests(kManagers).size(), 1u);
    EXPECT_FALSE(platform.h.toastVisible());
  }
}

TEST(PLUIListViewController, TheCardOpensTheTaskListWithTheBarsHidden) {
  TaskPlatform platform;
  platform.open(std::nullopt, answer(200, envelope("[]")));
  EXPECT_EQ(platform.screen->title(), "我的任务");
  EXPECT_TRUE(platform.nav->isNavigationBarHidden());
  EXPECT_NE(platform.h.label("   前介任务平台"), nullptr);
  EXPECT_NE(platform.h.label("承接查验"), nullptr);
  EXPECT_NE(platform.h.label("Centralized inspection"), nullptr);
  // The card sits inset in its 180-point row.
  auto* card = platform.screen->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
  ASSERT_NE(card, nullptr);
  // The card is measured against its row, not the screen. It is 12 points in from both sides,
  // which takes 24 off the width, and starts 10 points down. With a height of 170 it ends level
  // with the bottom of the 180-point row.
  const ui::Rect row = platform.screen->tableView()->rectForRowAtIndexPath({0, 0});
  EXPECT_DOUBLE_EQ(card->frame().minX(), row.minX() + 12);
  EXPECT_DOUBLE_EQ(card->frame().minY(), row.minY() + 10);
  EXPECT_DOUBLE_EQ(card->frame().width(), row.width() - 24);
  EXPECT_DOUBLE_EQ(card->frame().height(), 170);

  platform.h.tapRow(platform.screen->tableView().get(), {0, 0});
  // The clock is moved on so that the push completes before the visible controller is read.
  platform.h.advance(1);
  auto* tasks = platform.h.visibleControllerAs<PLTaskViewController>();
  ASSERT_NE(tasks, nullptr);
  EXPECT_TRUE(tasks->hidesBottomBarWhenPushed());
  platform.settle();

  // Back on the list: the bar is hidden again.
  platform.nav->popViewController(false);
  platform.h.advance(1);
  // Comparing pointers shows that the pop returned to the same list instance and not to a newly
  // built one.
  EXPECT_EQ(platform.h.visibleController(), platform.screen.get());
  EXPECT_TRUE(platform.nav->isNavigationBarHidden());
}

}  // namespace
