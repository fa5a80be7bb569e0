// The follow-up pages of a mission's detail: which pages the mission and the user get, the page
// each resting position means, the empty and failure states and the loading indicators.
#include "missions/detail/views/PLMissionActionScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Image.h"
#include "tests/missions/detail/views/MissionDetailScene.h"

namespace {

// The callbacks capture this, so a copied Recorder would still write into the one it was copied
// from; the scene therefore keeps a single instance behind a shared_ptr and hands out that
// pointer.
struct Recorder : PLMissionActionScrollViewDelegate {
  Recorder() {
    pageIndexChanged = [this](std::int64_t page) { pages.push_back(page); };
    senderOrderValueChanged = [this] { ++switches; };
    planContactAndSoOnFailedNoticeViewClicked = [this](std::uint64_t page) {
      failureTaps.push_back(page);
    };
  }
  std::vector<std::int64_t> pages;
  int switches = 0;
  std::vector<std::uint64_t> failureTaps;
};

// Passed to giveUIDetail as the least height and also used as the view's own height. It lies below
// each list's height in the scene, so a result of 200 can only mean that the list shown is empty.
constexpr double kMin = 200;

struct ListsScene : MissionDetailScene {
  ListsScene() {
    // Each list's height (rows plus its margin) names it: 338 contacts, 418 dispatches,
    // 518 plans, 618 quotes, 718 reports, 818 letters.
    data->contactArray = rows(300);
    // The margin is 38 for contacts (300 gives 338) but 18 for the other lists (400 gives 418). No
    // two sums coincide, so a height alone tells which list sized the view.
    data->repairArray = rows(400);
    data->planArray = rows(500);
    data->offerArray = rows(600);
    data->reportArray = rows(700);
    data->builderArray = rows(800);
    // The width of 375 is also the width of a page, so page n rests at offset 375 * n throughout
    // these tests.
    lists->setFrame(ui::Rect(0, 0, 375, kMin));
    lists->setPlDelegate(recorder);
    show(lists);
    h.advance(0.02);  // the failure taps are attached just after creation
  }
  // The type selects the list that sizes the view first: 0 gives the contacts' height, 1 the
  // dispatch page's and 4 the reports'. It is not a page number, since a consultation filled with
  // 4 has just two pages.
  void fill(std::uint64_t type = 0) {
    lists->giveUIDetail(kMin, type, data);
    h.pump();
  }
  // Comes to rest at a horizontal offset, as after a programmed scroll.
  void restAt(double x) {
    // The move is animated, so the page is reported and the height changed when it ends; the half
    // second that follows must pass before a test reads either.
    lists->setContentOffset(ui::Point{x, 0}, true);
    h.advance(0.5);
  }

  // Both members are initialized before the constructor body runs, which is why the body can
  // already use them.
  std::shared_ptr<PLMissionActionScrollView> lists = PLMissionActionScrollView::create();
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST(PLMissionActionScrollView, TheMissionAndTheUserChooseThePagesAndWhatEachPageMeans) {
  struct Case {
    const char* orderType;
    bool fee;
    const char* permission;
    double dispatchWidth, planWidth, offerWidth;
    // The index is the page number and the size is the number of pages, so {338, 418, 718} means
    // three pages with the reports on page 2.
    std::vector<double> heightOfPage;  // the list each page sizes the view to
  };
  // The third page depends on fee support and permission: plans for the second case, quotes for
  // the third. In the last case both widths are 0, so the reports move up from page 3 to page 2.
  const Case cases[] = {
      {"咨询", false, "AP01", 0, 0, 0, {338, 718}},
      {"维修", false, "AP01", 375, 375, 0, {338, 418, 518, 718}},
      {"", true, "AP02", 375, 0, 375, {338, 418, 618, 718}},
      {"维修", true, "AP07", 375, 0, 0, {338, 418, 718}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.orderType) + (c.fee ? " fee " : " ") + c.permission);
    ListsScene scene;
    scene.user(c.fee, c.permission);
    scene.data->detailModel->orderType = c.orderType;
    scene.fill();
    auto& lists = *scene.lists;
    EXPECT_EQ(lists.needOrderPlanHidden(), std::string(c.orderType) == "咨询");
    EXPECT_EQ(lists.senderOrderWidthConst(), c.dispatchWidth);
    EXPECT_EQ(lists.planWidthConst(), c.planWidth);
    EXPECT_EQ(lists.offerWidthConst(), c.offerWidth);
    EXPECT_EQ(lists.offerView().isHidden(), c.offerWidth == 0);
    EXPECT_EQ(lists.heightConst(), 338);
    // Every page from the right end back to the first.
    std::vector<std::int64_t> expected;
    // The test on page comes before the decrement, so the unsigned counter never wraps inside the
    // body. Four pages are visited as 3, 2, 1, 0, at offsets 1125, 750, 375 and 0; starting from
    // the right end makes the stop at page 0 a real move too.
    for (size_t page = c.heightOfPage.size(); page-- > 0;) {
      scene.restAt(375.0 * static_cast<double>(page));
      EXPECT_EQ(lists.heightConst(), c.heightOfPage[page]) << "page " << page;
      expected.push_back(static_cast<std::int64_t>(page));
    }
    EXPECT_EQ(scene.recorder->pages, expected);
  }
}

TEST(PLMissionActionScrollView, APositionBetweenPagesCountsAsTheLeftPage) {
  ListsScene scene;
  scene.user(false, "AP01");
  scene.fill();
  // 712.5 / 375 is 1.9, which is cut down to page 1; rounding to the nearest page would give 2 and
  // the plans' height of 518.
  scene.restAt(375 * 1.9);
  EXPECT_EQ(scene.recorder->pages, std::vector<std::int64_t>{1});
  EXPECT_EQ(scene.lists->heightConst(), 418);
}

TEST(PLMissionActionScrollView, AConsultationsOtherListsChangeNothing) {
  ListsScene scene;
  scene.user(false, "AP01");
  scene.data->detailModel->orderType = "咨询";
  // Type 4 sizes the view to the reports, 718. The dispatch and plan lists do hold rows here, so
  // asking for types 1 and 2 would show as 418 or 518 if a consultation obeyed them.
  scene.fill(4);
  EXPECT_EQ(scene.lists->heightConst(), 718);
  scene.lists->setSelfHeightWithType(1);
  scene.lists->setSelfHeightWithType(2);
  EXPECT_EQ(scene.lists->heightConst(), 718);
}

TEST(PLMissionActionScrollView, AFailedListShowsItsFailureOverItsRowsAndTakesTaps) {
  ListsScene scene;
  scene.user(false, "AP01");
  // The contact rows stay in place, so the failure has to win over a list that is not empty. The
  // later tap reports 0, the number of the contact list.
  scene.data->contactError = "服务器数据异常!";
  scene.fill();
  const auto& none = scene.lists->noneView_contact();
  EXPECT_FALSE(none.view->isHidden());
  EXPECT_EQ(none.image->image()->name(), "no_requestFailure");
  EXPECT_EQ(none.label->text(), "联系记录获取失败，点击重试");
  scene.h.tap(none.image);
  EXPECT_EQ(scene.recorder->failureTaps, std::vector<std::uint64_t>{0});

  // Loaded again without an error: rows show, the picture takes no taps.
  scene.data->contactError.reset();
  scene.fill();
  EXPECT_TRUE(none.view->isHidden());
  EXPECT_FALSE(none.image->isUserInteractionEnabled());
}

TEST(PLMissionActionScrollView, AnEmptyListOfLettersSaysSoAndIgnoresTaps) {
  ListsScene scene;
  scene.user(false, "AP01");
  // The 400 of dispatch rows remain, so the final height of 200 shows that the letters, not the
  // dispatches, size the page after the switch.
  scene.data->builderArray.clear();
  scene.fill(1);
  {
    auto& letters = scene.lists->senderOrderView();
    letters.repairBuilderChangedToShow(letters.builderButton());
  }
  scene.h.pump();
  EXPECT_EQ(scene.recorder->switches, 1);
  const auto& none = scene.lists->noneView_sendOrder();
  EXPECT_FALSE(none.view->isHidden());
  EXPECT_EQ(none.label->text(), "暂无通知函记录");
  EXPECT_EQ(scene.lists->heightConst(), kMin);
  // Brings the dispatch page into view before the tap; on a page out of sight the picture could
  // not be hit, and the empty failureTaps would prove nothing.
  scene.lists->setContentOffset(ui::Point{375, 0});
  scene.h.pump();
  scene.h.tap(none.image);
  EXPECT_TRUE(scene.recorder->failureTaps.empty());
}

TEST(PLMissionActionScrollView, ShuttingAnIndicatorShowsAFailureOnlyForTheFirstThreeLists) {
  struct Case {
    std::int64_t type;
    double heightAfter;
  };
  for (const Case& c : {Case{0, 338}, Case{2, 518}, Case{3, 718}, Case{4, 718}}) {
    SCOPED_TRACE(c.type);
    ListsScene scene;
    scene.user(false, "AP01");
    // Starts every case at 718, and the errors are set after this filling, so a changed height can
    // only come from shutting the indicator. Types 0 and 2 move to 338 and 518, while type 3
    // leaves 718 rather than going to the quotes' 618.
    scene.fill(4);
    scene.data->contactError = "失败";
    scene.data->planError = "失败";
    scene.lists->animationLoaddingViewShow(c.type);
    // The tag is the sole handle on the indicator, so the base plus the type must stay unique
    // among the view's descendants. The same lookup must find nothing once the indicator is shut.
    const long tag = PLMissionActionScrollView::kLoadingTagBase + c.type;
    auto* loading = scene.lists->viewWithTag(tag);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->frame(), ui::Rect(375.0 * static_cast<double>(c.type), 0, 375, kMin));
    scene.lists->animationLoaddingViewShut(c.type);
    EXPECT_EQ(scene.lists->viewWithTag(tag), nullptr);
    EXPECT_EQ(scene.lists->heightConst(), c.heightAfter);
  }
}

}  // namespace
