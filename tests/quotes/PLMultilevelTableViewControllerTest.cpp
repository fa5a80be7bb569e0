// The chooser of agreement items, driven as an engineer uses it: groups and their check boxes,
// items already in the quote, the pick counter and what confirming hands back.
#include "quotes/PLMultilevelTableViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quotes/PLMultilevelTableViewCell.h"
#include "tests/quotes/QuoteRowScene.h"
#include "tests/quotes/QuoteScreenScene.h"

namespace {

// Opens the chooser on a canned agreement list, ticks groups and items by tapping, and reads the
// result from the counter, the records behind the table and the delegate. `open` must prepare the
// reply and the chooser's inputs before it pushes the screen, since the request goes out on
// opening. Items passed as already in the quote are the same objects throughout, so the tests
// compare pointers to see that the chooser keeps them and does not swap in the server's records.
constexpr const char* kAgreement = "cs/task/getAgreementDetailList";

struct Picks : PLMultilevelTableViewControllerDelegate {
  void choiceModel(const Items& items) override { work.push_back(items); }
  void choiceMeasureCostModel(const Items& items) override { measure.push_back(items); }
  std::vector<Items> work, measure;
};

// The labour price stays empty unless given. Both default counts are set and differ, 2 and 5, so
// that a mix-up of the two amounts filled from them would be seen.
os::Value item(const std::string& id, const std::string& price, const std::string& labour = "") {
  return os::Value{{"id", id},
                   {"repairDetail", "项目" + id},
                   {"sumUnitPrice", price},
                   {"laborContainMaterialCost", labour},
                   {"laborCost", "3.456"},
                   {"defaultCount", "2"},
                   {"rollDefaultCount", "5"}};
}

os::Value group(const std::string& title, std::vector<os::Value> items) {
  os::Value children = os::Value::array();
  for (auto& i : items) children.push_back(i);
  return os::Value{{"title", title}, {"key", title}, {"children", children}};
}

struct ChooserScene : QuoteScreenScene {
  void open(const os::Value& groups, PLMultilevelTableViewController::Items inQuote = {},
            const std::string& title = "协议内项目") {
    h.backend.reply(kAgreement, success(groups));
    chooser->projectId = "P1";
    chooser->model = PLEngineeringModel::model();
    chooser->model->key = "拆除";
    chooser->subModel = PLSubEngineeringModel::model();
    chooser->subModel->key = "墙面";
    // The list is moved in, but its elements are shared pointers: a test that keeps its own
    // pointer still sees what the chooser does to the item.
    chooser->dataArray = std::move(inQuote);
    chooser->setTitle(title);
    chooser->delegate = picks;
    push(chooser);
    settle(kAgreement, 1);
  }
  ui::TableView& table() { return chooser->tableView(); }
  // Scrolls to the row first, because a table has cells only for rows on screen. The result is
  // null if there is no cell or it is of another type, so check it before use.
  PLMultilevelTableViewCell* cell(int64_t section, int64_t row) {
    const auto path = ui::IndexPath::forRow(row, section);
    table().scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::None, false);
    h.pump();
    return dynamic_cast<PLMultilevelTableViewCell*>(table().cellForRowAtIndexPath(path));
  }
  void tapItem(int64_t section, int64_t row) {
    h.tapRow(&table(), ui::IndexPath::forRow(row, section));
    h.pump();
  }
  // The box has no accessor, so it is found as the button of width 20 lying directly in the
  // section's header. A change to that width or to the nesting breaks this lookup.
  ui::Button* groupBox(int64_t section) {
    auto* header = table().headerViewForSection(section);
    return h.find<ui::Button>([header](const ui::Button& b) {
      return b.superview() == header && b.frame().width() == 20;
    });
  }
  bool itemTicked(int64_t section, int64_t row) {
    return chooser->dataSource().at(section)->children.at(row)->selected;
  }
  bool groupTicked(int64_t section) { return chooser->dataSource().at(section)->selected; }
  void confirm() {
    h.tap(h.button("确定"));
    // Gives the closing animation time to finish, so that `top()` is then the screen below.
    h.advance(0.5);
  }

  std::shared_ptr<PLMultilevelTableViewController> chooser =
      std::make_shared<PLMultilevelTableViewController>();
  std::shared_ptr<Picks> picks = std::make_shared<Picks>();
};

}  // namespace

TEST(PLMultilevelTableViewController, AsksForTheSubClassificationsAgreementList) {
  ChooserScene s;
  s.open(os::Value::array());
  const auto request = s.h.backend.lastRequest(kAgreement);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "POST");
  EXPECT_EQ(request->json()["projectId"], "P1");
  EXPECT_EQ(request->json()["projectClassifyNames"], "拆除");
  EXPECT_EQ(request->json()["subClassifyNames"], "墙面");
}

TEST(PLMultilevelTableViewController, NoGroupsOrAFailureShowTheEmptyListAndNoPicks) {
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the request fails" : "no groups");
    ChooserScene s;
    // `open` would install a successful reply, so the failing case sets up the chooser by hand.
    if (fails) {
      s.h.backend.reply(kAgreement, R"({"success":0,"error":"出错了"})");
      s.chooser->setTitle("协议内项目");
      s.chooser->delegate = s.picks;
      s.push(s.chooser);
      s.settle(kAgreement, 1);
    } else {
      s.open(os::Value::array());
    }
    EXPECT_TRUE(s.shows("暂无数据"));
    EXPECT_EQ(s.chooser->typeTitleLab().text(), "统计已选0项");
    // A failed request is silent here: the empty list is the only sign of it.
    EXPECT_EQ(s.h.toast(), "");
    s.confirm();
    // Confirming with nothing picked still calls the delegate once, with an empty list.
    ASSERT_EQ(s.picks->work.size(), 1u);
    EXPECT_TRUE(s.picks->work[0].empty());
  }
}

TEST(PLMultilevelTableViewController,
     ItemsAlreadyInTheQuoteAreTheOpenersRecordsGreyLockedAndCounted) {
  ChooserScene s;
  auto mine = lineItem({{"ID", "a1"}, {"engineeringAmount", "7"}});
  s.open(os::Value::array({group("拆除", {item("a1", "10"), item("a2", "20")}),
                           group("修补", {item("a1", "10")})}),
         {mine});
  EXPECT_FALSE(s.shows("暂无数据"));
  // Pointer equality: the row holds the opener's own record, with its quantity of 7, in place of
  // the one from the reply.
  EXPECT_EQ(s.chooser->dataSource()[0]->children[0], mine);
  EXPECT_TRUE(mine->selectedStatus);
  // The count goes by rows: a1 stands in both groups and counts in each, while a2 is not picked,
  // which makes 2.
  EXPECT_EQ(s.chooser->typeTitleLab().text(), "统计已选2项");
  auto* locked = s.cell(0, 0);
  ASSERT_TRUE(locked);
  EXPECT_FALSE(locked->isUserInteractionEnabled());
  EXPECT_TRUE(locked->selectedBtn().isSelected());
  EXPECT_EQ(locked->selectedBtn().imageForState(ui::StateNormal),
            ui::Image::named("Colorselect_gray"));
  EXPECT_TRUE(s.cell(0, 1)->isUserInteractionEnabled());
  // A group of nothing but quote items cannot be ticked.
  ASSERT_TRUE(s.groupBox(1));
  EXPECT_FALSE(s.groupBox(1)->isEnabled());
  EXPECT_TRUE(s.groupBox(0)->isEnabled());
}

TEST(PLMultilevelTableViewController, GroupAndItemTicksFollowEachOther) {
  ChooserScene s;
  auto mine = lineItem({{"ID", "a1"}});
  s.open(os::Value::array({group("拆除", {item("a1", "10"), item("a2", "20"), item("a3", "30")})}),
         {mine});
  // The group tick ticks every item not already in the quote.
  s.h.tap(s.groupBox(0));
  EXPECT_TRUE(s.groupTicked(0));
  // An item from the quote is marked by `selectedStatus`; the group tick must leave its `selected`
  // flag alone.
  EXPECT_FALSE(mine->selected);
  EXPECT_TRUE(s.itemTicked(0, 1));
  EXPECT_TRUE(s.itemTicked(0, 2));
  // The quote's a1 plus the newly ticked a2 and a3.
  EXPECT_EQ(s.chooser->typeTitleLab().text(), "统计已选3项");
  // One untick unticks the group; ticking it again, the last one, ticks the group.
  s.tapItem(0, 2);
  EXPECT_FALSE(s.groupTicked(0));
  EXPECT_EQ(s.chooser->typeTitleLab().text(), "统计已选2项");
  s.tapItem(0, 2);
  EXPECT_TRUE(s.groupTicked(0));
  EXPECT_TRUE(s.groupBox(0)->isSelected());
  // The group tick again unticks them all.
  s.h.tap(s.groupBox(0));
  EXPECT_FALSE(s.itemTicked(0, 1));
  EXPECT_FALSE(s.itemTicked(0, 2));
  // Only the quote's own item is left, as no untick can remove it.
  EXPECT_EQ(s.chooser->typeTitleLab().text(), "统计已选1项");
}

TEST(PLMultilevelTableViewController, AHeaderTapFoldsItsGroup) {
  ChooserScene s;
  s.open(os::Value::array({group("拆除", {item("a1", "10"), item("a2", "20")})}));
  EXPECT_EQ(s.table().numberOfRowsInSection(0), 2);
  // Folding leaves the section and its header in place with no rows, so the second tap has
  // something to hit.
  s.h.tap(s.table().headerViewForSection(0));
  EXPECT_EQ(s.table().numberOfRowsInSection(0), 0);
  s.h.tap(s.table().headerViewForSection(0));
  EXPECT_EQ(s.table().numberOfRowsInSection(0), 2);
}

TEST(PLMultilevelTableViewController, ConfirmHandsTheQuotesItemsThenTheNewOnesPrepared) {
  ChooserScene s;
  auto mine = lineItem({{"ID", "a1"}, {"engineeringAmount", "7"}, {"totalPrice", "70.00"}});
  // Picked in an earlier opening: still ticked, but its edited amounts stay.
  mine->selected = true;
  s.open(os::Value::array({group("拆除", {item("a1", "10"), item("a2", "12.345")}),
                           group("修补", {item("a3", "0.5", "8"), item("a4", "9")})}),
         {mine});
  // The later group is tapped first, so the order of the result can't come from the order of the
  // taps.
  s.tapItem(1, 0);
  s.tapItem(0, 1);
  s.confirm();
  ASSERT_EQ(s.picks->work.size(), 1u);
  EXPECT_TRUE(s.picks->measure.empty());
  const auto& result = s.picks->work[0];
  // The quote's item, a2 and a3. The unticked a4 is absent, and the first item appears once
  // although its `selected` flag is set as well.
  ASSERT_EQ(result.size(), 3u);
  EXPECT_EQ(result[0], mine);
  EXPECT_EQ(mine->engineeringAmount, "7");
  EXPECT_EQ(mine->totalPrice, "70.00");
  // List order: the first group's pick, then the second's.
  EXPECT_EQ(result[1]->ID, "a2");
  // 12.345 is rounded half up to two decimals. The starting quantity equals `defaultCount`, so the
  // first total is 12.35 × 2 ÷ 2, the unit price again.
  EXPECT_EQ(result[1]->sumUnitPrice, "12.35");
  EXPECT_EQ(result[1]->totalPrice, "12.35");
  EXPECT_EQ(result[1]->laborCost, "3.46");
  EXPECT_EQ(result[1]->engineeringAmount, "2");
  EXPECT_EQ(result[1]->rollAmount, "5");
  // A unit price below one yuan counts as none: the labour price applies.
  EXPECT_EQ(result[2]->ID, "a3");
  // 0.5 is below one, so the labour price 8 takes its place, written with two decimals.
  EXPECT_EQ(result[2]->sumUnitPrice, "8.00");
  EXPECT_EQ(result[2]->totalPrice, "8.00");
  EXPECT_EQ(s.top(), s.root.get());
}

TEST(PLMultilevelTableViewController, TheTitleRoutesTheResultAndCancelHandsNothing) {
  struct Case {
    const char* title;
    const char* button;
    size_t work, measure;
  };
  // The title alone decides which callback gets the items: 选择措施费 goes to the measure-cost one.
  // Cancelling calls neither, even with an item ticked, but closes the screen too.
  const Case cases[] = {
      {"协议内项目", "确定", 1, 0}, {"选择措施费", "确定", 0, 1}, {"选择措施费", "取消", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + c.button);
    ChooserScene s;
    s.open(os::Value::array({group("拆除", {item("a1", "10")})}), {}, c.title);
    s.tapItem(0, 0);
    s.h.tap(s.h.button(c.button));
    s.h.advance(0.5);
    EXPECT_EQ(s.picks->work.size(), c.work);
    EXPECT_EQ(s.picks->measure.size(), c.measure);
    EXPECT_EQ(s.top(), s.root.get());
  }
}
