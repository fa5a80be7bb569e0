#pragma once
// Points, sizes, rectangles, edge insets and 2-D affine transforms in points (double). Rectangles
// follow the platform's rules: a negative width or height is standardised by the operations that
// read edges, and the null rectangle is what an empty intersection gives.
#include <cmath>
#include <limits>
#include <string>

namespace ui {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
  Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
  Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
  Point operator*(double k) const { return {x * k, y * k}; }
};

struct Size {
  double width = 0;
  double height = 0;
  bool operator==(const Size&) const = default;
  bool isEmpty() const { return width <= 0 || height <= 0; }
};

// The largest finite length, for "unbounded" measuring sizes.
inline constexpr double kGreatestFiniteMagnitude = std::numeric_limits<double>::max();

struct EdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  bool operator==(const EdgeInsets&) const = default;
  EdgeInsets operator+(const EdgeInsets& o) const {
    return {top + o.top, left + o.left, bottom + o.bottom, right + o.right};
  }
};

struct Rect {
  Point origin;
  Size size;

  Rect() = default;
  Rect(Point o, Size s) : origin(o), size(s) {}
  Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
  static Rect null();  // the empty intersection's answer: infinite origin
  bool operator==(const Rect&) const = default;

  double x() const { return origin.x; }
  double y() const { return origin.y; }
  double width() const { return size.width; }
  double height() const { return size.height; }
  double minX() const { return std::fmin(origin.x, origin.x + size.width); }
  double minY() const { return std::fmin(origin.y, origin.y + size.height); }
  double maxX() const { return std::fmax(origin.x, origin.x + size.width); }
  double maxY() const { return std::fmax(origin.y, origin.y + size.height); }
  double midX() const { return origin.x + size.width / 2; }
  double midY() const { return origin.y + size.height / 2; }
  Point center() const { return {midX(), midY()}; }

  bool isNull() const;
  bool isEmpty() const { return isNull() || size.width == 0 || size.height == 0; }
  Rect standardized() const;
  // Half-open on the max edges, as the platform tests points.
  bool contains(Point p) const;
  bool contains(const Rect& r) const;
  bool intersects(const Rect& r) const;
  Rect intersection(const Rect& r) const;  // null when disjoint
  Rect unionWith(const Rect& r) const;
  Rect offsetBy(double dx, double dy) const;
  Rect insetBy(double dx, double dy) const;
  Rect inset(const EdgeInsets& in) const;
  Rect integral() const;  // smallest rect on whole points containing this one
};

// [a b 0; c d 0; tx ty 1], applied to row vectors as the platform does: x' = a x + c y + tx.
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static AffineTransform identity() { return {}; }
  static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static AffineTransform rotation(double radians);
  bool operator==(const AffineTransform&) const = default;
  bool isIdentity() const { return *this == AffineTransform{}; }

  // `this` first, then `t` (the platform's concatenation order).
  AffineTransform concat(const AffineTransform& t) const;
  AffineTransform translated(double x, double y) const { return translation(x, y).concat(*this); }
  AffineTransform scaled(double sx, double sy) const { return scale(sx, sy).concat(*this); }
  AffineTransform rotated(double radians) const { return rotation(radians).concat(*this); }
  AffineTransform inverted() const;  // itself when not invertible
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Size apply(Size s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
  Rect apply(const Rect& r) const;  // bounding box of the transformed corners
};

std::string toString(Point p);
std::string toString(Size s);
std::string toString(const Rect& r);
std::string toString(const EdgeInsets& e);

}  // namespace ui
