// The reminder of grab orders whose income change was not applied for, on both mission list
// screens: asked at each appearance until answered, its pop-up by the number of orders, and what
// each button does.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "foundation/session/PLSingleton.h"
#include "missions/list/PLMissionViewController.h"
#include "missions/list/PLRecordingViewController.h"
#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/platform/Quiet.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

constexpr const char* kQuery = "app/scramble/queryGrabEarningNotApply";
constexpr const char* kRevoke = "app/scramble/revocationEarningsChange";
// A successful answer with no rows, so that the lists load without content or an error toast of
// their own.
constexpr const char* kEmptyPage = R"({"success":1,"result":{"totalCount":0,"resultList":[]}})";

// Holds a factory and not a controller, because every case needs a screen that has not appeared
// yet.
struct Screen {
  const char* name;
  std::function<std::shared_ptr<PLMissionViewController>()> make;
};
// Both factories return the base type, so the same checks run on the mission list and on the class
// derived from it.
const Screen kScreens[] = {
    {"mission list", [] { return std::make_shared<PLMissionViewController>(); }},
    {"my reports", [] { return std::make_shared<PLRecordingViewController>(); }},
};

// Everything the screen reads is set up before it is pushed: first the session, then the list
// answers, then the reminder's answer. The query goes out when the screen appears, so a reply
// registered after the push could come too late.
struct Reminder : MissionScreenScene {
  // `queryLast`: the reminder's query answers after the lists, so its toast is the last shown.
  Reminder(const Screen& kind, const std::string& answer, bool queryLast = false) {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", "AP10"}});
    for (const char* path :
         {"cs/task/getNotHandled", "cs/task/getCompletedList", "cs/task/getCreateRecord"})
      h.backend.reply(path, kEmptyPage);
    h.backend.reply(kQuery, answer);
    // Zero stands for "no reply held" and is tested below to decide whether there is something to
    // release.
    std::uint64_t held = 0;
    if (queryLast) {
      FakeBackend::Reply first;
      first.body = answer;
      // Holds the first query alone. Later ones get the standing reply registered above, or
      // whatever a test puts in its place.
      held = h.backend.holdOnce(kQuery, first);
    }
    screen = push(kind.make());
    if (held) {
      // The order is what makes the query last: wait until it is held, let the other requests
      // finish, then release it. Releasing earlier would let a list's answer arrive after it.
      EXPECT_TRUE(waitFor([&] { return h.backend.holding() == 1; }));
      EXPECT_TRUE(waitUntilQuiet(h.backend));
      h.backend.release(held);
    }
    settle();
  }
  // Searched by tag at each call and not kept, since the pop-up leaves the scroll view when it is
  // answered. A null result means it is not there.
  PLCancelConfirmLabelsPopView* pop() {
    return dynamic_cast<PLCancelConfirmLabelsPopView*>(
        screen->scrollView()->viewWithTag(PLMissionViewController::kGrabEarningPopTag));
  }
  ui::View* shade() {
    return screen->scrollView()->viewWithTag(PLMissionViewController::kGrabEarningShadeTag);
  }
  // Another screen covers the list and goes again: the list comes into view once more.
  void comeBack() {
    // Both moves are made without animation. The return makes the list appear again, which is the
    // moment it decides whether to repeat the query.
    nav->pushViewController(std::make_shared<ui::ViewController>(), false);
    h.pump();
    nav->popViewController(false);
    settle();
  }
  std::shared_ptr<PLMissionViewController> screen;
};

// An empty array and a result that is no array at all both count as answered: the finished flag is
// set, nothing is shown, and the next appearance sends no request.
TEST(IncomeChangeReminder, AnAnswerWithoutOrdersShowsNothingAndIsNotAskedAgain) {
  for (const Screen& kind : kScreens) {
    for (const char* answer :
         {R"({"success":1,"result":[]})", R"({"success":1,"result":{"orderId":"M1"}})"}) {
      SCOPED_TRACE(std::string(kind.name) + " " + answer);
      Reminder s(kind, answer);
      EXPECT_TRUE(s.screen->isQueryGrabEarningNotApplyFinished());
      EXPECT_EQ(s.pop(), nullptr);
      EXPECT_EQ(s.shade(), nullptr);
      s.comeBack();
      // The one request dates from the first appearance; coming back adds none.
      EXPECT_EQ(s.h.backend.requests(kQuery).size(), 1u);
    }
  }
}

TEST(IncomeChangeReminder, AFailedQueryToastsAndIsAskedAtTheNextAppearance) {
  for (const Screen& kind : kScreens) {
    SCOPED_TRACE(kind.name);
    Reminder s(kind, R"({"success":0,"error":"查询失败"})", true);
    EXPECT_EQ(s.h.toast(), "查询失败");
    EXPECT_FALSE(s.screen->isQueryGrabEarningNotApplyFinished());
    // Replaces the failing answer before the screen returns, so the second query finds one order
    // and the pop-up can appear.
    s.h.backend.reply(kQuery, R"({"success":1,"result":["M7"]})");
    s.comeBack();
    // One failed query at the first appearance plus one at the return. A failure leaves the
    // finished flag false, which is what permits the second.
    EXPECT_EQ(s.h.backend.requests(kQuery).size(), 2u);
    EXPECT_NE(s.pop(), nullptr);
  }
}

TEST(IncomeChangeReminder, OneOrderLeadsToItsApplicationOrWithdrawsItsChange) {
  for (const Screen& kind : kScreens) {
    SCOPED_TRACE(kind.name);
    // Exactly one order gives the variant with two buttons. Its id, M7, has to travel from the
    // query's array to the application screen's taskId.
    Reminder s(kind, R"({"success":1,"result":["M7"]})");
    ASSERT_NE(s.pop(), nullptr);
    ASSERT_NE(s.shade(), nullptr);
    EXPECT_TRUE(s.h.isVisible(s.pop()));
    EXPECT_EQ(s.pop()->frame().width(), 280);
    EXPECT_EQ(s.pop()->frame().height(), 170);
    EXPECT_EQ(s.shade()->frame().y(), 48);
    EXPECT_EQ(s.pop()->titleLable().text(), "您有1个抢单收益变更申请未提交");
    s.h.tap(s.h.button("确定"));
    // Gives the push time to finish before the visible controller is read.
    s.h.advance(0.5);
    auto* apply = s.h.visibleControllerAs<PLOrderIncomeVaryAppleforViewController>();
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->taskId(), "M7");
    EXPECT_TRUE(apply->hidesBottomBarWhenPushed());
    // The pop-up and its shade sit in the list's scroll view, beneath the pushed screen, so they
    // must be removed explicitly or they would still be there on return.
    EXPECT_EQ(s.pop(), nullptr);
    EXPECT_EQ(s.shade(), nullptr);
    EXPECT_TRUE(s.h.backend.requests(kRevoke).empty());
  }
}

// Success and refusal take the same path up to the toast: a fixed text for success, the server's
// own error for refusal. The pop-up closes in both cases.
TEST(IncomeChangeReminder, WithdrawingSendsTheOrderAndToastsTheOutcome) {
  struct Case {
    const char* answer;
    const char* toast;
  };
  for (const Screen& kind : kScreens) {
    for (const Case& c : {Case{R"({"success":1,"result":true})", "已作废申请"},
                          Case{R"({"success":0,"error":"已撤销"})", "已撤销"}}) {
      SCOPED_TRACE(std::string(kind.name) + " " + c.toast);
      Reminder s(kind, R"({"success":1,"result":["M7"]})");
      s.h.backend.reply(kRevoke, c.answer);
      // Counted after the screen has settled and before the tap, so the difference at the end
      // belongs to the withdrawal alone: loads + 1 is the revoke request and no list reload.
      const size_t loads = s.h.backend.requests().size();
      s.h.tap(s.h.button("作废申请"));
      s.settle();
      const auto sent = s.h.backend.lastRequest(kRevoke);
      ASSERT_TRUE(sent);
      EXPECT_EQ(sent->method, "GET");
      // Compares the whole query text, so the order of the parameters matters as well as their
      // values.
      EXPECT_EQ(sent->query, "invalid=0&orderId=M7");
      EXPECT_EQ(s.h.toast(), c.toast);
      EXPECT_EQ(s.pop(), nullptr);
      EXPECT_EQ(s.h.backend.requests().size(), loads + 1) << "nothing is reloaded";
    }
  }
}

TEST(IncomeChangeReminder, SeveralOrdersShowTheirNumberAndOneButtonThatCloses) {
  for (const Screen& kind : kScreens) {
    SCOPED_TRACE(kind.name);
    // Three ids give the number 3 in the title. With more than one order there is no single
    // application to open, so confirming neither pushes a screen nor revokes anything.
    Reminder s(kind, R"({"success":1,"result":["M1","M2","M3"]})");
    ASSERT_NE(s.pop(), nullptr);
    EXPECT_EQ(s.pop()->titleLable().text(), "您有3个抢单收益变更申请未提交");
    // The withdraw button belongs to the one-order variant, so the search must find no match here.
    EXPECT_EQ(
        s.h.find<ui::Button>([](const ui::Button& b) { return b.currentTitle() == "作废申请"; }),
        nullptr);
    s.h.tap(s.h.button("我知道了"));
    s.settle();
    EXPECT_EQ(s.pop(), nullptr);
    EXPECT_EQ(s.shade(), nullptr);
    EXPECT_EQ(s.h.visibleControllerAs<PLOrderIncomeVaryAppleforViewController>(), nullptr);
    EXPECT_TRUE(s.h.backend.requests(kRevoke).empty());
  }
}

// The box keeps its fixed height: the question sits in the middle of the room between the title
// and the buttons' line, for one order and for several, so no empty band is left above the
// buttons.
TEST(IncomeChangeReminder, TheQuestionSitsMidwayBetweenTheTitleAndTheButtons) {
  for (const Screen& kind : kScreens)
    for (const char* answer :
         {R"({"success":1,"result":["M7"]})", R"({"success":1,"result":["M1","M2","M3"]})"}) {
      SCOPED_TRACE(std::string(kind.name) + " " + answer);
      Reminder s(kind, answer);
      ASSERT_NE(s.pop(), nullptr);
      auto* box = s.pop();
      const ui::Label& title = box->titleLable();
      const ui::Label& question = box->contentLable();
      // Measures the drawn text and not the label's frame, which may be larger than its text. Both
      // rectangles are converted to the box's coordinates because the labels' own origins cannot
      // be compared.
      const ui::Rect titleText = title.convertRectTo(title.textRect(), box);
      const ui::Rect questionText = question.convertRectTo(question.textRect(), box);
      // Limited to visible buttons inside the box, as the screen behind it has buttons too. With
      // one order the box has two, and the first one found supplies the line.
      auto* button = s.h.find<ui::Button>(
          [&](const ui::Button& b) { return b.isDescendantOf(box) && s.h.isVisible(&b); });
      ASSERT_NE(button, nullptr);
      const double line = button->convertRectTo(button->bounds(), box).minY();
      const double above = questionText.minY() - titleText.maxY();
      const double below = line - questionText.maxY();
      // Needed beside the tolerance below: a question overlapping the title by 3 with 5 left
      // beneath it differs by only 8 and would pass that check.
      EXPECT_GT(above, 0);
      // The two gaps may differ by up to 12 points: 30 above and 40 below passes, 30 and 43 does
      // not.
      EXPECT_NEAR(above, below, 12) << "room above the question " << above << ", below " << below;
    }
}

}  // namespace
