// The second-line problem detail on a fixture room: its rows and status texts, the photo area
// by photo count, deleting through the sheet and the alert (with the standard's record following
// its last problem), cancelling, and editing through the problem form.
#include "inspection/rx/PLRXProblemDetailViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "inspection/rx/PLAddCheckProblemViewController.h"
#include "inspection/rx/PLProDetailViewTableCell.h"
#include "platform/os/MainQueue.h"
#include "tests/inspection/rx/RXRoomScene.h"
#include "tests/support/platform/Quiet.h"

namespace {

using Texts = std::vector<std::string>;

// Keeps the base constructor, so each test passes the SQL for its own problems, photos and
// records.
struct DetailScene : RXRoomScene {
  using RXRoomScene::RXRoomScene;

  // Reads the problem back from the database as a row, so the screen works on stored values. An
  // unknown unid makes at(0) throw. The model and the room are set before the push, since the view
  // is built from them. A further call replaces detail.
  std::shared_ptr<PLRXProblemDetailViewController> open(const std::string& unid) {
    auto order = PLRXCkaBatchCheckOrder::fromDictionary(
        rows("SELECT * FROM rx_cka_batch_check_order WHERE unid = '" + unid + "'").at(0));
    detail = std::make_shared<PLRXProblemDetailViewController>();
    detail->setModel(order);
    detail->setRoomModel(room());
    push(detail);
    return detail;
  }
  PLProDetailViewTableCell* row(int64_t i) {
    return dynamic_cast<PLProDetailViewTableCell*>(
        detail->tableView()->cellForRowAtIndexPath({0, i}));
  }
  // The table gives no cell for a row it is not showing, so "<hidden>" tells that apart from a row
  // whose text is empty.
  std::string value(int64_t i) {
    auto* cell = row(i);
    return cell ? cell->detailLab().text() : "<hidden>";
  }
  void openMenu() {
    h.tap(detail->menuButton());
    h.advance(1);
  }
  // The time moves on after the tap so that the next alert, or the return to the earlier screen,
  // is in place for the following step.
  void answer(const std::string& action) {
    h.tapAlert(action);
    h.advance(1);
  }

  std::shared_ptr<PLRXProblemDetailViewController> detail;
};

TEST(PLRXProblemDetailViewController, TheRowsShowTheProblemWithItsStatusText) {
  struct Case {
    const char* status;
    const char* item;
    const char* equipment;
    const char* statusText;
    const char* itemText;
  };
  // Statuses 0 and 8 have no text and give an empty value. The item text joins both parts as
  // "开关(EQ1)", leaves the brackets out without equipment, keeps just "(EQ2)" without an item, and
  // falls back to "暂无" when both are empty.
  const Case cases[] = {
      {"6", "开关", "EQ1", "验收通过有遗留", "开关(EQ1)"},
      {"1", "开关", "", "待整改", "开关"},
      {"0", "", "", "", "暂无"},
      {"8", "", "EQ2", "", "(EQ2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    RXRoomScene::Problem p;
    p.unid = "P1";
    p.status = c.status;
    p.item = c.item;
    p.equipment = c.equipment;
    DetailScene s(RXRoomScene::problems({p}));
    s.open("P1");
    EXPECT_EQ(s.detail->title(), "问题详情");
    EXPECT_EQ(s.detail->problemList(), (Texts{"问题编号", "问题状态", "录入人员", "问题风险程度",
                                              "具体位置", "专业", "检查项", "整改建议"}));
    // Runs parallel to problemList: index 1 is the status in both, so a row added to one list
    // needs its value at the same place in the other.
    EXPECT_EQ(s.detail->infoArray(),
              (Texts{"NO-P1", c.statusText, "李工", "B", "101室", "电气", c.itemText, "紧固"}));
    ASSERT_NE(s.row(1), nullptr);
    EXPECT_EQ(s.value(1), c.statusText);
    // The status row alone is compared with the orange; the row above it stands for the normal
    // dark colour.
    EXPECT_EQ(s.row(1)->detailLab().textColor(), PLColorFromHex(std::string("#FF873D")));
    EXPECT_EQ(s.row(0)->detailLab().textColor(), PLColorFromHex(std::string("#333333")));
    // The description and the standard's text are not among the rows, so they are looked up
    // anywhere on the screen.
    EXPECT_TRUE(s.shows("开关松动"));
    EXPECT_TRUE(s.shows("开关应灵活"));
  }
}

TEST(PLRXProblemDetailViewController, ThePhotoAreaGrowsWithThePhotos) {
  // Up to four photos take one step of 120 and the fifth adds another, giving 240. Without photos
  // a strip of 20 remains and the image view is hidden.
  const std::pair<int, double> cases[] = {{5, 240}, {4, 120}, {1, 120}, {0, 20}};
  for (const auto& [count, height] : cases) {
    SCOPED_TRACE(count);
    DetailScene s(RXRoomScene::problems({{"P1"}}) + RXRoomScene::photos("P1", count));
    s.open("P1");
    EXPECT_EQ(s.detail->activePaths().size(), static_cast<size_t>(count));
    auto* header = s.detail->tableView()->headerViewForSection(0);
    ASSERT_NE(header, nullptr);
    EXPECT_DOUBLE_EQ(header->frame().height(), height);
    EXPECT_EQ(s.h.isVisible(s.detail->probelmImageView().get()), count > 0);
  }
}

TEST(PLRXProblemDetailViewController, CancellingTheSheetOrTheAlertWritesNothing) {
  DetailScene s(RXRoomScene::problems({{"P1"}}) + RXRoomScene::record("C1", "3"));
  s.open("P1");
  // The snapshot is taken before the menu opens, so a write at any step of either path would show
  // up in the comparison.
  const std::string before = s.snapshot();
  s.openMenu();
  EXPECT_EQ(s.h.alertTitle(), "请选择操作");
  EXPECT_EQ(s.h.alertMessage(), "删除数据将不可恢复");
  EXPECT_EQ(s.h.alertActions(), (Texts{"取消", "删除", "编辑"}));
  s.answer("取消");
  s.openMenu();
  // Choosing delete in the sheet does not delete yet; it leads to a second alert that asks again.
  s.answer("删除");
  EXPECT_EQ(s.h.alertTitle(), "提示");
  EXPECT_EQ(s.h.alertMessage(), "是否确认删除该问题");
  s.answer("取消");
  EXPECT_EQ(s.snapshot(), before);
  EXPECT_EQ(s.top(), s.detail.get());
}

TEST(PLRXProblemDetailViewController, TheRecordGoesOnlyWithTheLastProblemOfItsStandard) {
  // Declared before the scene because the callback holds a reference to it and must not outlive
  // it.
  int uploads = 0;
  RXRoomScene::Problem second;
  second.unid = "P2";
  second.created = 1700000001000;
  DetailScene s(RXRoomScene::problems({{"P1"}, second}) + RXRoomScene::record("C1", "3"));
  s.control->setShouldUpdateToServer([&](bool) { ++uploads; });
  // Goes the whole way by hand: open, menu, delete, confirm. The final check makes sure that the
  // screen has left by itself after the deletion.
  auto remove = [&](const std::string& unid) {
    s.open(unid);
    s.openMenu();
    s.answer("删除");
    s.answer("确定");
    EXPECT_NE(s.top(), s.detail.get());
  };

  // P2 still fails the same standard, so record C1 keeps its 0 and its upflag 4. The problem row
  // is marked deleted and gets upflag 2 for the upload.
  remove("P1");
  EXPECT_EQ(s.field("rx_cka_batch_check_order", "P1", "is_deleted"), "1");
  EXPECT_EQ(s.field("rx_cka_batch_check_order", "P1", "upflag"), "2");
  EXPECT_EQ(s.field("rx_cka_batch_check_record", "C1", "is_deleted"), "0");
  EXPECT_EQ(s.field("rx_cka_batch_check_record", "C1", "upflag"), "4");
  EXPECT_EQ(uploads, 1);

  // No live problem is left for the standard now, so the record is marked along with the problem
  // and waits for upload too.
  remove("P2");
  EXPECT_EQ(s.field("rx_cka_batch_check_order", "P2", "is_deleted"), "1");
  EXPECT_EQ(s.field("rx_cka_batch_check_record", "C1", "is_deleted"), "1");
  EXPECT_EQ(s.field("rx_cka_batch_check_record", "C1", "upflag"), "2");
  // The rows stay for the upload.
  EXPECT_EQ(s.rows("SELECT * FROM rx_cka_batch_check_order").size(), 2u);
}

TEST(PLRXProblemDetailViewController, EditingOpensTheFormWithTheProblemAsAFailedStandard) {
  DetailScene s(RXRoomScene::problems({{"P1"}}));
  s.open("P1");
  s.openMenu();
  s.answer("编辑");
  auto* form = s.h.visibleControllerAs<PLAddCheckProblemViewController>();
  ASSERT_NE(form, nullptr);
  // The form gets the same object and not a copy, so what it changes is also what the detail
  // screen holds.
  EXPECT_EQ(form->checkOrderModel(), s.detail->model());
  EXPECT_EQ(form->roomModel()->room_id, "R1");
  // No record is stored in this scene: the standard is put together from the problem's own fields,
  // with state "3" for failed.
  const auto& standard = *form->standardModel();
  EXPECT_EQ(standard.check_status, "3");
  EXPECT_EQ(standard.major_name, "电气");
  EXPECT_EQ(standard.item_name, "开关");
  EXPECT_EQ(standard.standard_name, "开关应灵活");
  EXPECT_EQ(standard.equipment_code, "EQ1");
  EXPECT_EQ(standard.problem_category, "B");
  EXPECT_EQ(form->describeTextView()->remarks(), "开关松动");
  // Despite its name, titleTextView carries the rectification advice, the value shown in the
  // detail's last row.
  EXPECT_EQ(form->titleTextView()->remarks(), "紧固");
  // Work behind the form fills completeItem. The test waits for it and for quiet, so that nothing
  // is still running when the scene is destroyed.
  os::MainQueue::runUntil([&] { return !s.control->completeItem().empty(); });
  waitUntilQuiet();
}

}  // namespace
