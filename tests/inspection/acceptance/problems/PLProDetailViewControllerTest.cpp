// The problem detail over the fixture batch: its values, who gets the operations button and the
// review button, the way to the review and its history, and what a deletion writes.
#include "inspection/acceptance/problems/PLProDetailViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/acceptance/batches/PLUIHistoricalViewController.h"
#include "inspection/acceptance/problems/PLCheckProViewController.h"
#include "inspection/rx/PLProDetailViewTableCell.h"
#include "platform/os/NotificationCenter.h"
#include "tests/inspection/acceptance/problems/ProblemScreensScene.h"

namespace {

using Texts = std::vector<std::string>;

// Seeds problems, opens the detail of one of them and reads back what a user would see: a row's
// value by its title, the caption of the review button, the screen on top. As in the review's
// scene, the observers record notifications in order. System status and stored reviews are set
// between construction and open(), because they decide which buttons the screen offers.
struct DetailScene : ProblemScreensScene {
  explicit DetailScene(const std::vector<Problem>& problems = {}) : ProblemScreensScene(problems) {
    observers.observe(PLProDetailViewController::kProblemListNotification,
                      [this](const os::Notification&) { posted.push_back("list"); });
    observers.observe(PLProDetailViewController::kChangeProblemListNotification,
                      [this](const os::Notification&) { posted.push_back("change"); });
  }
  // canChange tells the detail whether it was reached from the list (true) or from the search
  // (false). A second call pushes another detail and makes it the one that the helpers read, as
  // the first test does with N and S.
  std::shared_ptr<PLProDetailViewController> open(const std::string& unid, bool canChange = true,
                                                  bool engineer = true) {
    detail = std::make_shared<PLProDetailViewController>();
    detail->setModel(problem(unid));
    detail->setCanChangePro(canChange);
    detail->setIsThisEngineer(engineer);
    return push(detail);
  }
  // The position of a title in problemList() is also its row in section 0. The two bracketed texts
  // keep a missing title and a missing cell apart in a failed comparison, and neither can be
  // mistaken for an empty value.
  std::string value(const std::string& title) {
    h.pump();
    const auto& titles = detail->problemList();
    const auto at = std::find(titles.begin(), titles.end(), title);
    if (at == titles.end()) return "<no row>";
    auto* cell = dynamic_cast<PLProDetailViewTableCell*>(
        detail->tableView()->cellForRowAtIndexPath({0, at - titles.begin()}));
    return cell ? cell->detailLab().text() : "<no cell>";
  }
  // An absent button and a hidden one both give "", so an expected "" means that the user sees no
  // button, not that none was created.
  std::string reviewButton() {
    h.pump();
    const auto& b = detail->retestButton();
    return b && h.isVisible(b.get()) ? b->currentTitle().value_or("") : "";
  }
  // Two alerts follow each other: 删除 is picked in the first, and the second asks for the
  // confirmation whose text is checked. The wait of one second gives the screen time to leave.
  void deleteIt() {
    h.tap(detail->menuButton());
    h.tapAlert("删除");
    EXPECT_EQ(h.alertMessage(), "是否确认删除该问题");
    h.tapAlert("确定");
    h.advance(1);
  }

  std::shared_ptr<PLProDetailViewController> detail;
  os::ObserverBag observers;
  Texts posted;
};

// N has id 0 and an empty address, so both values fall back to placeholders, 暂无 for the number and
// 无 for the location. S has id 77 and the scene's own address, so the real values come through,
// and its status "1" reads 未完成.
TEST(PLProDetailViewController, ValuesShowPlaceholdersForANewProblemAndNoLocation) {
  DetailScene s({{.id = 0, .unid = "N", .address = ""}, {.id = 77, .unid = "S", .status = "1"}});
  s.open("N");
  EXPECT_EQ(s.value("问题编号"), "暂无");
  EXPECT_EQ(s.value("具体位置描述"), "无");
  EXPECT_EQ(s.value("风险等级"), "B类问题");
  EXPECT_EQ(s.value("录入阶段"), "初验");
  s.open("S");
  EXPECT_EQ(s.value("问题编号"), "77");
  EXPECT_EQ(s.value("复核结果"), "未完成");
  EXPECT_EQ(s.value("具体位置描述"), "3单元");
  EXPECT_NE(s.h.label("标准依据"), nullptr);
}

TEST(PLProDetailViewController, OnlyTheRecorderAtTheRecordingStepFromTheListGetsTheOperations) {
  struct Case {
    bool canChange;
    const char* account;
    std::int64_t step;
    bool shown;
  };
  // The first case meets all three conditions; each of the others changes exactly one of them, so
  // a hidden button can be traced to that one condition.
  const Case cases[] = {
      {true, "501", 1, true},    // the recorder, still at the recording stage
      {true, "502", 1, false},   // someone else
      {true, "501", 2, false},   // a later stage
      {false, "501", 1, false},  // opened from the search
  };
  for (const auto& c : cases) {
    DetailScene s({{.unid = "P", .step = c.step, .engineerAccount = c.account}});
    s.open("P", c.canChange);
    EXPECT_EQ(s.h.isVisible(s.detail->menuButton().get()), c.shown)
        << c.canChange << c.account << c.step;
  }
}

TEST(PLProDetailViewController, TheReviewButtonAtStatusNineFollowsTheProblemsReviewState) {
  struct Case {
    const char* status;
    std::int64_t upflag;
    bool localReview;
    const char* button;
  };
  // Status "2" with upflag 0 is a finished and uploaded review, which offers nothing unless a
  // local review exists to be modified. Status "0" still needs a review. Status "2" with upflag 2
  // but no local review offers 复核 again, so the status alone does not decide.
  const Case cases[] = {
      {"2", 0, false, ""},
      {"2", 0, true, "修改复核结果"},
      {"0", 0, false, "复核"},
      {"2", 2, false, "复核"},
  };
  for (const auto& c : cases) {
    DetailScene s({{.unid = "P", .status = c.status, .upflag = c.upflag}});
    s.setSystemStatus(100, 9);
    if (c.localReview) s.addReview("R1", "P", 2, 2, 0);
    s.open("P");
    EXPECT_EQ(s.reviewButton(), c.button) << c.status << c.localReview;
  }
}

// The bar is built while the screen loads, before its content has its size.
TEST(PLProDetailViewController, TheReviewButtonLiesWholeInItsBarAtTheBottom) {
  DetailScene s({{.unid = "P", .status = "0"}});
  s.setSystemStatus(100, 9);
  s.open("P");
  ASSERT_EQ(s.reviewButton(), "复核");
  const auto& button = *s.detail->retestButton();
  // Converting to nullptr gives window coordinates, the common ground on which button, content and
  // table can be compared although they have different parents.
  const ui::Rect frame = button.convertRectTo(button.bounds(), nullptr);
  const ui::Rect content = s.detail->plView()->convertRectTo(s.detail->plView()->bounds(), nullptr);
  EXPECT_EQ(frame.x(), content.x() + 25);
  EXPECT_EQ(frame.maxX(), content.maxX() - 25);
  EXPECT_LE(frame.maxY(), content.maxY());
  const ui::Rect table =
      s.detail->tableView()->convertRectTo(s.detail->tableView()->bounds(), nullptr);
  EXPECT_LE(table.maxY(), frame.y());
  // A table squeezed to no height would also end above the button, so its height is checked as
  // well.
  EXPECT_GT(table.height(), 0);
}

TEST(PLProDetailViewController, OutsideTheReviewStagesOnlyALocalReviewShowsTheButton) {
  DetailScene s({{.unid = "P"}, {.unid = "Q"}});
  s.addReview("R1", "Q", 1, 2, 0);
  s.open("P");
  EXPECT_EQ(s.reviewButton(), "");
  // The last argument says that the user is not this system's engineer; the local review R1 is
  // enough to show the button all the same.
  s.open("Q", true, false);
  EXPECT_EQ(s.reviewButton(), "修改复核结果");
  s.h.tap(s.detail->retestButton());
  auto* review = s.top<PLCheckProViewController>();
  ASSERT_NE(review, nullptr);
  // The review works on the model that the detail holds, not on another problem's.
  EXPECT_EQ(review->model(), s.detail->model());
}

TEST(PLProDetailViewController, OnlyTheReviewRowOpensTheHistory) {
  DetailScene s({{.unid = "P"}});
  s.open("P");
  // Row 2 comes first, while the detail is still on top; afterwards row 1 pushes the history, and
  // the detail would no longer be there to tap.
  s.h.tapRow(s.detail->tableView().get(), {0, 2});
  EXPECT_EQ(s.top<PLProDetailViewController>(), s.detail.get());
  s.h.tapRow(s.detail->tableView().get(), {0, 1});
  auto* history = s.top<PLUIHistoricalViewController>();
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->model()->unid, "P");
}

TEST(PLProDetailViewController, ADeletionRemovesOnlyWhatTheServerNeverHad) {
  struct Case {
    std::int64_t id;
    std::int64_t newflag;
    bool removed;
  };
  // The id decides. Id 0 has no server number, so the row is erased. Ids 88 and 89 keep their row,
  // even 89 with newflag 1, and carry is_deleted 1 and upflag 2 so that the deletion itself can be
  // uploaded.
  for (const auto& c : {Case{0, 1, true}, Case{88, 0, false}, Case{89, 1, false}}) {
    DetailScene s({{.id = c.id, .unid = "P", .step = 1, .newflag = c.newflag}});
    s.open("P");
    s.deleteIt();
    EXPECT_NE(s.top<PLProDetailViewController>(), s.detail.get()) << c.id;
    // A deletion posts "change" before "list", the reverse of the order after a saved review.
    EXPECT_EQ(s.posted, (Texts{"change", "list"})) << c.id;
    const auto left = s.rows("SELECT is_deleted, upflag FROM cka_order WHERE unid = 'P'");
    if (c.removed) {
      EXPECT_TRUE(left.empty()) << c.id;
    } else {
      ASSERT_EQ(left.size(), 1u) << c.id;
      EXPECT_EQ(left[0]["is_deleted"], 1) << c.id;
      EXPECT_EQ(left[0]["upflag"], 2) << c.id;
    }
  }
}

TEST(PLProDetailViewController, ADeletionWithoutADatabaseKeepsTheDetailOpenAndTellsNoOne) {
  DetailScene s({{.id = 88, .unid = "P", .step = 1}});
  s.open("P");
  // A control made while no batch database was current has none.
  const auto batch = PLSingleton::shareInstance().currentUIInfoModel();
  // The order matters: the control has to be made while the empty model is current, and the real
  // batch is put back afterwards so that the deletion alone lacks a database.
  PLSingleton::shareInstance().setCurrentUIInfoModel(PLUIBaseInfoModel::model());
  PLSingleton::shareInstance().setBatchControl(PLBatchControl::modelControl());
  PLSingleton::shareInstance().setCurrentUIInfoModel(batch);
  s.deleteIt();
  // The confirmation was given, yet the detail stays, nobody is notified, and the row keeps upflag
  // 0 instead of being marked for upload.
  EXPECT_EQ(s.top<PLProDetailViewController>(), s.detail.get());
  EXPECT_TRUE(s.posted.empty());
  EXPECT_EQ(s.rows("SELECT upflag FROM cka_order WHERE unid = 'P'").at(0)["upflag"], 0);
}

}  // namespace
