// The approval home: the first page and the history button meanwhile, paging, failures, a refresh
// that replaces the rows and drops older answers, and where the cards and the history lead.
#include "approvals/PLHomeApproveViewController.h"

#include <gtest/gtest.h>

#include <string>

#include "approvals/PLApproveDetailViewController.h"
#include "approvals/PLHomeApproveHistoryViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/RefreshFooter.h"
#include "tests/approvals/ApproveScene.h"

namespace {

// Runs the approval home with its two lists against held and standing replies and checks what each
// answer does to the rows, the footer, the loading indicator and the history button. The scene's
// shortcuts look at the transfer list, number 0; the settlement quotes are list 1 and are asked
// for when the menu selects them. A record takes a card row and a gap row, the last one included,
// so n records show as 2n rows. Tests about late answers hold a request before causing it, wait
// until it has been sent, and release it later.
struct HomeScene : ApproveScene {
  // Opens the screen; with an answer, it is the first page's standing reply and the scene settles.
  void open(const std::optional<std::string>& firstPage) {
    // Without an answer the test has already arranged its own held reply, and setting one here or
    // settling would take the timing out of its hands.
    if (firstPage) h.backend.reply(kTransferPage, *firstPage);
    screen = push(std::make_shared<PLHomeApproveViewController>());
    if (firstPage) settle();
  }
  ui::TableView& table() { return *screen->listView(0)->tableView(); }
  std::int64_t rows() { return table().numberOfRowsInSection(0); }
  // This one-argument form hides the base's function of the same name, so the call has to name
  // ApproveScene to reach it.
  void waitForRequests(size_t count) { ApproveScene::waitForRequests(kTransferPage, count); }
  bool historyTakesTouches() { return screen->rightButton()->isUserInteractionEnabled(); }

  std::shared_ptr<PLHomeApproveViewController> screen;
};

TEST(PLHomeApproveViewController, TheFirstPageIsAskedForWhileTheHistoryButtonWaits) {
  HomeScene s;
  const auto held = s.h.backend.holdOnce(s.kTransferPage, s.answer(s.page(1, 20)));
  s.open(std::nullopt);
  s.waitForRequests(1);
  const auto sent = *s.h.backend.lastRequest(s.kTransferPage);
  EXPECT_EQ(sent.method, "POST");
  // Status "2" asks for the pending transfers; the history sends "3" to the same address.
  EXPECT_EQ(sent.json(), (os::Value{{"status", "2"}}));
  EXPECT_EQ(sent.query, "pageSize=20&pageNo=1");
  EXPECT_TRUE(s.loadingShown());
  // The history button is blocked for as long as the first load runs and must work again after the
  // release below.
  EXPECT_FALSE(s.historyTakesTouches());

  s.h.backend.release(held);
  s.settle();
  EXPECT_FALSE(s.loadingShown());
  EXPECT_TRUE(s.historyTakesTouches());
  // 20 records make 40 rows, the last of them a gap of 10 points. The history, by contrast, has no
  // gap after its last card.
  EXPECT_EQ(s.rows(), 40);
  EXPECT_EQ(s.table().rectForRowAtIndexPath({0, 0}).height(), 111);
  EXPECT_EQ(s.table().rectForRowAtIndexPath({0, 39}).height(), 10);
  // A full page of 20 suggests that more may follow, so the footer is kept.
  EXPECT_NE(s.table().mj_footer(), nullptr);
  EXPECT_TRUE(s.h.isVisible(s.h.label("问题1")));
}

TEST(PLHomeApproveViewController, LoadingMoreAppendsTheNextPageUntilAShortOne) {
  HomeScene s;
  s.open(s.page(1, 20));
  s.h.backend.reply(s.kTransferPage, s.page(21, 20));
  s.h.loadMore(&s.table());
  s.settle();
  EXPECT_EQ(s.pageNoOf(*s.h.backend.lastRequest(s.kTransferPage)), "2");
  // The page number belongs to the query alone and must not appear in the body as well.
  EXPECT_FALSE(s.h.backend.lastRequest(s.kTransferPage)->json().contains("pageNo"));
  EXPECT_EQ(s.rows(), 80);
  ASSERT_NE(s.table().mj_footer(), nullptr);

  s.h.backend.reply(s.kTransferPage, s.page(41, 3));
  s.h.loadMore(&s.table());
  s.settle();
  EXPECT_EQ(s.pageNoOf(*s.h.backend.lastRequest(s.kTransferPage)), "3");
  // 20, 20 and 3 records are 43 in all, and 86 rows with their gaps. The last id, 43, shows that
  // the pages were appended in order.
  EXPECT_EQ(s.rows(), 86);
  EXPECT_EQ(s.screen->transferDataArray().back()->orderId, 43);
  EXPECT_EQ(s.table().mj_footer(), nullptr);
}

TEST(PLHomeApproveViewController, AFailedLoadMoreKeepsTheRowsAndALaterRefreshStartsOver) {
  HomeScene s;
  s.open(s.page(1, 20));
  s.h.backend.reply(s.kTransferPage, R"({"success":0,"error":"网络异常"})");
  s.h.loadMore(&s.table());
  s.settle();
  EXPECT_EQ(s.h.toast(), "网络异常");
  EXPECT_EQ(s.rows(), 40);
  // After the failure the footer is gone, so scrolling asks for nothing more; it takes a refresh
  // to bring paging back.
  EXPECT_EQ(s.table().mj_footer(), nullptr);
  // The counter stays on the page that failed. The refresh below must set it back, or it would ask
  // for page 2 and replace the rows with the wrong part.
  EXPECT_EQ(s.screen->transferPageNo(), 2);

  s.h.backend.reply(s.kTransferPage, s.page(1, 20));
  s.screen->refreshData();
  s.settle();
  EXPECT_EQ(s.pageNoOf(*s.h.backend.lastRequest(s.kTransferPage)), "1");
  EXPECT_EQ(s.rows(), 40);
  EXPECT_NE(s.table().mj_footer(), nullptr);
}

TEST(PLHomeApproveViewController, ARefreshReplacesTheRowsWhenItAnswersAndDropsAnOlderPage) {
  HomeScene s;
  s.open(s.page(1, 20));
  // A hold applies to a single request. The next page is therefore held and waited for before the
  // refresh is held, so that each answer belongs to the intended request.
  const auto lateMore = s.h.backend.holdOnce(s.kTransferPage, s.answer(s.page(21, 20)));
  s.h.loadMore(&s.table());
  s.waitForRequests(2);
  const auto lateRefresh = s.h.backend.holdOnce(s.kTransferPage, s.answer(s.page(100, 3)));
  s.screen->refreshData();
  s.waitForRequests(3);
  EXPECT_EQ(s.pageNoOf(*s.h.backend.lastRequest(s.kTransferPage)), "1");
  EXPECT_EQ(s.rows(), 40) << "the rows stay until the answer";

  // The answers are released in the reverse order of the requests: first the refresh, then the
  // older page.
  s.h.backend.release(lateRefresh);
  s.settle();
  EXPECT_EQ(s.rows(), 6);
  EXPECT_EQ(s.screen->listView(0)->dataSource()->front()->orderId, 100);

  s.h.backend.release(lateMore);
  s.settle();
  // Had the late page been appended, there would be 23 records and 46 rows instead of 6.
  EXPECT_EQ(s.rows(), 6);
  EXPECT_EQ(s.screen->transferDataArray().size(), 3u);
  // The late page was a full one, which would normally keep the footer; being dropped, it must not
  // bring the footer back either.
  EXPECT_EQ(s.table().mj_footer(), nullptr);
}

TEST(PLHomeApproveViewController, ASupersededFirstLoadStillEndsTheIndicatorAndFreesTheHistory) {
  HomeScene s;
  const auto late = s.h.backend.holdOnce(s.kTransferPage, s.answer(s.page(1, 20)));
  s.open(std::nullopt);
  s.waitForRequests(1);
  s.h.backend.reply(s.kTransferPage, s.page(50, 2));
  s.screen->refreshData();
  s.settle();
  EXPECT_EQ(s.rows(), 4);
  // The refresh has filled the rows, but the indicator belongs to the first load and stays until
  // that request is answered.
  EXPECT_TRUE(s.loadingShown());

  s.h.backend.release(late);
  s.settle();
  // The old answer is used for its end only: it takes away the indicator and frees the history
  // button, while its 20 records are ignored.
  EXPECT_FALSE(s.loadingShown());
  EXPECT_TRUE(s.historyTakesTouches());
  EXPECT_EQ(s.rows(), 4);
  EXPECT_EQ(s.screen->transferDataArray().front()->orderId, 50);
}

TEST(PLHomeApproveViewController, AnEmptyOrUnreadableFirstPageShowsTheEmptyState) {
  struct Case {
    const char* reply;
    const char* toast;
  };
  // A missing dataList counts as an empty one and gives no toast. A result that is an array cannot
  // be read, so it adds the toast, yet it ends in the same empty state.
  const Case cases[] = {
      {R"({"success":1,"result":{"dataList":[]}})", ""},
      {R"({"success":1,"result":{}})", ""},
      // Not an object: the request still ends, so the history button comes back.
      {R"({"success":1,"result":[{"orderId":1}]})", "数据解析异常！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    HomeScene s;
    s.open(std::string(c.reply));
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_FALSE(s.loadingShown());
    EXPECT_TRUE(s.historyTakesTouches());
    EXPECT_FALSE(s.h.isVisible(&s.table()));
    EXPECT_TRUE(s.h.isVisible(s.h.label("暂无审批数据～")));
    EXPECT_EQ(s.table().mj_footer(), nullptr);
  }
}

TEST(PLHomeApproveViewController, ACardOpensItsTransferAndTheHistoryButtonTheDecidedOnes) {
  HomeScene s;
  s.open(s.page(31, 2));
  // Row 2 is the second record, so the detail has to open with id 32.
  s.h.tap(s.card(s.table(), 2)->approveButton());
  s.h.advance(0.5);
  auto* detail = s.h.visibleControllerAs<PLApproveDetailViewController>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->VCType(), 1);
  EXPECT_EQ(detail->problemId(), 32);
  // The home must be the visible screen again before its history button can be tapped; popping
  // without animation and pumping once brings it back.
  s.nav->popViewController(false);
  s.h.pump();

  s.h.tap(s.screen->rightButton());
  s.h.advance(0.5);
  auto* history = s.h.visibleControllerAs<PLHomeApproveHistoryViewController>();
  ASSERT_NE(history, nullptr);
  // The history takes over the kind of the list being shown, here 0 for transfers.
  EXPECT_EQ(history->VCType(), 0);
  // The history sends a request of its own on opening; settling lets it finish before the scene is
  // taken down.
  s.settle();
}

TEST(PLHomeApproveViewController, TheSettlementQuoteListBesideItOpensTheTrailByName) {
  constexpr const char* kApproving = "app/fee/quote/approve/order/approving";
  HomeScene s;
  s.registerTrailStandIn();
  s.open(s.page(1, 2));
  // The reply must be there before the menu is switched, because selecting the quote list loads
  // it.
  s.h.backend.reply(kApproving, s.page(70, 1, {{"taskTitle", "墙面修补"}}));
  s.screen->selectMenu(1);
  s.settle();
  const auto sent = *s.h.backend.lastRequest(kApproving);
  EXPECT_EQ(sent.method, "GET");
  EXPECT_EQ(sent.query, "pageSize=20&pageNo=1&status=2") << "the body keeps the last status";
  auto& quotes = *s.screen->listView(1)->tableView();
  EXPECT_EQ(quotes.numberOfRowsInSection(0), 2);
  // Loading the quotes must not touch the transfers: two records remain there beside the single
  // quote.
  EXPECT_EQ(s.screen->transferDataArray().size(), 2u) << "each list keeps its own rows";
  ASSERT_TRUE(s.h.isVisible(s.card(quotes, 0)->approveButton()));
  EXPECT_EQ(s.card(quotes, 0)->problemSubjectLabel()->text(), "墙面修补");

  s.h.tap(s.card(quotes, 0)->approveButton());
  s.h.advance(0.5);
  auto* trail = s.h.visibleControllerAs<approve_scene::TrailStandIn>();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->orderId_, 70);
  // The trail learns from this flag where it was opened, and from the home it is false. On the
  // trail screen this is what keeps the bar button hidden.
  EXPECT_FALSE(trail->fromHistory_);
}

}  // namespace

TEST(PLHomeApproveViewController, EveryCardsApprovePillIsFilledByItsGradientOnceLaidOut) {
  constexpr const char* kApproving = "app/fee/quote/approve/order/approving";
  HomeScene s;
  s.open(s.page(1, 2));
  s.h.backend.reply(kApproving, s.page(70, 2));
  // Selecting the second list makes its cards appear, so that they too are laid out before their
  // pills are measured.
  s.screen->selectMenu(1);
  s.settle();
  for (ui::TableView* table :
       {s.screen->listView(0)->tableView().get(), s.screen->listView(1)->tableView().get()}) {
    // Rows 0 and 2 are the two cards of each list; the rows between and after them are gaps.
    for (std::int64_t row : {0, 2}) {
      auto* card = s.card(*table, row);
      ASSERT_NE(card, nullptr) << row;
      ui::Button* pill = card->approveButton();
      EXPECT_EQ(pill->bounds().size, (ui::Size{64, 28}));
      // The gradients are counted as well as measured: a layer added at every fill or layout would
      // have the right frame each time and show only in the number.
      int gradients = 0;
      for (const auto& layer : pill->layer().sublayers()) {
        auto* gradient = dynamic_cast<ui::GradientLayer*>(layer.get());
        // Other kinds of layers may lie in the button, so those that are no gradient are passed
        // over.
        if (!gradient) continue;
        ++gradients;
        EXPECT_EQ(gradient->frame(), pill->bounds()) << row;
        // A radius of 14 is half of the height of 28, which rounds the ends completely.
        EXPECT_EQ(gradient->cornerRadius(), 14) << row;
      }
      EXPECT_EQ(gradients, 1) << "the card's reuse adds no second gradient; row " << row;
    }
  }
}
