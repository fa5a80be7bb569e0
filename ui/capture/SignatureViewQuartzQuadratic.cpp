/*
 * Touches build up one path, and both the drawing on screen and the exported picture come from it.
 * The pan handler extends that path and remembers the latest touch point, a long press swaps in an
 * empty path, and each asks for a redraw. Export renders the layer off screen, crops the result to
 * the box of the path's points and stretches the crop.
 */
#include "ui/capture/SignatureViewQuartzQuadratic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GraphicsContext.h"

namespace {

constexpr double kLineWidth = 2.0;

// The path carries its own line width because draw strokes it with the path's own style. An erased
// pad starts from here too, so later strokes keep the width.
ui::BezierPath emptyPath() {
  ui::BezierPath path;
  path.lineWidth = kLineWidth;
  return path;
}

}  // namespace

SignatureViewQuartzQuadratic::SignatureViewQuartzQuadratic() {
  setUp();
}

SignatureViewQuartzQuadratic::SignatureViewQuartzQuadratic(const ui::Rect& frame)
    : ui::View(frame) {
  setUp();
}

SignatureViewQuartzQuadratic::~SignatureViewQuartzQuadratic() = default;

void SignatureViewQuartzQuadratic::setUp() {
  path_ = emptyPath();
  // The recognisers reach the view through a plain pointer: the view owns them.
  auto pan = std::make_shared<ui::PanGestureRecognizer>(
      [this](ui::GestureRecognizer& g) { this->pan(static_cast<ui::PanGestureRecognizer&>(g)); });
  pan->minimumNumberOfTouches = 1;
  pan->maximumNumberOfTouches = 1;
  addGestureRecognizer(pan);
  auto press = std::make_shared<ui::LongPressGestureRecognizer>([this](ui::GestureRecognizer& g) {
    // A long press goes through several states; acting on Began alone erases once per press.
    if (g.state() == ui::GestureState::Began) erase();
  });
  addGestureRecognizer(press);
  setBackgroundColor(PLColorFromHex("#f5f5f5"));
}

void SignatureViewQuartzQuadratic::pan(ui::PanGestureRecognizer& recognizer) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Point p = recognizer.locationIn(this);
  if (recognizer.state() == ui::GestureState::Began) {
    path_.moveTo(p);
  } else if (recognizer.state() == ui::GestureState::Changed) {
    // The previous sample is the control point and the midpoint is the end, so neighbouring curves
    // join smoothly. Samples (0,0), (10,0), (10,10) give a curve to (5,0) around (0,0), then one
    // to (10,5) around (10,0).
    const ui::Point q = previousPoint_;
    path_.quadCurveTo({(p.x + q.x) / 2, (p.y + q.y) / 2}, q);
  }
  // Stored on Began too, so the first curve of a stroke bends around its own start and not around
  // the end of the stroke before.
  previousPoint_ = p;
  setNeedsDisplay();
}

void SignatureViewQuartzQuadratic::erase() {
  OS_ASSERT_MAIN_THREAD();
  path_ = emptyPath();
  setNeedsDisplay();
}

void SignatureViewQuartzQuadratic::draw(ui::GraphicsContext& ctx, const ui::Rect&) const {
  if (path_.isEmpty()) return;
  ctx.saveState();
  ctx.setStrokeColor(ui::Color::black());
  ctx.strokePathWithOwnStyle(path_);
  ctx.restoreState();
}

ui::Rect SignatureViewQuartzQuadratic::pathPointsBounds() const {
  // The box starts inside out, so the first point sets all four sides. With no points minX stays
  // above maxX, and the result is an empty rectangle.
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -minX, maxY = -minX;
  for (const auto& e : path_.elements()) {
    int n = 0;
    switch (e.kind) {
      case ui::BezierPath::Element::Kind::Move:
      case ui::BezierPath::Element::Kind::Line:
        n = 1;
        break;
      case ui::BezierPath::Element::Kind::Quad:
        n = 2;
        break;
      case ui::BezierPath::Element::Kind::Cubic:
        n = 3;
        break;
      case ui::BezierPath::Element::Kind::Close:
        n = 0;
        break;
    }
    for (int i = 0; i < n; ++i) {
      minX = std::min(minX, e.p[i].x);
      minY = std::min(minY, e.p[i].y);
      maxX = std::max(maxX, e.p[i].x);
      maxY = std::max(maxY, e.p[i].y);
    }
  }
  if (minX > maxX) return {};
  return {minX, minY, maxX - minX, maxY - minY};
}

ui::ImagePtr SignatureViewQuartzQuadratic::image() {
  OS_ASSERT_MAIN_THREAD();
  if (path_.isEmpty()) return nullptr;
  // Must come before the render: the layer draws its background as well, and the grey would end up
  // in the picture.
  setBackgroundColor(ui::Color::clear());
  // At scale 1 a pixel equals a point, so the box measured in points can serve as the crop
  // rectangle.
  ui::GraphicsContext whole(bounds().size, false, 1);
  whole.translate(-bounds().minX(), -bounds().minY());
  layer().render(whole);
  const ui::Rect box = pathPointsBounds();
  auto cut = whole.image()->cropped(box);
  // A tap adds a lone point: a box without area holds no signature.
  if (!cut) return nullptr;
  const double w = box.width(), h = box.height();
  // The shorter side grows and the other is kept: 300 x 100 becomes 300 x 150, and 100 x 80
  // becomes 160 x 80.
  const ui::Size target = w > 2 * h ? ui::Size{w, w / 2} : ui::Size{2 * h, h};
  ui::GraphicsContext out(target, false, 1);
  out.drawImage(*cut, {0, 0, target.width, target.height});
  return out.image();
}
