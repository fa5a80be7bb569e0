/*
 * Records a path as a list of move, line, curve and close elements, and answers geometric
 * questions by flattening it. The shape factories and addArc use the same drawing calls as a
 * caller, and those keep the current point and the subpath's start for the elements that follow.
 * bounds and contains work on the polylines from flatten, so their answers are as fine as its
 * default tolerance.
 */
#include "platform/ui/BezierPath.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Control-point factor for a quarter circle made of one cubic.
constexpr double kKappa = 0.5522847498;
}  // namespace

BezierPath BezierPath::rect(const Rect& r) {
  BezierPath p;
  p.moveTo({r.minX(), r.minY()});
  p.lineTo({r.maxX(), r.minY()});
  p.lineTo({r.maxX(), r.maxY()});
  p.lineTo({r.minX(), r.maxY()});
  p.close();
  return p;
}

BezierPath BezierPath::oval(const Rect& r) {
  BezierPath p;
  double cx = r.midX(), cy = r.midY(), rx = r.width() / 2, ry = r.height() / 2;
  double kx = rx * kKappa, ky = ry * kKappa;
  // Starts at the rightmost point and runs through bottom, left and top, clockwise on screen. The
  // control points sit kKappa of a radius along the tangents: for rx 100, about 55.2 from the
  // axis.
  p.moveTo({cx + rx, cy});
  p.curveTo({cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry});
  p.curveTo({cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky});
  p.curveTo({cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry});
  p.curveTo({cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky});
  p.close();
  return p;
}

BezierPath BezierPath::roundedRect(const Rect& r, double cornerRadius) {
  return roundedRect(r, AllCorners, {cornerRadius, cornerRadius});
}

BezierPath BezierPath::roundedRect(const Rect& r, unsigned corners, Size radii) {
  // Each radius is held between 0 and half its side, so neighbouring corners can meet but not
  // overlap. Radius 15 on a 40 by 20 rect gives rx 15 and ry 10, an elliptical corner.
  double rx = std::min(std::max(radii.width, 0.0), r.width() / 2);
  double ry = std::min(std::max(radii.height, 0.0), r.height() / 2);
  auto radius = [&](RectCorner c) { return (corners & c) ? Size{rx, ry} : Size{0, 0}; };
  Size tl = radius(TopLeft), tr = radius(TopRight), br = radius(BottomRight), bl = radius(BottomLeft);
  double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
  BezierPath p;
  p.moveTo({x0 + tl.width, y0});
  p.lineTo({x1 - tr.width, y0});
  // A corner that was not asked for has zero size: the line above already ends on the corner
  // itself and no curve is needed.
  if (tr.width > 0)
    p.curveTo({x1, y0 + tr.height}, {x1 - tr.width * (1 - kKappa), y0}, {x1, y0 + tr.height * (1 - kKappa)});
  p.lineTo({x1, y1 - br.height});
  if (br.width > 0)
    p.curveTo({x1 - br.width, y1}, {x1, y1 - br.height * (1 - kKappa)}, {x1 - br.width * (1 - kKappa), y1});
  p.lineTo({x0 + bl.width, y1});
  if (bl.width > 0)
    p.curveTo({x0, y1 - bl.height}, {x0 + bl.width * (1 - kKappa), y1}, {x0, y1 - bl.height * (1 - kKappa)});
  p.lineTo({x0, y0 + tl.height});
  if (tl.width > 0)
    p.curveTo({x0 + tl.width, y0}, {x0, y0 + tl.height * (1 - kKappa)}, {x0 + tl.width * (1 - kKappa), y0});
  p.close();
  return p;
}

BezierPath BezierPath::arc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
  BezierPath p;
  p.addArc(center, radius, startAngle, endAngle, clockwise);
  return p;
}

void BezierPath::moveTo(Point p) {
  elements_.push_back({Element::Kind::Move, {p, {}, {}}});
  current_ = subpathStart_ = p;
}

void BezierPath::lineTo(Point p) {
  // A segment needs a starting point, so an empty path first opens a subpath at current_.
  // removeAllPoints leaves current_ alone, so after it a line starts from the last point reached.
  if (elements_.empty()) moveTo(current_);
  elements_.push_back({Element::Kind::Line, {p, {}, {}}});
  current_ = p;
}

void BezierPath::quadCurveTo(Point end, Point control) {
  if (elements_.empty()) moveTo(current_);
  // Stored in drawing order, control before end, the reverse of the parameters; flatten relies on
  // this order.
  elements_.push_back({Element::Kind::Quad, {control, end, {}}});
  current_ = end;
}

void BezierPath::curveTo(Point end, Point control1, Point control2) {
  if (elements_.empty()) moveTo(current_);
  elements_.push_back({Element::Kind::Cubic, {control1, control2, end}});
  current_ = end;
}

void BezierPath::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
  // Screen coordinates (y down): clockwise means increasing angle.
  double sweep = endAngle - startAngle;
  // Whole turns are added or taken until the sweep runs the way asked: clockwise from 0 to -pi/2
  // becomes 3pi/2.
  if (clockwise) {
    while (sweep < 0) sweep += 2 * kPi;
  } else {
    while (sweep > 0) sweep -= 2 * kPi;
  }
  // Tests the angles as given, because the loops can reduce a full turn to nothing: 0 to 2pi
  // counterclockwise reaches sweep 0 above and is restored to -2pi here. Larger spans are held to
  // one turn.
  if (std::fabs(endAngle - startAngle) >= 2 * kPi) sweep = clockwise ? 2 * kPi : -2 * kPi;
  Point start{center.x + radius * std::cos(startAngle), center.y + radius * std::sin(startAngle)};
  // On a path that already has elements the arc is joined to them by a straight line.
  if (elements_.empty())
    moveTo(start);
  else
    lineTo(start);
  // One cubic covers at most a quarter turn, beyond which it strays visibly from the circle. A
  // sweep of 200 degrees takes three segments; a zero sweep still takes one, which also avoids
  // dividing by zero below.
  int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 2))));
  double step = sweep / segments;
  double a = startAngle;
  for (int i = 0; i < segments; ++i) {
    double b = a + step;
    // Handle length as a share of the radius. A quarter turn gives about 0.5523, the same as
    // kKappa; a counterclockwise step makes it negative, which turns the handles round without a
    // separate case.
    double k = 4.0 / 3.0 * std::tan((b - a) / 4);
    Point p0{center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
    Point p3{center.x + radius * std::cos(b), center.y + radius * std::sin(b)};
    Point c1{p0.x - k * radius * std::sin(a), p0.y + k * radius * std::cos(a)};
    Point c2{p3.x + k * radius * std::sin(b), p3.y - k * radius * std::cos(b)};
    curveTo(p3, c1, c2);
    a = b;
  }
}

void BezierPath::close() {
  if (elements_.empty()) return;
  // The element carries the subpath's start so that flatten can set its current point from it.
  elements_.push_back({Element::Kind::Close, {subpathStart_, {}, {}}});
  current_ = subpathStart_;
}

void BezierPath::append(const BezierPath& other) {
  elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
  current_ = other.current_;
  subpathStart_ = other.subpathStart_;
}

void BezierPath::apply(const AffineTransform& t) {
  for (auto& e : elements_)
    for (auto& p : e.p) p = t.apply(p);
  // Moved with the elements, so that later segments and close() continue from the transformed
  // path.
  current_ = t.apply(current_);
  subpathStart_ = t.apply(subpathStart_);
}

std::vector<BezierPath::Polyline> BezierPath::flatten(double tolerance) const {
  std::vector<Polyline> out;
  Point cur;
  auto steps = [&](double length) {
    // The count grows with the square root of length over tolerance: 100 points at 0.25 gives 20
    // steps. The 1e-3 floor keeps a zero tolerance from dividing by zero, and the clamp bounds the
    // work for tiny and huge curves.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(length / std::max(tolerance, 1e-3)))), 2, 64);
  };
  auto dist = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
  for (const auto& e : elements_) {
    switch (e.kind) {
      case Element::Kind::Move:
        out.push_back({{e.p[0]}, false});
        cur = e.p[0];
        break;
      case Element::Kind::Line:
        if (out.empty()) out.push_back({{cur}, false});
        out.back().points.push_back(e.p[0]);
        cur = e.p[0];
        break;
      case Element::Kind::Quad: {
        if (out.empty()) out.push_back({{cur}, false});
        // The control polygon is never shorter than the curve, so its length is a cheap upper
        // estimate.
        int n = steps(dist(cur, e.p[0]) + dist(e.p[0], e.p[1]));
        // Starts at 1 because the curve's first point already ends the polyline; at i == n, t is 1
        // and the end point is met.
        for (int i = 1; i <= n; ++i) {
          double t = double(i) / n, u = 1 - t;
          out.back().points.push_back({u * u * cur.x + 2 * u * t * e.p[0].x + t * t * e.p[1].x,
                                       u * u * cur.y + 2 * u * t * e.p[0].y + t * t * e.p[1].y});
        }
        cur = e.p[1];
        break;
      }
      case Element::Kind::Cubic: {
        if (out.empty()) out.push_back({{cur}, false});
        int n = steps(dist(cur, e.p[0]) + dist(e.p[0], e.p[1]) + dist(e.p[1], e.p[2]));
        for (int i = 1; i <= n; ++i) {
          double t = double(i) / n, u = 1 - t;
          double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
          out.back().points.push_back({a * cur.x + b * e.p[0].x + c * e.p[1].x + d * e.p[2].x,
                                       a * cur.y + b * e.p[0].y + c * e.p[1].y + d * e.p[2].y});
        }
        cur = e.p[2];
        break;
      }
      case Element::Kind::Close:
        if (!out.empty()) out.back().closed = true;
        cur = e.p[0];
        break;
    }
  }
  return out;
}

Rect BezierPath::bounds() const {
  Rect r = Rect::null();
  for (const auto& poly : flatten())
    for (const auto& p : poly.points) r = r.unionWith(Rect(p.x, p.y, 0, 0));
  return r;
}

bool BezierPath::contains(Point p) const {
  int winding = 0;
  int crossings = 0;
  for (const auto& poly : flatten()) {
    const auto& pts = poly.points;
    // Fewer than three points enclose no area.
    if (pts.size() < 3) continue;
    for (size_t i = 0; i < pts.size(); ++i) {
      // The wrap-around index joins the last point to the first, so open subpaths are tested as if
      // closed.
      Point a = pts[i], b = pts[(i + 1) % pts.size()];
      // Half-open test: a vertex exactly at p.y counts as on one side, so a ray through a vertex
      // shared by two edges is not counted twice where the outline passes through. Horizontal
      // edges fail it, which keeps the division below from dividing by zero.
      if ((a.y <= p.y) != (b.y <= p.y)) {
        double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        // Counts just the crossings to the right of the point, signed by the edge's direction for
        // the winding rule.
        if (x > p.x) {
          ++crossings;
          winding += b.y > a.y ? 1 : -1;
        }
      }
    }
  }
  // Inside the inner of two nested squares drawn the same way, winding is 2 and crossings are 2:
  // filled by the nonzero rule, a hole by even-odd.
  return usesEvenOddFillRule ? (crossings % 2) == 1 : winding != 0;
}

}  // namespace ui
