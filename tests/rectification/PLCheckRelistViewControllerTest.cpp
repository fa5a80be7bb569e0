// The recheck lists and the recheck of one list's problems, driven from the list screen.
#include "rectification/PLCheckRelistViewController.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text/PLStringLayout.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLCheckRelistTableViewCell.h"
#include "rectification/PLToRecheckViewController.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

constexpr const char* kLists = "app/hi/adjust/getRecheckList";
constexpr const char* kProblems = "app/hi/adjust/getOrderListByMenuId";
constexpr const char* kRecheck = "app/hi/adjust/recheckMore";

// One row of the lists answer. The status and company are pasted into the JSON unescaped, so they
// must hold no quotes or backslashes.
std::string relist(int menuId, const std::string& status, const std::string& company = "甲建设") {
  return R"({"menuId":)" + std::to_string(menuId) +
         R"(,"createdDate":"2026-01-02","floorNo":"3-5层","responsibilityPartyName":")" + company +
         R"(","recheckStatus":")" + status + "\"}";
}

// Takes rows already joined by commas; an empty string gives a successful answer with no lists.
std::string listsAnswer(const std::string& rows) {
  return R"({"success":1,"result":{"recheckList":[)" + rows + "]}}";
}

// Problems numbered from 1 to n, so the problem in section i of the recheck screen has id i + 1.
std::string problemsAnswer(int n) {
  std::string rows;
  for (int i = 1; i <= n; ++i)
    rows += (i > 1 ? "," : "") + std::string(R"({"problemId":)") + std::to_string(i) +
            R"(,"problemTitel":"问题)" + std::to_string(i) + R"(","reportedTime":1764547200000})";
  return R"({"success":1,"result":{"orderList":[)" + rows + "]}}";
}

// Opens the list screen from the storyboard with its first load already answered. The reply is set
// before the push, since showing the screen starts the request, and batchId is set before it too;
// the 9 turns up again in the body of the recheck request.
struct RelistScene : OnlineScreenScene {
  explicit RelistScene(const std::string& lists) {
    h.backend.reply(kLists, lists);
    screen = std::dynamic_pointer_cast<PLCheckRelistViewController>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "PLCheckRelistViewController"));
    screen->batchId = 9;
    push(screen);
    settle();
  }
  // Null when the row has no cell of this type, so callers check it before use where a missing row
  // is possible.
  PLCheckRelistTableViewCell* cell(int64_t row) {
    return dynamic_cast<PLCheckRelistTableViewCell*>(
        screen->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
  }
  // Opens the problems of the first list.
  PLToRecheckViewController* openProblems(int n) {
    // The reply has to stand before the tap that asks for it. The clock then runs past the push,
    // and settle() lets the answer fill the list, so the returned screen is ready for taps. It is
    // null if another kind of screen is on top.
    h.backend.reply(kProblems, problemsAnswer(n));
    h.tap(&cell(0)->toRecheckButton());
    h.advance(0.6);
    settle();
    return h.visibleControllerAs<PLToRecheckViewController>();
  }

  std::shared_ptr<PLCheckRelistViewController> screen;
};

}  // namespace

TEST(PLCheckRelistViewController, RowsGrowWithEveryExtraLineOfFloorsOrCompany) {
  // A company name measured two lines high in the row's font and width.
  const auto font = PLFontNamed("PingFangSC-Regular", 12);
  const double width = ui::Screen::main().bounds().width() - 50;
  // Lengthens the name until it no longer fits in one line, so the test does not depend on how
  // many characters the screen's width holds. The check after the loop makes sure that it stopped
  // at two lines, which measure 34, and not at more.
  std::string company = "某某建设";
  while (PLString::calculateHeightWithText(company, font, width) <= 18) company += "工程有限公司";
  ASSERT_EQ(PLString::calculateHeightWithText(company, font, width), 34);

  RelistScene s(listsAnswer(relist(1, "未完成") + "," + relist(2, "已完成", company)));
  ASSERT_EQ(s.screen->cellHeightArray().size(), 2u);
  // The second row is 17 points taller than the first, 139 against 122, for the one extra line of
  // its company name.
  EXPECT_EQ(s.screen->cellHeightArray()[0], 122);
  EXPECT_EQ(s.screen->cellHeightArray()[1], 139);

  auto* open = s.cell(0);
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(s.h.isVisible(&open->toRecheckButton()));
  EXPECT_FALSE(s.h.isVisible(&open->haveDoneButton()));
  // The recheck button's gradient fills the button as laid out on the first pass.
  const ui::Button& recheck = open->toRecheckButton();
  // Without this check a button with no layers at all would be reported only as an unfilled
  // gradient.
  ASSERT_FALSE(recheck.layer().sublayers().empty());
  bool filled = false;
  // Other sublayers are skipped. An empty button is ruled out too, because an empty gradient would
  // match its bounds without filling anything.
  for (const auto& layer : recheck.layer().sublayers())
    if (dynamic_cast<ui::GradientLayer*>(layer.get()))
      filled = layer->frame() == recheck.bounds() && !recheck.bounds().isEmpty();
  EXPECT_TRUE(filled);
  auto* done = s.cell(1);
  ASSERT_NE(done, nullptr);
  EXPECT_FALSE(s.h.isVisible(&done->toRecheckButton()));
  EXPECT_TRUE(s.h.isVisible(&done->haveDoneButton()));
  EXPECT_TRUE(s.h.isVisible(&done->haveDoneBgView()));
  EXPECT_EQ(done->companyLable().text(), company);

  // A reload measures the new data, not the earlier load's.
  s.h.backend.reply(kLists, listsAnswer(relist(2, "已完成")));
  os::NotificationCenter::defaultCenter().post(PLCheckRelistViewController::kFinishedNotification);
  // The notification makes the screen ask again; the heights are read only after that answer. Had
  // they been appended to the old ones, there would be three instead of one.
  s.settle();
  ASSERT_EQ(s.screen->cellHeightArray().size(), 1u);
  EXPECT_EQ(s.screen->cellHeightArray()[0], 122);
}

TEST(PLCheckRelistViewController, AFailedLoadShowsTheRetryViewAndNoListsTheEmptyText) {
  // The first load fails: the server's own error text becomes the toast, and the retry view covers
  // the list.
  RelistScene s(R"({"success":0,"error":"清单获取失败"})");
  EXPECT_EQ(s.h.toast(), "清单获取失败");
  EXPECT_TRUE(s.h.isVisible(s.screen->errorView().get()));
  s.h.backend.reply(kLists, listsAnswer(""));
  s.h.advance(3);
  // The tap sends the request again. This time it succeeds with no rows, which must show the empty
  // text and not the retry view.
  s.h.tap(s.screen->errorView());
  s.settle();
  EXPECT_FALSE(s.h.isVisible(s.screen->errorView().get()));
  EXPECT_NE(s.h.label("呀,暂无复验清单哦~"), nullptr);
}

TEST(PLCheckRelistViewController, RecheckAsksWithTheChoiceAndSendsOnlyWhenConfirmed) {
  RelistScene s(listsAnswer(relist(7, "未完成")));
  auto* recheck = s.openProblems(4);
  ASSERT_NE(recheck, nullptr);
  // The tapped row's menuId is what selects the problems to load.
  EXPECT_EQ(s.h.backend.lastRequest(kProblems)->json()["menuId"], 7);
  // With nothing chosen the button gives a toast and no confirm box.
  s.h.tap(&recheck->recheckButton());
  EXPECT_EQ(s.h.toast(), "请选择复验问题~");
  s.h.advance(0.3);
  EXPECT_EQ(s.h.find<PLTipsLabelPopView>(), nullptr);

  // Choosing all one by one selects the select-all button; unchoosing one deselects it.
  for (int64_t section = 0; section < 4; ++section)
    s.h.tapRow(&recheck->tableView(), ui::IndexPath::forRow(0, section));
  EXPECT_TRUE(recheck->rightBtn().isSelected());
  // Section 1 is unchosen again, which leaves three of the four problems for the count in the box.
  s.h.tapRow(&recheck->tableView(), ui::IndexPath::forRow(0, 1));
  EXPECT_FALSE(recheck->rightBtn().isSelected());

  s.h.tap(&recheck->recheckButton());
  s.h.advance(0.3);
  auto* box = s.h.find<PLTipsLabelPopView>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content(), "已选择3个问题，确定批量复验？");
  s.h.tap(&box->cancelBtn());
  s.h.advance(0.5);
  // Gives a request sent by mistake the time to reach the back-end; without the wait, the check
  // for no requests could pass too early.
  s.settle();
  EXPECT_EQ(s.h.find<PLTipsLabelPopView>(), nullptr);
  EXPECT_TRUE(s.h.backend.requests(kRecheck).empty());
  EXPECT_EQ(s.h.visibleController(), recheck);
}

TEST(PLCheckRelistViewController, ASuccessfulRecheckAnnouncesItselfGoesBackAndTheListReloads) {
  RelistScene s(listsAnswer(relist(7, "未完成")));
  int finished = 0;
  // The counter's address serves as the observer's identity and is used again to remove it. The
  // removal must come before the test returns, because the block refers to this local.
  os::NotificationCenter::defaultCenter().addObserver(
      &finished, PLCheckRelistViewController::kFinishedNotification,
      [&finished](const os::Notification&) { ++finished; });
  auto* recheck = s.openProblems(2);
  ASSERT_NE(recheck, nullptr);
  s.h.tap(&recheck->rightBtn());
  s.h.pump();
  s.h.tap(&recheck->recheckButton());
  s.h.advance(0.3);
  auto* box = s.h.find<PLTipsLabelPopView>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content(), "已选择2个问题，确定批量复验？");
  // Both answers are set before the confirm tap: a successful recheck also makes the list load
  // again, and that load must already find the finished status.
  s.h.backend.reply(kRecheck, R"({"success":1,"result":{}})");
  s.h.backend.reply(kLists, listsAnswer(relist(7, "已完成")));
  s.h.tap(&box->confirmBtn());
  s.settle();
  EXPECT_EQ(s.h.toast(), "一键复验完成");
  // Lets the screen slide away and the list's own reload finish before the requests are counted.
  s.h.advance(0.6);
  s.settle();
  const auto body = s.h.backend.lastRequest(kRecheck)->json();
  // The chosen ids travel as one comma-separated string, in list order.
  EXPECT_EQ(body["problemIds"], "1,2");
  EXPECT_EQ(body["batchId"], 9);
  EXPECT_EQ(body["recheckResult"], 11);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(s.h.visibleController(), s.screen.get());
  // One request from opening the screen and one from the reload.
  EXPECT_EQ(s.h.backend.requests(kLists).size(), 2u);
  EXPECT_TRUE(s.h.isVisible(&s.cell(0)->haveDoneButton()));
  os::NotificationCenter::defaultCenter().removeObserver(&finished);
}

TEST(PLCheckRelistViewController, AFailedRecheckKeepsTheScreenAndItsChoice) {
  RelistScene s(listsAnswer(relist(7, "未完成")));
  auto* recheck = s.openProblems(2);
  ASSERT_NE(recheck, nullptr);
  // Section 1 holds problem 2, which is why the request further down carries "2".
  s.h.tapRow(&recheck->tableView(), ui::IndexPath::forRow(0, 1));
  s.h.tap(&recheck->recheckButton());
  s.h.advance(0.3);
  s.h.backend.reply(kRecheck, R"({"success":0,"error":"复验失败"})");
  s.h.tap(&s.h.find<PLTipsLabelPopView>()->confirmBtn());
  s.settle();
  EXPECT_EQ(s.h.toast(), "复验失败");
  // After a failure the user stays here with the choice intact, and can confirm again without
  // choosing anew.
  EXPECT_EQ(s.h.visibleController(), recheck);
  EXPECT_TRUE(recheck->dataArray()[1]->selectState);
  EXPECT_EQ(s.h.backend.lastRequest(kRecheck)->json()["problemIds"], "2");
}
