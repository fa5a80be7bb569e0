// The customer information form against the fake back-end: opening without customers, the title
// and the customer switch, the two loading requests in either order, what a failed or uneven load
// leaves, the part menu and the table, leaving with and without changes, and saving from the
// visit flow and from the portrait.
#include "customers/info_file/form/PLMissionProcessReportUpdateCIFViewController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "customers/info_file/PLSelectContentPickView.h"
#include "customers/info_file/cells/PLUpdateCIFTagsTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFToSelectTableViewCell.h"
#include "customers/info_file/form/PLUpDateCIFSelectCustomerView.h"
#include "foundation/media/PLColor.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/ui/MarkedButton.h"

namespace {

using Form = PLMissionProcessReportUpdateCIFViewController;
using Owner = PLPropertyFileSearchKeywordOwnerListModel;

// The form loads from the first two paths and saves to the third. Replies are scripted and sent
// requests looked up by these same strings, so a path changed in the form has to change here too.
constexpr const char* kDefinitions = "app/base/visitCust/getTagValuesByCustomerId";
constexpr const char* kCustomerTags = "app/base/visitCust/getObjTagsByCustomerId";
constexpr const char* kSave = "app/base/visitCust/setObjTagsByCustomerId";

// Both fields are optional so that a test can tell an absent value from an empty one. An absent id
// goes out as "" in the requests; an absent name and an empty one both show "无" in the title.
Owner owner(std::optional<std::string> id, std::optional<std::string> name) {
  Owner o;
  o.customerId = std::move(id);
  o.ownerName = std::move(name);
  return o;
}

// A customer's record: its id and tags as (tag id, value).
struct Record {
  std::string objId;
  std::vector<std::pair<int, std::string>> tags;
};

// Keeps the records in the order given, since some tests depend on an order unlike the customers'.
// Tag ids go out as strings: {164, "汉族"} becomes {"tagId":"164","tagValue":"汉族"}. A record without
// tags still gets an empty tagData array, and no records give an empty result list.
std::string tagsAnswer(const std::vector<Record>& records) {
  os::Value list = os::Value::array();
  for (const auto& r : records) {
    os::Value data = os::Value::array();
    for (const auto& [id, value] : r.tags)
      data.push_back({{"tagId", std::to_string(id)}, {"tagValue", value}});
    list.push_back({{"objId", r.objId}, {"tagData", data}});
  }
  return os::Value{{"success", 1}, {"result", list}}.dump();
}

// The order of the values here is the order in the picker, so wheel row 1 of "民族" (tag 164) is
// "回族". Tag 168 has two values, which is why the character row is expected to hold two chips.
std::string definitionsAnswer() {
  return R"({"success":1,"result":[
      {"tagId":"164","tagValues":[{"tagValue":"汉族"},{"tagValue":"回族"}]},
      {"tagId":"168","tagValues":[{"tagValue":"开朗"},{"tagValue":"稳重"}]}]})";
}

// The error text comes back as the toast, after a failed load as well as after a failed save.
constexpr const char* kFailure = R"({"success":0,"error":"服务繁忙"})";
constexpr const char* kSaved = R"({"success":1,"result":null})";

// Below the form: the root, and the screen that opened it (the visit form or the portrait).
struct CIFScene : MissionScreenScene {
  // With the form open the stack is root, opener, form. Tests read its size after leaving: 1 means
  // back at the root, 2 back at the opener, 3 still on the form.
  std::shared_ptr<ui::ViewController> opener = std::make_shared<ui::ViewController>();
  std::shared_ptr<Form> form = std::make_shared<Form>();
  int results = 0;

  // Only the opener is pushed here. The form has to be given its customers first, so it is pushed
  // later, by open() or by the test.
  CIFScene() { push(opener); }
  // Waits for outstanding answers while the form and the result counter still exist; members are
  // destroyed only after this body has run.
  ~CIFScene() { settle(); }

  // Call before the form is pushed. The visit id ends up in the save's extendData, and the button
  // title replaces "提交".
  void fromVisit(std::vector<Owner> owners) {
    form->setSubmitButtonTitle("保存");
    form->setCustomers(std::move(owners));
    form->setVisitId("V9");
  }
  // Always a single customer and no visit id, so extendData is saved empty. The callback holds a
  // plain pointer to the scene, which therefore has to outlive any save still under way.
  void fromPortrait(Owner one) {
    form->setIsPopLast(true);
    form->setCustomers({std::move(one)});
    form->setUpdateStatusResult([this] { ++results; });
  }
  // Pushes the form, lets its loading go out and waits for every answer.
  void open(const std::string& tags, const std::string& definitions = definitionsAnswer()) {
    // Both replies must be in place before the push, because the form sends its requests by itself
    // shortly after it appears.
    h.backend.reply(kDefinitions, definitions);
    h.backend.reply(kCustomerTags, tags);
    push(form);
    // Longer than the tenth of a second the form waits before it asks; with less, there would be
    // no answer to settle yet.
    h.advance(0.2);
    settle();
    h.advance(3);
  }

  // Usable only once the form has been pushed with customers; without them it builds no table and
  // tableView() is null.
  ui::TableView& table() { return *form->tableView(); }
  template <typename Cell>
  Cell& cell(int64_t row) {
    // The row is brought on screen first because the table hands out cells only for rows it is
    // showing. Every helper built on this one therefore moves the table.
    table().scrollToRowAtIndexPath(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::Top,
                                   false);
    h.pump();
    auto* found = dynamic_cast<Cell*>(table().cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
    EXPECT_NE(found, nullptr) << "row " << row;
    return *found;
  }
  // Looks rows up by title so that tests don't depend on row numbers. An unknown title fails the
  // test but still returns 0, so the caller carries on with the first row.
  int64_t rowOf(const std::string& title) {
    const auto& titles = form->titleList();
    for (size_t i = 0; i < titles.size(); ++i)
      if (titles[i] == title) return static_cast<int64_t>(i);
    ADD_FAILURE() << title;
    return 0;
  }
  std::string shown(const std::string& title) {
    return cell<PLUpdateCIFToSelectTableViewCell>(rowOf(title)).contentLabel().text();
  }
  // Picks the value in the row's picker.
  void pick(const std::string& title, int64_t wheelRow) {
    // wheelRow counts from 0 in the order of the definitions, so these must have loaded. A failed
    // ASSERT below leaves only this helper, and the calling test goes on.
    h.tap(&cell<PLUpdateCIFToSelectTableViewCell>(rowOf(title)).contentButton());
    h.pump();
    auto* picker = h.find<PLSelectContentPickView>();
    ASSERT_NE(picker, nullptr);
    h.turnWheel(&picker->pickerView(), wheelRow);
    h.tap(&picker->confirmButton());
    h.advance(0.5);
  }
  // A toggle: the first tap opens the chooser, the next one closes it.
  void tapTitle() {
    h.tap(form->navTitleView());
    h.advance(0.3);
  }
  void chooseOwner(int64_t row) {
    // The chooser must be closed on entry, or this tap would close it instead. The row is the
    // customer's index in the list given to setCustomers.
    tapTitle();
    auto* chooser = h.find<PLUpDateCIFSelectCustomerView>();
    ASSERT_NE(chooser, nullptr);
    h.tapRow(&chooser->tableView(), ui::IndexPath::forRow(row, 0));
    h.advance(0.3);
  }
  void close() {
    h.tap(h.button("关闭"));
    h.advance(1);
  }
  // Taps the save button and waits for its answer.
  void save() {
    // The reply for kSave has to be scripted beforehand. The closing second passes before tests
    // count the stack, so anything shown briefly, such as a toast, has to be checked without this
    // helper.
    h.tap(form->submitButton());
    h.pump();
    settle();
    h.advance(1);
  }
  // Gives a null value when nothing was sent, so a comparison fails with a readable difference
  // instead of reading an empty optional.
  os::Value lastSave() {
    auto sent = h.backend.lastRequest(kSave);
    return sent ? sent->json() : os::Value();
  }
  bool chooserShown() {
    auto* chooser = h.find<PLUpDateCIFSelectCustomerView>();
    return chooser != nullptr;
  }
  ui::ViewController* top() { return nav->viewControllers().back().get(); }
};

TEST(PLMissionProcessReportUpdateCIFViewController, WithoutCustomersItOnlyOffersToClose) {
  CIFScene s;
  // Pushed directly, with neither customers nor replies, as no request is expected. The second
  // that passes below is ten times the usual delay before loading.
  s.push(s.form);
  EXPECT_EQ(s.h.toast(), "业主为空");
  EXPECT_EQ(s.form->tableView(), nullptr);
  EXPECT_EQ(s.h.find<ui::TableView>(), nullptr);
  s.h.advance(1);
  EXPECT_TRUE(s.h.backend.requests().empty());
  s.close();
  // Nobody called setIsPopLast, so closing also takes the opener off and leaves the root alone.
  EXPECT_EQ(s.nav->viewControllers().size(), 1u) << "back past the opener";
}

TEST(PLMissionProcessReportUpdateCIFViewController, TheTitleShowsTheCurrentCustomer) {
  struct Case {
    const char* name;
    std::vector<Owner> owners;
    const char* title;
    bool arrow;
  };
  // Masking depends on length: "张三丰" keeps its first and last characters, while "李四" keeps only
  // the first. The arrow needs at least two customers.
  const std::vector<Case> cases = {
      {"one customer, masked", {owner("C1", "张三丰")}, "张*丰", false},
      {"a customer without a name", {owner("C1", std::nullopt)}, "无", false},
      {"an empty name", {owner("C1", "")}, "无", false},
      {"two customers", {owner("C1", "李四"), owner("C2", "王五")}, "李*", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CIFScene s;
    s.fromVisit(c.owners);
    s.open(tagsAnswer({}));
    EXPECT_EQ(s.form->navTitleLabel()->text(), c.title);
    EXPECT_EQ(s.h.isVisible(s.form->navTitleArrowImg().get()), c.arrow);
    EXPECT_EQ(s.form->navTitleView()->isUserInteractionEnabled(), c.arrow)
        << "one customer has nobody to switch to";
    // Without an arrow no room is kept for it: the label ends exactly at the right edge of the
    // title view.
    if (!c.arrow)
      EXPECT_DOUBLE_EQ(s.form->navTitleLabel()->frame().maxX(),
                       s.form->navTitleView()->bounds().width());
  }
}

TEST(PLMissionProcessReportUpdateCIFViewController, ItAsksForDefinitionsAndTagsATenthOfASecondIn) {
  CIFScene s;
  // The middle customer has no id. It must still hold its place in objIds, as "", rather than be
  // dropped from the list.
  s.fromVisit({owner("C1", "甲"), owner(std::nullopt, "乙"), owner("C3", "丙")});
  s.h.backend.reply(kDefinitions, definitionsAnswer());
  s.h.backend.reply(kCustomerTags, tagsAnswer({{"C1", {}}, {"", {}}, {"C3", {}}}));
  s.push(s.form);
  // The clock stands at 0.05 s, before the delay is over; the next step takes it to 0.15 s, past
  // it.
  s.h.advance(0.05);
  s.h.pump();
  EXPECT_TRUE(s.h.backend.requests().empty());
  s.h.advance(0.1);
  s.settle();
  const auto tags = s.h.backend.lastRequest(kCustomerTags);
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->json(), (os::Value{{"objIds", os::Value::array({"C1", "", "C3"})}}));
  const auto definitions = s.h.backend.lastRequest(kDefinitions);
  ASSERT_TRUE(definitions);
  // The list of ids is sent, but empty.
  EXPECT_EQ(definitions->json(), (os::Value{{"tagIds", os::Value::array()}}));
}

TEST(PLMissionProcessReportUpdateCIFViewController, TheIndicatorGoesWithTheSecondAnswer) {
  for (const bool definitionsFirst : {true, false}) {
    SCOPED_TRACE(definitionsFirst ? "definitions first" : "tags first");
    CIFScene s;
    s.fromVisit({owner("C1", "甲")});
    FakeBackend::Reply definitions;
    definitions.body = definitionsAnswer();
    FakeBackend::Reply tags;
    tags.body = tagsAnswer({{"C1", {{168, "开朗"}}}});
    // Each held answer stays back until its handle is released, which lets the test choose the
    // order in which the two arrive.
    const auto heldDefinitions = s.h.backend.holdOnce(kDefinitions, definitions);
    const auto heldTags = s.h.backend.holdOnce(kCustomerTags, tags);
    s.push(s.form);
    s.h.advance(0.2);
    // Both requests must be waiting before either is released, otherwise the order would not be
    // under the test's control.
    ASSERT_TRUE(s.waitFor([&] { return s.h.backend.holding() == 2; }));
    EXPECT_TRUE(s.loadingShown());
    // The character row is on screen while the answers come.
    const auto character = ui::IndexPath::forRow(s.form->bjmf(), 0);
    s.table().scrollToRowAtIndexPath(character, ui::TableViewScrollPosition::Top, false);
    s.h.pump();
    s.h.backend.release(definitionsFirst ? heldDefinitions : heldTags);
    // The first answer is handled before the second goes out.
    const auto& handle = *s.form->handel();
    // The indicator stays up after the first answer, so it can't tell when that answer was
    // handled; the form's stored data can.
    ASSERT_TRUE(s.waitFor([&] {
      return definitionsFirst ? !handle.totalDataArray().empty()
                              : !handle.customerLastInfos().empty();
    }));
    s.h.pump();
    s.h.advance(0.1);
    EXPECT_TRUE(s.loadingShown());
    s.h.backend.release(definitionsFirst ? heldTags : heldDefinitions);
    s.settle();
    s.h.advance(0.5);
    EXPECT_FALSE(s.loadingShown());
    // 99 stands for a row that is off screen or of another cell type. It matches neither expected
    // count, so such a row can't pass for one with no chips.
    auto chips = [&]() -> size_t {
      auto* row =
          dynamic_cast<PLUpdateCIFTagsTableViewCell*>(s.table().cellForRowAtIndexPath(character));
      return row ? row->tagArray().size() : 99;
    };
    // Filled when the tags came, the row has chips only if the definitions were there already.
    EXPECT_EQ(chips(), definitionsFirst ? 2u : 0u);
    // Scrolling away and back makes the table fill the row again, this time with both answers in.
    s.table().scrollToRowAtIndexPath(ui::IndexPath::forRow(0, 0), ui::TableViewScrollPosition::Top,
                                     false);
    s.h.pump();
    s.table().scrollToRowAtIndexPath(character, ui::TableViewScrollPosition::Top, false);
    s.h.pump();
    EXPECT_EQ(chips(), 2u) << "filled again";
  }
}

TEST(PLMissionProcessReportUpdateCIFViewController,
     AFailedTagsLoadStillLetsTheFileBeFilledAndSaved) {
  CIFScene s;
  s.fromVisit({owner("C1", "甲"), owner(std::nullopt, "乙")});
  s.h.backend.reply(kDefinitions, definitionsAnswer());
  s.h.backend.reply(kCustomerTags, kFailure);
  s.push(s.form);
  s.h.advance(0.2);
  s.settle();
  EXPECT_EQ(s.h.toast(), "服务繁忙");
  s.h.advance(3);
  EXPECT_FALSE(s.loadingShown());
  // The definitions did arrive, so there are values to pick although no customer record was
  // loaded.
  s.pick("民族", 1);
  EXPECT_EQ(s.shown("民族"), "回族");
  s.h.backend.reply(kSave, kSaved);
  s.save();
  // The failed load leaves every customer with an entry in the save, in the original order, the
  // one without an id included.
  EXPECT_EQ(s.lastSave()["objTagSetData"],
            os::parseJSON(R"([{"objId":"C1","tagData":[{"tagId":"164","tagValue":"回族"}]},
                              {"objId":"","tagData":[]}])")
                .value());
}

TEST(PLMissionProcessReportUpdateCIFViewController, EachCustomerKeepsItsOwnRecordWhateverTheReply) {
  CIFScene s;
  s.fromVisit({owner("C1", "甲"), owner("C2", "乙"), owner("C3", "丙")});
  // Two records for three customers, the first customer's missing.
  s.open(tagsAnswer({{"C3", {{164, "汉族"}}}, {"C2", {{164, "回族"}}}}));
  // Records are matched by objId. Matched by position, the first customer would show "汉族", which
  // belongs to C3.
  EXPECT_EQ(s.shown("民族"), "请选择");
  s.pick("民族", 1);
  s.chooseOwner(1);
  EXPECT_EQ(s.shown("民族"), "回族");
  s.chooseOwner(2);
  EXPECT_EQ(s.shown("民族"), "汉族");
  s.pick("民族", 1);
  s.h.backend.reply(kSave, kSaved);
  s.save();
  // C2 was viewed but not edited, so its tagData is empty although "回族" had been loaded for it. C1
  // and C3 each carry the value picked here.
  EXPECT_EQ(s.lastSave()["objTagSetData"],
            os::parseJSON(R"([{"objId":"C1","tagData":[{"tagId":"164","tagValue":"回族"}]},
                              {"objId":"C2","tagData":[]},
                              {"objId":"C3","tagData":[{"tagId":"164","tagValue":"回族"}]}])")
                .value());
}

TEST(PLMissionProcessReportUpdateCIFViewController, SwitchingShowsTheOtherCustomersFile) {
  CIFScene s;
  s.fromVisit({owner("C1", "张三丰"), owner("C2", "李四光")});
  // Tags 172 and 173 share one row, joined by a line break; with 172 alone, as for C2, the row has
  // a single line.
  s.open(tagsAnswer({{"C1", {{172, "中国大陆"}, {173, "广东省"}}}, {"C2", {{172, "日本"}}}}));
  EXPECT_EQ(s.shown("现居住地"), "中国大陆\n广东省");
  s.pick("民族", 1);

  s.tapTitle();
  EXPECT_TRUE(s.chooserShown());
  s.tapTitle();
  EXPECT_FALSE(s.chooserShown()) << "a second tap closes the chooser";

  s.chooseOwner(1);
  EXPECT_EQ(s.form->navTitleLabel()->text(), "李四光") << "unmasked";
  EXPECT_EQ(s.shown("现居住地"), "日本");
  EXPECT_EQ(s.shown("民族"), "请选择");
  s.chooseOwner(0);
  EXPECT_EQ(s.form->navTitleLabel()->text(), "张三丰");
  EXPECT_EQ(s.shown("现居住地"), "中国大陆\n广东省");
  EXPECT_EQ(s.shown("民族"), "回族") << "edits survive a switch";
}

// The chosen customer's name is shown unmasked, so the title changes width: it stays in the middle
// of the bar, clear of "关闭", which still asks before unsaved edits are dropped.
TEST(PLMissionProcessReportUpdateCIFViewController, AfterASwitchTheTitleStaysCentredAndCloseAsks) {
  CIFScene s;
  s.fromVisit({owner("C1", "张三丰"), owner("C2", "李四光")});
  s.open(tagsAnswer({{"C1", {}}, {"C2", {}}}));
  // This edit is what makes closing ask at the end, after two switches of customer.
  s.pick("民族", 1);
  auto& bar = s.nav->navigationBar();
  // Worked out anew on each call, because the title view's frame changes with the name. Both it
  // and the close button are measured in the bar's coordinates, so they can be compared.
  const auto inBar = [&] {
    const auto& title = *s.form->navTitleView();
    return title.convertRectTo(title.bounds(), &bar);
  };
  const auto* close = s.h.button("关闭");
  ASSERT_NE(close, nullptr);
  const double closeEnd = close->convertRectTo(close->bounds(), &bar).maxX();
  // Row 0 comes second so that the first customer is also measured with the full name, not the
  // masked one it opened with.
  for (const int64_t row : {1, 0}) {
    s.chooseOwner(row);
    SCOPED_TRACE(s.form->navTitleLabel()->text());
    const auto frame = inBar();
    EXPECT_DOUBLE_EQ(frame.midX(), bar.bounds().width() / 2);
    EXPECT_GT(frame.minX(), closeEnd);
  }
  s.close();
  EXPECT_EQ(s.h.alertMessage(), "信息未提交，是否关闭");
  s.h.tapAlert("否");
  s.h.advance(1);
  EXPECT_EQ(s.top(), s.form.get());
}

TEST(PLMissionProcessReportUpdateCIFViewController, TheMenuAndTheTableFollowEachOther) {
  CIFScene s;
  s.fromVisit({owner("C1", "甲")});
  s.open(tagsAnswer({{"C1", {}}}));
  auto selected = [&] {
    for (const auto& tab : s.form->menuView()->buttons())
      if (tab->isSelected()) return tab->currentTitle().value_or("");
    return std::string();
  };
  EXPECT_EQ(selected(), "基础");
  s.h.tap(s.h.button("资产"));
  s.h.pump();
  // The point lies two points below the visible top, inside the uppermost row and not on the
  // border between two rows.
  const auto top = s.table().indexPathForRowAtPoint({0, s.table().contentOffset().y + 2});
  ASSERT_TRUE(top);
  EXPECT_EQ(top->row, s.form->bj());
  EXPECT_EQ(selected(), "资产");

  s.h.dragScrollView(&s.table(), {0, -300});
  s.h.advance(2);
  const auto now = s.table().indexPathForRowAtPoint({0, s.table().contentOffset().y + 2});
  ASSERT_TRUE(now);
  // Checks first that the drag ended among the rows from bjm() up to, but not including, bjmf();
  // only there is "家庭" the right tab.
  ASSERT_GE(now->row, s.form->bjm());
  ASSERT_LT(now->row, s.form->bjmf());
  EXPECT_EQ(selected(), "家庭");
}

TEST(PLMissionProcessReportUpdateCIFViewController, LeavingAsksOnlyWhenSomethingChanged) {
  struct Case {
    const char* name;
    bool change;
    const char* answer;  // nullptr: no alert expected
    bool popLast;
    size_t stackAfter;  // root, opener, form
  };
  const std::vector<Case> cases = {
      {"unchanged, from the visit", false, nullptr, false, 1},
      {"unchanged, from the portrait", false, nullptr, true, 2},
      {"changed, 否", true, "否", false, 3},
      {"changed, 是, from the visit", true, "是", false, 1},
      {"changed, 是, from the portrait", true, "是", true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CIFScene s;
    if (c.popLast)
      s.fromPortrait(owner("C1", "甲"));
    else
      s.fromVisit({owner("C1", "甲")});
    // The record already holds "汉族", so the unchanged cases also show that loaded values don't
    // count as edits. Picking wheel row 1 turns it into "回族", a real change.
    s.open(tagsAnswer({{"C1", {{164, "汉族"}}}}));
    if (c.change) s.pick("民族", 1);
    s.close();
    if (c.answer) {
      EXPECT_EQ(s.h.alertMessage(), "信息未提交，是否关闭");
      EXPECT_EQ(s.h.alertTitle(), "");
      EXPECT_EQ(s.h.alertActions(), (std::vector<std::string>{"否", "是"}));
      s.h.tapAlert(c.answer);
      s.h.advance(1);
    } else {
      EXPECT_FALSE(s.h.alertMessage());
    }
    EXPECT_EQ(s.nav->viewControllers().size(), c.stackAfter);
    // Holds for every case: confirming with "是" drops the edits and does not send them.
    EXPECT_TRUE(s.h.backend.requests(kSave).empty());
  }
}

TEST(PLMissionProcessReportUpdateCIFViewController, ASaveReturnsToWhereTheFormCameFrom) {
  struct Case {
    const char* name;
    bool portrait;
    size_t stackAfter;
    int results;
  };
  const std::vector<Case> cases = {
      {"from the visit flow", false, 1, 0},
      {"from the portrait", true, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CIFScene s;
    if (c.portrait)
      s.fromPortrait(owner("C1", "甲"));
    else
      s.fromVisit({owner("C1", "甲"), owner("C2", "乙")});
    // The reply also names C2 in the portrait case, where the form has only C1; the expected save
    // shows that the extra record is not sent back.
    s.open(tagsAnswer({{"C1", {}}, {"C2", {}}}));
    EXPECT_EQ(s.form->submitButton()->currentTitle(), c.portrait ? "提交" : "保存");
    s.h.backend.reply(kSave, kSaved);
    s.save();
    EXPECT_EQ(s.nav->viewControllers().size(), c.stackAfter);
    // The callback is set only by fromPortrait, and one save must run it exactly once.
    EXPECT_EQ(s.results, c.results);
    EXPECT_FALSE(s.loadingShown());
    const os::Value expected =
        c.portrait
            ? os::parseJSON(R"({"extendData":{},"objTagSetData":[{"objId":"C1","tagData":[]}]})")
                  .value()
            : os::parseJSON(R"({"extendData":{"visitId":"V9"},"objTagSetData":[
                                         {"objId":"C1","tagData":[]},{"objId":"C2","tagData":[]}]})")
                  .value();
    EXPECT_EQ(s.lastSave(), expected) << "sent also without changes";
  }
}

// The save bar along the bottom: white, its green mark three points left of its green title.
TEST(PLMissionProcessReportUpdateCIFViewController, TheSaveBarShowsItsMarkBesideItsTitle) {
  CIFScene s;
  s.fromVisit({owner("C1", "甲")});
  s.open(tagsAnswer({{"C1", {}}}));
  auto& save = *s.form->submitButton();
  // Converted to the coordinates of the form's view, so that the bar's lower edge can be compared
  // with the view's height.
  const ui::Rect bar = save.convertRectTo(save.bounds(), s.form->plView().get());
  EXPECT_EQ(bar.height(), 56);
  EXPECT_EQ(bar.maxY(), s.form->plView()->bounds().height());
  const ui::Color green = PLColorFromHex("#00BA91");
  expectMarkBesideTitle(save, green, green, 3);
}

TEST(PLMissionProcessReportUpdateCIFViewController, AFailedSaveKeepsTheScreenAndEveryEdit) {
  CIFScene s;
  s.fromVisit({owner("C1", "甲")});
  s.open(tagsAnswer({{"C1", {}}}));
  s.pick("民族", 1);
  s.h.backend.reply(kSave, kFailure);
  // Tapped by hand because save() would let another second pass before the toast is read.
  s.h.tap(s.form->submitButton());
  s.h.pump();
  s.settle();
  EXPECT_EQ(s.h.toast(), "服务繁忙");
  s.h.advance(3);
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.top(), s.form.get());
  EXPECT_EQ(s.shown("民族"), "回族");
  // Replaces the failing reply, so the same form can be sent again without any new input.
  s.h.backend.reply(kSave, kSaved);
  s.save();
  EXPECT_EQ(s.h.backend.requests(kSave).size(), 2u);
  // Equal bodies show that the failure neither dropped the edit nor altered what is sent.
  EXPECT_EQ(s.h.backend.requests(kSave)[0].json(), s.h.backend.requests(kSave)[1].json());
  EXPECT_EQ(s.nav->viewControllers().size(), 1u);
}

}  // namespace
