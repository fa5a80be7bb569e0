// One action list of a mission's detail: the rows and height each kind picks, the contact time
// line, where row buttons' taps go and the dispatch list's switch to the builders' letters.
#include "missions/detail/views/PLMissionActionFourTableView.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "missions/detail/views/PLMissionContactCell.h"
#include "missions/detail/views/PLMissionOfferCell.h"
#include "missions/detail/views/PLMissionPlanCell.h"
#include "missions/detail/views/PLMissonSendOrderBuilderCell.h"
#include "platform/ui/Nib.h"
#include "tests/missions/detail/views/MissionDetailScene.h"

namespace {

using Rows = PLMissionDetailDataModel::Rows;

// Rows of the given heights, each with a fresh record of its kind.
template <typename Record>
Rows rowsOf(const std::vector<double>& heights,
            void (PLMissonActionContactFrameModle::*set)(std::shared_ptr<Record>)) {
  // The setter passed in decides which kind of record each row carries. The height is set
  // afterwards by hand, so sums in the tests depend on the given numbers and not on any text.
  Rows out;
  for (double height : heights) {
    auto row = std::make_shared<PLMissonActionContactFrameModle>();
    (row.get()->*set)(Record::model());
    row->setCellHeight(height);
    out.push_back(row);
  }
  return out;
}

struct TableScene : MissionDetailScene {
  TableScene() {
    // Waits out the sign-in's background write, which a short test would otherwise outlive.
    PLSingleton::shareInstance().user();
    table = ui::Nib::loadFirst<PLMissionActionFourTableView>("PLMissionActionFourTableView");
    table->setFrame(ui::Rect(0, 0, 375, 800));
    // Every callback is recorded as kind, action and row, so a test can compare the whole sequence
    // of taps at once.
    table->setSeeDetailBlock([this](std::uint64_t type, const std::string& action,
                                    std::int64_t row) { calls.emplace_back(type, action, row); });
    show(table);
  }
  // The minimum height and the aggregate are in place before the kind is set. Tests change the
  // arrays first and then call this again, often on the same table, to show the new rows.
  void configure(std::uint64_t type, double minHeight = 80) {
    table->setMinHeight(minHeight);
    table->setModel(data);
    table->setType(type);
    table->reloadData();
    h.pump();
  }
  template <typename Cell>
  Cell& cell(std::int64_t row) {
    // Only rows that the table currently has a cell for can be looked up, hence the pump in
    // configure. The cast is to a reference, so a cell of another class throws and fails the test.
    auto* found = table->cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0));
    EXPECT_NE(found, nullptr);
    return dynamic_cast<Cell&>(*found);
  }

  std::shared_ptr<PLMissionActionFourTableView> table;
  std::vector<std::tuple<std::uint64_t, std::string, std::int64_t>> calls;
};

TEST(PLMissionActionFourTableView, TheHeightIsTheRowsPlusTheMarginOnlyAboveTheMinimum) {
  struct Case {
    std::uint64_t type;
    double minHeight;
    std::vector<double> heights;
    double trueHeight;
  };
  // The rows' sum counts only when it is greater than the minimum, and only then is a margin
  // added: 60 + 40 = 100 is above 80 and gives 100 + 18 = 118, or 100 + 38 = 138 for contacts. At
  // 100 against 100, or 100 against 150, the minimum stands with no margin. An empty list sums to
  // 0 and takes the minimum of 80.
  const Case cases[] = {
      {2, 150, {60, 40}, 150},                          // 100 is not above 150
      {2, 80, {60, 40}, 118},  {0, 80, {60, 40}, 138},  // contacts keep 38 below
      {1, 80, {60, 40}, 118},  {3, 80, {100}, 118},    {4, 100, {100}, 100},  // equal is not above
      {4, 80, {}, 80},  // an empty list needs the minimum
  };
  TableScene scene;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Every array gets the same heights, so within a case only the kind and the minimum decide the
    // result. The builders' array can stay empty, because kind 1 opens on the repair rows.
    scene.data->contactArray = rowsOf(c.heights, &PLMissonActionContactFrameModle::setContactModel);
    scene.data->repairArray =
        rowsOf(c.heights, &PLMissonActionContactFrameModle::setSendOrderRepairModel);
    scene.data->planArray = rowsOf(c.heights, &PLMissonActionContactFrameModle::setPlanModel);
    scene.data->offerArray = rowsOf(c.heights, &PLMissonActionContactFrameModle::setOfferModel);
    scene.data->reportArray = rowsOf(c.heights, &PLMissonActionContactFrameModle::setReportModel);
    scene.configure(c.type, c.minHeight);
    EXPECT_EQ(scene.table->trueHeight(), c.trueHeight);
    EXPECT_EQ(scene.table->numberOfRowsInSection(0), static_cast<std::int64_t>(c.heights.size()));
  }
}

TEST(PLMissionActionFourTableView, AKindOutsideTheFiveConfiguresNothing) {
  TableScene scene;
  // There is a row in the data, so an empty table shows that the kind picked no list and not that
  // there was nothing to pick.
  scene.data->planArray = rowsOf({100}, &PLMissonActionContactFrameModle::setPlanModel);
  scene.configure(7, 80);
  EXPECT_TRUE(scene.table->dataArray().empty());
  EXPECT_EQ(scene.table->numberOfRowsInSection(0), 0);
  // Stays 0 and does not fall back to the minimum of 80, unlike an empty list of a known kind.
  EXPECT_EQ(scene.table->trueHeight(), 0);
}

TEST(PLMissionActionFourTableView, OnlyTheLastContactHidesItsTimeLine) {
  TableScene scene;
  // With one contact the first row is also the last and hides its line. With three, rows 0 and 1
  // show it and row 2 hides it.
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    scene.data->contactArray =
        rowsOf(std::vector<double>(count, 60), &PLMissonActionContactFrameModle::setContactModel);
    // Only the first row gets texts; the others keep bare records to show what missing values look
    // like.
    scene.data->contactArray[0]->contactModel()->contactDateStr = "2024-01-01 08:00";
    scene.data->contactArray[0]->contactModel()->overTimeRemark = "堵车";
    scene.configure(0);
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(scene.cell<PLMissionContactCell>(i).vline().isHidden(), i == count - 1);
    auto& first = scene.cell<PLMissionContactCell>(0);
    EXPECT_EQ(first.timeLabel().text(), "2024-01-01 08:00");
    // The content was never set and reads "无", while the remark below gets its prefix from the
    // cell.
    EXPECT_EQ(first.contentLabel().text(), "无");
    EXPECT_EQ(first.outTimeLabel().text(), "超时原因：堵车");
    if (count > 1) {
      EXPECT_EQ(scene.cell<PLMissionContactCell>(1).timeLabel().text(), "无");
      // A missing overtime remark leaves the label empty, with neither "无" nor a bare prefix,
      // unlike the missing time above.
      EXPECT_EQ(scene.cell<PLMissionContactCell>(1).outTimeLabel().text(), "");
    }
  }
}

TEST(PLMissionActionFourTableView, RowButtonsCallBackWithTheKindTheActionAndTheRow) {
  TableScene scene;
  // There are two rows and the second is tapped, so a callback that always passed row 0 would be
  // noticed.
  scene.data->offerArray = rowsOf({100, 100}, &PLMissonActionContactFrameModle::setOfferModel);
  scene.data->offerArray[1]->offerModel()->approveStatus = "1";  // refused: editable
  scene.configure(3);
  auto& quote = scene.cell<PLMissionOfferCell>(1);
  // Both buttons of a quote report the same kind and row; only the action differs, "编辑" for
  // editing and an empty string for viewing.
  scene.h.tap(&quote.editViewBtn());
  scene.h.tap(&quote.offViewBtn());

  scene.data->planArray = rowsOf({100}, &PLMissonActionContactFrameModle::setPlanModel);
  scene.configure(2);
  scene.h.tap(&scene.cell<PLMissionPlanCell>(0).moreButton());

  scene.data->builderArray =
      rowsOf({100, 100}, &PLMissonActionContactFrameModle::setSendOrderBuilderModel);
  // The tapped letter is marked as not yet sent, and its button reports the action "发送".
  scene.data->builderArray[1]->sendOrderBuilderModel()->status = "未发送";
  scene.configure(1);
  // Kind 1 opens on the repair rows, so the letters' cells exist only after this switch and the
  // pump that follows.
  scene.table->repairBuilderChangedToShow(scene.table->builderButton());
  scene.h.pump();
  scene.h.tap(&scene.cell<PLMissonSendOrderBuilderCell>(1).sendButton());

  using Call = std::tuple<std::uint64_t, std::string, std::int64_t>;
  // The list is in tap order across three kinds, which also shows that the table reports the kind
  // it was last configured with.
  EXPECT_EQ(scene.calls,
            (std::vector<Call>{{3, "编辑", 1}, {3, "", 1}, {2, "", 0}, {1, "发送", 1}}));

  // Without an owner's block, taps go nowhere.
  scene.table->setSeeDetailBlock(nullptr);
  // The cell still has its button, but with the block removed the count stays at the four earlier
  // calls.
  scene.h.tap(&scene.cell<PLMissonSendOrderBuilderCell>(1).sendButton());
  EXPECT_EQ(scene.calls.size(), 4u);
}

TEST(PLMissionActionFourTableView, TheBuildersButtonShowsTheLettersOnce) {
  TableScene scene;
  // The two lists differ in row count and in sum, 100 against 300, so the height alone tells which
  // one is showing.
  scene.data->repairArray =
      rowsOf({60, 40}, &PLMissonActionContactFrameModle::setSendOrderRepairModel);
  scene.data->builderArray =
      rowsOf({300}, &PLMissonActionContactFrameModle::setSendOrderBuilderModel);
  scene.configure(1);
  auto& table = *scene.table;
  EXPECT_TRUE(table.isRepair());
  EXPECT_EQ(table.orderTableHeaderHeight().constant(), 0);
  EXPECT_EQ(table.dataArray(), scene.data->repairArray);
  std::vector<long> switched;
  // Records the tag of the button that caused each switch: 1000 for the builders' and 0 for the
  // repairs'.
  table.setOrderBlcok([&](ui::Button& button) { switched.push_back(button.tag()); });

  table.repairBuilderChangedToShow(table.repairButton());  // already showing: nothing
  EXPECT_TRUE(switched.empty());

  // The height is worked out again for the new rows: 300 is above the minimum of 80, so it becomes
  // 300 + 18 = 318.
  table.repairBuilderChangedToShow(table.builderButton());
  EXPECT_FALSE(table.isRepair());
  EXPECT_EQ(table.dataArray(), scene.data->builderArray);
  EXPECT_EQ(table.trueHeight(), 318);
  EXPECT_EQ(switched, std::vector<long>{1000});
  EXPECT_TRUE(table.builderButton().isSelected());
  EXPECT_FALSE(table.repairButton().isSelected());
  // The table remembers the chosen button, and a tap on that same button neither switches nor
  // calls the block.
  EXPECT_EQ(table.lastBtn(), &table.builderButton());

  table.repairBuilderChangedToShow(table.builderButton());  // a second tap does nothing
  EXPECT_EQ(switched.size(), 1u);

  // The switch works both ways. Back on the repair rows the height returns to 100 + 18 = 118, and
  // the block hears the second change as well.
  table.repairBuilderChangedToShow(table.repairButton());
  EXPECT_TRUE(table.isRepair());
  EXPECT_EQ(table.dataArray(), scene.data->repairArray);
  EXPECT_EQ(table.trueHeight(), 118);
  EXPECT_EQ(switched, (std::vector<long>{1000, 0}));
}

}  // namespace
