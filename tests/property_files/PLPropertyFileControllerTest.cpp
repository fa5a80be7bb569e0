// The property file screen as a person uses it: the own households and their failure, a location
// chosen in the chooser or remembered by the manager home, the rows, the guide over the first
// room, the ways on to the portrait and the visits, the search and the room detail, and a
// superseded query's late answer.
#include "property_files/PLPropertyFileController.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLCustomerVisitListViewController.h"
#include "customers/portrait/PLPropertyFileUserPortraitViewController.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Image.h"
#include "property_files/PLPropertyDetailController.h"
#include "property_files/PLPropertySearchController.h"
#include "tests/property_files/PropertyFileScene.h"
#include "workbench/home/PLHomeHandel.h"

namespace {

// The two paths feed the same table. A test replies to, holds and counts requests per path, so it
// can tell the own households from a location query without looking at the body.
constexpr const char* kOwn = "app/home/oneHousehold";
constexpr const char* kLocation = "app/home/selectiveRoomDetail";

using Rooms = std::vector<os::Value>;
// Room 11 carries two owners, the second with empty name and phone, and flag "1"; room 12 carries
// one owner and flag "0". The row checks read both flag images and the "无" texts from these rooms,
// and the portrait and visit checks count two owners, so a change here moves several expectations.
const Rooms kOwnRooms = {
    PropertyFileScene::room(11, "示例花园1栋101", {{"张三丰", "13812345678"}, {"", ""}}, "1"),
    PropertyFileScene::room(12, "示例花园1栋102", {{"李四", "13900001111"}}, "0")};

std::shared_ptr<PLMissionPropertyInfoModel> info(const os::Value& fields) {
  return PLMissionPropertyInfoModel::fromDictionary(fields);
}

// A location as the chooser completes it.
PLMissionChoosePropertyResult location(std::int64_t floor, const std::string& unit) {
  PLMissionChoosePropertyResult result;
  result.models["companyModel"] = info({{"name", "示例公司"}});
  result.models["projectModel"] = info({{"projectId", 3}, {"projectName", "示例花园"}});
  result.models["stageModel"] = info({{"stageId", 4}, {"stageName", "一期"}});
  result.models["buildingModel"] = info({{"buildingId", 5}, {"buildingName", "1栋"}});
  result.models["unitModel"] = info({{"unit", unit}, {"unitName", ""}});
  result.models["floorModel"] = info({{"floor", floor}});
  return result;
}

struct Files : PropertyFileScene {
  // Both replies are in place before a screen exists, so a test that wants another answer has to
  // register it after construction and before open(). Without an ownReply the own query answers
  // with kOwnRooms.
  explicit Files(const std::string& permission = "AP10", const std::string& ownReply = "")
      : PropertyFileScene(permission) {
    h.backend.reply(kOwn, ownReply.empty() ? rooms(kOwnRooms, "示例花园-1栋") : ownReply);
    h.backend.reply(kLocation, rooms({room(21, "示例花园2栋201")}, "示例花园-2栋"));
  }
  // Opens the screen as the home screen does, or with a remembered location.
  void open(std::optional<PLMissionChoosePropertyResult> remembered = std::nullopt) {
    // A new controller is built on each call, so a second open() in one test shows what was stored
    // outside the screen, not what an old screen still held.
    screen = std::make_shared<PLPropertyFileController>();
    screen->setHidesBottomBarWhenPushed(true);
    // Set before the push, so that it is there when the screen makes its first query: with a
    // location the own households are not asked for at all.
    screen->lastSelectDic = std::move(remembered);
    push(screen);
    settle();
    h.advance(0.5);
  }
  std::string unitText() { return screen->unitLabel()->text(); }
  PLPropertyFileListCell* cell(int row) {
    auto table = screen->tableView();
    table->layoutIfNeeded();
    // The braces give section first, then row. A row that has no cell, or a cell of another class,
    // comes back as nullptr.
    return dynamic_cast<PLPropertyFileListCell*>(table->cellForRowAtIndexPath({0, row}));
  }
  // Reads the cells on screen, not the data behind them, so comparing the whole list holds only
  // while the rows fit the table's height. The tests keep to two rows or fewer.
  std::vector<std::string> rowTexts() {
    std::vector<std::string> out;
    screen->tableView()->layoutIfNeeded();
    for (auto* c : screen->tableView()->visibleCells())
      out.push_back(static_cast<PLPropertyFileListCell*>(c)->propertyLabel().text());
    return out;
  }
  // Chooses a location through the chooser, as a person finishing it would.
  void choose(const PLMissionChoosePropertyResult& result) {
    // The ASSERT macros return from the function they stand in, which is why this returns void. A
    // failed one ends choose() but not the calling test, which runs on.
    h.tap(screen->unitView());
    h.advance(0.5);
    auto* chooser = h.visibleControllerAs<PLMissionChoosePropertyController>();
    ASSERT_NE(chooser, nullptr);
    // The chooser's own lists are answered (unknown here) before it completes, so their late
    // answers cannot put a toast over the one the location query gives.
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    // The result is handed straight to the screen while the chooser is still on top; nothing is
    // picked in the chooser's own lists. The pop then uncovers the screen without an animation.
    screen->propertyHasCompletedSelectionResultsDictionary(result);
    nav->popViewController(false);
    h.pump();
  }
  std::shared_ptr<PLPropertyFileController> screen;
};

TEST(PLPropertyFileController, TheOwnHouseholdsLoadWhileTheSearchButtonWaits) {
  Files s;
  // The lasting reply becomes one without rooms, so the rows and title checked below can only come
  // from the held answer.
  s.h.backend.reply(kOwn, R"({"success":1,"result":{}})");
  const auto held =
      s.h.backend.holdOnce(kOwn, Files::answer(Files::rooms(kOwnRooms, "示例花园-1栋")));
  // Pushed by hand, since open() would go on to settle before the state during the wait could be
  // checked.
  s.screen = std::make_shared<PLPropertyFileController>();
  s.push(s.screen);
  // A held request proves that the query has been sent. The disabled button and the "无" are
  // therefore the waiting state, not the state before the query.
  EXPECT_TRUE(s.waitFor([&] { return s.h.backend.holding() == 1; }));
  EXPECT_FALSE(s.screen->rightButton()->isEnabled());
  EXPECT_EQ(s.unitText(), "无");
  s.h.backend.release(held);
  s.settle();
  EXPECT_TRUE(s.screen->rightButton()->isEnabled());
  EXPECT_FALSE(s.loadingShown());
  // Comparing the whole list also fixes the count: one own query and no repeat.
  EXPECT_EQ(s.bodies(kOwn),
            (std::vector<nlohmann::json>{{{"appAccount", "A1"}, {"searchType", "1"}}}));
  EXPECT_EQ(s.unitText(), "示例花园-1栋");
  EXPECT_FALSE(s.h.isVisible(s.screen->noContentView().get()));

  // Rows: the address, masked owners ("无" for a missing part) and the bound flag.
  auto* first = s.cell(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->propertyLabel().text(), "示例花园1栋101");
  // A three-character name keeps its first and last character, a two-character name its first: 张三丰
  // gives 张*丰 and 李四 gives 李*. A phone keeps three digits in front and four behind, so 13812345678
  // gives 138****5678. Each owner takes one line.
  EXPECT_EQ(first->peopleInfoLabel().text(), "张*丰 | 138****5678\n无 | 无");
  EXPECT_EQ(first->flagImgView().image()->name(), "home_binding");
  EXPECT_EQ(s.cell(1)->peopleInfoLabel().text(), "李* | 139****1111");
  EXPECT_EQ(s.cell(1)->flagImgView().image()->name(), "home_bindingnot");
}

TEST(PLPropertyFileController, AFailedOwnQueryCoversTheScreenUntilARetrySucceeds) {
  Files s;
  // Marks the guide as finished. Otherwise it would come up over the first row once the retry
  // brings rooms.
  os::UserDefaults::standard().setString(PLPropertyFileController::kGuideKey, "1");
  // The failure is used up by the first query, and the retry then gets the scene's lasting reply
  // with kOwnRooms.
  s.h.backend.replyOnce(kOwn, Files::answer(Files::failure("账号无权限")));
  s.open();
  EXPECT_EQ(s.h.toast(), "账号无权限");
  EXPECT_TRUE(s.screen->rightButton()->isEnabled());
  auto failure = s.screen->errorView();
  ASSERT_TRUE(s.h.isVisible(failure.get()));
  EXPECT_EQ(failure->frame(), s.screen->view()->frame());
  EXPECT_TRUE(failure->clicked() != nullptr);

  // The tap goes to the error view's first subview, so this step depends on the order in which
  // that view adds its children.
  s.h.tap(failure->subviews().front());
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kOwn).size(), 2u);
  EXPECT_FALSE(s.h.isVisible(failure.get()));
  EXPECT_EQ(s.rowTexts(), (std::vector<std::string>{"示例花园1栋101", "示例花园1栋102"}));
}

TEST(PLPropertyFileController, AChosenLocationIsLabelledAndQueriedWithTheSharedBody) {
  // The permission decides whether the label starts with the company: AP03 shows it and AP10 does
  // not. Floor and unit do not show in the label, so their effect is checked in the request body.
  struct Case {
    const char* permission;
    std::int64_t floor;
    const char* unit;
    const char* label;
    nlohmann::json floorAndUnit;
  };
  for (const Case& c :
       {Case{"AP10", 0, "无", "示例花园-1栋-一期-无", {{"floor", ""}, {"unit", ""}}},
        Case{"AP03", 7, "2", "示例公司-示例花园-1栋-一期-无", {{"floor", "7"}, {"unit", "2"}}}}) {
    SCOPED_TRACE(c.permission);
    Files s(c.permission);
    os::UserDefaults::standard().setString(PLPropertyFileController::kGuideKey, "1");
    s.open();
    // Holding the answer keeps the label built from the chosen names on the bar long enough to
    // check. Once released, the reply's title takes its place.
    const auto held = s.h.backend.holdOnce(
        kLocation, Files::answer(Files::rooms({Files::room(21, "示例花园2栋201")}, "新标题")));
    s.choose(location(c.floor, c.unit));
    EXPECT_TRUE(s.waitFor([&] { return s.h.backend.holding() == 1; }));
    EXPECT_EQ(s.unitText(), c.label);
    s.h.backend.release(held);
    s.settle();
    EXPECT_EQ(s.unitText(), "新标题");
    EXPECT_EQ(s.rowTexts(), std::vector<std::string>{"示例花园2栋201"});
    nlohmann::json body = {{"appAccount", "A1"},
                           {"searchType", "2"},
                           {"projectId", 3},
                           {"stageId", 4},
                           {"buildingId", 5}};
    // Each case adds its own floor and unit as text, while the ids stay numbers. JSON comparison
    // tells "7" from 7, so a floor sent as a number would fail here.
    body.update(c.floorAndUnit);
    EXPECT_EQ(s.bodies(kLocation), std::vector<nlohmann::json>{body});
    EXPECT_TRUE(s.screen->lastSelectDic.has_value());

    // The chooser reopens at the chosen location; governors' choices are remembered.
    s.h.tap(s.screen->unitView());
    s.h.advance(0.5);
    auto* chooser = s.h.visibleControllerAs<PLMissionChoosePropertyController>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->viewType, 1u);
    EXPECT_EQ(chooser->reportRange, "0");
    // The std::string makes this a comparison of characters; two const char pointers would be
    // compared by address.
    EXPECT_EQ(chooser->penetrateType, std::string(c.permission) == "AP03" ? 1u : 0u);
    EXPECT_EQ(chooser->lastSelectDic.model("projectModel")->projectId, 3);
    // Lets the requests of the reopened chooser finish before this pass of the loop destroys the
    // scene.
    s.settle();
  }
}

TEST(PLPropertyFileController, AnEmptyLocationKeepsTheLastTitleOrLeavesTheBarEmpty) {
  struct Case {
    std::string ownReply;
    const char* label;
  };
  // The first case has a title from the own households to fall back on. In the second no answer
  // has brought rooms, so there is no title to keep and the bar ends up empty, not at "无".
  for (const Case& c : {Case{Files::rooms(kOwnRooms, "示例花园-1栋"), "示例花园-1栋"},
                        Case{Files::rooms({}), ""}}) {
    SCOPED_TRACE(c.label);
    Files s("AP10", c.ownReply);
    os::UserDefaults::standard().setString(PLPropertyFileController::kGuideKey, "1");
    s.open();
    // The reply has a title but no rooms. A title counts only together with rooms, so this text
    // must not reach the bar, and the label of the chosen location must not stay there either.
    s.h.backend.reply(kLocation, Files::rooms({}, "不该出现"));
    s.choose(location(0, "1"));
    s.settle();
    EXPECT_EQ(s.unitText(), c.label);
    EXPECT_TRUE(s.rowTexts().empty());
    EXPECT_TRUE(s.h.isVisible(s.screen->noContentView().get()));

    // A failed location query changes nothing but the toast.
    s.h.backend.replyOnce(kLocation, Files::answer(Files::failure("位置不存在")));
    s.choose(location(0, "1"));
    s.settle();
    EXPECT_EQ(s.h.toast(), "位置不存在");
    EXPECT_FALSE(s.loadingShown());
    // The view that covers the screen belongs to a failed own query; after a failed location query
    // the person stays on the list.
    EXPECT_FALSE(s.h.isVisible(s.screen->errorView().get()));
  }
}

TEST(PLPropertyFileController, ARememberedLocationIsQueriedFirstWithoutTheAccount) {
  Files s("AP03");
  // The location goes through the stored form and back, so the screen is opened with what storage
  // returns, not with the models built here. Write and read use the same last argument.
  ASSERT_TRUE(PLHomeHandel::writePropertyFileHouseInformationHistory(location(0, "无").models, 0));
  const auto remembered = PLHomeHandel::readPropertyFileHouseInformationHistory(0);
  ASSERT_TRUE(remembered);
  PLMissionChoosePropertyResult result;
  result.models = *remembered;
  // This test does not set the guide key, so the missing guide at the end is due to the kind of
  // query.
  s.open(result);
  EXPECT_TRUE(s.h.backend.requests(kOwn).empty());
  // The body is compared whole, so an appAccount would fail here, although a location chosen on
  // the screen does send one.
  EXPECT_EQ(s.bodies(kLocation), (std::vector<nlohmann::json>{{{"searchType", "2"},
                                                               {"projectId", 3},
                                                               {"stageId", 4},
                                                               {"buildingId", 5},
                                                               {"floor", ""},
                                                               {"unit", ""}}}));
  EXPECT_EQ(s.unitText(), "示例花园-2栋");
  // A location query never brings the guide.
  EXPECT_EQ(s.screen->guideView(), nullptr);
}

TEST(PLPropertyFileController, TheGuideFollowsTheFirstOwnRoomsUntilItIsFinished) {
  {
    SCOPED_TRACE("an empty first list shows no guide");
    Files s("AP10", Files::rooms({}));
    s.open();
    EXPECT_EQ(s.screen->guideView(), nullptr);
    EXPECT_TRUE(s.h.isVisible(s.screen->noContentView().get()));
  }
  Files s;
  s.open();
  auto guide = s.screen->guideView();
  ASSERT_NE(guide, nullptr);
  // The highlighted button lies over the first row's left button.
  auto* first = s.cell(0);
  // A button's frame is relative to its cell and could not be compared with a frame inside the
  // guide. Its bounds are therefore converted out of the cell, with nullptr as the target.
  const ui::Rect rowButton =
      first->portraitButton().convertRectTo(first->portraitButton().bounds(), nullptr);
  EXPECT_EQ(guide->guideButton().frame(), rowButton);
  EXPECT_EQ(guide->guideButton().currentTitle(), "客户画像");
  // Touching the mask does not close it.
  s.h.tapAt(s.h.window.get(), {10, 10});
  // Gives a closing animation time to run, so that a guide on its way out would be gone at the
  // next check.
  s.h.advance(0.5);
  ASSERT_NE(s.screen->guideView(), nullptr);

  s.h.tap(s.h.button("下一步"));
  EXPECT_EQ(guide->step(), 1);
  EXPECT_EQ(guide->guideButton().currentTitle(), "客户拜访");
  const ui::Rect visitButton =
      first->visitButton().convertRectTo(first->visitButton().bounds(), nullptr);
  EXPECT_EQ(guide->guideButton().frame(), visitButton);
  EXPECT_EQ(guide->guideImageView().image()->name(), "home_visit_guide");
  // The key is still unset after "下一步" and becomes "1" after "我知道了": finishing the guide is
  // recorded, showing it is not.
  EXPECT_EQ(os::UserDefaults::standard().stringForKey(PLPropertyFileController::kGuideKey),
            std::nullopt);
  s.h.tap(s.h.button("我知道了"));
  s.h.advance(0.5);
  EXPECT_EQ(s.screen->guideView(), nullptr);
  EXPECT_EQ(os::UserDefaults::standard().stringForKey(PLPropertyFileController::kGuideKey), "1");

  // Once finished, it never comes back.
  s.nav->popViewController(false);
  s.open();
  EXPECT_EQ(s.screen->guideView(), nullptr);
}

TEST(PLPropertyFileController, ARowOpensItsDetailAndTheSearchButtonTheSearch) {
  Files s;
  os::UserDefaults::standard().setString(PLPropertyFileController::kGuideKey, "1");
  s.open();
  // "客户画像" opens the portrait of the room's owners.
  s.h.tap(&s.cell(0)->portraitButton());
  s.h.advance(0.5);
  auto* portrait = s.h.visibleControllerAs<PLPropertyFileUserPortraitViewController>();
  ASSERT_NE(portrait, nullptr);
  // The second owner has neither name nor phone and is still passed on, so the portrait gets both.
  ASSERT_EQ(portrait->personLists().size(), 2u);
  EXPECT_EQ(portrait->personLists().front().customerId, "C张三丰");
  EXPECT_EQ(portrait->roomIds(), (std::vector<std::string>{"11"}));
  s.settle();
  s.nav->popViewController(false);
  s.h.advance(0.5);

  // "客户拜访" opens the room's visits, for its id as text and its owners.
  s.h.backend.reply("app/base/visitCust/queryVisitCustList", R"({"success":1,"result":[]})");
  // The cell is fetched again after each return, since a pointer kept from before the push might
  // no longer belong to this row.
  s.h.tap(&s.cell(0)->visitButton());
  s.h.advance(0.5);
  auto* visits = s.h.visibleControllerAs<PLCustomerVisitListViewController>();
  ASSERT_NE(visits, nullptr);
  EXPECT_EQ(visits->roomId, "11");
  ASSERT_TRUE(visits->ownerList);
  EXPECT_EQ(visits->ownerList->size(), 2u);
  s.settle();
  EXPECT_EQ(s.h.backend.lastRequest("app/base/visitCust/queryVisitCustList")->query, "roomId=11");
  s.nav->popViewController(false);
  s.h.advance(0.5);

  s.h.backend.reply("app/home/getRoomDetail", R"({"success":1,"result":{}})");
  // forRow takes the row first and the section second, the reverse of the braces in cell(). Row 1
  // is room 12, and the detail gets its id as a number where the visits got text.
  s.h.tapRow(s.screen->tableView().get(), ui::IndexPath::forRow(1, 0));
  s.settle();
  s.h.advance(0.5);
  auto* detail = s.h.visibleControllerAs<PLPropertyDetailController>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->roomID, 12);
  s.nav->popViewController(false);
  s.h.advance(0.5);

  s.h.tap(s.screen->rightButton());
  s.h.advance(0.5);
  EXPECT_NE(s.h.visibleControllerAs<PLPropertySearchController>(), nullptr);
}

TEST(PLPropertyFileController, ASupersededQuerysLateAnswerChangesNothing) {
  Files s;
  os::UserDefaults::standard().setString(PLPropertyFileController::kGuideKey, "1");
  s.open();
  const auto held = s.h.backend.holdOnce(
      kLocation, Files::answer(Files::rooms({Files::room(31, "旧位置的房间")}, "旧位置")));
  // Calls the screen directly, because choose() first waits for a quiet back-end, which does not
  // fit a request that is being held.
  s.screen->propertyHasCompletedSelectionResultsDictionary(location(0, "1"));
  // The first request has to be at the back-end before the next reply is registered, or it could
  // take the answer meant for the second.
  EXPECT_TRUE(s.waitFor([&] { return s.h.backend.holding() == 1; }));
  s.h.backend.replyOnce(kLocation,
                        Files::answer(Files::rooms({Files::room(32, "新位置的房间")}, "新位置")));
  s.screen->propertyHasCompletedSelectionResultsDictionary(location(3, "1"));
  EXPECT_TRUE(s.waitFor([&] { return s.unitText() == "新位置"; }));
  // Released after the newer title is on the bar, so the old answer is certain to come last. It
  // must not replace title or rows, nor leave the loading view up.
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.unitText(), "新位置");
  EXPECT_EQ(s.rowTexts(), std::vector<std::string>{"新位置的房间"});
  EXPECT_FALSE(s.loadingShown());
}

}  // namespace
