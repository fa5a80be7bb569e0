// The approval trail of a settlement quote as its openers show it (created by name), against the
// fake back-end: the request and the header, who may approve, the bar button, the empty and
// failed loads, a superseded answer, and the way to the quote and back.
#include "approvals/PLApproveResultInfomationViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "approvals/PLHomeAproveResultInforTableViewCell.h"
#include "approvals/quote/PLApprovalQuoteViewController.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/ClassRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"
#include "tests/approvals/ApproveScene.h"
#include "ui/style/PLConstants.h"

namespace {

// Follows a settlement quote's approval trail from its creation by class name to the quote screen
// it opens and back again. The builder functions make the steps, put them into a quote record and
// wrap that in a success envelope; the scene serves the text, hands the order id and the history
// flag to the new screen, pushes it and waits for the answer. From the record the screen fills its
// header and rows, and the steps together with the signed-in account decide whether the approve
// button appears. The tests then refill the same screen, let answers arrive out of order and leave
// through both buttons.
constexpr const char* kTrail = "app/fee/quote/approve/order/detail";

// The data type, status and approver id are what the approve decision depends on, so callers must
// give them; the message matters when the step turns out to be the user's own. The other fields
// are the same in every step.
os::Value step(const std::string& dataType, const std::string& status,
               const std::string& approverId, const std::string& message = "") {
  return {{"approveTime", "2024-01-02 10:00"},
          {"message", message},
          {"status", status},
          {"approverName", "张三"},
          {"approveRole", "经理"},
          {"dataType", dataType},
          {"statusText", "已处理"},
          {"approverId", approverId}};
}

// Both dates carry a time of day on purpose, so that the cutting done by the screen can be seen.
// Without steps the record has a header but an empty trail.
os::Value quote(const std::string& quoteStatus, const os::Value& steps = os::Value::array()) {
  return {{"taskNum", "RW-1"},
          {"stageName", "一期"},
          {"roomName", "1栋101"},
          {"responsibilityPartyNames", "甲公司"},
          {"taskTitle", "墙面修补"},
          {"quoteStatus", quoteStatus},
          {"settlementStartDate", "2024-01-02 10:00"},
          {"settlementEndDate", "2024-02-01 09:00"},
          {"feeQuoteApproves", steps}};
}

// Takes any value as the result, not just a quote, which lets the tests send an array or a plain
// text under a successful answer.
std::string ok(const os::Value& result) {
  return os::Value{{"success", 1}, {"result", result}}.dump();
}

// The helpers value() and approveShown() read through screen, so open() has to run first, or the
// test has to set screen itself.
struct TrailScene : ApproveScene {
  // Creates the screen by name as the approval lists do, and waits for its first answer.
  PLApproveResultInfomationViewController& open(const std::string& answer, bool fromHistory) {
    // The answer is registered before the push, because the screen asks for its trail without
    // being told to.
    h.backend.reply(kTrail, answer);
    auto made =
        os::ClassRegistry::shared().create<ui::ViewController>(QuoteTrailInputs::kTrailClassName);
    // Created by name, the screen is known only as a view controller. The cast finds its input
    // interface, and the plain pointer stays good as long as made holds the object.
    auto* inputs = dynamic_cast<QuoteTrailInputs*>(made.get());
    EXPECT_NE(inputs, nullptr);
    // Both inputs are set before the push: the order id goes into the first request, and the
    // history flag takes part in showing the bar button.
    inputs->setOrderId(70);
    inputs->setIsApproveHistory(fromHistory);
    // The typed pointer shares ownership with the navigation stack, so the returned reference
    // stays valid for the scene's life even after the trail is popped.
    screen = std::dynamic_pointer_cast<PLApproveResultInfomationViewController>(push(made));
    settle();
    return *screen;
  }
  std::string value(long tag) { return screen->listHeaderView()->valueLabel(tag)->text(); }
  bool approveShown() { return h.isVisible(screen->bottomButton().get()); }

  std::shared_ptr<PLApproveResultInfomationViewController> screen;
};

TEST(PLApproveResultInfomationViewController, TheTrailIsAskedForAndFillsTheHeaderAndRows) {
  TrailScene s;
  auto& t = s.open(ok(quote("B", os::Value::array({step("Q", "3", "Q1"), step("A", "2", "B2"),
                                                   step("A", "0", "C3")}))),
                   false);
  const auto sent = s.h.backend.lastRequest(kTrail);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "GET");
  EXPECT_EQ(sent->query, "orderId=70");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_NE(s.h.label("审批详情"), nullptr);

  // The sixth text joins two cut dates: "2024-01-02 10:00" is kept in the model as "2024-01-02"
  // and shown as "2024/01/02".
  const std::vector<std::string> values = {
      "RW-1", "一期", "1栋101", "甲公司", "墙面修补", "2024/01/02 - 2024/02/01", "审批中"};
  // Header tags start at 1 and the vector at 0, hence tag - 1.
  for (long tag = 1; tag <= 7; ++tag) EXPECT_EQ(s.value(tag), values[tag - 1]) << tag;
  EXPECT_EQ(t.listModel()->settlementStartDate, "2024-01-02") << "the cut dates are kept";
  EXPECT_EQ(t.listModel()->settlementEndDate, "2024-02-01");
  EXPECT_TRUE(s.h.isVisible(s.h.label("审批进程")));
  auto& table = *t.listTableView();
  ASSERT_EQ(table.numberOfRowsInSection(0), 3);
  // Row 2 is the step with status "0". Its time label says that it is waiting, although the record
  // does give it an approveTime.
  auto* row =
      dynamic_cast<PLHomeAproveResultInforTableViewCell*>(table.cellForRowAtIndexPath({0, 2}));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->cellTimeLab().text(), "等待处理");
  // The status "B" alone would allow the bar button; it stays hidden because this trail was not
  // opened from the history.
  EXPECT_FALSE(s.h.isVisible(t.itemBtn().get()));
  EXPECT_FALSE(s.approveShown());
  EXPECT_TRUE(t.hiddenNoContentView());
}

TEST(PLApproveResultInfomationViewController, TheLastQualifyingStepDecidesWhetherTheUserApproves) {
  struct Case {
    const char* name;
    os::Value steps;
    std::optional<std::string> user;  // the signed-in account id; nullopt: nobody
    // An absent message and an empty one differ: nullopt means no approve button at all, while ""
    // means the button is there and the step came without a text.
    std::optional<std::string> message;
  };
  // A step qualifies when its data type is "A" and its status is 1, 2 or 4, and the last such step
  // decides. With A1 followed by B2, B2 decides and A1 gets no button, although A1 has a
  // qualifying step too. Two empty ids are equal as texts but do not count as a match.
  const Case cases[] = {
      {"the user's step is the last",
       os::Value::array({step("A", "2", "B2"), step("A", "1", "A1", "请审批")}), "A1", "请审批"},
      {"status 4 qualifies", os::Value::array({step("A", "4", "A1", "重审")}), "A1", "重审"},
      {"status 2 qualifies", os::Value::array({step("A", "2", "A1", "")}), "A1", ""},
      {"a later step of another approver",
       os::Value::array({step("A", "1", "A1"), step("A", "2", "B2")}), "A1", std::nullopt},
      {"other data types never decide",
       os::Value::array(
           {step("A", "1", "A1", "请审批"), step("Q", "1", "B2"), step("B", "2", "B2")}),
       "A1", "请审批"},
      {"statuses 0 and 3 never decide",
       os::Value::array({step("A", "3", "A1"), step("A", "0", "A1")}), "A1", std::nullopt},
      {"no account id", os::Value::array({step("A", "1", "")}), "", std::nullopt},
      {"nobody signed in", os::Value::array({step("A", "1", "A1")}), std::nullopt, std::nullopt},
      {"no trail", os::Value::array(), "A1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrailScene s;
    // The session is shared by the whole process, so every case sets or clears the user itself,
    // and does so before open(), where the answer is judged.
    if (c.user)
      signInUser(*c.user);
    else
      PLSingleton::shareInstance().setUser(nullptr);
    auto& t = s.open(ok(quote("A", c.steps)), false);
    EXPECT_EQ(s.approveShown(), c.message.has_value());
    EXPECT_EQ(t.message(), c.message);
    // The bottom inset equals the room the approve button takes, so the last row can be scrolled
    // clear of it; without the button it must go back to 0.
    EXPECT_EQ(t.listTableView()->contentInset().bottom, c.message ? 56 : 0);
  }
}

TEST(PLApproveResultInfomationViewController, TheStateTextAndTheBarButtonFollowTheQuoteStatus) {
  struct Case {
    bool fromHistory;
    const char* quoteStatus;
    const char* state;
    bool barButton;
  };
  // The bar button needs both the history and a status of B, C or D. Status A and an empty status
  // share one text and show no button even from the history.
  const Case cases[] = {
      {true, "B", "审批中", true},     {true, "C", "审批通过", true}, {true, "D", "审批拒绝", true},
      {true, "A", "待审批", false},    {true, "", "待审批", false},   {false, "B", "审批中", false},
      {false, "D", "审批拒绝", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fromHistory ? "history " : "home ") + c.quoteStatus);
    TrailScene s;
    auto& t = s.open(ok(quote(c.quoteStatus)), c.fromHistory);
    EXPECT_EQ(s.value(7), c.state);
    // Wrapping the status in a string compares the characters; two char pointers would be compared
    // by address.
    const bool refused = std::string(c.quoteStatus) == "D";
    EXPECT_EQ(t.listHeaderView()->valueLabel(7)->textColor(),
              refused ? PLRGBColor(255, 87, 87) : PLRGBColor(102, 102, 102));
    EXPECT_EQ(s.h.isVisible(t.itemBtn().get()), c.barButton);
  }
}

TEST(PLApproveResultInfomationViewController, EmptyDatesAndARefillKeepNothingOfTheEarlierRecord) {
  TrailScene s;
  // This first record switches on what could linger: the red state colour, the approve button with
  // its inset, and one row. The second record brings none of them.
  auto refused = quote("D", os::Value::array({step("A", "1", "A1")}));
  auto& t = s.open(ok(refused), true);
  EXPECT_TRUE(s.approveShown());

  auto passed = quote("C");
  // With both dates empty just the separator remains, not the "--" of an unfilled header.
  passed["settlementStartDate"] = "";
  passed["settlementEndDate"] = "";
  s.h.backend.reply(kTrail, ok(passed));
  // Asking again on the same screen is what makes this a refill; a new screen would have nothing
  // left over to clear.
  t.requestData();
  s.settle();
  EXPECT_EQ(s.value(6), " - ");
  EXPECT_EQ(s.value(7), "审批通过");
  EXPECT_EQ(t.listHeaderView()->valueLabel(7)->textColor(), PLRGBColor(102, 102, 102));
  EXPECT_FALSE(s.approveShown());
  EXPECT_EQ(t.listTableView()->contentInset().bottom, 0);
  EXPECT_EQ(t.listTableView()->numberOfRowsInSection(0), 0);
}

TEST(PLApproveResultInfomationViewController, NoRecordShowsTheEmptyStateAndAFailureKeepsTheScreen) {
  struct Case {
    const char* name;
    std::string answer;
    bool empty;
    std::string toast;
  };
  // A successful answer without a dictionary counts as no record and hides the table without a
  // toast. A failure says nothing about the record, so the table stays, with no rows, and the
  // message appears as a toast.
  const Case cases[] = {
      {"a result that is an array", ok(os::Value::array()), true, ""},
      {"a result that is a text", ok("文本"), true, ""},
      {"a failure", R"({"success":0,"error":"报价不存在"})", false, "报价不存在"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrailScene s;
    auto& t = s.open(c.answer, false);
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_FALSE(s.loadingShown());
    EXPECT_EQ(s.h.isVisible(t.listTableView().get()), !c.empty);
    EXPECT_EQ(t.listTableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(s.value(1), "--");
    if (c.empty) {
      EXPECT_TRUE(s.h.isVisible(s.h.label("暂无审批数据～")));
      EXPECT_EQ(t.noContentView()->noContentImgView()->image()->name(), "no_content");
    } else {
      EXPECT_TRUE(t.hiddenNoContentView());
    }
  }
}

TEST(PLApproveResultInfomationViewController, TheAnswerOfASupersededRequestIsDropped) {
  TrailScene s;
  // The first request is held with status B, and the standing reply with status C answers the one
  // after it, so the two outcomes can be told apart by the state text.
  const auto held = s.h.backend.holdOnce(kTrail, s.answer(ok(quote("B"))));
  s.h.backend.reply(kTrail, ok(quote("C")));
  // The screen is built by hand because open() serves a single answer, while this test needs two
  // different ones.
  auto made = std::make_shared<PLApproveResultInfomationViewController>();
  made->setOrderId(70);
  s.screen = s.push(made);
  // The first request must have reached the back-end before the second is sent, or the hold could
  // catch the wrong one.
  s.waitForRequests(kTrail, 1);
  EXPECT_TRUE(s.loadingShown());
  made->requestData();
  s.waitForRequests(kTrail, 2);
  // The newer answer has to be on screen before the older one is let go; that fixes the order of
  // arrival under test.
  os::MainQueue::runUntil([&] { return s.value(7) == "审批通过"; }, 10);
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.value(7), "审批通过");
  // Dropping the older answer must not leave its loading indicator behind.
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLApproveResultInfomationViewController, TheQuoteOpensForViewingOrApprovalAndMayPopTheTrail) {
  TrailScene s;
  auto& t = s.open(ok(quote("B", os::Value::array({step("A", "1", "A1", "请审批")}))), true);
  // The bar's button holds its whole title.
  const ui::Label& title = t.itemBtn()->titleLabel();
  EXPECT_EQ(title.text(), "查看报价结算");
  // Measuring the same text in the same font shows whether the label is wide enough to draw it
  // without cutting it off.
  EXPECT_GE(title.bounds().width(), ui::textWidth(title.text(), title.font()));

  s.h.tap(t.itemBtn().get());
  s.h.advance(0.6);
  auto* viewing = s.h.visibleControllerAs<PLApprovalQuoteViewController>();
  ASSERT_NE(viewing, nullptr);
  // Go by the values here: isApprove is true when the quote is opened just for viewing and false
  // when it is opened from the approve button.
  EXPECT_TRUE(viewing->isApprove());
  EXPECT_EQ(viewing->orderId(), 70);
  s.nav->popViewController(false);
  s.h.pump();
  // Nothing has called the quote's block yet, so popping the quote leads back to the trail itself.
  EXPECT_EQ(s.h.visibleController(), &t) << "coming back without shouldPop stays";

  s.h.tap(t.bottomButton().get());
  s.h.advance(0.6);
  auto* approving = s.h.visibleControllerAs<PLApprovalQuoteViewController>();
  ASSERT_NE(approving, nullptr);
  EXPECT_FALSE(approving->isApprove());
  EXPECT_EQ(approving->orderId(), 70);
  EXPECT_EQ(approving->message(), "请审批");
  ASSERT_TRUE(approving->quoteViewBlock());
  // The test calls the block in place of the quote screen. This sets shouldPop, but the trail
  // leaves only once the quote has been popped and the trail is back on top.
  approving->quoteViewBlock()(true);
  EXPECT_TRUE(t.shouldPop());
  s.nav->popViewController(false);
  s.h.advance(0.6);
  // Popping the quote once took two screens off the stack and left the one below the trail.
  EXPECT_EQ(s.nav->viewControllers().size(), 1u) << "the trail left with the quote";
}

}  // namespace
