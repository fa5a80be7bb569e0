// The item entry of a sub-classification, driven as an engineer uses it against the fake
// back-end: totals, saving and leaving, deletes and reset, the choosers it opens, the measure-cost
// sheet, the tip and the labour-only flag its loading sets.
#include "quotes/PLApprovalEnterViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "tests/quotes/QuoteRowScene.h"
#include "tests/quotes/QuoteScreenScene.h"

namespace {

constexpr const char* kClassify = "cs/task/getProjectClassify";
constexpr const char* kAgreement = "cs/task/getAgreementDetailList";

// With an amount and a defaultCount of 1, the total equals the price. totalPrice is filled in up
// front, so the sums don't depend on a row having been drawn first.
std::shared_ptr<PLSubClassifyModel> work(const char* id, const char* price) {
  return lineItem({{"ID", id},
                   {"repairTitle", id},
                   {"sumUnitPrice", price},
                   {"defaultCount", "1"},
                   {"engineeringAmount", "1"},
                   {"totalPrice", price}});
}

// A null total leaves totalPrice unset, as on a line that has no price yet.
std::shared_ptr<PLSubMaterialModel> material(const char* name, const char* total) {
  auto m = PLSubMaterialModel::model();
  m->name = name;
  m->useAmount = "1";
  if (total) m->totalPrice = total;
  return m;
}

// Two classifications, the second without children. Only the children of the first may turn up in
// the measure-cost sheet.
os::Value measureClassifications() {
  return os::Value::array(
      {os::Value{
           {"title", "措施费"},
           {"key", "措施费"},
           {"children", os::Value::array({os::Value{{"title", "脚手架"}, {"key", "脚手架"}},
                                          os::Value{{"title", "垃圾清运"}, {"key", "垃圾清运"}}})}},
       os::Value{{"title", "其他"}, {"key", "其他"}, {"children", os::Value::array()}}});
}

// A single agreement line whose price the test picks, since that price helps decide whether
// labour-only pricing is switched on.
os::Value agreement(const char* price) {
  return os::Value::array({os::Value{
      {"title", "拆除"},
      {"children", os::Value::array({os::Value{{"id", "a1"}, {"sumUnitPrice", price}}})}}});
}

struct EntryScene : QuoteScreenScene {
  explicit EntryScene(bool labourOnly = false) : QuoteScreenScene(labourOnly) {
    // Marks the tip as already dismissed, so it stays out of the way. The tip's own test clears
    // the key again.
    os::UserDefaults::standard().setString(PLApprovalEnterViewController::kShowTipKey, "1");
    sub->key = "墙面";
    sub->title = "墙面";
    classification->key = "拆除";
    classification->title = "拆除";
  }
  void open(const os::Value& measure = measureClassifications(),
            const os::Value& agreementList = agreement("10")) {
    // The replies and the screen's inputs have to be in place before the push, because loading
    // sends both requests. The agreement reply also serves the choosers, which ask for the same
    // list again; that is why tests settle that endpoint with 2 after opening one.
    h.backend.reply(kClassify, success(measure));
    h.backend.reply(kAgreement, success(agreementList));
    entry->model = classification;
    entry->subModel = sub;
    entry->projectId = "P1";
    push(entry);
    settle(kAgreement, 1);
    settle(kClassify, 1);
  }
  ui::TableView& table() { return entry->tableView(); }
  // Scrolls to the header first, since a header off screen may have no view to read. The label is
  // then found by its parent and its leading text, as each section can have a total of the same
  // form. Returns an empty string when the section shows no total.
  std::string sectionTotal(int64_t section) {
    table().scrollRectToVisible(table().rectForHeaderInSection(section), false);
    h.pump();
    auto* header = table().headerViewForSection(section);
    auto* label = h.find<ui::Label>([header](const ui::Label& l) {
      return l.superview() == header && l.text().rfind("报价总计:", 0) == 0;
    });
    return label ? label->text() : "";
  }
  void save() {
    h.tap(h.button("保存"));
    h.advance(0.5);
  }
  template <typename Cell>
  Cell* cell(int64_t section, int64_t row) {
    // The row is scrolled into view so that the table has a cell for it. The result is null if the
    // cell is of another type.
    const auto path = ui::IndexPath::forRow(row, section);
    table().scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::Middle, false);
    h.pump();
    return dynamic_cast<Cell*>(table().cellForRowAtIndexPath(path));
  }
  // Sections 1 and 2 both have a button with the title "新增内容", so the button is matched by its
  // header as well as its title. A failed ASSERT here leaves only this helper, not the test, so
  // callers check the screen that opened.
  void tapAdd(const std::string& title, int64_t section) {
    table().scrollRectToVisible(table().rectForHeaderInSection(section), false);
    h.pump();
    auto* header = table().headerViewForSection(section);
    ASSERT_TRUE(header);
    auto* button = h.find<ui::Button>([&](const ui::Button& b) {
      return b.superview() == header && b.titleForState(ui::StateNormal) == title;
    });
    ASSERT_TRUE(button) << title;
    h.tap(button);
    h.advance(0.5);
  }
  // Whether the tip under the button for items outside the agreement is on screen.
  bool tipShown() {
    h.pump();
    // A std::function because the search calls itself, which a plain lambda can't do by name. It
    // goes through the views below the header at any depth and stops at the first visible label
    // with this text.
    std::function<bool(ui::View&)> holdsTip = [&](ui::View& v) {
      auto* label = dynamic_cast<ui::Label*>(&v);
      if (label && label->text() == "协议内不满足时，可新增协议外明细") return h.isVisible(label);
      for (const auto& sub : v.subviews())
        if (holdsTip(*sub)) return true;
      return false;
    };
    auto* header = table().headerViewForSection(0);
    return header && holdsTip(*header);
  }
  // The flag lives on the shared user and not on the screen, so what loading sets here affects
  // whatever else reads that user.
  bool labourOnly() { return PLSingleton::shareInstance().user()->anjuType; }

  std::shared_ptr<PLEngineeringModel> classification = PLEngineeringModel::model();
  std::shared_ptr<PLSubEngineeringModel> sub = PLSubEngineeringModel::model();
  std::shared_ptr<PLApprovalEnterViewController> entry =
      std::make_shared<PLApprovalEnterViewController>();
};

}  // namespace

TEST(PLApprovalEnterViewController, SectionAndGrandTotalsAreExactSumsShownToTheFen) {
  EntryScene s;
  s.sub->workItemsDataArray = {work("a", "10.10"), work("b", "20.20"), work("c", "0.01")};
  // This amount lies just above 2^24, where a float can no longer hold any fraction, so a sum kept
  // in single precision would lose the fen.
  s.sub->measureCostDataArray = {work("m", "16777216.01")};
  // The material without a total adds nothing: 30.31 + 16777216.01 + 0.99 = 16777247.31.
  s.sub->materialScienceDataArray = {material("胶", "0.99"), material("漆", nullptr)};
  s.open();
  EXPECT_TRUE(s.shows("当前总计:3项"));
  EXPECT_EQ(s.sectionTotal(0), "报价总计:30.31元");
  EXPECT_EQ(s.sectionTotal(2), "报价总计:16777216.01元");
  EXPECT_EQ(s.entry->totalLb().text(), "报价总计:16777247.31元");
  EXPECT_EQ(s.entry->priceTotal(), "16777247.31");
}

TEST(PLApprovalEnterViewController, SavingNeedsAWorkItemAndATotalOnEveryLine) {
  struct Case {
    const char* what;
    bool viaLeavePrompt;
    std::vector<std::shared_ptr<PLSubClassifyModel>> work, measure;
    const char* toast;
  };
  // A defaultCount of 0 leaves the line without a total, which is what saving has to refuse.
  auto noTotal = lineItem({{"sumUnitPrice", "10"}, {"defaultCount", "0"}});
  // The first case has a priced measure line, which doesn't make up for the missing work item. The
  // second goes through the leaving prompt, which must apply the same checks as the save button.
  const Case cases[] = {
      {"no work item", false, {}, {work("m", "5")}, "请填写工作项目"},
      {"no work item, leaving", true, {}, {}, "请填写工作项目"},
      {"a measure line without a total", false, {work("a", "1")}, {noTotal}, "请填写完整报价"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EntryScene s;
    s.sub->workItemsDataArray = c.work;
    s.sub->measureCostDataArray = c.measure;
    s.open();
    int posted = 0;
    os::ObserverBag bag;
    bag.observe(PLMissionApprovalChangedNotification, [&](const os::Notification&) { ++posted; });
    if (c.viaLeavePrompt) {
      s.tapBack(*s.entry);
      s.h.tapAlert("保存并退出");
    } else {
      s.save();
    }
    EXPECT_EQ(s.h.toast(), c.toast);
    // A refused save changes nothing: the screen stays open, no notification goes out and the
    // sub-classification gets no total.
    EXPECT_EQ(s.top(), s.entry.get());
    EXPECT_EQ(posted, 0);
    EXPECT_FALSE(s.sub->priceTotal);
  }
}

TEST(PLApprovalEnterViewController, SaveHandsTheListsAndTotalToTheSubClassificationAndPosts) {
  EntryScene s;
  const auto saved = work("a", "10.10");
  s.sub->workItemsDataArray = {saved};
  s.sub->materialScienceDataArray = {material("胶", "2")};
  s.open();
  // The screen edits copies.
  EXPECT_NE(s.entry->workItemsDataArray()[0], saved);
  int posted = 0;
  os::ObserverBag bag;
  bag.observe(PLMissionApprovalChangedNotification, [&](const os::Notification&) { ++posted; });
  s.save();
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(s.top(), s.root.get());
  ASSERT_EQ(s.sub->workItemsDataArray.size(), 1u);
  // Compared by ID and not by pointer, because the screen worked on copies of the lines.
  EXPECT_EQ(s.sub->workItemsDataArray[0]->ID, "a");
  EXPECT_EQ(s.sub->materialScienceDataArray.size(), 1u);
  EXPECT_TRUE(s.sub->measureCostDataArray.empty());
  // 10.10 + 2 = 12.10, the sum over the sections and not the work items alone.
  EXPECT_EQ(s.sub->priceTotal, "12.10");
}

TEST(PLApprovalEnterViewController, ADeleteThenLeavingLeavesTheSubClassificationUntouched) {
  EntryScene s;
  const auto a = work("a", "1"), b = work("b", "2");
  s.sub->workItemsDataArray = {a, b};
  s.open();
  auto* row = s.cell<PLApprovalEnterTableViewCell>(0, 0);
  ASSERT_TRUE(row);
  // This tap only opens the alert; the line goes when the alert is confirmed.
  s.h.tap(&row->deleteBtn());
  s.h.advance(0.5);
  EXPECT_EQ(s.h.alertTitle(), "删除选中的报价");
  EXPECT_EQ(s.h.alertMessage(), "删除后不可撤回，需手动重新填写，确认要删除此项报价？");
  s.h.tapAlert("确定");
  ASSERT_EQ(s.entry->workItemsDataArray().size(), 1u);
  EXPECT_EQ(s.entry->workItemsDataArray()[0]->ID, "b");
  EXPECT_EQ(s.sectionTotal(0), "报价总计:2.00元");
  s.tapBack(*s.entry);
  EXPECT_EQ(s.h.alertTitle(), "注意");
  s.h.tapAlert("退出");
  s.h.advance(0.5);
  EXPECT_EQ(s.top(), s.root.get());
  // Compares pointers: the sub-classification must still hold the same two objects, though the
  // screen's own list has already lost one.
  EXPECT_EQ(s.sub->workItemsDataArray, (std::vector<std::shared_ptr<PLSubClassifyModel>>{a, b}));
  EXPECT_FALSE(s.sub->priceTotal);
}

TEST(PLApprovalEnterViewController, AQuantityEditMovesTheTotalsATenthOfASecondLater) {
  EntryScene s;
  s.sub->workItemsDataArray = {work("a", "1"), work("b", "2"), work("c", "3")};
  s.open();
  auto* third = s.cell<PLApprovalEnterTableViewCell>(0, 2);
  ASSERT_TRUE(third);
  // Typing adds to the end of the field, so the amount of 1 becomes 10 and the line goes from 3 to
  // 30.
  s.h.type(&third->engineeringAmount(), "0");
  s.h.endEditing();
  s.h.pump();
  EXPECT_EQ(s.entry->workItemsDataArray()[2]->engineeringAmount, "10");
  // The model has the new amount at once, but the shown total is still 1 + 2 + 3 = 6. It moves to
  // 1 + 2 + 30 = 33 only after the clock is advanced.
  EXPECT_EQ(s.entry->totalLb().text(), "报价总计:6.00元");
  s.h.advance(0.1);
  EXPECT_EQ(s.entry->totalLb().text(), "报价总计:33.00元");
  EXPECT_EQ(s.sectionTotal(0), "报价总计:33.00元");
}

TEST(PLApprovalEnterViewController, TheMeasureSheetListsTheFirstClassificationsChildren) {
  struct Case {
    const char* what;
    os::Value measure;
    std::vector<std::string> actions;
  };
  const Case cases[] = {
      {"classifications", measureClassifications(), {"脚手架", "垃圾清运", "取消"}},
      {"none", os::Value::array(), {"取消"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EntryScene s;
    s.open(c.measure);
    s.tapAdd("新增内容", 2);
    EXPECT_EQ(s.h.alertTitle(), "请选择额外措施费类型");
    EXPECT_EQ(s.h.alertActions(), c.actions);
    // With no classifications the first action is the cancel button, so tapping it must leave the
    // entry screen on top.
    s.h.tapAlert(c.actions.front());
    if (c.actions.size() == 1) {
      EXPECT_EQ(s.top(), s.entry.get());
      continue;
    }
    s.settle(kAgreement, 2);
    auto* chooser = dynamic_cast<PLMultilevelTableViewController*>(s.top());
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->title(), "选择措施费");
    // The chooser works on the measure classification and the child picked in the sheet, not on
    // the 拆除 and 墙面 that the entry itself was opened with.
    EXPECT_EQ(chooser->model->key, "措施费");
    EXPECT_EQ(chooser->subModel->key, "脚手架");
  }
}

TEST(PLApprovalEnterViewController, ChoosersFillTheirSections) {
  EntryScene s;
  const auto kept = work("a", "4");
  s.sub->workItemsDataArray = {kept};
  // Line a is already in the quote and b is new. b comes without an amount.
  s.open(measureClassifications(),
         os::Value::array({os::Value{
             {"title", "拆除"},
             {"children",
              os::Value::array(
                  {os::Value{{"id", "a"}, {"sumUnitPrice", "4"}},
                   os::Value{{"id", "b"}, {"sumUnitPrice", "6"}, {"defaultCount", "1"}}})}}}));
  s.tapAdd("新增协议内明细", 0);
  auto* chooser = dynamic_cast<PLMultilevelTableViewController*>(s.top());
  ASSERT_TRUE(chooser);
  EXPECT_EQ(chooser->title(), "协议内项目");
  s.settle(kAgreement, 2);
  // Picks b, the second row. Confirming must leave a in the list once and add b, which counts as
  // one unit: 4 + 6 = 10.
  s.h.tapRow(&chooser->tableView(), ui::IndexPath::forRow(1, 0));
  s.h.tap(s.h.button("确定"));
  s.h.advance(0.5);
  ASSERT_EQ(s.top(), s.entry.get());
  ASSERT_EQ(s.entry->workItemsDataArray().size(), 2u);
  EXPECT_EQ(s.entry->workItemsDataArray()[1]->ID, "b");
  EXPECT_EQ(s.entry->totalLb().text(), "报价总计:10.00元");

  s.tapAdd("新增协议外明细", 0);
  auto* outside = dynamic_cast<PLAdditionalAgreementsViewController*>(s.top());
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->model, s.classification);
  EXPECT_EQ(outside->subModel, s.sub);
  // Calls the delegate directly, in place of filling in the form. The chooser holds its delegate
  // weakly, hence the lock. The total becomes 10 + 1.5 = 11.50.
  outside->delegate.lock()->addModel(work("x", "1.5"));
  s.nav->popViewController(false);
  s.h.advance(0.5);
  EXPECT_EQ(s.entry->workItemsDataArray().size(), 3u);
  EXPECT_EQ(s.entry->totalLb().text(), "报价总计:11.50元");

  s.tapAdd("新增内容", 1);
  auto* materials = dynamic_cast<PLAddMaterialViewController*>(s.top());
  ASSERT_TRUE(materials);
  // The material goes to its own list but counts in the same grand total: 11.50 + 3 = 14.50.
  materials->delegate.lock()->addMaterialModel(material("胶", "3"));
  s.nav->popViewController(false);
  s.h.advance(0.5);
  EXPECT_EQ(s.entry->materialScienceDataArray().size(), 1u);
  EXPECT_EQ(s.entry->totalLb().text(), "报价总计:14.50元");
}

TEST(PLApprovalEnterViewController, ResetEmptiesEveryListOnlyWhenConfirmed) {
  EntryScene s;
  s.sub->workItemsDataArray = {work("a", "1")};
  s.sub->materialScienceDataArray = {material("胶", "2")};
  s.open();
  s.h.tap(s.h.button("重置"));
  s.h.advance(0.5);
  EXPECT_EQ(s.h.alertMessage(), "重置后将清空已编辑的所有内容，且不可撤回。确认要重置内容？");
  // Declining must keep the list, and the button must still work afterwards.
  s.h.tapAlert("暂不重置");
  EXPECT_EQ(s.entry->workItemsDataArray().size(), 1u);
  s.h.tap(s.h.button("重置"));
  s.h.advance(0.5);
  s.h.tapAlert("确定重置");
  EXPECT_TRUE(s.entry->workItemsDataArray().empty());
  EXPECT_TRUE(s.entry->materialScienceDataArray().empty());
  EXPECT_EQ(s.entry->totalLb().text(), "报价总计:0.00元");
  // Reset empties only the screen's copies; the sub-classification keeps its line as long as
  // nothing is saved.
  EXPECT_EQ(s.sub->workItemsDataArray.size(), 1u);
}

TEST(PLApprovalEnterViewController, CollapsingASectionLeavesItsHeaderAndNoRows) {
  EntryScene s;
  s.sub->workItemsDataArray = {work("a", "1")};
  s.open();
  EXPECT_EQ(s.table().numberOfRowsInSection(0), 1);
  EXPECT_DOUBLE_EQ(s.table().rectForFooterInSection(1).height(), 125);
  // The trailing space belongs to the button's title, and the lookup needs it.
  s.h.tap(s.h.button("收起详情 "));
  EXPECT_EQ(s.table().numberOfRowsInSection(0), 0);
  // Collapsing hides the rows but not their worth: the header still sums the hidden line.
  EXPECT_EQ(s.sectionTotal(0), "报价总计:1.00元");
  EXPECT_TRUE(s.h.button("展开详情 "));
}

TEST(PLApprovalEnterViewController, TheTipShowsUntilTheFirstTapOnTheList) {
  EntryScene s;
  // Undoes what the scene's constructor stored, and must come before open so that the screen loads
  // with the key unset.
  os::UserDefaults::standard().setObject(PLApprovalEnterViewController::kShowTipKey, os::Value());
  s.open();
  EXPECT_TRUE(s.tipShown());
  s.h.tapAt(&s.table(), {20, 5});
  s.h.pump();
  EXPECT_FALSE(s.tipShown());
  // The dismissal is stored, not just shown, so the key reads "1" after the tap.
  EXPECT_EQ(os::UserDefaults::standard().stringForKey(PLApprovalEnterViewController::kShowTipKey),
            "1");
}

TEST(PLApprovalEnterViewController, LoadingSetsLabourOnlyPricingOnlyWhenTheProjectCallsForIt) {
  struct Case {
    const char* what;
    os::Value measure;
    os::Value agreementList;
    bool labourOnly;
  };
  // Either condition is enough by itself: an empty measure list with normal prices, or a price
  // that is empty or below 1 with a normal measure list.
  const Case cases[] = {
      {"measure classifications and whole prices", measureClassifications(), agreement("10"),
       false},
      {"no measure classification", os::Value::array(), agreement("10"), true},
      {"an agreement line below one yuan", measureClassifications(), agreement("0.5"), true},
      {"an agreement line without a price", measureClassifications(), agreement(""), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each scene starts with the flag off, so a true value can only come from loading.
    EntryScene s;
    s.open(c.measure, c.agreementList);
    EXPECT_EQ(s.labourOnly(), c.labourOnly);
    // The materials header carries its total line only under labour-only pricing.
    EXPECT_DOUBLE_EQ(s.table().rectForHeaderInSection(1).height(), c.labourOnly ? 150 : 110);
    const auto request = s.h.backend.lastRequest(kClassify);
    EXPECT_EQ(request->json()["type"], "2");
    EXPECT_EQ(request->json()["specialClass"], "措施费");
    EXPECT_EQ(request->json()["projectId"], "P1");
  }
}

TEST(PLApprovalEnterViewController, TheBackSwipeIsOff) {
  EntryScene s;
  s.open();
  auto delegate = s.nav->interactivePopGestureRecognizer().delegate().lock();
  // The cast turns the controller pointer into its delegate base, so that the comparison is
  // between pointers of the same type.
  ASSERT_EQ(delegate.get(), static_cast<ui::GestureRecognizerDelegate*>(s.entry.get()));
  // Refusing the gesture keeps a swipe from leaving the screen without the prompt that the back
  // button raises.
  EXPECT_FALSE(s.entry->gestureRecognizerShouldBegin(s.nav->interactivePopGestureRecognizer()));
}
