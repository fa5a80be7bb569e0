// Passing and refusing a transfer from its detail, as the approver does it: the body each sends,
// the unit chooser's answers, the opinions refused before sending, where a success returns to and
// what a failure keeps.
#include "approvals/PLApproveDecisionViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "approvals/PLApprovePassViewController.h"
#include "approvals/PLApproveRefuseViewController.h"
#include "approvals/PLHomeApproveViewController.h"
#include "missions/process/PLSelectionWithNetViewController.h"
#include "tests/approvals/ApproveScene.h"
#include "tests/approvals/TransferDetailScene.h"

namespace {

// Walks the approver's path through the screens: open a pending detail, tap pass or refuse, choose
// another unit if wanted, type an opinion and submit. The tests then read the recorded decision
// request, the toast and the navigation stack. A test that wants the approval home underneath has
// to open it before the detail, since the stack order decides where a success returns to. The
// reply to the decision is set before submitting.
struct DecisionScene : TransferDetailScene {
  // The approval home below the detail, its first page answered.
  void openHome() {
    // Two rows, with the orderIds 1 and 2; the reply is in place before the push, so the list's
    // first request finds it.
    h.backend.reply(ApproveScene::kTransferPage, ApproveScene::page(1, 2));
    home = push(std::make_shared<PLHomeApproveViewController>());
    settle();
  }
  // Opens the pass or refuse screen from the pending detail.
  PLApproveDecisionViewController& decide(bool pass) {
    auto& detail = open(1, ok(TransferDetailScene::detail()));
    h.tap(pass ? &detail.passButton() : &detail.refuseButton());
    h.advance(0.6);
    auto* shown = h.visibleControllerAs<PLApproveDecisionViewController>();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  // Opens the chooser by tapping the transfer row and answers it with one record, or with an empty
  // selection when no unit is given.
  void choose(PLApprovePassViewController& pass,
              const std::optional<std::pair<std::string, std::string>>& unit) {
    h.tap(&pass.transferView());
    h.advance(0.6);
    auto* chooser = h.visibleControllerAs<PLSelectionWithNetViewController>();
    // Ends only this helper when it fails; the calling test carries on.
    ASSERT_NE(chooser, nullptr);
    // The chooser starts with the unit applied for, 601, the same id that a pass sends as
    // handoverId when no other unit is taken.
    EXPECT_EQ(chooser->selectedArray(), std::vector<std::string>{"601"});
    EXPECT_FALSE(chooser->muiltpleSelectAble());
    EXPECT_FALSE(chooser->isTransfer());
    EXPECT_EQ(chooser->placeHolder(), "请输入转交单位名称");
    PLSelectionWithNetViewController::Records rows;
    if (unit) {
      auto row = PLMissionCompanysDBModel::model();
      row->builderId = unit->first;
      row->builderName = unit->second;
      rows.push_back(row);
    }
    // The answer is handed over directly instead of by tapping a row, which lets a case supply an
    // id no list would need to offer, such as "7a".
    chooser->handBack(rows);
    h.advance(0.6);
    settle();
  }
  // An empty opinion types nothing and leaves the text view as it is, which the last test uses to
  // submit a second time with the text already there.
  void submit(PLApproveDecisionViewController& screen, const std::string& opinion) {
    if (!opinion.empty()) h.type(&screen.approveSuggestionView().textView(), opinion);
    h.tap(&screen.submitButton());
    settle();
  }
  size_t decisionsSent() { return h.backend.requests(kDecision).size(); }

  std::shared_ptr<PLHomeApproveViewController> home;
};

TEST(PLApproveDecisionViewController, EachDecisionSendsItsBody) {
  using Unit = std::optional<std::pair<std::string, std::string>>;
  struct Case {
    const char* name;
    bool pass;
    // The inner optional is a second level: Unit{} means that the chooser is opened but hands back
    // no rows.
    std::optional<Unit> chosen;  // nullopt: the chooser is not opened
    std::string opinion;
    os::Value body;
    std::string transferShown;
  };
  // Passing sends status "1" with a handoverId, refusing sends "0" without one. The id "77"
  // becomes the number 77 and the label changes to that unit. For "7a" the leading 7 is not taken:
  // 601 and the first unit's name both stay, just as when nothing is chosen.
  const Case cases[] = {
      {"pass to the unit applied for",
       true,
       std::nullopt,
       "同意",
       {{"status", "1"}, {"id", 501}, {"handoverId", 601}, {"approverText", "同意"}},
       "乙公司"},
      {"pass to another unit",
       true,
       Unit{{"77", "丙公司"}},
       "改派",
       {{"status", "1"}, {"id", 501}, {"handoverId", 77}, {"approverText", "改派"}},
       "丙公司"},
      {"a unit without a numeric id",
       true,
       Unit{{"7a", "丁公司"}},
       "同意",
       {{"status", "1"}, {"id", 501}, {"handoverId", 601}, {"approverText", "同意"}},
       "乙公司"},
      {"nothing chosen",
       true,
       Unit{},
       "同意",
       {{"status", "1"}, {"id", 501}, {"handoverId", 601}, {"approverText", "同意"}},
       "乙公司"},
      {"refuse",
       false,
       std::nullopt,
       "不同意",
       {{"status", "0"}, {"id", 501}, {"approverText", "不同意"}},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene per case keeps a unit chosen in one case out of the next.
    DecisionScene s;
    s.h.backend.reply(s.kDecision, R"({"success":1,"result":{}})");
    auto& screen = s.decide(c.pass);
    EXPECT_NE(s.h.label("填写审批意见"), nullptr);
    EXPECT_TRUE(s.h.isVisible(s.h.label("甲公司"))) << "the unit that applied";
    // Looks at the outer optional only, so the case with an empty Unit{} goes through the chooser
    // too.
    if (c.chosen) {
      auto& pass = dynamic_cast<PLApprovePassViewController&>(screen);
      s.choose(pass, *c.chosen);
      EXPECT_FALSE(s.nav->isNavigationBarHidden());
    }
    if (c.pass) {
      auto& pass = dynamic_cast<PLApprovePassViewController&>(screen);
      EXPECT_EQ(pass.transferLabel().text(), c.transferShown);
    }
    s.submit(screen, c.opinion);
    const auto sent = s.h.backend.lastRequest(s.kDecision);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    // The whole body is compared, so a refusal that carried a handoverId would fail here.
    EXPECT_EQ(sent->json(), c.body);
    EXPECT_FALSE(s.loadingShown());
  }
}

// Blanks alone count as empty too: the keyboard covers the submit button, and its 完成, which a
// person taps to reach the button, ends the editing, which trims them.
TEST(PLApproveDecisionViewController, AnOpinionThatCountsAsEmptySendsNothing) {
  // The first text is never typed, the second is the literal word a missing value prints as, and
  // the third becomes empty once editing ends.
  for (const std::string opinion : {"", "(null)", "   "}) {
    SCOPED_TRACE(opinion);
    DecisionScene s;
    auto& screen = s.decide(true);
    s.submit(screen, opinion);
    EXPECT_EQ(s.h.toast(), "请填写审批意见");
    EXPECT_EQ(s.decisionsSent(), 0u);
    EXPECT_EQ(s.h.visibleController(), &screen);
  }
}

TEST(PLApproveDecisionViewController, ASuccessReturnsToTheRefreshedHomeOrToTheRoot) {
  for (const bool fromHome : {true, false}) {
    SCOPED_TRACE(fromHome ? "opened from the home" : "opened from a push message");
    DecisionScene s;
    if (fromHome) s.openHome();
    // Counted after the home's first page and before the decision, so the one extra request
    // expected below is the reload.
    const size_t pagesBefore = s.h.backend.requests(ApproveScene::kTransferPage).size();
    s.h.backend.reply(s.kDecision, R"({"success":1,"result":{}})");
    auto& screen = s.decide(false);
    s.submit(screen, "不同意");
    s.h.advance(0.6);
    s.settle();
    if (fromHome) {
      EXPECT_EQ(s.h.visibleController(), s.home.get());
      ASSERT_EQ(s.h.backend.requests(ApproveScene::kTransferPage).size(), pagesBefore + 1);
      // The reload asks for page 1 again, not for the page after the one already shown.
      EXPECT_EQ(ApproveScene::pageNoOf(*s.h.backend.lastRequest(ApproveScene::kTransferPage)), "1");
    } else {
      // Without the home below, only the root controller is left on the stack.
      EXPECT_EQ(s.nav->viewControllers().size(), 1u);
    }
  }
}

TEST(PLApproveDecisionViewController, AFailureToastsAndKeepsTheOpinionAndTheChosenUnit) {
  DecisionScene s;
  s.h.backend.reply(s.kDecision, R"({"success":0,"error":"审批失败"})");
  auto& screen = s.decide(true);
  auto& pass = dynamic_cast<PLApprovePassViewController&>(screen);
  s.choose(pass, std::make_pair(std::string("77"), std::string("丙公司")));
  s.submit(screen, "同意");
  EXPECT_EQ(s.h.toast(), "审批失败");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.h.visibleController(), &screen);
  EXPECT_EQ(screen.approveSuggestionView().remarks(), "同意");
  EXPECT_EQ(pass.transferLabel().text(), "丙公司");
  // The chosen unit went into the detail's own record.
  EXPECT_EQ(s.screen->deliveryModel()->handoverId, 77);

  s.h.advance(3);
  s.h.backend.reply(s.kDecision, R"({"success":1,"result":{}})");
  // Nothing is typed this time, so the opinion in the second request can only come from the text
  // kept after the failure.
  s.submit(screen, "");
  EXPECT_EQ(s.h.backend.lastRequest(s.kDecision)->json().value("approverText", ""), "同意");
}

}  // namespace
