#include "platform/ui/Layer.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/GraphicsContext.h"

namespace ui {

double Animation::activeDuration() const {
  if (std::isinf(repeatCount)) return repeatCount;
  double once = duration * (autoreverses ? 2 : 1);
  double count = repeatCount > 0 ? repeatCount : 1;
  return once * count / (speed > 0 ? speed : 1);
}

Rect rectForContentMode(ContentMode mode, Size content, const Rect& b) {
  double w = content.width, h = content.height;
  switch (mode) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw:
      return b;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
      if (w <= 0 || h <= 0) return b;
      double sx = b.width() / w, sy = b.height() / h;
      double s = mode == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
      return Rect(b.midX() - w * s / 2, b.midY() - h * s / 2, w * s, h * s);
    }
    case ContentMode::Center: return Rect(b.midX() - w / 2, b.midY() - h / 2, w, h);
    case ContentMode::Top: return Rect(b.midX() - w / 2, b.minY(), w, h);
    case ContentMode::Bottom: return Rect(b.midX() - w / 2, b.maxY() - h, w, h);
    case ContentMode::Left: return Rect(b.minX(), b.midY() - h / 2, w, h);
    case ContentMode::Right: return Rect(b.maxX() - w, b.midY() - h / 2, w, h);
    case ContentMode::TopLeft: return Rect(b.minX(), b.minY(), w, h);
    case ContentMode::TopRight: return Rect(b.maxX() - w, b.minY(), w, h);
    case ContentMode::BottomLeft: return Rect(b.minX(), b.maxY() - h, w, h);
    case ContentMode::BottomRight: return Rect(b.maxX() - w, b.maxY() - h, w, h);
  }
  return b;
}

Layer::~Layer() {
  for (auto& s : sublayers_) s->superlayer_ = nullptr;
  // Animations still attached end unfinished, as when a layer goes away mid-animation.
  auto pending = std::move(animations_);
  for (auto& [key, anim] : pending)
    if (anim->didStop) anim->didStop(false);
}

Rect Layer::frame() const {
  if (frameOriginValid_ && transform_.isIdentity() && position_ == framePosition_ && bounds_.size == frameSize_)
    return Rect(frameOrigin_, bounds_.size);
  Rect local(-anchorPoint_.x * bounds_.width(), -anchorPoint_.y * bounds_.height(), bounds_.width(), bounds_.height());
  Rect r = transform_.isIdentity() ? local : transform_.apply(local);
  return r.offsetBy(position_.x, position_.y);
}

void Layer::setFrame(const Rect& f) {
  Rect s = f.standardized();
  if (transform_.isIdentity()) {
    bounds_.size = s.size;
  }
  position_ = {s.minX() + anchorPoint_.x * s.width(), s.minY() + anchorPoint_.y * s.height()};
  frameOrigin_ = s.origin;
  framePosition_ = position_;
  frameSize_ = bounds_.size;
  frameOriginValid_ = transform_.isIdentity();
}

Point Layer::pointToSuperlayer(Point p) const {
  Point q{p.x - bounds_.minX() - anchorPoint_.x * bounds_.width(), p.y - bounds_.minY() - anchorPoint_.y * bounds_.height()};
  return transform_.apply(q) + position_;
}

Point Layer::pointFromSuperlayer(Point p) const {
  Point q = transform_.inverted().apply(p - position_);
  return {q.x + bounds_.minX() + anchorPoint_.x * bounds_.width(), q.y + bounds_.minY() + anchorPoint_.y * bounds_.height()};
}

void Layer::addSublayer(std::shared_ptr<Layer> layer) { insertSublayer(std::move(layer), sublayers_.size()); }

void Layer::insertSublayer(std::shared_ptr<Layer> layer, size_t index) {
  if (!layer || layer.get() == this) return;
  auto keep = layer;  // survives its removal from the old superlayer
  keep->removeFromSuperlayer();
  index = std::min(index, sublayers_.size());
  sublayers_.insert(sublayers_.begin() + static_cast<long>(index), keep);
  keep->superlayer_ = this;
}

void Layer::insertSublayerAbove(std::shared_ptr<Layer> layer, const Layer* sibling) {
  auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const auto& l) { return l.get() == sibling; });
  if (it == sublayers_.end() || layer.get() == sibling) {
    addSublayer(std::move(layer));
    return;
  }
  if (layer.get() == it->get()) return;
  auto keep = layer;
  keep->removeFromSuperlayer();
  it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const auto& l) { return l.get() == sibling; });
  sublayers_.insert(it + 1, keep);
  keep->superlayer_ = this;
}

void Layer::insertSublayerBelow(std::shared_ptr<Layer> layer, const Layer* sibling) {
  auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const auto& l) { return l.get() == sibling; });
  if (it == sublayers_.end() || layer.get() == sibling) {
    insertSublayer(std::move(layer), 0);
    return;
  }
  auto keep = layer;
  keep->removeFromSuperlayer();
  it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const auto& l) { return l.get() == sibling; });
  sublayers_.insert(it, keep);
  keep->superlayer_ = this;
}

void Layer::removeFromSuperlayer() {
  Layer* parent = superlayer_;
  if (!parent) return;
  superlayer_ = nullptr;
  auto& list = parent->sublayers_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& l) { return l.get() == this; });
  if (it != list.end()) list.erase(it);  // may destroy this layer: nothing follows
}

void Layer::removeAllSublayers() {
  auto list = std::move(sublayers_);
  sublayers_.clear();
  for (auto& l : list) l->superlayer_ = nullptr;
}

void Layer::addAnimation(std::shared_ptr<Animation> animation, const std::string& keyIn) {
  if (!animation) return;
  std::string key = keyIn.empty() ? "animation-" + std::to_string(++generatedKeys_) : keyIn;
  removeAnimation(key);
  animations_.emplace_back(key, animation);
  if (animation->didStart) animation->didStart();
  double end = animation->beginOffset + animation->activeDuration();
  if (std::isinf(end)) return;
  std::weak_ptr<Layer> weak = std::static_pointer_cast<Layer>(weak_from_this().lock());
  std::weak_ptr<Animation> weakAnim = animation;
  if (weak.expired()) return;
  os::MainQueue::after(std::max(end, 0.0), [weak, weakAnim, key] {
    auto layer = weak.lock();
    auto anim = weakAnim.lock();
    if (!layer || !anim || layer->animationForKey(key) != anim) return;
    layer->stopAnimation(key, true);
  });
}

void Layer::stopAnimation(const std::string& key, bool finished) {
  auto it = std::find_if(animations_.begin(), animations_.end(), [&](const auto& p) { return p.first == key; });
  if (it == animations_.end()) return;
  auto anim = it->second;
  if (!finished || anim->removedOnCompletion) animations_.erase(it);
  if (anim->didStop) anim->didStop(finished);
}

std::shared_ptr<Animation> Layer::animationForKey(const std::string& key) const {
  for (const auto& [k, a] : animations_)
    if (k == key) return a;
  return nullptr;
}

std::vector<std::string> Layer::animationKeys() const {
  std::vector<std::string> keys;
  for (const auto& p : animations_) keys.push_back(p.first);
  return keys;
}

void Layer::removeAnimation(const std::string& key) { stopAnimation(key, false); }

void Layer::removeAllAnimations() {
  while (!animations_.empty()) stopAnimation(animations_.front().first, false);
}

void Layer::render(GraphicsContext& ctx) const {
  if (hidden_ || opacity_ <= 0) return;
  ctx.saveState();
  ctx.setAlpha(ctx.alpha() * opacity_);
  Rect b = bounds_;
  BezierPath outline = cornerRadius_ > 0 ? BezierPath::roundedRect(b, maskedCorners_, {cornerRadius_, cornerRadius_})
                                          : BezierPath::rect(b);
  if (mask_) {
    GraphicsContext maskCtx(ctx.size(), false, ctx.scale());
    maskCtx.concat(ctx.currentTransform().concat(AffineTransform::scale(1 / ctx.scale(), 1 / ctx.scale())));
    mask_->renderAsSublayer(maskCtx);
    ctx.clipToMask(maskCtx.alphaChannel());
  }
  if (masksToBounds_) ctx.clipToPath(outline);
  if (backgroundColor_.patternImage() || (backgroundColor_ && backgroundColor_.alpha() > 0)) {
    ctx.setFillColor(backgroundColor_);
    ctx.fillPath(outline);
  }
  drawContents(ctx);
  for (const auto& s : sublayers_) s->renderAsSublayer(ctx);
  if (borderWidth_ > 0 && borderColor_) {
    double h = borderWidth_ / 2;
    Rect inner = b.insetBy(h, h);
    if (!inner.isNull()) {
      BezierPath border = cornerRadius_ > 0
                              ? BezierPath::roundedRect(inner, maskedCorners_, {std::max(cornerRadius_ - h, 0.0), std::max(cornerRadius_ - h, 0.0)})
                              : BezierPath::rect(inner);
      ctx.setStrokeColor(borderColor_);
      ctx.setLineWidth(borderWidth_);
      ctx.setLineDash({});
      ctx.strokePath(border);
    }
  }
  ctx.restoreState();
}

void Layer::renderContents(GraphicsContext& ctx, const std::function<bool(const Layer&)>& include) const {
  if (hidden_ || opacity_ <= 0) return;
  ctx.saveState();
  if (masksToBounds_)
    ctx.clipToPath(cornerRadius_ > 0 ? BezierPath::roundedRect(bounds_, maskedCorners_, {cornerRadius_, cornerRadius_})
                                     : BezierPath::rect(bounds_));
  drawContents(ctx);
  for (const auto& s : sublayers_)
    if (!include || include(*s)) s->renderAsSublayer(ctx);
  ctx.restoreState();
}

void Layer::renderAsSublayer(GraphicsContext& ctx) const {
  ctx.saveState();
  ctx.translate(position_.x, position_.y);
  ctx.concat(transform_);
  ctx.translate(-anchorPoint_.x * bounds_.width() - bounds_.minX(), -anchorPoint_.y * bounds_.height() - bounds_.minY());
  render(ctx);
  ctx.restoreState();
}

void Layer::drawContents(GraphicsContext& ctx) const {
  if (contents_) ctx.drawImage(*contents_, rectForContentMode(contentsGravity_, contents_->size(), bounds_));
  if (delegate_) delegate_->drawLayer(*this, ctx);
}

void ShapeLayer::drawContents(GraphicsContext& ctx) const {
  Layer::drawContents(ctx);
  if (!path) return;
  if (fillColor && fillColor.alpha() > 0) {
    BezierPath p = *path;
    p.usesEvenOddFillRule = evenOddFill;
    ctx.setFillColor(fillColor);
    ctx.fillPath(p);
  }
  if (strokeColor && lineWidth > 0 && strokeEnd > strokeStart) {
    ctx.setStrokeColor(strokeColor);
    ctx.setLineWidth(lineWidth);
    ctx.setLineCap(lineCap);
    std::vector<double> dash = lineDashPattern;
    double phase = lineDashPhase;
    if (dash.empty() && (strokeStart > 0 || strokeEnd < 1)) {
      // A partly drawn stroke: one dash over the drawn fraction, from strokeStart to strokeEnd.
      double length = 0;
      for (const auto& poly : path->flatten())
        for (size_t i = 1; i < poly.points.size(); ++i)
          length += std::hypot(poly.points[i].x - poly.points[i - 1].x, poly.points[i].y - poly.points[i - 1].y);
      const double start = std::clamp(strokeStart, 0.0, 1.0);
      const double end = std::clamp(strokeEnd, start, 1.0);
      dash = {0, length * start, length * (end - start), length + 1};
      phase = 0;
    }
    ctx.setLineDash(dash, phase);
    ctx.strokePath(*path);
  }
}

void GradientLayer::drawContents(GraphicsContext& ctx) const {
  Layer::drawContents(ctx);
  if (colors.empty()) return;
  Rect b = bounds();
  ctx.saveState();
  // The gradient fills the layer's shape, as a background colour does: rounded corners included.
  if (cornerRadius() > 0)
    ctx.clipToPath(BezierPath::roundedRect(b, maskedCorners(), {cornerRadius(), cornerRadius()}));
  else
    ctx.clipToRect(b);
  ctx.drawLinearGradient(colors, locations, {b.minX() + startPoint.x * b.width(), b.minY() + startPoint.y * b.height()},
                         {b.minX() + endPoint.x * b.width(), b.minY() + endPoint.y * b.height()});
  ctx.restoreState();
}

}  // namespace ui
