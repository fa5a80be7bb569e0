// Long screenshots of list rows and of whole scroll views, in the harness' window.
#include <gtest/gtest.h>

#include "foundation/media/PLSImageManager.h"
#include "tests/support/platform/ScreenHarness.h"
#include "tests/support/platform/TestFixture.h"

namespace {

ui::Color shade(int64_t row) {
  return ui::Color::rgba255(static_cast<int>(row * 6), 100, 200);
}

// Forty rows of 44 points, each filled with its own shade.
class Shades final : public ui::TableViewDataSource {
 public:
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 40; }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    auto cell = table.dequeueReusableCellWithIdentifier("shade");
    if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "shade");
    cell->setBackgroundColor(shade(path.row));
    return cell;
  }
};

class Screenshots : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    table = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 400));
    table->setDataSource(shades);
    auto screen = std::make_shared<ui::ViewController>();
    screen->view()->addSubview(table);
    h.setRoot(screen);
  }
  // The colour at a point of an image (points).
  static ui::Color at(const ui::Image& image, double x, double y) {
    return image.pixelAt(static_cast<int>(x * image.scale()), static_cast<int>(y * image.scale()));
  }

  ScreenHarness h;
  std::shared_ptr<Shades> shades = std::make_shared<Shades>();
  std::shared_ptr<ui::TableView> table;
  PLSImageManager images;
};

TEST_F(Screenshots, RowsAreDrawnOneBelowTheOtherAndTheTableStaysWhereItWas) {
  table->setContentOffset({0, 88});
  const std::vector<ui::IndexPath> rows = {ui::IndexPath::forRow(35, 0),
                                           ui::IndexPath::forRow(2, 0)};
  struct Case {
    const char* name;
    std::vector<double> heights;
    double secondTop;
  } cases[] = {
      {"given heights", {30, 44}, 30},     // the first row is cut to 30 points
      {"the table's row height", {}, 44},  // no heights: each row takes the table's 44
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto image = images.screenShotForIndexPaths(rows, *table, c.heights);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (ui::Size{375, c.secondTop + 44}));
    EXPECT_EQ(at(*image, 100, 10), shade(35));  // row 35 was scrolled into view to be drawn
    EXPECT_EQ(at(*image, 100, c.secondTop + 10), shade(2));
    EXPECT_EQ(table->contentOffset(), (ui::Point{0, 88}));
  }
  EXPECT_FALSE(images.screenShotForIndexPaths({}, *table, {}));
}

TEST_F(Screenshots, WholeScrollViewIsCapturedAndPutBack) {
  h.pump();
  table->setContentOffset({0, 200});
  h.pump();
  const ui::Rect frame = table->frame();
  auto whole = images.captureScrollView(*table);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), (ui::Size{375, 40 * 44}));
  for (int64_t row : {0, 20, 39}) EXPECT_EQ(at(*whole, 100, row * 44 + 22), shade(row)) << row;
  EXPECT_EQ(table->contentOffset(), (ui::Point{0, 200}));
  EXPECT_EQ(table->frame(), frame);

  // captureView draws what shows, on a canvas of the content's size.
  auto shown = images.captureView(*table);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->size(), (ui::Size{375, 40 * 44}));
  EXPECT_EQ(at(*shown, 100, 10), shade(4));  // the row at 200 + 10
}

}  // namespace
