// The drop-down list: its height below the top offset, the check mark, and what each tap reports.
#include "order_centre/PLHomeScambleRankListSiftView.h"

#include <gtest/gtest.h>

#include "order_centre/PLHomeScamblerankSiftTableViewCell.h"
#include "platform/ui/Application.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/style/PLConstants.h"

namespace {

std::vector<std::string> titles(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("项目" + std::to_string(i));
  return out;
}

struct DropDown : MissionScreenScene {
  std::shared_ptr<PLHomeScambleRankListSiftView> show(int rows, int64_t chosen, float top = 128) {
    list = std::make_shared<PLHomeScambleRankListSiftView>(ui::Rect(), top);
    list->setLastSelectIndex(chosen);
    list->setSiftData(titles(rows), [this](int64_t index) { results.push_back(index); });
    list->show();
    h.pump();
    return list;
  }
  bool shown() { return list && h.isVisible(list.get()); }

  std::shared_ptr<PLHomeScambleRankListSiftView> list;
  std::vector<int64_t> results;
};

TEST(PLHomeScambleRankListSiftView, TheListIsItsRowsHighWhileTheyFitBelowTheTop) {
  const float top = static_cast<float>(PLScreenHeight() - 684);
  struct Case {
    int rows;
    double height;
  };
  for (const Case& c : {Case{0, 0}, Case{14, 672}, Case{15, 684}}) {
    SCOPED_TRACE(c.rows);
    DropDown s;
    auto list = s.show(c.rows, -1, top);
    EXPECT_EQ(list->frame(), ui::Rect(0, top, PLScreenWidth(), 684));
    EXPECT_EQ(list->siftTableView().frame(), ui::Rect(0, 0, PLScreenWidth(), c.height));
  }
}

TEST(PLHomeScambleRankListSiftView, RowsThatDoNotFitFillTheAreaAndScroll) {
  struct Case {
    const char* name;
    float top;
    int rows;
  };
  const double screen = PLScreenHeight();
  const Case cases[] = {
      {"a room of exactly the rows", static_cast<float>(screen - 5 * 48), 5},
      {"a top at the bottom, no rows", static_cast<float>(screen), 0},
      {"a top below the bottom, no rows", static_cast<float>(screen + 30), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropDown s;
    auto list = s.show(c.rows, -1, c.top);
    EXPECT_EQ(list->siftTableView().frame(), list->bounds());
  }
  DropDown s;
  auto list = s.show(20, -1);
  EXPECT_EQ(list->siftTableView().frame().height(), PLScreenHeight() - 128);
  EXPECT_GT(list->siftTableView().contentSize().height, list->siftTableView().frame().height());
}

TEST(PLHomeScambleRankListSiftView, TapsReportAnotherRowOrTheBackdrop) {
  struct Case {
    const char* name;
    int64_t chosen;
    int64_t tappedRow;  // -1: the backdrop
    std::vector<int64_t> reported;
    int64_t chosenAfter;
  };
  const Case cases[] = {
      {"another row", 0, 2, {2}, 2},
      {"the checked row", 1, 1, {}, 1},
      {"no row checked", -1, 0, {0}, 0},
      {"the backdrop", 1, -1, {-1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropDown s;
    auto list = s.show(3, c.chosen);
    for (int64_t row = 0; row < 3; ++row) {
      auto* cell = dynamic_cast<PLHomeScamblerankSiftTableViewCell*>(
          list->siftTableView().cellForRowAtIndexPath({0, row}));
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->cellNameLab().text(), "项目" + std::to_string(row));
      EXPECT_EQ(s.h.isVisible(&cell->cellImgView()), row == c.chosen);
    }
    if (c.tappedRow >= 0)
      s.h.tapRow(&list->siftTableView(), {0, c.tappedRow});
    else
      s.h.tapAt(list.get(), {20, list->bounds().height() - 20});
    s.h.pump();
    EXPECT_EQ(s.results, c.reported);
    EXPECT_EQ(list->lastSelectIndex(), c.chosenAfter);
    EXPECT_FALSE(s.shown());
  }
}

TEST(PLHomeScambleRankListSiftView, TheCallbackRunsWhileTheListIsStillShown) {
  for (bool row : {true, false}) {
    SCOPED_TRACE(row ? "row" : "backdrop");
    DropDown s;
    auto list = s.show(3, 0);
    std::vector<bool> shownDuringCall;
    list->setDidSelectResult([&](int64_t) { shownDuringCall.push_back(s.shown()); });
    if (row)
      s.h.tapRow(&list->siftTableView(), {0, 1});
    else
      s.h.tapAt(list.get(), {20, list->bounds().height() - 20});
    s.h.pump();
    EXPECT_EQ(shownDuringCall, std::vector<bool>{true});
    EXPECT_FALSE(s.shown());
  }
}

TEST(PLHomeScambleRankListSiftView, WithoutACallbackEitherTapOnlyCloses) {
  for (bool row : {true, false}) {
    SCOPED_TRACE(row ? "row" : "backdrop");
    DropDown s;
    auto list = s.show(3, 0);
    list->setDidSelectResult(nullptr);
    if (row)
      s.h.tapRow(&list->siftTableView(), {0, 2});
    else
      s.h.tapAt(list.get(), {20, list->bounds().height() - 20});
    s.h.pump();
    EXPECT_FALSE(s.shown());
    EXPECT_EQ(list->lastSelectIndex(), 0);
  }
}

TEST(PLHomeScambleRankListSiftView, AClosedListShowsAgainWithItsTitles) {
  DropDown s;
  auto list = s.show(3, 0);
  s.h.tapRow(&list->siftTableView(), {0, 2});
  s.h.pump();
  ASSERT_FALSE(s.shown());
  list->show();
  s.h.pump();
  ASSERT_TRUE(s.shown());
  EXPECT_EQ(list->siftTableView().frame().height(), 3 * 48);
  auto* cell = dynamic_cast<PLHomeScamblerankSiftTableViewCell*>(
      list->siftTableView().cellForRowAtIndexPath({0, 2}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->cellNameLab().text(), "项目2");
  EXPECT_TRUE(s.h.isVisible(&cell->cellImgView()));
  s.h.tapRow(&list->siftTableView(), {0, 1});
  s.h.pump();
  EXPECT_EQ(s.results, (std::vector<int64_t>{2, 1}));
}

TEST(PLHomeScambleRankListSiftView, WithoutAKeyWindowShowAddsItNowhere) {
  DropDown s;
  ui::Application::shared().setKeyWindow(nullptr);
  auto list = s.show(3, 1);
  EXPECT_EQ(list->superview(), nullptr);
  EXPECT_EQ(list->dataArrary().size(), 3u);
  EXPECT_EQ(list->lastSelectIndex(), 1);
  ASSERT_TRUE(list->didSelectResult());
  list->didSelectResult()(2);
  EXPECT_EQ(s.results, (std::vector<int64_t>{2}));
}

}  // namespace
