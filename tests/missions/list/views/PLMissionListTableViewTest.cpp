// The mission table and its rows as a person sees them: the chips of each list kind, the overdue
// badge and its clock, the title, property and time lines, row heights, the selection mode with
// its checkboxes and enlarged touch area, and the empty-state footer.
#include "missions/list/views/PLMissionListTableView.h"

#include <gtest/gtest.h>

#include "missions/list/views/PLMissionListCell.h"
#include "missions/list/views/PLMissionListTagsCollectionViewCell.h"
#include "platform/os/Clock.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TextLayout.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// 2023-11-15 06:13:20 in Shanghai.
constexpr const char* kStamp = "1700000000000";
// The stamp is 22:13:20 UTC on 14 November; Shanghai's eight hours carry it past midnight to the
// 15th. The text therefore holds only while the scene's time zone is in force.
constexpr const char* kStampText = "2023-11-15 06:13:20";
constexpr const char* kOtherStamp = "1700600000000";
// 600000 seconds after the first stamp, which is 6 days, 22 hours and 40 minutes. The two texts
// differ in both date and hour, so a line that reads the wrong time field can't pass by chance.
constexpr const char* kOtherStampText = "2023-11-22 04:53:20";

// Builds the model from JSON as the back-end would send it. A test leaves a key out to check the
// text shown for a missing value, which is a different case from an empty string such as
// "stageName":"".
std::shared_ptr<PLMissionListModel> row(const char* json) {
  return PLMissionListModel::fromDictionary(os::Value::parse(json));
}

// A screen holding one mission table over the whole view.
struct TableScene {
  // The time zone is set before the table exists, so no time line or time-limit chip can be
  // formatted in the machine's own zone. The click callback keeps a pointer to this object, so a
  // scene has to stay where it was built.
  TableScene() {
    os::Clock::setTimeZone("Asia/Shanghai");
    table =
        PLMissionListTableView::create(ui::Rect(0, 0, 375, 700), ui::TableViewStyle::Plain, true);
    // A click without a model or without an orderId is recorded as an empty string rather than
    // dropped, so an unexpected click still makes the list of clicks non-empty.
    table->setCellDidClick(
        [this](const std::shared_ptr<PLMissionListModel>& model, PLMissionListTableView&) {
          clicked.push_back(model ? model->orderId.value_or("") : "");
        });
    scene.show(table);
  }
  // The kind goes in before the rows, because chips, badge, times and heights all depend on it.
  // The pump comes last: cells and row rectangles are read only after the table has had its turn
  // to lay out.
  void show(PLMissionListTableView::Rows rows, std::int64_t kind = 0) {
    table->setViewType(kind);
    table->setDataArray(std::move(rows));
    scene.h.pump();
  }
  // Meant for a row that is on screen: the expectation reports a missing cell but does not end the
  // function. Ask again after showing other rows, since a cell may by then be serving a different
  // one.
  PLMissionListCell& cell(std::int64_t r = 0) {
    auto* c = dynamic_cast<PLMissionListCell*>(table->cellForRowAtIndexPath({0, r}));
    EXPECT_NE(c, nullptr) << "row " << r << " has no cell";
    return *c;
  }
  // The chips on screen, left to right.
  std::vector<std::string> visibleChips(std::int64_t r = 0) {
    // Only chips the harness counts as visible are collected. A chip that the cell prepared but
    // that never reached the screen is thus missing here, although textArray() still lists it.
    std::vector<std::string> texts;
    for (auto* item : cell(r).tagsView().collectionView().visibleCells()) {
      auto* chip = dynamic_cast<PLMissionListTagsCollectionViewCell*>(item);
      if (chip && scene.h.isVisible(chip)) texts.push_back(chip->textLabel().text());
    }
    return texts;
  }
  // Reads the height from the table's own layout, not from heightForRowAtIndexPath, so a height
  // that was worked out but never applied is noticed.
  double height(std::int64_t r) { return table->rectForRowAtIndexPath({0, r}).height(); }

  // Declared first and so destroyed last, after this object's reference to the table is gone.
  WidgetScene scene;
  std::shared_ptr<PLMissionListTableView> table;
  std::vector<std::string> clicked;
};

const ui::Color kRed = ui::Color::rgba255(255, 87, 87);
const ui::Color kGreen = ui::Color::rgba255(0, 186, 146);

// Texts, images and colours are parallel lists with one entry for each chip, so a case must keep
// the three at the same length and in screen order.
TEST(PLMissionListTableView, ChipsFollowTheRowAndTheListKind) {
  struct Case {
    const char* name;
    // In the cases below, kinds 0 and 4 build their chips from the status and the flags. Kinds 1,
    // 2 and 3 open with a chip of their own instead: the time limit, the reminder time or the
    // reactivation reason.
    std::int64_t kind;
    const char* json;
    std::vector<std::string> texts;
    // An empty name means a chip without an icon.
    std::vector<std::string> images;
    // True expects the red pair of text and background, false the green pair.
    std::vector<bool> red;
  };
  const std::string handleTime = std::string("\"orderHandleTime\":\"") + kStamp + "\"";
  // A "0" does not mean off for every flag: isFirstTimeToContactCustomer "0" gives the
  // contact-overdue chip, abnormalityApproval and notHandleApproval "0" give the approval chip,
  // and tag "0" is inside the warranty while "1" is outside. Some values also silence others:
  // notDeal replaces the status chip of RZ21, and RZ50 drops the chip that isRemind would add.
  const Case cases[] = {
      {"set aside, whatever the status",
       0,
       R"({"orderId":"M1","notDeal":"1","orderStatus":"RZ21"})",
       {"暂不处理"},
       {""},
       {false}},
      {"waiting for a quote",
       0,
       R"({"orderId":"M1","orderStatus":"RZ21"})",
       {"待报价"},
       {""},
       {true}},
      {"foreman to dispatch",
       0,
       R"({"orderId":"M1","orderStatus":"RZ22"})",
       {"工长待派单"},
       {""},
       {false}},
      {"an evaluated mission is not urged",
       4,
       R"({"orderId":"M1","orderStatus":"RZ50","isRemind":"1"})",
       {"已评价"},
       {""},
       {false}},
      {"the red flags before the status",
       0,
       R"({"orderId":"M1","orderStatus":"RZ30","isActivate":"1","isRemind":"1",
           "isFirstTimeToContactCustomer":"0"})",
       {"已激活", "催", "联系超时", "实施中"},
       {"mission_relive", "", "", ""},
       {true, true, true, false}},
      {"the green flags after the status",
       4,
       R"({"orderId":"M1","orderStatus":"RZ10","requestSource":"客户来电","abnormalityApproval":"0",
           "orderWayStr":"1","tag":"0"})",
       {"待回复", "客户来电", "审批中", "抢单", "质保期内"},
       {"", "", "", "", ""},
       {false, false, false, false, false}},
      {"a postponement waiting for approval",
       4,
       R"({"orderId":"M1","orderStatus":"RZ09","notDeal":"1","approverName":"王","notHandleApproval":"0"})",
       {"暂不处理", "审批中"},
       {"", ""},
       {false, false}},
      {"an unknown status",
       0,
       R"({"orderId":"M1","orderStatus":"RZ99"})",
       {"状态更新中"},
       {""},
       {false}},
      {"about to time out",
       1,
       R"({"orderId":"M1","orderStatus":"RZ30","isRemind":"1","orderHandleTime":"1700000000000","tag":"1"})",
       {std::string("任务处理时限：") + kStampText, "质保期外"},
       {"mission_timeLimit", ""},
       {true, false}},
      {"about to time out without a limit",
       1,
       R"({"orderId":"M1"})",
       {"任务处理时限：无"},
       {"mission_timeLimit"},
       {true}},
      {"not processed yet",
       2,
       R"({"orderId":"M1","acitvateTime":"明天","requestSource":"客户来电"})",
       {"提醒时间：明天"},
       {"mission_autoOpen"},
       {false}},
      {"not processed yet without a time",
       2,
       R"({"orderId":"M1"})",
       {"提醒时间：无"},
       {"mission_autoOpen"},
       {false}},
      {"reactivated by the customer",
       3,
       R"({"orderId":"M1","activateReason":"业主要求","requestSource":"客户来访","isActivate":"1"})",
       {"激活原因：业主要求", "客户来访"},
       {"mission_reliveReason", ""},
       {false, false}},
  };
  // One table serves all the cases, so each case also checks that nothing of the chips before it
  // is left behind in a reused cell.
  TableScene s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.show({row(c.json)}, c.kind);
    auto& cell = s.cell();
    EXPECT_EQ(cell.textArray(), c.texts);
    EXPECT_EQ(cell.imageArray(), c.images);
    // The loop below indexes the cell's colours by the expected count, so a shorter list has to
    // stop the test here. An ASSERT leaves the whole test function, which means that the remaining
    // cases do not run either.
    ASSERT_EQ(cell.textColorArray().size(), c.red.size());
    for (size_t i = 0; i < c.red.size(); ++i) {
      EXPECT_EQ(cell.textColorArray()[i], c.red[i] ? kRed : kGreen) << c.texts[i];
      // The background is the text colour at a tenth of its opacity.
      EXPECT_EQ(cell.backgroundColorsArray()[i], c.red[i] ? ui::Color::rgba255(255, 87, 87, 0.1)
                                                          : ui::Color::rgba255(0, 186, 146, 0.1));
    }
    // The checks above read what the cell prepared; this one reads what is drawn, in the same
    // order.
    EXPECT_EQ(s.visibleChips(), c.texts);
  }
}

// The row yields one chip of each sort: the activated flag has an icon, the status chip after it
// has none.
TEST(PLMissionListTableView, AChipWithoutIconStartsItsTextAtTheEdge) {
  TableScene s;
  s.show({row(R"({"orderId":"M1","orderStatus":"RZ30","isActivate":"1"})")});
  auto chips = s.cell().tagsView().collectionView().visibleCells();
  // Both chips are indexed next, so a wrong count must end the test first.
  ASSERT_EQ(chips.size(), 2u);
  auto* withIcon = dynamic_cast<PLMissionListTagsCollectionViewCell*>(chips[0]);
  auto* plain = dynamic_cast<PLMissionListTagsCollectionViewCell*>(chips[1]);
  ASSERT_TRUE(withIcon && plain);
  EXPECT_TRUE(s.scene.h.isVisible(&withIcon->imageView()));
  EXPECT_EQ(withIcon->imageView().image()->name(), "mission_relive");
  // Beside an icon the text begins at 25, without one at 8. A plain chip that only hid its icon
  // would keep an empty gap of 17 before its text.
  EXPECT_EQ(withIcon->textLabel().frame().x(), 25);
  EXPECT_TRUE(plain->needImageViewHidden());
  EXPECT_FALSE(s.scene.h.isVisible(&plain->imageView()));
  EXPECT_EQ(plain->textLabel().frame().x(), 8);
  // The same 8 remains on the right, so the text of a plain chip fills the chip evenly.
  EXPECT_EQ(plain->textLabel().frame().maxX(), plain->bounds().width() - 8);
}

// The chips stand in the card's margin as the title and the lines above it do, never against the
// card's edge, in the plain and in the selection look.
TEST(PLMissionListTableView, TheChipsStartWhereTheTitleStarts) {
  for (bool checkboxes : {false, true}) {
    SCOPED_TRACE(checkboxes ? "selection" : "plain");
    TableScene s;
    // Set before the rows are shown, so the cells are laid out in the selection look from the
    // start.
    s.table->setBShowCheckbox(checkboxes);
    s.show({row(R"({"orderId":"M1","orderTitle":"漏水","orderStatus":"RZ30","isActivate":"1"})")});
    auto& cell = s.cell();
    auto chips = cell.tagsView().collectionView().visibleCells();
    ASSERT_FALSE(chips.empty());
    // Title and chips lie in different parent views, so their frames can't be compared directly.
    // Both are converted to the cell's coordinates first.
    const ui::Rect title =
        cell.taskTitleLabel().convertRectTo(cell.taskTitleLabel().bounds(), &cell);
    for (auto* chip : chips) {
      const ui::Rect at = chip->convertRectTo(chip->bounds(), &cell);
      EXPECT_GE(at.minX(), title.minX());
      // The title ends short of the card's right edge by exactly this margin, so adding it back
      // gives that edge. Chips may run wider than the title but not out of the card.
      EXPECT_LE(at.maxX(), title.maxX() + cell.titleLabelRightMarginConst());
    }
  }
}

TEST(PLMissionListTableView, TheBadgeShowsOnlyForAPositiveCountOfAnOpenMission) {
  struct Case {
    std::int64_t kind;
    const char* json;
    const char* badge;  // nullptr: none
  };
  // With a count of 2, RZ30 shows the badge while RZ31 and RZ40 do not, so the status decides as
  // well as the number. The kind 3 row carries both counts, with handleNum at "0", so its badge
  // can only come from orderHandleNum.
  const Case cases[] = {
      {0, R"({"orderId":"M1","orderStatus":"RZ30","orderHandleNum":"0"})", nullptr},
      {0, R"({"orderId":"M1","orderStatus":"RZ30","orderHandleNum":"-1"})", nullptr},
      {0, R"({"orderId":"M1","orderStatus":"RZ31","orderHandleNum":"2"})", nullptr},
      {0, R"({"orderId":"M1","orderStatus":"RZ40","orderHandleNum":"2"})", nullptr},
      {0, R"({"orderId":"M1","orderStatus":"RZ30","orderHandleNum":"2"})", "超时2天"},
      // Kinds 0, 1 and 3 count orderHandleNum; kind 2 and the search count handleNum.
      {0, R"({"orderId":"M1","orderStatus":"RZ30","handleNum":"2"})", nullptr},
      {3, R"({"orderId":"M1","orderStatus":"RZ30","orderHandleNum":"2","handleNum":"0"})",
       "超时2天"},
      {2, R"({"orderId":"M1","orderStatus":"RZ30","orderHandleNum":"2"})", nullptr},
      {2, R"({"orderId":"M1","orderStatus":"RZ30","handleNum":"2"})", "超时2天"},
      {4, R"({"orderId":"M1","orderStatus":"RZ30","handleNum":"12"})", "超时12天"},
  };
  // The cases alternate between rows with and without a badge on one table, so the badge has to
  // disappear and come back on reused cells.
  TableScene s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    s.show({row(c.json)}, c.kind);
    auto& cell = s.cell();
    const double cardWidth = cell.missionListView().bounds().width();
    // The badge consists of three views that are shown and hidden separately, so each is checked;
    // one left visible would stand alone on the card.
    EXPECT_EQ(s.scene.h.isVisible(&cell.outTimeBackView()), c.badge != nullptr);
    EXPECT_EQ(s.scene.h.isVisible(&cell.outTimeClockImageView()), c.badge != nullptr);
    EXPECT_EQ(s.scene.h.isVisible(&cell.outTimeLable()), c.badge != nullptr);
    // The badge's text as measured at size 10, and 30.5 for its clock and insets.
    const double margin =
        !c.badge ? 15 : ui::textWidth(c.badge, ui::Font::named("PingFangSC-Regular", 10)) + 30.5;
    EXPECT_DOUBLE_EQ(cell.titleLabelRightMarginConst(), margin);
    // Ties the margin to the real layout: the title must give up exactly the room the badge takes,
    // or the two would overlap.
    EXPECT_DOUBLE_EQ(cell.taskTitleLabel().frame().maxX(), cardWidth - margin);
    if (c.badge) {
      EXPECT_EQ(cell.outTimeLable().text(), c.badge);
    }
  }
}

TEST(PLMissionListTableView, TitlePropertyRequesterAndTimeLines) {
  struct Case {
    std::int64_t kind;
    // An owned string, because some rows are joined from the stamps at run time; a plain pointer
    // into such a temporary would dangle once the table of cases is built.
    std::string json;
    const char* title;
    const char* property;
    const char* requester;
    std::string time;
  };
  // A std::string so that it can be joined to the raw literals with +, which two character
  // pointers do not allow.
  const std::string stamp = kStamp;
  const std::string other = kOtherStamp;
  // A missing title, property or requester becomes a single space, a missing time "无". With
  // reportRange "1" the property is the room, else the stage, else the project when the stage is
  // empty. A name of three characters keeps its first and last, one of two its first, and a phone
  // number its first three and last four digits. The last row is finished but has only
  // acceptTimeStamp, which kind 4 reads and kind 0 does not, so its time is a space.
  const Case cases[] = {
      {0,
       R"({"orderType":"RL13","maintenanceType":"专项维修","reportRange":"1","stageName":"一期","roomFullName":"1栋101"})",
       "[专项]", "1栋101", " ", "无"},
      {0, R"({"orderType":"RL13","orderTitle":"漏水","maintenanceType":"专项维修"})", "[专项]漏水",
       " ", " ", "无"},
      {0, R"({"orderType":"RL12","reportRange":"1","stageName":"","projectName":"花园"})", " ",
       "花园", " ", "无"},
      {0,
       R"({"orderTitle":"漏水","reportRange":"1","stageName":"一期","serviceRequester":"张三丰"})",
       "漏水", "一期", "张*丰", "无"},
      {0,
       R"({"reportRange":"2","roomFullName":"1栋101,等2个房间","servicerFullName":"张三;13812345678"})",
       " ", "1栋101,等2个房间", "张*;138****5678", "无"},
      // A finished row shows its accept time, an open one its creation time.
      {0,
       R"({"orderStatus":"RZ40","orderAcceptTime":")" + stamp + R"(","createdTimeStamp":")" +
           other + "\"}",
       " ", " ", " ", kStampText},
      {0,
       R"({"orderStatus":"RZ30","orderAcceptTime":")" + stamp + R"(","createdTimeStamp":")" +
           other + "\"}",
       " ", " ", " ", kOtherStampText},
      {4,
       R"({"orderStatus":"RZ60","acceptTimeStamp":")" + stamp + R"(","orderAcceptTime":")" + other +
           "\"}",
       " ", " ", " ", kStampText},
      {0, R"({"orderStatus":"RZ50","acceptTimeStamp":")" + stamp + "\"}", " ", " ", " ", " "},
  };
  TableScene s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    s.show({row(c.json.c_str())}, c.kind);
    auto& cell = s.cell();
    EXPECT_EQ(cell.taskTitleLabel().text(), c.title);
    EXPECT_EQ(cell.housePropertyLabel().text(), c.property);
    EXPECT_EQ(cell.ownerNameLabel().text(), c.requester);
    EXPECT_EQ(cell.acceptLabel().text(), c.time);
  }
}

TEST(PLMissionListTableView, TheClockTurnsForTenSecondsFromTheMissionsFirstShowing) {
  TableScene s;
  s.show({row(R"({"orderId":"M1","orderStatus":"RZ30","orderHandleNum":"3"})"),
          row(R"({"orderId":"M2","orderStatus":"RZ30","orderHandleNum":"0"})")});
  // The animation is stored on the clock's layer under the mission's orderId. The result is the
  // number of turns it was given, or 0 when there is none under that id.
  auto turns = [&](std::int64_t r, const char* id) -> double {
    auto animation = s.cell(r).outTimeClockImageView().layer().animationForKey(id);
    if (!animation) return 0;
    auto keyframes = std::dynamic_pointer_cast<ui::KeyframeAnimation>(animation);
    EXPECT_NE(keyframes, nullptr);
    EXPECT_EQ(keyframes->keyPath, "transform.rotation.z");
    EXPECT_EQ(keyframes->keyTimes, (std::vector<double>{0.6, 1.0}));
    EXPECT_EQ(keyframes->duration, 1);
    return animation->repeatCount;
  };
  EXPECT_EQ(turns(0, "M1"), 10);
  // The second mission is not overdue. Asking for all keys also catches an animation stored under
  // some other id.
  EXPECT_TRUE(s.cell(1).outTimeClockImageView().layer().animationKeys().empty());

  s.scene.h.advance(5);
  s.table->reloadData();
  s.scene.h.pump();
  // The table keeps this count by mission, not by cell, so a reload continues the turning instead
  // of starting it again: 4 turns are counted after five seconds, and 10 - 4 = 6 remain.
  EXPECT_EQ(s.table->outTimeAnimationRepeatDic().at("M1"), 4);
  EXPECT_EQ(turns(0, "M1"), 6);

  // Five and six seconds make eleven, past the ten turns of one second each, so the reload must
  // not start the clock again.
  s.scene.h.advance(6);
  s.table->reloadData();
  s.scene.h.pump();
  EXPECT_EQ(turns(0, "M1"), 0);
  EXPECT_TRUE(s.cell(0).outTimeClockImageView().layer().animationKeys().empty());
}

TEST(PLMissionListTableView, RowHeightsFollowTitleAndPropertyAndEachNewSetOfRows) {
  TableScene s;
  // One-line title (20 high) and one-line property (17 high); two-line title; two-line property.
  auto shortRow = row(R"({"orderTitle":"短标题","reportRange":"2","roomFullName":"1栋101"})");
  auto longRow = row(
      R"({"orderTitle":"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十","reportRange":"2","roomFullName":"1栋101"})");
  auto tallProperty = row(
      R"({"orderTitle":"短标题","reportRange":"2","roomFullName":"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"})");
  s.show({shortRow, longRow, tallProperty});
  // 133 covers the card with a one-line title, and the property's own height comes on top. A
  // second title line adds 20 (153), a second property line another 17 (34). The long texts have
  // 30 characters, which at 14 each is 420 and too wide for one title line.
  EXPECT_EQ(s.height(0), 133 + 17);
  EXPECT_EQ(s.height(1), 153 + 17);
  EXPECT_EQ(s.height(2), 133 + 34);

  // Rows set otherwise than by a pull-down get their own heights.
  s.show({longRow, shortRow});
  // Long and short rows have changed places: row 0 was 150 high and must now be 170. Heights
  // remembered by position from the earlier set would fail here.
  EXPECT_EQ(s.height(0), 153 + 17);
  EXPECT_EQ(s.height(1), 133 + 17);

  // Selection mode adds 28.5 every time, cached or not.
  s.table->setBShowCheckbox(true);
  s.table->reloadData();
  s.scene.h.pump();
  // Asking twice shows that the extra is not stored with the height. Row 0 is 170 + 28.5 = 198.5
  // both times; if the sum were kept and added to again, the second answer would be 227.
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(*s.table->heightForRowAtIndexPath(*s.table, {0, 0}), 153 + 17 + 28.5);
    EXPECT_EQ(*s.table->heightForRowAtIndexPath(*s.table, {0, 1}), 133 + 17 + 28.5);
  }
}

TEST(PLMissionListTableView, ASearchRowLeavesRoomForItsBadgeInTheTitleWidth) {
  TableScene s;
  // 23 characters of 14: 322 wide, one line at 345 but two beside the badge (307).
  const char* json =
      R"({"orderTitle":"一二三四五六七八九十一二三四五六七八九十一二三","reportRange":"2","roomFullName":"1栋101","orderStatus":"RZ30","handleNum":"2"})";
  // Kind 0 does not count handleNum, so the same row has no badge and its title keeps the full
  // width.
  s.show({row(json)}, 0);
  EXPECT_EQ(s.height(0), 133 + 17);
  // Kind 4 does count it: 322 no longer fits into 307, the title wraps, and the row grows by one
  // line of 20.
  s.show({row(json)}, 4);
  EXPECT_EQ(s.height(0), 153 + 17);
}

TEST(PLMissionListTableView, CheckboxesChooseMissionsAndTellTheirOwner) {
  TableScene s;
  int posts = 0;
  // Its address serves only as the identity under which the observer is added and removed.
  int observer = 0;
  // The notification center outlives this test and the callback refers to a local counter, so the
  // observer has to be removed before the function ends.
  os::NotificationCenter::defaultCenter().addObserver(
      &observer, kPLMissionChoiceChangedNotification, [&](const os::Notification& n) {
        // The notification only says that the choice changed; a listener has to read
        // selectedOrderArr() to learn what is chosen.
        EXPECT_TRUE(n.object.is_null());
        ++posts;
      });
  s.table->setBShowCheckbox(true);
  auto m1 = row(R"({"orderId":"M1","orderStatus":"RZ30"})");
  auto m2 = row(R"({"orderId":"M2","orderStatus":"RZ30"})");
  s.show({m1, m2});
  // This reference is used through the taps below, and is good only until other rows are shown.
  auto& first = s.cell(0);
  EXPECT_TRUE(s.scene.h.isVisible(&first.checkboxBtn()));
  EXPECT_FALSE(s.scene.h.isVisible(&first.cellBottomView()));
  EXPECT_EQ(first.checkboxBtn().currentImage()->name(), "mission_unSelected");
  // An unchosen card is dimmed to 0.6 and returns to full opacity once chosen.
  EXPECT_DOUBLE_EQ(first.missionListView().alpha(), 0.6);

  s.scene.h.tap(&first.checkboxBtn());
  EXPECT_EQ(s.table->selectedOrderArr(), std::vector<std::string>{"M1"});
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(s.table->lastSelIndexPath(), (ui::IndexPath{0, 0}));
  EXPECT_EQ(first.checkboxBtn().currentImage()->name(), "mission_selected");
  EXPECT_EQ(first.missionListImageView().image()->name(), "mission_cellSelected");
  EXPECT_DOUBLE_EQ(first.missionListView().alpha(), 1.0);
  EXPECT_TRUE(s.clicked.empty()) << "a checkbox tap is not a row tap";

  // Touches left of the card, well above and below the box, reach it too.
  const ui::Rect box = first.checkboxBtn().frame();
  // A tap toggles, so this one takes M1 out again and the next, right of the box and below it,
  // puts it back. Each change posts exactly once.
  s.scene.h.tapAt(&first, {2, box.y() - 40});
  EXPECT_TRUE(s.table->selectedOrderArr().empty());
  EXPECT_EQ(posts, 2);
  s.scene.h.tapAt(&first, {box.maxX() + 10, box.maxY() + 70});
  EXPECT_EQ(s.table->selectedOrderArr(), std::vector<std::string>{"M1"});
  EXPECT_EQ(posts, 3);

  // A reused cell shows the choice of the row it shows now.
  s.show({m2, m1});
  EXPECT_EQ(s.cell(0).checkboxBtn().currentImage()->name(), "mission_unSelected");
  EXPECT_EQ(s.cell(1).checkboxBtn().currentImage()->name(), "mission_selected");
  os::NotificationCenter::defaultCenter().removeObserver(&observer);
}

TEST(PLMissionListTableView, NoPartOfARowTakesATouchButTheRowItself) {
  TableScene s;
  s.show({row(R"({"orderId":"M1","orderStatus":"RZ30","isActivate":"1","tag":"0"})")});
  auto& cell = s.cell();
  // hitTest expects a point in the cell's coordinates, so the place of the chips is converted
  // before a point among them is chosen.
  const ui::Rect tags = cell.tagsView().convertRectTo(cell.tagsView().bounds(), &cell);
  const ui::Point onChip{tags.x() + 20, tags.y() + 22};
  // The chips sit in a collection view. If that view answered for the touch, a tap on a chip would
  // not open the mission.
  EXPECT_EQ(cell.hitTest(onChip), &cell);
  EXPECT_EQ(cell.hitTest({cell.bounds().width() / 2, 20}), &cell);
  // Outside selection mode the checkbox area is an ordinary part of the row.
  EXPECT_EQ(cell.hitTest({2, 30}), &cell);
  // The real tap confirms what the hit tests suggest: one click with the row's own id.
  s.scene.h.tapAt(&cell, onChip);
  EXPECT_EQ(s.clicked, std::vector<std::string>{"M1"});
  EXPECT_FALSE(s.table->indexPathForSelectedRow().has_value()) << "the tap deselects the row";
}

TEST(PLMissionListTableView, AnEmptyListShowsTheEmptyStateOverTheWholeTable) {
  TableScene s;
  s.show({});
  // The same view is kept for both halves of the test, so the last check shows that the arrival of
  // a row hides it.
  auto empty = s.table->noneView();
  EXPECT_TRUE(s.scene.h.isVisible(empty.get()));
  EXPECT_EQ(empty->frame().height(), s.table->bounds().height());
  s.show({row(R"({"orderId":"M1"})")});
  EXPECT_FALSE(s.scene.h.isVisible(empty.get()));
}

TEST(PLMissionListTableView, PullingDownRefreshesAndTheFooterLoadsMore) {
  TableScene s;
  int pulls = 0, loads = 0;
  s.table->setUpRefresh([&] { ++pulls; });
  s.table->setDownRefresh([&] { ++loads; });
  PLMissionListTableView::Rows rows;
  // Twenty rows are far taller than the 700 of the table, so there is something to scroll before
  // the footer is reached.
  for (int i = 0; i < 20; ++i) rows.push_back(row(R"({"orderId":"M"})"));
  s.show(rows);
  s.scene.h.pullToRefresh(s.table.get());
  EXPECT_EQ(pulls, 1);
  // The table's owner ends the refreshing, as a screen would when its answer arrives, before more
  // rows are asked for.
  s.table->mj_header()->endRefreshing();
  // The footer appears only when asked for, and the pump lets it take its place before the scroll
  // that triggers it.
  s.table->resetMjBottom(true);
  s.scene.h.pump();
  s.scene.h.loadMore(s.table.get());
  EXPECT_EQ(loads, 1);
  // A refreshing footer is stopped before it goes.
  s.table->resetMjBottom(false);
  EXPECT_EQ(s.table->mj_footer(), nullptr);
}

}  // namespace
