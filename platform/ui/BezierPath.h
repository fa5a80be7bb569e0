#pragma once
// A path of lines and curves in points, with the stroke settings the platform keeps on a bezier
// path. Flattening turns it into polygons for drawing and hit tests.
#include <vector>

#include "platform/ui/Geometry.h"

namespace ui {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum RectCorner : unsigned {
  TopLeft = 1 << 0,
  TopRight = 1 << 1,
  BottomLeft = 1 << 2,
  BottomRight = 1 << 3,
  AllCorners = 15,
};

class BezierPath {
 public:
  struct Element {
    enum class Kind { Move, Line, Quad, Cubic, Close } kind;
    Point p[3];  // end point last: Move/Line p[0]; Quad p[0] control, p[1] end; Cubic p[0], p[1], p[2]
  };

  BezierPath() = default;
  static BezierPath rect(const Rect& r);
  static BezierPath oval(const Rect& r);
  static BezierPath roundedRect(const Rect& r, double cornerRadius);
  static BezierPath roundedRect(const Rect& r, unsigned corners, Size radii);
  // Arc around `center` from startAngle to endAngle (radians, y down as on screen).
  static BezierPath arc(Point center, double radius, double startAngle, double endAngle, bool clockwise);

  void moveTo(Point p);
  void lineTo(Point p);
  void quadCurveTo(Point end, Point control);
  void curveTo(Point end, Point control1, Point control2);
  void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
  void close();
  void append(const BezierPath& other);
  void removeAllPoints() { elements_.clear(); }
  void apply(const AffineTransform& t);

  const std::vector<Element>& elements() const { return elements_; }
  bool isEmpty() const { return elements_.empty(); }
  Point currentPoint() const { return current_; }
  Rect bounds() const;  // of the flattened points; null when empty
  // Nonzero winding (even-odd with `usesEvenOddFillRule`) over the flattened, closed subpaths.
  bool contains(Point p) const;
  // Subpaths as polylines; `closed` tells which end where they started.
  struct Polyline {
    std::vector<Point> points;
    bool closed = false;
  };
  std::vector<Polyline> flatten(double tolerance = 0.25) const;

  double lineWidth = 1.0;
  LineCap lineCapStyle = LineCap::Butt;
  LineJoin lineJoinStyle = LineJoin::Miter;
  double miterLimit = 10;
  bool usesEvenOddFillRule = false;
  std::vector<double> lineDash;
  double lineDashPhase = 0;

 private:
  std::vector<Element> elements_;
  Point current_;
  Point subpathStart_;
};

}  // namespace ui
