// The reasons screen as a person uses it: the reasons of each kind, the signed question of
// company "010204", the remark "其他" needs, what each kind stores, where a void or close returns
// to, the upload offer after a not-received record, and the earlier records behind the history
// button.
#include "inspection/house/PLDeliveryNotReceiveViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customers/info_file/cells/PLUpdateCIFToSelectTableViewCell.h"
#include "inspection/house/PLDeliveryNotReceiveCell.h"
#include "inspection/house/PLNotReceiveRecordCell.h"
#include "inspection/house/PLNotReceiveRecordViewController.h"
#include "storage/db/house/PLProblemLogsControl.h"
#include "tests/inspection/house/RecordScene.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/storage/FullDisk.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

// Checks the reasons screen in its three kinds, chosen by type: 0 records that a room was not
// received, 1 voids a problem and 2 closes it. ReasonsScene opens the screen, and the tests pick a
// reason by row, add a remark where needed, press submit and read the database, the notifications
// and the navigation stack. Kind 0 adds a row to hi_unaccepted_record and posts the visit time,
// while 1 and 2 change problem P1 in hi_order and post the room state. A failed write shows a
// toast and leaves the screen open.
constexpr const char* kReasonsTestRoomState = RecordScene::kRoomState;
constexpr const char* kReasonsTestVisitTime = RecordScene::kVisitTime;
constexpr const char* kReasonsTestDeliveryNotices = RecordScene::kDeliveryNotices;

// The helpers work on the screen kept in reasons, so open() has to come before any of them.
struct ReasonsScene : RecordScene {
  // Opens the screen of a kind above the room detail, as its openers do.
  PLDeliveryNotReceiveViewController& open(std::uint64_t type, std::int64_t recordType = 3) {
    openDetail(recordType);
    // The kind, the room and the problem are set before the push, since the title and the reasons
    // depend on them once the screen is shown.
    reasons = std::make_shared<PLDeliveryNotReceiveViewController>();
    reasons->type = type;
    reasons->relRoomModel = detail->realRoomModel;
    // A void or close acts on a stored problem, so P1 is saved and read back through the query.
    // Kind 0 needs the room alone and sits directly on the room detail.
    if (type != 0) {
      problem("P1", "1");
      auto problems = PLProblemLogsControl::modelControl();
      // The callback does nothing, because the list is read right after the call; the query must
      // have filled it by the time it returns.
      problems->queryProblemLogsListWithHouseBatch_id(1, 2002, [](const auto&) {});
      reasons->problemlogModel =
          std::dynamic_pointer_cast<PLProblemlogModel>(problems->list().front());
      // The problem screen that opens the reasons.
      nav->pushViewController(std::make_shared<ui::ViewController>(), false);
    }
    nav->pushViewController(reasons, false);
    h.pump();
    return *reasons;
  }
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const auto& text : reasons->contentArray()) out.push_back(text);
    return out;
  }
  // Rows follow labels(): row 0 is the first reason, and for company 010204 row 4 is the signed
  // question.
  void tapReason(std::int64_t row) {
    h.tapRow(reasons->tableView().get(), ui::IndexPath::forRow(row, 0));
    h.pump();
  }
  // The remark row follows the last label, so its index equals the number of labels, 3 for a void.
  // Editing is ended because a remark typed for 其他 counts only from then on.
  void remark(const std::string& text) {
    h.tapRow(reasons->tableView().get(),
             ui::IndexPath::forRow(static_cast<int64_t>(reasons->contentArray().size()), 0));
    h.type(&reasons->textView()->textView(), text);
    h.endEditing();
    h.pump();
  }
  // The button is switched through user interaction, so this flag tells whether a tap would
  // submit.
  bool submitEnabled() { return reasons->button()->isUserInteractionEnabled(); }
  // Does not wait for animations. A test that expects another screen on top advances the clock
  // itself.
  void submit() {
    h.tap(reasons->button());
    h.pump();
  }
  // Shared ownership keeps the screen valid for comparisons after it has been popped. Another
  // open() replaces it.
  std::shared_ptr<PLDeliveryNotReceiveViewController> reasons;
};

TEST(PLDeliveryNotReceiveViewController, EachKindHasItsTitleAndReasons) {
  struct Case {
    std::uint64_t type;
    const char* company;
    const char* title;
    std::vector<std::string> labels;
  };
  // Company 010204 gets the signed question as a fifth label for kind 0, while its void list has
  // just the three reasons.
  for (const auto& c : std::vector<Case>{
           {0, "0101", "暂不收楼原因", {"设计缺陷", "工程质量瑕疵", "与销售承诺不符", "其他"}},
           {0,
            "010204",
            "暂不收楼原因",
            {"设计缺陷", "工程质量瑕疵", "与销售承诺不符", "其他", "客户是否签字"}},
           {1, "010204", "作废原因", {"问题登记错误", "问题不存在", "其他"}},
           {2, "0101", "非正常关闭原因", {"协商后无须修复", "无法与业主达成一致", "其他"}}}) {
    ReasonsScene s;
    s.company(c.company);
    auto& screen = s.open(c.type);
    EXPECT_TRUE(s.shows(c.title));
    EXPECT_EQ(s.labels(), c.labels) << c.title << " " << c.company;
    // The extra row is the remark: four labels make five rows.
    EXPECT_EQ(screen.tableView()->numberOfRowsInSection(0),
              static_cast<int64_t>(c.labels.size()) + 1);
    EXPECT_FALSE(s.submitEnabled());
  }
}

TEST(PLDeliveryNotReceiveViewController, TheSignedQuestionIsAskedNeverChosenAndStored) {
  ReasonsScene s;
  s.company("010204");
  auto& screen = s.open(0);
  // The question's row opens a picker and must not count as a reason, so the index stays -1 and no
  // code is set.
  s.tapReason(4);
  auto picker = screen.signedPickerIfMade();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(s.h.isVisible(&picker->confirmButton()));
  EXPECT_EQ(picker->titleLabel().text(), "选择是否已签字");
  EXPECT_EQ(screen.lastIndex(), -1);
  EXPECT_FALSE(screen.resonStr().has_value());
  s.h.tap(&picker->cancelButton());
  s.h.advance(0.3);  // the picker slides away

  // Row 1 is 工程质量瑕疵, with the code BSY20. For this company a reason alone is not enough to submit.
  s.tapReason(1);
  EXPECT_EQ(screen.resonStr(), "BSY20");
  EXPECT_FALSE(s.submitEnabled()) << "the question is still open";
  s.tapReason(4);
  // Wheel row 1 is 否 and is kept as 0, so the wheel's row number is not the stored value.
  s.h.turnWheel(&picker->pickerView(), 1);
  s.h.tap(&picker->confirmButton());
  s.h.advance(0.3);
  EXPECT_EQ(screen.isSigned(), 0);
  // Answering the question leaves the reason chosen before in place.
  EXPECT_EQ(screen.lastIndex(), 1);
  auto* row = dynamic_cast<PLUpdateCIFToSelectTableViewCell*>(
      screen.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(4, 0)));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->contentLabel().text(), "否");
  EXPECT_TRUE(s.submitEnabled());

  s.submit();
  EXPECT_EQ(s.value("SELECT pending_accept_reason_id FROM hi_unaccepted_record"), "BSY20");
  EXPECT_EQ(s.value("SELECT is_signed FROM hi_unaccepted_record"), "0");
  // Submitting can leave requests running, which have to settle before the scene is destroyed.
  EXPECT_TRUE(waitUntilQuiet(s.h.backend));
}

TEST(PLDeliveryNotReceiveViewController, OtherWaitsForARemarkThatEndedEditing) {
  ReasonsScene s;
  s.company("0101");
  auto& screen = s.open(0);
  // Choosing 其他 moves the focus to the remark at once and holds submit back until the remark is
  // finished.
  s.tapReason(3);
  EXPECT_EQ(screen.resonStr(), "BSY40");
  EXPECT_TRUE(screen.textView()->textView().isFirstResponder());
  EXPECT_FALSE(s.submitEnabled());
  s.h.type(&screen.textView()->textView(), "客户出差");
  s.h.pump();
  EXPECT_FALSE(s.submitEnabled()) << "typing alone does not decide";
  s.h.endEditing();
  s.h.pump();
  EXPECT_TRUE(s.submitEnabled());
  EXPECT_EQ(screen.button()->imageForState(ui::StateNormal)->name(), "house_submitgreen");

  // The cell is fetched once and read again after the next choice, so the old mark has to be
  // cleared in the cell on screen.
  auto* mark = dynamic_cast<PLDeliveryNotReceiveCell*>(
      screen.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(3, 0)));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->imgView().image()->name(), "house_select");
  s.tapReason(0);
  EXPECT_EQ(mark->imgView().image()->name(), "house_notselect");
  EXPECT_TRUE(s.submitEnabled());
}

TEST(PLDeliveryNotReceiveViewController, ANotReceivedRecordIsStoredQueuedAndOffersTheUpload) {
  struct Case {
    const char* network;
    bool offered;
  };
  // The offer comes on wifi and 4G. On 3G it does not, and the screen closes without a question.
  for (const auto& c : std::vector<Case>{{"wifi", true}, {"4G", true}, {"3G", false}}) {
    ReasonsScene s;
    s.company("0101");
    s.network(c.network);
    s.execute(
        "INSERT INTO hi_delivery_record (id, inspection_room_id, batch_id, status_code,"
        " is_deleted) VALUES (77, 2, 1, 'JT10', 0)");
    auto& screen = s.open(0);
    screen.deliveryModel = PLDeliveryModel::model();
    // The notice carries the delivery record's id, so the model gets the id of the row inserted
    // above.
    screen.deliveryModel->ID = 77;
    s.tapReason(0);
    s.submit();
    EXPECT_EQ(s.posted, std::vector<std::string>{kReasonsTestVisitTime});
    // Reads as reason code, remark, upflag and room. The remark was left empty and is stored as 无,
    // which gives BSY10|无|2|2.
    EXPECT_EQ(s.value("SELECT pending_accept_reason_id || '|' || remark || '|' || upflag || '|' ||"
                      " inspection_room_id FROM hi_unaccepted_record"),
              "BSY10|无|2|2");
    // The notice may reach the backend after submit() has returned, so the main queue is run until
    // one is there.
    os::MainQueue::runUntil(
        [&] { return !s.h.backend.requests(kReasonsTestDeliveryNotices).empty(); }, 10);
    const auto notice = s.h.backend.requests(kReasonsTestDeliveryNotices).back().json();
    ASSERT_TRUE(notice.is_array());
    EXPECT_EQ(notice.back()["action"], "finish");
    // The model holds the id as a number, but the notice carries it as text.
    EXPECT_EQ(notice.back()["id"], "77");
    s.h.advance(1);
    // While the offer is open the reasons screen stays on top. 取消 then leads to the room detail,
    // which 3G reaches directly.
    if (c.offered) {
      EXPECT_TRUE(s.shows("当前网络条件好，是否立即上传数据？")) << c.network;
      EXPECT_EQ(s.top<PLDeliveryNotReceiveViewController>(), &screen);
      s.h.tap(s.h.button("取消"));
      s.h.advance(1);
    }
    EXPECT_EQ(s.nav->topViewController(), s.detail.get()) << c.network;
    EXPECT_TRUE(waitUntilQuiet(s.h.backend));
  }
}

// Accepting the offer does not lead back to the room detail as 取消 does: the question closes and
// the reasons screen stays on top.
TEST(PLDeliveryNotReceiveViewController, UploadingAtOnceWithoutABatchListOnlyClosesTheOffer) {
  ReasonsScene s;
  s.company("0101");
  s.network("wifi");
  auto& screen = s.open(0);
  s.tapReason(2);
  s.submit();
  s.h.advance(1);
  s.h.tap(s.h.button("确定"));
  s.h.advance(1);
  EXPECT_FALSE(s.shows("当前网络条件好，是否立即上传数据？"));
  EXPECT_EQ(s.nav->topViewController(), &screen);
  EXPECT_TRUE(waitUntilQuiet(s.h.backend));
}

TEST(PLDeliveryNotReceiveViewController, AFailedNotReceivedWriteToastsAndStays) {
  ReasonsScene s;
  s.company("0101");
  auto& screen = s.open(0);
  // The screen is opened first, so the missing table affects only the write.
  s.execute("DROP TABLE hi_unaccepted_record");
  s.tapReason(0);
  s.submit();
  EXPECT_EQ(s.h.toast(), "暂不收楼记录保存失败");
  // The visit time is posted even so, but no delivery notice is sent.
  EXPECT_EQ(s.posted, std::vector<std::string>{kReasonsTestVisitTime});
  EXPECT_EQ(s.nav->topViewController(), &screen);
  EXPECT_TRUE(s.h.backend.requests(kReasonsTestDeliveryNotices).empty());
}

// A void stores the label itself, not a code, and adds the remark after a comma: x gives 问题不存在,x.
// Without a remark the label stands alone, with neither a comma nor the 无 that a not-received
// record gets.
TEST(PLDeliveryNotReceiveViewController, AVoidStoresTheLabelAndTheRemarkWithoutABlank) {
  struct Case {
    const char* remark;
    const char* stored;
  };
  for (const auto& c : std::vector<Case>{{"x", "问题不存在,x"}, {"", "问题不存在"}}) {
    ReasonsScene s;
    s.open(1, 2);
    s.tapReason(1);
    if (*c.remark) s.remark(c.remark);
    s.submit();
    s.h.advance(1);
    EXPECT_EQ(s.value("SELECT status || '|' || cancelled_reason FROM hi_order WHERE unid = 'P1'"),
              std::string("ZT50|") + c.stored);
    EXPECT_EQ(s.posted, std::vector<std::string>{kReasonsTestRoomState});
  }
}

TEST(PLDeliveryNotReceiveViewController, AVoidOrCloseReturnsPastTheProblemScreen) {
  {
    ReasonsScene s;
    // The stack is the room detail, the problem screen and the reasons, so a successful close has
    // to go back two screens at once.
    s.open(2, 2);
    s.tapReason(0);
    s.submit();
    s.h.advance(1);
    EXPECT_EQ(s.nav->topViewController(), s.detail.get());
    EXPECT_EQ(s.value("SELECT status FROM hi_order WHERE unid = 'P1'"), "ZT60");
  }
  {
    // Reached with only its root below: back to the root, never below the stack.
    ReasonsScene s;
    // No room detail is opened here, so the room comes from the loaded list and just the root lies
    // below the reasons. Going back two screens would pass the root; one screen has to remain.
    s.openBatch(2);
    s.problem("P1", "1");
    auto problems = PLProblemLogsControl::modelControl();
    problems->queryProblemLogsListWithHouseBatch_id(1, 2002, [](const auto&) {});
    s.reasons = std::make_shared<PLDeliveryNotReceiveViewController>();
    s.reasons->type = 2;
    s.reasons->relRoomModel = s.loaded(2);
    s.reasons->problemlogModel =
        std::dynamic_pointer_cast<PLProblemlogModel>(problems->list().front());
    s.nav->pushViewController(s.reasons, false);
    s.h.pump();
    s.tapReason(1);
    s.submit();
    s.h.advance(1);
    EXPECT_EQ(s.nav->viewControllers().size(), 1u);
  }
}

TEST(PLDeliveryNotReceiveViewController, EarlierRecordsAreListedNewestFirst) {
  ReasonsScene s;
  s.company("0101");
  {
    // Without records there is no history button. The records stored next are checked through a
    // second open(), which builds a new screen.
    s.open(0);
    EXPECT_TRUE(s.reasons->navigationItem().rightBarButtonItems().empty());
  }
  // The times put B first, then C, then A, an order that neither the ids nor the insertion gives.
  // The NULL name, the empty remark and the code XYZ each try a fallback.
  s.execute(
      "INSERT INTO hi_unaccepted_record (unid, batch_id, inspection_room_id,"
      " inspection_engineer_name, pending_accept_reason_id, remark, reported_time, is_deleted)"
      " VALUES ('A', 1, 2, '李工', 'BSY10', '', 1700000000000, 0),"
      " ('B', 1, 2, NULL, 'BSY30', '客户出国', 1700100000000, 0),"
      " ('C', 1, 2, '王工', 'XYZ', '再约', 1700050000000, 0)");
  auto& screen = s.open(0);
  ASSERT_EQ(screen.navigationItem().rightBarButtonItems().size(), 1u);
  s.h.tap(screen.navigationItem().rightBarButtonItems().front()->customView());
  s.h.advance(1);
  auto* history = s.top<PLNotReceiveRecordViewController>();
  ASSERT_NE(history, nullptr);
  EXPECT_TRUE(s.shows("暂不收楼记录"));
  std::vector<std::vector<std::string>> rows;
  for (int64_t row = 0; row < 3; ++row) {
    auto* cell = dynamic_cast<PLNotReceiveRecordCell*>(
        history->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
    ASSERT_NE(cell, nullptr);
    rows.push_back(
        {cell->nameLabel().text(), cell->reasonLabel().text(), cell->remarkLabel().text()});
  }
  // A missing name or remark reads 无, a known code turns into its label, and XYZ, which has no
  // label, is shown as it is.
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"无", "与销售承诺不符", "客户出国"},
                                                         {"王工", "XYZ", "再约"},
                                                         {"李工", "设计缺陷", "无"}}));
}

// A batch file that cannot be written (a full disk) fails a void and a close alike: the screen
// says so and stays, and the problem keeps its state.
TEST(PLDeliveryNotReceiveViewController, AVoidOrCloseThatCannotBeStoredSaysSoAndStays) {
  for (const std::int64_t type : {1, 2}) {
    SCOPED_TRACE(type);
    // Declared before the scene and therefore destroyed after it, so the scene is torn down while
    // the disk object still exists.
    FullDisk disk;
    ReasonsScene s;
    s.open(type, 2);
    s.tapReason(0);
    // Filled only now, because opening the screen has to store the problem first.
    disk.fill(PLCurrentUserFilesPath());
    s.submit();
    s.h.pump();
    EXPECT_EQ(s.h.toast(), "保存失败");
    s.h.advance(1);
    EXPECT_EQ(s.nav->topViewController(), s.reasons.get());
    // ZT10 is the state from before the submission; a void would have made it ZT50 and a close
    // ZT60.
    EXPECT_EQ(s.value("SELECT status FROM hi_order WHERE unid = 'P1'"), "ZT10");
    EXPECT_TRUE(s.posted.empty());
  }
}

}  // namespace
