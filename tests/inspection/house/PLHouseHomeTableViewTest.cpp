// The batch list view as its owners feed it and a person reads and taps it: the look of a batch
// building by its flag and by the progress of its task, which rows open, the action area, the
// empty states, and the order mode's rows and bottom bar.
#include "inspection/house/PLHouseHomeTableView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "inspection/house/PLHouseBatchTableViewCell.h"
#include "inspection/house/PLHouseTableViewCell.h"
#include "platform/os/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"
#include "rectification/PLHouseProblemRepairHomeCell.h"
#include "tests/inspection/house/BatchCardTaps.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Texts = std::vector<std::string>;
// 2026-01-01 08:00:00 in Shanghai.
constexpr std::uint64_t kUpdated = 1767225600000ULL;

// Every row shares one batch name and one modification time, so tests tell rows apart by id alone.
// Id "b1" gives the building name "b1栋".
std::shared_ptr<PLBaseInfoModel> building(const std::string& id, std::int64_t flag,
                                          std::int64_t batchId = 1) {
  auto row = PLBaseInfoModel::model();
  row->batchBuildingId = id;
  row->batchId = batchId;
  row->batchName = "一期";
  row->buildName = id + "栋";
  row->setUpFlag(flag);
  row->last_modified_time = kUpdated;
  return row;
}

// What the delegate heard.
struct Heard {
  // Counting what arrived also proves silence: an empty list means the delegate was not called,
  // and a size of 1 rules out a second call.
  std::vector<std::shared_ptr<PLBaseInfoModel>> opened;
  std::vector<std::shared_ptr<PLBaseInfoModel>> touched;
  std::vector<int64_t> tags;
  std::vector<std::pair<int64_t, int64_t>> orders;
  std::vector<std::pair<int64_t, int64_t>> refreshes;
};

// The delegate's lambdas hold this scene's address, so a scene must stay where it was built and
// not be copied. Members are constructed in the order they are declared: the resources exist
// before the harness and go away after it.
struct ListScene {
  explicit ListScene(std::uint64_t viewType = 0, int64_t type = 0, std::uint64_t roleType = 0,
                     bool isWorker = false) {
    // The expected texts are local times. kUpdated is midnight UTC, which reads 08:00:00 only at
    // the +8 hours of this zone.
    os::Clock::setTimeZone("Asia/Shanghai");
    h.setRoot(screen);
    delegate->houseTableViewDidSelectWithModel = [this](const auto& m) {
      heard.opened.push_back(m);
    };
    delegate->touchTask = [this](const auto& m) { heard.touched.push_back(m); };
    delegate->bottomButtonClickWithTag = [this](int64_t tag) { heard.tags.push_back(tag); };
    delegate->tableViewDidSelectWithType = [this](int64_t t, int64_t i) {
      heard.orders.emplace_back(t, i);
    };
    delegate->tableViewRefreshActionWithViewType = [this](int64_t v, int64_t t) {
      heard.refreshes.emplace_back(v, t);
    };
    list = std::make_shared<PLHouseHomeTableView>(screen->view()->bounds());
    // Mode, tab, role and worker are set before setupUI, so they already hold their final values
    // when it builds the views.
    list->viewType = viewType;
    list->type = type;
    list->roleType = roleType;
    list->isWorker = isWorker;
    list->delegate = delegate;
    list->setupUI();
    screen->view()->addSubview(list);
    h.pump();
  }
  // The groups replace the whole list instead of adding to it. Each inner vector becomes one
  // section: row 0 is the batch header and the building at index n stands at row n + 1.
  void show(std::vector<PLHouseHomeTableView::Group> groups) {
    list->batchArray = std::move(groups);
    list->tableView()->reloadData();
    h.pump();
  }
  PLHouseTableViewCell* cell(int64_t section, int64_t row) {
    h.pump();
    // The cast gives null for a batch header as well as for a row without a cell, so asking for
    // row 0 does not return a building.
    auto* c = dynamic_cast<PLHouseTableViewCell*>(
        list->tableView()->cellForRowAtIndexPath({section, row}));
    // Layout is forced here because callers compare frames, which would otherwise be those of the
    // last pass.
    if (c) c->layoutIfNeeded();
    return c;
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<PLHouseHomeTableViewDelegate> delegate =
      std::make_shared<PLHouseHomeTableViewDelegate>();
  std::shared_ptr<PLHouseHomeTableView> list;
  Heard heard;
};

// The word, the time and the cover come from three sources: the flag when nothing is reported, the
// waiting list, and the report of a task. Each case combines them in a new scene, so no earlier
// report lingers.
TEST(PLHouseHomeTableView, ABuildingDrawsItsFlagAndTheProgressOfItsTask) {
  struct Case {
    const char* name;
    std::int64_t flag;
    bool waiting;
    // Without a value no report is sent at all, which is different from a report of 0.
    std::optional<std::uint64_t> progress;  // the building's task reports
    bool finished;
    const char* operation;
    const char* action;
    // The cover is the part still to do: a report of 30 leaves 1 - 0.30 = 0.7 of the width
    // covered, and a waiting building is covered whole.
    double cover;  // share of the action area covered; negative: no cover shown
    bool time;
  };
  // Waiting wins over a report: with 10 reported the word is still "等待" and the cover stays full.
  // A finished report drops the cover whatever its number, so an upload that ends at 40 reads "上传"
  // again and shows its time.
  const Case cases[] = {
      {"download running", 257, false, std::nullopt, false, "1", "下载", -1, false},
      {"changes to upload", 2, false, std::nullopt, false, "", "上传", -1, true},
      {"changes both ways", 6, false, std::nullopt, false, "", "更新", -1, true},
      {"waiting, even when also reported", 1, true, 10, false, "1", "等待", 1.0, false},
      {"running at 30", 1, false, 30, false, "1", "30%", 0.7, false},
      {"finished at 100", 1, false, 100, true, "1", "更新", 0.0, true},
      {"upload failed at 40", 2, false, 40, true, "2", "上传", 0.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListScene s;
    // The waiting list is filled before the rows are loaded, because the load is what draws from
    // it.
    s.list->waitingArray = c.waiting ? Texts{"b1"} : Texts{};
    s.show({{building("b1", c.flag)}});
    if (c.progress)
      s.list->reloadDataWithbatchBuildingID("b1", *c.progress, c.operation, c.finished);
    auto* cell = s.cell(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->btnLabel().text(), c.action);
    EXPECT_EQ(cell->timeLabel().isHidden(), !c.time);
    if (c.time) EXPECT_EQ(cell->timeLabel().text(), "更新时间：2026-01-01 08:00:00");
    // The cover is measured against the action area's own width, so the check holds for any screen
    // size.
    const double area = cell->backImageView().bounds().width();
    if (c.cover < 0) {
      EXPECT_TRUE(cell->progressView().isHidden());
    } else {
      // At a share of 0 the cover may be hidden or merely have no width. Above 0 it has to be
      // visible, and the next check fixes its width.
      EXPECT_FALSE(cell->progressView().isHidden() && c.cover > 0);
      EXPECT_NEAR(cell->progressView().frame().width(), area * c.cover, 0.01);
    }
    // The action area carries the building's id, the one piece of the model a tap on it can be
    // traced back by.
    EXPECT_EQ(cell->backImageView().batchBuildingId, "b1");
  }
}

// A report changes only what is drawn, not the model. After a finished download the owner has to
// set the new flag before the next reload, or the row falls back from "更新" to "下载", the word for
// flag 1.
TEST(PLHouseHomeTableView, AFinishedDownloadIsDrawnByItsFlagOnLaterReloads) {
  ListScene s;
  auto row = building("b1", 1);
  s.show({{row}});
  s.list->reloadDataWithbatchBuildingID("b1", 100, "1", true);
  ASSERT_EQ(s.cell(0, 1)->btnLabel().text(), "更新");
  // The end of the task clears the id, so a later reload no longer treats this building as the one
  // being refreshed.
  EXPECT_FALSE(s.list->refreshID.has_value());
  // The owner did not change the flag: the row reads by its flag again.
  s.list->tableView()->reloadData();
  EXPECT_EQ(s.cell(0, 1)->btnLabel().text(), "下载");
}

TEST(PLHouseHomeTableView, BatchHeadersNameTheBatchWithIconsInTurn) {
  ListScene s;
  std::vector<PLHouseHomeTableView::Group> groups;
  // Six batches run through the three icons twice, which shows that the choice repeats by section:
  // section 4 gets the icon of 4 % 3 = 1.
  for (int batch = 0; batch < 6; ++batch)
    groups.push_back({building(std::to_string(batch), 4, batch)});
  // An empty batch name has to be drawn as "无", and only section 1 gets one.
  groups[1][0]->batchName = "";
  s.show(groups);
  const Texts icons = {"flag_gn_16_16", "house_haveRepair", "house_sendOrder",
                       "flag_gn_16_16", "house_haveRepair", "house_sendOrder"};
  for (int64_t section = 0; section < 6; ++section) {
    // Each header is brought to the top before its cell is asked for, so the check does not depend
    // on how many sections fit on the screen.
    s.list->tableView()->scrollToRowAtIndexPath({section, 0}, ui::TableViewScrollPosition::Top,
                                                false);
    s.h.pump();
    auto* header = dynamic_cast<PLHouseBatchTableViewCell*>(
        s.list->tableView()->cellForRowAtIndexPath({section, 0}));
    ASSERT_NE(header, nullptr) << section;
    EXPECT_EQ(header->imgView().image()->name(), icons[section]);
    EXPECT_EQ(header->batchNameLb().text(), section == 1 ? "无" : "一期");
  }
}

// Tab 0 gives record type 3, tab 1 gives 1, and other values give 2, which the -1 case pins down.
// The type is already on the model when the delegate receives it.
TEST(PLHouseHomeTableView, OnlyDownloadedRowsOpenWithTheRecordTypeOfTheList) {
  struct Case {
    int64_t type;
    std::int64_t recordType;
  };
  for (const Case& c : {Case{0, 3}, Case{1, 1}, Case{2, 2}, Case{-1, 2}}) {
    ListScene s(0, c.type);
    // Flag 6 contains the bits of both 2 and 4 and still does not open, so the rule compares whole
    // values and is not a mask.
    const std::int64_t flags[] = {1, 2, 4, 6, 257};
    PLHouseHomeTableView::Group group;
    for (auto flag : flags) group.push_back(building("f" + std::to_string(flag), flag));
    s.show({group});
    // Beside the action area, as a person opens a row.
    for (int64_t row = 1; row <= 5; ++row) s.h.tapAt(s.cell(0, row), ui::Point{4, 39});
    // The batch header is tapped too and must not add an opened row.
    s.h.tapRow(s.list->tableView().get(), {0, 0});
    // Five buildings and a header were tapped, so exactly two entries means the other four taps
    // were ignored.
    ASSERT_EQ(s.heard.opened.size(), 2u) << c.type;
    EXPECT_EQ(s.heard.opened[0]->batchBuildingId, "f2");
    EXPECT_EQ(s.heard.opened[1]->batchBuildingId, "f4");
    EXPECT_EQ(s.heard.opened[0]->recordType, c.recordType);
    EXPECT_TRUE(s.heard.touched.empty());
  }
}

// The lookup goes by id through the groups in order and stops at the first match. With the same id
// in two batches, a tap in section 1 therefore hands over the building of section 0.
TEST(PLHouseHomeTableView, TheActionAreaAsksForTheTaskOfTheFirstBuildingWithItsId) {
  ListScene s;
  auto first = building("same", 257, 1);
  auto second = building("same", 4, 2);
  s.show({{first}, {second}});
  tapActionWord(s.h, *s.cell(1, 1));
  ASSERT_EQ(s.heard.touched.size(), 1u);
  // Shared pointers compare by address, so this asks for the very same model and not an equal one.
  EXPECT_EQ(s.heard.touched[0], first);
  EXPECT_TRUE(s.heard.opened.empty());
}

// The action takes only its own column: the rest of the card selects the row.
TEST(PLHouseHomeTableView, ATapOnTheNameSelectsTheRowAndOnTheActionWordStartsTheTask) {
  struct Case {
    std::int64_t flag;
    size_t openedByName;
  };
  // Flags 4 and 2 open by a tap on the name while 257 does not, yet the action word works for all
  // three: the action does not depend on whether the row may open.
  for (const Case& c : {Case{4, 1}, Case{2, 1}, Case{257, 0}}) {
    SCOPED_TRACE(c.flag);
    ListScene s;
    auto row = building("b1", c.flag);
    s.show({{row}});
    tapName(s.h, *s.cell(0, 1));
    EXPECT_EQ(s.heard.opened.size(), c.openedByName);
    EXPECT_TRUE(s.heard.touched.empty());
    tapActionWord(s.h, *s.cell(0, 1));
    ASSERT_EQ(s.heard.touched.size(), 1u);
    EXPECT_EQ(s.heard.touched[0], row);
    // The count is the same as before the second tap, so the action word did not select the row as
    // well.
    EXPECT_EQ(s.heard.opened.size(), c.openedByName);
  }
}

// With its operations unset the delegate cannot record anything, so the real proof is that two
// taps and a pull run to the end without calling an unset operation. The default delegate is
// assigned through the pointer, which empties the very object the list was given.
TEST(PLHouseHomeTableView, AnOwnerWithoutTheOperationsHearsNothing) {
  ListScene s;
  *s.delegate = PLHouseHomeTableViewDelegate{};
  s.show({{building("b1", 4)}});
  tapActionWord(s.h, *s.cell(0, 1));
  s.h.tapAt(s.cell(0, 1), ui::Point{4, 39});
  s.h.pullToRefresh(s.list->tableView().get());
  s.h.pump();
  EXPECT_TRUE(s.heard.opened.empty() && s.heard.touched.empty() && s.heard.refreshes.empty());
}

TEST(PLHouseHomeTableView, APullAsksForARefreshOfTheViewTypeAndType) {
  ListScene s(0, 2);
  s.h.pullToRefresh(s.list->tableView().get());
  s.h.pump();
  // One pull gives exactly one request, which carries the mode first and the tab second.
  ASSERT_EQ(s.heard.refreshes.size(), 1u);
  EXPECT_EQ(s.heard.refreshes[0], (std::pair<int64_t, int64_t>{0, 2}));
}

TEST(PLHouseHomeTableView, AnEmptyListSaysWhatIsMissingPerMode) {
  struct Case {
    std::uint64_t viewType;
    int64_t type;
    const char* text;
    const char* image;
  };
  // The batch mode has one text, while the order mode chooses its text by tab and keeps the same
  // picture.
  const Case cases[] = {{0, 0, "暂无批次信息", "no_batch"},
                        {1, 0, "还没有待整改的任务", "no_finishedTask"},
                        {1, 1, "还没有待复验的任务", "no_finishedTask"},
                        {1, 2, "还没有已通过的任务", "no_finishedTask"}};
  for (const Case& c : cases) {
    // Tab 1 is given role 1 because that pair has a bottom button once there are orders.
    ListScene s(c.viewType, c.type, c.type == 1 ? 1 : 0);
    s.list->tableView()->reloadData();
    s.h.pump();
    EXPECT_NE(s.h.label(c.text), nullptr) << c.text;
    // The image is checked for null first, since the search also visits image views that have no
    // picture.
    EXPECT_NE(s.h.find<ui::ImageView>([&](const ui::ImageView& v) {
      return v.image() && v.image()->name() == c.image;
    }),
              nullptr);
    // With an order in the list, tabs 0 and 1 would show buttons under these same roles, so there
    // it is the empty list that hides the bar.
    if (c.viewType == 1) EXPECT_FALSE(s.h.isVisible(s.list->bottomView().get()));
  }
}

// The activation mark is the text "0" or "1", not a number. The reason is left empty so that tests
// can see its replacement text.
std::shared_ptr<PLFetchCommonModel> order(const char* title, const char* activate = "0") {
  auto o = PLFetchCommonModel::model();
  o->problemTitel = title;
  o->roomName = "1-101";
  o->engineerName = "张工";
  o->isActivateOrder = activate;
  o->reason = "";
  o->activateTime = "2026-01-02";
  o->reportedTime = static_cast<std::int64_t>(kUpdated);
  return o;
}

// Tab 0 offers both actions, but a worker loses "派单". Tab 1 has its button for role 1 and none for
// role 0, and tab 2 has no button.
TEST(PLHouseHomeTableView, TheBottomBarFollowsTheTabAndTheWorker) {
  struct Case {
    int64_t type;
    std::uint64_t roleType;
    bool worker;
    Texts buttons;  // visible, left to right
    std::vector<int64_t> tags;
  };
  const Case cases[] = {
      {0, 0, false, {"批量整改", "派单"}, {100, 101}},
      {0, 0, true, {"批量整改"}, {100}},
      {1, 1, false, {"批量复验"}, {102}},
      {1, 0, false, {}, {}},
      {2, 0, false, {}, {}},
  };
  const double width = ui::Screen::main().bounds().width();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.worker ? " worker" : ""));
    ListScene s(1, c.type, c.roleType, c.worker);
    // One order is needed, because an empty list hides the bar in every tab.
    s.list->orderList = {order("墙面开裂")};
    s.list->tableView()->reloadData();
    s.h.pump();
    Texts shown;
    for (const char* title : {"批量整改", "派单", "批量复验"}) {
      // The search requires visibility, since a button may exist in the bar and merely be hidden
      // for this tab.
      auto* b = s.h.find<ui::Button>(
          [&](const ui::Button& b) { return b.titleLabel().text() == title && s.h.isVisible(&b); });
      if (!b) continue;
      shown.push_back(title);
      // Tapping while looping from left to right puts the tags in the same order as the titles, so
      // one comparison covers both which tags are sent and their order.
      s.h.tap(b);
      // The only button left to a worker takes the whole width, without a gap where "派单" would
      // stand.
      if (c.worker) EXPECT_EQ(b->frame().width(), width);
    }
    EXPECT_EQ(shown, c.buttons);
    EXPECT_EQ(s.heard.tags, c.tags);
    const double tableBottom = s.list->tableView()->frame().maxY();
    // The table ends 56 above the bottom when there is a bar and reaches the bottom when there is
    // none, so no empty strip remains.
    EXPECT_EQ(tableBottom, s.list->bounds().height() - (c.buttons.empty() ? 0 : 56));
  }
}

// The user is shared by the whole process and the rows read the permission while being drawn, so
// this has to run before the reload.
void signInAs(const char* permission) {
  auto user = PLUserModel::model();
  user->setPermission(std::string(permission));
  PLSingleton::shareInstance().setUser(user);
}

// On tab 0 a deliver status of "2" shows the approval mark and a non-empty engineer id shows the
// assignment mark, except for permission "AP07". On tab 1 the same data shows neither.
TEST(PLHouseHomeTableView, AnOrderRowShowsItsMarksAndTakesTheHeightOfItsTexts) {
  struct Case {
    const char* name;
    int64_t type;
    const char* permission;
    const char* deliverStatus;
    const char* repairEngineerId;
    bool approval;
    bool assigned;
    // The title gives way to the marks that are really shown. The worker's order has both
    // conditions met but draws only the approval mark, so it gets 20 and not 50.
    double titleRight;
  };
  const Case cases[] = {
      {"no marks", 0, "AP01", "1", "", false, false, -50},
      {"assigned only", 0, "AP01", "1", "77", false, true, -15},
      {"approval only", 0, "AP01", "2", "", true, false, 20},
      {"both", 0, "AP01", "2", "77", true, true, 50},
      {"a worker sees no assignment", 0, "AP07", "2", "77", true, false, 20},
      {"no marks off tab 0", 1, "AP01", "2", "77", false, false, -50},
  };
  const double width = ui::Screen::main().bounds().width();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListScene s(1, c.type, 1);
    signInAs(c.permission);
    auto o = order("墙面开裂");
    o->deliverStatus = c.deliverStatus;
    o->repairEngineerId = c.repairEngineerId;
    s.list->orderList = {o};
    s.list->tableView()->reloadData();
    s.h.pump();
    auto* cell = dynamic_cast<PLHouseProblemRepairHomeCell*>(
        s.list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel().text(), "墙面开裂");
    EXPECT_EQ(cell->approveView().isHidden(), !c.approval);
    EXPECT_EQ(cell->assignLabel().isHidden(), !c.assigned);
    EXPECT_EQ(cell->titleRightSize()->constant(), c.titleRight);
    // The detail line is checked only where the assignment mark stands alone.
    if (c.assigned && !c.approval) EXPECT_EQ(cell->detailRightSize()->constant(), -15);
    EXPECT_TRUE(cell->activeView().isHidden());
    // One line of 14-point title and one of 12-point room, plus the fixed parts.
    const double title = std::ceil(14 * 1.4);
    const double room = std::ceil(12 * 1.4);
    // The title line is ceil(19.6) = 20 and the room line ceil(16.8) = 17, so the row is 20 + 17 +
    // 65 = 102 high. The marks do not change it.
    EXPECT_EQ(cell->frame().height(), title + room + 65);
    // Four characters of 14 points take 56. Should the screen ever be too narrow for that, this
    // fails and explains a wrong height above.
    EXPECT_LT(4 * 14.0, width - 130);  // the short title stays on one line either way
  }
}

// Each order is its own section, with the order in row 0 and a separator in row 1. The first order
// has neither title nor reason, so both texts fall back to "无".
TEST(PLHouseHomeTableView, AnActivationOrderIsMarkedAndShowsWhyAndWhen) {
  ListScene s(1, 2);
  signInAs("AP01");
  s.list->orderList = {order("", "1"), order("漏水")};
  s.list->tableView()->reloadData();
  s.h.pump();
  auto* cell = dynamic_cast<PLHouseProblemRepairHomeCell*>(
      s.list->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->titleLabel().text(), "[激活单] 无");
  const auto title = cell->titleLabel().attributedText();
  const auto& runs = title.runs();
  // Taking the front of an empty list is undefined, so the test stops here if the title has no
  // runs.
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.front().attributes.foregroundColor, PLColorFromHex(std::string("#00BA91")));
  EXPECT_FALSE(cell->activeView().isHidden());
  EXPECT_EQ(cell->activeReasonLabel().text(), "无");
  EXPECT_EQ(cell->activeTimeLabel().text(), "2026-01-02");
  // The expected height that follows is 17 + 105 = 122. Its fixed part is 40 more than the 65 of
  // an ordinary order, and the empty title adds nothing.
  EXPECT_EQ(cell->timeLabel().text(), "2026-01-01 08:00:00");
  // The height measures the order's own title, empty here, not the marked one.
  EXPECT_EQ(cell->frame().height(), std::ceil(12 * 1.4) + 105);
  // The separator row under each order, and a tap on an order names its tab and section.
  EXPECT_EQ(s.list->tableView()->rectForRowAtIndexPath({0, 1}).height(), 10);
  // The tap goes to the second order, so the expected pair is tab 2 and section 1. A row number in
  // its place would give 0.
  s.h.tapRow(s.list->tableView().get(), {1, 0});
  ASSERT_EQ(s.heard.orders.size(), 1u);
  EXPECT_EQ(s.heard.orders[0], (std::pair<int64_t, int64_t>{2, 1}));
}

}  // namespace
