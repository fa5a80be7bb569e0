// The batch-rectify pop-up as a person uses it: its height for the buildings, one engineer per
// building, a confirm refused while a building has none, and what each button hands back.
#include "rectification/PLBatchRepairPopView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/ViewController.h"
#include "rectification/PLBatchRepairHeaderView.h"
#include "rectification/PLProblemRepairBatchListCell.h"
#include "tests/rectification/OnlineScreenScene.h"

namespace {

// Buildings named "1栋", "2栋", ... with the given numbers of engineers "工程师<b>-<e>".
os::Value buildings(const std::vector<int>& engineers) {
  os::Value list = os::Value::array();
  for (size_t b = 0; b < engineers.size(); ++b) {
    os::Value people = os::Value::array();
    // Ids start again at 1 in every building, so an id alone does not tell the engineers of two
    // buildings apart; the names do, "工程师2-1" being the first engineer of the second building.
    for (int e = 0; e < engineers[b]; ++e)
      people.push_back({{"recheckEngineerId", e + 1},
                        {"recheckEngineerName",
                         "工程师" + std::to_string(b + 1) + "-" + std::to_string(e + 1)}});
    list.push_back({{"buildingId", b + 1},
                    {"buildingName", std::to_string(b + 1) + "栋"},
                    {"recheckEngineerList", people}});
  }
  return list;
}

// Shows the pop-up over a pushed screen and records what its buttons hand back. The data goes in
// before the frame is set, because height() is worked out from the buildings; with the two swapped
// the frame would not fit the list.
struct PopScene : OnlineScreenScene {
  explicit PopScene(const os::Value& list) {
    push(owner);
    pop->setDataArray(list);
    pop->setFrame({20, 120, 335, pop->height()});
    pop->setResultBlock([this](int64_t tag, std::vector<int64_t> indexes) {
      results.emplace_back(tag, std::move(indexes));
    });
    owner->view()->addSubview(pop);
    h.pump();
  }
  void choose(int64_t building, int64_t engineer) {
    // The index path is {section, row}: a section for a building and a row for an engineer, both
    // counted from 0.
    h.tapRow(pop->tableView().get(), {building, engineer});
    h.pump();
  }
  std::string mark(int64_t building, int64_t engineer) {
    // A row without a cell and a cell without an image both give "", so a comparison with an image
    // name fails instead of crashing.
    auto* cell = dynamic_cast<PLProblemRepairBatchListCell*>(
        pop->tableView()->cellForRowAtIndexPath({building, engineer}));
    return cell && cell->imgView().image() ? cell->imgView().image()->name() : "";
  }

  std::shared_ptr<ui::ViewController> owner = std::make_shared<ui::ViewController>();
  std::shared_ptr<PLBatchRepairPopView> pop = PLBatchRepairPopView::initWithFrame({0, 0, 335, 300});
  std::vector<std::pair<int64_t, std::vector<int64_t>>> results;
};

TEST(PLBatchRepairPopView, TheHeightFollowsTheBuildingsUpToItsCap) {
  ApplicationResources resources;  // the confirm title's text
  struct Case {
    const char* name;
    os::Value list;
    double height;
  };
  os::Value notAList = buildings({1});
  notAList[0]["recheckEngineerList"] = "无";
  // The heights fit 113.5 + 48 for a building + 40 for an engineer: 3 and 2 engineers make 113.5 +
  // 96 + 200 = 409.5, cut to 400. A building whose engineer list is a string still counts its 48,
  // giving 161.5.
  const Case cases[] = {
      {"3 and 2 engineers: 409.5, capped", buildings({3, 2}), 400},
      {"one building with one engineer", buildings({1}), 201.5},
      {"no building", os::Value::array(), 113.5},
      {"not a list of buildings", os::Value("x"), 113.5},
      {"a building without an engineer list", notAList, 161.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pop = PLBatchRepairPopView::initWithFrame({0, 0, 335, 300});
    pop->setDataArray(c.list);
    EXPECT_EQ(pop->height(), c.height);
  }
}

TEST(PLBatchRepairPopView, ItListsTheBuildingsAndTheirEngineers) {
  PopScene s(buildings({2, 1}));
  EXPECT_NE(s.h.label("请确认复验人员并提交"), nullptr);
  EXPECT_NE(s.h.label("1栋"), nullptr);
  EXPECT_NE(s.h.label("工程师1-2"), nullptr);
  EXPECT_NE(s.h.label("工程师2-1"), nullptr);
  // One entry per building, -1 until an engineer is chosen there.
  EXPECT_EQ(s.pop->selectIndexArray(), (std::vector<int64_t>{-1, -1}));
  EXPECT_EQ(s.mark(0, 0), "online_batchlist_notselect");
  auto* row = dynamic_cast<PLProblemRepairBatchListCell*>(
      s.pop->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->labelLeftConst()->constant(), 35);
  EXPECT_TRUE(row->line().isHidden());
}

TEST(PLBatchRepairPopView, EachBuildingKeepsOneChoice) {
  PopScene s(buildings({3, 2}));
  s.choose(0, 0);
  // Replaces the choice of row 0 in the same building; the mark on row 0 has to go as well.
  s.choose(0, 2);
  s.choose(1, 1);
  s.choose(1, 1);  // the chosen row stays chosen
  EXPECT_EQ(s.pop->selectIndexArray(), (std::vector<int64_t>{2, 1}));
  EXPECT_EQ(s.mark(0, 0), "online_batchlist_notselect");
  EXPECT_EQ(s.mark(0, 2), "online_batchlist_select");
  EXPECT_EQ(s.mark(1, 1), "online_batchlist_select");
  EXPECT_EQ(s.mark(1, 0), "online_batchlist_notselect");
}

TEST(PLBatchRepairPopView, ConfirmNeedsEveryBuildingAndCancelHandsBackWhatStands) {
  PopScene s(buildings({2, 1}));
  s.choose(0, 1);
  // The second building still stands at -1, so this tap ends in the toast.
  s.h.tap(s.h.button("确定"));
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "当前未选择复验工程师（若无复验工程师选择，请联系项目上的负责人配置）");
  EXPECT_TRUE(s.results.empty());
  EXPECT_TRUE(s.h.isVisible(s.pop.get()));

  // Cancel is not held to that check: it reports tag 300 with the -1 left in place, while confirm
  // reports 301.
  s.h.tap(s.h.button("取消"));
  ASSERT_EQ(s.results.size(), 1u);
  EXPECT_EQ(s.results[0].first, 300);
  EXPECT_EQ(s.results[0].second, (std::vector<int64_t>{1, -1}));

  // The scene's block only records, so the pop-up can be used on after cancel. The first
  // building's choice was kept, and this one completes the set.
  s.choose(1, 0);
  s.h.tap(s.h.button("确定"));
  ASSERT_EQ(s.results.size(), 2u);
  EXPECT_EQ(s.results[1].first, 301);
  EXPECT_EQ(s.results[1].second, (std::vector<int64_t>{1, 0}));
}

}  // namespace
