// The review history over the fixture batch: the order of device and synchronised records, the
// empty view, and records without photos, time or a known result.
#include "inspection/acceptance/batches/PLUIHistoricalViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/acceptance/batches/PLUIHistoricalTableViewCell.h"
#include "tests/inspection/acceptance/problems/ProblemScreensScene.h"

namespace {

using Texts = std::vector<std::string>;

// Two problems are seeded so that a record of Q can show that the history of P leaves it out.
struct HistoryScene : ProblemScreensScene {
  HistoryScene() : ProblemScreensScene({{.unid = "P"}, {.unid = "Q"}}) {}

  std::shared_ptr<PLUIHistoricalViewController> open(const std::string& unid = "P") {
    history = std::make_shared<PLUIHistoricalViewController>();
    history->setModel(problem(unid));
    return push(history);
  }
  Texts order() {
    Texts out;
    for (const auto& r : history->logList()) out.push_back(r->unid.value_or(""));
    return out;
  }
  PLUIHistoricalTableViewCell* cell(int64_t row) {
    // The pump comes first so that pending work is done before the lookup. The cast gives null for
    // an absent cell or another cell type, so callers assert on the result before using it.
    h.pump();
    return dynamic_cast<PLUIHistoricalTableViewCell*>(
        history->tableView()->cellForRowAtIndexPath({0, row}));
  }

  std::shared_ptr<PLUIHistoricalViewController> history;
};

TEST(PLUIHistoricalViewController, DeviceRecordsLeadInReverseQueryOrderThenTheNewestChanges) {
  // In the calls below, the fourth argument is 2 for device records and 0 for synchronised ones,
  // and the last is the modification time. X belongs to Q and is the newest of all, so it would
  // show up at once if the history did not filter by problem.
  HistoryScene s;
  // Query order: newest change first, then the two device records in stored order.
  s.addReview("S1", "P", 2, 0, 1000);
  s.addReview("D1", "P", 1, 2, 0);
  s.addReview("S3", "P", 1, 0, 3000);
  s.addReview("D2", "P", 2, 2, 0);
  s.addReview("S2", "P", 2, 0, 2000);
  s.addReview("X", "Q", 2, 0, 5000);
  s.open();
  EXPECT_EQ(s.history->title(), "历史复核记录");
  const Texts order = s.order();
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ((Texts{order[2], order[3], order[4]}), (Texts{"S3", "S2", "S1"}));
  EXPECT_EQ(s.history->tableView()->numberOfRowsInSection(0), 5);
  // The later-read device record is on top.
  const auto queried = s.rows(
      "SELECT unid FROM cka_order_checklog WHERE order_unid = 'P' ORDER BY last_modified_time"
      " DESC");
  // D1 and D2 both have time 0, so the descending sort puts them last but does not fix which comes
  // first. The test therefore asks the database for the tie order instead of writing it down: the
  // last row read must be on top.
  const std::string lastRead = queried.back()["unid"].get<std::string>();
  EXPECT_EQ(order[0], lastRead);
  EXPECT_NE(order[1], lastRead);
}

TEST(PLUIHistoricalViewController, AProblemWithoutRecordsShowsTheEmptyView) {
  HistoryScene s;
  s.open();
  EXPECT_EQ(s.history->tableView()->numberOfRowsInSection(0), 0);
  EXPECT_NE(s.h.label("暂无记录"), nullptr);
}

TEST(PLUIHistoricalViewController, ARecordWithoutPhotosTimeOrAKnownResultShowsEmptyValues) {
  HistoryScene s;
  // The time is in milliseconds: 1709262000000 is 03:00 UTC on 1 March 2024, shown below as 11:00
  // at UTC+8, with month and day unpadded.
  s.addReview("A", "P", 2, 0, 3000, "已修好", 1709262000000);
  s.addReviewPhoto("F1", "A");
  // Result 7 has no wording and time 0 counts as no time, so both labels keep their captions with
  // nothing after them.
  s.addReview("B", "P", 7, 0, 2000, "", 0);
  s.open();
  ASSERT_EQ(s.order(), (Texts{"A", "B"}));

  auto* first = s.cell(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->checkResultLab().text(), "本次复核结果  已完成");
  EXPECT_EQ(first->checkTimeLab().text(), "实地复核时间  2024-3-1 11:00:00");
  EXPECT_EQ(first->checkEngineerLab().text(), "复核工程师  张工");
  EXPECT_EQ(first->explainLab().text(), "已修好");
  EXPECT_EQ(first->activePaths(), (Texts{"outer/cka/problem/F1.png"}));

  auto* second = s.cell(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->checkResultLab().text(), "本次复核结果  ");
  EXPECT_EQ(second->checkTimeLab().text(), "实地复核时间  ");
  EXPECT_TRUE(second->activePaths().empty());
  EXPECT_EQ(second->probelmImageView().leftBoldLabel().text(), "实地复核图片");
  EXPECT_TRUE(second->probelmImageView().photosArray().empty());
}

}  // namespace
