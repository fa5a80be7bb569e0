// The address chooser as the customer form opens it: the four area tables, show, a result block,
// then the path chosen before; a person taps choices, path rows, the tabs and "取消".
#include "customers/info_file/address/PLAddressSelectionPopView.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "customers/info_file/PLUpdateCIFInfoHandle.h"
#include "customers/info_file/address/PLAddressListTableViewCell.h"
#include "customers/info_file/address/PLAddressResultTableViewCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Value.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Names = std::vector<std::string>;
using Addresses = PLAddressSelectionPopView::Addresses;

// Two provinces; Guangdong has enough cities for its list to scroll.
os::Value areaTables(const char* which) {
  // The argument is compared as a std::string because == on the bare pointer would compare
  // addresses. A name other than the two tested here falls through to the districts.
  if (std::string(which) == "province")
    return os::parseJSON(R"({"list":[{"name":"北京市","code":"110000"},
                                     {"name":"广东省","code":"440000"}]})")
        .value();
  if (std::string(which) == "cities") {
    os::Value list = os::parseJSON(R"([
        {"name":"北京城区","code":"110100","provinceCode":"110000"},
        {"name":"广州市","code":"440100","provinceCode":"440000"},
        {"name":"深圳市","code":"440300","provinceCode":"440000"},
        {"name":"珠海市","code":"440400","provinceCode":"440000"}])")
                         .value();
    // Adds 18 cities, 粤城5 to 粤城22, with codes following the number: 粤城12 gets 440000 + 12 * 100 =
    // 441200. With the three named above, Guangdong has 21 cities.
    for (int i = 5; i <= 22; ++i)
      list.push_back(os::Value{{"name", "粤城" + std::to_string(i)},
                               {"code", std::to_string(440000 + i * 100)},
                               {"provinceCode", "440000"}});
    // Wrapped under "list" so that this table has the same shape as the two parsed from literals.
    return os::Value{{"list", list}};
  }
  // 飞地区's province is in no table.
  return os::parseJSON(R"({"list":[
      {"name":"天河区","code":"440106","cityCode":"440100","provinceCode":"440000"},
      {"name":"越秀区","code":"440104","cityCode":"440100","provinceCode":"440000"},
      {"name":"飞地区","code":"449901","cityCode":"440100","provinceCode":"990000"},
      {"name":"南山区","code":"440305","cityCode":"440300","provinceCode":"440000"},
      {"name":"香洲区","code":"440402","cityCode":"440400","provinceCode":"440000"}]})")
      .value();
}

// One chooser in its own window with its own tables. The readers take what is on screen or in the
// chooser at the moment of the call, so read again after each tap.
struct AddressScene : WidgetScene {
  std::shared_ptr<PLUpdateCIFInfoHandle> tables = std::make_shared<PLUpdateCIFInfoHandle>();
  std::shared_ptr<PLAddressSelectionPopView> chooser;
  // Gains one entry each time the result block runs, so its size also shows whether a path was
  // reported twice or not at all.
  std::vector<Addresses> finished;

  AddressScene() {
    // Filled on construction, since both path() and open() read the arrays of this handle.
    tables->dealLocalDataArray(areaTables("province"), areaTables("cities"), areaTables("areas"));
  }

  // The entries of a path given by names: the head, then the tables' own records by level; a
  // placeholder is a new record of its name.
  Addresses path(const Names& names) const {
    Addresses out;
    // The first name alone decides which tables serve the rest: after the abroad head, each later
    // name is sought among the countries.
    const bool abroad = !names.empty() && names.front() == PLAddressSelectionAbroadName;
    for (size_t i = 0; i < names.size(); ++i) {
      const auto& name = names[i];
      // One branch is a temporary, so the whole expression yields a temporary list, which this
      // reference keeps alive for the pass. The shared pointers in it still point to the tables'
      // own records. The head gets an empty list and therefore always becomes a new record without
      // a code.
      const Addresses& table = i == 0   ? Addresses{}
                               : abroad ? tables->abroadArray()
                               : i == 1 ? tables->provincesArray()
                               : i == 2 ? tables->citiesArray()
                                        : tables->areasArray();
      std::shared_ptr<PLAddressModel> found;
      for (const auto& entry : table) {
        // The order of the tests matters: out[1] and out[2] are read only once the path is long
        // enough to hold them. 广州市 fits under 广东省 because its provinceCode 440000 equals the
        // province's code, and 天河区 fits under 广州市 through 440100.
        const bool underPrevious =
            i < 2 || abroad ||
            (i == 2 ? entry->provinceCode == out[1]->code : entry->cityCode == out[2]->code);
        if (entry->name == name && underPrevious) {
          found = entry;
          break;
        }
      }
      // Reached by the head, by prompts such as "选择城市" and by "暂不选择", none of which is in a table.
      if (!found) {
        found = std::make_shared<PLAddressModel>();
        found->name = name;
      }
      out.push_back(found);
    }
    return out;
  }

  // Opens as the form does; `withoutCity` leaves one city out of the tables handed over.
  void open(const Names& opening, const std::string& withoutCity = "") {
    // The order is that of the form: tables first, then show, then the block, and the earlier path
    // last, when the chooser already has everything the path refers to.
    chooser = PLAddressSelectionPopView::initWithFrame();
    chooser->setAbroadArray(tables->abroadArray());
    chooser->setProvincesArray(tables->provincesArray());
    // Only the chooser's copy of the list loses the city. path() still searches the full tables,
    // so an opening path can hold a city that the chooser itself cannot find.
    Addresses cities;
    for (const auto& city : tables->citiesArray())
      if (city->name != withoutCity) cities.push_back(city);
    chooser->setCitiesArray(cities);
    chooser->setAreasArray(tables->areasArray());
    chooser->show();
    // The block holds a plain pointer to this scene, so the scene must stay in place for as long
    // as the chooser can report.
    chooser->setResultBlock([this](const Addresses& p) { finished.push_back(p); });
    chooser->setResultArray(path(opening));
    h.pump();
  }

  // Tests membership of the window, not opacity: a sheet that is fading out still counts as shown
  // until it is removed.
  bool shown() const { return chooser->window() == h.window.get(); }

  // A null entry and a record without a name both read as "", which is how an empty province
  // record appears in an expected path.
  static std::string nameOf(const std::shared_ptr<PLAddressModel>& entry) {
    return entry && entry->name ? *entry->name : "";
  }
  static Names names(const Addresses& list) {
    Names out;
    for (const auto& entry : list) out.push_back(nameOf(entry));
    return out;
  }

  // The path rows a person sees; empty while the path list is hidden.
  std::vector<PLAddressResultTableViewCell*> pathRows() {
    // The cast gives null for a cell of another class and the callers dereference it, so the path
    // list may hold only result cells.
    std::vector<PLAddressResultTableViewCell*> out;
    if (!h.isVisible(&chooser->resultlistView())) return out;
    for (auto* cell : chooser->resultlistView().visibleCells())
      out.push_back(dynamic_cast<PLAddressResultTableViewCell*>(cell));
    return out;
  }
  Names pathNames() {
    Names out;
    for (auto* row : pathRows()) out.push_back(row->titleLabel().text());
    return out;
  }
  // The rows whose name is green.
  std::vector<int> greenRows() {
    // Indexes count visible cells from the top. They equal the path's rows only while the first
    // row is in view.
    std::vector<int> out;
    auto rows = pathRows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->titleLabel().textColor() == PLColorFromHex("#00BA91"))
        out.push_back(static_cast<int>(i));
    return out;
  }
  // Covers just the cells on screen, so ticked() misses a mark on a row scrolled out of sight,
  // whereas choices() reads the complete list behind the table.
  std::vector<PLAddressListTableViewCell*> choiceRows() {
    std::vector<PLAddressListTableViewCell*> out;
    for (auto* cell : chooser->dataListView().visibleCells())
      out.push_back(dynamic_cast<PLAddressListTableViewCell*>(cell));
    return out;
  }
  Names choices() { return names(chooser->currentArray()); }
  Names ticked() {
    Names out;
    for (auto* row : choiceRows())
      if (h.isVisible(&row->imageMark())) out.push_back(row->titleLabel().text());
    return out;
  }
  std::string header() {
    // Scrolled away with the list, it shows what it would on scrolling back.
    auto& list = chooser->dataListView();
    // Owns a header built on the spot. It is declared outside the if because view is a raw pointer
    // that would otherwise dangle before the label is read.
    std::shared_ptr<ui::View> made;
    auto* view = list.headerViewForSection(0);
    if (!view) view = (made = chooser->viewForHeaderInSection(list, 0)).get();
    if (!view) return "(none)";
    auto* label = view->findView(
        [](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
    return label ? static_cast<ui::Label*>(label)->text() : "(none)";
  }

  // Finds the row by name on the level now open; row i of the table stands for entry i of the
  // current array.
  void tapChoice(const std::string& name) {
    const auto& list = chooser->currentArray();
    for (size_t i = 0; i < list.size(); ++i)
      if (nameOf(list[i]) == name) {
        // The tap may replace the very array that list refers to, so the function returns right
        // after it and does not go on with the loop.
        h.tapRow(&chooser->dataListView(), ui::IndexPath::forRow(static_cast<int64_t>(i), 0));
        h.pump();
        return;
      }
    // Records a failure without stopping the test, so the later checks still run against the
    // unchanged level.
    ADD_FAILURE() << name << " is not listed";
  }
  // Rows are counted from the head: 0 is the country or abroad entry, 1 the province, 2 the city
  // and 3 the district.
  void tapPathRow(int64_t row) {
    h.tapRow(&chooser->resultlistView(), ui::IndexPath::forRow(row, 0));
    h.pump();
  }
  void tapTab(const std::string& title) {
    h.tap(h.button(title));
    h.pump();
  }
};

// Choice and Tab use name, PathRow uses row; the field a kind does not need keeps its blank value.
struct Action {
  enum Kind { Choice, PathRow, Tab, Cancel, Dimmed } kind;
  std::string name;
  int64_t row = 0;
};
Action choose(std::string name) {
  return {Action::Choice, std::move(name)};
}
Action pathRow(int64_t row) {
  return {Action::PathRow, "", row};
}
Action tab(std::string title) {
  return {Action::Tab, std::move(title)};
}

// What a person sees after the steps: the chooser's state while open, or the handed-back path.
struct Expect {
  std::string header;
  Names path;  // the rows of the path list; empty: hidden
  std::vector<int> green;
  Names firstChoices;  // the list begins with these
  Names ticked;
  // When set, only the handed-back path and the fade-out are checked and the fields above are not
  // compared, which is why those cases leave them blank.
  std::optional<Names> finished;
};

// Each case opens the chooser with a path, performs its taps and checks either the level left open
// or the path reported. A path is finished by a country abroad, a district or "暂不选择"; a province
// or a city with districts only opens the next level.
TEST(PLAddressSelectionPopView, ChoosingLevelByLevelWalksThePath) {
  struct Case {
    const char* name;
    Names opening;
    std::vector<Action> steps;
    Expect expect;
    std::string withoutCity = "";  // a city left out of the tables handed over
  };
  const Names provinces{"北京市", "广东省"};
  // The first five of 22 rows: "暂不选择" comes from the chooser, not from the tables, and stands
  // ahead of the 21 cities. The provinces have no such row.
  const Names gdCities{"暂不选择", "广州市", "深圳市", "珠海市", "粤城5"};
  // The two cases with gaps in the tables end differently. With 珠海市 left out, tapping 香洲区 reports
  // nothing and the level stays open. 飞地区 does finish, but its province reads "" although 广东省 was
  // tapped, because its provinceCode 990000 matches no province. In the 粤城12 case the blank
  // firstChoices compares nothing; the tick is what counts there.
  const std::vector<Case> cases = {
      {"an empty path", {}, {}, {"选择省份/地区", {}, {}, provinces, {}, std::nullopt}},
      {"a province",
       {},
       {choose("广东省")},
       {"选择城市", {"中国大陆", "广东省", "选择城市"}, {}, gdCities, {}, std::nullopt}},
      {"a province without a city",
       {},
       {choose("广东省"), choose("暂不选择")},
       {"", {}, {}, {}, {}, Names{"中国大陆", "广东省", "暂不选择"}}},
      {"a city, then a district",
       {},
       {choose("广东省"), choose("广州市"), choose("天河区")},
       {"", {}, {}, {}, {}, Names{"中国大陆", "广东省", "广州市", "天河区"}}},
      {"a city without a district",
       {},
       {choose("广东省"), choose("深圳市"), choose("暂不选择")},
       {"", {}, {}, {}, {}, Names{"中国大陆", "广东省", "深圳市", "暂不选择"}}},
      {"the province row of a path to a district",
       {"中国大陆", "广东省", "粤城12", "选择地区"},
       {pathRow(1)},
       {"选择城市",
        {"中国大陆", "广东省", "粤城12", "选择地区"},
        {1},
        {},
        {"粤城12"},
        std::nullopt}},
      {"the placeholder row",
       {"中国大陆", "广东省", "广州市", "选择地区"},
       {pathRow(3)},
       {"选择地区",
        {"中国大陆", "广东省", "广州市", "选择地区"},
        {},
        {"暂不选择", "天河区"},
        {},
        std::nullopt}},
      {"the head row",
       {"中国大陆", "广东省", "广州市", "天河区"},
       {pathRow(0)},
       {"选择省份/地区", {}, {}, provinces, {}, std::nullopt}},
      {"the head row, then a new province",
       {"中国大陆", "广东省", "选择城市"},
       {pathRow(0), choose("北京市")},
       {"选择城市",
        {"中国大陆", "北京市", "选择城市"},
        {},
        {"暂不选择", "北京城区"},
        {},
        std::nullopt}},
      {"the city row, then another district",
       {"中国大陆", "广东省", "广州市", "天河区"},
       {pathRow(2), choose("越秀区")},
       {"", {}, {}, {}, {}, Names{"中国大陆", "广东省", "广州市", "越秀区"}}},
      {"a country abroad",
       {},
       {tab("海外国家/地区"), choose("日本")},
       {"", {}, {}, {}, {}, Names{"海外国家/地区", "日本"}}},
      {"back from abroad to the country",
       {},
       {tab("海外国家/地区"), tab("中国大陆")},
       {"选择省份/地区", {}, {}, provinces, {}, std::nullopt}},
      {"reopened abroad",
       {"海外国家/地区", "日本"},
       {},
       {"选择国家/地区", {"海外国家/地区", "日本"}, {}, {"新加坡", "美国"}, {}, std::nullopt}},
      {"reopened abroad, head row",
       {"海外国家/地区", "日本"},
       {pathRow(0)},
       {"选择国家/地区", {}, {}, {"新加坡", "美国"}, {}, std::nullopt}},
      {"reopened with a district",
       {"中国大陆", "广东省", "深圳市", "南山区"},
       {},
       {"选择地区",
        {"中国大陆", "广东省", "深圳市", "南山区"},
        {3},
        {"暂不选择", "南山区"},
        {"南山区"},
        std::nullopt}},
      {"reopened without a city",
       {"中国大陆", "广东省", "暂不选择"},
       {},
       {"选择城市", {"中国大陆", "广东省", "暂不选择"}, {2}, gdCities, {"暂不选择"}, std::nullopt}},
      {"a district whose city is missing",
       {"中国大陆", "广东省", "珠海市", "选择地区"},
       {choose("香洲区")},
       {"选择地区",
        {"中国大陆", "广东省", "珠海市", "选择地区"},
        {},
        {"暂不选择", "香洲区"},
        {},
        std::nullopt},
       "珠海市"},
      {"a district whose province is missing",
       {},
       {choose("广东省"), choose("广州市"), choose("飞地区")},
       {"", {}, {}, {}, {}, Names{"中国大陆", "", "广州市", "飞地区"}}},
      {"a one-entry path",
       {"中国大陆"},
       {},
       {"选择省份/地区", {"中国大陆"}, {}, provinces, {}, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so neither the level nor the reported paths carry over.
    AddressScene s;
    s.open(c.opening, c.withoutCity);
    for (const auto& step : c.steps) {
      switch (step.kind) {
        case Action::Choice:
          s.tapChoice(step.name);
          break;
        case Action::PathRow:
          s.tapPathRow(step.row);
          break;
        case Action::Tab:
          s.tapTab(step.name);
          break;
        default:
          break;
      }
    }
    if (c.expect.finished) {
      // Must be the ASSERT form: front() on an empty vector is undefined, and this leaves the test
      // before it is reached.
      ASSERT_EQ(s.finished.size(), 1u);
      EXPECT_EQ(AddressScene::names(s.finished.front()), *c.expect.finished);
      // The fade lasts 0.2 seconds, after which the chooser has left the window.
      s.h.advance(0.2);
      EXPECT_FALSE(s.shown()) << "fades out after a finished choice";
      continue;
    }
    EXPECT_TRUE(s.finished.empty());
    EXPECT_TRUE(s.shown());
    EXPECT_EQ(s.header(), c.expect.header);
    EXPECT_EQ(s.pathNames(), c.expect.path);
    EXPECT_EQ(s.greenRows(), c.expect.green);
    const Names listed = s.choices();
    // Compares a prefix. The min keeps the end iterator inside a list shorter than expected, and
    // such a list then fails on its length.
    EXPECT_EQ(Names(listed.begin(),
                    listed.begin() + std::min(listed.size(), c.expect.firstChoices.size())),
              c.expect.firstChoices);
    EXPECT_EQ(s.ticked(), c.expect.ticked);
  }
}

// Callers get the shared records themselves, not copies, apart from the head and a province that
// cannot be found.
TEST(PLAddressSelectionPopView, AFinishedPathHoldsTheTablesOwnEntries) {
  AddressScene s;
  s.open({});
  s.tapChoice("广东省");
  s.tapChoice("广州市");
  s.tapChoice("飞地区");
  ASSERT_EQ(s.finished.size(), 1u);
  const auto& p = s.finished.front();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0]->name, "中国大陆");
  EXPECT_FALSE(p[0]->code.has_value());
  // A new record to compare by content, since == on two shared pointers would only ask whether
  // they are the same object.
  auto province = std::make_shared<PLAddressModel>();
  EXPECT_EQ(p[1]->toDictionary(), province->toDictionary()) << "an empty record";
  // Pointer equality is intended here: path() returns the table's record, so a copy with equal
  // fields would fail.
  EXPECT_EQ(p[2], s.path({"中国大陆", "广东省", "广州市"})[2]);
  EXPECT_EQ(p[3]->code, "449901");
  // Searches by pointer for the same reason; the matching code above would not tell a copy from
  // the original.
  bool fromTable = false;
  for (const auto& area : s.tables->areasArray()) fromTable = fromTable || area == p[3];
  EXPECT_TRUE(fromTable);
}

TEST(PLAddressSelectionPopView, TheTabsAndThePathListFollowTheLevel) {
  struct Case {
    const char* name;
    Names opening;
    size_t selectedTab;
    // Each path row is 42 points high: two entries give 84, three give 126 and four give 168.
    double pathHeight;  // 0: hidden
  };
  const std::vector<Case> cases = {
      {"inside the country", {}, 0, 0},
      {"abroad", {"海外国家/地区", "日本"}, 1, 84},
      {"choosing a city", {"中国大陆", "广东省", "选择城市"}, 0, 126},
      {"a district", {"中国大陆", "广东省", "深圳市", "南山区"}, 0, 168},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AddressScene s;
    s.open(c.opening);
    auto& menu = s.chooser->isChinaView();
    s.h.advance(0.1);
    // Checks every tab, so a second tab left selected fails as well.
    for (size_t i = 0; i < menu.buttons().size(); ++i)
      EXPECT_EQ(menu.buttons()[i]->isSelected(), i == c.selectedTab) << i;
    EXPECT_DOUBLE_EQ(menu.line()->center().x, menu.buttons()[c.selectedTab]->frame().midX());
    auto& list = s.chooser->resultlistView();
    // Zero is a marker for a hidden list and is never measured; with the list gone, the tabs must
    // be visible.
    if (c.pathHeight == 0) {
      EXPECT_FALSE(s.h.isVisible(&list));
      EXPECT_TRUE(s.h.isVisible(s.h.button("海外国家/地区")));
      continue;
    }
    EXPECT_TRUE(s.h.isVisible(&list));
    // The tabs and the list are brought into window coordinates, since frames from different
    // parents cannot be compared directly.
    const ui::Rect tabs = menu.convertRectTo(menu.bounds(), s.h.window.get());
    const ui::Rect path = list.convertRectTo(list.bounds(), s.h.window.get());
    EXPECT_EQ(path.height(), c.pathHeight);
    EXPECT_EQ(path.y(), tabs.y() + 9) << "the tabs show only their top 9 points";
    // Starting 9 points below the top of the tabs and reaching at least their bottom, the list
    // covers the rest of them.
    EXPECT_GE(path.maxY(), tabs.maxY());
  }
}

// Going back to the province row must bring the chosen city into view, which needs a list long
// enough to scroll.
TEST(PLAddressSelectionPopView, TheChoiceIsScrolledToTheTopWhenItsLevelIsReopened) {
  AddressScene s;
  s.open({"中国大陆", "广东省", "粤城12", "选择地区"});
  s.tapPathRow(1);
  auto& list = s.chooser->dataListView();
  const auto& listed = s.chooser->currentArray();
  int64_t row = 0;
  while (row < static_cast<int64_t>(listed.size()) && *listed[row]->name != "粤城12") ++row;
  // "暂不选择" is row 0 and 粤城5 row 4, so 粤城12 is row 11. The check makes sure the choice lies far
  // enough down for the offset to mean something.
  EXPECT_GT(row, 10);
  EXPECT_DOUBLE_EQ(list.contentOffset().y,
                   list.rectForRowAtIndexPath(ui::IndexPath::forRow(row, 0)).y());
}

TEST(PLAddressSelectionPopView, OnlyCancelLeavesWithoutAPath) {
  AddressScene s;
  s.open({"中国大陆", "广东省", "广州市", "天河区"});
  EXPECT_DOUBLE_EQ(s.chooser->bgColorView().alpha(), 0.5);
  // The dimmed strip above the sheet does nothing.
  s.h.tapAt(&s.chooser->bgColorView(), {20, 20});
  // Five times the length of the fade, so a dismissal started by the tap would be over by now.
  s.h.advance(1);
  EXPECT_TRUE(s.shown());

  s.h.tap(s.h.button("取消"));
  s.h.advance(0.19);
  EXPECT_TRUE(s.shown()) << "still fading";
  // alpha() already gives the end value while the fade runs, so it cannot tell whether the sheet
  // has gone; the window can.
  EXPECT_DOUBLE_EQ(s.chooser->bgColorView().alpha(), 0);
  // Completes the 0.2 seconds, the moment at which the view is removed.
  s.h.advance(0.01);
  EXPECT_FALSE(s.shown());
  EXPECT_TRUE(s.finished.empty());
}

}  // namespace
