// The visit list and the visit detail as a person uses them: rows and separators, the empty
// state, a superseded load, the detail's fields, linked orders and the tag change log.
#include "customers/portrait/PLCustomerVisitListViewController.h"

#include <gtest/gtest.h>

#include <functional>

#include "customers/info_file/PLHomeCustomerUpdateInfoViewController.h"
#include "customers/portrait/PLCustomerVisitListCell.h"
#include "customers/portrait/PLVisitDetailViewController.h"
#include "property_files/PLPropertyRepairAndComplaintsController.h"
#include "tests/customers/portrait/CustomerVisitScene.h"
#include "ui/base/PLNoContentInfromationView.h"

namespace {

using List = PLCustomerVisitListViewController;
// V1 has two linked orders, V2 has none, and V3 has nothing but its id, for the checks on missing
// fields.
constexpr const char* kThreeVisits = R"([
    {"id":"V1","visitName":"入住拜访","visitorName":"王五","visitTime":"2025-06-01 10:00",
     "summary":"顺利","orderIds":"R1,C2"},
    {"id":"V2","visitName":"关系维护","visitorName":"赵六","visitTime":"2025-05-01 09:00"},
    {"id":"V3"}])";

struct ListScene : CustomerVisitScene {
  // Takes the table row, not the visit's position: visit n, counted from 0, stands at row 2n. A
  // separator is another cell class and gives nullptr.
  PLCustomerVisitListCell* visitRow(int64_t row) {
    auto& table = list->listTableView();
    table.scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::None, false);
    h.pump();
    return dynamic_cast<PLCustomerVisitListCell*>(table.cellForRowAtIndexPath({0, row}));
  }
  bool emptyStateShown() { return h.isVisible(list->noContentView().get()); }
  // Opens the detail of the visit at the list row, with the change-log reply given.
  PLVisitDetailViewController& openDetail(int64_t row, const std::string& log) {
    // The reply must be set before the tap, because the detail asks for the log as it opens.
    h.backend.reply(kLog, log);
    h.tapRow(&list->listTableView(), {0, row});
    h.advance(0.5);
    settle();
    auto* detail = h.visibleControllerAs<PLVisitDetailViewController>();
    EXPECT_NE(detail, nullptr);
    return *detail;
  }
};

TEST(PLCustomerVisitListViewController, VisitsAlternateWithSeparatorsAndOpenTheirDetail) {
  ListScene s;
  s.openList(kThreeVisits);
  const auto sent = s.h.backend.lastRequest(CustomerVisitScene::kList);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->query, "roomId=77");
  auto& table = s.list->listTableView();
  // Three visits make six rows, so a separator follows each visit, the last one included.
  ASSERT_EQ(table.numberOfRowsInSection(0), 6);
  EXPECT_FALSE(s.emptyStateShown());
  EXPECT_FALSE(s.h.isVisible(s.list->noDataLoadImageView().get()));
  for (int64_t row = 0; row < 6; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(table.rectForRowAtIndexPath({0, row}).height(), row % 2 == 0 ? 76.5 : 10);
    EXPECT_EQ(s.visitRow(row) != nullptr, row % 2 == 0);
  }
  auto* first = s.visitRow(0);
  EXPECT_EQ(first->titleLabel().text(), "入住拜访");
  EXPECT_EQ(first->visitorLabel().text(), "王五");
  EXPECT_EQ(first->timeLabel().text(), "2025-06-01 10:00");
  // A visit without a name leaves the title empty here, while the detail shows 无 for the same gap.
  EXPECT_EQ(s.visitRow(4)->titleLabel().text(), "");

  // A separator opens nothing; a visit its detail, with the room's owners.
  s.h.tapRow(&table, {0, 1});
  s.h.advance(0.5);
  EXPECT_EQ(s.h.visibleController(), s.list.get());
  // Row 2 is the second visit, V2; taking the row for the visit's index would open V3.
  auto& detail = s.openDetail(2, CustomerVisitScene::ok("[]"));
  EXPECT_EQ(detail.detailModel->id, "V2");
  ASSERT_TRUE(detail.ownerList);
  EXPECT_EQ(detail.ownerList->size(), 2u);
}

TEST(PLCustomerVisitListViewController, NoVisitsShowTheEmptyStateUntilOneIsSaved) {
  ListScene s;
  // Opens with the default reply, an empty list, which counts as a successful answer and not as a
  // failure.
  s.openList();
  EXPECT_EQ(s.list->listTableView().numberOfRowsInSection(0), 0);
  EXPECT_TRUE(s.emptyStateShown());
  EXPECT_EQ(s.list->noContentView()->noContentRemark()->text(), "暂无拜访记录，去新增一条");
  EXPECT_EQ(s.list->noContentView()->noContentImgView()->image()->name(), "no_messageMark");
  EXPECT_TRUE(s.h.isVisible(s.list->noDataLoadImageView().get()));
  EXPECT_EQ(s.list->noDataLoadImageView()->image()->name(), "pl_home_custom_visite_load");
  // Drawn on the list's own grey: nothing of the empty state paints a box of another colour.
  std::function<void(const ui::View&)> onTheList = [&](const ui::View& v) {
    const ui::Color paint = v.backgroundColor();
    // A view passes with no colour, a fully transparent one or the list's own. The function calls
    // itself for each subview, so a box deep inside the empty state is found too.
    EXPECT_TRUE(!paint || paint.alpha() == 0 || paint == s.list->listTableView().backgroundColor())
        << "a box of its own colour behind the empty state";
    for (const auto& kid : v.subviews()) onTheList(*kid);
  };
  onTheList(*s.list->noContentView());

  // The form's save reloads the list below it.
  s.h.backend.reply(CustomerVisitScene::kList, CustomerVisitScene::ok(kThreeVisits));
  s.list->haveCreateCustomerVisitRefresh();
  s.settle();
  EXPECT_EQ(s.list->listTableView().numberOfRowsInSection(0), 6);
  EXPECT_FALSE(s.emptyStateShown());
  // With visits present the picture is taken out of the view tree, not just hidden.
  EXPECT_EQ(s.list->noDataLoadImageView()->superview(), nullptr);
}

// The second reply claims success but holds an object where a list belongs. It is dropped without
// a toast, and neither reply may clear rows that are already shown.
TEST(PLCustomerVisitListViewController, AFailureOrAnOddReplyKeepsTheRows) {
  for (const char* reply :
       {R"({"success":0,"error":"查询失败"})", R"({"success":1,"result":{}})"}) {
    SCOPED_TRACE(reply);
    ListScene s;
    s.openList(kThreeVisits);
    s.h.backend.reply(CustomerVisitScene::kList, reply);
    // A second load over a filled list: the first one succeeded in openList(), so there are six
    // rows to lose.
    s.list->loadVisitList();
    s.settle();
    // Only the reply with an error text tells something; for the other one the toast must be
    // empty.
    EXPECT_EQ(s.h.toast(),
              std::string(reply).find("查询失败") != std::string::npos ? "查询失败" : "");
    EXPECT_FALSE(s.loadingShown());
    EXPECT_EQ(s.list->listTableView().numberOfRowsInSection(0), 6);
  }
}

TEST(PLCustomerVisitListViewController, ALoadOvertakenByAReloadIsDropped) {
  ListScene s;
  s.openList(kThreeVisits);
  // Only the next request is held. The one after it gets the ordinary reply and can overtake.
  const auto held = s.h.backend.holdOnce(CustomerVisitScene::kList,
                                         CustomerVisitScene::answer(CustomerVisitScene::ok("[]")));
  s.list->loadVisitList();
  // openList() made the first request, so more than one means the held load has arrived. Without
  // this wait the second load could be the one that is held.
  ASSERT_TRUE(os::MainQueue::runUntil(
      [&] { return s.h.backend.requests(CustomerVisitScene::kList).size() > 1; }, 10));
  s.h.backend.reply(CustomerVisitScene::kList,
                    CustomerVisitScene::ok(R"([{"id":"V9","visitName":"其他"}])"));
  s.list->loadVisitList();
  ASSERT_TRUE(s.waitFor([&] { return s.list->dataArray()->size() == 1; }));
  // The older answer arrives last and is empty; if it were applied, V9 would vanish from the list.
  s.h.backend.release(held);
  s.settle();
  ASSERT_EQ(s.list->dataArray()->size(), 1u);
  EXPECT_EQ(s.list->dataArray()->front()->id, "V9");
  // The dropped load must still end its part of the loading indicator, or the indicator would stay
  // up.
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLVisitDetailViewController, ABareVisitShowsNoneEverywhere) {
  ListScene s;
  s.openList(kThreeVisits);
  // Row 4 is V3, the visit that has only an id.
  auto& detail = s.openDetail(4, CustomerVisitScene::ok("[]"));
  for (ui::Label* label :
       {&detail.taskTypeLabel(), &detail.visitTimeLabel(), &detail.visitorLabel(),
        &detail.togetherLabel(), &detail.progressLabel(), &detail.visitReasonLabel(),
        &detail.customerAppealLabel(), &detail.updateTimeLabel(), &detail.updateCustomerLabel(),
        &detail.updateContentLabel()})
    EXPECT_EQ(label->text(), "无");
  EXPECT_EQ(detail.selectedOrderBtn().currentTitle(), "无");
  EXPECT_FALSE(s.h.isVisible(&detail.orderIndicatorImgView()));

  // The change-log request names the visit and every owner, null for a missing name.
  const auto sent = s.h.backend.lastRequest(CustomerVisitScene::kLog);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  // The second owner has no name: the key is still sent, with null, so every owner keeps an entry
  // of the same shape.
  EXPECT_EQ(sent->json(), os::Value::parse(R"({"visitId":"V3","objData":[
      {"objId":"C1","objName":"张三"},{"objId":"C2","objName":null}]})"));

  // An empty log opens the update screen with no entries.
  s.h.tap(&detail.updateDetailButton());
  s.h.advance(0.5);
  auto* update = s.h.visibleControllerAs<PLHomeCustomerUpdateInfoViewController>();
  ASSERT_NE(update, nullptr);
  // An empty log is still a log, so the link opens the screen. With no log at all it only shows a
  // toast, as the last test checks.
  EXPECT_TRUE(update->tagArray().empty());
}

TEST(PLVisitDetailViewController, AFilledVisitShowsItsFieldsOrdersAndTagSummary) {
  ListScene s;
  s.openList(kThreeVisits);
  // Two entries for the same owner and the same tag; only the first has a time, in milliseconds
  // and written as a string.
  auto& detail = s.openDetail(0, CustomerVisitScene::ok(R"([
      {"objName":"张三","operTime":"1765929600000","changeData":[{"tagName":"养宠物"}]},
      {"objName":"张三","changeData":[{"tagName":"养宠物"}]}])"));
  EXPECT_EQ(detail.taskTypeLabel().text(), "入住拜访");
  EXPECT_EQ(detail.visitTimeLabel().text(), "2025-06-01 10:00");
  EXPECT_EQ(detail.progressLabel().text(), "顺利");
  EXPECT_EQ(detail.togetherLabel().text(), "无");
  // The count comes from the comma-separated ids: "R1,C2" is two.
  EXPECT_EQ(detail.selectedOrderBtn().currentTitle(), "已选择2项");
  EXPECT_TRUE(s.h.isVisible(&detail.orderIndicatorImgView()));
  // The time is shown in Shanghai's zone: the value is midnight UTC on 17 December, which reads
  // 08:00.
  EXPECT_EQ(detail.updateTimeLabel().text(), "2025-12-17 08:00:00");
  // The two summary lines treat repeats differently: owner names are joined as they come, so 张三
  // appears twice, while a tag name is listed once.
  EXPECT_EQ(detail.updateCustomerLabel().text(), "张三、张三");
  EXPECT_EQ(detail.updateContentLabel().text(), "养宠物");

  s.h.tap(&detail.updateDetailButton());
  s.h.advance(0.5);
  auto* update = s.h.visibleControllerAs<PLHomeCustomerUpdateInfoViewController>();
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->tagArray().size(), 2u);
  // Back to the detail without an animation, because the orders button tapped next is on that
  // screen.
  s.nav->popViewController(false);
  s.h.advance(0.5);

  // The linked orders open for viewing.
  s.h.tap(&detail.selectedOrderBtn());
  s.h.advance(0.5);
  auto* orders = s.h.visibleControllerAs<PLPropertyRepairAndComplaintsController>();
  ASSERT_NE(orders, nullptr);
  EXPECT_EQ(orders->visitCustId, "V1");
  // Show state 1 views the visit's orders, found by the visit's id; the visit form opens the same
  // screen with 0 to choose them.
  EXPECT_EQ(orders->showState, 1u);
  s.settle();
}

// Three ways to end up without a log, all with the same result for the person: still loading,
// failed, or answered with something that is no list.
TEST(PLVisitDetailViewController, WithoutALogTheUpdateLinkOnlyTells) {
  struct Case {
    const char* name;
    bool hold;
    const char* reply;
  };
  for (const Case& c :
       {Case{"before the reply", true, R"({"success":1,"result":[]})"},
        Case{"after a failure", false, R"({"success":0,"error":"查询失败"})"},
        Case{"after a reply that is no list", false, R"({"success":1,"result":"x"})"}}) {
    SCOPED_TRACE(c.name);
    ListScene s;
    s.openList(kThreeVisits);
    std::uint64_t held = 0;
    if (c.hold)
      held = s.h.backend.holdOnce(CustomerVisitScene::kLog, CustomerVisitScene::answer(c.reply));
    else
      s.h.backend.reply(CustomerVisitScene::kLog, c.reply);
    s.h.tapRow(&s.list->listTableView(), {0, 0});
    s.h.advance(0.5);
    auto* detail = s.h.visibleControllerAs<PLVisitDetailViewController>();
    ASSERT_NE(detail, nullptr);
    // A held answer cannot be waited for, so that case only makes sure the request is out; the
    // others wait for the load to end.
    if (c.hold)
      ASSERT_TRUE(os::MainQueue::runUntil(
          [&] { return !s.h.backend.requests(CustomerVisitScene::kLog).empty(); }, 10));
    else
      s.settle();
    // Lets the toast of a failed load pass, so the text read below can only come from the link.
    s.h.advance(5);
    // The indicator of a load on its way does not take the touch.
    detail->lookAtUpdateDetailClick();
    s.h.pump();
    EXPECT_EQ(s.h.toast(), "没有更新的数据");
    EXPECT_EQ(s.h.visibleController(), detail);
    // The summary stays at its placeholder, so a reply that is no list leaves no half-filled
    // fields.
    EXPECT_EQ(detail->updateCustomerLabel().text(), "无");
    if (c.hold) {
      // Lets the open load finish while the scene still exists.
      s.h.backend.release(held);
      s.settle();
    }
  }
}

}  // namespace
