// A position's grid of materials: thumbnails with their marks, the camera item last, the taps
// reported to the room check, and the scroll to the camera item after each assignment.
#include "online_check/PLCheckOnlineResourceListViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "online_check/CameraCell.h"
#include "online_check/MaterialCell.h"
#include "online_check/PLMaterialFileURL.h"
#include "platform/os/FileSystem.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestImages.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Materials = PLCheckOnlineResourceListViewController::Materials;

// An empty file name leaves localUrl unset instead of setting it to an empty string, so the
// default stands for a material without a local file. The tag is the same position name that
// ListScene gives the controller.
std::shared_ptr<PLInspectMaterialModel> material(std::int64_t type, std::int64_t status,
                                                 std::string file = "") {
  auto m = std::make_shared<PLInspectMaterialModel>();
  m->classTag = "客厅";
  m->materialsType = type;
  m->approvalStatus = status;
  if (!file.empty()) m->localUrl = std::move(file);
  return m;
}

// Each entry is an object of its own with type 0 and status 0, the combination for which the marks
// test expects neither a play nor a warning mark.
Materials pictures(int count) {
  Materials list;
  for (int i = 0; i < count; ++i) list.push_back(material(0, 0));
  return list;
}

// Hosts the controller as the harness's root and records each reported tap in order. The
// constructor body runs after all members are built, so it can use list and taps although they are
// declared below it. The block captures this, so a scene has to stay where it was created.
struct ListScene {
  ListScene() {
    list->itemSelectedBlock = [this](const std::string& position, int64_t item) {
      taps.emplace_back(position, item);
    };
    h.setRoot(list);
    h.pump();
  }
  ui::CollectionView& grid() { return *list->collectionView(); }
  ui::CollectionViewCell* cell(int64_t item) {
    return grid().cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0));
  }
  // Null both when the item has no cell and when its cell is of another class, such as the
  // camera's, so callers can use it to tell thumbnails apart.
  MaterialCell* thumbnail(int64_t item) { return dynamic_cast<MaterialCell*>(cell(item)); }
  void tap(int64_t item) { h.tapItem(&grid(), ui::IndexPath::forItem(item, 0)); }

  // Declared before the harness and the controller, so it is built before them and destroyed after
  // them.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLCheckOnlineResourceListViewController> list =
      std::make_shared<PLCheckOnlineResourceListViewController>("客厅");
  std::vector<std::pair<std::string, int64_t>> taps;
};

TEST(PLCheckOnlineResourceListViewController, WithoutMaterialsOnlyTheCameraItemShows) {
  ListScene s;
  EXPECT_EQ(s.grid().numberOfItemsInSection(0), 1);
  ASSERT_NE(dynamic_cast<CameraCell*>(s.cell(0)), nullptr);
  EXPECT_TRUE(s.h.isVisible(s.cell(0)));
  s.tap(0);
  using Tap = std::pair<std::string, int64_t>;
  // The camera's item number equals the number of materials, so without materials a tap on it is
  // reported as item 0.
  EXPECT_EQ(s.taps, std::vector<Tap>{Tap("客厅", 0)});

  // An empty list is the same.
  s.list->setMaterials(Materials{});
  s.h.pump();
  EXPECT_EQ(s.grid().numberOfItemsInSection(0), 1);
}

TEST(PLCheckOnlineResourceListViewController, TapsReportThePositionAndTheItem) {
  ListScene s;
  s.list->setMaterials(pictures(5));
  // Lets the scroll that follows an assignment 0.3 seconds later run first, so that it cannot move
  // the grid between the taps.
  s.h.advance(0.3);
  EXPECT_EQ(s.grid().numberOfItemsInSection(0), 6);
  EXPECT_NE(dynamic_cast<CameraCell*>(s.cell(5)), nullptr);
  // The items are tapped out of order, so the recorded list also proves that reports come in tap
  // order. Item 5 is the camera and is reported like a thumbnail.
  for (int64_t k : {2, 0, 5, 4}) s.tap(k);
  using Tap = std::pair<std::string, int64_t>;
  EXPECT_EQ(s.taps,
            (std::vector<Tap>{Tap("客厅", 2), Tap("客厅", 0), Tap("客厅", 5), Tap("客厅", 4)}));
  // A quarter of the width, four to a row, no gaps.
  for (int64_t k : {0, 3, 4}) {
    const ui::Rect frame = s.cell(k)->frame();
    EXPECT_DOUBLE_EQ(frame.width(), 375 / 4.0);
    EXPECT_DOUBLE_EQ(frame.height(), 375 / 4.0);
    // On a width of 375 a side is 93.75. Item 3 ends the first row at x = 281.25, y = 0; item 4
    // starts the second at x = 0, y = 93.75.
    EXPECT_DOUBLE_EQ(frame.minX(), 375 / 4.0 * static_cast<double>(k % 4));
    EXPECT_DOUBLE_EQ(frame.minY(), 375 / 4.0 * static_cast<double>(k / 4));
  }
}

TEST(PLCheckOnlineResourceListViewController,
     ThreeTenthsAfterEachAssignmentTheCameraIsAtTheBottom) {
  ListScene s;
  auto& grid = s.grid();
  // The offset that shows the end of the content at the bottom of the visible area.
  auto bottomOffset = [&] {
    // Computed anew at each call, because the content grows between the two assignments this test
    // makes.
    return grid.contentSize().height + grid.adjustedContentInset().bottom - grid.bounds().height();
  };
  // 40 materials and the camera: eleven rows, past the screen.
  s.list->setMaterials(pictures(40));
  s.h.pump();
  // Still at the top, under the status bar's inset.
  const double top = -grid.adjustedContentInset().top;
  EXPECT_DOUBLE_EQ(grid.contentOffset().y, top);
  // The delay is split in two to pin it from both sides: nothing has moved after 0.29 seconds, and
  // the last 0.01 brings the scroll.
  s.h.advance(0.29);
  EXPECT_DOUBLE_EQ(grid.contentOffset().y, top);
  s.h.advance(0.01);
  EXPECT_DOUBLE_EQ(grid.contentOffset().y, bottomOffset());
  EXPECT_TRUE(s.h.isVisible(s.cell(40)));
  // Only the items on screen have cells.
  EXPECT_LT(grid.visibleCells().size(), 41u);

  // Scrolled back up, a new assignment scrolls down again.
  grid.setContentOffset({0, top});
  // 44 materials and the camera make 45 items, so twelve rows. Having put the grid back at the
  // top, the test cannot pass on the offset left by the first scroll.
  s.list->setMaterials(pictures(44));
  s.h.advance(0.3);
  EXPECT_DOUBLE_EQ(grid.contentOffset().y, bottomOffset());
  EXPECT_TRUE(s.h.isVisible(s.cell(44)));
}

TEST(PLCheckOnlineResourceListViewController,
     ThumbnailsCarryThePlayAndWarningMarksOfTheirMaterial) {
  struct Case {
    std::int64_t type, status;
    bool play, warning;
  };
  const Case cases[] = {{1, 2, true, true},    {1, 0, true, false},  {0, 2, false, true},
                        {0, -1, false, false}, {0, 0, false, false}, {0, 1, false, false}};
  ListScene s;
  Materials list;
  // The materials go in the order of the table, so item i of the grid is case i.
  for (const Case& c : cases) list.push_back(material(c.type, c.status));
  s.list->setMaterials(list);
  s.h.advance(0.3);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    auto* cell = s.thumbnail(static_cast<int64_t>(i));
    ASSERT_NE(cell, nullptr);
    auto cover = cell->coverImageView();
    EXPECT_EQ(cover->image()->name(), "占位图");  // no file yet
    EXPECT_EQ(s.h.isVisible(cell->playIcon().get()), cases[i].play);
    EXPECT_EQ(s.h.isVisible(cell->warningIcon().get()), cases[i].warning);
    const ui::Rect content = cell->contentView().bounds();
    // The cover leaves 10 points free above it and to its right, which is the room the warning
    // mark needs to stand out over the corner.
    EXPECT_EQ(cover->frame(), ui::Rect(0, 10, content.width() - 10, content.height() - 10));
    if (cases[i].play) {
      EXPECT_EQ(cell->playIcon()->frame().size, (ui::Size{24, 24}));
      EXPECT_EQ(cell->playIcon()->frame().center(), cover->frame().center());
    }
    // The mark is 20 points square in the content's top right corner, so its centre falls on the
    // cover's own top right corner: at a width of 100 it spans 80 to 100, and the cover ends at
    // 90.
    if (cases[i].warning)
      EXPECT_EQ(cell->warningIcon()->frame(), ui::Rect(content.width() - 20, 0, 20, 20));
  }

  // The same cells shown for pictures lose their play marks.
  s.list->setMaterials(pictures(2));
  s.h.advance(0.3);
  // Both items were videos before, and item 0 carried the warning too, so it checks that both
  // marks go away when a cell gets another material.
  for (int64_t k : {0, 1}) {
    EXPECT_FALSE(s.h.isVisible(s.thumbnail(k)->playIcon().get()));
    EXPECT_FALSE(s.h.isVisible(s.thumbnail(k)->warningIcon().get()));
  }
}

TEST(PLCheckOnlineResourceListViewController, AThumbnailShowsThePlaceholderUntilThePictureLoads) {
  ListScene s;
  const auto data = testPicture(64, 48, false)->pngData();
  // The file has to be on disk before the material is assigned, since showing the cell is what
  // starts the load.
  os::fs::writeFileAtomically(*PLMaterialFileURL("a.jpg"), std::string(data.begin(), data.end()));
  s.list->setMaterials(Materials{material(0, 0, "a.jpg")});
  auto cover = s.thumbnail(0)->coverImageView();
  // Checked before any waiting, while the picture is still loading.
  EXPECT_EQ(cover->image()->name(), "占位图");
  ASSERT_TRUE(waitUntilQuiet());
  s.h.pump();
  ASSERT_NE(cover->image(), nullptr);
  EXPECT_NE(cover->image()->name(), "占位图");
  // The width of 64 is that of the picture written above, so the cover shows this file and not
  // merely something other than the placeholder.
  EXPECT_EQ(cover->image()->pixelWidth(), 64);
}

}  // namespace
