// The area check of a fixture room: the header's height from the name, the tabs and lists
// below it, the lists each tab makes and keeps with the room, the add button on two screen
// sizes, and which list reloads when the screen comes back.
#include "inspection/rx/PLAreaCheckViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/text/PLStringLayout.h"
#include "inspection/rx/PLAddCheckProblemViewController.h"
#include "inspection/rx/PLAdditionalProblemViewController.h"
#include "inspection/rx/PLCheckListViewController.h"
#include "inspection/rx/PLCheckProblemViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"
#include "tests/inspection/rx/RXCheckListScene.h"
#include "tests/support/platform/Quiet.h"
#include "ui/style/PLConstants.h"

namespace {

// Opens the area check on a fixture room. `announced`, from the base scene, goes up when the check
// list stores the room's state, which lets a test count its reloads.
struct AreaScene : RXCheckListScene {
  std::shared_ptr<PLAreaCheckViewController> open(const std::string& name = "101室") {
    area = std::make_shared<PLAreaCheckViewController>();
    auto room = checkRoom();
    room->name = name;
    area->setRoomModel(room);
    push(area);
    settleList();
    return area;
  }
  // Waits for the check list, which is at index 0 whichever tab is shown. The loading flag has to
  // drop first, then the remaining background work ends and the pump shows the result.
  void settleList() {
    auto* list = dynamic_cast<PLCheckListViewController*>(area->listAtIndex(0));
    if (list) EXPECT_TRUE(os::MainQueue::runUntil([&] { return !list->isLoading(); }));
    waitUntilQuiet();
    h.pump();
  }
  // The first pump lets the tab make its list, the wait covers the loading that starts with it,
  // and the second pump shows what was loaded.
  void showTab(int64_t index) {
    h.tap(area->categoryView()->itemAtIndex(index));
    h.pump();
    waitUntilQuiet();
    h.pump();
  }
  // Opens the form with the add button and comes back.
  void visitForm() {
    // Touches are given in window coordinates, so the button's bounds are converted before its
    // centre is taken.
    const ui::Rect r =
        area->addButton()->convertRectTo(area->addButton()->bounds(), h.window.get());
    const ui::Point c{r.midX(), r.midY()};
    // Start and end are the same point and the last argument leaves the finger down, so this is a
    // press that the next line ends.
    auto touch = h.drag(c, c, 0.1, 1, false);
    h.release(touch);
    h.advance(1);
    ASSERT_NE(dynamic_cast<PLAddCheckProblemViewController*>(top()), nullptr);
    // The form loads its own lists in the background, and that work should be over before the form
    // is popped.
    waitUntilQuiet();
    nav->popViewController(true);
    h.advance(1);
    settleList();
  }

  std::shared_ptr<PLAreaCheckViewController> area;
};

TEST(PLAreaCheckViewController, TheNameSetsTheHeaderAndMovesTabsAndLists) {
  const std::string longName(40, 'W');
  // The height is measured for the name with "H9" behind it, although the label shows the name
  // alone.
  const double measured = PLString::calculateHeightWithText(
      longName + "H9", PLFontNamed("PingFangSC-Regular", 13), PLScreenWidth() - 110);
  // Makes sure the long name really needs more than the minimum of 30, as otherwise both cases
  // would check the same layout.
  ASSERT_GT(measured, 30);
  struct Case {
    std::string name;
    double titleHeight;
  };
  // For "101室" the title is 30 high, so the header is 40, the tabs start at 40 and the lists at
  // 80. A longer name moves all of them down by the same amount.
  for (const Case& c : {Case{"101室", 30}, Case{longName, measured}}) {
    SCOPED_TRACE(c.name);
    AreaScene s;
    s.open(c.name);
    EXPECT_EQ(s.area->title(), "空间详情");
    EXPECT_DOUBLE_EQ(s.area->titleHeight(), c.titleHeight);
    EXPECT_DOUBLE_EQ(s.area->nameLabel()->frame().height(), c.titleHeight);
    EXPECT_EQ(s.area->nameLabel()->text(), c.name);
    EXPECT_DOUBLE_EQ(s.area->headerView()->frame().height(), c.titleHeight + 10);
    EXPECT_DOUBLE_EQ(s.area->categoryView()->frame().minY(), c.titleHeight + 10);
    EXPECT_DOUBLE_EQ(s.area->categoryView()->frame().height(), 40);
    EXPECT_DOUBLE_EQ(s.area->listContainerView()->frame().minY(), c.titleHeight + 50);
  }
}

TEST(PLAreaCheckViewController, EachTabMakesItsListOnceWithTheRoom) {
  AreaScene s;
  s.open();
  // A list does not exist until its tab is first shown; only the first one is there after opening.
  EXPECT_EQ(s.area->listAtIndex(1), nullptr);
  EXPECT_EQ(s.area->listAtIndex(2), nullptr);
  auto* checks = dynamic_cast<PLCheckListViewController*>(s.area->listAtIndex(0));
  ASSERT_NE(checks, nullptr);
  EXPECT_EQ(checks->roomModel(), s.area->roomModel());
  EXPECT_DOUBLE_EQ(checks->titleHeight(), 40);
  s.showTab(1);
  auto* problems = dynamic_cast<PLCheckProblemViewController*>(s.area->listAtIndex(1));
  ASSERT_NE(problems, nullptr);
  EXPECT_EQ(problems->roomModel(), s.area->roomModel());
  EXPECT_DOUBLE_EQ(problems->titleHeight(), 40);
  s.showTab(2);
  auto* outside = dynamic_cast<PLAdditionalProblemViewController*>(s.area->listAtIndex(2));
  ASSERT_NE(outside, nullptr);
  EXPECT_DOUBLE_EQ(outside->titleHeight(), 40);
  s.showTab(1);
  // The same pointer as before: going back to a tab shows the list made earlier and does not build
  // a new one.
  EXPECT_EQ(s.area->listAtIndex(1), problems);
  EXPECT_DOUBLE_EQ(s.area->categoryView()->indicatorLine().frame().width(), 30);
}

TEST(PLAreaCheckViewController, TheAddButtonFloatsAboveTheBottomAndOpensTheFormOnTouchDown) {
  for (const ui::Size size : {ui::Size{375, 812}, ui::Size{320, 568}}) {
    SCOPED_TRACE(size.height);
    AreaScene s;
    // The size is set before the screen opens, so its layout is made for it from the start.
    ui::Screen::main().setSize(size);
    s.open();
    const ui::Rect frame = s.area->addButton()->frame();
    // 250 is the distance from the view's bottom to the button's top edge, and it is the same on
    // both screens. The right edge lies at 355 on the wide one and at 300 on the narrow one.
    EXPECT_DOUBLE_EQ(s.area->view()->bounds().height() - frame.minY(), 250);
    EXPECT_DOUBLE_EQ(frame.maxX(), size.width - 20);
    EXPECT_DOUBLE_EQ(frame.width(), 56);
    EXPECT_EQ(s.area->shadowLayer()->frame(), frame);
    // The finger is still down when the form is there.
    const ui::Rect r =
        s.area->addButton()->convertRectTo(s.area->addButton()->bounds(), s.h.window.get());
    auto touch = s.h.drag({r.midX(), r.midY()}, {r.midX(), r.midY()}, 0.1, 1, false);
    s.h.advance(1);
    auto* form = dynamic_cast<PLAddCheckProblemViewController*>(s.top());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->roomModel(), s.area->roomModel());
    // Released only after the form was found, which proves that the press and not the release
    // opened it.
    s.h.release(touch);
    waitUntilQuiet();
    // The screen is shared by the whole process, so the usual size is put back for the next pass
    // and for other tests.
    ui::Screen::main().setSize({375, 812});
  }
}

TEST(PLAreaCheckViewController, ComingBackReloadsOnlyTheVisibleList) {
  AreaScene s;
  s.open();
  EXPECT_EQ(s.announced, 1);
  s.visitForm();
  // The check list built again and stored the room's state again.
  EXPECT_EQ(s.announced, 2);

  // From here on the check list is hidden behind the problem list.
  s.showTab(1);
  auto* problems = dynamic_cast<PLCheckProblemViewController*>(s.area->listAtIndex(1));
  ASSERT_NE(problems, nullptr);
  EXPECT_TRUE(problems->screenDataArray().empty());
  RXRoomScene::Problem added;
  added.unid = "P1";
  // Written straight into the batch file while the empty list is on screen, so only a reload can
  // bring the problem into it.
  s.run(RXRoomScene::problems({added}));
  s.visitForm();
  EXPECT_EQ(problems->screenDataArray().size(), 1u);
  // Still 2: the hidden check list did not load again when the screen came back.
  EXPECT_EQ(s.announced, 2);
}

}  // namespace
