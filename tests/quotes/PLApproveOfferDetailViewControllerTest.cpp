// The quote approval detail as an approver sees it: who gets the agree / disagree bar, the rows
// of the quote, the share, and moving on to the next quote after a submit-and-next.
#include "quotes/PLApproveOfferDetailViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/ActivityViewController.h"
#include "quotes/PLApprovalResultsViewController.h"
#include "quotes/PLOfferDetailTableViewCell.h"
#include "tests/quotes/QuoteScreenScene.h"
#include "workbench/PLWorkBenchViewController.h"

namespace {

constexpr const char* kDetail = "pc/cs/order/app/csOrderOfferDetail";

// One step of the approval flow. The person is matched with the signed-in account, A1 in these
// tests, and the state "2" marks the step still waiting for a decision; "0" and "1" stand for
// decided ones here.
os::Value offerNode(const std::string& person, const std::string& state) {
  return os::Value{{"nodeName", "项目审批"},
                   {"approvePeople", person},
                   {"approvePeopleName", "审批人"},
                   {"approveStatus", state}};
}

// A successful detail answer. The id also appears in the task number, so Q1 shows as "T-Q1". The
// empty roomName and the offerNo with the text "(null)" are deliberate: they let the rows show how
// missing values read.
std::string offerDetail(const std::string& id, std::vector<os::Value> nodes = {},
                        const os::Value& price = "1234.5") {
  os::Value records = os::Value::array();
  for (auto& n : nodes) records.push_back(n);
  return success(os::Value{{"id", id},
                           {"orderTaskNo", "T-" + id},
                           {"roomName", ""},
                           {"positionName", "厨房"},
                           {"posProductionName", "墙面"},
                           {"problemName", "空鼓"},
                           {"offerNo", "(null)"},
                           {"price", price},
                           {"orderOfferApproveRecords", records}});
}

// Opens the detail on one prepared answer and reads it back through the table and the buttons. The
// two flags stand for the way the approver came in, from the list or from a mission.
struct DetailScene : QuoteScreenScene {
  void open(const std::string& answer, bool noApproval, bool isApproval,
            std::vector<std::string> ids = {}) {
    // The answer and the flags must be in place before the push, since showing the screen sends
    // the request. The 1 passed to settle() is the number of detail requests expected so far;
    // later calls count on from it.
    h.backend.reply(kDetail, answer);
    detail->noApproval = noApproval;
    detail->isApproval = isApproval;
    detail->model = PLOrderOfferApproveRecordModel::model();
    detail->model->offerId = "Q1";
    detail->IDArray = std::make_shared<std::vector<std::string>>(std::move(ids));
    push(detail);
    settle(kDetail, 1);
  }
  // Finding a button by its title is not enough, because a button may exist while its bar is
  // hidden; both must also be visible.
  bool barShown() {
    auto shown = [&](const char* title) {
      auto* b = h.find<ui::Button>([&](const ui::Button& b) { return b.currentTitle() == title; });
      return b && h.isVisible(b);
    };
    return shown("同意") && shown("不同意");
  }
  PLOfferDetailTableViewCell* cell(int64_t section, int64_t row) {
    const auto path = ui::IndexPath::forRow(row, section);
    // A table has no cell for a row outside its visible part, so the row is scrolled in and laid
    // out first. The result is null when the row shows another kind of cell.
    detail->tableView()->scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::None, false);
    h.pump();
    return dynamic_cast<PLOfferDetailTableViewCell*>(
        detail->tableView()->cellForRowAtIndexPath(path));
  }
  std::string value(int64_t section, int64_t row) {
    auto* c = cell(section, row);
    // The placeholder turns a missing cell into a readable mismatch instead of a null dereference.
    return c ? c->detailLab().text() : "(no cell)";
  }
  std::shared_ptr<PLApproveOfferDetailViewController> detail =
      std::make_shared<PLApproveOfferDetailViewController>();
};

}  // namespace

TEST(PLApproveOfferDetailViewController, TheBarGoesToAPendingListRecordOrThePendingNodesApprover) {
  struct Case {
    const char* name;
    bool noApproval;
    bool isApproval;
    std::vector<os::Value> nodes;
    bool bar;
  };
  // With noApproval false the bar shows whatever the nodes say. Otherwise isApproval must be set
  // and the node in state "2" must belong to A1. In the fourth row A1 has already decided and B is
  // waiting, so there is no bar; in the last row no node waits at all.
  const std::vector<Case> cases = {
      {"pending from the list", false, false, {}, true},
      {"decided from the list", true, false, {}, false},
      {"approver of the pending node",
       true,
       true,
       {offerNode("X", "0"), offerNode("A1", "2")},
       true},
      {"approver of a decided node",
       true,
       true,
       {offerNode("A1", "0"), offerNode("B", "2")},
       false},
      {"no pending node", true, true, {offerNode("A1", "1")}, false},
  };
  for (const auto& c : cases) {
    DetailScene s;
    s.open(offerDetail("Q1", c.nodes), c.noApproval, c.isApproval);
    EXPECT_EQ(s.barShown(), c.bar) << c.name;
    // The matched approver's table scrolls its last rows above the bar.
    const bool matched = c.isApproval && c.bar;
    // The screen clears isApproval once it has matched the approver. The third row therefore
    // expects false and a footer of 82, the height of the bar, while the fourth keeps true and has
    // no such footer.
    EXPECT_EQ(s.detail->isApproval, c.isApproval && !matched) << c.name;
    auto* footer = s.detail->tableView()->tableFooterView();
    EXPECT_EQ(footer && footer->frame().height() == 82, matched) << c.name;
  }
}

TEST(PLApproveOfferDetailViewController, RowsShowTheQuoteWithItsAmountAndMissingValues) {
  DetailScene s;
  s.open(offerDetail("Q1"), false, false);
  EXPECT_EQ(s.value(0, 0), "T-Q1");
  EXPECT_EQ(s.value(0, 1), "无");
  // Missing values read "无", whether the answer gave an empty text or "(null)". The next row joins
  // position, production and problem with hyphens, and the price 1234.5 is padded to two decimals.
  EXPECT_EQ(s.value(0, 2), "无");
  EXPECT_EQ(s.value(0, 3), "厨房-墙面-空鼓");
  EXPECT_EQ(s.value(1, 0), "无");
  EXPECT_EQ(s.value(1, 2), "1234.50元");
  auto* cell = s.cell(1, 2);
  ASSERT_NE(cell, nullptr);
  const auto text = cell->detailLab().attributedText();
  // The amount is red from its first character, and the unit "元" at the end keeps another colour,
  // so the text must carry at least two runs.
  EXPECT_EQ(text.attributesAt(0).foregroundColor, ui::Color::redColor());
  EXPECT_NE(text.attributesAt(text.length() - 1).foregroundColor, ui::Color::redColor());
}

TEST(PLApproveOfferDetailViewController, ShareOffersTheTextAndTheQuotationAddress) {
  DetailScene s;
  // Opened as already decided: sharing does not depend on the decision bar being there.
  s.open(offerDetail("Q1"), true, false);
  s.h.tap(s.detail->navigationItem().rightBarButtonItem()->view());
  s.h.advance(0.5);
  auto* sheet = s.h.shareSheet();
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->activityItems().size(), 2u);
  EXPECT_EQ(sheet->activityItems()[0].text, "生成了一份报价清单,邀请您查看");
  EXPECT_EQ(sheet->activityItems()[1].url,
            PLWorkBenchViewController::pageHost() + "/h5/quotationList?offerId=Q1");
}

TEST(PLApproveOfferDetailViewController, AgreeOpensTheConfirmationWithTheSameIdList) {
  DetailScene s;
  s.open(offerDetail("Q1"), false, false, {"Q2"});
  s.h.tap(s.h.button("同意"));
  s.h.advance(0.5);
  auto* results = dynamic_cast<PLApprovalResultsViewController*>(s.top());
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->approveStatus(), "0");
  // This compares the pointers, not the contents: both screens must hold the same list, so that an
  // id taken off by one is gone for the other as well.
  EXPECT_EQ(results->IDArray(), s.detail->IDArray);
  EXPECT_EQ(results->model()->ID, "Q1");
}

// Each announcement takes the first id off the shared list and requests that quote. The list
// shrinks when the request is sent, not when its answer arrives.
TEST(PLApproveOfferDetailViewController, NextLoadsTheFirstIdAndDropsTheAnswerItReplaced) {
  DetailScene s;
  s.open(offerDetail("Q1"), false, false, {"Q2", "Q3"});
  os::NotificationCenter::defaultCenter().post(
      PLApproveOfferDetailViewController::kApproveNextNotification);
  s.settle(kDetail, 2);
  EXPECT_EQ(queryValue(s.h.backend.requests(kDetail).back(), "id"), "Q2");
  EXPECT_EQ(*s.detail->IDArray, (std::vector<std::string>{"Q3"}));

  // Q3's answer is late: Q4 replaces it, and Q3's answer, when it comes, is dropped.
  s.h.backend.reply(kDetail, offerDetail("Q4"));
  FakeBackend::Reply slow;
  slow.body = offerDetail("SLOW");
  // Catches the next detail request alone, which will be the one for Q3; the one after it gets the
  // ordinary Q4 answer. Both have to be set up before the announcement.
  const auto held = s.h.backend.holdOnce(kDetail, slow);
  s.detail->IDArray->push_back("Q4");
  os::NotificationCenter::defaultCenter().post(
      PLApproveOfferDetailViewController::kApproveNextNotification);
  // The third request must have reached the backend before the second announcement, otherwise the
  // hold might catch the request for Q4 instead.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kDetail).size() > 2; }));
  os::NotificationCenter::defaultCenter().post(
      PLApproveOfferDetailViewController::kApproveNextNotification);
  // Four requests by now: Q1 from opening, then Q2, Q3 and Q4. The one for Q3 is still held.
  s.settle(kDetail, 4);
  s.h.backend.release(held);
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  s.h.pump();
  // The late answer carries the id "SLOW", so a screen that applied it would show that id here
  // instead of Q4.
  EXPECT_EQ(s.detail->detailModel()->ID, "Q4");
  EXPECT_TRUE(s.detail->IDArray->empty());
}

TEST(PLApproveOfferDetailViewController, TheFlowsLastNodeScrollsClearOfTheDecisionBar) {
  struct Case {
    const char* name;
    bool noApproval;
    bool isApproval;
    bool bar;
  };
  const Case cases[] = {
      {"pending from the list", false, false, true},
      {"approver from the mission", true, true, true},
      {"decided from the list", true, false, false},
  };
  for (const auto& c : cases) {
    DetailScene s;
    s.open(offerDetail("Q1", {offerNode("X", "0"), offerNode("Y", "0"), offerNode("A1", "2")}),
           c.noApproval, c.isApproval);
    ASSERT_EQ(s.barShown(), c.bar) << c.name;
    ui::TableView& table = *s.detail->tableView();
    const ui::Rect content = s.detail->plView()->bounds();
    // The table starts at the content's top and leaves the bar's height free unless it is
    // detail only (the matched approver's footer makes room instead).
    EXPECT_EQ(table.frame(),
              (ui::Rect(0, 0, content.width(), content.height() - (c.noApproval ? 0 : 82))))
        << c.name;
    // Scrolled to the end: rows size themselves as they come, so scroll until the end stays.
    for (int i = 0; i < 10 && table.contentOffset().y != table.maximumContentOffset().y; ++i) {
      table.setContentOffset(table.maximumContentOffset());
      s.h.pump();
    }
    // The third node of the flow, which is the third row of the third section.
    const ui::IndexPath last = ui::IndexPath::forRow(2, 2);
    ui::View* node = table.cellForRowAtIndexPath(last);
    ASSERT_NE(node, nullptr) << c.name;
    // Converting to nullptr gives window coordinates, which makes a cell inside a scrolled table
    // comparable with the bar and the window.
    const ui::Rect shown = node->convertRectTo(node->bounds(), nullptr);
    const ui::Rect bar = s.detail->btnView()->convertRectTo(s.detail->btnView()->bounds(), nullptr);
    // An empty rectangle could pass the two comparisons below without showing anything, so the
    // height is checked first.
    EXPECT_GT(shown.height(), 0) << c.name;
    if (c.bar) EXPECT_LE(shown.maxY(), bar.minY()) << c.name;
    EXPECT_LE(shown.maxY(), s.h.window->bounds().maxY()) << c.name;
  }
}
