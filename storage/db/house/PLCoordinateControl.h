#pragma once
// Converts between the stored outlines of positions on a floor plan ("base_layout_coordinate":
// percentages of the image, 0 to 100 across and down) and points on the plan's image drawn at
// some size. Stored numbers are texts read as single-precision values. Keeps no state.
#include <vector>

#include "platform/ui/Geometry.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLPositionModel.h"
#include "storage/db/house/PLScale.h"

class PLCoordinateControl : public PLModelControl<PLCoordinateControl> {
 public:
  // The scale of an image drawn at that size: a hundredth of its width and of its height.
  static PLScale getScaleFromRealSize(ui::Size size);
  // shouldReverse: stored units to image points (multiplied); otherwise image points to stored
  // units (divided, an axis with a factor of about 0 left unchanged).
  static ui::Point changePoint(ui::Point point, PLScale scale, bool shouldReverse);
  // The position's rectangle in image points: origin at its left corner, size always positive.
  static ui::Rect rectFromModel(const PLCoordinateModel& model, PLScale scale);
  // The outline in image points: the polygon's points in drawing order, or without a polygon the
  // rectangle's four corners clockwise from the left corner. Polygon elements that are not
  // objects are skipped; a missing or non-numeric "x" or "y" reads as 0. Text that is not a
  // JSON array gives no points.
  static std::vector<ui::Point> pointsFromModel(const PLCoordinateModel& model, PLScale scale);
};
