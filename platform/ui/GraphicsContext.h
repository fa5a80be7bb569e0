#pragma once
// A bitmap drawing context: what an image context, a view's drawing and layer rendering draw
// into. Coordinates are points with the origin at the top left; the current transform maps them
// to pixels (scale included). Shapes are sampled at pixel centres without anti-aliasing, so
// results are exact and repeatable. A context serves one thread at a time, any thread (text
// included); the image-context stack below is the main thread's.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

namespace ui {

class Layer;

class GraphicsContext final {
 public:
  // A transparent (or, when opaque, black) bitmap of size x scale pixels, rounded up. A scale of
  // 0 takes the main screen's scale.
  GraphicsContext(Size size, bool opaque, double scale);
  GraphicsContext(const GraphicsContext&) = delete;
  GraphicsContext& operator=(const GraphicsContext&) = delete;

  Size size() const { return size_; }
  double scale() const { return scale_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

  void saveState();
  void restoreState();
  void translate(double x, double y);
  void scaleBy(double sx, double sy);
  void rotate(double radians);
  void concat(const AffineTransform& t);
  AffineTransform currentTransform() const { return state_.ctm; }  // points to pixels

  void setAlpha(double alpha) { state_.alpha = alpha; }
  double alpha() const { return state_.alpha; }
  void setFillColor(Color c) { state_.fill = c; }
  void setStrokeColor(Color c) { state_.stroke = c; }
  void setLineWidth(double w) { state_.lineWidth = w; }
  void setLineDash(std::vector<double> dash, double phase = 0) {
    state_.dash = std::move(dash);
    state_.dashPhase = phase;
  }
  void setLineCap(LineCap cap) { state_.cap = cap; }

  void fillRect(const Rect& r);
  void clearRect(const Rect& r);  // makes the pixels transparent
  void strokeRect(const Rect& r);
  void fillPath(const BezierPath& path);  // with the fill colour and the path's fill rule
  // With the stroke colour and the context's line width, cap and dash.
  void strokePath(const BezierPath& path);
  // Strokes with the path's own line width, cap and dash (a bezier path's own stroke).
  void strokePathWithOwnStyle(const BezierPath& path);
  void clipToRect(const Rect& r);
  void clipToPath(const BezierPath& path);
  // Narrows the clip by a mask of coverage values (0...255) of the bitmap's size.
  void clipToMask(const std::vector<std::uint8_t>& coverage);
  void drawImage(const Image& image, const Rect& rect, double alpha = 1.0);
  // Lays the text out (TextLayout.h) and draws each composed character's glyph from the text
  // face (GlyphOutline.h) at its font's size and weight, inside the advance the layout gives it,
  // in its colour; an attachment shows its image. A character the face lacks, or every one when
  // the face cannot be read, shows as a block filling most of its advance.
  void drawText(const AttributedString& text, const Rect& rect, const Font& font, Color color,
                TextAlignment alignment = TextAlignment::Left, int maxLines = 0,
                LineBreakMode mode = LineBreakMode::WordWrap);
  // Linear gradient between two points (in points) over the current clip.
  void drawLinearGradient(const std::vector<Color>& colors, const std::vector<double>& locations, Point start,
                          Point end);
  void renderLayer(const Layer& layer);

  // How many painting operations (fills, strokes, clears, images, gradients; a text counts its
  // glyphs) were carried out, whether or not they changed a pixel: a tool draws into a one-pixel
  // context to learn cheaply whether a view draws anything at all.
  std::uint64_t paintCount() const { return paints_; }
  // The box in device pixels, not cut to the bitmap's edges, inside which every painting
  // operation so far could have changed a pixel (bounded by the clip's box; a gradient reaches
  // all of it). A tool draws into a tiny context first to size the real one to where the drawing
  // lands, instead of making the pixels of a whole view that paints one small shape.
  struct Reach {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -std::numeric_limits<double>::infinity(), y1 = x1;
    bool empty() const { return !(x0 < x1 && y0 < y1); }
  };
  Reach paintedReach() const { return reach_; }

  // The pixels as an image with the context's scale.
  std::shared_ptr<Image> image() const;
  // The same, handing the pixels over instead of copying them: the context is left empty
  // (0 x 0 pixels), for a drawing that is done.
  std::shared_ptr<Image> takeImage();
  // Coverage of every pixel (alpha), for masks.
  std::vector<std::uint8_t> alphaChannel() const;

 private:
  struct State {
    AffineTransform ctm;
    double alpha = 1;
    Color fill = Color::black();
    Color stroke = Color::black();
    double lineWidth = 1;
    LineCap cap = LineCap::Butt;
    std::vector<double> dash;
    double dashPhase = 0;
    std::shared_ptr<std::vector<std::uint8_t>> clip;  // nullptr: no clip
    Reach clipBox{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  };
  // Widens the painted reach by `box` (device pixels) inside the clip's box.
  void reach(const Reach& box);
  static Reach boxOf(const std::vector<std::vector<Point>>& polys);
  void blendPixel(int x, int y, Color c, double coverage);
  // One composed character's glyph with the fill colour, `width` wide from x; false when the
  // face has no glyph for it.
  bool drawGlyphs(const std::vector<char32_t>& cps, bool bold, double x, double width,
                  double baseline, double size);
  // The pixels a rasterisation wrote to, inclusive; empty when it wrote none.
  struct PixelBox {
    int x0 = std::numeric_limits<int>::max(), y0 = std::numeric_limits<int>::max(), x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0 || y1 < y0; }
  };
  // Blends the scratch mask's coverage inside `box` and zeroes it there again.
  void fillCoverage(Color c, double alpha, const PixelBox& box);
  // The bitmap-sized scratch mask, all zero between painting operations.
  std::vector<std::uint8_t>& scratchMask();
  // Rasterises device-space polygons into a coverage mask (nonzero or even-odd), widening `box`
  // by the pixels it writes.
  void rasterize(const std::vector<std::vector<Point>>& polys, bool evenOdd, std::vector<std::uint8_t>& mask,
                 PixelBox* box = nullptr) const;
  std::vector<std::vector<Point>> devicePolygons(const BezierPath& path) const;
  void stroke(const BezierPath& path, double width, LineCap cap, const std::vector<double>& dash, double phase,
              Color color);

  Size size_;
  double scale_;
  int width_;
  int height_;
  std::vector<std::uint8_t> px_;
  State state_;
  std::vector<State> stack_;
  std::uint64_t paints_ = 0;
  Reach reach_;
  std::vector<std::uint8_t> scratch_;
};

// The platform's image-context stack: drawing code that asks for the current context gets the
// innermost one begun and not yet ended.
void beginImageContext(Size size, bool opaque, double scale);
GraphicsContext* currentContext();
std::shared_ptr<Image> imageFromCurrentContext();
void endImageContext();
// Makes an existing context current while a view or layer draws into it.
class ScopedCurrentContext {
 public:
  explicit ScopedCurrentContext(GraphicsContext& ctx);
  ~ScopedCurrentContext();
  ScopedCurrentContext(const ScopedCurrentContext&) = delete;
  ScopedCurrentContext& operator=(const ScopedCurrentContext&) = delete;
};

}  // namespace ui
