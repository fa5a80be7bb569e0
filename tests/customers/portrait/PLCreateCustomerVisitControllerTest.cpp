// The visit form as a person fills it: the defaults it opens with, the type and time pickers, the
// linked orders, the save button's rule, what a save sends, and what follows its answer.
#include "customers/portrait/PLCreateCustomerVisitController.h"

#include <gtest/gtest.h>

#include "customers/info_file/PLSelectContentPickView.h"
#include "customers/info_file/cells/PLUpdateCIFTextViewTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFToSelectTableViewCell.h"
#include "customers/info_file/form/PLMissionProcessReportUpdateCIFViewController.h"
#include "customers/portrait/PLInputTableViewCell.h"
#include "foundation/media/PLColor.h"
#include "property_files/PLPropertyRepairAndComplaintsController.h"
#include "tests/customers/portrait/CustomerVisitScene.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"

namespace {

using Form = PLCreateCustomerVisitController;
// 2025-06-01 10:30:20 in Shanghai.
constexpr double kNow = 1748745020;

// Builds on the visit list: the base saves the user, then the clock is fixed, the list opened and
// the form reached through its add button. The order matters, because the form takes its visit
// time from the clock as it opens. The form pointer owns nothing and is good only while the
// controller lives on the stack.
struct FormScene : CustomerVisitScene {
  explicit FormScene(const std::string& visitor = "王五") : CustomerVisitScene(visitor) {
    os::Clock::setVirtualNow(kNow);
    openList();
    form = &openForm();
  }
  // Scrolls first, since a table hands out cells only for rows on screen. A row of another cell
  // class gives nullptr.
  template <typename T>
  T* row(int64_t index) {
    form->tableView().scrollToRowAtIndexPath({0, index}, ui::TableViewScrollPosition::None, false);
    h.pump();
    return dynamic_cast<T*>(form->tableView().cellForRowAtIndexPath({0, index}));
  }
  // A missing cell reads as a question mark, which equals no expected text, so the check fails
  // with a readable value.
  std::string selected(int64_t index) {
    auto* cell = row<PLUpdateCIFToSelectTableViewCell>(index);
    return cell ? cell->contentLabel().text() : "?";
  }
  // Confirms the type picker, after turning it to the row when given.
  void chooseType(std::optional<int64_t> wheelRow = std::nullopt) {
    h.tapRow(&form->tableView(), {0, Form::TypeRow});
    h.pump();
    auto* picker = h.find<PLSelectContentPickView>();
    ASSERT_NE(picker, nullptr);
    // Without a row the wheel is left alone, and confirming takes whatever the picker starts on.
    if (wheelRow) h.turnWheel(&picker->pickerView(), *wheelRow);
    h.tap(&picker->confirmButton());
    h.advance(0.5);
  }
  void fill(int64_t index, const std::string& text) {
    auto* cell = row<PLInputTableViewCell>(index);
    ASSERT_NE(cell, nullptr);
    h.type(&cell->inputTextView().textView(), text);
    // The form takes over the text when editing ends, not with each character; without this the
    // save rule would still see the old value.
    h.endEditing();
    h.pump();
  }
  bool saveOpen() { return form->updateButton().isUserInteractionEnabled(); }
  // Saves and returns the toast that tells the outcome. The information form that a save opens
  // loads at once: its answers are waited for as well.
  std::string saveForToast() {
    h.backend.reply("app/base/visitCust/getTagValuesByCustomerId", R"({"success":1,"result":[]})");
    h.backend.reply("app/base/visitCust/getObjTagsByCustomerId", R"({"success":1,"result":[]})");
    h.tap(&form->updateButton());
    std::string told;
    // The toast goes away by itself, so its text is kept the moment it appears. If none comes
    // before the limit, the result stays empty and the caller's comparison fails.
    os::MainQueue::runUntil(
        [&] {
          h.pump();
          told = h.toast();
          return !told.empty();
        },
        20);
    // Two rounds, because answers and animations wait for each other: the first brings the next
    // screen up, the second lets that screen's own loads and transitions end.
    settle();
    h.advance(0.5);
    settle();
    h.advance(0.5);
    EXPECT_FALSE(loadingShown());
    // Lets the toast pass, so that a later check cannot read this one again.
    h.advance(5);
    return told;
  }
  // Call it only after a save has gone out: back() on an empty list is undefined.
  nlohmann::json sent() { return bodies(kAdd).back(); }
  // Gives the parsed bodies of all requests to the path, oldest first.
  std::vector<nlohmann::json> bodies(const std::string& path) {
    std::vector<nlohmann::json> out;
    for (const auto& r : h.backend.requests(path)) out.push_back(nlohmann::json::parse(r.body));
    return out;
  }

  Form* form = nullptr;
};

TEST(PLCreateCustomerVisitController, OpensWithNowTheVisitorAndAShutSaveButton) {
  // With an empty name the scene stores a user without a name key, and the visitor row falls back
  // to 无.
  for (const std::string visitor : {"王五", ""}) {
    FormScene s(visitor);
    EXPECT_NE(s.h.label("新建拜访"), nullptr);
    EXPECT_EQ(s.selected(Form::TypeRow), "请选择");
    // The clock stands at 10:30:20. The row shows minutes only, while the value behind it keeps
    // the seconds, as the body sent in a later test shows.
    EXPECT_EQ(s.selected(Form::TimeRow), "2025/06/01 10:30");
    EXPECT_EQ(s.selected(Form::OrderRow), "请选择");
    auto* visitorRow = s.row<PLUpdateCIFTextViewTableViewCell>(Form::VisitorRow);
    ASSERT_NE(visitorRow, nullptr);
    EXPECT_EQ(visitorRow->contentTextView().remarks(), visitor.empty() ? "无" : visitor);
    EXPECT_FALSE(visitorRow->contentTextView().editAble());
    EXPECT_EQ(s.form->updateButton().currentTitle(), "保存");
    EXPECT_FALSE(s.saveOpen());
    EXPECT_EQ(s.form->updateButton().currentTitleColor(), PLColorFromHex("#C8C8C8"));
  }
}

TEST(PLCreateCustomerVisitController, SavingNeedsBothATypeAndASummary) {
  FormScene s;
  // The unturned picker gives its first type.
  s.chooseType();
  EXPECT_EQ(s.selected(Form::TypeRow), "入住拜访");
  // The model holds the type's code as text, not the name the row displays. A type alone leaves
  // the button shut.
  EXPECT_EQ(s.form->requestModel()->visitType, "0");
  EXPECT_FALSE(s.saveOpen());

  s.fill(Form::SummaryRow, "回访顺利");
  EXPECT_TRUE(s.saveOpen());
  EXPECT_EQ(s.form->updateButton().currentTitleColor(), PLColorFromHex("#00BA91"));
  EXPECT_EQ(s.form->updateButton().currentImage()->name(), "pl_home_house_room_update_green");

  // Clearing the summary shuts it again.
  auto* summary = s.row<PLInputTableViewCell>(Form::SummaryRow);
  // The summary has four characters, so four deletions leave it empty. The form learns of it when
  // editing ends.
  s.h.deleteBackward(&summary->inputTextView().textView(), 4);
  s.h.endEditing();
  s.h.pump();
  EXPECT_FALSE(s.saveOpen());
  EXPECT_EQ(s.form->updateButton().currentImage()->name(), "pl_home_house_room_update_grey");

  // A turned picker gives the type's own code.
  s.chooseType(2);
  EXPECT_EQ(s.form->requestModel()->visitType, "2");
}

// At 10:30:20 the unturned picker stands for the minute 10:30, which is refused although the form
// itself opened with that very time.
TEST(PLCreateCustomerVisitController, AVisitInTheCurrentMinuteIsRefused) {
  FormScene s;
  const auto opened = s.form->requestModel()->visitTime;
  s.h.tapRow(&s.form->tableView(), {0, Form::TimeRow});
  s.h.pump();
  auto* picker = s.h.find<PLSelectTimeDatePickerView>();
  ASSERT_NE(picker, nullptr);
  s.h.tap(&picker->chooseButton());
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "拜访时间须小于当前时间");
  // A refusal must leave the time as it was and the picker open, so the person can turn it and try
  // again.
  EXPECT_EQ(s.form->requestModel()->visitTime, opened);
  ASSERT_EQ(s.h.find<PLSelectTimeDatePickerView>(), picker);

  // Row 29 of wheel component 4, the minutes: the choice becomes 10:29.
  s.h.turnWheel(&picker->pickerView(), 29, 4);
  s.h.tap(&picker->chooseButton());
  s.h.advance(0.5);
  EXPECT_EQ(s.h.find<PLSelectTimeDatePickerView>(), nullptr);
  // In milliseconds and on the full minute: 1748745020 less 20 seconds less one minute is
  // 1748744940. A picked time thus loses the seconds that the opening default keeps.
  EXPECT_EQ(s.form->requestModel()->visitTime, 1748744940000);
  EXPECT_EQ(s.selected(Form::TimeRow), "2025/06/01 10:29");
}

TEST(PLCreateCustomerVisitController, ASaveSendsWhatWasFilledAndOpensTheInformationForm) {
  FormScene s;
  s.chooseType(1);
  // Three linked orders chosen in the order screen.
  s.h.tapRow(&s.form->tableView(), {0, Form::OrderRow});
  s.h.advance(0.5);
  auto* chooser = s.h.visibleControllerAs<PLPropertyRepairAndComplaintsController>();
  ASSERT_NE(chooser, nullptr);
  // The order screen must get the room from the form, which got it from the list; show state 0 is
  // the one for choosing, while the visit detail opens the same screen with 1.
  EXPECT_EQ(chooser->roomId, "77");
  EXPECT_EQ(chooser->showState, 0u);
  s.settle();
  // Calls the block directly with the joined ids and their count instead of picking rows; the
  // count appears in the row's text and the ids go into the body unchanged.
  chooser->confirmChoiceClickedBlock("R1,R2,C3", 3);
  s.h.advance(0.5);
  ASSERT_EQ(s.h.visibleController(), s.form);
  EXPECT_EQ(s.selected(Form::OrderRow), "已选择3项");
  // The chooser's unanswered order pages told their failure: let that toast go.
  s.h.advance(5);

  s.fill(Form::SummaryRow, "回访顺利");
  s.fill(Form::AppealRow, "希望修好门禁");
  // The result of the add call is the new visit's id, which the information form must receive
  // further down.
  s.h.backend.reply(CustomerVisitScene::kAdd, CustomerVisitScene::ok(R"("V88")"));
  s.h.backend.reply(CustomerVisitScene::kList,
                    CustomerVisitScene::ok(R"([{"id":"V88","visitName":"关系维护"}])"));
  EXPECT_EQ(s.saveForToast(), "新建拜访成功");

  const auto body = s.sent();
  // The whole body is compared, so a key for an unfilled field would fail it: neither partner nor
  // a visit reason may appear. The time is the untouched opening value, and the visitor is sent as
  // the account id from the session.
  EXPECT_EQ(body, nlohmann::json::parse(R"({"visitType":"1","visitTime":1748745020000,
      "visitorId":"A1","roomId":"77","summary":"回访顺利","custAppeal":"希望修好门禁",
      "orderIds":"R1,R2,C3"})"));
  // The list below has reloaded.
  EXPECT_EQ(s.h.backend.requests(CustomerVisitScene::kList).size(), 2u);
  ASSERT_TRUE(s.list->dataArray());
  EXPECT_EQ(s.list->dataArray()->size(), 1u);

  auto* info = s.h.visibleControllerAs<PLMissionProcessReportUpdateCIFViewController>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->submitButtonTitle(), "保存");
  EXPECT_EQ(info->visitId(), "V88");
  // The owners travel from the list through the visit form to the information form; all of them
  // are passed, including the one without a name.
  ASSERT_EQ(info->customers().size(), 2u);
  EXPECT_EQ(info->customers()[0].customerId, "C1");
  // The form stays beneath it.
  EXPECT_EQ(s.nav->viewControllers().size(), 4u);
}

TEST(PLCreateCustomerVisitController, AFailedSaveKeepsEveryValueAndOneSaveAtATimeGoesOut) {
  FormScene s;
  s.chooseType();
  s.fill(Form::SummaryRow, "回访顺利");
  s.fill(Form::ReasonRow, "交付回访");

  // A second tap while the first save is on its way sends nothing.
  const auto held = s.h.backend.holdOnce(
      CustomerVisitScene::kAdd, CustomerVisitScene::answer(R"({"success":0,"error":"保存失败"})"));
  s.h.tap(&s.form->updateButton());
  // Waits until the request has reached the back-end, so the second attempt surely falls into the
  // time the first is open.
  ASSERT_TRUE(os::MainQueue::runUntil(
      [&] { return !s.h.backend.requests(CustomerVisitScene::kAdd).empty(); }, 10));
  EXPECT_TRUE(s.form->isSaving());
  EXPECT_FALSE(s.saveOpen());
  // Calls the handler itself, because the button no longer takes touches: the handler must refuse
  // a second save on its own.
  s.form->updateCustomerInfoClick();
  s.h.backend.release(held);
  ASSERT_TRUE(s.waitFor([&] { return !s.form->isSaving(); }));
  s.settle();
  EXPECT_EQ(s.h.backend.requests(CustomerVisitScene::kAdd).size(), 1u);
  EXPECT_EQ(s.h.toast(), "保存失败");
  EXPECT_EQ(s.h.visibleController(), s.form);

  // Every value stays, so the next tap sends the same visit again.
  EXPECT_TRUE(s.saveOpen());
  // Here the id is a bare number, while the other saves answer with a string; both must end up as
  // text in visitId().
  s.h.backend.reply(CustomerVisitScene::kAdd, CustomerVisitScene::ok("1001"));
  // The failure toast has to be gone first, or saveForToast() would take it for the outcome of the
  // second save.
  s.h.advance(5);
  EXPECT_EQ(s.saveForToast(), "新建拜访成功");
  const auto sent = s.bodies(CustomerVisitScene::kAdd);
  ASSERT_EQ(sent.size(), 2u);
  // Equal bodies show that the failed save changed nothing in the model, including the time, which
  // is not taken anew.
  EXPECT_EQ(sent[0], sent[1]);
  EXPECT_EQ(sent[1].value("visitReason", ""), "交付回访");
  EXPECT_FALSE(sent[1].contains("partner"));
  auto* info = s.h.visibleControllerAs<PLMissionProcessReportUpdateCIFViewController>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->visitId(), "1001");
}

}  // namespace

// A person ends typing the summary with the keyboard's 完成; that is when the save opens.
TEST(PLCreateCustomerVisitController, TheSummaryCountsOnceTheKeyboardsDoneIsTapped) {
  FormScene s;
  s.chooseType();
  auto* summary = s.row<PLInputTableViewCell>(Form::SummaryRow);
  ASSERT_NE(summary, nullptr);
  // Types without ending the edit, unlike fill(), so the check below sees the state in between.
  s.h.type(&summary->inputTextView().textView(), "回访顺利");
  EXPECT_FALSE(s.saveOpen());
  s.h.tap(s.h.button("完成"));
  EXPECT_FALSE(summary->inputTextView().textView().isFirstResponder());
  EXPECT_TRUE(s.saveOpen());
  s.h.backend.reply(CustomerVisitScene::kAdd, CustomerVisitScene::ok(R"("V89")"));
  s.h.backend.reply(CustomerVisitScene::kList, CustomerVisitScene::ok("[]"));
  EXPECT_EQ(s.saveForToast(), "新建拜访成功");
  EXPECT_EQ(s.sent().value("summary", ""), "回访顺利");
}
