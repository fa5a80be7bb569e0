/*
 * Loads table cells from their interface files and checks what they carry and show. One test goes
 * through a live table: a controller that is its own data source registers the interface file,
 * dequeues a cell per row and hands it a room model. The other loads cell classes directly, with
 * no table. The room list has to be filled before the controller becomes the root, since nothing
 * reloads the table afterwards.
 */
#include "ui/widgets/PLBatchListTableViewCell.h"

#include <gtest/gtest.h>

#include "platform/ui/Nib.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"
#include "ui/widgets/PLBlackTitleTableViewCell.h"

namespace {

// A chooser list of room models, its rows loaded from the cell's interface file.
struct RoomList : ui::ViewController, ui::TableViewDataSource {
  // An entry may be null; it still makes a row, and the cell is handed the null model.
  std::vector<std::shared_ptr<PLMissionProblemDescribleRoomModel>> rooms;
  std::shared_ptr<ui::TableView> table;

  void viewDidLoad() override {
    table = std::make_shared<ui::TableView>(view()->bounds());
    // The identifier here must match the one used when dequeuing, and registration has to come
    // before the table asks for rows.
    table->registerNib(ui::Nib::nibWithName("PLBatchListTableViewCell"),
                       "PLBatchListTableViewCell");
    table->setDataSource(self<RoomList>());
    view()->addSubview(table);
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(rooms.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tv,
                                                           const ui::IndexPath& p) override {
    // The cast is unchecked, so the interface file must really produce this cell class.
    auto cell = std::static_pointer_cast<PLBatchListTableViewCell>(
        tv.dequeueReusableCellWithIdentifier("PLBatchListTableViewCell", p));
    cell->setRoomModel(rooms[static_cast<size_t>(p.row)]);
    return cell;
  }
};

std::shared_ptr<PLMissionProblemDescribleRoomModel> room(std::optional<std::string> title) {
  auto model = PLMissionProblemDescribleRoomModel::model();
  model->title = std::move(title);
  return model;
}

TEST(PLBatchListTableViewCell, ShowsTheRoomTitleOrNoneForAnEmptyOne) {
  ApplicationResources resources;
  Harness h;
  auto list = std::make_shared<RoomList>();
  // One real title, then four ways of having none: empty, absent, the literal text "(null)" and no
  // model at all. All four end in the same placeholder.
  list->rooms = {room("1栋101"), room(""), room(std::nullopt), room("(null)"), nullptr};
  h.setRoot(list);
  const char* shown[] = {"1栋101", "无", "无", "无", "无"};
  for (int64_t row = 0; row < 5; ++row) {
    auto* cell =
        dynamic_cast<PLBatchListTableViewCell*>(list->table->cellForRowAtIndexPath({0, row}));
    // Catches a row without a cell as well as a cell of another class, because the dynamic cast
    // gives null for both.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->batchLabel().text(), shown[row]) << "row " << row;
    EXPECT_TRUE(h.isVisible(&cell->batchLabel()));
    EXPECT_EQ(cell->roomModel(), list->rooms[static_cast<size_t>(row)]);
  }
}

TEST(SharedCells, LoadFromTheirInterfaceFilesWithTheirClassNameForReuse) {
  ApplicationResources resources;
  Harness h;
  auto list = ui::Nib::loadFirst<PLBatchListTableViewCell>("PLBatchListTableViewCell");
  ASSERT_NE(list, nullptr);
  // No table registered this cell, so the identifier has to come with the loaded cell itself.
  EXPECT_EQ(list->reuseIdentifier(), "PLBatchListTableViewCell");

  auto floor = ui::Nib::loadFirst<PLBatchRecheckChooseFloorCell>("PLBatchRecheckChooseFloorCell");
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->reuseIdentifier(), "PLBatchRecheckChooseFloorCell");
  EXPECT_TRUE(floor->checkMarkButton().isDescendantOf(&floor->contentView()));
  EXPECT_TRUE(floor->rightMarkButton().isDescendantOf(&floor->contentView()));
  EXPECT_TRUE(floor->label().isDescendantOf(&floor->contentView()));

  auto black = ui::Nib::loadFirst<PLBlackTitleTableViewCell>("PLBlackTitleTableViewCell");
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->reuseIdentifier(), "PLBlackTitleTableViewCell");
  EXPECT_EQ(black->blackTitle().textColor(), ui::Color::black());
}

}  // namespace
