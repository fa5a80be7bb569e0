// The local-list chooser as a person uses it: the server lists with their marks and failures, the
// contact lists a letter screen hands over, searching by typing or by the search button, confirming
// while a search hides rows, a set-up run again on a shown screen, the footer row and closing.
#include "missions/detail/PLSelectionWithOutNetViewController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

using Chooser = PLSelectionWithOutNetViewController;
using Records = Chooser::Records;
using Texts = std::vector<std::string>;

std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

std::shared_ptr<PLNameSfidListModel> contact(const std::string& name, const std::string& email,
                                             const std::string& mobile) {
  return PLNameSfidListModel::fromDictionary(
      {{"name", name}, {"email", email}, {"mobile", mobile}});
}

Records contacts() {
  return {contact("张三", "zhang@x.cn", "13912345678"), contact("李四", "li@x.cn", "13800001111"),
          contact("王五", "wang@x.cn", "15000001380")};
}

struct ChooserScene : MissionScreenScene {
  ChooserScene() { screen = std::make_shared<Chooser>(); }

  // A server list: set up, then presented in a navigation controller of its own.
  void openServerList(std::int64_t kind, Texts marks, bool multiple = true) {
    screen->setMarkInfo(std::move(marks), multiple, kind, block());
    nav->present(std::make_shared<ui::NavigationController>(screen), false);
    settle();
  }
  // A list the caller holds: set up, then pushed.
  void openContacts(std::int64_t kind, Records rows, const Records& marks) {
    screen->setBasicInfo(std::move(rows), marks, true, kind, block());
    push(screen);
  }
  Chooser::LastBlockBack block() {
    return [this](const Records& chosen) { results.push_back(chosen); };
  }

  ui::TableView& table() { return screen->tableView()->tableView(); }
  PLBatchRecheckChooseFloorCell* cell(int64_t i) {
    return dynamic_cast<PLBatchRecheckChooseFloorCell*>(
        table().cellForRowAtIndexPath(ui::IndexPath::forRow(i, 0)));
  }
  Texts rows() {
    Texts out;
    for (int64_t i = 0; i < table().numberOfRowsInSection(0); ++i)
      out.push_back(cell(i)->label().text());
    return out;
  }
  Texts ticked() {
    Texts out;
    for (int64_t i = 0; i < table().numberOfRowsInSection(0); ++i)
      if (cell(i)->checkMarkButton().isSelected()) out.push_back(cell(i)->label().text());
    return out;
  }
  void tapRow(int64_t i) {
    h.tapRow(&table(), ui::IndexPath::forRow(i, 0));
    h.pump();
  }
  ui::TextField* field() { return h.field(screen->navSearchView()->placeHolder()); }
  void typeOnly(const std::string& text) {
    auto* f = field();
    if (!f->text().empty()) h.deleteBackward(f, static_cast<int>(os::utf16Length(f->text())));
    h.type(f, text);
    h.pump();
  }
  void pressSearch() {
    h.tap(&screen->navSearchView()->searchBar().searchButton());
    h.pump();
  }
  void confirm() {
    h.tap(&screen->tableView()->confirmButton());
    h.advance(0.5);
  }
  bool closed() {
    h.advance(0.5);
    return h.visibleController() == nav->viewControllers().front().get();
  }
  std::optional<FakeBackend::Request> sent(const std::string& path) {
    return h.backend.lastRequest(path);
  }

  std::shared_ptr<Chooser> screen;
  std::vector<Records> results;
};

Texts namesOf(const Records& rows) {
  Texts out;
  for (const auto& r : rows) out.push_back(r->name.value_or("-"));
  return out;
}

}  // namespace

TEST(PLSelectionWithOutNetViewController, EachServerListComesWithItsMarksTicked) {
  const struct {
    std::int64_t kind;
    const char* path;
    const char* result;
    Texts marks;
    const char* placeholder;
    Texts ticked;
  } cases[] = {
      {0,
       "cs/task/getResponsibilityParty",
       R"({"orgList": [{"orgId": "o1", "orgName": "甲公司"}, {"orgId": "o2", "orgName": "乙公司"}]})",
       {"o2"},
       "请输入责任方名称",
       {"乙公司"}},
      {1,
       "cs/task/getAllProject",
       R"({"projectList": [{"productId": "11", "name": "一期"}, {"productId": 12, "name": "二期"},
                           {"productId": "15", "name": "五期"}, {"productId": "16", "name": "六期"}]})",
       {"12", "15"},
       "请输入项目名称",
       {"二期", "五期"}},
      {2,
       "cs/task/queryStageByProjectId",
       R"({"stageList": [{"stageId": "21", "stageName": "A区"}, {"stageId": "22", "stageName": "B区"}]})",
       {"21"},
       "请输入分期名称",
       {"A区"}},
      {3,
       "cs/task/queryBuildingByStageId",
       R"({"buildingList": [{"buildingId": "31", "buildingName": "1栋"}, {"buildingId": "32", "buildingName": "2栋"}]})",
       {"31", "32"},
       "请输入楼栋名称",
       {"1栋", "2栋"}},
  };
  for (bool todo : {true, false}) {
    for (const auto& c : cases) {
      ChooserScene s;
      s.h.backend.reply(c.path, ok(c.result));
      s.screen->setIsToDo(todo);
      s.screen->setProjectId(801);
      s.screen->setStageId(8011);
      s.openServerList(c.kind, c.marks);
      EXPECT_EQ(s.ticked(), c.ticked) << c.path;
      EXPECT_EQ(s.screen->navSearchView()->placeHolder(), c.placeholder);
      auto request = s.sent(c.path);
      ASSERT_TRUE(request) << c.path;
      const std::string side = todo ? "0" : "1";
      switch (c.kind) {
        case 0:
        case 1:
          EXPECT_EQ(request->method, "POST");
          EXPECT_EQ(nlohmann::json::parse(os::toJSON(request->json())),
                    nlohmann::json({{"type", side}, {"appAccount", "A1"}}))
              << c.path;
          break;
        case 2:
          EXPECT_EQ(request->query, "projectId=801");
          break;
        default:
          EXPECT_EQ(request->query, "stageId=8011");
      }
    }
  }
}

TEST(PLSelectionWithOutNetViewController, AStageListWithoutAProjectAsksWithoutOne) {
  ChooserScene s;
  s.h.backend.reply("cs/task/queryStageByProjectId",
                    ok(R"({"stageList": [{"stageId": "21", "stageName": "A区"}]})"));
  s.openServerList(2, {}, false);
  ASSERT_TRUE(s.sent("cs/task/queryStageByProjectId"));
  EXPECT_EQ(s.sent("cs/task/queryStageByProjectId")->query, "");
  EXPECT_EQ(s.rows(), Texts{"A区"});
}

TEST(PLSelectionWithOutNetViewController, AFailedListToastsAndShowsItsEmptyState) {
  const struct {
    std::int64_t kind;
    const char* path;
    const char* empty;
    const char* toast;
  } cases[] = {
      {1, "cs/task/getAllProject", "呀，暂无可选项目", "项目查询失败"},
      {0, "cs/task/getResponsibilityParty", "呀，暂无可选责任方", "责任方服务器数据异常!"},
  };
  for (const auto& c : cases) {
    ChooserScene s;
    s.h.backend.reply(c.path, R"({"success": 0, "error": "项目查询失败"})");
    s.openServerList(c.kind, {"1"});
    EXPECT_EQ(s.h.toast(), c.toast) << c.path;
    auto texts = s.h.visibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.empty), texts.end()) << c.path;
    EXPECT_EQ(s.table().numberOfRowsInSection(0), 0);
    // The back button still closes it, handing nothing back.
    s.h.tap(&s.screen->navSearchView()->popButton());
    EXPECT_TRUE(s.closed());
    EXPECT_TRUE(s.results.empty());
  }
}

TEST(PLSelectionWithOutNetViewController, ContactsAreFoundAsTheUserTypesServerListsOnTheButton) {
  ChooserScene s;
  auto rows = contacts();
  s.openContacts(4, rows, {contact("", "li@x.cn", "")});
  EXPECT_EQ(s.screen->navSearchView()->placeHolder(), "请输入抄送人");
  EXPECT_EQ(s.ticked(), Texts{"李四 (li@x.cn)"});

  s.typeOnly("138");  // only a phone number holds it
  EXPECT_EQ(s.rows(), (Texts{"李四 (li@x.cn)", "王五 (wang@x.cn)"}));
  s.typeOnly("wang@");
  EXPECT_EQ(s.rows(), Texts{"王五 (wang@x.cn)"});
  s.tapRow(0);
  s.h.tap(&s.screen->navSearchView()->searchBar().clearButton());
  s.h.pump();
  EXPECT_EQ(s.rows().size(), 3u) << "clearing shows every row";
  EXPECT_EQ(s.ticked(), (Texts{"李四 (li@x.cn)", "王五 (wang@x.cn)"}));

  ChooserScene p;
  p.h.backend.reply("cs/task/getAllProject", ok(R"({"projectList": [
      {"productId": "1", "name": "滨江一期"}, {"productId": "2", "name": "江南二期"},
      {"productId": "3", "name": "Alpha"}]})"));
  p.openServerList(1, {});
  p.typeOnly("江");
  EXPECT_EQ(p.rows().size(), 3u) << "typing alone filters no server list";
  p.pressSearch();
  EXPECT_EQ(p.rows(), (Texts{"滨江一期", "江南二期"}));
  p.typeOnly("alpha");
  p.pressSearch();
  EXPECT_TRUE(p.rows().empty()) << "the test is case-sensitive";
  p.typeOnly("");
  EXPECT_EQ(p.rows().size(), 3u);
  p.typeOnly("二期");
  p.pressSearch();
  p.typeOnly("");
  p.pressSearch();
  EXPECT_EQ(p.rows().size(), 3u) << "an empty search shows the whole list";
}

TEST(PLSelectionWithOutNetViewController, ConfirmingHandsBackOnlyTheTickedRowsShown) {
  ChooserScene s;
  auto rows = contacts();
  s.openContacts(5, rows, {rows[0], rows[2]});
  EXPECT_EQ(s.screen->navSearchView()->placeHolder(), "请输入维保负责人");
  s.typeOnly("zhang");
  s.confirm();
  ASSERT_EQ(s.results.size(), 1u);
  EXPECT_EQ(namesOf(s.results[0]), Texts{"张三"});
  EXPECT_EQ(s.results[0][0], rows[0]) << "the caller's own row";
  EXPECT_TRUE(s.closed()) << "a contact list is popped";
  EXPECT_EQ(s.nav->viewControllers().size(), 1u);

  ChooserScene p;
  p.h.backend.reply("cs/task/getAllProject",
                    ok(R"({"projectList": [{"productId": "1", "name": "一期"}]})"));
  p.openServerList(1, {}, false);
  p.tapRow(0);
  ASSERT_EQ(p.results.size(), 1u);
  EXPECT_EQ(namesOf(p.results[0]), Texts{"一期"});
  EXPECT_TRUE(p.closed()) << "a server list is dismissed";
  EXPECT_EQ(p.nav->presentedViewController(), nullptr);
}

TEST(PLSelectionWithOutNetViewController, ASetUpRunAgainReplacesTheShownList) {
  ChooserScene s;
  s.openContacts(4, contacts(), {});
  s.typeOnly("zhang");
  ASSERT_EQ(s.rows().size(), 1u);

  // The letter screen adds a new contact in front and hands its choice as marks.
  auto added = contact("赵六", "zhao@x.cn", "");
  Records again = contacts();
  again.insert(again.begin(), added);
  again[2]->isSelect = true;  // a stale tick goes
  s.screen->setBasicInfo(again, Records{contact("", "zhao@x.cn", ""), contact("", "wang@x.cn", "")},
                         true, 4, s.block());
  s.screen->scrollTop();
  s.h.advance(0.3);
  EXPECT_EQ(s.field()->text(), "");
  EXPECT_EQ(s.rows().size(), 4u);
  EXPECT_EQ(s.rows().front(), "赵六 (zhao@x.cn)");
  EXPECT_EQ(s.ticked(), (Texts{"赵六 (zhao@x.cn)", "王五 (wang@x.cn)"}));
  EXPECT_EQ(s.screen->dataArray().front(), added);
  EXPECT_EQ(s.table().contentOffset().y, 0);
}

TEST(PLSelectionWithOutNetViewController, AFooterRowSitsAboveTheButtons) {
  ChooserScene s;
  s.screen->setBasicInfo(contacts(), Records{}, true, 4, s.block());
  auto footer = std::make_shared<ui::View>();
  s.screen->setSelfFooterView(footer);
  s.push(s.screen);
  EXPECT_TRUE(s.h.isVisible(footer.get()));
  EXPECT_EQ(footer->frame().height(), 56);
  EXPECT_EQ(footer->frame().maxY(), s.screen->tableView()->confirmButton().frame().minY());
  EXPECT_TRUE(s.nav->isNavigationBarHidden());
  s.h.tap(&s.screen->navSearchView()->popButton());
  EXPECT_TRUE(s.closed());
  EXPECT_FALSE(s.nav->isNavigationBarHidden());
  EXPECT_TRUE(s.results.empty());
}

TEST(PLSelectionWithOutNetViewController, AListArrivingAfterTheScreenClosedIsDropped) {
  ChooserScene s;
  const auto held = s.h.backend.holdOnce("cs/task/getAllProject", [] {
    FakeBackend::Reply r;
    r.body = ok(R"({"projectList": [{"productId": "1", "name": "一期"}]})");
    return r;
  }());
  s.screen->setMarkInfo({"1"}, true, 1, s.block());
  s.nav->present(std::make_shared<ui::NavigationController>(s.screen), false);
  s.h.pump();
  s.h.tap(&s.screen->navSearchView()->popButton());
  EXPECT_TRUE(s.closed());
  s.screen.reset();
  s.h.backend.release(held);
  s.settle();
  EXPECT_TRUE(s.results.empty());
  EXPECT_EQ(s.h.toast(), "");
}
