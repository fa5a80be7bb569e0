#include "missions/list/filters/PLMissonFilterView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/ui/Screen.h"
#include "tests/missions/list/filters/FilterScene.h"
#include "ui/base/PLLocalizedText.h"

namespace {

using Texts = std::vector<std::string>;
using Body = std::shared_ptr<PLHaveDoneListRequestModel>;

// Holds the shared pointer itself, so a test can check that the panel handed back the very body it
// was given and not a copy.
struct Report {
  Body body;
  uint64_t tag;
};

struct PanelScene : FilterScene {
  explicit PanelScene(bool todo = true, const std::string& companyCode = "") : FilterScene(todo) {
    // The user lives in a process-wide singleton, so every scene sets it afresh, even with an
    // empty company code. Otherwise a code from an earlier case would still decide the type
    // options.
    PLSingleton::shareInstance().setUser(
        PLUserModel::fromDictionary({{"companyCode", companyCode}}));
  }
  // Opens a panel as the list screens do.
  PLMissonFilterView& open(uint64_t tag, Body model, uint64_t comingPlace = 1,
                           std::shared_ptr<PLMissionListFilterResultModel> result = nullptr) {
    // The scene keeps its own reference to the body for the later comparisons. The coming place
    // and the counts are handed over before the panel is shown, as the option labels depend on
    // them.
    body = std::move(model);
    panel = PLMissonFilterView::make({0, 150}, list->todo, tag, false,
                                     [this](const Body& b, uint64_t t) {
                                       reports.push_back({b, t});
                                     });
    panel->setComingPlace(comingPlace);
    panel->sendVCForComplexSubViewToPush(list, result);
    panel->showWithRequestModel(body, 3);
    h.pump();
    return *panel;
  }
  PLMissionButtonsCollectionView& grid() { return *panel->collectionView(); }
  void tapOption(const std::string& option) {
    const auto& shown = grid().dataArray();
    auto at = std::find(shown.begin(), shown.end(), option);
    // A fatal assertion in a helper leaves only the helper: if the option is missing nothing is
    // tapped, but the calling test goes on.
    ASSERT_NE(at, shown.end()) << option;
    h.tapItem(&grid(), {0, at - shown.begin()});
  }
  std::string u() { return PLLocalizedText("pl_common_Unlimited"); }

  Body body;
  std::shared_ptr<PLMissonFilterView> panel;
  std::vector<Report> reports;
};

// A missing value means the field is not set, which the tests keep apart from an empty string.
Body bodyWith(std::optional<std::string> types, std::optional<std::string> statuses = {}) {
  auto body = std::make_shared<PLHaveDoneListRequestModel>();
  body->orderTypeCodeStr = std::move(types);
  body->orderStatusCodeStr = std::move(statuses);
  return body;
}

TEST(PLMissonFilterView, OptionListsFollowTheSideAndTheCompany) {
  struct Case {
    bool todo;
    std::string company;
    Texts types;  // after the unlimited option
    size_t statuses;
  };
  // The status number includes the unlimited option, so 11 means ten real statuses. In these cases
  // the service request type is missing only on the done list without a company code.
  const Case cases[] = {
      {true, "", {"维修", "投诉", "咨询", "服务请求"}, 11},
      {true, "010313", {"维修", "投诉", "咨询", "服务请求"}, 11},
      {false, "", {"维修", "投诉", "咨询"}, 4},
      {false, "01031302", {"维修", "投诉", "咨询", "服务请求"}, 4},
  };
  for (const auto& c : cases) {
    PanelScene s(c.todo, c.company);
    // Coming place 0 gives labels without counts; the next test uses 1 and gets them with counts
    // in brackets.
    auto& panel = s.open(PLMissonFilterView::kTypeTag, bodyWith(std::nullopt), 0);
    Texts types{s.u()};
    types.insert(types.end(), c.types.begin(), c.types.end());
    EXPECT_EQ(panel.totalSource().at("1102"), types) << c.todo << c.company;
    EXPECT_EQ(panel.totalSource().at("1103").size(), c.statuses);
    EXPECT_EQ(panel.totalSource().at("1103").front(), s.u());
    EXPECT_EQ(s.grid().dataArray(), types);
  }
}

TEST(PLMissonFilterView, AListScreenCountsTheTypesAndAStoredCodeMarksItsLabel) {
  auto counts = std::make_shared<PLMissionListFilterResultModel>();
  counts->repairCount = 3;
  counts->complainCount = 12;
  counts->askCount = 0;
  counts->serviceRequestCount = 5;
  struct Case {
    bool todo;
    std::string company;
    std::string stored;
    Texts chosen;
  };
  // Marks follow the order of the stored codes, not of the grid: RL12,RL13 gives 投诉 before 维修,
  // although 维修 is listed first.
  const Case cases[] = {
      {true, "", "RL12", {"投诉(12)"}},
      {false, "", "RL12,RL13", {"投诉(12)", "维修(3)"}},
      {true, "010313", "RL15", {"服务请求(5)"}},
      {true, "", "RL15", {}},  // four types listed: the code has no label
  };
  for (const auto& c : cases) {
    PanelScene s(c.todo, c.company);
    s.open(PLMissonFilterView::kTypeTag, bodyWith(c.stored), 1, counts);
    Texts labels{s.u(), "维修(3)", "投诉(12)", "咨询(0)"};
    if (!c.company.empty()) labels.push_back("服务请求(5)");
    EXPECT_EQ(s.grid().dataArray(), labels) << c.stored;
    EXPECT_EQ(s.grid().currentArray(), c.chosen) << c.stored;
  }
}

TEST(PLMissonFilterView, ConfirmWritesTheChosenCodes) {
  struct Case {
    uint64_t tag;
    std::optional<std::string> stored;
    Texts taps;
    Texts marked;
    std::optional<std::string> written;
  };
  const std::string u = "U";  // stands for the unlimited option
  // Taps toggle. From RZ09, tapping 待验收 adds RZ32 and tapping 待受理 takes RZ09 away, which leaves
  // RZ32. Choosing unlimited drops the other marks and writes no value at all, whereas unknown
  // codes leave nothing marked and confirming writes an empty string. Type labels end in (0) here
  // because no counts are passed to the panel.
  const Case cases[] = {
      {PLMissonFilterView::kStatusTag, "RZ09,1", {}, {"待受理", "暂不处理"}, "RZ09,1"},
      {PLMissonFilterView::kStatusTag, "RZ09", {"待验收", "待受理"}, {"待受理"}, "RZ32"},
      {PLMissonFilterView::kTypeTag, "RL13", {u}, {"维修(0)"}, std::nullopt},
      {PLMissonFilterView::kTypeTag, "RL13", {"咨询(0)", "维修(0)"}, {"维修(0)"}, "RL11"},
      {PLMissonFilterView::kStatusTag, "RZ77,XX", {}, {}, ""},  // unknown codes mark nothing
      {PLMissonFilterView::kStatusTag, std::nullopt, {}, {u}, std::nullopt},
  };
  for (const auto& c : cases) {
    PanelScene s;
    const bool types = c.tag == PLMissonFilterView::kTypeTag;
    s.open(c.tag, types ? bodyWith(c.stored) : bodyWith(std::nullopt, c.stored));
    Texts marked = c.marked;
    for (auto& m : marked)
      if (m == u) m = s.u();
    EXPECT_EQ(s.grid().currentArray(), marked);
    for (auto tap : c.taps) s.tapOption(tap == u ? s.u() : tap);
    s.h.tap(s.h.button("确定"));
    ASSERT_EQ(s.reports.size(), 1u);
    EXPECT_EQ(s.reports[0].tag, c.tag);
    // Compares pointers: the report carries the scene's own body.
    EXPECT_EQ(s.reports[0].body, s.body);
    EXPECT_EQ(types ? s.body->orderTypeCodeStr : s.body->orderStatusCodeStr, c.written)
        << (c.stored ? *c.stored : "nil");
  }
}

// Reset only changes the marks on the grid. The body still holds RZ09, so closing without confirm
// loses the reset and keeps the stored status.
TEST(PLMissonFilterView, AResetIsForgottenWhenTheShadeCloses) {
  PanelScene s;
  s.open(PLMissonFilterView::kStatusTag, bodyWith(std::nullopt, "RZ09"));
  s.h.tap(s.h.button(PLLocalizedText("pl_common_reset")));
  EXPECT_EQ(s.grid().currentArray(), Texts{s.u()});
  // Taps 20 points above the shade's lower edge, away from the options and buttons, which hang at
  // the top.
  s.h.tapAt(&s.panel->shadeView(), {20, s.panel->shadeView().bounds().height() - 20});
  ASSERT_EQ(s.reports.size(), 1u);
  EXPECT_EQ(s.reports[0].tag, 0u);
  EXPECT_EQ(s.reports[0].body, s.body);
  EXPECT_EQ(s.body->orderStatusCodeStr, "RZ09");
}

TEST(PLMissonFilterView, TheCombinedFilterWritesTheTablesChoicesOnConfirm) {
  PanelScene s(false);
  auto body = std::make_shared<PLHaveDoneListRequestModel>();
  body->projectId = 12;
  body->projectName = "一期项目";
  body->isRemind = "1";
  auto& panel = s.open(PLMissonFilterView::kComplexTag, body);
  ASSERT_NE(panel.complexTableView(), nullptr);
  EXPECT_EQ(panel.complexTableView()->vc(), s.list);
  // The table leaves 56 points at the bottom, the height of the reset and confirm buttons.
  EXPECT_EQ(panel.complexTableView()->frame().height(), panel.bounds().height() - 56);
  s.h.tap(s.h.button(PLLocalizedText("pl_common_reset")));
  EXPECT_EQ(body->projectName, "一期项目");  // nothing reaches the body before confirm
  s.h.tap(s.h.button("确定"));
  ASSERT_EQ(s.reports.size(), 1u);
  EXPECT_EQ(s.reports[0].tag, PLMissonFilterView::kComplexTag);
  // A cleared project is written as id 0 with no name, and a cleared reminder as "0", not as
  // missing values.
  EXPECT_EQ(body->projectId, 0);
  EXPECT_EQ(body->projectName, std::nullopt);
  EXPECT_EQ(body->isRemind, "0");
}

TEST(PLMissonFilterView, ASortOptionIsWrittenAndReportedAtOnce) {
  struct Case {
    bool todo;
    std::optional<std::string> field, order;
    std::optional<int64_t> marked;
    int64_t tap;
    std::string fieldOut, orderOut;
  };
  const Case cases[] = {
      {true, "createdTime", "desc", 0, 1, "createdTime", "acs"},
      {true, "convenientManageTime", "acs", 3, 2, "convenientManageTime", "desc"},
      {true, "roomNo", "acs", 4, 0, "createdTime", "desc"},
      {false, "finishedTime", "acs", 1, 0, "finishedTime", "desc"},
      // A done list has no house-number order: nothing marked, and the first row still chooses.
      {false, "roomNo", "acs", std::nullopt, 0, "finishedTime", "desc"},
  };
  for (const auto& c : cases) {
    PanelScene s(c.todo);
    auto body = std::make_shared<PLHaveDoneListRequestModel>();
    body->orderByField = c.field;
    body->sortOrder = c.order;
    auto& panel = s.open(PLMissonFilterView::kSortTag, body);
    auto* list = panel.simpleTableView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->markedRow(), c.marked) << *c.field;
    // A sort choice takes effect on the tap, so this form has no reset button.
    EXPECT_EQ(panel.resetButton(), nullptr);
    s.h.tapRow(list, {0, c.tap});
    ASSERT_EQ(s.reports.size(), 1u) << *c.field;
    EXPECT_EQ(s.reports[0].tag, PLMissonFilterView::kSortTag);
    EXPECT_EQ(body->orderByField, c.fieldOut);
    EXPECT_EQ(body->sortOrder, c.orderOut);
  }
}

TEST(PLMissonFilterView, TheMarkedSortRowIsNotChosenAgain) {
  PanelScene s;
  auto body = std::make_shared<PLHaveDoneListRequestModel>();
  body->orderByField = "createdTime";
  body->sortOrder = "desc";
  auto& panel = s.open(PLMissonFilterView::kSortTag, body);
  EXPECT_EQ(panel.simpleTableView()->frame().height(), 5 * 48);
  // Row 0 is createdTime descending, which the body already holds, so the tap reports nothing.
  s.h.tapRow(panel.simpleTableView(), {0, 0});
  EXPECT_TRUE(s.reports.empty());
}

TEST(PLMissonFilterView, GridItemsNarrowOnSmallScreens) {
  struct Case {
    double screenWidth;
    uint64_t comingPlace;
    uint64_t tag;
    double itemWidth;
  };
  // Items are 13 points narrower at a screen width of 320 than at 375. The type grid with coming
  // place 0 takes off another 25: 105 becomes 80, and 92 becomes 67. The status grid keeps its
  // full width there.
  const Case cases[] = {
      {375, 1, PLMissonFilterView::kTypeTag, 105},   {375, 0, PLMissonFilterView::kTypeTag, 80},
      {375, 0, PLMissonFilterView::kStatusTag, 105}, {320, 1, PLMissonFilterView::kTypeTag, 92},
      {320, 0, PLMissonFilterView::kTypeTag, 67},
  };
  for (const auto& c : cases) {
    PanelScene s;
    // The size is set before the panel opens, since the item width depends on it. The screen is
    // shared, so each case sets its own width.
    ui::Screen::main().setSize({c.screenWidth, 568});
    s.h.pump();
    s.open(c.tag, bodyWith(std::nullopt), c.comingPlace);
    EXPECT_EQ(s.grid().itemWidth(), c.itemWidth) << c.screenWidth << " " << c.comingPlace;
    auto first = s.grid().layoutAttributesForItemAtIndexPath({0, 0});
    // Stops here if the grid has no layout for its first item, as the next check dereferences it.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->frame.width(), c.itemWidth);
  }
}

TEST(PLMissonFilterView, ThePanelHangsBelowThePointDownToTheSafeArea) {
  PanelScene s;
  auto& panel = s.open(PLMissonFilterView::kStatusTag, bodyWith(std::nullopt));
  // On an 812 point screen the panel starts at 150 and ends 34 above the bottom edge, which makes
  // it 628 high.
  EXPECT_EQ(panel.frame(), (ui::Rect{0, 150, 375, 812 - 34 - 150}));
  const double grid = panel.collectionView()->frame().height();
  // Four rows are needed for eleven options. Each takes 42 points including a gap of 10, the last
  // gap is dropped, and 25 is added above and below: 50 + 168 - 10 = 208.
  EXPECT_EQ(grid, 2 * 25 + 4 * 42 - 10);  // eleven statuses in rows of three
  // The buttons start half a point below the grid, at 208.5, and each takes half of the 375 point
  // width.
  EXPECT_EQ(panel.resetButton()->frame(), (ui::Rect{0, grid + 0.5, 187.5, 56}));
  EXPECT_EQ(panel.confirmButton()->frame(), (ui::Rect{187.5, grid + 0.5, 187.5, 56}));
}

}  // namespace
