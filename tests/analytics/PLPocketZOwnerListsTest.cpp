// The owner lists: the recommended-owner list (one kind of the recommended purchases or the other
// formats), the more-rooms list, and the long-rent and ice-snow page that holds two lists. What a
// room row shows and how high it is, the bodies per role and kind, empty and failed answers with
// their retry, and late answers.
#include <gtest/gtest.h>

#include "analytics/PLHomePocketZRecommendMoreRoomViewController.h"
#include "analytics/PLPocketPropertyRecommendOneSuiteViewController.h"
#include "analytics/PLPocketZOtherViewController.h"
#include "analytics/PLPocketZPropertySuiteTableViewCell.h"
#include "platform/ui/Image.h"
#include "tests/analytics/DashboardScene.h"

namespace {

using Strings = std::vector<std::string>;
using Suite = PLPocketPropertyRecommendOneSuiteViewController;
using Kind = Suite::viewType;
using MoreRoom = PLHomePocketZRecommendMoreRoomViewController;

// The argument is the inside of one JSON object without its braces, so an answer built here has
// exactly one row and a test can leave out a field to see how its absence is handled.
std::string room(const std::string& fields) {
  return dashboardRows("[{" + fields + "}]");
}

// A list screen on the stack, read as a person sees it.
struct ListScene : DashboardScene {
  using DashboardScene::DashboardScene;
  // Returns the screen it was given, with its concrete type, so a test can create and open it in
  // one expression. A list asks for its rows when it is opened, so answers, kind and scope have to
  // be set before this call.
  template <typename T>
  std::shared_ptr<T> open(std::shared_ptr<T> screen) {
    push(screen);
    settle();
    h.advance(0.5);
    return screen;
  }
  // The result is null when the table has no cell for that row or has one of another class, so
  // callers assert on it before reading. The pointer doesn't own the cell, and each table has to
  // be asked for its own.
  PLPocketZPropertySuiteTableViewCell* row(ui::TableView& table, int64_t n) {
    h.pump();
    return dynamic_cast<PLPocketZPropertySuiteTableViewCell*>(
        table.cellForRowAtIndexPath(ui::IndexPath::forRow(n, 0)));
  }
  // The height comes from the table's layout and not from the cell, so it tests what the list
  // reports for the row even if the cell would draw itself differently.
  double height(ui::TableView& table, int64_t n) {
    return table.rectForRowAtIndexPath(ui::IndexPath::forRow(n, 0)).height();
  }
  bool emptyShown(PLRootViewController& screen) {
    return h.isVisible(screen.noContentView().get());
  }
};

// The raw value, the code and the service kind are three separate numberings. They can't be
// computed from one another: code 5 goes with service kind 9, while code 4 goes with 10. Adding a
// kind therefore needs all three values entered by hand.
TEST(PLPocketZOwnerLists, EveryKindHasItsCodeAndServiceKind) {
  struct Case {
    Kind kind;
    std::int64_t raw;
    const char* code;
    std::uint64_t handelType;
  };
  const Case cases[] = {
      {Kind::oneSuite, 0, "1", 6},  {Kind::towSuite, 1, "2", 7},    {Kind::threeSuite, 2, "3", 8},
      {Kind::longRent, 3, "8", 13}, {Kind::iceSnow, 4, "9", 14},    {Kind::moreRoom, 5, "5", 9},
      {Kind::employee, 6, "4", 10}, {Kind::interprise, 7, "6", 11}, {Kind::deduction, 8, "7", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(static_cast<std::int64_t>(c.kind), c.raw);
    // Both sides are C strings, so this compares the text; EXPECT_EQ would compare the two
    // addresses.
    EXPECT_STREQ(Suite::kindCode(c.kind), c.code);
    EXPECT_EQ(Suite::handelType(c.kind), c.handelType);
    // The recommended list sends the code of its own five kinds only.
    ListScene s;
    auto list = std::make_shared<Suite>();
    // The kind has to be set before the list opens, because the body checked below is the one sent
    // on opening.
    list->setItemType(c.kind);
    s.open(list);
    const auto body = s.h.backend.lastRequest(kDetailInfo)->json();
    // The default "-" stands for a key that is absent from the body, which tells it apart from a
    // key sent with an empty value. Raw values 0 to 4 run from oneSuite to iceSnow; from moreRoom
    // on, this class leaves paraType out.
    EXPECT_EQ(body.value("paraType", "-"), c.raw <= 4 ? c.code : "-");
  }
}

// Names and phones are comma-separated lists paired by position after empty entries are dropped.
// The text follows the names, while the row height follows the phones, and both stop at three.
TEST(PLPocketZOwnerLists, ARoomShowsUpToThreeOwnersAndIsAsHighAsItsPhones) {
  struct Case {
    const char* fields;
    // The two lists build the same text except for its end: the more-rooms text has a line break
    // after its last owner, and the recommended one has not.
    const char* lines;     // the recommended list's text
    const char* moreRoom;  // the more-rooms list's text
    double height;
  };
  // Heights are 71 plus 16 for each phone, counting at least one and at most three: two phones
  // give 103, four give 119 as three do, and none gives 87 as one does. Three names with a single
  // phone still give 87, and three phones without a name give 119 with no text. In "甲,,乙" with
  // "131,,132" the gaps vanish on both sides, so 乙 keeps 132.
  const Case cases[] = {
      {R"("roomName":"1栋101","custName":"甲,乙","custPhone":"131,132")", "甲 | 131\n乙 | 132",
       "甲 | 131\n乙 | 132\n", 103},
      {R"("roomName":"1栋102","custName":"甲,乙,丙,丁","custPhone":"131,132,133,134")",
       "甲 | 131\n乙 | 132\n丙 | 133", "甲 | 131\n乙 | 132\n丙 | 133\n", 119},
      {R"("roomName":"1栋103","custName":"甲","custPhone":"131")", "甲 | 131", "甲 | 131\n", 87},
      {R"("roomName":"1栋104","custName":"甲,乙")", "甲 | \n乙 | ", "甲 | \n乙 | \n", 87},
      {R"("roomName":"1栋105","custName":"甲,,乙","custPhone":"131,,132")", "甲 | 131\n乙 | 132",
       "甲 | 131\n乙 | 132\n", 103},
      {R"("roomName":"1栋106","custName":"甲,乙,丙","custPhone":"131")", "甲 | 131\n乙 | \n丙 | ",
       "甲 | 131\n乙 | \n丙 | \n", 87},
      {R"("custPhone":"131,132,133")", "", "", 119},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    ListScene s;
    // Both answers are in place before either list opens. An untouched recommended list asks with
    // code 1 and an untouched more-rooms list with code 5, so the same room reaches both.
    s.answer("1", room(c.fields));
    s.answer("5", room(c.fields));
    auto list = s.open(std::make_shared<Suite>());
    auto* cell = s.row(*list->listTableView(), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cellUserNameLab().text(), c.lines);
    EXPECT_EQ(s.height(*list->listTableView(), 0), c.height);
    // The first list leaves the stack before the second is pushed, so the second is opened from
    // the same starting point.
    s.nav->popViewController(false);
    auto more = s.open(std::make_shared<MoreRoom>());
    cell = s.row(*more->listTableView(), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cellUserNameLab().text(), c.moreRoom);
    EXPECT_EQ(s.height(*more->listTableView(), 0), c.height);
    // The popped list can still be read because the local shared pointer keeps it alive. A room
    // without a name has no value there, and the cell is expected to show an empty text for it.
    EXPECT_EQ(cell->cellNameLab().text(), list->dataArray()[0]->roomName.value_or(""));
  }
}

// Both lists get the same company and area, and the role alone decides which of them is sent. A
// role that doesn't use an id leaves its key out instead of sending it empty.
TEST(PLPocketZOwnerLists, TheBodyCarriesTheScopeOfTheRole) {
  struct Case {
    std::optional<std::string> permission;
    const char* company;
    const char* area;
    const char* engineer;
    // With no role at all the two classes differ: the recommended list omits the key, and the
    // more-rooms list sends it with an empty value. That is why they have separate columns.
    const char* suitePermission;  // "-": not sent
    const char* moreRoomPermission;
  };
  // AP04 sends company and area, AP03 and AP05 send the company alone, and the remaining cases
  // send the engineer. The role is matched as a whole string, so "AP04AP05" counts as neither AP04
  // nor AP05 and falls to the engineer.
  const Case cases[] = {
      {"AP04", "C2", "R1", "-", "AP04", "AP04"},
      {"AP03", "C2", "-", "-", "AP03", "AP03"},
      {"AP05", "C2", "-", "-", "AP05", "AP05"},
      {"AP01", "-", "-", "A1", "AP01", "AP01"},
      {"AP04AP05", "-", "-", "A1", "AP04AP05", "AP04AP05"},
      {std::nullopt, "-", "-", "A1", "-", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission.value_or("(none)"));
    ListScene s(c.permission);
    auto suite = std::make_shared<Suite>();
    auto more = std::make_shared<MoreRoom>();
    // The setters are reached through two wrapped lambdas so that one call site hands the same
    // pair of ids to both classes.
    for (auto set : {std::function<void(const std::string&, const std::string&)>(
                         [&](const std::string&company, const std::string&area) {
                           suite->setCompanyIdString(company);
                           suite->setAreaIdString(area);
                         }),
                     std::function<void(const std::string&, const std::string&)>(
                         [&](const std::string&company, const std::string&area) {
                           more->setCompanyIdString(company);
                           more->setAreaIdString(area);
                         })})
      set("C2", "R1");
    s.open(suite);
    // This body has to be read before the second list opens, since lastRequest would then return
    // that list's request.
    auto body = s.h.backend.lastRequest(kDetailInfo)->json();
    s.nav->popViewController(false);
    s.open(more);
    auto moreBody = s.h.backend.lastRequest(kDetailInfo)->json();
    // From here on "-" in the table means that the key must be absent, and an empty string means
    // that it must be present and empty.
    for (const auto& b : {body, moreBody}) {
      EXPECT_EQ(b.value("companyId", "-"), c.company);
      EXPECT_EQ(b.value("areaId", "-"), c.area);
      EXPECT_EQ(b.value("engineerId", "-"), c.engineer);
      EXPECT_EQ(b.value("projectId", "-"), "") << "empty ids go as they are";
      EXPECT_EQ(b.value("stageId", "-"), "");
    }
    EXPECT_EQ(body.value("permission", "-"), c.suitePermission);
    EXPECT_EQ(moreBody.value("permission", "-"), c.moreRoomPermission);
  }
}

// The steps build on one another: rows, then a failure, then an empty success, then rows again.
// Each one checks what has to survive from the step before or be replaced, so their order matters.
TEST(PLPocketZOwnerLists, EmptyAndFailedAnswersShowThePlaceholder) {
  ListScene s;
  s.answer("1", room(R"("roomName":"1栋101","custName":"甲","custPhone":"131")"));
  auto list = s.open(std::make_shared<Suite>());
  EXPECT_FALSE(s.emptyShown(*list));
  ASSERT_EQ(list->dataArray().size(), 1u);

  s.answer("1", R"({"success":0,"error":"名单暂不可用"})");
  // The request is repeated on the open screen, which already holds one row, to see what a failure
  // does to existing content.
  list->requestOwners();
  s.settle();
  EXPECT_EQ(s.h.toast(), "名单暂不可用");
  EXPECT_TRUE(s.emptyShown(*list));
  // The placeholder has a click handler after a failure, and the tap further down relies on it to
  // send the retry.
  EXPECT_TRUE(static_cast<bool>(list->noContentView()->clicked())) << "the failure look";
  EXPECT_EQ(list->dataArray().size(), 1u) << "the rows stay";

  s.answer("1", dashboardRows("[]"));
  // The count is taken just before the tap, so the check below proves that one tap sends one
  // request.
  const size_t before = s.h.backend.requests(kDetailInfo).size();
  s.h.tap(list->noContentView());
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kDetailInfo).size(), before + 1);
  // The placeholder stays up but changes its meaning: a successful answer without rows replaces
  // the failure look with the text and image checked next.
  EXPECT_TRUE(s.emptyShown(*list));
  EXPECT_EQ(list->noContentView()->noContentRemark()->text(), "暂无相应的业主信息");
  EXPECT_EQ(list->noContentView()->noContentImgView()->image()->name(), "no_contacter");
  // Unlike the failure, an empty success does clear the rows.
  EXPECT_TRUE(list->dataArray().empty());

  s.answer("1", room(R"("roomName":"1栋102","custName":"乙","custPhone":"132")"));
  list->requestOwners();
  s.settle();
  EXPECT_FALSE(s.emptyShown(*list));
  EXPECT_EQ(list->dataArray().size(), 1u);
}

// The retry handler is copied out and called after its screen is destroyed. It must neither keep
// the screen alive nor touch it.
TEST(PLPocketZOwnerLists, ARetryAfterThePageIsGoneDoesNothing) {
  ListScene s;
  s.answer("1", R"({"success":0,"error":"名单暂不可用"})");
  auto list = s.open(std::make_shared<Suite>());
  // The test holds on to the placeholder and to a copy of its handler but drops the screen. If
  // either of them owned the screen, the weak pointer below would not expire.
  auto placeholder = list->noContentView();
  const auto retry = placeholder->clicked();
  ASSERT_TRUE(static_cast<bool>(retry));
  std::weak_ptr<Suite> gone = list;
  s.nav->popViewController(false);
  // The local pointer is an owner too, so it has to go before the screen can be destroyed.
  list.reset();
  // The stack keeps the screen it popped last until the next pop.
  s.push(std::make_shared<ui::ViewController>());
  s.nav->popViewController(false);
  s.h.advance(1);
  // Without this check the test could pass with the screen still alive, and the call below would
  // prove nothing about a late retry.
  ASSERT_TRUE(gone.expired());
  const size_t before = s.h.backend.requests(kDetailInfo).size();
  retry();
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kDetailInfo).size(), before);
}

// Two retries overlap and the older one is answered last. The rows must stay those of the newer
// request, in both list classes.
TEST(PLPocketZOwnerLists, TheFirstOfTwoRetriesAnsweringLastChangesNoRow) {
  for (bool moreRoom : {false, true}) {
    SCOPED_TRACE(moreRoom);
    ListScene s;
    const std::string key = moreRoom ? "5" : "1";
    // The opening request fails on purpose, because the placeholder's retry handler is what starts
    // both of the later requests.
    s.answer(key, R"({"success":0,"error":"名单暂不可用"})");
    std::shared_ptr<PLRootViewController> screen;
    // The two classes are read through one function so that the checks below are written once;
    // screen serves the same purpose for the placeholder.
    std::function<const Suite::Rows&()> rows;
    if (moreRoom) {
      auto more = s.open(std::make_shared<MoreRoom>());
      // The return type has to be spelled out. Without it the lambda would return a copy of the
      // rows, and the function's reference would point to a temporary that is already gone.
      rows = [more]() -> const Suite::Rows& { return more->dataArray(); };
      screen = more;
    } else {
      auto list = s.open(std::make_shared<Suite>());
      rows = [list]() -> const Suite::Rows& { return list->dataArray(); };
      screen = list;
    }
    s.answer(key, room(R"("roomName":"旧","custName":"甲")"));
    // The hold is set before the tap so that it catches the first retry. The second retry uses the
    // same key and still goes through, which is what lets it overtake the first.
    const auto first = s.hold(key);
    s.h.tap(screen->noContentView());
    // Waiting until the first request is really held fixes the order of the two; only then is the
    // newer answer put in place.
    s.waitHeld(1);
    s.answer(key, room(R"("roomName":"新","custName":"乙")"));
    // The handler is called directly, so it must still be set while the first retry is under way.
    screen->noContentView()->clicked()();
    s.settle();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->roomName, "新");
    s.h.backend.release(first);
    s.settle();
    // The late answer gets time to act before the checks, so a row or an indicator changed after a
    // short delay would be noticed.
    s.h.advance(0.1);
    EXPECT_EQ(rows()[0]->roomName, "新");
    EXPECT_FALSE(s.loadingShown());
  }
}

// The title and the kind are set separately, and neither is derived from the other. Left alone,
// the list is the one for several rooms with code 5.
TEST(PLPocketZOwnerLists, TheMoreRoomsListTakesItsKindAndShowsTheIndicator) {
  struct Case {
    std::optional<Kind> kind;  // nullopt: the defaults
    const char* title;
    const char* code;
  };
  const Case cases[] = {{std::nullopt, "多套房", "5"},
                        {Kind::employee, "员工购房", "4"},
                        {Kind::interprise, "企业客户", "6"},
                        {Kind::deduction, "工程抵房款", "7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The indicator has to go away after a failure as well as after a success, so each kind runs
    // through both.
    for (bool failing : {false, true}) {
      ListScene s;
      if (failing) s.answer(c.code, R"({"success":0,"error":"失败"})");
      auto more = std::make_shared<MoreRoom>();
      if (c.kind) {
        more->setItemType(*c.kind);
        more->setNavgationTitleString(c.title);
      }
      // The request goes out as the screen opens, so the hold has to be in place before the push.
      // Otherwise the answer could arrive before the indicator is checked.
      const auto held = s.hold(c.code);
      s.push(more);
      s.waitHeld(1);
      s.h.advance(0.05);
      EXPECT_TRUE(s.loadingShown());
      // The title is looked up while the answer is still held, so it can't depend on the rows.
      EXPECT_NE(s.h.label(c.title), nullptr);
      s.h.backend.release(held);
      s.settle();
      s.h.advance(0.05);
      EXPECT_FALSE(s.loadingShown());
      const auto body = s.h.backend.lastRequest(kDetailInfo)->json();
      EXPECT_EQ(body.value("paraType", "-"), c.code);
    }
  }
}

// The page hands its ids to two child lists side by side in a scroll view. Both load on opening,
// and changing between them sends nothing more.
TEST(PLPocketZOwnerLists, TheOtherFormatsPageLoadsBothListsAndMovesOnlyByItsMenu) {
  for (const char* permission : {"AP04", "AP05"}) {
    SCOPED_TRACE(permission);
    ListScene s(permission);
    auto page = std::make_shared<PLPocketZOtherViewController>();
    page->setCompanyIdString("C2");
    page->setProjectIdString("9");
    page->setStageIdString("");
    page->setAreaIdString("R1");
    s.open(page);
    EXPECT_EQ(page->longRentVC()->itemType(), Kind::longRent);
    EXPECT_EQ(page->iceSnowVC()->itemType(), Kind::iceSnow);
    EXPECT_EQ(s.sent(kDetailInfo, "paraType"), (Strings{"8", "9"}));
    for (const auto& body : s.bodies(kDetailInfo)) {
      EXPECT_EQ(body.value("companyId", "-"), "C2");
      EXPECT_EQ(body.value("projectId", "-"), "9");
      EXPECT_EQ(body.value("stageId", "-"), "");
      // The role decides whether the area is sent, although the page was given one in both runs.
      // Wrapping the role in a string makes the comparison one of text and not of addresses.
      EXPECT_EQ(body.value("areaId", "-"), std::string(permission) == "AP04" ? "R1" : "-");
    }
    auto& menu = *page->navigationBarTopView();
    const double lineBefore = menu.line()->frame().midX();
    s.h.tap(s.h.button("冰雪"));
    s.h.advance(1);
    // One page is 375 wide, so the second list begins at x 375 and the first at 0.
    EXPECT_EQ(page->bgScrollView().contentOffset().x, 375);
    EXPECT_GT(menu.line()->frame().midX(), lineBefore) << "the underline moved along";
    EXPECT_TRUE(menu.buttons()[1]->isSelected());
    // The drag starts on the second list, where a pager that could be dragged would have a page to
    // go back to.
    s.h.dragScrollView(&page->bgScrollView(), {300, 0}, true);
    s.h.advance(1);
    EXPECT_EQ(page->bgScrollView().contentOffset().x, 375) << "a drag moves nothing";
    s.h.tap(s.h.button("长租公寓"));
    s.h.advance(1);
    EXPECT_EQ(page->bgScrollView().contentOffset().x, 0);
    EXPECT_EQ(s.h.backend.requests(kDetailInfo).size(), 2u);
  }
}

}  // namespace
