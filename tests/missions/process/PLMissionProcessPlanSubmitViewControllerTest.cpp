// The plan preview as the process screen opens it and the plan details as the mission detail
// screen opens them: the lines and their total, the body the save sends, where a successful save
// returns to, and the read-only details.
#include "missions/process/PLMissionProcessPlanSubmitViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/process/PLMissionProcessPlanCell.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Screen = PLMissionProcessPlanSubmitViewController;
constexpr const char* kPlanPath = "cs/task/intNewProcess";

// Without a key the line has no repairStages either. The key is copied into the first field before
// it is moved into the second; the other way round the first field would get a moved-from value.
std::shared_ptr<PLMissionPPlanRequestModel> line(const std::string& title,
                                                 std::optional<std::string> key,
                                                 const std::string& hours) {
  auto l = PLMissionPPlanRequestModel::model();
  l->title = title;
  l->key = key;
  l->repairStages = std::move(key);
  l->repairFirstsType = "f1";
  l->repairSecondsType = "s1";
  l->repairStagesTime = hours;
  return l;
}

// A mission detail screen that stays quiet when it shows again after the save.
struct QuietDetail : PLMissionDetailViewController {
  // Both overrides go straight to the base view controller and skip the mission detail screen's
  // own steps, so its loading does not mix with the plan request under test.
  void viewDidLoad() override { ui::ViewController::viewDidLoad(); }
  void viewWillAppear(bool animated) override { ui::ViewController::viewWillAppear(animated); }
};

// Puts the preview on a real navigation stack and records the two notifications a save can post.
// Each recorded entry is the name, a space and the object as JSON, so one without an object ends
// in "null". Observing starts after the preview is shown, so only what happens later is recorded.
struct PreviewScene : WidgetScene {
  // The stack under the preview: a mission detail screen first, or only the process screen.
  explicit PreviewScene(bool fromDetail = false) {
    preview = std::dynamic_pointer_cast<Screen>(
        ui::Storyboard::storyboardWithName("MissonProcess")
            ->instantiateViewControllerWithIdentifier("PLMissionProcessPlanSubmitViewController"));
    std::vector<std::shared_ptr<ui::ViewController>> stack;
    // With the detail screen the stack is detail, process screen, preview; without it the detail
    // is missing and the save has to return to the process screen.
    if (fromDetail) {
      detail = std::make_shared<QuietDetail>();
      stack.push_back(detail);
    }
    stack.push_back(screen);
    nav = std::make_shared<ui::NavigationController>(screen);
    nav->setViewControllers(stack, false);
    h.setRoot(nav);
    // The order id is set before the push, so it is there by the time the view loads.
    preview->setOrderId("O1");
    nav->pushViewController(preview, false);
    h.pump();
    for (const char* name : {"com.missionSomethingChanged.notification.pelor",
                             "com.missionListRequestChanged.notification.pelor"})
      observers.observe(name, [this](const os::Notification& n) {
        posted.push_back(n.name + " " + os::toJSON(n.object));
      });
  }

  // Reads each row as its name and hours, "A 2" for example; a cell of any other class shows as
  // "?" and fails the comparison.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    auto& table = preview->tableView();
    for (int64_t r = 0; r < table.numberOfRowsInSection(0); ++r) {
      auto* cell = dynamic_cast<PLMissionProcessPlanCell*>(table.cellForRowAtIndexPath({0, r}));
      out.push_back(cell ? cell->technologyName().text() + " " + cell->number().text() : "?");
    }
    return out;
  }
  // Saves and waits for the answer's toast.
  void save() {
    // The count is taken before the tap, so a second save waits for its own request and not for
    // the one already recorded. The toast check cannot tell an old toast from a new one, so a test
    // that saves twice has to let the first toast go in between.
    const size_t before = h.backend.requests(kPlanPath).size();
    h.tap(&preview->saveButton());
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] { return h.backend.requests(kPlanPath).size() > before && h.toastVisible(); }));
  }
  // Needs a request to have been sent already, so it is called after save.
  os::Value sent() { return h.backend.lastRequest(kPlanPath)->json(); }

  std::shared_ptr<Screen> preview;
  std::shared_ptr<PLMissionDetailViewController> detail;
  std::shared_ptr<ui::NavigationController> nav;
  os::ObserverBag observers;
  std::vector<std::string> posted;
};

}  // namespace

TEST(PLMissionProcessPlanSubmitViewController, AStandardPlanJoinsItsLinesAndSumsTheHours) {
  struct Case {
    std::vector<std::string> hours;
    const char* content;
    const char* total;
  };
  // The total is worked out from the lines and shown with one decimal: 2 and 1.5 give "3.5", a
  // single 4 gives "4.0". In binary 1.1 + 2.2 comes out slightly above 3.3, so the middle row
  // would show a long fraction without rounding. The hours inside the content keep the text they
  // were entered with.
  const Case cases[] = {
      {{"2", "1.5"}, "A(2小时);B(1.5小时)", "3.5"},
      {{"1.1", "2.2"}, "A(1.1小时);B(2.2小时)", "3.3"},
      {{"4"}, "A(4小时)", "4.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    PreviewScene s;
    Screen::Lines lines;
    const char* titles[] = {"A", "B"};
    for (size_t i = 0; i < c.hours.size(); ++i)
      lines.push_back(line(titles[i], std::string("k") + titles[i], c.hours[i]));
    s.preview->setDataArray(lines);
    s.preview->setShowTitle("土建/墙面");
    s.h.pump();
    EXPECT_NE(s.h.label("维修方案预览"), nullptr);
    EXPECT_EQ(s.preview->titleLabel().text(), "土建/墙面");
    EXPECT_EQ(s.preview->totalTimeLable().text(), c.total);
    // The save button takes half of 375, that is 187.5; in the read-only details its width is 0.
    EXPECT_EQ(s.preview->saveBtnWidth(), 375 / 2.0);
    EXPECT_EQ(s.preview->requestModel()->content, c.content);
    EXPECT_EQ(s.preview->requestModel()->days, c.total);
    EXPECT_EQ(s.rows().size(), c.hours.size());
  }
}

TEST(PLMissionProcessPlanSubmitViewController, SavingAStandardPlanSendsItsLinesAsJson) {
  PreviewScene s;
  // The second line has no key; it must still be sent, with an empty repairStages, and not be
  // skipped.
  s.preview->setDataArray({line("A", "a", "2"), line("B", std::nullopt, "1.5")});
  s.preview->setShowTitle("土建/墙面");
  // An empty total and description are passed along with the lines; they must not replace the sum
  // and the joined text worked out from those lines.
  s.preview->setTotalTime("");
  s.preview->setContent("");
  s.h.pump();
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"A 2", "B 1.5"}));
  s.h.backend.reply(kPlanPath, R"({"success":1,"result":{}})");
  s.save();
  const os::Value body = s.sent();
  EXPECT_EQ(body["orderId"], "O1");
  EXPECT_EQ(body["checkType"], "0");
  EXPECT_EQ(body["days"], "3.5");
  EXPECT_EQ(body["content"], "A(2小时);B(1.5小时)");
  // The lines travel as JSON text inside one string field, so the string is parsed before it is
  // compared.
  EXPECT_EQ(os::Value::parse(body["confirmStagesStr"].get<std::string>()), os::Value::parse(R"([
      {"repairFirstsType":"f1","repairSecondsType":"s1","repairStages":"a","repairStagesTime":"2"},
      {"repairFirstsType":"f1","repairSecondsType":"s1","repairStages":"","repairStagesTime":"1.5"}
    ])"));
  s.h.advance(1);  // the return runs to its end before the screens go
}

TEST(PLMissionProcessPlanSubmitViewController, SavingACustomisedPlanSendsItsDescriptionAndHours) {
  PreviewScene s;
  // With no lines the description itself becomes the only row. The total is the text as entered,
  // "4" and not "4.0", because nothing is summed; checkType changes from "0" to "1" and the stages
  // field is sent as an empty string.
  s.preview->setDataArray({});
  s.preview->setShowTitle("方案内容");
  s.preview->setTotalTime("4");
  s.preview->setContent("更换整段水管");
  s.h.pump();
  EXPECT_EQ(s.rows(), std::vector<std::string>{"更换整段水管 4"});
  EXPECT_EQ(s.preview->totalTimeLable().text(), "4");
  s.h.backend.reply(kPlanPath, R"({"success":1,"result":{}})");
  s.save();
  const os::Value body = s.sent();
  EXPECT_EQ(body["checkType"], "1");
  EXPECT_EQ(body["days"], "4");
  EXPECT_EQ(body["content"], "更换整段水管");
  EXPECT_EQ(body["confirmStagesStr"], "");
  s.h.advance(1);  // the return runs to its end before the screens go
}

TEST(PLMissionProcessPlanSubmitViewController, ASavedPlanReturnsToTheMissionDetailWhenItIsThere) {
  struct Case {
    const char* what;
    bool fromDetail;
    size_t stackAfter;
    std::vector<std::string> posted;
  };
  // Both ways leave one screen: three screens shrink to the mission detail, two to the process
  // screen. The notifications go out only when the detail screen is there, the mission change
  // first and then the list change, which names the plan as its type.
  const Case cases[] = {
      {"reached from the mission detail",
       true,
       1,
       {"com.missionSomethingChanged.notification.pelor null",
        R"(com.missionListRequestChanged.notification.pelor {"type":"plan"})"}},
      {"reached otherwise", false, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PreviewScene s(c.fromDetail);
    s.preview->setTotalTime("4");
    s.preview->setContent("更换整段水管");
    s.h.backend.reply(kPlanPath, R"({"success":1,"result":{}})");
    s.save();
    EXPECT_EQ(s.h.toast(), "提交成功");
    // Gives the return time to finish; the notifications and the stack are checked only after it.
    s.h.advance(1);
    EXPECT_EQ(s.posted, c.posted);
    ASSERT_EQ(s.nav->viewControllers().size(), c.stackAfter);
    EXPECT_EQ(s.nav->topViewController(),
              c.fromDetail ? static_cast<ui::ViewController*>(s.detail.get()) : s.screen.get());
  }
}

TEST(PLMissionProcessPlanSubmitViewController, AFailedSaveKeepsTheScreen) {
  PreviewScene s;
  s.preview->setTotalTime("4");
  s.preview->setContent("更换整段水管");
  // The refusal's own text is shown, the preview stays on top and nothing is posted, so the user
  // can try again from the same screen.
  s.h.backend.reply(kPlanPath, R"({"success":0,"error":"方案提交失败"})");
  s.save();
  EXPECT_EQ(s.h.toast(), "方案提交失败");
  EXPECT_EQ(s.nav->topViewController(), s.preview.get());
  EXPECT_TRUE(s.posted.empty());
  s.h.backend.reply(kPlanPath, R"({"success":1,"result":{}})");
  // Lets the first toast disappear; save waits for a visible toast, and the old one would end the
  // second wait before its answer came.
  s.h.advance(3);
  s.save();
  // The second request shows that a failed save leaves the button working.
  EXPECT_EQ(s.h.backend.requests(kPlanPath).size(), 2u);
  s.h.advance(1);  // the return runs to its end before the screens go
}

TEST(PLMissionProcessPlanSubmitViewController, ASubmittedPlanShowsReadOnly) {
  auto stage = [](const char* text, const char* hours) {
    auto p = PLMissionActionPlanModel::model();
    p->repairStagesStr = text;
    p->repairStagesTime = hours;
    p->repairFirstsTypeStr = "土建";
    p->repairSecondsTypeStr = "墙面";
    return p;
  };
  struct Case {
    const char* what;
    // No list and an empty list are different cases, which is why this is optional: an empty list
    // still shows the hours row, no list hides it and leaves the hours blank.
    std::optional<std::vector<std::shared_ptr<PLMissionActionPlanModel>>> stages;
    std::optional<std::string> description;
    const char* title;
    std::vector<std::string> rows;  // empty: the description shows instead of the table
    const char* shown;              // the description text
    bool totalRow;
  };
  // With stages the title joins the first and second type by a slash and the table shows. Without
  // any the title is the general one and the description replaces the table, with "无" standing in
  // when there is no description either.
  const Case cases[] = {
      {"stages",
       std::vector{stage("拆除", "2"), stage("修补", "1")},
       std::nullopt,
       "土建/墙面",
       {"拆除 2", "修补 1"},
       "",
       true},
      {"an empty list without description",
       std::vector<std::shared_ptr<PLMissionActionPlanModel>>{},
       std::nullopt,
       "方案内容",
       {},
       "无",
       true},
      {"no list", std::nullopt, "整体翻新", "方案内容", {}, "整体翻新", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetScene w;
    auto plan = PLMissionActionPlanModel::model();
    plan->maintainDescrible = c.stages;
    plan->schemeDescription = c.description;
    plan->repairLimit = "3";
    auto details = std::make_shared<Screen>();
    // Setting a plan model is what turns the screen into the read-only details, with its own title
    // and no save button. It is set before the push, so the view loads with it.
    details->setPlanModel(plan);
    auto nav = std::make_shared<ui::NavigationController>(w.screen);
    w.h.setRoot(nav);
    nav->pushViewController(details, false);
    w.h.advance(0.02);
    EXPECT_NE(w.h.label("维修方案详情"), nullptr);
    EXPECT_EQ(details->titleLabel().text(), c.title);
    EXPECT_EQ(details->totalTimeLable().text(), c.stages ? "3" : "");  // hours only with a list
    EXPECT_FALSE(w.h.isVisible(&details->saveButton()));
    EXPECT_EQ(details->saveBtnWidth(), 0);
    EXPECT_EQ(w.h.isVisible(&details->tableView()), !c.rows.empty());
    EXPECT_EQ(w.h.isVisible(&details->showOldPlansLable()), c.rows.empty());
    EXPECT_EQ(w.h.isVisible(&details->totalLabel()), c.totalRow);
    if (c.rows.empty()) {
      EXPECT_EQ(details->planContent().text(), c.shown);
    }
    // The row count has to match even when the table is hidden, so without stages it is 0.
    EXPECT_EQ(details->tableView().numberOfRowsInSection(0), static_cast<int64_t>(c.rows.size()));
  }
}
