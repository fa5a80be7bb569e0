/*
 * Draws shapes, images, gradients and text in software into an RGBA bitmap whose colour bytes are
 * not premultiplied by alpha. Paths are flattened, mapped to device pixels by the current
 * transform and rasterised into a shared scratch mask, which is then blended in the current colour
 * through the clip and zeroed again for the next shape. Images and gradients work the other way,
 * mapping pixel centres back to user space. Alongside the pixels the context counts its paint
 * calls and grows a device-space box around what they may have touched. A stack of contexts at the
 * end of the code gives callers a current one, and begin and end calls on it must pair up.
 */
#include "platform/ui/GraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/os/Process.h"
#include "platform/ui/ComposedCharacter.h"
#include "platform/ui/GlyphOutline.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"

namespace ui {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Sixteen points stand in for the circle. stroke() builds it in user space, so the current
// transform scales and shears it together with the line.
std::vector<Point> circle(Point c, double r) {
  std::vector<Point> pts;
  for (int i = 0; i < 16; ++i) {
    double a = 2 * kPi * i / 16;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return pts;
}

// Splits polylines into the dashes of a pattern.
std::vector<std::vector<Point>> dashed(const std::vector<Point>& line,
                                       const std::vector<double>& dash, double phase) {
  // Negative entries add nothing to the total, and a pattern with no positive length returns the
  // line undivided instead of looping without progress.
  double total = 0;
  for (double d : dash) total += std::max(d, 0.0);
  if (dash.empty() || total <= 0) return {line};
  std::vector<std::vector<Point>> out;
  size_t idx = 0;
  double left = 0;
  double off = std::fmod(std::max(phase, 0.0), total);
  // Skips the entries that the phase has used up. With the pattern {4, 2} and phase 5, the dash of
  // 4 is consumed, leaving 1 unit into the gap: the line starts in the gap with 1 unit of it left.
  while (off >= dash[idx] && dash[idx] >= 0) {
    off -= dash[idx];
    idx = (idx + 1) % dash.size();
  }
  left = dash[idx] - off;
  bool on = idx % 2 == 0;
  std::vector<Point> current;
  if (on && !line.empty()) current.push_back(line[0]);
  for (size_t i = 1; i < line.size(); ++i) {
    Point a = line[i - 1], b = line[i];
    double seg = std::hypot(b.x - a.x, b.y - a.y);
    double pos = 0;
    // Cuts the segment wherever the current entry runs out. A line of length 10 with the pattern
    // {4, 2} gives the dashes 0 to 4 and 6 to 10. The comparison is strict, so an entry that ends
    // exactly at the segment's end is cut in the next segment, if there is one. A zero-length
    // segment never gets to the division by seg.
    while (seg - pos > left) {
      pos += left;
      Point p{a.x + (b.x - a.x) * pos / seg, a.y + (b.y - a.y) * pos / seg};
      if (on) {
        current.push_back(p);
        out.push_back(current);
        current.clear();
      } else {
        current = {p};
      }
      on = !on;
      idx = (idx + 1) % dash.size();
      left = dash[idx];
    }
    // What remains of the entry carries over the corner, so a dash can bend around it and keeps
    // the corner as a point of its own.
    left -= seg - pos;
    if (on) current.push_back(b);
  }
  if (on && current.size() > 1) out.push_back(current);
  return out;
}

// The contexts made by beginImageContext are owned here, while the current stack holds plain
// pointers that may also refer to contexts owned by a caller. Owning through unique_ptr keeps
// those pointers valid when the vector grows.
struct ContextStack {
  std::vector<std::unique_ptr<GraphicsContext>> owned;
  std::vector<GraphicsContext*> current;
};
ContextStack& contexts() {
  static ContextStack s;
  // The static initialiser registers the reset hook once, at the first use. The hook drops the
  // plain pointers before the contexts they may point to.
  static const bool registered = [] {
    os::onEveryProcessReset([] {
      s.current.clear();
      s.owned.clear();
    });
    return true;
  }();
  (void)registered;
  return s;
}

}  // namespace

GraphicsContext::GraphicsContext(Size size, bool opaque, double scale) : size_(size) {
  if (scale <= 0) scale = Screen::main().scale();
  scale_ = scale;
  // The size is rounded up to whole pixels. The small subtraction keeps floating-point noise from
  // adding one: a product of 30.0000000001 gives 30 pixels, not 31. A negative size gives an empty
  // bitmap.
  width_ = std::max(0, static_cast<int>(std::ceil(size.width * scale - 1e-9)));
  height_ = std::max(0, static_cast<int>(std::ceil(size.height * scale - 1e-9)));
  px_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  if (opaque)
    for (size_t i = 3; i < px_.size(); i += 4) px_[i] = 255;
  // The base transform turns points into pixels, so callers work in points whatever the scale is.
  state_.ctm = AffineTransform::scale(scale, scale);
}

// The state is copied whole, but the clip mask in it is shared through a pointer, so a save does
// not copy the mask.
void GraphicsContext::saveState() {
  stack_.push_back(state_);
}

void GraphicsContext::restoreState() {
  if (stack_.empty()) return;
  state_ = stack_.back();
  stack_.pop_back();
}

void GraphicsContext::translate(double x, double y) {
  // The new transform goes in front of the existing one, so it acts in the caller's current
  // coordinates. At scale 2, translate(10, 0) moves the origin by 20 pixels. scaleBy, rotate and
  // concat compose in the same order.
  state_.ctm = AffineTransform::translation(x, y).concat(state_.ctm);
}
void GraphicsContext::scaleBy(double sx, double sy) {
  state_.ctm = AffineTransform::scale(sx, sy).concat(state_.ctm);
}
void GraphicsContext::rotate(double radians) {
  state_.ctm = AffineTransform::rotation(radians).concat(state_.ctm);
}
void GraphicsContext::concat(const AffineTransform& t) {
  state_.ctm = t.concat(state_.ctm);
}

// Source-over blending on colours that are not premultiplied, which is why the mixed channel is
// divided by the resulting alpha. Red at half coverage over opaque blue gives an alpha of 1 and
// red and blue of 0.5 each, stored as 128. Pixels outside the bitmap are ignored.
void GraphicsContext::blendPixel(int x, int y, Color c, double coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  if (state_.clip) coverage *= (*state_.clip)[i / 4] / 255.0;
  double sa = c.alpha() * coverage;
  if (sa <= 0) return;
  // The old alpha is read once before any byte is written, because all three colour channels need
  // it.
  double da = px_[i + 3] / 255.0;
  double oa = sa + da * (1 - sa);
  auto mix = [&](double s, std::uint8_t d) {
    double v = oa > 0 ? (s * sa + d / 255.0 * da * (1 - sa)) / oa : 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  px_[i] = mix(c.red(), px_[i]);
  px_[i + 1] = mix(c.green(), px_[i + 1]);
  px_[i + 2] = mix(c.blue(), px_[i + 2]);
  px_[i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(oa, 0.0, 1.0) * 255));
}

void GraphicsContext::fillCoverage(Color c, double alpha, const PixelBox& box) {
  // Only the box the rasteriser wrote to is visited, and left zero again for the next shape: a
  // glyph then costs its own size rather than the whole bitmap's.
  if (box.empty()) return;
  // A fully covered pixel of an opaque colour becomes that colour, as the blend would make it:
  // its bytes are worked out once.
  const bool opaque = !c.isNone() && c.alpha() == 1.0 && alpha == 1.0;
  std::uint8_t solid[4] = {0, 0, 0, 255};
  if (opaque) {
    int k = 0;
    for (double channel : {c.red(), c.green(), c.blue()})
      solid[k++] = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
  }
  const std::uint8_t* clip = state_.clip ? state_.clip->data() : nullptr;
  for (int y = box.y0; y <= box.y1; ++y) {
    std::uint8_t* row = scratch_.data() + static_cast<size_t>(y) * width_;
    for (int x = box.x0; x <= box.x1; ++x) {
      std::uint8_t v = row[x];
      if (!v) continue;
      // The mask is zeroed before the colour is looked at, so even a shape without a colour leaves
      // nothing behind for the next one.
      row[x] = 0;
      const size_t i = static_cast<size_t>(y) * width_ + x;
      if (opaque && v == 255 && (!clip || clip[i] == 255))
        std::memcpy(px_.data() + i * 4, solid, 4);
      else if (!c.isNone())
        blendPixel(x, y, c, alpha * v / 255.0);
    }
  }
}

// Resizing zeroes only newly added bytes. Whoever rasterises into this mask must therefore clear
// what was written, as fillCoverage and clearRect do; leftover bytes would be painted with a later
// shape whose box covers them.
std::vector<std::uint8_t>& GraphicsContext::scratchMask() {
  scratch_.resize(static_cast<size_t>(width_) * height_, 0);
  return scratch_;
}

// Scanline fill that tests pixel centres, so a pixel is either set to 255 or left alone and edges
// are not smoothed. It only adds to the mask, which lets stroke() gather many pieces in one. The
// mask must hold width times height bytes. The box, when given, grows to enclose the pixels set,
// with both ends included.
void GraphicsContext::rasterize(const std::vector<std::vector<Point>>& polys, bool evenOdd,
                                std::vector<std::uint8_t>& mask, PixelBox* box) const {
  double minY = 1e300, maxY = -1e300;
  for (const auto& p : polys)
    for (const auto& q : p) {
      minY = std::min(minY, q.y);
      maxY = std::max(maxY, q.y);
    }
  if (minY > maxY) return;
  int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
  struct Crossing {
    double x;
    int dir;
  };
  std::vector<Crossing> xs;
  for (int y = y0; y <= y1; ++y) {
    double sy = y + 0.5;
    xs.clear();
    for (const auto& poly : polys) {
      size_t n = poly.size();
      if (n < 3) continue;
      for (size_t i = 0; i < n; ++i) {
        Point a = poly[i], b = poly[(i + 1) % n];
        // An edge counts when one end lies at or above the sample line and the other below it. A
        // vertex exactly on the line is thus counted once where the outline passes through, and
        // horizontal edges are left out, which keeps the division from being by zero.
        if ((a.y <= sy) != (b.y <= sy))
          xs.push_back({a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
      }
    }
    std::sort(xs.begin(), xs.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      // Under the even-odd rule each crossing flips between outside and inside; otherwise the edge
      // directions are summed. For two nested squares drawn in the same direction the sum reaches
      // 2 in the middle, which is filled, while even-odd leaves a hole there.
      winding += evenOdd ? 1 : xs[i].dir;
      bool inside = evenOdd ? (winding % 2) != 0 : winding != 0;
      if (!inside) continue;
      // Takes the pixels whose centres lie from the left crossing up to, but not including, the
      // right one. Crossings at 2.5 and 5.5 give pixels 2, 3 and 4, and a shape starting at 5.5
      // begins with pixel 5, so neighbours neither overlap nor leave a gap.
      int xa = std::max(0, static_cast<int>(std::ceil(xs[i].x - 0.5)));
      int xb = std::min(width_ - 1, static_cast<int>(std::ceil(xs[i + 1].x - 0.5)) - 1);
      if (xa > xb) continue;
      std::fill_n(mask.begin() + static_cast<long>(static_cast<size_t>(y) * width_ + xa),
                  xb - xa + 1, 255);
      if (box) {
        box->x0 = std::min(box->x0, xa);
        box->x1 = std::max(box->x1, xb);
        box->y0 = std::min(box->y0, y);
        box->y1 = std::max(box->y1, y);
      }
    }
  }
}

std::vector<std::vector<Point>> GraphicsContext::devicePolygons(const BezierPath& path) const {
  std::vector<std::vector<Point>> polys;
  // Curves are flattened in user space, before the transform. At scale 2 the tolerance is 0.125
  // points, a quarter of a pixel under the base transform.
  double tol = 0.25 / std::max(1.0, scale_);
  for (auto& poly : path.flatten(tol)) {
    std::vector<Point> pts;
    for (auto& p : poly.points) pts.push_back(state_.ctm.apply(p));
    polys.push_back(std::move(pts));
  }
  return polys;
}

GraphicsContext::Reach GraphicsContext::boxOf(const std::vector<std::vector<Point>>& polys) {
  Reach box;
  for (const auto& poly : polys)
    for (const Point& p : poly) {
      box.x0 = std::min(box.x0, p.x);
      box.y0 = std::min(box.y0, p.y);
      box.x1 = std::max(box.x1, p.x);
      box.y1 = std::max(box.y1, p.y);
    }
  return box;
}

// Adds a device-space box to the area touched, after cutting it down to the clip's box. The
// negated test drops boxes that are empty, wholly clipped away or not comparable because of a NaN.
// The result may be larger than the pixels really changed.
void GraphicsContext::reach(const Reach& box) {
  const Reach& c = state_.clipBox;
  const double x0 = std::max(box.x0, c.x0), y0 = std::max(box.y0, c.y0);
  const double x1 = std::min(box.x1, c.x1), y1 = std::min(box.y1, c.y1);
  if (!(x0 < x1 && y0 < y1)) return;
  reach_.x0 = std::min(reach_.x0, x0);
  reach_.y0 = std::min(reach_.y0, y0);
  reach_.x1 = std::max(reach_.x1, x1);
  reach_.y1 = std::max(reach_.y1, y1);
}

void GraphicsContext::fillRect(const Rect& r) {
  fillPath(BezierPath::rect(r.standardized()));
}

// Sets the pixels to transparent black, also in a context that was created opaque, and takes no
// account of the fill colour or the global alpha.
void GraphicsContext::clearRect(const Rect& r) {
  ++paints_;
  auto& mask = scratchMask();
  PixelBox box;
  const auto polys = devicePolygons(BezierPath::rect(r.standardized()));
  reach(boxOf(polys));
  rasterize(polys, false, mask, &box);
  if (box.empty()) return;
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      size_t i = static_cast<size_t>(y) * width_ + x;
      if (!mask[i]) continue;
      // Zeroed before the clip is consulted, since a clipped pixel must leave the scratch mask
      // empty too.
      mask[i] = 0;
      // The clip acts as yes or no here: a partly covered pixel is cleared completely.
      if (state_.clip && !(*state_.clip)[i]) continue;
      std::fill_n(px_.begin() + static_cast<long>(i * 4), 4, 0);
    }
}

void GraphicsContext::strokeRect(const Rect& r) {
  strokePath(BezierPath::rect(r.standardized()));
}

void GraphicsContext::fillPath(const BezierPath& path) {
  // A pattern colour tiles its image from the origin, inside the path.
  if (const auto& tile = state_.fill.patternImage()) {
    const Image& image = *tile;
    const Size step = image.size();
    if (step.width <= 0 || step.height <= 0) return;
    const Rect area = path.bounds();
    saveState();
    clipToPath(path);
    // Starts at the last multiple of the tile size at or before the area, so separate fills line
    // up with one another. With a tile 8 wide and an area from 19 to 30, tiles are drawn at 16 and
    // 24, and the clip cuts off what sticks out.
    for (double y = std::floor(area.minY() / step.height) * step.height; y < area.maxY();
         y += step.height)
      for (double x = std::floor(area.minX() / step.width) * step.width; x < area.maxX();
           x += step.width)
        drawImage(image, Rect(x, y, step.width, step.height));
    restoreState();
    return;
  }
  ++paints_;
  PixelBox box;
  const auto polys = devicePolygons(path);
  reach(boxOf(polys));
  rasterize(polys, path.usesEvenOddFillRule, scratchMask(), &box);
  fillCoverage(state_.fill, state_.alpha, box);
}

void GraphicsContext::strokePath(const BezierPath& path) {
  stroke(path, state_.lineWidth, state_.cap, state_.dash, state_.dashPhase, state_.stroke);
}

// Width, cap and dash come from the path itself; the colour is still the context's stroke colour.
void GraphicsContext::strokePathWithOwnStyle(const BezierPath& path) {
  stroke(path, path.lineWidth, path.lineCapStyle, path.lineDash, path.lineDashPhase, state_.stroke);
}

// Covers each segment with a rectangle and the joins with discs, all gathered in one mask that is
// blended once at the end. Blending piece by piece would darken a translucent line wherever pieces
// overlap. The corners are computed in user space, so the transform scales the line width as well.
void GraphicsContext::stroke(const BezierPath& path, double width, LineCap cap,
                             const std::vector<double>& dash, double phase, Color color) {
  ++paints_;
  if (width <= 0 || color.isNone()) return;
  double h = width / 2;
  auto& mask = scratchMask();
  PixelBox box;
  auto device = [&](std::vector<Point> pts) {
    for (auto& p : pts) p = state_.ctm.apply(p);
    reach(boxOf({pts}));
    rasterize({pts}, false, mask, &box);
  };
  double tol = 0.25 / std::max(1.0, scale_);
  for (auto& poly : path.flatten(tol)) {
    std::vector<Point> line = poly.points;
    // Repeating the first point draws the closing segment, and makes the first and last points
    // equal, by which the join code below recognises a closed line.
    if (poly.closed && !line.empty()) line.push_back(line.front());
    for (auto& piece : dashed(line, dash, phase)) {
      for (size_t i = 1; i < piece.size(); ++i) {
        Point a = piece[i - 1], b = piece[i];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        // Repeated points have no direction, and dividing by their length would give NaN corners.
        if (len == 0) continue;
        double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
        double ea = 0, eb = 0;
        bool first = i == 1, last = i + 1 == piece.size();
        // A square cap lengthens the first and last segment by half the width. A line from (0, 0)
        // to (10, 0) of width 2 then covers x from -1 to 11 and y from -1 to 1. With dashes this
        // applies to every dash, as each is a piece of its own.
        if (cap == LineCap::Square) {
          if (first) ea = h;
          if (last) eb = h;
        }
        Point a2{a.x - ux * ea, a.y - uy * ea}, b2{b.x + ux * eb, b.y + uy * eb};
        device({{a2.x - uy * h, a2.y + ux * h},
                {b2.x - uy * h, b2.y + ux * h},
                {b2.x + uy * h, b2.y - ux * h},
                {a2.x + uy * h, a2.y - ux * h}});
      }
      // Joins, and round caps at the open ends.
      bool closed = piece.size() > 2 && piece.front() == piece.back();
      for (size_t i = 0; i < piece.size(); ++i) {
        // Inner points always get a disc, which makes the joins round. The two ends get one only
        // for round caps or on a closed line. An undashed path of a single point therefore shows
        // as a dot with round caps.
        bool end = i == 0 || i + 1 == piece.size();
        if (end && !closed && cap != LineCap::Round) continue;
        device(circle(piece[i], h));
      }
    }
  }
  fillCoverage(color, state_.alpha, box);
}

void GraphicsContext::clipToRect(const Rect& r) {
  clipToPath(BezierPath::rect(r.standardized()));
}

void GraphicsContext::clipToPath(const BezierPath& path) {
  // A mask of its own rather than the scratch one, because it is built up while the scratch mask
  // has to stay zero between shapes.
  std::vector<std::uint8_t> mask(static_cast<size_t>(width_) * height_, 0);
  const auto polys = devicePolygons(path);
  rasterize(polys, path.usesEvenOddFillRule, mask);
  clipToMask(mask);
  const Reach box = boxOf(polys);
  Reach& c = state_.clipBox;
  // The box shrinks along with the mask. Clipping to two areas that do not meet leaves it
  // inverted, which reach() drops and the gradient loops treat as having no pixels.
  c = {std::max(c.x0, box.x0), std::max(c.y0, box.y0), std::min(c.x1, box.x1),
       std::min(c.y1, box.y1)};
}

// Narrows the clip by one coverage byte per pixel, row by row. A shorter mask is padded with
// zeros, hiding the rest. The clip's box is left as it was, so reach() may then record more than
// the mask lets through.
void GraphicsContext::clipToMask(const std::vector<std::uint8_t>& coverage) {
  // A new mask is made instead of changing the old one, which saved states may still share and
  // will need after restoreState.
  auto next = std::make_shared<std::vector<std::uint8_t>>(coverage);
  next->resize(static_cast<size_t>(width_) * height_, 0);
  if (state_.clip)
    for (size_t i = 0; i < next->size(); ++i)
      (*next)[i] = static_cast<std::uint8_t>((*next)[i] * (*state_.clip)[i] / 255);
  state_.clip = std::move(next);
}

// Walks the device pixels under the rectangle and looks up the nearest source pixel for each,
// without smoothing. Going backwards from device to source leaves no holes under enlargement or
// rotation.
void GraphicsContext::drawImage(const Image& image, const Rect& rect, double alpha) {
  ++paints_;
  if (image.pixelWidth() == 0 || image.pixelHeight() == 0 || rect.isEmpty()) return;
  Rect r = rect.standardized();
  AffineTransform toDevice = state_.ctm;
  AffineTransform toUser = toDevice.inverted();
  const Rect device = toDevice.apply(r);
  reach({device.minX(), device.minY(), device.maxX(), device.maxY()});
  Rect bbox = device.intersection(Rect(0, 0, width_, height_));
  if (bbox.isNull()) return;
  int x0 = static_cast<int>(std::floor(bbox.minX())), x1 = static_cast<int>(std::ceil(bbox.maxX()));
  int y0 = static_cast<int>(std::floor(bbox.minY())), y1 = static_cast<int>(std::ceil(bbox.maxY()));
  const auto& src = image.pixels();
  const double coverage = alpha * state_.alpha;
  const std::uint8_t* clip = state_.clip ? state_.clip->data() : nullptr;
  // The rectangle's edges, once: `r` is standardized and not empty, so this is its `contains`.
  const double minX = r.minX(), maxX = r.maxX(), minY = r.minY(), maxY = r.maxY();
  const double width = r.width(), height = r.height();
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Point u = toUser.apply(Point{x + 0.5, y + 0.5});
      // A rotated rectangle does not fill its bounding box, so the corners are skipped here. The
      // right and bottom edges are excluded, which keeps adjoining tiles from painting the same
      // pixel twice.
      if (!(u.x >= minX && u.x < maxX && u.y >= minY && u.y < maxY)) continue;
      // For a source 2 pixels wide drawn 10 wide, an offset of 4.5 gives 0.9 and so column 0, and
      // 5.5 gives 1.1 and so column 1. The clamp guards against rounding past the last column.
      int sx = std::clamp(static_cast<int>((u.x - minX) / width * image.pixelWidth()), 0,
                          image.pixelWidth() - 1);
      int sy = std::clamp(static_cast<int>((u.y - minY) / height * image.pixelHeight()), 0,
                          image.pixelHeight() - 1);
      const std::uint8_t* p = src.data() + (static_cast<size_t>(sy) * image.pixelWidth() + sx) * 4;
      // Clear source pixels change nothing, and fully covering opaque ones replace the pixel
      // with their own bytes, as the blend would: neither needs the blend's arithmetic.
      if (p[3] == 0 && coverage >= 0) continue;
      const size_t i = static_cast<size_t>(y) * width_ + x;
      if (p[3] == 255 && coverage == 1.0 && (!clip || clip[i] == 255)) {
        std::memcpy(px_.data() + i * 4, p, 4);
        continue;
      }
      blendPixel(x, y, Color::rgba255(p[0], p[1], p[2], p[3] / 255.0), coverage);
    }
}

void GraphicsContext::drawText(const AttributedString& text, const Rect& rect, const Font& font,
                               Color color, TextAlignment alignment, int maxLines,
                               LineBreakMode mode) {
  TextLayoutResult layout = layoutText(text, font, rect.width(), maxLines, mode);
  const std::vector<ComposedCharacter> characters = composedCharacters(text, font);
  // Ranges in the layout and in the characters are indexed as UTF-16 units here, so the text is
  // converted once and read by unit.
  const std::u16string units = os::toUtf16(text.string());
  auto codePointAt = [&](size_t i, size_t* length) -> char32_t {
    char32_t c = units[i];
    *length = 1;
    // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
    // 0x1F600. A surrogate without its partner is returned as it is, with length 1.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      *length = 2;
    }
    return c;
  };
  size_t next = 0;  // the first character of the line
  for (const auto& line : layout.lines) {
    // A line that starts inside the rectangle is drawn in full even if it runs over the bottom. A
    // height of zero sets no limit.
    if (line.y >= rect.height() && rect.height() > 0) break;
    // Passes over characters that belong to no line, lying before this line's range.
    while (next < characters.size() && characters[next].range.location < line.range.location)
      ++next;
    size_t end = next;
    while (end < characters.size() && characters[end].range.location < line.range.end()) ++end;
    // The line's baseline sits below its tallest ascent: 1.1 x the font size, or an attachment's.
    double ascent = 0;
    for (size_t k = next; k < end; ++k) {
      const TextAttributes attrs = text.attributesAt(characters[k].range.location);
      ascent = std::max(ascent, attrs.attachment ? attrs.attachment->bounds.maxY()
                                                 : (attrs.font ? *attrs.font : font).ascender());
    }
    const double top = rect.minY() + line.y;
    const double baseline = top + ascent;
    double x = rect.minX();
    if (alignment == TextAlignment::Center) x += (rect.width() - line.width) / 2;
    if (alignment == TextAlignment::Right) x += rect.width() - line.width;
    for (size_t k = next; k < end; ++k) {
      const ComposedCharacter& ch = characters[k];
      const double advance = ch.advance;
      // Only a truncated line stops at the right edge; other lines may run past it. The tolerance
      // keeps rounding from dropping a last character that just fits.
      if (x + advance > rect.maxX() + 1e-9 && line.truncated) break;
      size_t length = 0;
      const char32_t first = codePointAt(ch.range.location, &length);
      const bool blank = first == ' ' || first == '\t' || first == '\n' || first == '\r' ||
                         first == 0x2028 || first == 0x2029;
      if (!blank) {
        const TextAttributes attrs = text.attributesAt(ch.range.location);
        const Font f = attrs.font ? *attrs.font : font;
        const Color fg = attrs.foregroundColor ? attrs.foregroundColor : color;
        // The drawing calls below take their colour from the state, so the caller's fill colour is
        // kept and put back after the character.
        const Color saved = state_.fill;
        state_.fill = fg;
        if (attrs.attachment) {
          // An attachment's image in its bounds, which stand on the baseline.
          const Rect& b = attrs.attachment->bounds;
          if (attrs.attachment->image)
            drawImage(*attrs.attachment->image,
                      Rect(x, baseline - b.maxY(), b.width(), b.height()));
          else
            ++paints_;
        } else {
          std::vector<char32_t> cps;
          // codePointAt sets the length that the loop then steps by, so a surrogate pair is passed
          // over as one.
          for (size_t i = ch.range.location; i < ch.range.end(); i += length)
            cps.push_back(codePointAt(i, &length));
          const bool bold = f.weight() >= FontWeight::Semibold;
          // Positive kerning is taken off, so it stays as space after the glyph: an advance of 12
          // with kerning 2 centres the glyph in 10. Negative kerning does not widen the space
          // beyond the advance.
          if (!drawGlyphs(cps, bold, x, std::max(0.0, std::min(advance - ch.kern, advance)),
                          baseline, f.pointSize()))
            // Without the character's glyph: a block filling most of its advance.
            fillRect(Rect(x + advance * 0.1, top + 0.25 * f.pointSize(), advance * 0.8,
                          0.9 * f.pointSize()));
        }
        state_.fill = saved;
      }
      // Blank characters move the position too, though nothing is drawn for them.
      x += advance;
    }
    next = end;
  }
}

// Returns false only when the first code point has no outline, which tells drawText to draw its
// block. The list must not be empty. A mark that has no outline is skipped and the base is still
// drawn.
bool GraphicsContext::drawGlyphs(const std::vector<char32_t>& cps, bool bold, double x,
                                 double width, double baseline, double size) {
  // The first code point carries the glyph; combining marks that follow sit on it, from its
  // advance as a face without positioning tables places them. Joiners, variation selectors and
  // modifiers draw nothing of their own.
  auto base = glyphOutline(cps.front(), bold);
  if (!base) return false;
  BezierPath path = base->path;
  // The extent covers the origin, the advance and any ink outside them, so that overhanging ink is
  // also fitted into the width.
  double minX = std::min(0.0, base->inkMinX), maxX = std::max(base->advance, base->inkMaxX);
  for (size_t i = 1; i < cps.size(); ++i) {
    const char32_t c = cps[i];
    const bool mark = (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
                      (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
    if (!mark) continue;
    auto m = glyphOutline(c, bold);
    if (!m || m->path.isEmpty()) continue;
    BezierPath placed = m->path;
    placed.apply(AffineTransform::translation(base->advance, 0));
    path.append(placed);
    minX = std::min(minX, base->advance + m->inkMinX);
    maxX = std::max(maxX, base->advance + m->inkMaxX);
  }
  const double span = (maxX - minX) * size;
  if (path.isEmpty() || span <= 0 || width <= 0) {
    ++paints_;  // a glyph without ink still counts
    return true;
  }
  // At the font's size, narrowed where the face's glyph is wider than the advance the layout
  // gives it (ink reaching past its own advance, a character measured by a whole em), and
  // centred in that advance.
  const double sx = std::min(1.0, width / span);
  // At size 10, a glyph spanning 0 to 0.6 em is 6 wide; in a width of 10 it keeps its shape and
  // starts 2 to the right of x. One spanning a full em in a width of 5 is halved horizontally and
  // starts at x. The minX term moves ink left of the origin inside the width.
  const double left = x + (width - span * sx) / 2 - minX * size * sx;
  path.apply(
      AffineTransform::scale(size * sx, size).concat(AffineTransform::translation(left, baseline)));
  fillPath(path);
  return true;
}

void GraphicsContext::drawLinearGradient(const std::vector<Color>& colors,
                                         const std::vector<double>& locations, Point start,
                                         Point end) {
  ++paints_;
  if (colors.empty()) return;
  // A gradient paints the entire clip, not just the stretch between its two points, so the whole
  // box is recorded.
  reach(state_.clipBox);
  std::vector<double> locs = locations;
  // Locations that do not match the colours in number are replaced by even spacing: three colours
  // get 0, 0.5 and 1.
  if (locs.size() != colors.size()) {
    locs.clear();
    for (size_t i = 0; i < colors.size(); ++i)
      locs.push_back(colors.size() == 1 ? 0 : double(i) / (colors.size() - 1));
  }
  AffineTransform toUser = state_.ctm.inverted();
  double dx = end.x - start.x, dy = end.y - start.y, len2 = dx * dx + dy * dy;
  // Only the clip's box: a pixel whose centre lies outside it has no coverage, and a gradient
  // clipped to a button need not visit a whole screen's pixels.
  const Reach& c = state_.clipBox;
  const int gx0 = static_cast<int>(std::clamp(std::floor(c.x0), 0.0, static_cast<double>(width_)));
  const int gx1 = static_cast<int>(std::clamp(std::ceil(c.x1), 0.0, static_cast<double>(width_)));
  const int gy0 = static_cast<int>(std::clamp(std::floor(c.y0), 0.0, static_cast<double>(height_)));
  const int gy1 = static_cast<int>(std::clamp(std::ceil(c.y1), 0.0, static_cast<double>(height_)));
  const std::uint8_t* clip = state_.clip ? state_.clip->data() : nullptr;
  // The colour depends on t alone, and along a gradient's lines t repeats (a horizontal one keeps
  // it down each column): each column remembers its last t's colour and, when opaque, its bytes.
  struct Memo {
    // NaN equals nothing, itself included, so the first pixel of a column always computes its
    // colour.
    double t = std::numeric_limits<double>::quiet_NaN();
    Color color;
    bool opaque = false;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
  };
  std::vector<Memo> memo(static_cast<size_t>(std::max(gx1 - gx0, 0)));
  for (int y = gy0; y < gy1; ++y)
    for (int x = gx0; x < gx1; ++x) {
      Point u = toUser.apply(Point{x + 0.5, y + 0.5});
      // Projects the pixel centre onto the line from start to end, 0 at the start and 1 at the
      // end. The clamp extends the end colours beyond both points, and coinciding points give 0
      // everywhere.
      double t = len2 > 0 ? ((u.x - start.x) * dx + (u.y - start.y) * dy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      Memo& m = memo[static_cast<size_t>(x - gx0)];
      if (!(m.t == t)) {
        m.t = t;
        Color c = colors.front();
        if (t >= locs.back()) {
          c = colors.back();
        } else {
          // Finds the first stop at or after t and mixes it with the one before. With stops at 0,
          // 0.5 and 1, t = 0.75 lies halfway between the second and third colours. Before the
          // first stop its colour is used as it is, and two stops at one location do not divide by
          // zero.
          for (size_t i = 1; i < locs.size(); ++i) {
            if (t <= locs[i]) {
              double span = locs[i] - locs[i - 1];
              double f = span > 0 ? (t - locs[i - 1]) / span : 1;
              if (t < locs[i - 1]) f = 0;
              const Color& a = colors[i - 1];
              const Color& b = colors[i];
              c = Color(a.red() + (b.red() - a.red()) * f, a.green() + (b.green() - a.green()) * f,
                        a.blue() + (b.blue() - a.blue()) * f,
                        a.alpha() + (b.alpha() - a.alpha()) * f);
              break;
            }
          }
        }
        m.color = c;
        // An opaque colour covering a pixel fully is stored as the blend would leave it.
        m.opaque = c.alpha() * state_.alpha == 1.0;
        if (m.opaque) {
          m.bytes[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.red(), 0.0, 1.0) * 255));
          m.bytes[1] =
              static_cast<std::uint8_t>(std::lround(std::clamp(c.green(), 0.0, 1.0) * 255));
          m.bytes[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.blue(), 0.0, 1.0) * 255));
        }
      }
      const size_t i = static_cast<size_t>(y) * width_ + x;
      if (m.opaque && (!clip || clip[i] == 255))
        std::memcpy(px_.data() + i * 4, m.bytes, 4);
      else
        blendPixel(x, y, m.color, state_.alpha);
    }
}

void GraphicsContext::renderLayer(const Layer& layer) {
  layer.render(*this);
}

// Copies the pixels, so the context can go on drawing without changing the image.
std::shared_ptr<Image> GraphicsContext::image() const {
  return std::make_shared<Image>(width_, height_, scale_, px_);
}

// Hands over the pixels without copying them and leaves the context with no bitmap. Width and
// height become zero so that later drawing finds no pixels to write. The clips go too, in the
// saved states as well, because their masks were sized for the old bitmap.
std::shared_ptr<Image> GraphicsContext::takeImage() {
  auto image = std::make_shared<Image>(width_, height_, scale_, std::move(px_));
  px_.clear();
  scratch_.clear();
  width_ = height_ = 0;
  state_.clip.reset();
  for (State& s : stack_) s.clip.reset();
  return image;
}

// One byte per pixel, row by row, the layout that clipToMask expects from a bitmap of the same
// pixel size.
std::vector<std::uint8_t> GraphicsContext::alphaChannel() const {
  std::vector<std::uint8_t> out(static_cast<size_t>(width_) * height_);
  for (size_t i = 0; i < out.size(); ++i) out[i] = px_[i * 4 + 3];
  return out;
}

void beginImageContext(Size size, bool opaque, double scale) {
  auto& s = contexts();
  s.owned.push_back(std::make_unique<GraphicsContext>(size, opaque, scale));
  s.current.push_back(s.owned.back().get());
}

GraphicsContext* currentContext() {
  auto& s = contexts();
  return s.current.empty() ? nullptr : s.current.back();
}

// Gives nullptr when no context is current, and leaves the context on the stack; endImageContext
// removes it.
std::shared_ptr<Image> imageFromCurrentContext() {
  GraphicsContext* ctx = currentContext();
  return ctx ? ctx->image() : nullptr;
}

// Does nothing on an empty stack. The context is destroyed only if it is owned here; one that a
// caller pushed is merely taken off the stack.
void endImageContext() {
  auto& s = contexts();
  if (s.current.empty()) return;
  GraphicsContext* top = s.current.back();
  s.current.pop_back();
  auto it =
      std::find_if(s.owned.begin(), s.owned.end(), [&](const auto& p) { return p.get() == top; });
  if (it != s.owned.end()) s.owned.erase(it);
}

// Only a pointer is kept, so the context must outlive this object, and such scopes must nest with
// the begin and end calls: the destructor removes whatever is on top.
ScopedCurrentContext::ScopedCurrentContext(GraphicsContext& ctx) {
  contexts().current.push_back(&ctx);
}
ScopedCurrentContext::~ScopedCurrentContext() {
  auto& s = contexts();
  // The stack may already be empty, for example after a process reset has cleared it.
  if (!s.current.empty()) s.current.pop_back();
}

}  // namespace ui
