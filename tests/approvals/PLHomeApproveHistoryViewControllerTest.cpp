// The approval history: its request, cards with their stamps and gaps, where a tap leads, the
// empty state, paging, and the failure placeholder that asks for the same page again.
#include "approvals/PLHomeApproveHistoryViewController.h"

#include <gtest/gtest.h>

#include <string>

#include "approvals/PLApproveDetailViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/RefreshFooter.h"
#include "tests/approvals/ApproveScene.h"

namespace {

// Opens the history of one kind with a given first page and follows its rows, its paging and the
// screens its cards lead to. The scene sets the kind before pushing, since it chooses the address
// asked, and then waits for the answer. It registers the page for the transfer address; a test of
// the other kind has to register its own reply before opening. Cards sit at even rows with gaps
// only in between, so n records give 2n - 1 rows, and the stamp lookup expects a card's row.
// Paging tests start from a full page of 20, which keeps the footer and lets page 2 follow.
struct HistoryScene : ApproveScene {
  void open(const std::string& firstPage, std::int64_t type = 0) {
    h.backend.reply(kTransferPage, firstPage);
    screen = std::make_shared<PLHomeApproveHistoryViewController>();
    screen->setVCType(type);
    push(screen);
    settle();
  }
  ui::TableView& table() { return *screen->tableView(); }
  std::int64_t rows() { return table().numberOfRowsInSection(0); }
  std::string markOf(std::int64_t row) {
    auto* mark = card(table(), row)->markImageView();
    return mark->image() ? mark->image()->name() : "";
  }

  std::shared_ptr<PLHomeApproveHistoryViewController> screen;
};

TEST(PLHomeApproveHistoryViewController, AsksForTheDecidedTransfersAndGapsOnlyBetweenCards) {
  HistoryScene s;
  s.open(s.page(1, 1));
  const auto sent = *s.h.backend.lastRequest(s.kTransferPage);
  EXPECT_EQ(sent.method, "POST");
  // Status "3" is the text that asks for the decided transfers. It goes in the JSON body, while
  // page size and number go in the query.
  EXPECT_EQ(sent.json(), (os::Value{{"status", "3"}}));
  EXPECT_EQ(sent.query, "pageSize=20&pageNo=1");
  EXPECT_TRUE(s.h.isVisible(s.h.label("审批历史")));
  EXPECT_EQ(s.rows(), 1);
  EXPECT_FALSE(s.loadingShown());

  HistoryScene two;
  two.open(two.page(1, 2));
  // Two cards with one gap between them make three rows; a single card above made one, with no gap
  // after it.
  ASSERT_EQ(two.rows(), 3);
  for (std::int64_t row = 0; row < 3; ++row)
    EXPECT_EQ(two.table().rectForRowAtIndexPath({0, row}).height(), row == 1 ? 10 : 111);
  auto* first = two.card(two.table(), 0);
  EXPECT_EQ(first->titleLabel()->text(), "整改问题转交");
  EXPECT_EQ(first->customerNameLabel()->text(), "无");
  EXPECT_FALSE(two.h.isVisible(first->approveButton()));
  EXPECT_TRUE(two.h.isVisible(first->markImageView()));
}

TEST(PLHomeApproveHistoryViewController, TheStampAndTheDetailFollowTheDecision) {
  struct Case {
    // The field is a JSON value and not a string, so that null can stand for a row without the
    // key, as distinct from an empty text.
    os::Value status;  // null: no status in the row
    const char* mark;
    std::int64_t detailType;
  };
  // Only "1" counts as passed. Everything else tried here, including a missing status, gets the
  // refusal stamp and opens the detail in mode 3.
  const Case cases[] = {
      {"1", "home_approvePass", 2},
      {"0", "home_approveRefuse", 3},
      {"", "home_approveRefuse", 3},
      {nullptr, "home_approveRefuse", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status.dump());
    HistoryScene s;
    os::Value extra = os::Value::object();
    if (!c.status.is_null()) extra["status"] = c.status;
    s.open(s.page(5, 1, extra));
    EXPECT_EQ(s.markOf(0), c.mark);
    s.h.tapRow(&s.table(), {0, 0});
    s.h.advance(0.5);
    auto* detail = s.h.visibleControllerAs<PLApproveDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->problemId(), 5);
    EXPECT_EQ(detail->VCType(), c.detailType);
  }
}

TEST(PLHomeApproveHistoryViewController, AnEmptyFirstPageShowsTheEmptyState) {
  HistoryScene s;
  // The answer is a success with an empty list, so this is the empty state and not the failure
  // placeholder.
  s.open(R"({"success":1,"result":{"dataList":[]}})");
  EXPECT_FALSE(s.h.isVisible(&s.table()));
  EXPECT_TRUE(s.h.isVisible(s.screen->noContentView().get()));
  EXPECT_EQ(s.screen->noContentView()->noContentRemark()->text(), "暂无审批数据～");
  ASSERT_NE(s.screen->noContentView()->noContentImgView()->image(), nullptr);
  EXPECT_EQ(s.screen->noContentView()->noContentImgView()->image()->name(), "no_content");
}

TEST(PLHomeApproveHistoryViewController, ALoadMoreAfterAFailedPageAsksForThatPageAgain) {
  HistoryScene s;
  s.open(s.page(1, 20));
  s.h.backend.reply(s.kTransferPage, R"({"success":0,"error":"网络异常"})");
  s.h.loadMore(&s.table());
  s.settle();
  ASSERT_TRUE(s.h.isVisible(s.screen->errorView().get()));
  // The footer starts again while the list is still at its end.
  const size_t before = s.asked(s.kTransferPage);
  s.screen->loadMoreData();
  s.waitForRequests(s.kTransferPage, before + 1);
  // The failed page was number 2. Asking for 3 now would leave its records out of the list.
  EXPECT_EQ(s.pageNoOf(*s.h.backend.lastRequest(s.kTransferPage)), "2");
  s.settle();
}

TEST(PLHomeApproveHistoryViewController, AFailureCoversTheScreenAndItsTapAsksForTheSamePageAgain) {
  HistoryScene s;
  s.open(s.page(1, 20));
  ASSERT_NE(s.table().mj_footer(), nullptr);
  s.h.backend.reply(s.kTransferPage, R"({"success":0,"error":"网络异常"})");
  s.h.loadMore(&s.table());
  s.settle();
  EXPECT_EQ(s.h.toast(), "网络异常");
  ASSERT_TRUE(s.h.isVisible(s.screen->errorView().get()));
  EXPECT_EQ(s.screen->errorView()->frame(), s.screen->view()->bounds());

  // Holding the answer leaves time to see the loading indicator while the repeated request is
  // under way.
  const auto late = s.h.backend.holdOnce(s.kTransferPage, s.answer(s.page(21, 2)));
  s.h.tap(s.screen->errorView());
  // The third request is the repeat: the first page came first and the failed page 2 second.
  s.waitForRequests(s.kTransferPage, 3);
  EXPECT_EQ(s.pageNoOf(*s.h.backend.lastRequest(s.kTransferPage)), "2");
  EXPECT_TRUE(s.loadingShown());
  s.h.backend.release(late);
  s.settle();
  EXPECT_FALSE(s.loadingShown());
  EXPECT_FALSE(s.h.isVisible(s.screen->errorView().get()));
  // 20 earlier records and 2 new ones are 22 cards with 21 gaps between them, 43 rows.
  EXPECT_EQ(s.rows(), 43) << "the earlier rows come back with the new ones";
  // Two records are fewer than the page size of 20, so no further page is expected and the footer
  // goes.
  EXPECT_EQ(s.table().mj_footer(), nullptr);
}

TEST(PLHomeApproveHistoryViewController, TheSettlementQuoteKindOpensTheTrailFromTheHistory) {
  constexpr const char* kApproved = "app/fee/quote/approve/order/approved";
  HistoryScene s;
  // The trail screen is created through its class name, so the name has to be registered before a
  // card is tapped.
  s.registerTrailStandIn();
  // For quotes the stamp follows quoteStatus, where "C" gives the same stamp as status "1" does
  // for a transfer.
  s.h.backend.reply(kApproved, s.page(80, 3, {{"quoteStatus", "C"}}));
  s.open(s.page(1, 1), 1);
  const auto sent = *s.h.backend.lastRequest(kApproved);
  EXPECT_EQ(sent.method, "GET");
  EXPECT_EQ(sent.query, "pageSize=20&pageNo=1");
  EXPECT_TRUE(s.h.backend.requests(s.kTransferPage).empty());
  ASSERT_EQ(s.rows(), 5);
  EXPECT_EQ(s.card(s.table(), 0)->titleLabel()->text(), "结算报价审批");
  EXPECT_EQ(s.markOf(0), "home_approvePass");

  // Row 2 is the second card, after one gap, and so the record with id 81.
  s.h.tapRow(&s.table(), {0, 2});
  s.h.advance(0.5);
  auto* trail = s.h.visibleControllerAs<approve_scene::TrailStandIn>();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->orderId_, 81);
  EXPECT_TRUE(trail->fromHistory_);
}

}  // namespace
