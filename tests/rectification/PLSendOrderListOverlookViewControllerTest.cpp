// The dispatch-list preview: the list it shows, the images it cuts the list into and the link it
// shares, driven through its two buttons against the fake back-end.
#include "rectification/PLSendOrderListOverlookViewController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/os/Clock.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLSendOrderOverlookCell.h"
#include "tests/rectification/OnlineScreenScene.h"

namespace {

// The first path answers the full list a select-all asks for, the second the link request.
constexpr const char* kFullList = "app/hi/adjust/getBuilderOrderList";
constexpr const char* kShare = "app/hi/adjust/getShareUrl";

// Gives a JSON array with ids counting up from firstId; n of 0 yields "[]". Every row carries the
// same reportedTime, 1764547200000 ms, which is 2025-12-01 00:00 UTC and so reads 08:00 in
// Shanghai.
std::string overlookRows(int firstId, int n) {
  std::string rows;
  for (int i = 0; i < n; ++i)
    rows += (i ? "," : "") + std::string(R"({"problemId":)") + std::to_string(firstId + i) +
            R"(,"problemTitel":"问题)" + std::to_string(firstId + i) +
            R"(","roomInfo":"1-101","reportedTime":1764547200000})";
  return "[" + rows + "]";
}

// Parses the same text the fake server sends, so a handed row and an answered row with one id have
// equal content.
PLSendOrderListOverlookViewController::Rows overlookModels(int firstId, int n) {
  return PLFetchCommonModel::fromArray(os::parseJSON(overlookRows(firstId, n)).value());
}

struct OverlookScene : OnlineScreenScene {
  // The role is set before a screen exists; the select-all test finds it again as "permission" in
  // the request body.
  OverlookScene() { PLSingleton::shareInstance().user()->setPermission("AP02"); }
  // Opens the preview of the chosen rows.
  void open(PLSendOrderListOverlookViewController::Rows rows) {
    screen = make();
    // The rows must be in place before the push, as this path sets neither a batch nor a full-list
    // answer.
    screen->dataArray = std::move(rows);
    push(screen);
    settle();
  }
  // Opens it as a select-all hands it over, with the full list answered as given.
  void openSelectAll(int handed, int pagesLoaded, int total, const std::string& fullAnswer) {
    // The answer is registered ahead of the push because opening the screen is what sends the
    // full-list request; no later step triggers it.
    h.backend.reply(kFullList, fullAnswer);
    screen = make();
    screen->haveSelectArray = overlookModels(1, handed);
    screen->pageNo = pagesLoaded;
    // The total doubles as the page size, so one request can bring the whole list.
    screen->pageSize = total;
    screen->batchId = 9;
    push(screen);
    settle();
  }
  std::shared_ptr<PLSendOrderListOverlookViewController> make() {
    auto made = std::dynamic_pointer_cast<PLSendOrderListOverlookViewController>(
        ui::Storyboard::storyboardWithName("HouseOnline")
            ->instantiateViewControllerWithIdentifier("PLSendOrderListOverlookViewController"));
    made->batchName = "一期";
    return made;
  }
  // Settling lets a request finish and the extra half second lets the sheet come up. A missing
  // sheet records a failure and returns an empty list, because an ASSERT cannot be used in a
  // function that returns a value. Callers therefore check the size before indexing.
  std::vector<ui::ActivityItem> share(ui::Button& button) {
    h.tap(&button);
    settle();
    h.advance(0.5);
    auto* sheet = h.shareSheet();
    EXPECT_NE(sheet, nullptr);
    return sheet ? sheet->activityItems() : std::vector<ui::ActivityItem>{};
  }

  std::shared_ptr<PLSendOrderListOverlookViewController> screen;
};

}  // namespace

TEST(PLSendOrderListOverlookViewController, ProblemsAreCutIntoBlocksOfTwentyUnderTheHeader) {
  struct Case {
    int problems;
    std::vector<std::vector<int64_t>> firstAndLast;  // per image: its first and last problem row
  };
  const Case cases[] = {
      {45, {{1, 20}, {21, 40}, {41, 45}}}, {19, {{1, 19}}}, {20, {{1, 20}}},
      {21, {{1, 20}, {21, 21}}},           {0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problems);
    // Row 0 is the header, so problems are numbered from 1. With 45 problems the blocks hold 1 to
    // 20, 21 to 40 and 41 to 45; with none there is no block at all, not one with a lone header.
    const auto blocks = PLSendOrderListOverlookViewController::imageRowBlocks(c.problems);
    ASSERT_EQ(blocks.size(), c.firstAndLast.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].front(), 0) << i;
      EXPECT_EQ(blocks[i][1], c.firstAndLast[i][0]) << i;
      EXPECT_EQ(blocks[i].back(), c.firstAndLast[i][1]) << i;
      // The 2 counts the inclusive end and the repeated header: rows 41 to 45 are 45 - 41 + 2 = 6
      // entries.
      EXPECT_EQ(static_cast<int64_t>(blocks[i].size()),
                c.firstAndLast[i][1] - c.firstAndLast[i][0] + 2);
    }
  }
}

TEST(PLSendOrderListOverlookViewController, TheImageShareOffersOneHeadedPicturePerBlock) {
  OverlookScene s;
  // Sizes are in points; one pixel per point keeps the drawing cheap.
  ui::Screen::main().setScale(1);
  // Twenty-one is the smallest count that needs a second picture, which then holds a single
  // problem.
  s.open(overlookModels(1, 21));
  const auto items = s.share(s.screen->shareImageBtn());
  ASSERT_EQ(items.size(), 2u);
  // Heights are keyed "cell" plus the row index. The height of cell1 can stand for all problem
  // rows because their texts differ only in the number.
  const double header = s.screen->heightDic().at("cell0");
  const double row = s.screen->heightDic().at("cell1");
  EXPECT_EQ(header, 40);
  ASSERT_NE(items[0].image, nullptr);
  ASSERT_NE(items[1].image, nullptr);
  EXPECT_NEAR(items[0].image->size().height, header + 20 * row, 1);
  EXPECT_NEAR(items[1].image->size().height, header + row, 1);
  auto* sheet = s.h.shareSheet();
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->applicationActivities().size(), 1u);
  EXPECT_EQ(sheet->applicationActivities()[0]->activityTitle, "保存至相册");
  // Its tile shows the activity's own picture, not an empty square.
  EXPECT_EQ(sheet->applicationActivities()[0]->imageName, "phoneCamera");
  EXPECT_EQ(sheet->excludedActivityTypes().size(), 13u);
  EXPECT_EQ(s.h.toast(), "");
}

TEST(PLSendOrderListOverlookViewController, WithoutProblemsTheSheetOpensEmpty) {
  OverlookScene s;
  s.openSelectAll(0, 0, 0, R"({"success":1,"result":{"proLogList":[]}})");
  // An empty result alone would also fit a sheet that never opened, but share() reports that as a
  // failure, so this passes only for an opened sheet without items.
  EXPECT_TRUE(s.share(s.screen->shareImageBtn()).empty());
}

TEST(PLSendOrderListOverlookViewController, SelectAllAppendsOnlyTheProblemsTheListHadNotLoaded) {
  struct Case {
    int handed, pagesLoaded, total;
  };
  // The answer holds all 250 problems in both cases. In the first, only 101 to 250 may be added to
  // the 100 handed over; in the second, nothing. Appending the answer unfiltered would give 350
  // and 500 rows.
  for (const auto& c : {Case{100, 1, 250}, Case{250, 3, 250}}) {
    SCOPED_TRACE(c.handed);
    OverlookScene s;
    s.openSelectAll(c.handed, c.pagesLoaded, c.total,
                    R"({"success":1,"result":{"proLogList":)" + overlookRows(1, c.total) + "}}");
    const auto& rows = s.screen->dataArray;
    ASSERT_EQ(rows.size(), static_cast<size_t>(c.total));
    // The set exposes a repeated id, which the row count alone would miss if another problem were
    // absent.
    std::set<int64_t> ids;
    for (const auto& r : rows) ids.insert(r->problemId);
    EXPECT_EQ(ids.size(), rows.size());
    EXPECT_EQ(rows.back()->problemId, c.total);
    auto request = s.h.backend.lastRequest(kFullList);
    ASSERT_TRUE(request.has_value());
    // Batch and permission travel in the JSON body, while the page size travels in the query
    // string.
    EXPECT_EQ(request->json()["batchId"], 9);
    EXPECT_EQ(request->json()["permission"], "AP02");
    EXPECT_NE(request->query.find("pageSize=" + std::to_string(c.total)), std::string::npos);
    // The table has one row more than the data, for the header: 251 for 250 problems.
    EXPECT_EQ(s.screen->tableView().numberOfRowsInSection(0), c.total + 1);
  }
}

TEST(PLSendOrderListOverlookViewController, AFailedFullListShowsTheRetryViewAndTheServersText) {
  OverlookScene s;
  s.openSelectAll(2, 1, 2, R"({"success":0,"error":"列表获取失败"})");
  EXPECT_EQ(s.h.toast(), "列表获取失败");
  ASSERT_NE(s.screen->errorView(), nullptr);
  EXPECT_TRUE(s.h.isVisible(s.screen->errorView().get()));
  // The good answer replaces the failing one before the tap, since tapping the error view sends
  // the request again.
  s.h.backend.reply(kFullList,
                    R"({"success":1,"result":{"proLogList":)" + overlookRows(1, 2) + "}}");
  s.h.advance(3);
  s.h.tap(s.screen->errorView());
  s.settle();
  EXPECT_FALSE(s.h.isVisible(s.screen->errorView().get()));
  // Two problems were handed over and the same two answered, so the retry must leave two, not
  // four.
  EXPECT_EQ(s.screen->dataArray.size(), 2u);
}

TEST(PLSendOrderListOverlookViewController, TheLinkIsSharedWithTextAndPictureOrWithoutALink) {
  struct Case {
    std::string answer;
    size_t items;
  };
  // An answer without shareUrl still succeeds: text and picture stay in the sheet and only the
  // link item is dropped.
  const Case cases[] = {
      {R"({"success":1,"result":{"shareUrl":"https://s.example/a"}})", 3},
      {R"({"success":1,"result":{}})", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    OverlookScene s;
    s.open(overlookModels(4, 2));
    s.h.backend.reply(kShare, c.answer);
    const auto items = s.share(s.screen->shareLinkBtn());
    // The ids go out as one comma-joined string in list order, here 4 and 5 from overlookModels(4,
    // 2).
    EXPECT_EQ(s.h.backend.lastRequest(kShare)->json()["problemIds"], "4,5");
    ASSERT_EQ(items.size(), c.items);
    EXPECT_EQ(items[0].text, "Hi~你有待处理的整改问题\n快戳我处理！");
    EXPECT_NE(items[1].image, nullptr);
    if (c.items == 3) EXPECT_EQ(items[2].url, "https://s.example/a");
  }
}

TEST(PLSendOrderListOverlookViewController, TheHeaderShowsTodayInTheDeviceZoneAndRowsTheirTexts) {
  OverlookScene s;
  // 20:00 UTC is already the next morning in Shanghai.
  os::Clock::setVirtualNow(1772395200.0);  // 2026-03-01 20:00 UTC
  // The clock is set before the screen opens, so the header date is taken from the virtual time.
  auto rows = overlookModels(1, 2);
  // A problem without a title must show the placeholder text instead of a blank.
  rows[1]->problemTitel.reset();
  s.open(rows);
  EXPECT_NE(s.h.label("2026-03-02"), nullptr);
  EXPECT_NE(s.h.label("一期"), nullptr);
  // Table row 2 is the second problem, the one without a title, because row 0 is the header; its
  // number label therefore reads 2.
  auto* cell = dynamic_cast<PLSendOrderOverlookCell*>(
      s.screen->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(2, 0)));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->numLabel().text(), "2");
  EXPECT_EQ(cell->problemLabel().text(), "无");
  EXPECT_EQ(cell->timeLabel().text(), "2025-12-01 08:00:00");
  EXPECT_EQ(s.screen->heightDic().at("cell2"), s.screen->heightDic().at("cell1"));
}
