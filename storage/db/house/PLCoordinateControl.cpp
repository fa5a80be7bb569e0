/*
 * Turns the coordinates stored in a PLCoordinateModel into points and rectangles at the size they
 * are drawn at. A stored coordinate is a hundredth of that size, so the scale is the size divided
 * by 100 and each axis is scaled on its own. Corner fields are text and polygon points are JSON;
 * both are reduced to single-precision numbers, with 0 for unusable values, before changePoint
 * scales them.
 */
#include "storage/db/house/PLCoordinateControl.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "platform/os/Value.h"

namespace {

// A stored number: the leading decimal number of the text as a single-precision value, 0 when
// there is none.
double storedNumber(const std::optional<std::string>& text) {
  if (!text) return 0;
  const char* start = text->c_str();
  while (std::isspace(static_cast<unsigned char>(*start))) ++start;
  // The second character is read only when the first is not the terminator, so an empty text is
  // not overrun.
  const char first = *start;
  const char second = first ? start[1] : '\0';
  const bool decimal = std::isdigit(static_cast<unsigned char>(first)) || first == '.' ||
                       ((first == '-' || first == '+') &&
                        (std::isdigit(static_cast<unsigned char>(second)) || second == '.'));
  // Hexadecimal, "inf" and "nan" are not stored numbers.
  if (!decimal || (first == '0' && (second == 'x' || second == 'X'))) return 0;
  // "12.5abc" gives 12.5; "1e39" overflows to infinity and so gives 0.
  const float value = std::strtof(start, nullptr);
  return std::isfinite(value) ? static_cast<double>(value) : 0;
}

double polygonNumber(const os::Value& value) {
  if (value.is_number()) {
    // The negated comparison also sends NaN to 0.
    const double wide = value.get<double>();
    // Beyond the single-precision range there is no stored number.
    if (!(std::fabs(wide) <= static_cast<double>(std::numeric_limits<float>::max()))) return 0;
    return static_cast<double>(static_cast<float>(wide));
  }
  if (value.is_string()) return storedNumber(value.get<std::string>());
  return 0;
}

bool isEmptyText(const std::optional<std::string>& text) {
  return !text || text->empty() || *text == "(null)";
}

}  // namespace

PLScale PLCoordinateControl::getScaleFromRealSize(ui::Size size) {
  return {size.width / 100.0, size.height / 100.0};
}

// With shouldReverse, stored becomes drawn: 50 at factor 4 gives 200. Without it, 200 gives 50,
// and an axis whose factor is too small keeps its value.
ui::Point PLCoordinateControl::changePoint(ui::Point point, PLScale scale, bool shouldReverse) {
  if (shouldReverse) return {point.x * scale.horizontal, point.y * scale.vertical};
  // The smallest factor divided by is the single-precision value of 1e-5.
  const double least = static_cast<double>(1e-5f);
  return {scale.horizontal > least ? point.x / scale.horizontal : point.x,
          scale.vertical > least ? point.y / scale.vertical : point.y};
}

ui::Rect PLCoordinateControl::rectFromModel(const PLCoordinateModel& model, PLScale scale) {
  // Both corners are scaled before subtracting, so left_x 10 and right_x 35 at factor 4 give x 40
  // and width 100.
  const ui::Point left =
      changePoint({storedNumber(model.left_x), storedNumber(model.left_y)}, scale, true);
  const ui::Point right =
      changePoint({storedNumber(model.right_x), storedNumber(model.right_y)}, scale, true);
  return ui::Rect(left.x, left.y, std::fabs(right.x - left.x), std::fabs(right.y - left.y));
}

std::vector<ui::Point> PLCoordinateControl::pointsFromModel(const PLCoordinateModel& model,
                                                            PLScale scale) {
  std::vector<ui::Point> points;
  if (isEmptyText(model.polygon_points)) {
    const double leftX = storedNumber(model.left_x), leftY = storedNumber(model.left_y);
    const double rightX = storedNumber(model.right_x), rightY = storedNumber(model.right_y);
    // The corners go round the rectangle, so neighbouring points share an edge.
    for (const ui::Point corner : {ui::Point{leftX, leftY}, ui::Point{rightX, leftY},
                                   ui::Point{rightX, rightY}, ui::Point{leftX, rightY}})
      points.push_back(changePoint(corner, scale, true));
    return points;
  }
  const auto polygon = os::parseJSON(*model.polygon_points);
  // Unreadable polygon text gives no points; only an empty one falls back to the rectangle.
  if (!polygon || !polygon->is_array()) return points;
  for (const auto& element : *polygon) {
    if (!element.is_object()) continue;
    points.push_back(changePoint(
        {polygonNumber(os::member(element, "x")), polygonNumber(os::member(element, "y"))}, scale,
        true));
  }
  return points;
}
