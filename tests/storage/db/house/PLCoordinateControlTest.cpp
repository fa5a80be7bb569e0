// Floor-plan outlines between stored percentages and image points.
#include <gtest/gtest.h>

#include "storage/db/house/PLCoordinateControl.h"

namespace {

using Points = std::vector<ui::Point>;

// A null pointer leaves the field without a value, while "" is stored as an empty text, so a test
// can tell a missing coordinate from an empty one.
PLCoordinateModel corners(const char* leftX, const char* leftY, const char* rightX,
                          const char* rightY) {
  const auto text = [](const char* value) {
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  PLCoordinateModel model;
  model.left_x = text(leftX);
  model.left_y = text(leftY);
  model.right_x = text(rightX);
  model.right_y = text(rightY);
  return model;
}

TEST(PLCoordinateControl, ScaleAndPointConversion) {
  const PLScale scale = PLCoordinateControl::getScaleFromRealSize({750, 500});
  EXPECT_EQ(scale, (PLScale{7.5, 5}));
  EXPECT_EQ(PLCoordinateControl::changePoint({10, 20}, scale, true), (ui::Point{75, 100}));
  EXPECT_EQ(PLCoordinateControl::changePoint({75, 100}, scale, false), (ui::Point{10, 20}));

  // A factor of about 0 cannot be divided by: that axis stays as it is.
  EXPECT_EQ(PLCoordinateControl::changePoint({75, 100}, {0, 5}, false), (ui::Point{75, 20}));
  // The limit is the single-precision 1e-5, just below the double 1e-5.
  EXPECT_EQ(PLCoordinateControl::changePoint({75, 100}, {7.5, double(1e-5f)}, false),
            (ui::Point{10, 100}));
  // The double 1e-5 lies just above the limit, so this axis is divided: 100 / 1e-5 is about
  // 10,000,000.
  EXPECT_EQ(PLCoordinateControl::changePoint({75, 100}, {7.5, 1e-5}, false),
            (ui::Point{10, 100 / 1e-5}));
}

TEST(PLCoordinateControl, RectanglesArePositiveFromTheLeftCorner) {
  const PLScale scale{7.5, 5};
  // The origin is the left corner scaled per axis, 10 * 7.5 = 75 and 20 * 5 = 100. The size is the
  // scaled distance between the corners, 20 * 7.5 = 150 by 40 * 5 = 200.
  EXPECT_EQ(PLCoordinateControl::rectFromModel(corners("10", "20", "30", "60"), scale),
            ui::Rect(75, 100, 150, 200));
  // With the corners swapped the size stays positive, but the origin does not move to the smaller
  // corner: it is still the left one, 30 * 7.5 = 225 and 60 * 5 = 300.
  EXPECT_EQ(PLCoordinateControl::rectFromModel(corners("30", "60", "10", "20"), scale),
            ui::Rect(225, 300, 150, 200));
  // Stored numbers are single precision; texts that are no numbers read as 0.
  EXPECT_EQ(PLCoordinateControl::rectFromModel(corners("0.1", "abc", "", nullptr), {1, 1}),
            ui::Rect(double(0.1f), 0, double(0.1f), 0));
}

TEST(PLCoordinateControl, OutlinePoints) {
  const PLScale scale{7.5, 5};
  struct Case {
    const char* label;
    std::optional<std::string> polygon;
    Points points;
  };
  // The four corners start at the left corner and run along x first, then along y. Order matters,
  // because the points are compared as a sequence.
  const Points rectangle = {{75, 100}, {225, 100}, {225, 300}, {75, 300}};
  // Only a missing, empty or "(null)" polygon falls back to the rectangle of the corners. Any
  // other text counts as a polygon, so one that cannot be used gives no points.
  const Case cases[] = {
      {"no polygon", std::nullopt, rectangle},
      {"empty text", "", rectangle},
      {"null text", "(null)", rectangle},
      {"polygon",
       R"([{"x":10,"y":20},{"x":"20","y":40},{"x":0,"y":0}])",
       {{75, 100}, {150, 200}, {0, 0}}},
      {"elements that are no objects are skipped",
       R"([[1,2],5,{"x":10,"y":20},null])",
       {{75, 100}}},
      {"missing or odd coordinates read as 0",
       R"([{"y":20},{"x":true,"y":{}},{"x":1e300}])",
       {{0, 100}, {0, 0}, {0, 0}}},
      {"empty array", "[]", {}},
      {"invalid JSON", "[{\"x\":1", {}},
      {"not an array", R"({"x":10,"y":20})", {}},
  };
  for (const auto& c : cases) {
    // Every case has usable corners, so an empty result shows that the fallback was not taken.
    PLCoordinateModel model = corners("10", "20", "30", "60");
    model.polygon_points = c.polygon;
    EXPECT_EQ(PLCoordinateControl::pointsFromModel(model, scale), c.points) << c.label;
  }
}

}  // namespace
