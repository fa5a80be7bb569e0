// The check items of a standard on a fixture room: the title and what counts for an equipment
// code, each result's tag, rows and bar, 不适用 cancelled and confirmed, the touch-down result
// buttons and the touch-up 录入问题, and the standard going back to 待检查 when its last problem
// is deleted.
#include "inspection/rx/PLInspectionItemsViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/rx/PLAddCheckProblemViewController.h"
#include "inspection/rx/PLRXProblemDetailViewController.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "tests/inspection/rx/RXRoomScene.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/storage/FullDisk.h"

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<std::pair<std::string, std::string>>;

struct ItemsScene : RXRoomScene {
  // The zone is fixed so that the expected check times don't depend on the machine's own setting.
  // The argument is SQL that adds rows to the fixture batch.
  explicit ItemsScene(const std::string& rows = "") : RXRoomScene(rows) {
    os::Clock::setTimeZone("Asia/Shanghai");
  }

  // The test keeps the same standard object that the screen gets, so it can watch check_status
  // change on it. Both models are set before the push because the screen builds its content from
  // them.
  std::shared_ptr<PLInspectionItemsViewController> open(const std::string& code = "EQ1") {
    standardModel = standard(code);
    items = std::make_shared<PLInspectionItemsViewController>();
    items->setRoomModel(room());
    items->setStandardModel(standardModel);
    push(items);
    return items;
  }
  // Lists the visible buttons in subview order. A missing bar and a bar with no visible button
  // both give an empty list.
  Texts bar() {
    Texts out;
    if (!items->bottomBar()) return out;
    for (const auto& v : items->bottomBar()->subviews())
      if (auto* b = dynamic_cast<ui::Button*>(v.get()); b && h.isVisible(b))
        out.push_back(b->titleForState(ui::StateNormal).value_or(""));
    return out;
  }
  // A finger that lands on the button and stays.
  std::shared_ptr<ui::Touch> press(const ui::View* view) {
    // The centre is converted to window coordinates because touches are sent to the window. The
    // touch is still down on return, so the caller has to pass it to release().
    const ui::Rect r = view->convertRectTo(view->bounds(), h.window.get());
    const ui::Point c{r.midX(), r.midY()};
    return h.drag(c, c, 0.1, 1, false);
  }
  // Leaves the form without saving, once its background lists are in.
  void leaveForm() {
    // The form loads its item list in the background; popping it earlier would let that work run
    // on into the next checks. The wait relies on the fixture having items, as it ends when the
    // list is no longer empty.
    os::MainQueue::runUntil([&] { return !control->completeItem().empty(); });
    waitUntilQuiet();
    nav->popViewController(true);
    h.advance(1);
  }

  std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> standardModel;
  std::shared_ptr<PLInspectionItemsViewController> items;
};

TEST(PLInspectionItemsViewController, AnEquipmentCodeNamesTheStandardAndKeepsItsOwnRows) {
  RXRoomScene::Problem own, other;
  own.unid = "P1";
  other.unid = "P2";
  other.equipment = "EQ2";
  const std::string rows = RXRoomScene::problems({own, other}) + RXRoomScene::record("C1", "3");
  struct Case {
    std::string code;
    const char* title;
    size_t problems;
  };
  // An empty code puts no brackets in the title and counts the problems of both equipments, 2 in
  // all. A given code counts just its own, so EQ1 and EQ2 have 1 each.
  const Case cases[] = {
      {"EQ1", "电气-开关(EQ1)", 1}, {"", "电气-开关", 2}, {"EQ2", "电气-开关(EQ2)", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ItemsScene s(rows);
    s.open(c.code);
    EXPECT_EQ(s.items->title(), "检查项");
    EXPECT_TRUE(s.shows(c.title));
    EXPECT_EQ(s.items->dataArray().size(), c.problems);
    // The record has EQ1: a standard of another code has none and is unchecked.
    const bool recorded = c.code != "EQ2";
    EXPECT_EQ(s.items->model() != nullptr, recorded);
    // The screen writes the result onto the standard it was given. Without a matching record the
    // field holds no value at all, which is different from an empty string.
    EXPECT_EQ(s.standardModel->check_status,
              recorded ? std::optional<std::string>("3") : std::nullopt);
    EXPECT_TRUE(s.shows("本项查验全部相关问题"));
  }
}

TEST(PLInspectionItemsViewController, EachResultShowsItsTagRowsAndBar) {
  struct Case {
    const char* code;
    long long created;
    const char* tag;
    Rows rows;
    Texts bar;
  };
  // An empty code means no record, so the rows for inspector and time are missing. 1700000000000
  // is in milliseconds: 22:13:20 UTC on 14 November 2023, shown eight hours later as 06:13:20 on
  // the 15th. The nine-digit 123456789 is shown as 无 and not turned into a date.
  const Case cases[] = {
      {"",
       0,
       "标签-待检查",
       {{"具体位置", "101室"}, {"问题风险程度", "A"}},
       {"不适用", "不合格", "合格"}},
      {"2",
       1700000000000,
       "标签-合格",
       {{"具体位置", "101室"},
        {"检查人", "李工"},
        {"检查时间", "2023-11-15 06:13:20"},
        {"问题风险程度", "A"}},
       {"录入问题"}},
      {"3",
       123456789,
       "标签-不合格",
       {{"具体位置", "101室"}, {"检查人", "李工"}, {"检查时间", "无"}, {"问题风险程度", "A"}},
       {"录入问题"}},
      {"1",
       1700000000000,
       "标签-不适用",
       {{"具体位置", "101室"},
        {"检查人", "李工"},
        {"检查时间", "2023-11-15 06:13:20"},
        {"问题风险程度", "A"}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string code = c.code;
    // No record is inserted for the empty code, which makes that case the unchecked standard.
    ItemsScene s(code.empty() ? "" : RXRoomScene::record("C1", code, c.created));
    s.open();
    EXPECT_EQ(s.items->tagImgView()->image(), ui::Image::named(c.tag));
    EXPECT_EQ(s.items->detailRows(), c.rows);
    EXPECT_EQ(s.bar(), c.bar);
    // These records have no photos, so the picture area must stay hidden whatever the result.
    EXPECT_FALSE(s.h.isVisible(s.items->probelmImageView().get()));
    const double content = s.items->plView()->bounds().height();
    // Status 1 has no buttons, so the table takes the whole height. In the other cases it must end
    // above the bar, or its last rows would lie beneath the buttons.
    EXPECT_DOUBLE_EQ(
        s.items->tableView()->frame().height(),
        code == "1" ? content : content - PLInspectionItemsViewController::kBottomBarHeight);
    EXPECT_TRUE(s.shows("全数"));
    EXPECT_TRUE(s.shows("目测"));
  }
}

TEST(PLInspectionItemsViewController, TheRecordsPhotosShowUnderTheirTitle) {
  ItemsScene s(RXRoomScene::record("C1", "2") + RXRoomScene::photos("C1", 2));
  s.open();
  EXPECT_TRUE(s.h.isVisible(s.items->probelmImageView().get()));
  // Both photos are requested, in their stored order and numbered from 0.
  EXPECT_EQ(s.requested, (Texts{"outer/cka/rx/image/C1-0.png", "outer/cka/rx/image/C1-1.png"}));
  EXPECT_TRUE(s.shows("检查凭证"));
}

TEST(PLInspectionItemsViewController, NotApplicableWritesOneRecordOnlyWhenConfirmed) {
  int uploads = 0;
  ItemsScene s;
  // A call with false adds 100, so a total of 1 can only mean one single call, made with true.
  s.control->setShouldUpdateToServer([&](bool on) { uploads += on ? 1 : 100; });
  s.open();
  // Taken before the first tap, so the comparison after 取消 shows that neither opening the question
  // nor cancelling it wrote anything.
  const std::string before = s.snapshot();
  s.h.tap(s.h.button("不适用"));
  s.h.advance(1);
  EXPECT_EQ(s.h.alertTitle(), "注意");
  EXPECT_EQ(s.h.alertMessage(), "您确认当前此条检查标准不适用吗?");
  EXPECT_EQ(s.h.alertActions(), (Texts{"取消", "确认"}));
  s.h.tapAlert("取消");
  s.h.advance(1);
  EXPECT_EQ(s.snapshot(), before);
  EXPECT_EQ(s.top(), s.items.get());
  EXPECT_EQ(uploads, 0);

  // The second round runs on the same screen, which shows that cancelling left the button working.
  s.h.tap(s.h.button("不适用"));
  s.h.advance(1);
  s.h.tapAlert("确认");
  s.h.advance(1);
  const auto records = s.rows("SELECT * FROM rx_cka_batch_check_record");
  // Checked before the first record is read; it also shows that the cancelled round left no row
  // behind.
  ASSERT_EQ(records.size(), 1u);
  const auto& r = records[0];
  EXPECT_EQ(r["check_status"], "1");
  EXPECT_EQ(r["upflag"], 2);
  EXPECT_EQ(r["batch_id"], "5");
  EXPECT_EQ(r["room_id"], "R1");
  EXPECT_EQ(r["room_name"], "101室");
  EXPECT_EQ(r["standard_name"], "开关应灵活");
  EXPECT_EQ(r["equipment_code"], "EQ1");
  EXPECT_EQ(r["engineer_id"], "501");
  EXPECT_EQ(r["engineer_name"], "张工");
  EXPECT_EQ(r["company_id"], "7");
  // The new record gets an id of 32 characters; its value differs from run to run, so the length
  // is what can be checked.
  EXPECT_EQ(os::stringOr(r["unid"]).size(), 32u);
  EXPECT_EQ(uploads, 1);
  EXPECT_NE(s.top(), s.items.get());
  // The opener shares this object, so it sees the new result without reading the batch again.
  EXPECT_EQ(s.standardModel->check_status, "1");
}

TEST(PLInspectionItemsViewController, ResultsActOnTouchDownAndAddingAProblemOnRelease) {
  struct Case {
    const char* button;
    const char* preset;
  };
  for (const auto& c : {Case{"合格", "2"}, Case{"不合格", "3"}}) {
    SCOPED_TRACE(c.button);
    ItemsScene s;
    s.open();
    // The finger is not lifted before the form is looked for, so the form can only have opened on
    // touch-down.
    auto touch = s.press(s.h.button(c.button));
    s.h.advance(1);
    auto* form = s.h.visibleControllerAs<PLAddCheckProblemViewController>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->standardModel(), s.standardModel);
    // The result is set on the shared standard when the form opens, before anything is saved. That
    // is why leaving the form has to undo it.
    EXPECT_EQ(s.standardModel->check_status, c.preset);
    s.h.release(touch);
    // Leaving the form unsaved shows the standard as it was.
    s.leaveForm();
    // There is no record to go back to, so the preset is cleared to no value and the three result
    // buttons return.
    EXPECT_FALSE(s.standardModel->check_status);
    EXPECT_EQ(s.bar(), (Texts{"不适用", "不合格", "合格"}));
  }

  ItemsScene s(RXRoomScene::record("C1", "2"));
  s.open();
  auto touch = s.press(s.items->checkButton().get());
  s.h.advance(1);
  // Holding this button does nothing yet; the form opens once the finger is lifted.
  EXPECT_EQ(s.top(), s.items.get());
  s.h.release(touch);
  s.h.advance(1);
  auto* form = s.h.visibleControllerAs<PLAddCheckProblemViewController>();
  ASSERT_NE(form, nullptr);
  // Adding a problem presets 不合格 even though the record says 合格. When the form is left unsaved the
  // standard returns to the record's 2, not to an empty value.
  EXPECT_EQ(s.standardModel->check_status, "3");
  EXPECT_EQ(form->title(), "新增问题");
  s.leaveForm();
  EXPECT_EQ(s.standardModel->check_status, "2");
}

TEST(PLInspectionItemsViewController, DeletingTheLastProblemSendsTheStandardBackToPending) {
  RXRoomScene::Problem p;
  p.unid = "P1";
  // One problem, its record and a photo: the smallest setup in which a single deletion empties the
  // standard and the clearing of all three can be seen.
  ItemsScene s(RXRoomScene::problems({p}) + RXRoomScene::record("C1", "3") +
               RXRoomScene::photos("C1", 1));
  s.open();
  EXPECT_EQ(s.bar(), (Texts{"录入问题"}));
  s.h.tapRow(s.items->tableView().get(), {0, 0});
  s.h.advance(1);
  auto* detail = s.h.visibleControllerAs<PLRXProblemDetailViewController>();
  ASSERT_NE(detail, nullptr);
  s.h.tap(detail->menuButton());
  s.h.advance(1);
  // Deleting takes two steps: the menu entry first, then a separate confirmation. Time is advanced
  // between them so that each alert is up before it is tapped.
  s.h.tapAlert("删除");
  s.h.advance(1);
  s.h.tapAlert("确定");
  s.h.advance(1);
  ASSERT_EQ(s.top(), s.items.get());
  EXPECT_EQ(s.items->tagImgView()->image(), ui::Image::named("标签-待检查"));
  EXPECT_EQ(s.bar(), (Texts{"不适用", "不合格", "合格"}));
  // The record goes together with the last problem. Everything drawn from it, such as the
  // inspector, the time and the photo, must disappear too, leaving the same rows as for a standard
  // that was never checked.
  EXPECT_EQ(s.items->model(), nullptr);
  EXPECT_TRUE(s.items->dataArray().empty());
  EXPECT_EQ(s.items->tableView()->numberOfSections(), 0);
  EXPECT_FALSE(s.h.isVisible(s.items->probelmImageView().get()));
  EXPECT_EQ(s.items->detailRows(), (Rows{{"具体位置", "101室"}, {"问题风险程度", "A"}}));
}

// A batch file that cannot be written (a full disk): the screen says so and stays, and the
// standard is still unchecked.
TEST(PLInspectionItemsViewController, ARecordThatCannotBeStoredSaysSoAndStays) {
  FullDisk disk;
  int uploads = 0;
  ItemsScene s;
  // Counts calls with either value, since none at all is expected here.
  s.control->setShouldUpdateToServer([&](bool) { ++uploads; });
  s.open();
  const std::string before = s.snapshot();
  // Filled only after the screen is open and the snapshot is taken, so that the write after 确认 is
  // the one that fails.
  disk.fill(PLCurrentUserFilesPath());
  s.h.tap(s.h.button("不适用"));
  s.h.advance(1);
  s.h.tapAlert("确认");
  // A pump instead of a time step, so the message is read before it can fade; time moves on
  // afterwards to show that the screen doesn't close late.
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "保存失败");
  s.h.advance(1);
  EXPECT_EQ(s.snapshot(), before);
  EXPECT_EQ(s.top(), s.items.get());
  EXPECT_EQ(uploads, 0);
  // The result must not reach the shared standard when storing failed, or the opener would show
  // 不适用 with no record behind it.
  EXPECT_NE(s.standardModel->check_status, "1");
}

}  // namespace
