// The customer information form's rows and their editing, as a person sees and uses them: which
// rows a customer's values bring, what each row shows, and what picking, choosing an address,
// switching, marking, typing chips and folding write into the customer's tags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "customers/info_file/PLSelectContentPickView.h"
#include "customers/info_file/address/PLAddressSelectionPopView.h"
#include "customers/info_file/cells/PLNothingTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFBigTagMapSelectorTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFSwitcherLikedTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFTagsTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFToSelectTableViewCell.h"
#include "customers/info_file/form/PLMissionProcessReportUpdateCIFViewController.h"
#include "foundation/media/PLColor.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

using Form = PLMissionProcessReportUpdateCIFViewController;
using Tag = UpdateCIFEnum;
using Tags = std::vector<std::pair<Tag, std::string>>;
using Texts = std::vector<std::string>;

// What the server allows per tag.
const std::map<Tag, Texts>& allowedValues() {
  // Built on the first call and shared by later ones. Tests lean on its details: 汉族 comes first
  // for the wheel that is not turned, and the 9, 8 and 7 values of the last three lists decide the
  // heights of the opened rows. A tag left out, such as Schoolingcase, has no allowed values.
  static const std::map<Tag, Texts> values = {
      {Tag::Nationcase, {"汉族", "回族"}},
      {Tag::MaritalStatuscase, {"已婚", "未婚", "离异", "丧偶", "无"}},
      {Tag::SpouseJobcase, {"教师", "医生"}},
      {Tag::ChildrenNumbercase, {"一个", "两个", "无小孩", "无"}},
      {Tag::ChildEducationStagecase, {"小学", "中学"}},
      {Tag::TherePetscase, {"养狗", "没有养宠物"}},
      {Tag::PetTypecase, {"狗", "猫"}},
      {Tag::VehicleNumbercase, {"一辆", "无车"}},
      {Tag::VehicleGradecase, {"豪华", "普通"}},
      {Tag::Charactercase, {"开朗", "稳重", "细心", "急躁"}},
      {Tag::Hobbycase, {"读书", "旅行", "摄影", "钓鱼", "音乐", "绘画", "书法", "园艺", "烹饪"}},
      {Tag::Entertainmentcase, {"电影", "唱歌", "游戏", "桌游", "酒吧", "茶馆", "展览", "演出"}},
      {Tag::Sportscase, {"跑步", "游泳", "网球", "羽毛球", "高尔夫", "瑜伽", "骑行"}},
  };
  return values;
}

// The form makes two requests when it opens: this one brings the values allowed per tag, the other
// the tags the customer already holds.
constexpr const char* kDefinitionsPath = "app/base/visitCust/getTagValuesByCustomerId";
constexpr const char* kCustomerTagsPath = "app/base/visitCust/getObjTagsByCustomerId";

// Wraps each allowed value in an object of its own under its tag's id, so a tag with an empty list
// still appears, with no values.
os::Value definitionsAnswer(const std::map<Tag, Texts>& definitions) {
  os::Value defs = os::Value::array();
  for (const auto& [tag, values] : definitions) {
    os::Value list = os::Value::array();
    for (const auto& value : values) list.push_back({{"tagValue", value}});
    defs.push_back({{"tagId", tagIdText(tag)}, {"tagValues", list}});
  }
  return os::Value{{"success", 1}, {"result", defs}};
}

// The answer always names customer C-1, the owner the scene gives the form. With no tags that
// customer is still there with an empty list, which is what separates a loaded but blank customer
// from one not loaded yet.
os::Value customerAnswer(const Tags& tags) {
  os::Value data = os::Value::array();
  for (const auto& [tag, value] : tags)
    data.push_back({{"tagId", tagIdText(tag)}, {"tagValue", value}});
  return os::Value{{"success", 1},
                   {"result", os::Value::array({os::Value{{"objId", "C-1"}, {"tagData", data}}})}};
}

// The visit form below, then the customer information form for one owner.
struct FormScene : MissionScreenScene {
  std::shared_ptr<Form> form = std::make_shared<Form>();
  // Set only by openUnloaded(); it identifies the kept-back reply so that the destructor can
  // release it.
  std::optional<std::uint64_t> held;

  FormScene() {
    push(std::make_shared<ui::ViewController>());
    PLPropertyFileSearchKeywordOwnerListModel owner;
    owner.customerId = "C-1";
    owner.ownerName = "张三";
    // The owner is set before load() or openUnloaded() pushes the form, so the form knows whose
    // tags to ask for when it opens.
    form->setCustomers({owner});
  }
  ~FormScene() {
    // The kept-back reply is let go before settling, so that its request can still be answered
    // while the scene exists.
    if (held) h.backend.release(*held);
    settle();
  }

  // Opens the form with the server's definitions and the customer's tags.
  void load(const Tags& tags, const std::map<Tag, Texts>& definitions = allowedValues()) {
    // Both replies are in place before the push, because opening the form is what sends the
    // requests.
    h.backend.reply(kDefinitionsPath, definitionsAnswer(definitions));
    h.backend.reply(kCustomerTagsPath, customerAnswer(tags));
    push(form);
    h.advance(0.2);
    settle();
  }
  // Opens the form while the customer's tags are still on their way.
  void openUnloaded() {
    h.backend.reply(kDefinitionsPath, definitionsAnswer(allowedValues()));
    FakeBackend::Reply later;
    later.body = customerAnswer({}).dump();
    // Just the customer's tags are held back; the definitions are answered as usual. The reply
    // stays held until the scene ends, so a test sees the unloaded form throughout.
    held = h.backend.holdOnce(kCustomerTagsPath, later);
    push(form);
    h.advance(0.2);
    // The request has to have reached the backend before the test goes on, otherwise the form
    // might not have asked yet.
    EXPECT_TRUE(waitFor([&] { return h.backend.holding() == 1; }));
    h.pump();
  }

  ui::TableView& table() { return *form->tableView(); }
  // A title's place in titleList() is its row in section 0. A missing title is recorded as a
  // failure and gives row 0, so the test runs on; hasRow() is the one to ask when a row may
  // rightly be absent.
  int64_t rowOf(const std::string& title) {
    const auto& titles = form->titleList();
    for (size_t i = 0; i < titles.size(); ++i)
      if (titles[i] == title) return static_cast<int64_t>(i);
    ADD_FAILURE() << title << " is not a row";
    return 0;
  }
  bool hasRow(const std::string& title) {
    for (const auto& t : form->titleList())
      if (t == title) return true;
    return false;
  }
  // Scrolls the row to the top and hands its cell.
  template <typename Cell>
  Cell& cell(int64_t row) {
    // The row is brought on screen and laid out before its cell is asked for. Callers fetch the
    // cell again after an edit, as the table may have put another cell or another row in its
    // place.
    table().scrollToRowAtIndexPath(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::Top,
                                   false);
    h.pump();
    auto* found = dynamic_cast<Cell*>(table().cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
    EXPECT_NE(found, nullptr) << "row " << row;
    return *found;
  }
  PLUpdateCIFToSelectTableViewCell& select(const std::string& title) {
    return cell<PLUpdateCIFToSelectTableViewCell>(rowOf(title));
  }
  PLUpdateCIFTagsTableViewCell& tags(const std::string& title) {
    return cell<PLUpdateCIFTagsTableViewCell>(rowOf(title));
  }

  // Null while no picker is on screen, which tests use to show that a tap opened nothing.
  PLSelectContentPickView* picker() { return h.find<PLSelectContentPickView>(); }
  // Opens the row's picker, turns the wheel to the value (none: leaves it) and confirms.
  void pick(const std::string& title, const std::optional<std::string>& value = std::nullopt) {
    h.tap(&select(title).contentButton());
    h.pump();
    auto* shown = picker();
    // A failed assertion leaves only this helper, and the test that called it carries on.
    ASSERT_NE(shown, nullptr) << title;
    if (value) {
      const auto& rows = shown->contentAray();
      // Stays -1 when the value is not offered, so the assertion names the missing value instead
      // of turning the wheel to a wrong place.
      int64_t at = -1;
      for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == *value) at = static_cast<int64_t>(i);
      ASSERT_GE(at, 0) << *value;
      h.turnWheel(&shown->pickerView(), at);
    }
    h.tap(&shown->confirmButton());
    h.advance(0.5);
  }

  // Opens the address row's chooser and goes through the steps: a tab title or a listed name.
  void chooseAddress(const std::string& title, const Texts& steps) {
    // Each step acts on the list the step before it left behind. A path without a tab step starts
    // among the home provinces, so 广东省, 广州市, 天河区 gives four parts, with 中国大陆 in front. The half
    // second at the end comes after the last step, before the test reads the form.
    h.tap(&select(title).contentButton());
    h.pump();
    auto* chooser = h.find<PLAddressSelectionPopView>();
    ASSERT_NE(chooser, nullptr);
    for (const auto& step : steps) {
      if (step == PLAddressSelectionAbroadName || step == PLAddressSelectionDefaultCountryName) {
        h.tap(h.button(step));
        h.pump();
        continue;
      }
      // Read anew for each step, since choosing a province replaces the list with its cities and
      // choosing a city with its districts.
      const auto& list = chooser->currentArray();
      int64_t at = -1;
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->name == step) at = static_cast<int64_t>(i);
      ASSERT_GE(at, 0) << step << " is not listed";
      h.tapRow(&chooser->dataListView(), ui::IndexPath::forRow(at, 0));
      h.pump();
    }
    h.advance(0.5);
  }
};

// ---- which rows there are ----

TEST(PLMissionProcessReportUpdateCIFRows, DependentRowsComeWithTheValuesThatAllowThem) {
  // Each of these rows hangs on one value, and the form has 34 rows without them. Meeting all five
  // conditions gives 39, and being married with elders gives 36.
  const Texts dependents = {"配偶职业", "老人身体状况", "子女教育阶段", "宠物类型", "名下车辆档次"};
  struct Case {
    const char* name;
    std::optional<Tags> loaded;  // none: nothing loaded yet
    int64_t rows;
    Texts shown;  // of the dependent rows
  };
  // The unloaded form and the blank customer have to show the same 34 rows. A value that is
  // present but negative, such as 无车, brings no more rows than a missing one.
  const std::vector<Case> cases = {
      {"nothing loaded", std::nullopt, 34, {}},
      {"empty values", Tags{}, 34, {}},
      {"every dependency met",
       Tags{{Tag::MaritalStatuscase, "已婚"},
            {Tag::ThereTheOldcase, "有老人"},
            {Tag::ChildrenNumbercase, "一个"},
            {Tag::TherePetscase, "养狗"},
            {Tag::VehicleNumbercase, "一辆"}},
       39, dependents},
      {"the values that rule them out",
       Tags{{Tag::MaritalStatuscase, "丧偶"},
            {Tag::ThereTheOldcase, "无老人"},
            {Tag::ChildrenNumbercase, "无小孩"},
            {Tag::TherePetscase, "没有养宠物"},
            {Tag::VehicleNumbercase, "无车"}},
       34,
       {}},
      {"married with elders",
       Tags{{Tag::MaritalStatuscase, "已婚"}, {Tag::ThereTheOldcase, "有老人"}}, 36,
       Texts{"配偶职业", "老人身体状况"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormScene s;
    if (c.loaded)
      s.load(*c.loaded);
    else
      s.openUnloaded();
    EXPECT_EQ(s.form->bjmfch(), c.rows);
    EXPECT_EQ(s.table().numberOfRowsInSection(0), c.rows);
    // Goes through all five titles and not just the expected ones, so a row that appears without
    // its condition fails as well.
    for (const auto& title : dependents) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), title) != c.shown.end();
      EXPECT_EQ(s.hasRow(title), expected) << title;
    }
    // The parts begin where the menu jumps to.
    EXPECT_EQ(s.form->titleList()[static_cast<size_t>(s.form->bj())], "名下车辆数");
    EXPECT_EQ(s.form->titleList()[static_cast<size_t>(s.form->bjm())], "家庭结构");
    EXPECT_EQ(s.form->titleList()[static_cast<size_t>(s.form->bjmf())], "性格特征");
    EXPECT_EQ(s.form->titleList()[static_cast<size_t>(s.form->bjmfc())], "娱乐休闲");
  }
}

TEST(PLMissionProcessReportUpdateCIFRows, NothingLoadedTakesNoWrites) {
  FormScene s;
  s.openUnloaded();
  // With no customer loaded there is nothing to write into, so the value is dropped: it is not
  // kept for later, reads back as empty, and the row still shows its prompt.
  s.form->setTagValue("汉族", Tag::Nationcase);
  EXPECT_EQ(s.form->tagValue(Tag::Nationcase), "");
  EXPECT_TRUE(s.form->handel()->customerLastInfos().empty());
  EXPECT_EQ(s.select("民族").contentLabel().text(), "请选择");
}

TEST(PLMissionProcessReportUpdateCIFRows, TheSwitchersMoveUpWithTheRowsAboveThem) {
  // The switcher positions count from 1 within the family part, so a position p lies at bjm() + p
  // - 1 in the titles. With elders their health row takes position 4 and moves the nanny switcher
  // to 5; without them the nanny switcher is at 4.
  struct Case {
    const char* elders;
    Texts atPositions;  // family positions 3, 4, 5
    int64_t thereTheOld, nanny;
  };
  const std::vector<Case> cases = {
      {"有老人", {"家庭老人情况", "老人身体状况", "家庭保姆情况"}, 3, 5},
      {"无老人", {"家庭老人情况", "家庭保姆情况", "子女数"}, 3, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elders);
    FormScene s;
    // Both cases load the same marital status, so the elders' value is the one thing that can move
    // the rows.
    s.load({{Tag::MaritalStatuscase, "离异"}, {Tag::ThereTheOldcase, c.elders}});
    for (size_t p = 0; p < c.atPositions.size(); ++p)
      EXPECT_EQ(s.form->titleList()[static_cast<size_t>(s.form->bjm()) + 2 + p], c.atPositions[p]);
    EXPECT_EQ(s.form->switcher_family_thereTheOld(), c.thereTheOld);
    EXPECT_EQ(s.form->switcher_family_nanny(), c.nanny);
    EXPECT_EQ(s.form->titleList()[static_cast<size_t>(s.form->bjm() + c.nanny - 1)],
              "家庭保姆情况");
  }
}

// ---- what the rows show ----

TEST(PLMissionProcessReportUpdateCIFRows, SelectRowsShowTheValueOrAGreyPrompt) {
  FormScene s;
  s.load({{Tag::Nationcase, "汉族"}, {Tag::Constellationcase, "天秤座"}});
  struct Case {
    const char* title;
    const char* text;
    const char* colour;
  };
  const std::vector<Case> cases = {
      {"民族", "汉族", "#666666"},
      {"学历", "请选择", "#C8C8C8"},
      {"星座", "天秤座", "#666666"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto& row = s.select(c.title);
    EXPECT_EQ(row.contentLabel().text(), c.text);
    EXPECT_EQ(row.contentLabel().textColor(), PLColorFromHex(c.colour));
  }
  // The star sign is only shown: no arrow, and a tap opens nothing.
  auto& sign = s.select("星座");
  EXPECT_FALSE(s.h.isVisible(&sign.imageViewNext()));
  s.h.tap(&sign.contentButton());
  s.h.pump();
  EXPECT_EQ(s.picker(), nullptr);
  EXPECT_TRUE(s.h.isVisible(&s.select("民族").imageViewNext()));

  // A blank star sign shows nothing at all and not the prompt, in keeping with a row that offers
  // no choice.
  FormScene empty;
  empty.load({});
  EXPECT_EQ(empty.select("星座").contentLabel().text(), "");
}

TEST(PLMissionProcessReportUpdateCIFRows, SwitchersAndMarksShowTheirValues) {
  struct Case {
    const char* nanny;
    bool left, right;
    const char* sameTrade;
    bool middle;
  };
  // A stored negative and a missing value differ on the switcher, where 无保姆 marks the right side
  // and an empty value neither. On a mark they look alike: 非同行 and an empty value both leave it
  // off.
  const std::vector<Case> cases = {
      {"有保姆", true, false, "同行", true},
      {"无保姆", false, true, "非同行", false},
      {"", false, false, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nanny);
    FormScene s;
    s.load({{Tag::ThereNannycase, c.nanny},
            {Tag::IsSameJobcase, c.sameTrade},
            {Tag::IsOldCustomercase, "关系户"}});
    auto& nanny = s.cell<PLUpdateCIFSwitcherLikedTableViewCell>(s.rowOf("家庭保姆情况"));
    EXPECT_EQ(nanny.switcherLeftLabel().text(), "有保姆");
    EXPECT_EQ(nanny.signButtons()[0]->isSelected(), c.left);
    EXPECT_EQ(nanny.signButtons()[1]->isSelected(), c.right);
    // The marks row is reached by its fixed place, 6, and not by a title. Its left mark is on in
    // each case because 关系户 is always loaded, which shows that the marks are read independently.
    auto& marks = s.cell<PLUpdateCIFBigTagMapSelectorTableViewCell>(6);
    EXPECT_TRUE(marks.leftButton().isSelected());
    EXPECT_EQ(marks.middleButton().isSelected(), c.middle);
    EXPECT_FALSE(marks.rightButton().isSelected());
  }
}

TEST(PLMissionProcessReportUpdateCIFRows, TheCharacterRowChoosesItsStoredValues) {
  FormScene s;
  // The stored text is split at the comma into two chosen chips, while the row still offers all
  // four allowed values. This row cannot be folded, so its chips show straight away and the
  // triangle is hidden.
  s.load({{Tag::Charactercase, "开朗,细心"}});
  auto& row = s.tags("性格特征");
  EXPECT_EQ(row.collectionView().currentArray(), (Texts{"开朗", "细心"}));
  EXPECT_EQ(row.tagArray(), allowedValues().at(Tag::Charactercase));
  EXPECT_FALSE(s.h.isVisible(&row.foldButton()));
}

TEST(PLMissionProcessReportUpdateCIFRows, AddressRowsShowTheChosenPathOrTheLoadedParts) {
  struct Case {
    const char* name;
    Tags loaded;
    Texts steps;  // none: nothing chosen
    const char* shown;
  };
  // The parts are joined by line breaks and missing ones leave no blank line. 暂不选择 ends a path
  // without adding a part, so 广东省 followed by it shows two lines. A municipality appears twice, as
  // province and as city, and an abroad path shows the country alone.
  const std::vector<Case> cases = {
      {"loaded parts, line-fed",
       {{Tag::Current_Countrycase, "中国大陆"},
        {Tag::Current_Provincecase, "广东省"},
        {Tag::Current_Citycase, "广州市"}},
       {},
       "中国大陆\n广东省\n广州市"},
      {"nothing loaded", {}, {}, "请选择"},
      {"a home path ending in a no-choice city",
       {{Tag::Current_Countrycase, "中国大陆"}},
       {"广东省", "暂不选择"},
       "中国大陆\n广东省"},
      {"a whole home path", {}, {"广东省", "广州市", "天河区"}, "中国大陆\n广东省\n广州市\n天河区"},
      {"a municipality's district",
       {},
       {"北京市", "北京市", "东城区"},
       "中国大陆\n北京市\n北京市\n东城区"},
      {"a city its province governs, which lists no district",
       {},
       {"湖北省", "仙桃市", "暂不选择"},
       "中国大陆\n湖北省\n仙桃市"},
      {"an abroad path", {}, {"海外国家/地区", "日本"}, "日本"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormScene s;
    s.load(c.loaded);
    // Without steps the chooser is never opened, so the row shows what was loaded.
    if (!c.steps.empty()) s.chooseAddress("现居住地", c.steps);
    EXPECT_EQ(s.select("现居住地").contentLabel().text(), c.shown);
  }
}

TEST(PLMissionProcessReportUpdateCIFRows, TheLastRowLetsThePreferencesReachTheTop) {
  FormScene s;
  s.load({});
  auto& last = s.cell<PLNothingTableViewCell>(s.form->bjmfch() - 1);
  // 178 is four folded preference rows of 44.5 each. The spacer fills the rest of the table's
  // height, which gives those rows enough room below them to scroll to the top.
  EXPECT_DOUBLE_EQ(last.nothingHeight(), s.table().bounds().height() - 178);
  EXPECT_DOUBLE_EQ(
      s.table().rectForRowAtIndexPath(ui::IndexPath::forRow(s.form->bjmfch() - 1, 0)).height(),
      s.table().bounds().height() - 178);
}

// ---- editing ----

TEST(PLMissionProcessReportUpdateCIFRows, PickedValuesClearWhatTheyRuleOut) {
  struct Case {
    const char* name;
    Tags loaded;
    const char* row;
    std::optional<std::string> value;  // none: the first allowed value
    const char* stored;
    Tag dependent;
    const char* dependentValue;
    const char* dependentRow;
    bool dependentShown;
  };
  // Most cases empty the dependent value along with hiding its row. 无 among the children is
  // different: it is stored as an empty value and hides the education row but leaves 小学 in place,
  // while 无小孩 is stored as it is and empties it. Marrying again brings the job row back with its
  // prompt. The last case has no dependent row and names its own row instead.
  const std::vector<Case> cases = {
      {"unmarried",
       {{Tag::MaritalStatuscase, "已婚"}, {Tag::SpouseJobcase, "教师"}},
       "婚姻状况",
       "未婚",
       "未婚",
       Tag::SpouseJobcase,
       "",
       "配偶职业",
       false},
      {"married again",
       {{Tag::MaritalStatuscase, "未婚"}, {Tag::SpouseJobcase, ""}},
       "婚姻状况",
       "已婚",
       "已婚",
       Tag::SpouseJobcase,
       "",
       "配偶职业",
       true},
      {"no children through 无",
       {{Tag::ChildrenNumbercase, "一个"}, {Tag::ChildEducationStagecase, "小学"}},
       "子女数",
       "无",
       "",
       Tag::ChildEducationStagecase,
       "小学",
       "子女教育阶段",
       false},
      {"no children",
       {{Tag::ChildrenNumbercase, "一个"}, {Tag::ChildEducationStagecase, "小学"}},
       "子女数",
       "无小孩",
       "无小孩",
       Tag::ChildEducationStagecase,
       "",
       "子女教育阶段",
       false},
      {"no car",
       {{Tag::VehicleNumbercase, "一辆"}, {Tag::VehicleGradecase, "豪华"}},
       "名下车辆数",
       "无车",
       "无车",
       Tag::VehicleGradecase,
       "",
       "名下车辆档次",
       false},
      {"no pet",
       {{Tag::TherePetscase, "养狗"}, {Tag::PetTypecase, "狗"}},
       "家有宠物情况",
       "没有养宠物",
       "没有养宠物",
       Tag::PetTypecase,
       "",
       "宠物类型",
       false},
      {"the wheel starts on the first value whatever the row holds",
       {{Tag::Nationcase, "回族"}},
       "民族",
       std::nullopt,
       "汉族",
       Tag::Nationcase,
       "汉族",
       "民族",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormScene s;
    s.load(c.loaded);
    // Without a value the wheel is not turned, so confirming takes the first one: the row holding
    // 回族 ends up with 汉族.
    s.pick(c.row, c.value);
    // The row is looked up after the pick, because rows may have come or gone by then, and its
    // first tag is the one the pick writes.
    EXPECT_EQ(s.form->tagValue(s.form->rows()[static_cast<size_t>(s.rowOf(c.row))].tags.front()),
              c.stored);
    EXPECT_EQ(s.form->tagValue(c.dependent), c.dependentValue);
    EXPECT_EQ(s.hasRow(c.dependentRow), c.dependentShown);
    // A dependent row that has just come back must show its prompt. The case that names its own
    // row is left out, as that row shows the picked value.
    if (c.dependentShown && std::string(c.dependentRow) != c.row)
      EXPECT_EQ(s.select(c.dependentRow).contentLabel().text(), "请选择");
  }
}

TEST(PLMissionProcessReportUpdateCIFRows, APickerWithoutValuesSaysSoAndStoresNothing) {
  FormScene s;
  // 本科 is loaded for a tag that has no allowed values. The picker still opens, empty, along with
  // the toast, and after confirming the tag reads as empty.
  s.load({{Tag::Schoolingcase, "本科"}});
  s.h.tap(&s.select("学历").contentButton());
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "数据为空");
  ASSERT_NE(s.picker(), nullptr);
  EXPECT_TRUE(s.picker()->contentAray().empty());
  s.h.tap(&s.picker()->confirmButton());
  s.h.advance(0.5);
  EXPECT_EQ(s.form->tagValue(Tag::Schoolingcase), "");
  EXPECT_EQ(s.select("学历").contentLabel().text(), "请选择");
}

TEST(PLMissionProcessReportUpdateCIFRows, TheEldersSwitcherBringsAndClearsTheirHealth) {
  FormScene s;
  s.load({{Tag::ThereTheOldcase, "有老人"}, {Tag::TheOldHealthcase, "健朗"}});
  // Finds the row by title on each call, since an earlier tap may have moved it. Side 0 is the
  // left option and side 1 the right.
  auto tapSide = [&](const char* title, size_t side) {
    auto& row = s.cell<PLUpdateCIFSwitcherLikedTableViewCell>(s.rowOf(title));
    s.h.tap(row.clikeCoverButtons()[side].get());
    s.h.pump();
  };
  // Choosing the right side does two things at once: it stores 无老人 and empties the health value,
  // so the health row goes.
  tapSide("家庭老人情况", 1);
  EXPECT_EQ(s.form->tagValue(Tag::ThereTheOldcase), "无老人");
  EXPECT_EQ(s.form->tagValue(Tag::TheOldHealthcase), "");
  EXPECT_FALSE(s.hasRow("老人身体状况"));

  tapSide("家庭老人情况", 0);
  ASSERT_TRUE(s.hasRow("老人身体状况"));
  // The row comes back blank: 健朗 was emptied with the row and is not restored, so neither side is
  // marked until one is tapped.
  auto& health = s.cell<PLUpdateCIFSwitcherLikedTableViewCell>(s.rowOf("老人身体状况"));
  EXPECT_FALSE(health.signButtons()[0]->isSelected());
  EXPECT_FALSE(health.signButtons()[1]->isSelected());
  tapSide("老人身体状况", 1);
  EXPECT_EQ(s.form->tagValue(Tag::TheOldHealthcase), "需照顾");
  tapSide("家庭保姆情况", 0);
  EXPECT_EQ(s.form->tagValue(Tag::ThereNannycase), "有保姆");
}

TEST(PLMissionProcessReportUpdateCIFRows, EachMarkTapWritesItsOwnTag) {
  // A tap turns the mark on and writes its positive text; the next writes the negative text, such
  // as 非关系户, and not an empty value. Only turning a mark on shows a toast.
  struct Case {
    size_t button;
    Tag tag;
    const char* on;
    const char* off;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {0, Tag::IsOldCustomercase, "关系户", "非关系户", "‘关系户’ 已选中"},
      {1, Tag::IsSameJobcase, "同行", "非同行", "同行’ 已选中"},
      {2, Tag::IsOpinionLeadercase, "意见领袖", "非意见领袖", "‘意见领袖’ 已选中"},
  };
  // After each tap the two other tags must still be empty, which would catch a mark writing into
  // its neighbour's tag.
  const Tag all[] = {Tag::IsOldCustomercase, Tag::IsSameJobcase, Tag::IsOpinionLeadercase};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.on);
    FormScene s;
    s.load({});
    // Fetches the button anew for both taps, because the first one may have made the table reload
    // the row.
    auto button = [&]() -> ui::Button& {
      auto& marks = s.cell<PLUpdateCIFBigTagMapSelectorTableViewCell>(6);
      return c.button == 0   ? marks.leftButton()
             : c.button == 1 ? marks.middleButton()
                             : marks.rightButton();
    };
    s.h.tap(&button());
    s.h.pump();
    EXPECT_EQ(s.form->tagValue(c.tag), c.on);
    for (Tag other : all)
      if (other != c.tag) EXPECT_EQ(s.form->tagValue(other), "");
    EXPECT_EQ(s.h.toast(), c.toast);
    // The first toast has to be gone before the second tap, otherwise it could be mistaken for one
    // shown on turning the mark off.
    s.h.advance(1.5);
    EXPECT_FALSE(s.h.toastVisible());

    s.h.tap(&button());
    s.h.pump();
    EXPECT_EQ(s.form->tagValue(c.tag), c.off);
    EXPECT_FALSE(s.h.toastVisible());
    for (Tag other : all)
      if (other != c.tag) EXPECT_EQ(s.form->tagValue(other), "");
  }
}

TEST(PLMissionProcessReportUpdateCIFRows, AChosenAddressWritesItsFourTags) {
  // A whole address already held, which a shorter choice must overwrite so that no old city or
  // district is left behind it.
  const Tags earlier = {{Tag::Current_Countrycase, "中国大陆"},
                        {Tag::Current_Provincecase, "北京市"},
                        {Tag::Current_Citycase, "北京市"},
                        {Tag::Current_Areacase, "东城区"}};
  struct Case {
    const char* name;
    const char* row;
    Tags loaded;
    Texts steps;
    Texts country_province_city_area;
    // Reading a tag gives an empty text both when it is absent and when it is stored empty, so
    // this tells the two apart. Stopping at a province empties a district that was held but adds
    // none where there was none. An abroad choice stores an empty district even on a blank
    // customer.
    bool areaStored;  // whether the district tag exists afterwards
  };
  const std::vector<Case> cases = {
      {"abroad", "现居住地", earlier, {"海外国家/地区", "日本"}, {"日本", "", "", ""}, true},
      {"a province without a city, over a whole address",
       "现居住地",
       earlier,
       {"广东省", "暂不选择"},
       {"中国大陆", "广东省", "", ""},
       true},
      {"a city without a district",
       "现居住地",
       earlier,
       {"广东省", "广州市", "暂不选择"},
       {"中国大陆", "广东省", "广州市", ""},
       true},
      {"a whole address",
       "现居住地",
       {},
       {"广东省", "广州市", "天河区"},
       {"中国大陆", "广东省", "广州市", "天河区"},
       true},
      {"no city where none was held",
       "现居住地",
       {},
       {"广东省", "暂不选择"},
       {"中国大陆", "广东省", "", ""},
       false},
      {"the work address", "工作地", {}, {"海外国家/地区", "美国"}, {"美国", "", "", ""}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormScene s;
    s.load(c.loaded);
    s.chooseAddress(c.row, c.steps);
    // Home and work addresses have four tags each, and the row's title decides which four are
    // checked.
    const bool home = std::string(c.row) == "现居住地";
    const Tag tags[] = {
        home ? Tag::Current_Countrycase : Tag::Workplace_Countrycase,
        home ? Tag::Current_Provincecase : Tag::Workplace_Provincecase,
        home ? Tag::Current_Citycase : Tag::Workplace_Citycase,
        home ? Tag::Current_Areacase : Tag::Workplace_Areacase,
    };
    for (size_t i = 0; i < 4; ++i)
      EXPECT_EQ(s.form->tagValue(tags[i]), c.country_province_city_area[i]) << i;
    bool areaStored = false;
    // Looks through the stored tags themselves, as the form's reading would hide the difference
    // between an absent tag and an empty one.
    for (const auto& tag : s.form->handel()->customerLastInfos().front()->tagData)
      if (tag->tagId == tagIdText(tags[3])) areaStored = true;
    EXPECT_EQ(areaStored, c.areaStored);
  }
}

TEST(PLMissionProcessReportUpdateCIFRows, AnAddressInAnyProvinceIsChosenShownAndSaved) {
  FormScene s;
  s.form->setSubmitButtonTitle("保存");
  s.load({});
  s.chooseAddress("现居住地", {"山西省", "太原市", "小店区"});
  EXPECT_EQ(s.select("现居住地").contentLabel().text(), "中国大陆\n山西省\n太原市\n小店区");

  // The reply has to be ready before the tap, because the tap is what sends the save.
  s.h.backend.reply("app/base/visitCust/setObjTagsByCustomerId", R"({"success":1,"result":null})");
  s.h.tap(s.form->submitButton());
  ASSERT_TRUE(s.waitFor(
      [&] { return !s.h.backend.requests("app/base/visitCust/setObjTagsByCustomerId").empty(); }));
  const auto sent = s.h.backend.lastRequest("app/base/visitCust/setObjTagsByCustomerId");
  ASSERT_TRUE(sent);
  // The whole map is compared, so an extra tag in the request fails the test just as a missing one
  // does. The customer started blank, which leaves the four address tags as all there is to save.
  const os::Value body = sent->json();
  std::map<std::string, std::string> saved;
  for (const auto& tag : body["objTagSetData"][0]["tagData"])
    saved[tag["tagId"].get<std::string>()] = tag["tagValue"].get<std::string>();
  EXPECT_EQ(saved, (std::map<std::string, std::string>{
                       {tagIdText(Tag::Current_Countrycase), "中国大陆"},
                       {tagIdText(Tag::Current_Provincecase), "山西省"},
                       {tagIdText(Tag::Current_Citycase), "太原市"},
                       {tagIdText(Tag::Current_Areacase), "小店区"},
                   }));
  // Lets the answer to the save be handled while the form and its scene still exist.
  s.settle();
  s.h.advance(1);
}

TEST(PLMissionProcessReportUpdateCIFRows, TheChooserStartsFromThePreviousChoice) {
  FormScene s;
  s.load({});
  s.chooseAddress("现居住地", {"广东省", "广州市", "天河区"});
  s.h.tap(&s.select("现居住地").contentButton());
  s.h.pump();
  auto* chooser = s.h.find<PLAddressSelectionPopView>();
  ASSERT_NE(chooser, nullptr);
  // The four entries run country, province, city, district, so index 3 is the district. The size
  // is asserted first because that index is read next.
  ASSERT_EQ(chooser->resultArray().size(), 4u);
  EXPECT_EQ(chooser->resultArray()[3]->name, "天河区");
}

TEST(PLMissionProcessReportUpdateCIFRows, ChipsStoreTheChoiceJoinedByCommas) {
  FormScene s;
  s.load({{Tag::Charactercase, "开朗"}});
  // Unchoosing the only chip leaves the "any" value, never an empty one.
  auto& character = s.tags("性格特征");
  // 开朗 is the first allowed value, so chip 0 is the one that was chosen, and the tap unchooses it.
  s.h.tapItem(&character.collectionView(), ui::IndexPath::forItem(0, 0));
  s.h.pump();
  EXPECT_EQ(s.form->tagValue(Tag::Charactercase), "不限");

  auto& hobbies = s.tags("兴趣爱好");
  // A folded preference row is given no chips, so it has to be opened before any can be tapped.
  s.h.tap(&hobbies.foldButton());
  s.h.pump();
  auto& open = s.tags("兴趣爱好");
  ASSERT_EQ(open.tagArray().size(), 9u);
  // The stored text follows the tapping order and not the grid: chips 2, 0 and 4 give 摄影,读书,音乐.
  // The row is fetched again for each tap, since storing a choice may reload it.
  for (int64_t i : {2, 0, 4}) {
    s.h.tapItem(&s.tags("兴趣爱好").collectionView(), ui::IndexPath::forItem(i, 0));
    s.h.pump();
  }
  EXPECT_EQ(s.form->tagValue(Tag::Hobbycase), "摄影,读书,音乐");
}

TEST(PLMissionProcessReportUpdateCIFRows, FoldingAPreferenceSizesTheLastRow) {
  struct Case {
    const char* row;
    // The index into hobbyPartHeights(), which has its own order: 兴趣爱好 comes last there, at 3.
    size_t position;
    size_t values;
    double open;
  };
  // A folded row is 44.5 high. Nine values add three lines of chips, 57 for the first and 42 for
  // each further one, which makes 185.5; seven add two lines and make 143.5. With no values,
  // opening leaves the height at 44.5.
  const std::vector<Case> cases = {
      {"兴趣爱好", 3, 9, 185.5},
      {"娱乐休闲", 0, 8, 185.5},
      {"运动偏好", 1, 7, 143.5},
      {"教育培训", 2, 0, 44.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    FormScene s;
    s.load({});
    // Checks the number of values first, as the expected heights hold only for these counts.
    EXPECT_EQ(
        s.form->tagOptions(s.form->rows()[static_cast<size_t>(s.rowOf(c.row))].tags.front()).size(),
        c.values);
    s.h.tap(&s.tags(c.row).foldButton());
    s.h.pump();
    EXPECT_DOUBLE_EQ(s.form->hobbyPartHeights()[c.position], c.open);
    EXPECT_EQ(s.tags(c.row).tagArray().size(), c.values) << "the open row shows its values";
    const int64_t last = s.form->bjmfch() - 1;
    auto& spacer = s.cell<PLNothingTableViewCell>(last);
    // Three rows stay folded and one is open, so the spacer gives up what the open row gained. For
    // 兴趣爱好 it is the table's height less 133.5 and 185.5, which is 319.
    EXPECT_DOUBLE_EQ(spacer.nothingHeight(), s.table().bounds().height() - 3 * 44.5 - c.open);
    s.h.tap(&s.tags(c.row).foldButton());
    s.h.pump();
    EXPECT_DOUBLE_EQ(s.form->hobbyPartHeights()[c.position], 44.5);
    // Folding takes the chips away from the row again and does not merely hide them behind a
    // smaller height.
    EXPECT_TRUE(s.tags(c.row).tagArray().empty());
  }
}

TEST(PLMissionProcessReportUpdateCIFRows, APickerOutlivingItsFormDoesNothing) {
  FormScene s;
  s.load({});
  s.h.tap(&s.select("民族").contentButton());
  s.h.pump();
  auto* picker = s.picker();
  ASSERT_NE(picker, nullptr);
  // Watches the form without keeping it alive. The handle is held separately, so the customer's
  // tags can still be read after the form has gone.
  std::weak_ptr<Form> gone = s.form;
  auto handle = s.form->handel();
  s.nav->popToRootViewController(false);
  s.form.reset();
  // The stack keeps the screen it popped last until the next pop.
  s.push(std::make_shared<ui::ViewController>());
  s.nav->popViewController(false);
  s.h.pump();
  // The rest proves something only if the form is really gone, so the test stops here if anything
  // still holds it.
  ASSERT_TRUE(gone.expired());
  s.h.tap(&picker->confirmButton());
  s.h.advance(0.5);
  // The customer was loaded blank. With the form alive, confirming would have written the first
  // value, 汉族; here no tag may be added.
  EXPECT_EQ(handle->customerLastInfos().front()->tagData.size(), 0u);
}

}  // namespace
