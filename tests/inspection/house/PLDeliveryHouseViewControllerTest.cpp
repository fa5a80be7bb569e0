// The delivery screen as a person uses it: the questions before submitting (meters, then the
// signature), what a delivery stores for T0 and other companies, the keys sheet, the date of a
// recorded stamp, and the visit-time notice after every confirmed submission.
#include "inspection/house/PLDeliveryHouseViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/house/PLDeliveryKeysPopView.h"
#include "platform/os/Clock.h"
#include "platform/ui/TextLayout.h"
#include "tests/inspection/house/RecordScene.h"

namespace {

// Submits deliveries through the form and compares the stored row of record 41, the posted
// notifications and the form's layout. openDelivery() walks from the room to the form and sets
// delivery, which the other form helpers rely on, so it has to run first. A test then fills in
// fields, lets question() press submit and report what is asked, answers by tapping a button and
// reads the result with row(). The scene starts on 3G, where no upload question follows a
// submission; the double-tap test switches to wifi to get one.
struct DeliveryScene : RecordScene {
  DeliveryScene() {
    network("3G");
    // The record starts without a delivery stamp, which the form shows as today's date. A test
    // that needs another stamp updates it before openDelivery().
    execute(
        "INSERT INTO hi_delivery_record (id, inspection_room_id, room_id, batch_id, status_code,"
        " delivery_time, visit_time, is_deleted) VALUES (41, 2, 2002, 1, 'JT10', 0, 0, 0)");
  }
  PLDeliveryHouseViewController& openDelivery(bool t0 = false) {
    openRoom(3, 1, t0);
    h.advance(1);
    // Answers the confirmation that the room detail puts up first; receiveBtn is tapped only once
    // that has gone.
    h.tap(h.button("确定"));
    h.advance(1);
    h.tap(detail->receiveBtn());
    h.advance(1);
    auto* screen = top<PLDeliveryHouseViewController>();
    EXPECT_NE(screen, nullptr);
    delivery = screen;
    return *screen;
  }
  PLDeliveryHouseListViewController& form() { return *delivery->receiveListVC(); }
  // Takes the texts in the order electricity, water, gas. The checks select gas first, so 1, 2, 3
  // typed here reads back as 3|2|1.
  void meters(const char* elec, const char* water, const char* gas) {
    for (auto [input, text] : {std::pair{&form().elecMarkTextField(), elec},
                               std::pair{&form().waterMarkTextField(), water},
                               std::pair{&form().gasMarkTextField(), gas}}) {
      // An empty text leaves the input untouched, which is how a test gets a missing reading.
      if (!*text) continue;
      h.tap(&input->textView());
      h.type(&input->textView(), text);
    }
    h.endEditing();
    h.pump();
  }
  // Presses submit and returns the question now on screen without answering it. The caller still
  // has to tap one of its buttons.
  std::string question() {
    h.tap(&delivery->submitButton());
    h.advance(1);
    for (const char* q :
         {"水、电、气表没填，是否继续提交？", "签名未填，是否继续提交？", "是否提交交付记录？"})
      if (shows(q)) return q;
    return "(none)";
  }
  // Opens the sheet through row 3 of the form and finds the choice by its button title, so option
  // must match a title exactly.
  void keys(const char* option) {
    h.tapRow(form().tableView().get(), ui::IndexPath::forRow(3, 0));
    h.advance(1);
    h.tap(h.button(option));
    h.advance(1);
  }
  // Several columns are joined with || in one expression. In SQL a single NULL makes the whole
  // result NULL, so a match on the joined text also shows that none of the columns is NULL.
  std::string row(const char* columns) {
    return value(std::string("SELECT ") + columns + " FROM hi_delivery_record WHERE id = 41");
  }

  // Not owned here, and null until openDelivery() has run.
  PLDeliveryHouseViewController* delivery = nullptr;
};

// The first case has a signature but no water reading and gets the meter question. The second has
// every reading and gets the signature question. The third is the same unsigned form under T0,
// where the missing signature is not asked about.
TEST(PLDeliveryHouseViewController, MetersAreAskedBeforeTheSignature) {
  struct Case {
    const char* elec;
    const char* water;
    const char* gas;
    bool sign;
    bool t0;
    const char* question;
  };
  for (const auto& c :
       std::vector<Case>{{"1", "", "3", true, false, "水、电、气表没填，是否继续提交？"},
                         {"1", "2", "3", false, false, "签名未填，是否继续提交？"},
                         {"1", "2", "3", false, true, "是否提交交付记录？"},
                         {"1", "2", "3", true, false, "是否提交交付记录？"}}) {
    // Each case needs its own scene, because submitting changes record 41.
    DeliveryScene s;
    s.openDelivery(c.t0);
    s.meters(c.elec, c.water, c.gas);
    if (c.sign) {
      s.h.tapRow(s.form().tableView().get(), ui::IndexPath::forRow(4, 0));
      s.sign();
    }
    EXPECT_EQ(s.question(), c.question) << c.elec << c.water << c.gas << c.sign << c.t0;
    // True for the two questions about a gap. Those offer 回去填写 and 继续提交, while the plain question
    // is answered with 确定.
    const bool changed = std::string(c.question) != "是否提交交付记录？";
    EXPECT_EQ(s.hasButton("回去填写"), changed);
    s.h.tap(s.h.button(changed ? "继续提交" : "确定"));
    s.h.advance(1);
    // Going on despite a gap stores what there is: the first case gives 3||1, with the missing
    // water reading as an empty text rather than NULL.
    EXPECT_EQ(s.row("gas_meter_degree || '|' || watermeter_degree || '|' || ammeter_degree"),
              std::string(c.gas) + "|" + c.water + "|" + c.elec);
  }
}

TEST(PLDeliveryHouseViewController, AT0DeliveryHidesDateAndSignatureAndWaitsForAcceptance) {
  DeliveryScene s;
  // A stamp that is neither 0 nor today can be recognised after the submission, which must leave
  // it as it was under T0.
  s.execute("UPDATE hi_delivery_record SET delivery_time = 1600000000000");
  auto& screen = s.openDelivery(true);
  auto& form = s.form();
  EXPECT_TRUE(form.timeLabel().isHidden());
  EXPECT_TRUE(form.titleTimeLabel().isHidden());
  // Row 4 is the signature row. A height of 0 hides it while it keeps its index.
  EXPECT_EQ(form.heightForRowAtIndexPath(*form.tableView(), ui::IndexPath::forRow(4, 0)), 0.0);
  s.meters("1", "2", "3");
  EXPECT_EQ(s.question(), "是否提交交付记录？");
  s.h.tap(s.h.button("确定"));
  s.h.advance(1);
  // Reads as status JT40, the old stamp, an empty key text and 0 for is_key_left.
  EXPECT_EQ(s.row("status_code || '|' || delivery_time || '|' || key_info || '|' || is_key_left"),
            "JT40|1600000000000||0");
  // The room detail now offers only the record.
  EXPECT_EQ(s.nav->topViewController(), s.detail.get());
  EXPECT_FALSE(s.detail->lookRecordBtn()->isHidden());
  EXPECT_TRUE(s.detail->notReceiveBtn()->isHidden());
  EXPECT_TRUE(s.detail->receiveBtn()->isHidden());
  // The order counts: the room's new state is posted before the visit time.
  EXPECT_EQ(s.posted, (std::vector<std::string>{RecordScene::kRoomState, RecordScene::kVisitTime}));
  // The notices may arrive after the tap has been handled, so the main queue is run until both are
  // there, with a limit of 10.
  os::MainQueue::runUntil([&] { return s.lastNotices(RecordScene::kDeliveryNotices).size() == 2; },
                          10);
  EXPECT_EQ(s.lastNotices(RecordScene::kDeliveryNotices),
            (std::vector<std::string>{"doing:41", "finish:41"}));
  (void)screen;
}

// Without a choice the record gets an empty text and 0. A choice stores its title and 1, 无
// included, so is_key_left tells that something was chosen, not that there are keys. A later
// choice replaces the earlier one: 三把 and then 五把 stores 五把|1.
TEST(PLDeliveryHouseViewController, KeysStoreTheChosenTitleAndTheSheetKeepsTheChoice) {
  struct Case {
    std::vector<const char*> choices;
    const char* stored;
  };
  for (const auto& c :
       std::vector<Case>{{{}, "|0"}, {{"无"}, "无|1"}, {{"三把", "五把"}, "五把|1"}}) {
    DeliveryScene s;
    s.openDelivery();
    std::string previous;
    for (const char* choice : c.choices) {
      if (!previous.empty()) {
        // Opens the sheet by hand instead of through keys(), because its marking has to be checked
        // before the next choice is tapped.
        s.h.tapRow(s.form().tableView().get(), ui::IndexPath::forRow(3, 0));
        s.h.advance(1);
        auto sheet = s.form().keysPopView();
        ASSERT_NE(sheet, nullptr);
        // Only the earlier choice may have the green border. Comparing the two conditions for each
        // button fails both for a missing mark and for a second one.
        for (const auto& b : sheet->btnArray())
          EXPECT_EQ(b->layer().borderColor() == PLColorFromHex("#00BA91"),
                    b->currentTitle() == previous)
              << b->currentTitle().value_or("");
        s.h.tap(s.h.button(choice));
        s.h.advance(1);
      } else {
        s.keys(choice);
      }
      EXPECT_EQ(s.form().keyLabel().text(), choice);
      previous = choice;
    }
    s.meters("1", "2", "3");
    s.question();
    // The form is unsigned, so the open question is the one about the signature and its answer is
    // 继续提交, not 确定.
    s.h.tap(s.h.button("继续提交"));
    s.h.advance(1);
    EXPECT_EQ(s.row("key_info || '|' || is_key_left"), c.stored);
  }
}

// The stamp is in milliseconds and the date is made from whole seconds: 1600000000123 becomes
// 1600000000. The -1 never reaches the formatter; it marks the case without a stamp, where today's
// date is expected.
TEST(PLDeliveryHouseViewController, TheDateOfARecordedStampIsItsSeconds) {
  struct Case {
    std::int64_t stamp;
    double seconds;
  };
  for (const auto& c : std::vector<Case>{{1600000000123, 1600000000}, {0, -1}}) {
    DeliveryScene s;
    s.execute("UPDATE hi_delivery_record SET delivery_time = " + std::to_string(c.stamp));
    s.openDelivery();
    EXPECT_EQ(s.form().timeLabel().text(),
              PLString::formatSeconds(c.seconds < 0 ? os::Clock::now() : c.seconds, "yyyy-MM-dd"));
  }
}

TEST(PLDeliveryHouseViewController, AFailedWriteToastsAndStillPostsTheVisitTime) {
  DeliveryScene s;
  auto& screen = s.openDelivery();
  // Dropped only after the form is open, so loading succeeds and just the write fails.
  s.execute("DROP TABLE hi_delivery_record");
  s.meters("1", "2", "3");
  s.question();
  s.h.tap(s.h.button("继续提交"));
  s.h.advance(1);
  EXPECT_EQ(s.h.toast(), "交付记录更新失败");
  // The room-state notification has to be absent, since no new state was stored.
  EXPECT_EQ(s.posted, std::vector<std::string>{RecordScene::kVisitTime});
  EXPECT_EQ(s.top<PLDeliveryHouseViewController>(), &screen);
}

TEST(PLDeliveryHouseViewController, AWrappingReadingGrowsTheMeterRowToTheTallestInput) {
  DeliveryScene s;
  s.openDelivery();
  auto& form = s.form();
  auto& table = *form.tableView();
  const auto meterRow = ui::IndexPath::forRow(2, 0);
  // 112 is the row's height as long as no input needs more. Fifteen digits wrap in the electricity
  // input and raise rightHeight(), which the table then uses for the row.
  EXPECT_EQ(form.heightForRowAtIndexPath(table, meterRow), 112.0);
  auto& elec = form.elecMarkTextField().textView();
  s.h.tap(&elec);
  s.h.type(&elec, "123456789012345");
  s.h.pump();
  const double grown = form.rightHeight();
  EXPECT_GT(grown, 112.0);
  EXPECT_EQ(form.heightForRowAtIndexPath(table, meterRow), grown);
  // The row has to grow without taking the focus from the input, or typing would stop in the
  // middle of a reading.
  EXPECT_TRUE(elec.isFirstResponder());
  // Removes all 15 digits typed above, so no input needs extra height any more.
  s.h.deleteBackward(&elec, 15);
  s.h.pump();
  EXPECT_EQ(form.rightHeight(), 112.0) << "back to the tallest remaining input";
}

// A long remark, typed into the last row: the row holds the whole fixed text area and the
// counter under it, so neither is cut off by the row's edge.
TEST(PLDeliveryHouseViewController, TheRemarkRowHoldsItsTextAreaAndCounter) {
  DeliveryScene s;
  s.openDelivery();
  auto& form = s.form();
  auto& remark = form.textView();
  const auto remarkRow = ui::IndexPath::forRow(6, 0);
  // A table returns a cell only for a row that is on screen, so the last row is scrolled in before
  // it is looked up.
  form.tableView()->scrollToRowAtIndexPath(remarkRow, ui::TableViewScrollPosition::Bottom, false);
  s.h.pump();
  s.h.tap(&remark.textView());
  std::string text;
  // Each sentence has 12 characters for the numbers 0 to 9 and 13 for 10 and 11, which makes 146
  // in all.
  for (int i = 0; i < 12; ++i) text += "门窗五金需要调整第" + std::to_string(i) + "处。";
  s.h.type(&remark.textView(), text);
  s.h.pump();
  auto* row = form.tableView()->cellForRowAtIndexPath(remarkRow);
  ASSERT_NE(row, nullptr);
  // A null target converts to window coordinates, so rectangles from different parents can be
  // compared.
  const ui::Rect rowRect = row->convertRectTo(row->bounds(), nullptr);
  const ui::Rect area = remark.textView().convertRectTo(remark.textView().bounds(), nullptr);
  const ui::Rect counter =
      remark.textLimitLabel().convertRectTo(remark.textLimitLabel().bounds(), nullptr);
  EXPECT_EQ(area.height(), 149);
  EXPECT_LE(area.maxY(), rowRect.maxY()) << "the text area's last lines";
  EXPECT_TRUE(s.h.isVisible(&remark.textLimitLabel()));
  EXPECT_LE(counter.maxY(), rowRect.maxY()) << "the counter";
  // Half a point is allowed for rounding in the layout.
  EXPECT_GE(counter.minY() + 0.5, area.maxY()) << "under the text, not over it";
}

// The placeholder is a meter's caption only while its input is empty: each reading has a caption
// of its own that stays, whole, above its input and inside the row however the row grows.
TEST(PLDeliveryHouseViewController, EachMeterKeepsItsCaptionOnceAReadingIsTyped) {
  DeliveryScene s;
  s.openDelivery();
  auto& form = s.form();
  struct Meter {
    const char* caption;
    PLTextView* input;
    const char* reading;
  };
  const Meter meters[] = {{"电表", &form.elecMarkTextField(), "1234.5"},
                          {"水表", &form.waterMarkTextField(), "88"},
                          {"气表", &form.gasMarkTextField(), "123456789012345"}};
  // Runs once with empty inputs and once with readings, the last of them 15 digits long so that
  // its input wraps. A failed ASSERT leaves only this lambda, so the rest of the test still runs.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    s.h.pump();
    auto* row = form.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(2, 0));
    ASSERT_NE(row, nullptr);
    const ui::Rect rowRect = row->convertRectTo(row->bounds(), nullptr);
    for (const Meter& m : meters) {
      SCOPED_TRACE(m.caption);
      auto* caption = s.h.label(m.caption);
      ASSERT_NE(caption, nullptr);
      const ui::Rect c = caption->convertRectTo(caption->bounds(), nullptr);
      const ui::Rect input = m.input->convertRectTo(m.input->bounds(), nullptr);
      // The text has to fit the label's width and one line its height, or the caption would be
      // drawn shortened.
      EXPECT_LE(ui::textWidth(caption->text(), caption->font()), c.width()) << "cut";
      EXPECT_GE(c.height(), caption->font().lineHeight()) << "cut";
      EXPECT_GE(c.minY(), rowRect.minY());
      EXPECT_LE(c.maxY(), input.minY()) << "above its input";
      // The caption's middle has to lie over its own input, which rules out captions swapped
      // between neighbours.
      EXPECT_GE(c.midX(), input.minX());
      EXPECT_LE(c.midX(), input.maxX());
      EXPECT_LE(input.maxY(), rowRect.maxY()) << "the input stays in its row";
    }
  };
  check("empty");
  for (const Meter& m : meters) {
    s.h.tap(&m.input->textView());
    s.h.type(&m.input->textView(), m.reading);
  }
  s.h.endEditing();
  check("typed");
  for (const Meter& m : meters) {
    EXPECT_TRUE(m.input->alertView().isHidden()) << m.caption;
    EXPECT_EQ(m.input->textView().text(), m.reading);
  }
}

}  // namespace

namespace {

// A double tap on 确定 of "是否提交交付记录？" (two taps 150 ms apart) submits once; the second
// tap comes while the question whether to upload at once springs in over the same place, and
// does not answer it before it has been seen.
TEST(PLDeliveryHouseViewController, ADoubleTapOnConfirmLeavesTheUploadQuestionOpen) {
  DeliveryScene s;
  s.openDelivery();
  s.meters("1", "2", "3");
  // With the readings and a signature in place, submit leads straight to the last question.
  s.h.tapRow(s.form().tableView().get(), ui::IndexPath::forRow(4, 0));
  s.sign();
  // Replaces the scene's 3G, on which the upload question would not come.
  s.network("wifi");
  ASSERT_EQ(s.question(), "是否提交交付记录？");
  ui::Button* confirm = s.h.button("确定");
  ASSERT_NE(confirm, nullptr);
  // Taken before the first tap, because the button goes away with its question.
  const ui::Point at = confirm->convertPointTo(confirm->bounds().center(), nullptr);
  s.h.tap(confirm);
  s.h.advance(0.15);
  // Taps the point and not a button, so it hits whatever lies there by now.
  s.h.tapNow(at);
  s.h.advance(1);

  EXPECT_EQ(s.row("gas_meter_degree || '|' || watermeter_degree || '|' || ammeter_degree"),
            "3|2|1");
  ASSERT_TRUE(s.shows("当前网络条件好，是否立即上传数据？"));
  // The title is the same, but this button belongs to the upload question.
  ui::Button* upload = s.h.button("确定");
  ASSERT_NE(upload, nullptr);
  // Keeps the test meaningful: if this button lay elsewhere, the second tap would miss it and
  // prove nothing.
  EXPECT_TRUE(upload->convertRectTo(upload->bounds(), nullptr).contains(at))
      << "the second question's 确定 lies under the finger";
  EXPECT_EQ(s.top<PLDeliveryHouseViewController>(), s.delivery);
}

}  // namespace
