/*
 * Drives the form for putting a task on hold through taps, typing and pasting, and checks what
 * ends up in the request body. The scene shares one body between test and form, so a choice made
 * on screen can be read back from it. A delegate made of optional callbacks hears about chosen
 * reasons, tapped rows and the end of a remark. Delegate and body fields are set before open(),
 * which binds the body and shows the form.
 */
#include "missions/detail/postponement/PLMissionUnHandleAScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Nib.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLocalizedText.h"

namespace {

// The constructor loads the form but doesn't show it, which leaves a test room to prepare the body
// and the delegate before calling open().
struct FormScene : WidgetScene {
  FormScene() {
    form = ui::Nib::loadFirst<PLMissionUnHandleAScrollView>("PLMissionUnHandleAScrollView");
    form->setFrame({0, 0, 375, 812});
    body = PLUnhandleApprovalRequestModel::model();
  }
  void open() {
    form->setModel(body);
    show(form);
  }
  void tapReason(size_t index) { h.tapItem(&form->buttonsCollectction(), {0, int64_t(index)}); }
  // Finds a tappable row by its tag, so the tests don't depend on the order of tapViews; gives
  // null when no row carries it.
  ui::View* row(long tag) {
    for (auto& view : form->tapViews())
      if (view->tag() == tag) return view.get();
    return nullptr;
  }

  std::shared_ptr<PLMissionUnHandleAScrollView> form;
  std::shared_ptr<PLUnhandleApprovalRequestModel> body;
};

TEST(PLMissionUnHandleAScrollView, TheSecondReasonIsStoredAsItsOwnText) {
  FormScene s;
  auto delegate = std::make_shared<PLMissionUnHandleToPushDelegate>();
  int judged = 0;
  delegate->toJudegeCouldSendApproval = [&judged] { ++judged; };
  s.form->setPldelegte(delegate);
  s.open();
  const auto& reasons = s.form->buttonsCollectction().dataArray();
  ASSERT_EQ(reasons.size(), 4u);
  EXPECT_EQ(reasons[1], "备货");
  // Makes sure the check above means something: the localized text differs from "备货", so the form
  // cannot have taken its second reason from there.
  EXPECT_NE(PLLocalizedText("pl_mission_approval_notDealReason_inventory"), "备货");
  EXPECT_TRUE(s.form->buttonsCollectction().currentArray().empty());
  EXPECT_EQ(s.form->buttonsCollectction().itemWidth(), 80);
  s.tapReason(1);
  EXPECT_EQ(s.body->notDealReason, "备货");
  // A second tap replaces the first choice instead of adding to it, in the body as well as in the
  // highlighted items.
  s.tapReason(3);
  EXPECT_EQ(s.body->notDealReason, PLLocalizedText("pl_mission_approval_notDealReason_customer"));
  EXPECT_EQ(s.form->buttonsCollectction().currentArray(),
            std::vector<std::string>{*s.body->notDealReason});
  // One report per tapped reason, so the owner can judge anew after every change whether the
  // request may be sent.
  EXPECT_EQ(judged, 2);
}

TEST(PLMissionUnHandleAScrollView, RowsShowTheChoiceOrAskForOne) {
  const std::string choose = "请选择";
  struct Case {
    std::optional<std::string> approver;
    std::string shown;
  };
  // An empty approver name counts as no choice and shows the prompt, just like a missing one.
  const Case cases[] = {{std::nullopt, choose}, {"", choose}, {"王经理", "王经理"}};
  for (const auto& c : cases) {
    FormScene s;
    ASSERT_EQ(PLLocalizedText("pl_common_toChooseAItem"), choose);
    s.body->approvalMan = c.approver;
    s.open();
    EXPECT_EQ(s.form->approvalMan().text(), c.shown);
    EXPECT_EQ(s.form->willActiveTime().text(), choose);
  }
}

TEST(PLMissionUnHandleAScrollView, ATappedRowSaysWhetherATimeIsToBeChosen) {
  FormScene s;
  auto delegate = std::make_shared<PLMissionUnHandleToPushDelegate>();
  std::vector<bool> asked;
  delegate->pleaseToChooseLabelsClicked = [&asked](bool time) { asked.push_back(time); };
  s.form->setPldelegte(delegate);
  s.open();
  s.h.tap(s.row(PLMissionUnHandleAScrollView::kActivationTimeRowTag));
  s.h.tap(s.row(PLMissionUnHandleAScrollView::kApproverRowTag));
  // The flag is true for the activation time row and false for the approver row, in the order of
  // the taps.
  EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

// Calling an empty std::function throws, so the form has to check each callback before use, and
// also cope with having no delegate. The reason is stored in both cases.
TEST(PLMissionUnHandleAScrollView, ADelegateWithoutOperationsOnlySeesTheReasonStored) {
  for (bool withDelegate : {true, false}) {
    FormScene s;
    auto delegate = std::make_shared<PLMissionUnHandleToPushDelegate>();
    if (withDelegate) s.form->setPldelegte(delegate);
    s.open();
    s.tapReason(0);
    s.h.tap(s.row(PLMissionUnHandleAScrollView::kActivationTimeRowTag));
    s.h.tap(s.row(PLMissionUnHandleAScrollView::kApproverRowTag));
    s.h.type(&s.form->markTextView().textView(), "说明");
    s.h.endEditing();
    EXPECT_EQ(s.body->notDealReason,
              PLLocalizedText("pl_mission_approval_notDealReason_compensation"));
  }
}

TEST(PLMissionUnHandleAScrollView, TheRemarkTakesThreeHundredCharacters) {
  FormScene s;
  auto delegate = std::make_shared<PLMissionUnHandleToPushDelegate>();
  int ended = 0;
  delegate->endEditRemark = [&ended] { ++ended; };
  s.form->setPldelegte(delegate);
  s.open();
  EXPECT_EQ(s.form->markTextView().leftLabel().text(), "补充说明");
  EXPECT_EQ(s.form->markTextView().alertString(), "请填写暂不处理说明...");
  std::string text;
  // One character more than the limit.
  for (int i = 0; i < 301; ++i) text += "字";
  s.h.paste(&s.form->markTextView().textView(), text);
  // Each "字" takes three bytes in UTF-8, so 300 characters are 900 bytes. A limit that counted
  // bytes would keep only 100 of them.
  EXPECT_EQ(s.form->markTextView().remarks(), text.substr(0, 300 * 3));
  // Leaving the field reports the end of editing once; the cut made during the paste must not add
  // another report.
  s.h.endEditing();
  EXPECT_EQ(ended, 1);
}

}  // namespace
