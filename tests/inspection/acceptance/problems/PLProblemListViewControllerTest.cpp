// The problem summary over the fixture batch, used as an engineer does: the filter bar's
// sections and their options, the date range, reloads after changes elsewhere, the bottom bar by
// the system's state and the upload through the task list on the stack.
#include "inspection/acceptance/problems/PLProblemListViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "inspection/acceptance/problems/PLProDetailViewController.h"
#include "inspection/acceptance/problems/PLProblemTableViewCell.h"
#include "inspection/acceptance/problems/PLUISearchProblemByIDViewController.h"
#include "platform/device/Reachability.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/DatePicker.h"
#include "tests/inspection/acceptance/problems/ProblemScreensScene.h"

namespace {

using Texts = std::vector<std::string>;

// Opens the problem list on seeded problems and uses its filter menu by titles and option texts.
// The sections are addressed by index: 0 check part, 1 type, 2 review state, 3 recording stage, 4
// recorder, 5 building, and kDateSection for the days. Choices add up from call to call, so a test
// has to choose 不限 to lift a condition. shown() gives the result as unids, which makes both the
// selection and its order comparable.
struct ListScene : ProblemScreensScene {
  using ProblemScreensScene::ProblemScreensScene;

  // System 100 is the one the seeded problems belong to unless a test names another, so open()
  // without arguments shows them.
  std::shared_ptr<PLProblemListViewController> open(std::int64_t sys = 100, std::int64_t step = 1) {
    list = std::make_shared<PLProblemListViewController>();
    list->setSys_id(sys);
    list->setStep(step);
    return push(list);
  }
  // The unids of the rows the table shows, top to bottom.
  Texts shown() {
    h.pump();
    Texts out;
    // The number of rows comes from the table and the unids from problemList(). If the table
    // claimed more rows than the list holds, at() would throw rather than let the mismatch pass.
    auto table = list->tableView();
    for (int64_t i = 0; i < table->numberOfRowsInSection(0); ++i)
      out.push_back(list->problemList().at(static_cast<size_t>(i))->unid.value_or(""));
    return out;
  }
  // Null when the table has no cell for the row or the cell is of another class, so callers check
  // it before use.
  PLProblemTableViewCell* cell(int64_t row) {
    h.pump();
    return dynamic_cast<PLProblemTableViewCell*>(
        list->tableView()->cellForRowAtIndexPath({0, row}));
  }
  // The titles may reach beyond the bar's width, so the bar is first scrolled to bring the wanted
  // title into view for the tap. The offset is capped at the end of the content: with titles 700
  // wide in a bar of 375, a title at x 600 scrolls the bar to 325, not 600.
  void openSection(int64_t section) {
    auto& bar = list->menu()->titleBar();
    if (auto* item = list->menu()->titleItem(section))
      bar.setContentOffset(
          {std::min(item->frame().x(), bar.contentSize().width - bar.bounds().width()), 0});
    h.tap(list->menu()->titleItem(section));
    h.pump();
  }
  // Looks the option up by its text and taps the row of the same index, so tests do not depend on
  // option positions. An unknown option fails here and leaves the menu open, while the calling
  // test runs on.
  void choose(int64_t section, const std::string& option) {
    openSection(section);
    const auto& options = list->menu()->sections().at(static_cast<size_t>(section)).options;
    const auto at = std::find(options.begin(), options.end(), option);
    ASSERT_NE(at, options.end()) << option;
    h.tapRow(list->menu()->optionsTable(), {0, at - options.begin()});
    h.pump();
  }
  // The button of the title in the date pop-up, which lies over the menu's own "确定"; the
  // menu's when no pop-up is open.
  ui::Button* topButton(const std::string& title) {
    // A button qualifies if its place matches the state: inside the pop-up while one is presented,
    // outside it otherwise. The presenter can be null, which counts as no pop-up.
    auto* presenter = list->cell()->presenter();
    const bool popup = presenter && presenter->isPresenting();
    return h.find<ui::Button>([&](const ui::Button& b) {
      const bool inPopup = presenter && b.isDescendantOf(&presenter->contentView());
      return b.currentTitle() == title && inPopup == popup;
    });
  }
  // side is the tag of the date field, 0 for the first day and 1 for the last; day is in seconds.
  // The exact typeid comparison leaves out subclasses of Control, such as buttons, that may carry
  // the same tag.
  void pickDay(int64_t side, double day) {
    h.tap(h.find<ui::Control>([side](const ui::Control& c) {
      return typeid(c) == typeid(ui::Control) && c.tag() == side;
    }));
    h.advance(0.3);
    h.pickDate(h.find<ui::DatePicker>(), day);
    // This confirms the pop-up alone. The list is not filtered until the caller also taps the
    // menu's own 确定.
    h.tap(topButton("确定"));
    h.advance(0.3);
  }
  // Hidden buttons are left out, so an empty result means that the user sees no bottom button at
  // all.
  Texts barTitles() {
    Texts out;
    for (const auto& b : list->barButtons())
      if (h.isVisible(b.get())) out.push_back(b->currentTitle().value_or(""));
    return out;
  }

  std::shared_ptr<PLProblemListViewController> list;
};

// A day in Shanghai, as seconds.
constexpr double kMarch(int day) {
  // The constant is midnight of 1 March 2024 in Shanghai, which is 16:00 UTC on 29 February.
  // kMarch(2) adds one day, 86400 s. Tests add 3600 to reach 01:00 local time, an hour at which
  // UTC still has the day before, so a date formatted in the wrong zone would show.
  return 1709222400.0 + (day - 1) * 86400.0;
}

TEST(PLProblemListViewController, ASystemWithoutProblemsShowsTheEmptyFooter) {
  ListScene s;
  s.open(102);
  EXPECT_TRUE(s.shown().empty());
  // The empty state is the table's footer, so the footer is compared with the list's own
  // noDataView and its text is looked for on screen.
  EXPECT_EQ(s.list->tableView()->tableFooterView(), s.list->noDataView().get());
  EXPECT_NE(s.h.label("暂无问题"), nullptr);
}

// Six titles share the bar narrower than the screen: each title wraps onto a second line rather
// than end in "…", and its lines stay within the bar.
// The list is built while the screen loads, before its content has a place under the bar: the
// open filter list must still start under the navigation bar and the menu, not over them.
TEST(PLProblemListViewController, AnOpenFilterListStartsUnderTheMenuBelowTheNavigationBar) {
  ListScene s({{.unid = "P1"}});
  s.open();
  s.openSection(1);
  auto* options = s.list->menu()->optionsTable();
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(s.h.isVisible(options));
  // All three rectangles are taken to window coordinates, since bar, menu and options have
  // different parents. The checks then go down the screen: the menu starts no higher than the
  // bar's end, the options no higher than the menu's.
  const ui::Rect bar =
      s.nav->navigationBar().convertRectTo(s.nav->navigationBar().bounds(), nullptr);
  const ui::Rect menu = s.list->menu()->convertRectTo(s.list->menu()->bounds(), nullptr);
  const ui::Rect list = options->convertRectTo(options->bounds(), nullptr);
  EXPECT_GE(menu.y(), bar.maxY());
  EXPECT_GE(list.y(), menu.maxY());
}

TEST(PLProblemListViewController, EveryMenuTitleShowsWholeOnUpToTwoLines) {
  ListScene s;
  s.open();
  auto* menu = s.list->menu().get();
  ASSERT_NE(menu, nullptr);
  // Pins the number of titles, so the loop below covers them all and a further section would fail
  // here.
  ASSERT_EQ(menu->sections().size(), 7u);
  for (int64_t i = 0; i < 7; ++i) {
    const ui::Label& title = *menu->titleLabel(i);
    const auto layout = title.textLayout();
    ASSERT_FALSE(layout.lines.empty()) << title.text();
    EXPECT_LE(layout.lines.size(), 2u) << title.text();
    EXPECT_FALSE(layout.lines.back().truncated) << title.text();
    // The rectangle of the drawn text, not of the label, is moved into the menu's coordinates: a
    // label can fit the bar while its second line does not.
    const ui::Rect text = title.convertRectTo(title.textRect(), menu);
    EXPECT_GE(text.minY(), 0) << title.text();
    EXPECT_LE(text.maxY(), menu->bounds().height()) << title.text();
  }
}

// Rows come by review state first and newest first within one state, so B0 stands before B2
// although it was seeded later. After 不限 for the type the state 已完成 is still in force: B0 stays
// out, and A2, created 1 ms later, leads B2.
TEST(PLProblemListViewController, ChoicesCombineAndAnyDropsOnlyItsOwnCondition) {
  ListScene s({{.unid = "B2", .type = "B", .status = "2"},
               {.unid = "B0", .type = "B", .status = "0"},
               {.unid = "A2", .type = "A", .status = "2", .created = 1709262000001}});
  s.open();
  s.choose(1, "B类问题");
  EXPECT_EQ(s.shown(), (Texts{"B0", "B2"}));
  s.choose(2, "已完成");
  EXPECT_EQ(s.shown(), (Texts{"B2"}));
  EXPECT_EQ(s.list->menu()->titleLabel(2)->text(), "已完成");
  s.choose(1, "不限");
  EXPECT_EQ(s.shown(), (Texts{"A2", "B2"}));
}

TEST(PLProblemListViewController, RecorderStageAndBuildingFilterByTheirTexts) {
  ListScene s({{.unid = "P1", .inputStep = 2, .engineer = "李工", .building = "一期-2栋"},
               {.unid = "P2", .inputStep = 1, .engineer = "张工", .building = "地库"}});
  s.open();
  EXPECT_EQ(s.list->engineerList(), (Texts{"不限", "张工", "李工"}));
  s.choose(4, "李工");
  EXPECT_EQ(s.shown(), (Texts{"P1"}));
  // The recorder has to be lifted first. Otherwise 李工 and 初验 together would match nothing, since
  // P1 was recorded at stage 2.
  s.choose(4, "不限");
  s.choose(3, "初验");
  EXPECT_EQ(s.shown(), (Texts{"P2"}));
  // P1 has this building but the wrong stage, P2 the right stage but the basement. The empty list
  // shows that the earlier stage choice still applies.
  s.choose(5, "一期-2栋");
  EXPECT_TRUE(s.shown().empty());
  EXPECT_NE(s.h.label("暂无问题"), nullptr);
}

TEST(PLProblemListViewController, TheBuildingOptionsOfferTheBasementOnlyWhenTheBatchHasOne) {
  struct Case {
    const char* barn;
    Texts options;
  };
  for (const auto& c : {Case{"1", {"不限", "一期-1栋", "一期-2栋", "地库", "其他"}},
                        Case{"0", {"不限", "一期-1栋", "一期-2栋", "其他"}}}) {
    // The extra SQL goes in with the scene, before the screen reads the batch. contain_barn "1"
    // puts 地库 between the last building and 其他, and the menu must offer the same texts as
    // builderList().
    ListScene s({}, std::string("UPDATE cka_batch_info SET contain_barn = '") + c.barn + "';");
    s.open();
    EXPECT_EQ(s.list->builderList(), c.options) << c.barn;
    EXPECT_EQ(s.list->menu()->sections().at(5).options, c.options) << c.barn;
  }
}

TEST(PLProblemListViewController, ALastDayAloneBoundsTheListAndPlaceholdersBoundNothing) {
  ListScene s({{.unid = "D1", .created = 1709262000000},    // 1 March
               {.unid = "D2", .created = 1709348400000},    // 2 March
               {.unid = "D5", .created = 1709607600000}});  // 5 March
  // Fixes today at 10 March, so the picked days lie in the past whatever the machine's clock says.
  os::Clock::setVirtualNow(kMarch(10));
  s.open();
  s.openSection(PLProblemListViewController::kDateSection);
  s.pickDay(1, kMarch(2) + 3600);
  EXPECT_EQ(s.list->cell()->rightLabel().text(), "2024-03-02");
  s.h.tap(s.topButton("确定"));
  s.h.pump();
  // The last day counts in full: D2 was created at 11:00 on 2 March and stays, D5 goes. The first
  // day was not picked, so startTime() has no value and the text in its field does not become a
  // bound.
  EXPECT_EQ(s.list->endTime(), "2024-03-02");
  EXPECT_EQ(s.list->startTime(), std::nullopt);
  EXPECT_EQ(s.shown(), (Texts{"D2", "D1"}));

  // The reset takes effect with the menu's 确定. endTime() then has no value again, and D5 returns
  // at the top as the newest.
  s.openSection(PLProblemListViewController::kDateSection);
  s.h.tap(s.h.button("重置"));
  s.h.tap(s.topButton("确定"));
  s.h.pump();
  EXPECT_EQ(s.list->endTime(), std::nullopt);
  EXPECT_EQ(s.shown(), (Texts{"D5", "D2", "D1"}));
}

// kProblemListNotification starts afresh: all rows are back and the type's title shows its name
// again. The choice of 未复核 afterwards proves that the type was really dropped, because A类 with 未复核
// would match none of the three.
TEST(PLProblemListViewController, ASaveElsewhereResetsTheMenuAndTheChoices) {
  ListScene s({{.unid = "B0", .type = "B", .status = "0"},
               {.unid = "A2", .type = "A", .status = "2"},
               {.unid = "B2", .type = "B", .status = "2"}});
  s.open();
  s.choose(1, "A类问题");
  EXPECT_EQ(s.shown(), (Texts{"A2"}));
  os::NotificationCenter::defaultCenter().post(
      PLProblemListViewController::kProblemListNotification);
  s.h.pump();
  EXPECT_EQ(s.shown().size(), 3u);
  EXPECT_EQ(s.list->menu()->titleLabel(1)->text(), "问题类型");
  s.choose(2, "未复核");
  EXPECT_EQ(s.shown(), (Texts{"B0"}));
}

// Unlike the other notification, this one keeps the choices. B0 was the single B problem, so its
// deletion empties the list although A0 still exists, and the title goes on showing B类问题.
TEST(PLProblemListViewController, AChangeElsewhereFiltersAgainWithTheStoredChoices) {
  ListScene s({{.unid = "B0", .type = "B"}, {.unid = "A0", .type = "A"}});
  s.open();
  s.choose(1, "B类问题");
  // Writes past the screen, as another screen's change would; the list learns of it through the
  // notification that follows.
  s.run("UPDATE cka_order SET is_deleted = 1 WHERE unid = 'B0'");
  os::NotificationCenter::defaultCenter().post(
      PLProblemListViewController::kChangeProblemListNotification);
  s.h.pump();
  EXPECT_TRUE(s.shown().empty());
  EXPECT_EQ(s.list->menu()->titleLabel(1)->text(), "B类问题");
}

TEST(PLProblemListViewController, DeletingTheLastProblemInTheDetailEmptiesTheList) {
  ListScene s({{.unid = "L1", .step = 1, .newflag = 1, .upflag = 2}});
  s.setSystemStatus(100, 0);
  s.setPermission("AP09");
  s.open();
  // Checked before going on, because the detail offers its operations button just when changes are
  // allowed.
  ASSERT_TRUE(s.list->canChangePro());
  s.h.tapRow(s.list->tableView().get(), {0, 0});
  auto* detail = s.top<PLProDetailViewController>();
  ASSERT_NE(detail, nullptr);
  s.h.tap(detail->menuButton());
  s.h.tapAlert("删除");
  s.h.tapAlert("确定");
  EXPECT_EQ(s.top<PLProblemListViewController>(), s.list.get());
  EXPECT_TRUE(s.shown().empty());
  EXPECT_NE(s.h.label("暂无问题"), nullptr);
  // L1 was new and never uploaded, so its row is erased rather than marked. It was also the one
  // local change, so isNotAllUpload() turns false with it.
  EXPECT_TRUE(s.rows("SELECT * FROM cka_order WHERE unid = 'L1'").empty());
  EXPECT_FALSE(s.list->isNotAllUpload());
}

TEST(PLProblemListViewController, TheBottomBarFollowsTheSystemsStateAndTheUser) {
  struct Case {
    std::int64_t status;
    const char* batch;
    const char* permission;
    Texts bar;
  };
  // Status 9 offers the upload of review results alone. At status 0 the permission decides, AP09
  // against AP08. At status 3 it is the batch status: CBZT02 gives the buttons even with AP08,
  // CBZT03 gives none even with AP09. Status 4 gives none here.
  const Case cases[] = {
      {9, "CBZT03", "AP08", {"上传复核结果"}},
      {0, "CBZT03", "AP08", {}},
      {0, "CBZT03", "AP09", {"新增问题", "上传"}},
      {3, "CBZT02", "AP08", {"新增问题", "上传"}},
      {3, "CBZT03", "AP09", {}},
      {4, "CBZT03", "AP09", {}},
  };
  for (const auto& c : cases) {
    ListScene s;
    s.setSystemStatus(100, c.status);
    s.setBatchStatus(c.batch);
    s.setPermission(c.permission);
    s.open();
    EXPECT_EQ(s.barTitles(), c.bar) << c.status << c.batch << c.permission;
    // Permission to change and a filled bar go together in these cases, so the detail's operations
    // follow the same rule as the list's buttons.
    EXPECT_EQ(s.list->canChangePro(), !c.bar.empty()) << c.status << c.batch;
  }
}

TEST(PLProblemListViewController, UploadButtonsAreGreyUntilALocalChangeIncludingADeletion) {
  ListScene s({{.unid = "U0", .upflag = 0}});
  s.setSystemStatus(100, 0);
  s.setPermission("AP09");
  s.open();
  ASSERT_EQ(s.barTitles(), (Texts{"新增问题", "上传"}));
  auto upload = s.list->barButtons().at(1);
  EXPECT_FALSE(upload->isEnabled());
  EXPECT_EQ(upload->backgroundColor(), PLColorFromHex(std::string("#E6E6E6")));

  // UD is deleted but has upflag 2. It never appears as a row, yet the deletion has to reach the
  // server, so it must enable the upload by itself.
  s.run(Problem{.unid = "UD", .upflag = 2, .deleted = 1}.sql());
  os::NotificationCenter::defaultCenter().post(
      PLProblemListViewController::kProblemListNotification);
  s.h.pump();
  // The button is fetched anew, so the check holds whether the reload kept the old button or built
  // another.
  upload = s.list->barButtons().at(1);
  EXPECT_TRUE(upload->isEnabled());
  EXPECT_EQ(upload->backgroundColor(), PLColorFromHex(std::string("#00BA91")));
  EXPECT_EQ(s.shown(), (Texts{"U0"}));
}

TEST(PLProblemListViewController, RowsTagLocalProblemsAndHideTheReviewStateAtTheFirstStep) {
  // N has newflag 1 and upflag 2 and must get the tag for new ones, which goes before the tag for
  // changed ones; C shows the latter. S has nothing to upload and is at step 1, so it has neither
  // tag nor review state. The statuses 0, 1 and 2 fix the order of the rows.
  ListScene s({{.unid = "N", .status = "0", .step = 2, .newflag = 1, .upflag = 2},
               {.unid = "C", .status = "1", .step = 2, .created = 1709262000001, .upflag = 2},
               {.unid = "S", .status = "2", .step = 1, .created = 1709262000002}});
  s.open();
  ASSERT_EQ(s.shown(), (Texts{"N", "C", "S"}));
  struct Row {
    const char* tag;
    const char* status;
  };
  const Row expected[] = {
      {"newTag", "复核状态：未复核"}, {"uploadTag", "复核状态：未完成"}, {nullptr, nullptr}};
  for (int64_t i = 0; i < 3; ++i) {
    auto* cell = s.cell(i);
    ASSERT_NE(cell, nullptr);
    const auto& e = expected[i];
    if (e.tag) {
      EXPECT_TRUE(s.h.isVisible(&cell->tagImageView())) << i;
      EXPECT_EQ(cell->tagImageView().image()->name(), e.tag);
      EXPECT_TRUE(s.h.isVisible(&cell->statusLab())) << i;
      EXPECT_EQ(cell->statusLab().text(), e.status);
    } else {
      EXPECT_FALSE(s.h.isVisible(&cell->tagImageView()));
      EXPECT_FALSE(s.h.isVisible(&cell->statusLab()));
    }
  }
  auto* first = s.cell(0);
  EXPECT_EQ(first->titleLab().text(), "管道堵塞");
  EXPECT_EQ(first->builderLab().text(), "具体位置：一期-1栋-3单元");
  EXPECT_EQ(first->gradeLab().text(), "严重等级：B类问题");
  // The scene's creation time 1709262000000 ms is 03:00 UTC on 1 March, shown as 11:00 in
  // Shanghai.
  EXPECT_EQ(first->creatTimeLab().text(), "2024-03-01 11:00:00");
  // The time is wider than the room right of the grade's column: it shows whole, ending at the
  // title's right edge, clear of the review state.
  const ui::Label& time = first->creatTimeLab();
  // Asked with practically unlimited room, sizeThatFits() returns the width of the text on one
  // line; a narrower frame would cut the time off.
  EXPECT_GE(time.frame().width(), time.sizeThatFits(ui::Size{1e6, 1e6}).width);
  EXPECT_DOUBLE_EQ(time.frame().maxX(), first->titleLab().frame().maxX());
  EXPECT_LE(first->statusLab().frame().maxX(), time.frame().minX());
}

TEST(PLProblemListViewController, ContinuingAnUploadTouchesTheStackedTaskListAndShowsProgress) {
  ListScene s({{.unid = "U", .upflag = 2}});
  s.setSystemStatus(100, 0);
  s.setPermission("AP09");
  // Queued before the task list exists, so its request for batches finds an answer: a success with
  // no batches.
  s.h.backend.reply("yqxcka/cka/app/batch/list", R"({"success": 1, "result": []})");
  auto tasks = std::make_shared<PLTaskViewController>();
  // The task list has to lie on the stack beneath the problem list, because the upload goes
  // through it. open() then pushes the problem list on top.
  s.nav->setViewControllers({tasks}, false);
  s.open();
  // No flags means no network. This comes before the upload is started, so continuing ends in the
  // network message instead of real requests.
  os::Reachability::shared().setFlags(0u);
  os::ReachabilityMonitor::shared().startMonitoring();

  s.h.tap(s.list->barButtons().at(1));
  s.h.pump();
  EXPECT_EQ(s.h.alertMessage(), PLProblemListViewController::kUploadMessage);
  // Cancelling must leave no trace: no toast appears, and the same button can be tapped again for
  // the second round.
  s.h.tapAlert("取消");
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "");

  s.h.tap(s.list->barButtons().at(1));
  s.h.pump();
  s.h.tapAlert("继续");
  // A short step, so that the toast and the progress text are both still on screen when they are
  // read.
  s.h.advance(0.1);
  EXPECT_EQ(s.h.toast(), "网络异常，请检查网络！");
  const auto texts = s.h.visibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "上传中..."), texts.end());
  // The monitor is shared by the whole process, so it is stopped before the test ends.
  os::ReachabilityMonitor::shared().stopMonitoring();
}

TEST(PLProblemListViewController, SearchGetsEveryProblemOfTheLastLoadNotTheFilteredOnes) {
  ListScene s({{.unid = "B0", .type = "B"}, {.unid = "A0", .type = "A"}});
  s.open();
  s.choose(1, "A类问题");
  s.h.tap(s.list->searchButton());
  auto* search = s.top<PLUISearchProblemByIDViewController>();
  ASSERT_NE(search, nullptr);
  // The list shows just A0 at this point; two entries prove that the search gets the loaded rows,
  // not the filtered ones.
  EXPECT_EQ(search->dataArray().size(), 2u);
  EXPECT_EQ(search->sys_id(), 100);
}

// Many problems of several check parts, types, states, stages, recorders, buildings and days,
// beside a deleted one and one of another system: each choice in turn, the date range and a
// change elsewhere show the rows they showed before, in the same order.
TEST(PLProblemListViewController, ChoicesInTurnOverManyProblemsKeepTheirRowsAndOrder) {
  constexpr std::uint64_t kDay = 86400000;
  const std::uint64_t first = 1709262000000;  // 1 March
  std::vector<Problem> problems;
  const char* const types[] = {"A", "B", "C"};
  const char* const projects[] = {"管道a", "阀门b", "井盖ab"};
  const char* const engineers[] = {"张工", "李工"};
  const char* const buildings[] = {"一期-1栋", "一期-2栋", "地库", "其他"};
  // The divisors differ per field, so the values mix. P7, for example, is type B (7 % 3 = 1),
  // status "2" (7 / 3 = 2), stage 1 (7 / 2 = 3, 3 % 3 = 0), recorded by 李工, in 一期-2栋, with check
  // part 阀门b, created on 2 March (7 % 6 = 1). Adding i in milliseconds keeps two problems of one
  // day from sharing a time.
  for (int i = 0; i < 24; ++i)
    problems.push_back({.unid = "P" + std::to_string(i),
                        .type = types[i % 3],
                        .status = std::to_string((i / 3) % 3),
                        .inputStep = 1 + (i / 2) % 3,
                        .engineer = engineers[(i / 5) % 2],
                        .building = buildings[(i / 4) % 4],
                        .project = projects[(i / 7) % 3],
                        .created = first + static_cast<std::uint64_t>(i % 6) * kDay + i});
  // Neither of these two may appear, in the list or in the search: GONE is deleted and OTHER
  // belongs to system 101. Both counts therefore stay at 24.
  problems.push_back({.unid = "GONE", .deleted = 1});
  problems.push_back({.unid = "OTHER", .sys = 101});
  ListScene s(problems);
  os::Clock::setVirtualNow(kMarch(20));
  s.open();
  // Three blocks of nine, nine and six rows, by status 0, 1 and 2, each running from the newest to
  // the oldest. P20 stands before P2 because both fall on 3 March and i adds 20 ms against 2.
  EXPECT_EQ(s.shown(), (Texts{"P11", "P10", "P9",  "P20", "P2",  "P19", "P1", "P18",
                              "P0",  "P23", "P5",  "P22", "P4",  "P21", "P3", "P14",
                              "P13", "P12", "P17", "P16", "P15", "P8",  "P7", "P6"}));
  EXPECT_EQ(s.list->searchProblemList().size(), 24u);

  struct Step {
    int64_t section;
    const char* option;
    Texts shown;
  };
  // Each step works on top of the earlier ones. After type B and 未完成, P22, P4 and P13 are left; 复验
  // (stage 2) empties the list, as they are at stages 3, 3 and 1. Lifting the type brings P21, P3
  // and P14. Later P7 is the one that fits 阀门b, 李工 and 一期-2栋 together, once stage and state are
  // lifted. The empty steps in between check that a choice without matches still counts for the
  // next one.
  const Step steps[] = {
      {1, "B类问题", {"P10", "P19", "P1", "P22", "P4", "P13", "P16", "P7"}},
      {2, "未完成", {"P22", "P4", "P13"}},
      {3, "复验", {}},
      {1, "不限", {"P21", "P3", "P14"}},
      {0, "阀门b", {}},
      {4, "李工", {}},
      {5, "一期-2栋", {}},
      {3, "不限", {}},
      {2, "不限", {"P7"}},
      {0, "不限", {"P5", "P7", "P6"}},
      {4, "不限", {"P20", "P23", "P5", "P22", "P4", "P21", "P7", "P6"}},
      {5, "地库", {"P11", "P10", "P9", "P8"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.option);
    s.choose(step.section, step.option);
    EXPECT_EQ(s.shown(), step.shown);
  }

  // The days from 2 to 4 March with 地库 still chosen, then without it.
  s.openSection(PLProblemListViewController::kDateSection);
  // Of the four basement problems P8 and P9 fall on 3 and 4 March; P10 and P11, on 5 and 6 March,
  // drop out. Both days are picked before the menu's 确定 applies them together.
  s.pickDay(0, kMarch(2) + 3600);
  s.pickDay(1, kMarch(4) + 3600);
  s.h.tap(s.topButton("确定"));
  s.h.pump();
  EXPECT_EQ(s.shown(), (Texts{"P9", "P8"}));
  s.choose(5, "不限");
  EXPECT_EQ(s.shown(),
            (Texts{"P9", "P20", "P2", "P19", "P1", "P21", "P3", "P14", "P13", "P15", "P8", "P7"}));

  // A change elsewhere filters again without the days; the search still gets every problem.
  s.run("UPDATE cka_order SET is_deleted = 1 WHERE unid = 'P1'");
  os::NotificationCenter::defaultCenter().post(
      PLProblemListViewController::kChangeProblemListNotification);
  s.h.pump();
  // P1 is missing and rows outside the picked days, such as P11 of 6 March, are back: the building
  // was lifted before, and the days are not applied on this path.
  EXPECT_EQ(s.shown(),
            (Texts{"P11", "P10", "P9",  "P20", "P2",  "P19", "P18", "P0",  "P23", "P5", "P22", "P4",
                   "P21", "P3",  "P14", "P13", "P12", "P17", "P16", "P15", "P8",  "P7", "P6"}));
  // Still 24, so P1 is counted here although the table no longer shows it: this notification
  // leaves the search's rows as the last full load made them.
  EXPECT_EQ(s.list->searchProblemList().size(), 24u);
  // Without days again, a choice filters the rows that change read: the deleted one stays out.
  s.openSection(PLProblemListViewController::kDateSection);
  s.h.tap(s.h.button("重置"));
  s.h.tap(s.topButton("确定"));
  s.h.pump();
  EXPECT_EQ(s.shown().size(), 23u);
  s.choose(1, "B类问题");
  // Seven of the eight B problems from the first step. P1 is the absent one, so the choice ran
  // over the rows read after the deletion and not over those of the first load.
  EXPECT_EQ(s.shown(), (Texts{"P10", "P19", "P22", "P4", "P13", "P16", "P7"}));
}

}  // namespace
