// The drop-down list: its height below the top offset, the check mark, and what each tap reports.
#include "order_centre/PLHomeScambleRankListSiftView.h"

#include <gtest/gtest.h>

#include "order_centre/PLHomeScamblerankSiftTableViewCell.h"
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
    EXPECT_EQ(list->frame().y(), top);
    EXPECT_EQ(list->siftTableView().frame().height(), c.height);
  }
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

}  // namespace
