// The batch actions of the problem list: what each sends for a listed selection and for a
// select-all with exceptions, the rules that refuse a selection, and the state after a success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "platform/os/Bundle.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/ActivityViewController.h"
#include "rectification/PLBatchRepairPopView.h"
#include "rectification/PLProblemSendOrderViewController.h"
#include "rectification/PLSendOrderListOverlookViewController.h"
#include "tests/rectification/SendOrderScene.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

// Rectification and recheck each have a path for listed rows and one for a select-all. A
// rectification asks for engineers first: kBatchEngineers leads to kRectifyAll, kBuildingEngineers
// to kRectifyListed. The tests answer and read one path by name, so a request sent to its partner
// leaves the expected body empty.
constexpr const char* kBatchEngineers = "app/hi/adjust/getRecheckEngByBatchId";
constexpr const char* kBuildingEngineers = "app/hi/adjust/getRecheckEngByBuildingId";
constexpr const char* kRectifyListed = "app/hi/adjust/hiOrderRectificationBatch";
constexpr const char* kRectifyAll = "app/hi/adjust/updateAllOrder";
constexpr const char* kRecheckListed = "app/hi/adjust/recheckMore";
constexpr const char* kRecheckAll = "app/hi/adjust/recheckAll";
constexpr const char* kShareUrl = "app/hi/adjust/getShareUrl";
constexpr const char* kWorkers = "api/hi/hiOrder/queryContractorRepairEngineerId";
constexpr const char* kOk = R"({"success":1,"result":{}})";

// Building 3 with engineers E1 and E2; building 4 with E4.
constexpr const char* kEngineers = R"({"success":1,"result":{"buildList":[)"
                                   R"({"buildingId":3,"buildingName":"3栋","recheckEngineerList":[)"
                                   R"({"recheckEngineerId":"E1","recheckEngineerName":"甲"},)"
                                   R"({"recheckEngineerId":"E2","recheckEngineerName":"乙"}]},)"
                                   R"({"buildingId":4,"buildingName":"4栋","recheckEngineerList":[)"
                                   R"({"recheckEngineerId":"E4","recheckEngineerName":"丙"}]}]}})";

// The two-argument constructor opens the list and counts refresh notifications from then on. The
// inherited one does neither: a test using it queues its own page, calls open itself and leaves
// refreshes at 0.
struct BatchScene : SendOrderScene {
  using SendOrderScene::SendOrderScene;

  BatchScene(const std::string& permission, const std::string& page) : SendOrderScene(permission) {
    // The page is queued before open, since opening the list asks for page 1 at once. The observer
    // comes after, so the count starts with the list already open.
    reply(page);
    open("1");
    os::NotificationCenter::defaultCenter().addObserver(
        this, PLProblemSendOrderViewController::kNeedRefreshNotification,
        [this](const os::Notification&) { ++refreshes; });
  }
  // The observer's lambda captures this; left registered, a later notification would write to a
  // destroyed scene.
  ~BatchScene() { os::NotificationCenter::defaultCenter().removeObserver(this); }

  // Select-all with the given loaded rows turned off again.
  void selectAllBut(std::vector<int64_t> sections) {
    // Select-all must come first: the toggles then turn rows off and become exceptions, whereas
    // before it they would select rows. Section n of page(1, ...) holds problem n + 1, so {0, 3}
    // leaves out problems 1 and 4.
    h.tap(&screen->selectAll());
    h.pump();
    for (auto section : sections) toggle(section);
  }
  // The same button serves both roles, rectifying for a builder and rechecking for an engineer.
  // Nothing is settled here, so a test that expects a request settles afterwards.
  void tapBatch() {
    h.tap(&screen->rectificationBtn());
    h.pump();
  }
  // A path that was never asked gives a default value instead of a failure, so a missing request
  // shows up in the checks on its fields.
  os::Value body(const char* path) {
    auto request = h.backend.lastRequest(path);
    return request ? request->json() : os::Value();
  }
  // Gives the popup 0.3 s to appear before searching for it; null means no question was asked, so
  // callers assert the result before tapping.
  PLTipsLabelPopView* question() {
    h.advance(0.3);
    return h.find<PLTipsLabelPopView>();
  }
  // Chooses the first engineer of each building and confirms.
  void chooseEngineers() {
    h.advance(0.3);
    auto* pop = h.find<PLBatchRepairPopView>();
    // A fatal assertion in a helper returns from the helper only; the calling test goes on and
    // fails at its own checks too.
    ASSERT_NE(pop, nullptr);
    // The popup has one section per building, and row 0 is its first engineer: with kEngineers
    // this picks E1 for building 3 and E4 for building 4.
    for (int64_t section = 0; section < pop->tableView()->numberOfSections(); ++section)
      h.tapRow(pop->tableView().get(), ui::IndexPath::forRow(0, section));
    h.tap(pop->viewWithTag(PLBatchRepairPopView::kConfirmTag));
    h.pump();
  }

  // Notifications counted since the list opened; a successful batch action is expected to add
  // exactly one.
  int refreshes = 0;
};

// A page of rows of buildings 3 and 4 with the given worker and transfer state per row.
std::string rowsPage(const std::vector<std::string>& rows, int total) {
  std::string list;
  // The comma goes before every row but the first, for which the list is still empty. The total is
  // passed separately because a filter can hold more rows than one page shows.
  for (const auto& row : rows) list += (list.empty() ? "" : ",") + row;
  return R"({"success":1,"result":{"orderList":[)" + list + R"(],"notCorrectedProblemNum":)" +
         std::to_string(total) + "}}";
}

// The extra text follows the title's closing quote directly, so it must start with its own comma,
// as in ,"repairEngineerId":"W1". The batch is fixed at 9, the id the request checks expect.
std::string row(int id, int building, const std::string& extra = "") {
  return R"({"problemId":)" + std::to_string(id) + R"(,"batchId":9,"building":)" +
         std::to_string(building) + R"(,"problemTitel":"问题)" + std::to_string(id) + "\"" + extra +
         "}";
}

}  // namespace

// Each case builds a selection, confirms the question and compares the one request sent. A listed
// selection names its problems; a select-all sends only what was turned off.
TEST(PLProblemSendOrderBatchActions, RecheckSendsTheListedIdsOrTheFilterWithItsExceptions) {
  struct Case {
    bool selectAll;
    std::vector<int64_t> toggled;  // listed: chosen; select-all: turned off
    std::string question;
    const char* path;
    // An empty optional here means the key must be absent from the body, not present with an empty
    // value.
    std::optional<std::string> problemIds;
    std::optional<std::string> exceptId;
  };
  // Sections 0 and 2 are problems 1 and 3, hence two problems and "1,3". A select-all counts the
  // whole filter of 120, not the 100 loaded rows, so two exceptions leave 118. Without exceptions
  // neither key is sent.
  const Case cases[] = {
      {false, {0, 2}, "您将对2条问题批量完成复验，确定执行？", kRecheckListed, "1,3", std::nullopt},
      {true, {0, 1}, "您将对118条问题批量完成复验，确定执行？", kRecheckAll, std::nullopt, "1,2"},
      {true,
       {},
       "您将对120条问题批量完成复验，确定执行？",
       kRecheckAll,
       std::nullopt,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    BatchScene s("AP01", SendOrderScene::page(1, 100, 120));
    if (c.selectAll)
      s.selectAllBut(c.toggled);
    else
      for (auto section : c.toggled) s.toggle(section);
    s.tapBatch();
    auto* box = s.question();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), c.question);
    // The answer is queued once the question is up, because the request leaves only when the
    // question is confirmed.
    s.h.backend.reply(c.path, kOk);
    s.h.tap(&box->confirmBtn());
    s.settle();
    const auto body = s.body(c.path);
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body.contains("problemIds"), c.problemIds.has_value());
    if (c.problemIds) EXPECT_EQ(body["problemIds"], *c.problemIds);
    EXPECT_EQ(body.contains("exceptId"), c.exceptId.has_value());
    if (c.exceptId) EXPECT_EQ(body["exceptId"], *c.exceptId);
    EXPECT_EQ(body["recheckResult"], 11);
    EXPECT_EQ(body["reinspectionRemark"], "批量复验");
    EXPECT_EQ(body["batchId"], 9);
    // The third filter of an engineer's list is by company, not by assignment, so no assignment
    // value belongs in this body.
    EXPECT_FALSE(body.contains("dispatchStatus"));
    EXPECT_EQ(s.h.toast(), "复验完成");
    // A success announces itself once and drops the selection, so the same rows cannot be sent
    // again by a second tap.
    EXPECT_EQ(s.refreshes, 1);
    EXPECT_TRUE(s.screen->selectProblemArray().empty());
    EXPECT_FALSE(s.screen->selectAll().isSelected());
  }
}

// Two ways to send nothing: tapping with no selection gives a toast, and cancelling the question
// ends the action.
TEST(PLProblemSendOrderBatchActions, CancellingTheRecheckQuestionSendsNothing) {
  BatchScene s("AP01", SendOrderScene::page(1, 3, 3));
  s.tapBatch();
  EXPECT_EQ(s.h.toast(), "请选择需要复验的问题~");
  s.toggle(0);
  s.tapBatch();
  auto* box = s.question();
  ASSERT_NE(box, nullptr);
  s.h.tap(&box->cancelBtn());
  // Gives the popup time to leave before the search for it below.
  s.h.advance(0.5);
  s.settle();
  EXPECT_EQ(s.h.find<PLTipsLabelPopView>(), nullptr);
  // Both paths are checked, so a request sent in the wrong form would be noticed as well.
  EXPECT_TRUE(s.h.backend.requests(kRecheckListed).empty());
  EXPECT_TRUE(s.h.backend.requests(kRecheckAll).empty());
}

TEST(PLProblemSendOrderBatchActions, ABuilderCannotRectifyOrAnyoneDispatchAssignedOrPendingRows) {
  struct Case {
    std::string extra;
    std::string refusal;
  };
  // Each extra goes on the second row only; the first row is acceptable by itself. One unsuitable
  // row therefore refuses the whole selection, with a text that tells the two reasons apart.
  const Case cases[] = {
      {R"(,"repairEngineerId":"W1")", "当前选中项含已指派问题,请重新选择"},
      {R"(,"deliverStatus":"2")", "当前选中项含审批转交中问题，请重新选择"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    BatchScene s("AP02", rowsPage({row(1, 3), row(2, 3, c.extra)}, 2));
    s.toggle(0);
    s.toggle(1);
    s.tapBatch();
    EXPECT_EQ(s.h.toast(), c.refusal);
    // Both buttons refuse with the same text, so time passes for the first toast to lapse before
    // the second button is tried.
    s.h.advance(3);
    s.h.tap(&s.screen->dispatchBtn());
    s.h.pump();
    EXPECT_EQ(s.h.toast(), c.refusal);
    s.settle();
    // The refusal comes before any lookup: neither the engineers nor the workers are asked for.
    EXPECT_TRUE(s.h.backend.requests(kBuildingEngineers).empty());
    EXPECT_TRUE(s.h.backend.requests(kWorkers).empty());
  }
}

// Rows are chosen out of list order to show that ids, buildings and engineers all follow the order
// of selection.
TEST(PLProblemSendOrderBatchActions, ListedRectificationPairsEachProblemWithItsBuildingsEngineer) {
  BatchScene s("AP02", rowsPage({row(1, 3), row(2, 4), row(5, 3)}, 3));
  // A filter other than 全部 is set first, so that the final check for 2, the value 全部 sends, shows
  // it being dropped.
  s.chooseAssignment("未指派维修工人");
  for (int64_t section : {2, 0, 1}) s.toggle(section);
  s.h.backend.reply(kBuildingEngineers, kEngineers);
  s.tapBatch();
  s.settle();
  // Sections 2, 0, 1 are problems 5, 1, 2 in buildings 3, 3, 4. The repeated building is kept, and
  // list order would have given 3,4,3.
  EXPECT_EQ(s.body(kBuildingEngineers)["buildingIds"], "3,3,4");
  s.h.backend.reply(kRectifyListed, kOk);
  // A success reloads the list at once, so the page for that reload has to be waiting before the
  // engineers are confirmed.
  s.reply(rowsPage({row(7, 3)}, 1));
  s.chooseEngineers();
  s.settle();
  const auto body = s.body(kRectifyListed);
  // The two strings are matched by position: problems 5 and 1 in building 3 get E1, problem 2 in
  // building 4 gets E4. Reordering just one of them would pair problems with the wrong engineers.
  EXPECT_EQ(body["problemIds"], "5,1,2");
  EXPECT_EQ(body["recheckEngineerIds"], "E1,E1,E4");
  EXPECT_EQ(body["remarks"], "批量整改");
  EXPECT_FALSE(body.contains("problemList"));
  EXPECT_EQ(s.h.toast(), "整改完成");
  EXPECT_EQ(s.refreshes, 1);
  // Page 1 again, with the assignment filter dropped and nothing selected.
  EXPECT_EQ(s.lastBody()["dispatchStatus"], 2);
  EXPECT_EQ(s.pages().back(), "pageSize=100&pageNo=1");
  EXPECT_TRUE(s.screen->selectProblemArray().empty());
  EXPECT_FALSE(s.screen->isNeedAllSelect());
  ASSERT_EQ(s.screen->dataArray().size(), 1u);
}

// With 20 of the 120 rows not loaded, the screen cannot know every building. The buildings come
// from the engineer answer, and each is sent back with its chosen engineer.
TEST(PLProblemSendOrderBatchActions, SelectAllRectificationSendsOneEngineerPerBuilding) {
  BatchScene s("AP02", SendOrderScene::page(1, 100, 120));
  s.selectAllBut({1});
  s.h.backend.reply(kBatchEngineers, kEngineers);
  s.tapBatch();
  s.settle();
  const auto ask = s.body(kBatchEngineers);
  // The exception, section 1 or problem 2, goes with the engineer query as well as with the
  // rectification, so both describe the same set of problems.
  EXPECT_EQ(ask["exceptId"], "2");
  EXPECT_EQ(ask["batchId"], 9);
  EXPECT_FALSE(ask.contains("buildingIds"));
  s.h.backend.reply(kRectifyAll, kOk);
  s.chooseEngineers();
  s.settle();
  const auto body = s.body(kRectifyAll);
  EXPECT_EQ(body["exceptId"], "2");
  EXPECT_FALSE(body.contains("problemIds"));
  const auto list = body["problemList"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["buildingId"], 3);
  EXPECT_EQ(list[0]["recheckEngineerId"], "E1");
  EXPECT_EQ(list[0]["batchId"], 9);
  EXPECT_EQ(list[1]["recheckEngineerId"], "E4");
}

// Each answer ends the action before the popup, shows its own toast and keeps the selection for
// another try.
TEST(PLProblemSendOrderBatchActions, RectificationStopsWhenTheEngineerAnswerDoesNotCoverTheRows) {
  struct Case {
    const char* answer;
    std::string toast;
  };
  // The second answer succeeds but names no building; the third fails, and the server's own text
  // becomes the toast.
  const Case cases[] = {
      // Building 5 of the second row has no entry.
      {kEngineers, "楼栋工程师数据异常"},
      {R"({"success":1,"result":{"buildList":[],"buildingList":[]}})", "获取复验工程师数据失败"},
      {R"({"success":0,"error":"服务繁忙"})", "服务繁忙"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    BatchScene s("AP02", rowsPage({row(1, 3), row(2, 5)}, 2));
    s.toggle(0);
    s.toggle(1);
    s.h.backend.reply(kBuildingEngineers, c.answer);
    s.tapBatch();
    s.settle();
    EXPECT_EQ(s.h.toast(), c.toast);
    // The popup gets time to appear, so that finding none means it was never opened.
    s.h.advance(0.5);
    EXPECT_EQ(s.h.find<PLBatchRepairPopView>(), nullptr);
    EXPECT_FALSE(s.loadingShown());
    EXPECT_EQ(s.screen->selectProblemArray().size(), 2u);
  }
}

TEST(PLProblemSendOrderBatchActions, ShareSendsTheSelectionAndOffersTextPictureAndLink) {
  BatchScene s("AP02", SendOrderScene::page(1, 100, 120));
  // Nothing is selected yet, so this tap only gives the toast.
  s.h.tap(&s.screen->bottomButton());
  EXPECT_EQ(s.h.toast(), "请选择需要分享的问题");
  s.selectAllBut({0, 3});
  s.h.backend.reply(kShareUrl, R"({"success":1,"result":{"shareUrl":"https://s.example/x"}})");
  s.h.tap(&s.screen->bottomButton());
  s.settle();
  s.h.advance(0.5);
  const auto body = s.body(kShareUrl);
  EXPECT_EQ(body["exceptId"], "1,4");
  // Unlike the recheck, sharing a select-all also sends the list's assignment value and the
  // permission.
  EXPECT_EQ(body["dispatchStatus"], 2);
  EXPECT_EQ(body["permission"], "AP02");
  EXPECT_FALSE(body.contains("problemIds"));
  auto* sheet = s.h.shareSheet();
  ASSERT_NE(sheet, nullptr);
  const auto& items = sheet->activityItems();
  // The order of the items is fixed: text, picture, link.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "Hi~你有待处理的整改问题\n快戳我处理！");
  EXPECT_NE(items[1].image, nullptr);
  EXPECT_EQ(items[2].url, "https://s.example/x");
  // Closing the sheet without choosing an activity must take it off the screen.
  s.h.chooseActivity(std::nullopt);
  EXPECT_EQ(s.h.shareSheet(), nullptr);
}

TEST(PLProblemSendOrderBatchActions, DispatchHandsTheChooserTheSelectionInItsForm) {
  {
    SCOPED_TRACE("nothing selected");
    BatchScene s("AP02", SendOrderScene::page(1, 3, 3));
    s.h.backend.reply(kWorkers, R"({"success":1,"result":[{"name":"王工","accountId":"W7"}]})");
    s.h.tap(&s.screen->dispatchBtn());
    s.settle();
    EXPECT_EQ(s.h.toast(), "请选择需要指派的问题");
    // The tap asks for the workers once even with nothing selected, and the list stays the visible
    // screen.
    EXPECT_EQ(s.h.backend.requests(kWorkers).size(), 1u);
    EXPECT_EQ(s.h.visibleController(), s.screen.get());
  }
  {
    SCOPED_TRACE("select-all");
    BatchScene s("AP02", SendOrderScene::page(1, 100, 120));
    s.selectAllBut({0, 1});
    // A failed worker lookup does not stop the chooser from opening.
    s.h.backend.reply(kWorkers, R"({"success":0,"error":"x"})");
    s.h.tap(&s.screen->dispatchBtn());
    s.settle();
    s.h.advance(0.5);
    auto* chooser = s.h.visibleControllerAs<PLMissionEnginnerSelectionViewController>();
    ASSERT_NE(chooser, nullptr);
    // 120 less the two exceptions. There are no order ids in this form; the request body, with its
    // exceptId, describes the selection instead.
    EXPECT_EQ(chooser->problemSum, 118);
    EXPECT_FALSE(chooser->orderIds.has_value());
    ASSERT_NE(chooser->requestModel, nullptr);
    EXPECT_EQ(chooser->requestModel->exceptId, "1,2");
    EXPECT_EQ(chooser->requestModel->status, "1");
    EXPECT_EQ(chooser->requestModel->batchId, 9);
    // The chooser's body is a copy: the list's own body keeps its status.
    EXPECT_NE(s.screen->requestModel().get(), chooser->requestModel.get());
  }
  {
    SCOPED_TRACE("listed, then dispatched");
    BatchScene s("AP02", SendOrderScene::page(1, 3, 3));
    s.toggle(2);
    s.toggle(0);
    s.h.backend.reply(kWorkers, R"({"success":1,"result":[{"name":"王工","accountId":"W7"}]})");
    s.h.tap(&s.screen->dispatchBtn());
    s.settle();
    s.h.advance(0.5);
    auto* chooser = s.h.visibleControllerAs<PLMissionEnginnerSelectionViewController>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->problemSum, 2);
    // Sections 2 and 0 in the order they were tapped, so problem 3 comes before problem 1.
    EXPECT_EQ(chooser->orderIds, "3,1");
    EXPECT_EQ(chooser->batchId, 9);
    ASSERT_EQ(chooser->sendDataArray().size(), 1u);
    // Both answers are queued before the worker is tapped: one for the dispatch, one for the
    // list's reload after it.
    s.h.backend.reply("api/hi/hiOrder/batchDispatchOrder", kOk);
    s.reply(SendOrderScene::page(1, 1, 1));
    s.h.tapRow(chooser->tableView().get(), ui::IndexPath::forRow(0, 0));
    s.h.tapAlert("继续");
    s.settle();
    // The first settle covers the dispatch; after the delay, the second covers the list's reload.
    s.h.advance(1);
    s.settle();
    EXPECT_EQ(s.h.backend.lastRequest("api/hi/hiOrder/batchDispatchOrder")->json()["idStrs"],
              "3,1");
    EXPECT_EQ(s.refreshes, 1);
    EXPECT_TRUE(s.screen->selectProblemArray().empty());
    EXPECT_EQ(s.screen->dataArray().size(), 1u);
  }
}

// Wherever the list was made: on the rectification home's pages, by its dispatch button, or by
// name.
TEST(PLProblemSendOrderBatchActions, TheSelectedCountOpensThePreviewWithTheSelection) {
  // The storyboard and scene say how the list is made. handedRows is compared only for a
  // select-all, where the loaded rows travel apart from the rows the preview shows.
  struct Case {
    bool selectAll;
    size_t handedRows;
    size_t previewRows;
    const char* storyboard;
    const char* scene;
  };
  for (const auto& c : {Case{false, 2, 2, "HouseOnline", "OnlineSendOrder"},
                        Case{true, 100, 0, "HouseOnline", "OnlineSendOrder"},
                        Case{false, 2, 2, "Main", "PLProblemSendOrderViewController"},
                        Case{false, 2, 2, "", ""}}) {
    SCOPED_TRACE(std::string(c.storyboard) + (c.selectAll ? " select all" : ""));
    // The one-argument constructor leaves the list unopened, so the storyboard and scene can be
    // set before open uses them.
    BatchScene s("AP02");
    s.storyboard = c.storyboard;
    s.scene = c.scene;
    s.reply(SendOrderScene::page(1, 100, 250));
    s.open("1");
    s.screen->batchName = "一期";
    if (c.selectAll) {
      // The full list is the preview's own concern; here it only answers.
      s.h.backend.reply("app/hi/adjust/getBuilderOrderList", kOk);
      s.h.tap(&s.screen->selectAll());
    } else {
      s.toggle(4);
      s.toggle(1);
    }
    s.h.pump();
    // The count label is itself the way into the preview, and it shows only while something is
    // selected.
    s.h.tap(&s.screen->selectNumLb());
    s.h.advance(0.6);
    s.settle();
    auto* preview = s.h.visibleControllerAs<PLSendOrderListOverlookViewController>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->batchName, "一期");
    EXPECT_EQ(preview->dataArray.size(), c.previewRows);
    if (c.selectAll) {
      EXPECT_EQ(preview->haveSelectArray.size(), c.handedRows);
      // The page size is the filter's total of 250, so a single page can bring every selected row
      // although only 100 are loaded.
      EXPECT_EQ(preview->pageSize, 250);
      EXPECT_EQ(preview->pageNo, 1);
      EXPECT_EQ(preview->batchId, 9);
    } else {
      // Section 4 was toggled first, so problem 5 leads the preview although problem 2 stands
      // above it in the list.
      EXPECT_EQ(preview->dataArray[0]->problemId, 5);
    }
  }
}
