// The detail screen's bottom bar: which buttons a user sees for a mission, with which titles and
// widths, the extra buttons in front of it, the grab countdown, the support-fee switch and the
// customer's evaluation.
#include <gtest/gtest.h>

#include <set>

#include "platform/os/Format.h"
#include "tests/missions/detail/screen/DetailScreenScene.h"

namespace {

// The visible buttons along the bottom as "title@x+width", the add-new button as "新增", then
// the countdown and the extra buttons.
std::string bar(DetailScreenScene& s) {
  // Three buttons that share the bar read like "暂不处理@0+125 新增@125+125 跟进@250+125". An empty string
  // means that no button is visible.
  std::string out;
  auto add = [&](ui::Button* button, const std::string& name) {
    // The extra buttons may not exist at all, so null is skipped like a hidden button.
    if (!button || !s.h.isVisible(button)) return;
    const ui::Rect f = button->frame();
    // %g drops a zero fraction: 125 prints as "125" and a half of the bar as "187.5".
    out += (out.empty() ? "" : " ") + name + os::format("@%g+%g", f.x(), f.width());
  };
  auto& screen = *s.screen;
  add(&screen.unhandleButton(), screen.unhandleButton().currentTitle().value_or(""));
  add(&screen.addNewMissionButton(), "新增");
  add(&screen.progressButton(), screen.progressButton().currentTitle().value_or(""));
  // A fixed name, because the button's own title carries the running countdown and would change
  // with the clock.
  add(&screen.getOrderButton(), "抢单");
  for (const auto& extra : {screen.backBtn(), screen.passBtn()})
    if (extra) add(extra.get(), extra->currentTitle().value_or(""));
  return out;
}

}  // namespace

TEST(PLMissionDetailBottomBar, RolesActingPersonAndStatusDecideTheBar) {
  struct Case {
    const char* name;
    std::string permission;
    std::string company;
    std::function<void(DetailScreenScene&)> mission;
    std::string expected;
  };
  // The visible buttons share a width of 375 evenly: 125 each for three, 187.5 for two, 375 for
  // one. The extra buttons form a row of their own that starts again at 0 and adds up to 375 as
  // well.
  const Case cases[] = {
      {"a new one-room repair for its engineer", "AP10", "0101",
       [](auto& s) { s.info["orderStatus"] = "待受理"; },
       "暂不处理@0+125 新增@125+125 跟进@250+125 非正常关闭@0+187.5 受理@187.5+187.5"},
      {"the same with an abnormal close pending", "AP10", "0101",
       [](auto& s) {
         s.info["orderStatus"] = "待受理";
         // The pending close alone takes away the two side buttons and the extra row of the case
         // before, and the add-new button grows to the full width.
         s.info["abnormalityApproval"] = "0";
       },
       "新增@0+375"},
      {"a builder engineer who has not received it", "AP02", "0101",
       [](auto& s) { s.info["builderEngineerId"] = "A1"; }, "接单@0+375"},
      {"a builder engineer who has received it", "AP02", "0101",
       [](auto& s) {
         s.info["builderEngineerId"] = "A1";
         // The stamp is all that differs from the case before; it replaces the single 接单 with the
         // two working buttons.
         s.info["foremanReceiveTimeStamp"] = "1700000000000";
       },
       "暂不处理@0+187.5 跟进@187.5+187.5"},
      {"a builder of the acting company on a mission without builder engineer", "AP02", "01020411",
       [](auto&) {}, "暂不处理@0+187.5 跟进@187.5+187.5"},
      {"a postponement with its approver's answer", "AP10", "0101",
       [](auto& s) {
         s.info["maintenanceType"] = "专项维修";
         // Both postponement cases set this; an approval state together with an approver's name
         // turns the button from 继续处理 into 审批结果.
         s.info["notDeal"] = "1";
         s.info["notHandleApproval"] = "0";
         s.extra["notDeal"] = os::Value{{"approverName", "审批人"}};
       },
       "审批结果@0+375"},
      {"a postponement without approver", "AP10", "0101",
       [](auto& s) {
         s.info["maintenanceType"] = "专项维修";
         s.info["notDeal"] = "1";
       },
       "继续处理@0+375"},
      {"awaiting acceptance by its engineer", "AP10", "0101",
       [](auto& s) {
         s.info["orderStatus"] = "待验收";
         // Naming the user as acceptor brings the extra row with return and confirm; the builder
         // in the next case, who is not named, can only withdraw.
         s.info["acceptPeople"] = "A1";
       },
       "新增@0+187.5 撤销验收@187.5+187.5 退回实施@0+187.5 确认完成@187.5+187.5"},
      {"awaiting acceptance by a builder", "AP02", "0101",
       [](auto& s) {
         s.info["orderStatus"] = "待验收";
         s.info["builderEngineerId"] = "A1";
       },
       "撤销验收@0+375"},
      {"someone else's mission", "AP10", "0101", [](auto& s) { s.info["engineerNameId"] = "E9"; },
       "新增@0+375"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailScreenScene s(c.permission, c.company);
    // The mission has to be changed before opening, since the bar is built from the loaded answer.
    c.mission(s);
    s.open();
    EXPECT_EQ(bar(s), c.expected);
  }
}

TEST(PLMissionDetailBottomBar, AFrozenMissionsHiddenProgressButtonSendsLetters) {
  DetailScreenScene s;
  s.info["orderStatus"] = "待受理";
  s.info["abnormalityApproval"] = "0";
  s.open();
  // The bar of the same mission shows the add-new button alone, yet the hidden progress button
  // still gets its title.
  EXPECT_EQ(s.screen->progressButton().currentTitle(), "发函");
  // The extra button does not exist here, which is more than being hidden.
  EXPECT_FALSE(s.screen->backBtn());
}

TEST(PLMissionDetailBottomBar, GrabTimeLeftShowsTheCountdownAndDisablesTheThree) {
  DetailScreenScene s;
  s.info["engineerNameId"] = "E9";
  s.info["orderRemainTime"] = "300";
  s.info["singleTime"] = "600000";
  s.open();
  // Both have the same frame, so the countdown lies over the add-new button of someone else's
  // mission instead of sharing the width with it.
  EXPECT_EQ(bar(s), "新增@0+375 抢单@0+375");  // the countdown in front
  // 300 seconds are shown as minutes and seconds, 05:00; two seconds later it has to read 04:58.
  EXPECT_EQ(s.screen->getOrderButton().currentTitle(), "立即抢单 05:00");
  // The casts give the list one pointer type, since the buttons need not be of the same class.
  for (ui::Button* button : {static_cast<ui::Button*>(&s.screen->unhandleButton()),
                             static_cast<ui::Button*>(&s.screen->addNewMissionButton()),
                             static_cast<ui::Button*>(&s.screen->progressButton())})
    EXPECT_FALSE(button->isEnabled());
  s.h.advance(2);
  EXPECT_EQ(s.screen->getOrderButton().currentTitle(), "立即抢单 04:58");
}

TEST(PLMissionDetailBottomBar, TheFeeSwitchShowsForTheForemanEngineerAndLocksByStatus) {
  struct Case {
    std::string permission;
    bool supportFee;
    std::string status;
    bool shown;
    bool locked;
  };
  // The lock turns round with the flag: with the fee, 实施中 locks and 待报价 does not; without it, 待报价
  // locks and 实施中 does not. 待回复 without the fee stays open too.
  const Case cases[] = {
      {"AP10", true, "实施中", true, true},   {"AP10", true, "待报价", true, false},
      {"AP10", false, "待报价", true, true},  {"AP10", false, "实施中", true, false},
      {"AP10", false, "待回复", true, false}, {"AP04", false, "实施中", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission + " " + c.status + (c.supportFee ? " fee" : ""));
    DetailScreenScene s(c.permission);
    s.info["isSupportFee"] = c.supportFee;
    s.info["orderStatus"] = c.status;
    s.open();
    auto& fee = s.screen->scrollView().feeChangeButton();
    EXPECT_EQ(!fee.isHidden(), c.shown);
    // The lock means nothing on a switch that is not shown, so the last case's false is never
    // compared.
    if (c.shown) {
      EXPECT_EQ(fee.isSelected(), c.locked);
    }
  }
}

// The QR code shows beside the order's code for whoever acts on the mission, and nowhere for
// anyone else.
TEST(PLMissionDetailBottomBar, TheQRCodeSitsBesideTheOrderCodeForItsActor) {
  for (const char* engineer : {"A1", "E9"}) {
    SCOPED_TRACE(engineer);
    DetailScreenScene s;
    s.info["engineerNameId"] = engineer;
    s.info["orderCode"] = "WX-1001";
    s.open();
    auto& content = s.screen->scrollView();
    auto& code = content.codeButton();
    const bool mine = std::string(engineer) == "A1";
    EXPECT_EQ(s.h.isVisible(&code), mine);
    if (!mine) continue;
    s.h.tap(&code);
    // The frames are compared as they are, which is right only while the row and both buttons
    // share one parent view.
    const ui::Rect row = content.taskCode().frame();
    const ui::Rect at = code.frame();
    // Together with the next line this asks for overlapping heights: the code starts above the
    // row's lower edge and ends below its upper one. Being level to the point is not required.
    EXPECT_LT(at.y(), row.y() + row.height());
    EXPECT_GT(at.y() + at.height(), row.y());
    EXPECT_TRUE(s.h.isVisible(&content.copyCodeButton()));
    EXPECT_FALSE(at.intersects(content.copyCodeButton().frame()));
  }
}

TEST(PLMissionDetailBottomBar, TheEvaluationShowsOnlyWithEveryAnswer) {
  for (bool complete : {true, false}) {
    SCOPED_TRACE(complete);
    DetailScreenScene s;
    s.info["orderStatus"] = "已评价";
    // Five of the six answers; isExplain, added below, is the sixth, and without it the evaluation
    // stays hidden.
    for (const char* key : {"allEvaluate", "isReport", "repurchase", "isClean", "isQuick"})
      s.info[key] = "满意";
    if (complete) s.info["isExplain"] = "满意";
    s.open();
    EXPECT_EQ(!s.screen->customerJudge().isHidden(), complete);
    // The space has to go along with the view: 415 when the evaluation shows and 0 when it does
    // not, so no gap is left.
    EXPECT_EQ(s.screen->progressToMissionConst(), complete ? 415 : 0);
    // The label for missing evaluation data stays hidden in both cases, also when an answer is
    // missing.
    EXPECT_TRUE(s.screen->judgeDataNoneLabel().isHidden());
  }
}

namespace {

// The evaluation rows show only for an evaluated mission with its answers, each with its value;
// any other mission shows neither a row, a caption nor a mark of them, wherever the content is
// scrolled to.
TEST(PLMissionDetailBottomBar, OnlyAnEvaluatedMissionShowsItsEvaluationRows) {
  struct Case {
    const char* status;
    bool shown;
  } cases[] = {{"实施中", false}, {"已完成", false}, {"已评价", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    DetailScreenScene s;
    s.info["orderStatus"] = c.status;
    for (const char* key : {"allEvaluate", "isReport", "isClean", "isQuick", "isExplain"})
      s.info[key] = "满意";
    // The one answer of this wording, so finding it on the screen proves that the row shows its
    // own value. The set holds whole texts, so 满意 does not count as 不满意.
    s.info["isProtect"] = "不满意";
    s.info["repurchase"] = "是";
    s.info["recommend"] = "否";
    s.open();
    auto& content = s.screen->scrollView();
    // Scroll down the content as a finger does, looking at what each position shows.
    std::set<std::string> seen;
    const ui::Button* marks[] = {&content.allEvaluateButton(), &content.isReportButton(),
                                 &content.isProtectButton(), &content.willBuyAgainButton()};
    std::set<const ui::Button*> marksSeen;
    // Each round looks before it drags, so the unscrolled position is included. Twelve drags of
    // 200 points move over up to 2400 points of content.
    for (int i = 0; i < 12; ++i) {
      for (const auto& text : s.h.visibleTexts()) seen.insert(text);
      for (const ui::Button* mark : marks)
        if (s.h.isVisible(mark)) marksSeen.insert(mark);
      // In window coordinates, which is where the drag takes its points.
      const ui::Rect frame = content.convertRectTo(content.bounds(), nullptr);
      // Slowly, so that the content stops where the finger leaves it.
      s.h.drag({frame.midX(), frame.midY() + 100}, {frame.midX(), frame.midY() - 100}, 2.0, 40);
      s.h.advance(1);
    }
    for (const char* caption : {"总体评价", "响应及时", "成品保护", "再次购买", "推荐朋友"})
      EXPECT_EQ(seen.count(caption), c.shown ? 1u : 0u) << caption;
    // A mission that is not evaluated carries the same answers in its data, so finding nothing
    // shows that the status decides and not the missing values.
    EXPECT_EQ(seen.count("不满意"), c.shown ? 1u : 0u);
    // Four marks for the evaluated mission and none for the others.
    EXPECT_EQ(marksSeen.size(), c.shown ? std::size(marks) : 0u);
    if (!c.shown) continue;
    EXPECT_EQ(content.isProtectLabel().text(), "不满意");
    // Selected stands for the bad answer: 不满意 selects its mark, while 满意 on the overall evaluation
    // leaves its mark unselected.
    EXPECT_TRUE(content.isProtectButton().isSelected());
    EXPECT_FALSE(content.allEvaluateButton().isSelected());
    EXPECT_FALSE(content.willRecommendPLToFriendButton().isHidden());
  }
}

}  // namespace
