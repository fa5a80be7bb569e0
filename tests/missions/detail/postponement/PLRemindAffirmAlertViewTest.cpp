// The reminder over a postponed mission, as the detail screen shows it on the key window: what
// its rows say for a mission's postponement, and which touches close it with which answer.
#include "missions/detail/postponement/PLRemindAffirmAlertView.h"

#include <gtest/gtest.h>

#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLocalizedText.h"

namespace {

// Keeps each answer the alert reports in a list instead of a single value, so a callback that
// fires twice, or fires without a button, is visible.
struct ReminderScene : WidgetScene {
  ReminderScene() {
    alert = PLRemindAffirmAlertView::initWithFrame({0, 0, 10, 10}, "确认恢复正常处理吗？");
    alert->setDidSelectIndex([this](long index) { answers.push_back(index); });
  }
  // Only the reason, status and approver vary between cases; the time and explanation are fixed
  // and expected unchanged in their rows.
  std::shared_ptr<PLMissionDetailInfoModel> mission(const char* reason, const char* status,
                                                    const char* approver) {
    auto m = PLMissionDetailInfoModel::model();
    m->nextVisitTimeStamp = "2026-12-20 09:00:00";
    m->notDealReason = reason;
    m->approvalStatus = status;
    m->approverName = approver;
    m->notDealExplain = "业主出差";
    return m;
  }
  // Rows are addressed by tag: 1 is the time, 2 the reason, 3 the approver and 4 the approval
  // state.
  std::string row(long tag) { return alert->valueLabel(tag)->text(); }

  std::shared_ptr<PLRemindAffirmAlertView> alert;
  std::vector<long> answers;
};

TEST(PLRemindAffirmAlertView, RowsShowThePostponementOrKeepTheirTitles) {
  struct Case {
    const char* reason;
    const char* status;
    const char* approver;
    std::string reasonShown;
    std::string stateShown;
    std::string approverShown;
  };
  // The last case covers the fallbacks: the unknown code "ZBY99" leaves the row's title standing,
  // and an empty approver reads "无". An empty status, as in the first case, counts as still
  // waiting.
  const Case cases[] = {
      {"ZBY12", "", "王经理", "备货中", "待审批", "王经理"},
      {"ZBY11", "1", "王经理", "赔偿协商", "通过", "王经理"},
      {"ZBY99", "2", "", "暂不处理原因", "拒绝", "无"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    ReminderScene s;
    EXPECT_EQ(s.row(2), "暂不处理原因");  // titles until a mission is given
    s.alert->setModel(s.mission(c.reason, c.status, c.approver));
    s.alert->show();
    s.h.pump();
    EXPECT_EQ(s.row(1), "2026-12-20 09:00:00");
    EXPECT_EQ(s.row(2), c.reasonShown);
    EXPECT_EQ(s.row(3), c.approverShown);
    EXPECT_EQ(s.row(4), c.stateShown);
    EXPECT_EQ(s.alert->disposeStateContentLab().text(), "业主出差");
    EXPECT_TRUE(s.shows("确认恢复正常处理吗？"));
  }
}

TEST(PLRemindAffirmAlertView, OnlyItsButtonsCloseItWithTheirAnswer) {
  struct Case {
    const char* button;
    long answer;
  };
  const Case cases[] = {{"取消", 0}, {"确定", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ReminderScene s;
    // A mission with no fields set also shows that missing values read "无" and do not leave rows
    // blank.
    s.alert->setModel(PLMissionDetailInfoModel::model());
    s.alert->show();
    s.h.pump();
    s.h.tapAt(s.alert.get(), {10, 10});  // the backdrop
    EXPECT_TRUE(s.answers.empty());
    EXPECT_TRUE(s.h.isVisible(s.alert.get()));
    EXPECT_EQ(s.row(1), "无");
    EXPECT_EQ(s.alert->disposeStateContentLab().text(), "无");
    s.h.tap(s.h.button(c.button));
    // Comparing the whole list proves that the tap gave exactly one answer.
    EXPECT_EQ(s.answers, std::vector<long>{c.answer});
    EXPECT_EQ(s.alert->superview(), nullptr);
  }
}

}  // namespace
