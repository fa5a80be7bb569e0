#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/InteractionHold.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/ViewValues.h"
#include "platform/ui/Window.h"

namespace ui {

View::View() : View(std::make_shared<Layer>()) {}

View::View(const Rect& frame) : View() {
  layer_->setFrame(frame);
}

View::View(std::shared_ptr<Layer> layer)
    : layer_(layer ? std::move(layer) : std::make_shared<Layer>()),
      handle_(std::make_shared<View*>(this)) {
  layer_->setDelegate(this);
}

View::~View() {
  dropAttachedValues(*this);
  *handle_ = nullptr;
  for (auto& s : subviews_) s->superview_ = nullptr;
  for (auto& r : recognizers_) r->setView(nullptr);
  layer_->setDelegate(nullptr);
}

// ---- Geometry ----

void View::setFrame(const Rect& frame) {
  Size old = bounds().size;
  Rect f = frame.standardized();
  const bool moves = f.origin.x != this->frame().origin.x || f.origin.y != this->frame().origin.y;
  if (moves) willChangeAnimatable("position");
  if (!(f.size == old)) willChangeAnimatable("bounds");
  layer_->setFrame(f);
  const bool resized = !(bounds().size == old);
  if (resized) {
    setNeedsLayout();
    resizeSubviews(old);
  } else if (moves) {
    // A move may change the safe areas inside (layoutPassReached).
    scheduleLayoutPass();
  }
  if ((resized || moves) && superview_) superview_->subviewFrameChanged(*this);
}

void View::setBounds(const Rect& b) {
  Size old = bounds().size;
  willChangeAnimatable("bounds");
  layer_->setBounds(b);
  if (!(b.size == old)) {
    setNeedsLayout();
    resizeSubviews(old);
  }
  // Children are placed in bounds coordinates: a new origin moves them.
  if (superview_) superview_->setNeedsLayout();
}

void View::setCenter(Point c) {
  willChangeAnimatable("position");
  layer_->setPosition(c);
  scheduleLayoutPass();  // a move may change the safe areas inside (layoutPassReached)
}

void View::setTransform(const AffineTransform& t) {
  willChangeAnimatable("transform");
  layer_->setAffineTransform(t);
}

void View::setAlpha(double alpha) {
  willChangeAnimatable("opacity");
  layer_->setOpacity(std::clamp(alpha, 0.0, 1.0));
}

void View::setHidden(bool hidden) {
  if (hidden == isHidden()) return;
  layer_->setHidden(hidden);
  if (hidden) {
    // A hidden view cannot stay first responder.
    Responder* first = Application::shared().firstResponder();
    for (View* v = dynamic_cast<View*>(first); v; v = v->superview_)
      if (v == this) {
        first->resignFirstResponder();
        break;
      }
  }
}

void View::setBackgroundColor(Color color) {
  willChangeAnimatable("backgroundColor");
  layer_->setBackgroundColor(color);
}

void View::setContentMode(ContentMode mode) {
  contentMode_ = mode;
}

Color View::tintColor() const {
  for (const View* v = this; v; v = v->superview_)
    if (v->tintColor_) return v->tintColor_;
  return Color::systemBlue();
}

void View::setTintColor(Color color) {
  tintColor_ = color;
  std::vector<View*> stack{this};
  while (!stack.empty()) {
    View* v = stack.back();
    stack.pop_back();
    v->tintColorDidChange();
    for (auto& s : v->subviews_)
      if (!s->tintColor_) stack.push_back(s.get());
  }
}

View* View::viewWithTag(long tag) const {
  return findView([tag](const View& v) { return v.tag() == tag; });
}

View* View::findView(const std::function<bool(const View&)>& match) const {
  if (match(*this)) return const_cast<View*>(this);
  for (auto& s : subviews_)
    if (View* found = s->findView(match)) return found;
  return nullptr;
}

// ---- Hierarchy ----

Window* View::window() const {
  const View* v = this;
  while (v->superview_) v = v->superview_;
  return v->isWindow_ ? static_cast<Window*>(const_cast<View*>(v)) : nullptr;
}

void View::addSubview(std::shared_ptr<View> view) {
  insertSubview(std::move(view), subviews_.size());
}

void View::insertSubview(std::shared_ptr<View> view, size_t index) {
  if (!view || view.get() == this || isDescendantOf(view.get())) return;
  // The touches on it end before it moves: their handlers may move it themselves, so where it
  // stands is read afterwards.
  if (view->superview_ != this)
    if (Window* leaving = view->window(); leaving && leaving != window())
      leaving->cancelTouchesIn(*view);
  bool reorder = view->superview_ == this;
  if (reorder) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    size_t from = static_cast<size_t>(it - subviews_.begin());
    subviews_.erase(it);
    if (index > from) --index;
  } else {
    Window* oldWindow = view->window();
    Window* newWindow = window();
    view->willMoveToSuperview(this);
    if (oldWindow != newWindow) view->propagateWindowChange(oldWindow, newWindow, view.get());
    if (view->superview_) view->detachFromSuperview();
  }
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<long>(index), view);
  view->superview_ = this;
  // Keep the layer order: above the layer of the subview below it, else at the bottom.
  if (index > 0)
    layer_->insertSublayerAbove(view->layer_, subviews_[index - 1]->layer_.get());
  else if (subviews_.size() > 1)
    layer_->insertSublayerBelow(view->layer_, subviews_[1]->layer_.get());
  else
    layer_->addSublayer(view->layer_);
  setNeedsLayout();
  if (reorder) return;
  view->needsLayout_ = true;
  if (Window* w = window()) {
    view->didMoveToWindowTree(w, view.get());
    // The focused input comes back into a window (a reloaded table's row): the bar over the
    // keyboard finds its neighbours again.
    if (auto* focused = dynamic_cast<View*>(Application::shared().firstResponder());
        focused && focused->isDescendantOf(view.get()))
      KeyboardManager::shared().refreshArrowsSoon();
  }
  view->didMoveToSuperview();
  didAddSubview(view.get());
}

void View::insertSubviewAbove(std::shared_ptr<View> view, const View* sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(),
                         [&](const auto& s) { return s.get() == sibling; });
  if (it == subviews_.end()) return addSubview(std::move(view));
  insertSubview(std::move(view), static_cast<size_t>(it - subviews_.begin()) + 1);
}

void View::insertSubviewBelow(std::shared_ptr<View> view, const View* sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(),
                         [&](const auto& s) { return s.get() == sibling; });
  if (it == subviews_.end()) return insertSubview(std::move(view), 0);
  insertSubview(std::move(view), static_cast<size_t>(it - subviews_.begin()));
}

void View::detachFromSuperview() {
  View* parent = superview_;
  if (!parent) return;
  parent->willRemoveSubview(this);
  auto it = std::find_if(parent->subviews_.begin(), parent->subviews_.end(),
                         [&](const auto& s) { return s.get() == this; });
  std::shared_ptr<View> keep;
  if (it != parent->subviews_.end()) {
    keep = *it;
    parent->subviews_.erase(it);
  }
  layer_->removeFromSuperlayer();
  superview_ = nullptr;
  parent->setNeedsLayout();
}

void View::removeFromSuperview() {
  if (!superview_) return;
  auto keep = superview_->subviewPtr(this);  // alive until the end of this call
  if (Window* w = window()) {
    // The touches on it end here, not as a tap after it comes back elsewhere.
    w->cancelTouchesIn(*this);
    if (!superview_) return;
  }
  Window* oldWindow = window();
  willMoveToSuperview(nullptr);
  if (oldWindow) propagateWindowChange(oldWindow, nullptr, this);
  // A first responder inside leaves with the view.
  if (oldWindow) {
    Responder* first = Application::shared().firstResponder();
    for (View* v = dynamic_cast<View*>(first); v; v = v->superview_)
      if (v == this) {
        first->resignFirstResponder();
        break;
      }
  }
  detachFromSuperview();
  // Constraints to views outside the removed subtree go with it.
  std::vector<const LayoutConstraint*> outside;
  for (auto& c : constraints_) {
    View* second = c->secondItem().get();
    if (c->secondItem().view && (!second || !second->isDescendantOf(this)))
      outside.push_back(c.get());
  }
  for (auto* c : outside) removeConstraint(c);
  if (oldWindow) didMoveToWindowTree(nullptr, this);
  didMoveToSuperview();
}

void View::propagateWindowChange(Window* oldWindow, Window* newWindow, const View* movingRoot) {
  (void)oldWindow;
  willMoveToWindow(newWindow);
  if (viewController_) viewController_->rootViewWillMoveToWindow(newWindow, movingRoot);
  for (auto& s : subviews_) s->propagateWindowChange(oldWindow, newWindow, movingRoot);
}

void View::didMoveToWindowTree(Window* window, const View* movingRoot) {
  didMoveToWindow();
  if (window && isFirstResponder()) KeyboardManager::shared().focusedInputDidMoveToWindow(*this);
  if (window && needsLayout_) window->scheduleLayoutPass();
  if (viewController_) viewController_->rootViewDidMoveToWindow();
  auto subs = subviews_;
  for (auto& s : subs) s->didMoveToWindowTree(window, movingRoot);
}

void View::bringSubviewToFront(const View* view) {
  auto keep = subviewPtr(view);
  if (keep) insertSubview(keep, subviews_.size());
}

void View::sendSubviewToBack(const View* view) {
  auto keep = subviewPtr(view);
  if (keep) insertSubview(keep, 0);
}

void View::exchangeSubviews(size_t i, size_t j) {
  if (i >= subviews_.size() || j >= subviews_.size() || i == j) return;
  std::swap(subviews_[i], subviews_[j]);
  for (auto& s : subviews_) layer_->addSublayer(s->layer_);  // re-stack in the new order
  setNeedsLayout();
}

bool View::isDescendantOf(const View* view) const {
  for (const View* v = this; v; v = v->superview_)
    if (v == view) return true;
  return false;
}

std::shared_ptr<View> View::subviewPtr(const View* view) const {
  for (auto& s : subviews_)
    if (s.get() == view) return s;
  return nullptr;
}

// ---- Coordinates ----

namespace {
// p in v's superview chain's space, up to `ancestor` (the root when null or not an ancestor).
Point upTo(const View* v, Point p, const View* ancestor) {
  for (; v != ancestor && v->superview(); v = v->superview()) p = v->layer().pointToSuperlayer(p);
  return p;
}
// p, given in `ancestor`'s space (the root's when null), in v's. `ancestor` must be one of v's.
Point downFrom(const View* v, Point p, const View* ancestor) {
  if (v == ancestor || !v->superview()) return p;
  return v->layer().pointFromSuperlayer(downFrom(v->superview(), p, ancestor));
}
Rect mapRect(const Rect& r, const std::function<Point(Point)>& f) {
  Point a = f({r.minX(), r.minY()}), b = f({r.maxX(), r.minY()}), c = f({r.minX(), r.maxY()}),
        d = f({r.maxX(), r.maxY()});
  double x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
  double y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
  return Rect(x0, y0, x1 - x0, y1 - y0);
}
}  // namespace

// Between a view and one of its ancestors only the views between them are visited: layout asks
// this for every view of a deep tree (safe areas), and a way through the root cost a screen
// most of its layout time.
Point View::convertPointTo(Point p, const View* other) const {
  if (other && !isDescendantOf(other)) return downFrom(other, upTo(this, p, nullptr), nullptr);
  return upTo(this, p, other);
}

Point View::convertPointFrom(Point p, const View* other) const {
  if (!other || isDescendantOf(other)) return downFrom(this, p, other);
  return other->convertPointTo(p, this);
}

Rect View::convertRectTo(const Rect& r, const View* other) const {
  return mapRect(r, [&](Point p) { return convertPointTo(p, other); });
}

Rect View::convertRectFrom(const Rect& r, const View* other) const {
  return mapRect(r, [&](Point p) { return convertPointFrom(p, other); });
}

// ---- Hit testing ----

View* View::hitTest(Point p, const Event* event) {
  if (isHidden() || !userInteractionEnabled_ || alpha() < 0.01) return nullptr;
  if (!pointInside(p, event)) return nullptr;
  // While it moves without allowing touches, the view and what it holds take none.
  if (isAnimatingWithoutInteraction(*this)) return nullptr;
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    View* s = it->get();
    Point q = s->layer().pointFromSuperlayer(p);
    if (View* hit = s->hitTest(q, event)) return hit;
  }
  return this;
}

bool View::pointInside(Point p, const Event*) const {
  return bounds().contains(p);
}

// ---- Layout ----

void View::setNeedsLayout() {
  needsLayout_ = true;
  scheduleLayoutPass();
}

void View::scheduleLayoutPass() {
  if (Window* w = window()) w->scheduleLayoutPass();
}

void View::layoutIfNeeded() {
  if (needsLayout_) {
    needsLayout_ = false;
    ViewController* vc = viewController_;
    if (vc) vc->viewWillLayoutSubviews();
    layoutSubviews();
    if (vc && viewController_ == vc) vc->viewDidLayoutSubviews();
  } else {
    layoutPassReached();
  }
  auto subs = subviews_;
  for (auto& s : subs)
    if (s->superview_ == this) s->layoutIfNeeded();
}

void View::layoutSubviews() {
  resolveSubviewConstraints();
}

Size View::sizeThatFits(Size) const {
  return bounds().size;
}

void View::sizeToFit() {
  Size s = sizeThatFits(bounds().size);
  Rect f = frame();
  setFrame(Rect(f.origin, s));
}

Size View::intrinsicContentSizeForWidth(double) const {
  return intrinsicContentSize();
}

void View::invalidateIntrinsicContentSize() {
  setNeedsConstraintLayout();
}

void View::setNeedsConstraintLayout() {
  // A view placed by constraints may take its size from this one's, and its superview from
  // it in turn: each is solved by its superview's pass, so every such ancestor is laid out
  // again, up to the first view whose frame no constraint sets.
  for (View* v = this; v->superview_; v = v->superview_) {
    v->superview_->setNeedsLayout();
    if (v->superview_->constraints_.empty()) break;
  }
  setNeedsLayout();
}

void View::resizeSubviews(Size old) {
  if (!autoresizesSubviews_) return;
  Size now = bounds().size;
  double dw = now.width - old.width, dh = now.height - old.height;
  if (dw == 0 && dh == 0) return;
  auto share = [](double delta, bool flexA, double a, bool flexB, double b, bool flexC, double c,
                  double out[3]) {
    double total = (flexA ? a : 0) + (flexB ? b : 0) + (flexC ? c : 0);
    int count = int(flexA) + int(flexB) + int(flexC);
    out[0] = out[1] = out[2] = 0;
    if (count == 0) return;
    if (total > 0) {
      if (flexA) out[0] = delta * a / total;
      if (flexB) out[1] = delta * b / total;
      if (flexC) out[2] = delta * c / total;
    } else {
      if (flexA) out[0] = delta / count;
      if (flexB) out[1] = delta / count;
      if (flexC) out[2] = delta / count;
    }
  };
  for (auto& s : subviews_) {
    unsigned m = s->autoresizingMask_;
    if (m == AutoresizingNone || !s->constraints_.empty()) continue;
    Rect f = s->frame();
    double h[3], v[3];
    share(dw, m & FlexibleLeftMargin, f.minX(), m & FlexibleWidth, f.width(),
          m & FlexibleRightMargin, old.width - f.maxX(), h);
    share(dh, m & FlexibleTopMargin, f.minY(), m & FlexibleHeight, f.height(),
          m & FlexibleBottomMargin, old.height - f.maxY(), v);
    s->setFrame(Rect(f.minX() + h[0], f.minY() + v[0], f.width() + h[1], f.height() + v[1]));
  }
}

EdgeInsets View::safeAreaInsets() const {
  EdgeInsets in;
  if (superview_) {
    // Only an edge where the superview has an unsafe strip (a bar, the status bar, the home
    // indicator) can make this view unsafe on that edge: a view beside its superview (a page of
    // a paging scroll view, a screen slid aside by a push) lies in no strip.
    EdgeInsets outer = superview_->safeAreaInsets();
    Rect superSafe = superview_->bounds().inset(outer);
    Rect mine = convertRectFrom(superSafe, superview_);
    Rect b = bounds();
    if (outer.top > 0) in.top = std::max(0.0, mine.minY() - b.minY());
    if (outer.left > 0) in.left = std::max(0.0, mine.minX() - b.minX());
    if (outer.bottom > 0) in.bottom = std::max(0.0, b.maxY() - mine.maxY());
    if (outer.right > 0) in.right = std::max(0.0, b.maxX() - mine.maxX());
  }
  if (viewController_) {
    EdgeInsets bars = viewController_->containerInsets();
    EdgeInsets extra = viewController_->additionalSafeAreaInsets();
    in.top = std::max(in.top, bars.top) + extra.top;
    in.left = std::max(in.left, bars.left) + extra.left;
    in.bottom = std::max(in.bottom, bars.bottom) + extra.bottom;
    in.right = std::max(in.right, bars.right) + extra.right;
  }
  return in;
}

// ---- Gestures ----

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
  if (!recognizer) return;
  if (View* old = recognizer->view()) old->removeGestureRecognizer(recognizer.get());
  recognizer->setView(this);
  recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(const GestureRecognizer* recognizer) {
  auto it = std::find_if(recognizers_.begin(), recognizers_.end(),
                         [&](const auto& r) { return r.get() == recognizer; });
  if (it == recognizers_.end()) return;
  (*it)->setView(nullptr);
  recognizers_.erase(it);
}

bool View::gestureRecognizerShouldBegin(GestureRecognizer&) {
  return true;
}

// ---- Drawing ----

void View::draw(GraphicsContext&, const Rect&) const {}

void View::drawLayer(const Layer&, GraphicsContext& ctx) const {
  ScopedCurrentContext current(ctx);
  draw(ctx, bounds());
}

std::shared_ptr<Image> View::snapshotImage(double scale) const {
  Rect b = bounds();
  GraphicsContext ctx(b.size, false, scale);
  ctx.translate(-b.minX(), -b.minY());
  layer_->render(ctx);
  return ctx.image();
}

Responder* View::nextResponder() const {
  if (viewController_) return viewController_;
  return superview_;
}

}  // namespace ui
