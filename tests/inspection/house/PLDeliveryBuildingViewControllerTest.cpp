// The delivery and reception building as a person uses it: the pages each kind of batch has, the
// page of each room by its record, the title menu and swiping, a delivery recorded elsewhere, and
// a room opened in the room detail from each page.
#include "inspection/house/PLDeliveryBuildingViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/house/PLHouseDetailViewController.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Storyboard.h"
#include "tests/inspection/house/BuildingScene.h"
#include "ui/style/PLConstants.h"

namespace {

using Texts = std::vector<std::string>;
using Numbers = std::vector<std::vector<std::string>>;

// Checks the building screen's pages, counts and filters against one fixed set of five rooms. The
// scene stores rooms and records, open() builds a fresh screen from them, and the tests then use
// the menu, buttons or a swipe and read back room numbers and button titles. A record decides
// which page a room is on, while the room's own status decides which state button counts it, so a
// test that moves a room has to change both. Records must be stored before open() or be announced
// by a notification afterwards.
struct DeliveryScene : BuildingScene {
  DeliveryScene() {
    // The second value is the unit that the last test chooses by. Rooms with an equal third value
    // share one row in shown(), as 201 and 202 do.
    rooms({{1, "1", "1", "101", "YZ60"},
           {2, "1", "1", "102", "YZ20"},
           {3, "1", "2", "201", "YZ80"},
           {4, "1", "2", "202", "YZ70"},
           {5, "1", "3", "301", "YZ60"}});
    // Room 5 has no record; the record of room 99 has no room.
    execute(
        "INSERT INTO hi_delivery_record (id, inspection_room_id, status_code, is_deleted) VALUES"
        " (1, 1, 'JT10', 0), (2, 2, 'JT20', 0), (3, 3, 'JT30', 0), (4, 4, 'JT40', 0),"
        " (5, 99, 'JT10', 0);"
        "INSERT INTO hi_reception_record (id, inspection_room_id, status, is_deleted) VALUES"
        " (1, 1, 1, 0), (2, 2, 1, 0), (3, 3, 2, 0), (4, 99, 2, 0);");
  }
  void open(int64_t recordType, bool t0 = false) {
    openBuilding(recordType, t0);
    // The static refresh comes after the batch is opened and before the screen is created, so the
    // screen starts from the records a test has inserted by then.
    PLDeliveryBuildingViewController::refreshDeliveryInfoOrReceptionInfoData();
    screen = std::dynamic_pointer_cast<PLDeliveryBuildingViewController>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "PLDeliveryBuildingViewController"));
    nav->pushViewController(screen, false);
    h.pump();
  }
  Numbers shown(int64_t page) { return roomNumbers(screen->page(page)->dataSource()); }
  // The first page has its five buttons in otherStateCell and the later pages have theirs in
  // stateCell, so the cell to read depends on the page.
  Texts titles(int64_t page) {
    Texts out;
    auto p = screen->page(page);
    const auto& labels =
        page == 0 ? p->otherStateCell()->stateLabel() : p->stateCell()->stateLabel();
    for (const auto& l : labels) out.push_back(l->text());
    return out;
  }
  void tapMenu(int64_t page) {
    h.tap(screen->menuView()->buttons()[static_cast<std::size_t>(page)]);
    // Lets the page turn finish before anything is read.
    h.advance(1);
  }
  std::shared_ptr<PLDeliveryBuildingViewController> screen;
};

// T0 adds the middle page 待验收 to deliveries only: record type 1 keeps two pages whether or not the
// flag is set.
TEST(PLDeliveryBuildingViewController, T0DeliveryHasThreePagesAndTheOthersTwo) {
  struct Case {
    int64_t recordType;
    bool t0;
    Texts names;
  };
  const Case cases[] = {
      {3, true, {"未交付", "待验收", "已交付"}},
      {3, false, {"未交付", "已交付"}},
      {1, false, {"未接待", "已接待"}},
      {1, true, {"未接待", "已接待"}},
  };
  for (const Case& c : cases) {
    // Folds both inputs into one number for the failure message: type 3 with T0 gives 31, type 1
    // without it gives 10.
    SCOPED_TRACE(c.recordType * 10 + c.t0);
    DeliveryScene s;
    s.open(c.recordType, c.t0);
    const auto pages = static_cast<double>(c.names.size());
    EXPECT_EQ(s.screen->pageCount(), static_cast<int64_t>(c.names.size()));
    // Each item is 63 wide, so three pages give 189 and two give 126.
    EXPECT_EQ(s.screen->menuView()->frame().size.width, 63 * pages);
    EXPECT_EQ(s.screen->navigationItem().titleView(), s.screen->menuView());
    Texts names;
    for (const auto& b : s.screen->menuView()->buttons()) names.push_back(b->titleLabel().text());
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(s.screen->scrollView()->contentSize().width, PLScreenWidth() * pages);
    EXPECT_EQ(s.screen->page(static_cast<int64_t>(pages) - 1)->frame().origin.x,
              PLScreenWidth() * (pages - 1));
    // One past the last index must give null, so a two-page screen has no leftover third page.
    EXPECT_EQ(s.screen->page(static_cast<int64_t>(pages)), nullptr);
  }
}

// JT10 and JT20 belong to the first page and JT30 to the last; JT40 has the middle page under T0
// but joins JT30 without it. For reception, status 1 is the first page and 2 the second. Room 301
// has no record and appears nowhere, and 202 is absent from reception for the same reason.
TEST(PLDeliveryBuildingViewController, EachRoomIsOnThePageOfItsRecord) {
  struct Case {
    int64_t recordType;
    bool t0;
    std::vector<Numbers> pages;
  };
  const Case cases[] = {
      {3, true, {{{"101", "102"}}, {{"202"}}, {{"201"}}}},
      {3, false, {{{"101", "102"}}, {{"201", "202"}}}},
      {1, false, {{{"101", "102"}}, {{"201"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recordType * 10 + c.t0);
    DeliveryScene s;
    s.open(c.recordType, c.t0);
    for (std::size_t page = 0; page < c.pages.size(); ++page) {
      s.tapMenu(static_cast<int64_t>(page));
      EXPECT_EQ(s.screen->selectedMenu(), static_cast<int64_t>(page));
      EXPECT_EQ(s.shown(static_cast<int64_t>(page)), c.pages[page]) << page;
    }
  }
}

// Tag 10 is the whole list and 11 to 14 are single states. YZ60 puts 101 under 11 and YZ20 puts
// 102 under 12; no room on this page has the states of 13 and 14.
TEST(PLDeliveryBuildingViewController, TheFirstPageFiltersByItsFiveStatesAndClosedIsEmpty) {
  DeliveryScene s;
  s.open(3);
  EXPECT_EQ(s.titles(0)[0], "全部(2)");
  struct Case {
    int64_t tag;
    Numbers rooms;
  };
  // Tag 10 comes last to show that the whole list returns after a filter that left the page empty.
  const Case cases[] = {
      {11, {{"101"}}}, {12, {{"102"}}}, {13, {}}, {14, {}}, {10, {{"101", "102"}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    s.screen->haveClickStateButtonWithTag(c.tag, 0);
    EXPECT_EQ(s.shown(0), c.rooms);
    EXPECT_EQ(s.screen->notTag(), c.tag);
  }
}

TEST(PLDeliveryBuildingViewController, TheMenuItemShownChangesNothingAndASwipeTurnsThePage) {
  DeliveryScene s;
  s.open(3);
  // A state nobody reported: only a rebuild would count it.
  s.loaded(1)->status_code = "YZ20";
  const Texts before = s.titles(0);
  s.tapMenu(0);
  EXPECT_EQ(s.screen->selectedMenu(), 0);
  EXPECT_EQ(s.titles(0), before);

  // The finger moves left by 70% of the width, past the halfway point, so paging settles on the
  // next page instead of springing back.
  s.h.dragScrollView(s.screen->scrollView().get(), ui::Point{-PLScreenWidth() * 0.7, 0}, true);
  s.h.pump();
  EXPECT_EQ(s.screen->selectedMenu(), 1);
  EXPECT_EQ(s.screen->scrollView()->contentOffset().x, PLScreenWidth());
  EXPECT_TRUE(s.screen->menuView()->buttons()[1]->isSelected());
  EXPECT_EQ(s.shown(1), (Numbers{{"201", "202"}}));
  // The later pages leave the awaiting state out; each title keeps its own count.
  EXPECT_EQ(s.titles(1), (Texts{"全部(2)", "待整改(0)", "待确认(1)", "已关闭(1)"}));

  // With one state fewer, closed is the fourth button here and has tag 13, where the first page
  // uses 14. Room 201 is the closed one, with YZ80.
  s.h.tap(s.screen->page(1)->stateCell()->btnArray()[3]);
  s.h.pump();
  EXPECT_EQ(s.screen->haveTag(), 13);
  EXPECT_EQ(s.shown(1), (Numbers{{"201"}}));
}

TEST(PLDeliveryBuildingViewController, ARecordedDeliveryMovesTheRoomKeepingPageAndFilter) {
  DeliveryScene s;
  s.open(3);
  // Filter 12 is chosen first, so the moved room leaves an empty list behind. A screen that reset
  // its filter on the notification would show 101 instead.
  s.h.tap(s.screen->page(0)->otherStateCell()->btnArray()[2]);
  s.h.pump();
  EXPECT_EQ(s.shown(0), (Numbers{{"102"}}));
  // The room detail records the delivery of room 2 and reports the room's new state.
  s.execute("UPDATE hi_delivery_record SET status_code = 'JT30' WHERE id = 2");
  // The record alone moves the room to the second page; the loaded status has to change too,
  // because the state buttons count by it.
  s.loaded(2)->status_code = "YZ80";
  os::NotificationCenter::defaultCenter().post(PLRoomStatusChangeNotification);
  s.h.pump();
  EXPECT_EQ(s.screen->selectedMenu(), 0);
  EXPECT_EQ(s.screen->notTag(), 12);
  EXPECT_TRUE(s.shown(0).empty());
  // Only 101 is left, so the total drops from 2 to 1 and 待整改 to 0, although the filter still
  // points at it.
  EXPECT_EQ(s.titles(0), (Texts{"全部(1)", "待验房(1)", "待整改(0)", "待确认(0)", "已关闭(0)"}));
  s.tapMenu(1);
  EXPECT_EQ(s.shown(1), (Numbers{{"102"}, {"201", "202"}}));
}

TEST(PLDeliveryBuildingViewController, ARoomOpensWithOperateType1FromTheFirstPageOnly) {
  DeliveryScene s;
  s.open(1);
  auto& info = *PLSingleton::shareInstance().currentInfoModel();
  for (int64_t page : {0, 1}) {
    SCOPED_TRACE(page);
    // 7 is neither expected result, so a 1 or 0 afterwards must have been written by opening the
    // room. Setting it on each pass keeps the first result from carrying over.
    info.operateType = 7;
    s.tapMenu(page);
    s.h.tapItem(s.screen->page(page)->collectionView().get(), ui::IndexPath::forItem(0, 0));
    s.h.advance(1);
    auto* detail = dynamic_cast<PLHouseDetailViewController*>(s.nav->topViewController());
    ASSERT_NE(detail, nullptr);
    // Item 0 is 101 on the first page and 201 on the second, which are rooms 1 and 3.
    EXPECT_EQ(detail->realRoomModel, s.loaded(page == 0 ? 1 : 3));
    EXPECT_NE(detail->knowledgeControl, nullptr);
    EXPECT_NE(detail->problemLogsControl, nullptr);
    EXPECT_EQ(detail->houseImageUrl, "");
    EXPECT_EQ(info.operateType, page == 0 ? 1 : 0);
    if (page == 0) {
      // A room to deliver confirms its number first; cancelling leaves it.
      s.h.tap(s.h.button("取消"));
      s.h.advance(1);
    } else {
      s.nav->popViewController(false);
      s.h.pump();
    }
    // Both branches have to leave the detail before the next pass taps the building's menu.
    ASSERT_NE(s.nav->topViewController(), detail);
  }
}

TEST(PLDeliveryBuildingViewController, TheUnitChoiceGoesToEveryPage) {
  DeliveryScene s;
  s.rooms({{6, "2", "1", "2-101", "YZ60"}});
  // Without a record the new room would be on no page, and choosing unit 2 would show nothing.
  s.execute(
      "INSERT INTO hi_delivery_record (id, inspection_room_id, status_code, is_deleted) VALUES"
      " (6, 6, 'JT10', 0)");
  s.open(3);
  // Unit 1 is shown at first, so 2-101 stays hidden until its unit is chosen.
  EXPECT_EQ(s.shown(0), (Numbers{{"101", "102"}}));
  s.h.tap(&s.screen->page(0)->otherStateCell()->unitButton());
  s.h.pump();
  ASSERT_NE(s.screen->unitSelectView(), nullptr);
  s.h.tapRow(s.screen->unitSelectView()->tableView().get(), {0, 1});
  s.h.pump();
  EXPECT_EQ(s.shown(0), (Numbers{{"2-101"}}));
  EXPECT_EQ(s.screen->page(0)->otherStateCell()->unitLabel().text(), "2单元");
  // The choice was made on page 0, yet page 1 has to follow, or turning the page would change the
  // unit.
  EXPECT_EQ(s.screen->page(1)->stateCell()->unitLabel().text(), "2单元");
  EXPECT_FALSE(s.screen->page(0)->otherStateCell()->selectState());
}

}  // namespace
