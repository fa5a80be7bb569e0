/*
 * Checks the photo grid: how many cells it shows, how they are laid out and what taps report.
 * GridScene configures a grid, hands it generated photos and pumps the harness so that cells exist
 * before a test asks for them. Taps travel from a cell through the grid to the Recorder, which
 * keeps them as strings in order. The grid does not change its own list on a delete; the owner
 * sets a new one.
 */
#include "ui/photos/PLUploadImageCollectionView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/widgets/WidgetScene.h"
#include "ui/photos/PLUploadImageCollectionViewCell.h"

namespace {

// What the grid reported to its owner, in order.
struct Recorder final : PLUploadProImageCellDelegate {
  void deleteImageWithIndex(int64_t index) override {
    calls.push_back("delete " + std::to_string(index));
  }
  void navigateToNewImage() override { calls.push_back("new"); }
  void navigateToImageExistWithIndex(int64_t index) override {
    calls.push_back("show " + std::to_string(index));
  }
  std::vector<std::string> calls;
};

// Each image is a separate object, and the tests compare pointers, so a cell showing the wrong
// photo is noticed even though the sizes are equal.
std::vector<std::shared_ptr<ui::Image>> photos(int n) {
  std::vector<std::shared_ptr<ui::Image>> out;
  for (int i = 0; i < n; ++i)
    out.push_back(ui::Image::filled(ui::Color::rgba255(10 * i, 100, 200), {60, 40}));
  return out;
}

struct GridScene : WidgetScene {
  // The flags, limit and delegate go in before the photos, and the final pump builds the cells
  // from that complete state. The recorder already exists here because its member initializer runs
  // before this body.
  GridScene(bool shouldUp, int64_t imgCount, int n) {
    grid = PLUploadImageCollectionView::make(ui::Rect(0, 100, 375, 400),
                                             std::make_shared<ui::CollectionViewFlowLayout>());
    grid->setShouldUpFlags(shouldUp);
    grid->setImgCount(imgCount);
    grid->setMyDelegate(recorder);
    show(grid);
    grid->setPhotoArray(photos(n));
    h.pump();
  }
  // Gives null when there is no cell at the position or it has another class, so callers that
  // can't be sure check it first.
  PLUploadImageCollectionViewCell* cell(int64_t item) {
    return dynamic_cast<PLUploadImageCollectionViewCell*>(grid->cellForItemAtIndexPath({0, item}));
  }
  // The add cell is known by the name of its picture; a missing cell or a cell without an image
  // counts as not being one.
  bool isAddCell(int64_t item) {
    auto* c = cell(item);
    auto image = c ? c->imageView().image() : nullptr;
    return image && image->name() == "phoneCamera";
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<PLUploadImageCollectionView> grid;
};

TEST(PLUploadImageCollectionView, CellsFollowThePhotosAndTheLimit) {
  struct Case {
    const char* name;
    bool shouldUp;
    int64_t imgCount;
    int photos;
    int64_t cells;
    bool addCell;
  };
  // A limit of zero or less acts as 8. Below the limit one add cell follows the photos, so 3
  // photos give 4 cells; at the limit it goes, and with limit 2 a third photo gets no cell.
  const Case cases[] = {
      {"editable, default limit, full", true, 0, 8, 8, false},
      {"editable, limit 2, one photo too many", true, 2, 3, 2, false},
      {"display only, no photos", false, 0, 0, 0, false},
      {"editable, no photos", true, 0, 0, 1, true},
      {"editable, default limit, room left", true, 0, 3, 4, true},
      {"editable, negative limit means the default", true, -1, 8, 8, false},
      {"editable, limit 3, room left", true, 3, 2, 3, true},
      {"display only, photos", false, 0, 5, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GridScene s(c.shouldUp, c.imgCount, c.photos);
    ASSERT_EQ(s.grid->numberOfItemsInSection(0), c.cells);
    // Counts the cells really present in the view tree, which the data source's number alone would
    // not prove.
    EXPECT_EQ(s.h.findAll<PLUploadImageCollectionViewCell>().size(), static_cast<size_t>(c.cells));
    for (int64_t i = 0; i < c.cells; ++i) {
      const bool add = c.addCell && i == c.cells - 1;
      EXPECT_EQ(s.isAddCell(i), add) << "item " << i;
      auto* cell = s.cell(i);
      ASSERT_NE(cell, nullptr);
      // Photos show themselves (the limit hides those beyond it, never the first ones).
      if (!add) {
        EXPECT_EQ(cell->imageView().image(), s.grid->photoArray()[static_cast<size_t>(i)]);
      }
      EXPECT_EQ(s.h.isVisible(&cell->deleteButton()), c.shouldUp && !add);
      EXPECT_EQ(s.h.isVisible(&cell->imageBackShadow()), add);
    }
  }
}

TEST(PLUploadImageCollectionView, FourSquaresFillARowBetweenTheInsets) {
  GridScene s(true, 0, 5);
  // Insets of 11 and 5 and three gaps of 1 leave 356, so a side is 89. The second cell starts at
  // 101, the fourth ends at 370 and the second row starts at 92.
  const double side = (375.0 - 11 - 5 - 3) / 4;
  EXPECT_EQ(s.cell(0)->frame(), ui::Rect(11, 2, side, side));
  EXPECT_EQ(s.cell(1)->frame(), ui::Rect(11 + side + 1, 2, side, side));
  EXPECT_EQ(s.cell(3)->frame().maxX(), 375 - 5);
  EXPECT_EQ(s.cell(4)->frame(), ui::Rect(11, 2 + side + 1, side, side));
  EXPECT_FALSE(s.grid->isScrollEnabled());
  EXPECT_EQ(s.cell(0)->imageBackShadow().layer().shadowOpacity(), 0.05);
}

TEST(PLUploadImageCollectionView, TapsReportPhotosAndTheAddCellApart) {
  GridScene s(true, 0, 3);
  // With three photos, item 3 is the add cell and must report "new" rather than an index.
  for (int64_t i = 0; i < 4; ++i) s.h.tapItem(s.grid.get(), {0, i});
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"show 0", "show 1", "show 2", "new"}));
}

TEST(PLUploadImageCollectionView, DeleteReportsThePositionTheCellShowsNow) {
  GridScene s(true, 0, 3);
  s.h.tap(&s.cell(2)->deleteButton());
  EXPECT_EQ(s.recorder->calls, std::vector<std::string>{"delete 2"});
  // The owner removes the first photo and sets the list again: cells move up, and each delete
  // control reports its new position.
  auto rest = s.grid->photoArray();
  // This edits a copy, so the grid learns of the removal through setPhotoArray below.
  rest.erase(rest.begin());
  s.grid->setPhotoArray(rest);
  s.h.pump();
  s.recorder->calls.clear();
  // The recorder removes nothing, so positions hold still between these two taps. A cell that
  // remembered its index from before the removal would report 2 and 1.
  s.h.tap(&s.cell(1)->deleteButton());
  s.h.tap(&s.cell(0)->deleteButton());
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"delete 1", "delete 0"}));
  // The add cell, now third, offers no delete control.
  EXPECT_TRUE(s.isAddCell(2));
  EXPECT_FALSE(s.h.isVisible(&s.cell(2)->deleteButton()));
}

TEST(PLUploadImageCollectionView, ADisplayOnlyGridOffersNoDeleteAndStillShowsPhotos) {
  GridScene s(false, 0, 2);
  EXPECT_FALSE(s.h.isVisible(&s.cell(0)->deleteButton()));
  // Turning editing off removes the delete control but must leave the tap that shows a photo
  // working.
  s.h.tapItem(s.grid.get(), {0, 1});
  EXPECT_EQ(s.recorder->calls, std::vector<std::string>{"show 1"});
}

}  // namespace
