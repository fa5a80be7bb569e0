// The online-check building as a person uses it: rooms by the state of their materials, the room
// check for the rooms still open to it, the unit chooser, and a room submitted elsewhere.
#include "inspection/house/PLCheckOnlineBuildingViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online_check/PLCheckOnlineRoomViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/NotificationCenter.h"
#include "tests/inspection/house/BuildingScene.h"
#include "ui/style/PLConstants.h"

namespace {

using Texts = std::vector<std::string>;
using Numbers = std::vector<std::vector<std::string>>;

// Fills one building with rooms in each material state, opens its screen and reads back what the
// user sees. Tests reach the tabs by tag and the rooms by number.
struct OnlineBuildingScene : BuildingScene {
  // Unit "1": rooms to upload (101, 102), in review (103), passed (104), refused (105); unit
  // "11" one room to upload.
  OnlineBuildingScene() {
    rooms({{1, "1", "1", "101", "YZ10"},
           {2, "1", "1", "102", "YZ10"},
           {3, "1", "2", "103", "YZ10"},
           {4, "1", "2", "104", "YZ10"},
           {5, "1", "3", "105", "YZ10"},
           {6, "11", "1", "1101", "YZ10"}});
    // Runs after the rooms are inserted, as it updates existing rows. The status is 0 to upload, 1
    // in review, 2 passed and 3 refused; the ELSE covers rooms 1, 2 and 6.
    execute(
        "UPDATE hi_inspection_room SET online_inspection_materials_status = CASE id"
        " WHEN 3 THEN 1 WHEN 4 THEN 2 WHEN 5 THEN 3 ELSE 0 END");
  }
  // The building is opened before the screen is created, and the screen is made by its registered
  // class name, so a missing registration fails at the assertion.
  void open() {
    openBuilding(3);
    screen = std::dynamic_pointer_cast<PLCheckOnlineBuildingViewController>(
        os::ClassRegistry::shared().create<ui::ViewController>(
            "PLCheckOnlineBuildingViewController"));
    ASSERT_NE(screen, nullptr);
    nav->pushViewController(screen, false);
    h.pump();
  }
  PLBuildingRoomStateCell& cell() { return *screen->contentView()->stateCell(); }
  Texts titles() {
    Texts out;
    for (const auto& l : cell().stateLabel()) out.push_back(l->text());
    return out;
  }
  Numbers shown() { return roomNumbers(screen->contentView()->dataSource()); }
  void tapState(int64_t tag) {
    // Tab tags start at 10 and follow the material status, so tag 13 is button 3, the refused
    // rooms.
    h.tap(cell().btnArray()[static_cast<std::size_t>(tag - 10)]);
    h.pump();
  }
  // Looks the number up in the data the grid shows, where the outer index is the section and the
  // inner one the item. A room outside the current unit or state is not found and fails the test,
  // so the right tab has to be chosen first.
  void tapRoom(const std::string& number) {
    auto& grid = *screen->contentView()->collectionView();
    const auto& data = screen->contentView()->dataSource();
    for (std::size_t section = 0; section < data.size(); ++section)
      for (std::size_t item = 0; item < data[section].size(); ++item)
        if (data[section][item]->room_num == number) {
          h.tapItem(&grid, ui::IndexPath::forItem(static_cast<int64_t>(item),
                                                  static_cast<int64_t>(section)));
          // Leaves time for the screen that a tap may push.
          h.advance(0.6);
          return;
        }
    FAIL() << number;
  }
  std::shared_ptr<PLCheckOnlineBuildingViewController> screen;
};

TEST(PLCheckOnlineBuildingViewController, OpensOnTheRoomsToUploadOfTheFirstUnit) {
  OnlineBuildingScene s;
  s.open();
  EXPECT_EQ(s.screen->units(), (Texts{"1", "11"}));
  EXPECT_EQ(s.cell().unitLabel().text(), "1单元");
  EXPECT_EQ(s.cell().propertyLabel().text(), "3栋");
  // Unit 1 alone is counted: rooms 101 and 102 give the 2, while room 1101 of unit 11 is left out.
  EXPECT_EQ(s.titles(), (Texts{"待上传(2)", "待审核(1)", "已通过(1)", "已驳回(1)"}));
  EXPECT_EQ(s.shown(), (Numbers{{"101", "102"}}));
  EXPECT_NE(s.h.label("线上验房"), nullptr);
}

TEST(PLCheckOnlineBuildingViewController, OnlyRoomsToUploadOrRefusedOpenTheRoomCheck) {
  struct Case {
    int64_t tag;
    const char* room;
    const char* toast;  // null: the room check opens
  };
  const Case cases[] = {
      {10, "101", nullptr},
      {11, "103", "待审核状态下，房产素材无法查看"},
      {12, "104", "已通过状态下，房产素材无法查看"},
      {13, "105", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    OnlineBuildingScene s;
    s.open();
    // The screen already opens on tag 10, so that case needs no tap.
    if (c.tag != 10) s.tapState(c.tag);
    s.tapRoom(c.room);
    auto* check = dynamic_cast<PLCheckOnlineRoomViewController*>(s.nav->topViewController());
    if (c.toast) {
      EXPECT_EQ(check, nullptr);
      EXPECT_EQ(s.h.toast(), c.toast);
    } else {
      ASSERT_NE(check, nullptr);
      ASSERT_NE(check->roomModel(), nullptr);
      EXPECT_EQ(check->roomModel()->room_num, c.room);
    }
  }
}

TEST(PLCheckOnlineBuildingViewController, ASubmittedRoomChangesTheCountsAndKeepsTheState) {
  OnlineBuildingScene s;
  s.open();
  s.tapState(13);
  // The room check submits room 101: its row goes to review.
  ASSERT_NE(s.loaded(1), nullptr);
  // The change is made on the loaded row in memory; the notification is what makes the screen
  // count again. Room 101 moves from the first state to the second, so 2 and 1 become 1 and 2.
  s.loaded(1)->online_inspection_materials_status = 1;
  os::NotificationCenter::defaultCenter().post(PLRoomStatusChangeNotification);
  s.h.pump();
  EXPECT_EQ(s.titles(), (Texts{"待上传(1)", "待审核(2)", "已通过(1)", "已驳回(1)"}));
  // The recount must not jump back to the first tab: the refused rooms stay selected and shown.
  EXPECT_EQ(s.screen->lastTag(), 13);
  EXPECT_EQ(s.shown(), (Numbers{{"105"}}));
}

// "1" is part of "11", so matching units by a piece of their text would mix their rooms. Going to
// unit 11 and back checks both directions.
TEST(PLCheckOnlineBuildingViewController, UnitsWithSharedDigitsStayApart) {
  OnlineBuildingScene s;
  s.open();
  s.h.tap(&s.cell().unitButton());
  s.h.pump();
  s.h.tapRow(s.screen->unitSelectView()->tableView().get(), {0, 1});
  s.h.pump();
  EXPECT_EQ(s.cell().unitLabel().text(), "11单元");
  EXPECT_EQ(s.shown(), (Numbers{{"1101"}}));
  // The counts follow the chosen unit: 1101 is its one room, and the other states drop to 0.
  EXPECT_EQ(s.titles(), (Texts{"待上传(1)", "待审核(0)", "已通过(0)", "已驳回(0)"}));
  s.h.tap(&s.cell().unitButton());
  s.h.pump();
  s.h.tapRow(s.screen->unitSelectView()->tableView().get(), {0, 0});
  s.h.pump();
  EXPECT_EQ(s.shown(), (Numbers{{"101", "102"}}));
}

}  // namespace
