#pragma once
// The drawn part of a view, or a free-standing layer: geometry (bounds, position, anchor point,
// transform), look (background, corners, border, shadow, opacity, mask, contents image) and
// sublayers. A view's layer has the view as its delegate and holds the layers of its subviews
// among its sublayers. Rendering draws the tree into a GraphicsContext. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Object.h"
#include "platform/ui/Animation.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

namespace ui {

class GraphicsContext;
class Layer;

enum class ContentMode {
  ScaleToFill,
  ScaleAspectFit,
  ScaleAspectFill,
  Redraw,
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};

// Where content of a size is drawn within bounds under a content mode.
Rect rectForContentMode(ContentMode mode, Size content, const Rect& bounds);

// What draws a layer's own content (a view draws its layer).
class LayerDelegate {
 public:
  virtual ~LayerDelegate() = default;
  virtual void drawLayer(const Layer& layer, GraphicsContext& ctx) const = 0;
};

class Layer : public os::Object {
 public:
  Layer() = default;
  ~Layer() override;
  static std::shared_ptr<Layer> make() { return std::make_shared<Layer>(); }

  // Geometry. The frame is derived from bounds, position, anchor point and transform.
  Rect bounds() const { return bounds_; }
  void setBounds(const Rect& b) { bounds_ = b; }
  Point position() const { return position_; }
  void setPosition(Point p) { position_ = p; }
  Point anchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(Point p) {
    anchorPoint_ = p;
    frameOriginValid_ = false;
  }
  AffineTransform affineTransform() const { return transform_; }
  void setAffineTransform(const AffineTransform& t) { transform_ = t; }
  Rect frame() const;
  void setFrame(const Rect& f);
  // Maps a point in this layer's own coordinates to its superlayer's, and back.
  Point pointToSuperlayer(Point p) const;
  Point pointFromSuperlayer(Point p) const;

  // Look.
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color c) { backgroundColor_ = c; }
  double opacity() const { return opacity_; }
  void setOpacity(double o) { opacity_ = o; }
  bool isHidden() const { return hidden_; }
  void setHidden(bool h) { hidden_ = h; }
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool m) { masksToBounds_ = m; }
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double r) { cornerRadius_ = r; }
  unsigned maskedCorners() const { return maskedCorners_; }  // RectCorner bits
  void setMaskedCorners(unsigned c) { maskedCorners_ = c; }
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double w) { borderWidth_ = w; }
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color c) { borderColor_ = c; }
  Color shadowColor() const { return shadowColor_; }
  void setShadowColor(Color c) { shadowColor_ = c; }
  double shadowOpacity() const { return shadowOpacity_; }
  void setShadowOpacity(double o) { shadowOpacity_ = o; }
  Size shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(Size s) { shadowOffset_ = s; }
  double shadowRadius() const { return shadowRadius_; }
  void setShadowRadius(double r) { shadowRadius_ = r; }
  const std::optional<BezierPath>& shadowPath() const { return shadowPath_; }
  void setShadowPath(std::optional<BezierPath> p) { shadowPath_ = std::move(p); }
  // The mask's alpha limits what the layer shows; it lives in this layer's coordinates.
  std::shared_ptr<Layer> mask() const { return mask_; }
  void setMask(std::shared_ptr<Layer> m) { mask_ = std::move(m); }
  ImagePtr contents() const { return contents_; }
  void setContents(ImagePtr image) { contents_ = std::move(image); }
  ContentMode contentsGravity() const { return contentsGravity_; }
  void setContentsGravity(ContentMode g) { contentsGravity_ = g; }
  double contentsScale() const { return contentsScale_; }
  void setContentsScale(double s) { contentsScale_ = s; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  bool needsDisplay() const { return needsDisplay_; }
  void setNeedsDisplay() { needsDisplay_ = true; }
  void displayIfNeeded() { needsDisplay_ = false; }

  // Tree.
  const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
  Layer* superlayer() const { return superlayer_; }
  void addSublayer(std::shared_ptr<Layer> layer);
  void insertSublayer(std::shared_ptr<Layer> layer, size_t index);
  void insertSublayerAbove(std::shared_ptr<Layer> layer, const Layer* sibling);
  void insertSublayerBelow(std::shared_ptr<Layer> layer, const Layer* sibling);
  void removeFromSuperlayer();
  void removeAllSublayers();
  LayerDelegate* delegate() const { return delegate_; }
  void setDelegate(LayerDelegate* d) { delegate_ = d; }

  // Animations (records; see Animation.h). An empty key gets a generated one.
  void addAnimation(std::shared_ptr<Animation> animation, const std::string& key);
  std::shared_ptr<Animation> animationForKey(const std::string& key) const;
  std::vector<std::string> animationKeys() const;
  void removeAnimation(const std::string& key);
  void removeAllAnimations();

  // Draws this layer and its sublayers in its own coordinate space (position and transform are
  // not applied), as a render into a context does.
  void render(GraphicsContext& ctx) const;
  // What the layer itself draws, without its background and border: its contents, its
  // delegate's drawing and the sublayers that `include` accepts (all when it is empty), clipped
  // when it masks to bounds. For a tool that shows backgrounds, borders and child views itself.
  void renderContents(GraphicsContext& ctx,
                      const std::function<bool(const Layer&)>& include = nullptr) const;

 protected:
  // The layer's own content between background and sublayers; the base draws the contents image
  // and asks the delegate.
  virtual void drawContents(GraphicsContext& ctx) const;

 private:
  void renderAsSublayer(GraphicsContext& ctx) const;
  void stopAnimation(const std::string& key, bool finished);

  Rect bounds_;
  Point position_;
  // The origin last given to setFrame, returned as long as the geometry is unchanged, so that
  // frames read back exactly as set.
  Point frameOrigin_;
  Point framePosition_;
  Size frameSize_;
  bool frameOriginValid_ = false;
  Point anchorPoint_{0.5, 0.5};
  AffineTransform transform_;
  Color backgroundColor_;
  double opacity_ = 1;
  bool hidden_ = false;
  bool masksToBounds_ = false;
  double cornerRadius_ = 0;
  unsigned maskedCorners_ = AllCorners;
  double borderWidth_ = 0;
  Color borderColor_ = Color::black();
  Color shadowColor_ = Color::black();
  double shadowOpacity_ = 0;
  Size shadowOffset_{0, -3};
  double shadowRadius_ = 3;
  std::optional<BezierPath> shadowPath_;
  std::shared_ptr<Layer> mask_;
  ImagePtr contents_;
  ContentMode contentsGravity_ = ContentMode::ScaleToFill;
  double contentsScale_ = 1;
  std::string name_;
  bool needsDisplay_ = false;
  std::vector<std::shared_ptr<Layer>> sublayers_;
  Layer* superlayer_ = nullptr;
  LayerDelegate* delegate_ = nullptr;
  std::vector<std::pair<std::string, std::shared_ptr<Animation>>> animations_;
  unsigned generatedKeys_ = 0;
};

// A layer drawing a path with fill and stroke.
class ShapeLayer : public Layer {
 public:
  static std::shared_ptr<ShapeLayer> make() { return std::make_shared<ShapeLayer>(); }
  std::optional<BezierPath> path;
  Color fillColor = Color::black();
  bool evenOddFill = false;
  Color strokeColor;  // none: no stroke
  double lineWidth = 1;
  std::vector<double> lineDashPattern;
  double lineDashPhase = 0;
  LineCap lineCap = LineCap::Butt;
  LineJoin lineJoin = LineJoin::Miter;
  double strokeStart = 0;
  double strokeEnd = 1;

 protected:
  void drawContents(GraphicsContext& ctx) const override;
};

// A layer filled with an axial gradient, within its rounded corners; points are in the unit
// square of its bounds.
class GradientLayer : public Layer {
 public:
  static std::shared_ptr<GradientLayer> make() { return std::make_shared<GradientLayer>(); }
  std::vector<Color> colors;
  std::vector<double> locations;  // empty: evenly spread
  Point startPoint{0.5, 0};
  Point endPoint{0.5, 1};
  std::string type = "axial";

 protected:
  void drawContents(GraphicsContext& ctx) const override;
};

}  // namespace ui
