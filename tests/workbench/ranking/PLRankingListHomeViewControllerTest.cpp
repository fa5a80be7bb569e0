// The ranking board driven as a person uses it against the fake back-end: pages, filters, likes,
// the greeting, the more menu and head images from the Files folder.
#include "workbench/ranking/PLRankingListHomeViewController.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "order_centre/PLRankingListLikeViewController.h"
#include "order_centre/PLRankingWeekCrunchiesAlertView.h"
#include "order_centre/PLWeChatShareViewController.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Screen.h"
#include "tests/support/platform/TestImages.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "tests/workbench/SettleRequests.h"
#include "workbench/ranking/PLRankListCommonCell.h"
#include "workbench/ranking/PLRankListTopCell.h"

namespace {

constexpr const char* kRank = "app/home/getEngineerRank";
constexpr const char* kLike = "app/home/insertEngineerLike";

// Derives the other fields from the two numbers, which is where later expectations come from.
// Place 12 has the score 100 - 12 = 88, engineer 21 has the rank id 210, and every entry starts
// with 3 likes.
os::Value entry(int64_t place, int64_t engineerId, int64_t landStatus = 1,
                const std::string& headImg = "") {
  return os::Value{{"ranking", place},
                   {"engineerId", engineerId},
                   {"rankId", engineerId * 10},
                   {"engineerName", "工程师" + std::to_string(engineerId)},
                   {"subordinateCompanyName", "演示公司"},
                   {"number", std::to_string(100 - place)},
                   {"sum", 3},
                   {"landStatus", landStatus},
                   {"headImg", headImg}};
}
// An empty list is still sent as a list, whereas a null own entry leaves its key out altogether.
// That is how a test sets up a board without an own standing.
std::string boardOf(const std::vector<os::Value>& entries, const os::Value& myRank = nullptr) {
  os::Value result{{"rankList", os::Value::array()}};
  for (const auto& e : entries) result["rankList"].push_back(e);
  if (!myRank.is_null()) result["myRank"] = myRank;
  return os::Value{{"success", 1}, {"result", result}}.dump();
}
// Engineer ids are 1000 plus the place, so place 1 belongs to engineer 1001 and does not clash
// with the small ids that tests pick for themselves.
std::vector<os::Value> places(int64_t first, int64_t count) {
  std::vector<os::Value> out;
  for (int64_t i = 0; i < count; ++i) out.push_back(entry(first + i, 1000 + first + i));
  return out;
}

// The default flag says that the greeting has been seen, which keeps it from covering the board in
// tests that tap on it. Passing nullptr stores no flag, and the greeting then appears.
struct BoardScene {
  explicit BoardScene(const os::Value& seen = os::Value{{"time", "2026-12-14 08:00:00"},
                                                        {"issee", "1"}}) {
    // The company code C1 comes back as companyId in the board requests.
    PLSingleton::shareInstance().saveUserInfo(
        {{"accountId", "A1"}, {"companyName", "演示公司"}, {"companyCode", "C1"}});
    if (!seen.is_null()) os::UserDefaults::standard().setObject("app_rank_issee", seen);
    h.setRoot(nav);
  }
  // The reply has to be in place before the push, because showing the board is what sends the
  // first request.
  void open(const std::string& firstPage) {
    h.backend.reply(kRank, firstPage);
    nav->pushViewController(board, false);
    settle(kRank, 1);
  }
  // The count is the total of requests to that path since the scene began, not the number of new
  // ones. After open() the next board request is therefore awaited with 2.
  void settle(const std::string& path, size_t count) { settleRequests(h, path, count); }
  int64_t rows() { return board->tableView().numberOfRowsInSection(0); }
  // Scrolls first, since a table has cells just for the rows near its visible part. The result is
  // null when the row has a cell of another type, so asking for a type also checks which kind of
  // row it is. The table owns the cell.
  template <typename T>
  T* cellAt(int64_t row) {
    board->tableView().scrollToRowAtIndexPath(ui::IndexPath::forRow(row, 0),
                                              ui::TableViewScrollPosition::None, false);
    h.pump();
    return dynamic_cast<T*>(
        board->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
  }
  // Opens a filter's list and taps a choice.
  void choose(int filter, int64_t index) {
    // The list exists only once its filter button has been tapped. The assertion ends this helper
    // alone, so the calling test runs on after a failure here.
    h.tap(&board->filterButton(filter));
    ASSERT_NE(board->popView(), nullptr);
    h.tap(board->popView()->rows().at(static_cast<size_t>(index)).get());
    h.pump();
  }
  bool greetingShown() { return h.find<PLRankingWeekCrunchiesAlertView>() != nullptr; }

  // Members are built in this order and destroyed in reverse, so the resources are there before
  // the harness and outlast the controllers.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLRankingListHomeViewController> board =
      std::make_shared<PLRankingListHomeViewController>();
};

// ---- pages ----

TEST(PLRankingListHome, AFullPageAttachesTheFooterAndAnEmptyNextPageRemovesIt) {
  BoardScene s;
  s.open(boardOf(places(1, 20)));
  // Twenty entries and the top row that leads them. The top row counts as row 0, so entry n of the
  // list sits in row n.
  EXPECT_EQ(s.rows(), 21);
  ASSERT_NE(s.board->tableView().mj_footer(), nullptr);
  s.h.backend.reply(kRank, boardOf({}));
  s.h.loadMore(&s.board->tableView());
  s.settle(kRank, 2);
  EXPECT_EQ(s.h.backend.lastRequest(kRank)->query, "pageSize=20&pageNo=2");
  EXPECT_EQ(s.board->tableView().mj_footer(), nullptr);
  EXPECT_EQ(s.rows(), 21);
  // The second page was empty but the board is not: the empty view depends on the entries
  // collected so far.
  EXPECT_FALSE(s.h.isVisible(s.board->noContentView().get()));
}

TEST(PLRankingListHome, AnEmptyBoardShowsTheEmptyViewAndNoRows) {
  // A missing list is treated like an empty one, and in both cases the top row goes too, leaving 0
  // rows instead of 1.
  for (const char* answer :
       {R"({"success":1,"result":{"rankList":[]}})", R"({"success":1,"result":{}})"}) {
    SCOPED_TRACE(answer);
    BoardScene s;
    s.open(answer);
    EXPECT_EQ(s.rows(), 0);
    EXPECT_TRUE(s.h.isVisible(s.board->noContentView().get()));
    EXPECT_EQ(s.board->noContentView()->noContentRemark()->text(), "暂无排名");
  }
}

TEST(PLRankingListHome, TheChampionLeadsTheTopRowAndTheMedalRows) {
  BoardScene s;
  auto entries = places(1, 4);
  // Place 1000 tests the shortened badge, which reads "999+", in row 5. With four places before it
  // and the top row this makes 6 rows.
  entries.push_back(entry(1000, 77));
  s.open(boardOf(entries, entry(12, 55)));
  EXPECT_EQ(s.rows(), 6);
  auto* top = s.cellAt<PLRankListTopCell>(0);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->championLabel().text(), "周榜冠军");
  EXPECT_EQ(top->championName().text(), "工程师1001");
  EXPECT_EQ(top->myNameLb().text(), "工程师55");
  // The own entry is at place 12, hence 100 - 12 = 88 points.
  EXPECT_EQ(top->myScoreLb().text(), "88分");
  EXPECT_EQ(top->myLevelLb().text(), "12");

  struct Case {
    int64_t row;
    const char* medal;  // nullptr: the plain variant
    const char* place;
  };
  // Both variants live in the same cell class, so the loop checks that one is visible and the
  // other hidden. Places 1 to 3 show a medal picture, later places a number.
  for (const auto& c :
       {Case{1, "ranklist_gold", nullptr}, Case{2, "ranklist_silver", nullptr},
        Case{3, "ranklist_bronze", nullptr}, Case{4, nullptr, "4"}, Case{5, nullptr, "999+"}}) {
    SCOPED_TRACE(c.row);
    auto* row = s.cellAt<PLRankListCommonCell>(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(s.h.isVisible(&row->rankingView()), c.medal != nullptr);
    EXPECT_EQ(s.h.isVisible(&row->commonView()), c.medal == nullptr);
    if (c.medal) {
      EXPECT_EQ(row->rankingBackImgView().image(), ui::Image::named(c.medal));
    }
    if (c.place) {
      EXPECT_EQ(row->levelLabel().text(), c.place);
    }
  }
  // The champion is not taken out of the list: the entry shown in the top row appears again in row
  // 1.
  EXPECT_EQ(s.cellAt<PLRankListCommonCell>(1)->nameLabel().text(), "工程师1001");
}

// ---- filters ----

TEST(PLRankingListHome, EachFilterChangeAsksForPageOneOfTheNewBoard) {
  BoardScene s;
  s.open(boardOf(places(1, 20)));
  EXPECT_EQ(s.h.backend.lastRequest(kRank)->json(),
            (os::Value{{"dataType", "1"}, {"rankType", "3"}, {"companyId", "C1"}}));
  // Moves the board on to page 2 first. Otherwise the check for page 1 below would also pass if a
  // filter change left the page number alone.
  s.h.loadMore(&s.board->tableView());
  s.settle(kRank, 2);

  struct Case {
    int filter;
    int64_t choice;
    os::Value body;
  };
  // Two requests are already out, the opening one and the second page. Each case adds one, and
  // settle() needs the running total.
  size_t sent = 2;
  // The cases build on each other, because a filter keeps its choice while another one changes.
  // The third removes the company, the fourth still has none when it switches dataType to "2", and
  // the fifth brings the company back with that dataType kept.
  for (const auto& c : {
           Case{0, 2, {{"dataType", "1"}, {"rankType", "1"}, {"companyId", "C1"}}},
           Case{0, 1, {{"dataType", "1"}, {"rankType", "2"}, {"companyId", "C1"}}},
           Case{1, 0, {{"dataType", "1"}, {"rankType", "2"}}},
           Case{2, 1, {{"dataType", "2"}, {"rankType", "2"}}},
           Case{1, 1, {{"dataType", "2"}, {"rankType", "2"}, {"companyId", "C1"}}},
       }) {
    SCOPED_TRACE(c.body.dump());
    s.h.backend.reply(kRank, boardOf(places(1, 3)));
    s.choose(c.filter, c.choice);
    s.settle(kRank, ++sent);
    auto request = s.h.backend.lastRequest(kRank);
    EXPECT_EQ(request->query, "pageSize=20&pageNo=1");
    EXPECT_EQ(request->json(), c.body);
    // Three new entries and the top row. Appending to the old list would have given far more.
    EXPECT_EQ(s.rows(), 4);  // the list restarted
  }
  EXPECT_EQ(s.board->listLabel().text(), "月榜");
  EXPECT_EQ(s.cellAt<PLRankListTopCell>(0)->championLabel().text(), "月榜冠军");

  // The choice already made sends nothing and keeps the list.
  s.choose(2, 1);
  // There is no request to wait for, so time is advanced instead, to let one appear if it had been
  // sent.
  s.h.advance(0.5);
  EXPECT_EQ(s.h.backend.requests(kRank).size(), sent);
  EXPECT_EQ(s.rows(), 4);
}

TEST(PLRankingListHome, APageOfEarlierFiltersAnsweringLateIsDropped) {
  BoardScene s;
  s.open(boardOf(places(1, 20)));
  FakeBackend::Reply late;
  late.body = boardOf(places(21, 20));
  // Holds back the answer to the next board request alone, which is the second page asked for
  // below. The ordinary reply set after it serves the request that the new filter sends.
  const auto held = s.h.backend.holdOnce(kRank, late);
  s.h.backend.reply(kRank, boardOf(places(1, 2)));
  s.h.loadMore(&s.board->tableView());
  // The page request has to reach the back-end before the filter changes. Otherwise the held
  // answer could go to the new board's request, and the test would check something else; the next
  // assertion confirms the old filter.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kRank).size() == 2; }));
  ASSERT_EQ(s.h.backend.lastRequest(kRank)->json().value("rankType", ""), "3");
  s.choose(0, 2);
  s.settle(kRank, 3);
  s.h.backend.release(held);
  // No further request is expected, so the total stays 3; this call lets the released answer be
  // handled.
  s.settle(kRank, 3);
  // Two entries and the top row. The twenty late ones, places 21 to 40, were not added.
  EXPECT_EQ(s.rows(), 3);
  ASSERT_EQ(s.board->rankListArray().size(), 2u);
  EXPECT_EQ(s.board->rankListArray()[1]->ranking, 2);
}

// ---- likes ----

TEST(PLRankingListHome, ALikeShowsAtOnceAndASecondTapOnlyTellsItWasGiven) {
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the like fails" : "the like succeeds");
    BoardScene s;
    s.open(boardOf({entry(1, 20), entry(2, 21)}, entry(5, 9)));
    s.h.backend.reply(
        kLike, fails ? R"({"success":0,"error":"点赞失败"})" : R"({"success":1,"result":true})");
    auto* row = s.cellAt<PLRankListCommonCell>(2);
    ASSERT_NE(row, nullptr);
    s.h.tap(&row->givePraiseButton());
    // Checked before the request is settled: the count goes from 3 to 4 and the heart is filled
    // without waiting for the server.
    EXPECT_EQ(row->numLabel().text(), "4");
    EXPECT_EQ(row->landImgView().image(), ui::Image::named("ranklist_heart_select"));
    s.settle(kLike, 1);
    // The own engineer is 9 and the liked one is 21, whose rank id is 21 * 10 = 210. The ids
    // travel as strings.
    EXPECT_EQ(s.h.backend.lastRequest(kLike)->json(), (os::Value{{"dataType", "1"},
                                                                 {"rankType", "3"},
                                                                 {"engineerId", "9"},
                                                                 {"bEngineerId", "21"},
                                                                 {"bRankId", "210"}}));
    EXPECT_EQ(s.h.toast(), fails ? "点赞失败" : "");
    // A failed like shows its message but is not taken back, and the entry still counts as liked
    // for the second tap.
    EXPECT_EQ(row->numLabel().text(), "4");
    // Lets the earlier message disappear, so the toast read below comes from the second tap.
    s.h.advance(2.1);
    s.h.tap(&row->givePraiseButton());
    EXPECT_EQ(s.h.toast(), "您已经点过赞了");
    s.h.advance(0.5);
    EXPECT_EQ(s.h.backend.requests(kLike).size(), 1u);
  }
}

TEST(PLRankingListHome, TheOwnHeartAndTheOwnLikesOpenTheLikeList) {
  const char* likeList = "app/home/selectEngineerIdByRankId";
  BoardScene s;
  s.h.backend.reply(likeList, R"({"success":1,"result":{"engineerList":[]}})");
  // Engineer 9 is both the entry in row 2 and the own entry. That match makes the heart of row 2
  // open the list of likes instead of sending one.
  s.open(boardOf({entry(1, 20), entry(2, 9)}, entry(2, 9)));
  s.h.tap(&s.cellAt<PLRankListCommonCell>(2)->givePraiseButton());
  s.h.advance(0.5);
  auto* likes = s.h.visibleControllerAs<PLRankingListLikeViewController>();
  ASSERT_NE(likes, nullptr);
  // The list is opened for the rank id, 9 * 10 = 90, and not for the engineer id.
  EXPECT_EQ(likes->rankIdStr(), 90);
  s.settle(likeList, 1);
  EXPECT_EQ(s.h.backend.lastRequest(likeList)->json()["bRankId"], 90);
  EXPECT_TRUE(s.h.backend.requests(kLike).empty());

  // Back as a person goes back, then the own likes of the top row.
  s.h.tap(likes->navigationItem().leftBarButtonItems().at(0)->view());
  s.h.advance(0.6);
  // The same list is reached from the top row, and it asks the server again: the total becomes 2.
  s.h.tap(&s.cellAt<PLRankListTopCell>(0)->lookPraiseButton());
  s.h.advance(0.5);
  ASSERT_NE(s.h.visibleControllerAs<PLRankingListLikeViewController>(), nullptr);
  s.settle(likeList, 2);
}

TEST(PLRankingListHome, WithoutAnyOwnEntryALikeSendsEngineerZero) {
  BoardScene s;
  s.open(boardOf({entry(1, 20)}));
  auto* top = s.cellAt<PLRankListTopCell>(0);
  EXPECT_EQ(top->myNameLb().text(), "");
  s.h.tap(&top->lookPraiseButton());  // no own standing: nothing opens
  s.h.advance(0.5);
  EXPECT_EQ(s.h.visibleController(), s.board.get());
  s.h.backend.reply(kLike, R"({"success":1,"result":true})");
  s.h.tap(&s.cellAt<PLRankListCommonCell>(1)->givePraiseButton());
  s.settle(kLike, 1);
  // A like does not need an own standing. The missing engineer id is sent as the string "0" and
  // the field is not left out.
  EXPECT_EQ(s.h.backend.lastRequest(kLike)->json()["engineerId"], "0");
}

// ---- greeting and more menu ----

TEST(PLRankingListHome, TheChampionGreetingShowsOnceAfterTheFlagWasReset) {
  struct Case {
    os::Value flag;
    bool greets;
  };
  // No stored flag and a flag reset to "0" both lead to a greeting; "1" suppresses it.
  for (const auto& c :
       {Case{nullptr, true}, Case{{{"time", "2026-12-01 08:00:00"}, {"issee", "0"}}, true},
        Case{{{"time", "2026-12-14 08:00:00"}, {"issee", "1"}}, false}}) {
    SCOPED_TRACE(c.flag.dump());
    BoardScene s(c.flag);
    s.open(boardOf(places(1, 3)));
    EXPECT_EQ(s.greetingShown(), c.greets);
    if (c.greets) {
      auto* alert = s.h.find<PLRankingWeekCrunchiesAlertView>();
      EXPECT_EQ(alert->alertTitleLab().text(),
                "恭喜工程师工程师1001在上周演示公司综合排名中勇夺第一");
      // A tap on the dimmed mask beside the greeting dismisses it.
      s.h.tapAt(alert->superview(), {10, 10});
      s.h.advance(1);
      EXPECT_FALSE(s.greetingShown());
    }
    // Holds in all three cases: showing the greeting stores "1", and a flag that was already "1"
    // stays as it is.
    EXPECT_EQ(os::UserDefaults::standard().objectForKey("app_rank_issee")["issee"], "1");
    // Opening the board again in the same run greets no more.
    s.nav->popViewController(false);
    s.h.advance(1);
    // A new controller, so nothing remembered inside the first one can be what keeps the greeting
    // away.
    s.board = std::make_shared<PLRankingListHomeViewController>();
    s.nav->pushViewController(s.board, false);
    s.settle(kRank, 2);
    EXPECT_FALSE(s.board->showChampionView());
  }
}

TEST(PLRankingListHome, TheGreetingClosesByItsMarkButNotByATouchOnTheCard) {
  enum class Spot { Mark, Text, PictureCorner };
  struct Case {
    const char* name;
    Spot spot;
    bool closes;
  };
  const Case cases[] = {
      {"close mark", Spot::Mark, true},
      {"greeting text", Spot::Text, false},
      {"picture inside the frame", Spot::PictureCorner, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardScene s(nullptr);
    s.open(boardOf(places(1, 3)));
    s.h.advance(1);  // the card has grown to its size
    auto* card = s.h.find<PLRankingWeekCrunchiesAlertView>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bounds().size, (ui::Size{280, 355.5}));
    EXPECT_EQ(card->frame().center(), s.h.window->bounds().center());
    ui::View* target = nullptr;
    switch (c.spot) {
      case Spot::Mark:
        target = &card->closeButton();
        break;
      case Spot::Text:
        target = &card->alertTitleLab();
        break;
      case Spot::PictureCorner:
        target = card;
        break;
    }
    // The card's own centre could lie on one of its subviews, so for the frame the spot is a
    // single point's area near the corner, centred at (5.5, 5.5) in the card. The other two
    // targets are tapped in their middle.
    const ui::Rect local = c.spot == Spot::PictureCorner ? ui::Rect(5, 5, 1, 1) : target->bounds();
    // A null target converts to window coordinates. The tap is then given to the window, so that
    // hit testing decides which view receives it, as with a real touch on the card or the mask
    // around it.
    const ui::Rect spot = target->convertRectTo(local, nullptr);
    s.h.tapAt(s.h.window.get(), spot.center());
    s.h.advance(1);
    EXPECT_EQ(s.greetingShown(), !c.closes);
  }
}

TEST(PLRankingListHome, TheMoreMenuSharesTheOwnStandingAndExplainsTheIndicators) {
  BoardScene s;
  s.open(boardOf(places(1, 3), entry(7, 9)));
  s.h.tap(&s.board->rightButton());
  s.h.tap(s.h.label("分享"));
  s.h.advance(0.5);
  auto* share = s.h.visibleControllerAs<PLWeChatShareViewController>();
  ASSERT_NE(share, nullptr);
  // The own place 7 and its score, 100 - 7 = 93, in that order.
  EXPECT_EQ(share->wechatArrary(), (std::vector<int64_t>{7, 93}));
  s.nav->popViewController(false);
  s.h.advance(0.5);

  // The card is shorter on a screen below 667 points.
  for (const auto& [screenHeight, cardHeight] :
       std::vector<std::pair<double, double>>{{812, 515}, {600, 465}}) {
    SCOPED_TRACE(screenHeight);
    // Changed while the board is on screen and before the menu is opened, so the card has to take
    // its height from the screen at the time it is shown. 812 gives 515; 600 is below 667 and
    // gives 465.
    ui::Screen::main().setSize({375, screenHeight});
    s.h.pump();
    s.h.tap(&s.board->rightButton());
    s.h.tap(s.h.label("指标说明"));
    s.h.advance(0.5);
    // The filter lists are built from the same class, so the search picks the card by its close
    // button.
    auto* card = s.h.find<PLRankListPopverView>(
        [](const PLRankListPopverView& v) { return v.closeButton() != nullptr; });
    ASSERT_NE(card, nullptr);
    EXPECT_DOUBLE_EQ(card->frame().height(), cardHeight);
    EXPECT_DOUBLE_EQ(card->frame().width(), 290);
    s.h.tap(card->closeButton());
    s.h.advance(0.5);
    // Searched without a condition this time: no view of this class may be left, neither card nor
    // list.
    EXPECT_EQ(s.h.find<PLRankListPopverView>(), nullptr);
  }
}

// ---- head images ----

TEST(PLRankingListHome, HeadImagesComeFromTheFilesFolderAndAnEscapingKeyReadsNothing) {
  BoardScene s;
  auto path = PLLocalObjectFiles::currentUserPathForKey("head/20.png");
  ASSERT_TRUE(path);
  // The key contains a folder, head, which has to exist before the file can be written. All of
  // this comes before open(), so the picture is already there when the cells ask for it.
  os::fs::createDirectories(os::fs::parent(*path));
  auto png = testPicture(8, 8, true)->pngData();
  os::fs::writeFileAtomically(*path, std::string(png.begin(), png.end()));
  s.open(boardOf({entry(1, 20, 1, "head/20.png"), entry(5, 21, 1, "../../escape.png")}));
  auto* champion = s.cellAt<PLRankListTopCell>(0);
  ASSERT_NE(champion->championIcon().image(), nullptr);
  EXPECT_NE(champion->championIcon().image(), ui::Image::named("icon_man"));
  // The stored picture is 8 pixels wide, which identifies it as the file written above.
  EXPECT_EQ(champion->championIcon().image()->pixelWidth(), 8);
  auto* escaping = s.cellAt<PLRankListCommonCell>(2);
  // The key climbs out of the user's folder with its two parent steps, so it yields no path to
  // read and the row keeps the placeholder.
  EXPECT_EQ(escaping->commonIcon().image(), ui::Image::named("icon_man"));
  // Leaves time for a download to begin, so the two checks that follow can show that none did: no
  // credential was asked for, and engineer 21 is not marked as loading.
  s.h.advance(1);
  EXPECT_TRUE(s.h.backend.requests("uaa/app/base/auth/getOssAccessToken").empty());
  EXPECT_FALSE(s.board->handle()->isLoading("21"));
}

}  // namespace
