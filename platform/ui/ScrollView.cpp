#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/os/RunLoop.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {
// Below this release speed (points per millisecond) a paging view goes to the nearest page.
constexpr double kPagingFlickSpeed = 0.1;

// Whether a left-edge swipe above the view (a navigation controller's way back) may still take
// the touches: its recogniser waits for them and its delegate lets it begin.
bool leftEdgeSwipeAbove(const View& view) {
  for (const View* v = view.superview(); v; v = v->superview())
    for (const auto& r : v->gestureRecognizers()) {
      auto* edge = dynamic_cast<const ScreenEdgePanGestureRecognizer*>(r.get());
      if (!edge || !edge->isEnabled() || !(edge->edges & EdgeLeft) ||
          edge->state() != GestureState::Possible)
        continue;
      auto d = edge->delegate().lock();
      if (!d || d->gestureRecognizerShouldBegin(*r)) return true;
    }
  return false;
}
}  // namespace

ScrollView::ScrollView() : ScrollView(Rect()) {}

ScrollView::ScrollView(const Rect& frame) : View(frame) {
  setClipsToBounds(true);
  pan_ = std::make_shared<PanGestureRecognizer>();
  pan_->addTarget([this](GestureRecognizer&) { handlePan(); }, this);
  // A finger that moves first scrolls, and the content never acts on its touch.
  pan_->setTouchesBeganDelay(kContentTouchDelay);
  addGestureRecognizer(pan_);
}

ScrollView::~ScrollView() {
  leaveTracking();
  if (header_) header_->detachFromScrollView();
  if (footer_) footer_->detachFromScrollView();
}

template <typename F>
void ScrollView::notifyObservers(F&& f) {
  auto list = observers_;
  for (ScrollViewObserver* o : list)
    if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) f(*o);
}

void ScrollView::addObserver(ScrollViewObserver* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void ScrollView::removeObserver(ScrollViewObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// ---- Offset, size and insets ----

void ScrollView::setBounds(const Rect& b) {
  Point old = bounds().origin;
  const Size oldSize = bounds().size;
  View::setBounds(b);
  if (!(old == b.origin)) {
    setNeedsLayout();
    auto keep = weak_from_this().lock();
    if (auto d = delegate_.lock()) d->scrollViewDidScroll(*this);
    notifyObservers([&](ScrollViewObserver& o) { o.scrollViewContentOffsetDidChange(*this); });
    contentOffsetDidChange();
  }
  if (!(oldSize == b.size)) restInsideContent();
}

void ScrollView::setFrame(const Rect& frame) {
  const Size old = bounds().size;
  View::setFrame(frame);
  if (!(old == bounds().size)) restInsideContent();
}

void ScrollView::setContentOffset(Point offset) {
  stopScrollAnimation();
  setBounds(Rect(offset, bounds().size));
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  if (!animated || offset == contentOffset()) return setContentOffset(offset);
  stopScrollAnimation();
  scrollAnimation_ = {contentOffset(), offset, ++scrollAnimationGeneration_};
  // Every frame of the glide is set on the clock from the start, so that the last lands exactly
  // when the animation ends.
  auto weak = weak_from_this();
  for (int frame = 1; frame <= kScrollAnimationFrames; ++frame)
    os::MainQueue::after(kScrollAnimationDuration * frame / kScrollAnimationFrames,
                         [weak, generation = scrollAnimation_.generation, frame] {
                           if (auto self = std::static_pointer_cast<ScrollView>(weak.lock()))
                             self->stepScrollAnimation(generation, frame);
                         });
}

void ScrollView::stepScrollAnimation(unsigned generation, int frame) {
  if (generation != scrollAnimationGeneration_ || !scrollAnimation_.generation) return;
  auto keep = weak_from_this().lock();
  const bool last = frame == kScrollAnimationFrames;
  if (last) scrollAnimation_.generation = 0;
  // Ease in and out, as a phone's scrolling animation does.
  double t = double(frame) / kScrollAnimationFrames;
  double k = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  Point from = scrollAnimation_.from, to = scrollAnimation_.to;
  setBounds(Rect(last ? to : Point{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k},
                 bounds().size));
  if (!last) return;
  if (auto d = delegate_.lock()) d->scrollViewDidEndScrollingAnimation(*this);
}

void ScrollView::stopScrollAnimation() {
  scrollAnimation_.generation = 0;
}

void ScrollView::setContentSize(Size size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  setNeedsLayout();
  notifyObservers([&](ScrollViewObserver& o) { o.scrollViewContentSizeDidChange(*this); });
  restInsideContent();
}

void ScrollView::restInsideContent() {
  // A finger, a deceleration or a glide may take the content past its end for a moment; at rest
  // the content that shrank (a list reloaded shorter) or the view that grew pulls the offset back
  // to the end, as a phone does. The end is taken with the insets the offset already follows: a
  // safe-area change still on its way moves the offset itself (updateAdjustedInset).
  if (dragging_ || tracking_ || decelerating_ || scrollAnimation_.generation) return;
  const EdgeInsets in = lastAdjustedInset_;
  const Point at = contentOffset();
  const Point max{std::max(-in.left, contentSize_.width + in.right - bounds().width()),
                  std::max(-in.top, contentSize_.height + in.bottom - bounds().height())};
  if (at.x <= max.x && at.y <= max.y) return;
  setContentOffset({std::min(at.x, max.x), std::min(at.y, max.y)});
}

void ScrollView::setContentInset(const EdgeInsets& inset) {
  if (inset == contentInset_) return;
  contentInset_ = inset;
  // An inset set by hand does not move the content; only safe-area changes do (layoutSubviews).
  lastAdjustedInset_ = adjustedContentInset();
  if (auto d = delegate_.lock()) d->scrollViewDidChangeAdjustedContentInset(*this);
  setNeedsLayout();
}

void ScrollView::setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior b) {
  insetBehavior_ = b;
  setNeedsLayout();
}

bool ScrollView::scrollsHorizontally() const {
  if (alwaysBounceHorizontal_) return true;
  EdgeInsets in = contentInset_;
  return contentSize_.width + in.left + in.right > bounds().width();
}

bool ScrollView::scrollsVertically() const {
  if (alwaysBounceVertical_) return true;
  EdgeInsets in = contentInset_;
  return contentSize_.height + in.top + in.bottom > bounds().height();
}

EdgeInsets ScrollView::adjustedContentInset() const {
  EdgeInsets in = contentInset_;
  if (insetBehavior_ == ScrollViewContentInsetAdjustmentBehavior::Never) return in;
  EdgeInsets safe = safeAreaInsets();
  bool vertical = true, horizontal = true;
  if (insetBehavior_ != ScrollViewContentInsetAdjustmentBehavior::Always) {
    vertical = scrollsVertically();
    horizontal = scrollsHorizontally();
    if (insetBehavior_ == ScrollViewContentInsetAdjustmentBehavior::Automatic && !vertical) {
      // A screen's scroll view inside a navigation or tab controller always clears the bars. A
      // scroll view nested in another (a list inside a table's cell) is not the screen's: the
      // walk stops at the first enclosing scroll view, which clears the bars for it.
      for (const View* v = this; v && !vertical; v = v->superview()) {
        if (v != this && dynamic_cast<const ScrollView*>(v)) break;
        if (ViewController* vc = v->viewController())
          vertical = vc->navigationController() != nullptr || vc->tabBarController() != nullptr;
      }
    }
  }
  if (vertical) {
    in.top += safe.top;
    in.bottom += safe.bottom;
  }
  if (horizontal) {
    in.left += safe.left;
    in.right += safe.right;
  }
  return in;
}

Point ScrollView::minimumContentOffset() const {
  EdgeInsets in = adjustedContentInset();
  return {-in.left, -in.top};
}

Point ScrollView::maximumContentOffset() const {
  EdgeInsets in = adjustedContentInset();
  Point min = minimumContentOffset();
  return {std::max(min.x, contentSize_.width + in.right - bounds().width()),
          std::max(min.y, contentSize_.height + in.bottom - bounds().height())};
}

Point ScrollView::clampedOffset(Point p) const {
  Point min = minimumContentOffset(), max = maximumContentOffset();
  return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)};
}

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
  EdgeInsets in = adjustedContentInset();
  Point o = contentOffset();
  Size s = bounds().size;
  auto axis = [](double offset, double lead, double trail, double length, double minEdge,
                 double maxEdge) {
    // A rectangle taller than the visible part shows its top.
    if (maxEdge > offset + length - trail) offset = maxEdge - (length - trail);
    if (minEdge < offset + lead) offset = minEdge - lead;
    return offset;
  };
  o.x = axis(o.x, in.left, in.right, s.width, rect.minX(), rect.maxX());
  o.y = axis(o.y, in.top, in.bottom, s.height, rect.minY(), rect.maxY());
  setContentOffset(clampedOffset(o), animated);
}

void ScrollView::setScrollEnabled(bool on) {
  scrollEnabled_ = on;
  pan_->setEnabled(on);
}

void ScrollView::setDelaysContentTouches(bool on) {
  delaysContentTouches_ = on;
  pan_->setTouchesBeganDelay(on ? kContentTouchDelay : 0);
}

void ScrollView::setCanCancelContentTouches(bool on) {
  canCancelContentTouches_ = on;
  pan_->setCancelsTouchesInView(on);
}

// ---- Layout ----

std::optional<Rect> ScrollView::subviewConstraintRect(const LayoutConstraint& c) const {
  // Constraints between the scroll view and its content read the content area: leading and top
  // edges place the content at its origin, trailing and bottom edges give the content size
  // (taken after the pass), sizes and centres read the visible frame.
  switch (c.secondAttribute()) {
    case LayoutAttribute::Right:
    case LayoutAttribute::Trailing:
    case LayoutAttribute::Bottom:
      return std::nullopt;
    default:
      return Rect(Point{}, bounds().size);
  }
}

void ScrollView::layoutSubviews() {
  View::layoutSubviews();
  // The content size that trailing and bottom edge constraints of the subviews ask for.
  std::optional<double> width, height;
  for (auto& s : subviews())
    for (auto& c : s->constraints()) {
      if (!c->isActive() || c->secondItem().get() != this || c->secondItem().safeArea) continue;
      Rect f = s->frame();
      auto a = c->firstAttribute(), b = c->secondAttribute();
      if ((b == LayoutAttribute::Right || b == LayoutAttribute::Trailing) &&
          (a == LayoutAttribute::Right || a == LayoutAttribute::Trailing))
        width = std::max(width.value_or(0), f.maxX() - c->constant());
      if (b == LayoutAttribute::Bottom && a == LayoutAttribute::Bottom)
        height = std::max(height.value_or(0), f.maxY() - c->constant());
    }
  if (width || height)
    setContentSize({width.value_or(contentSize_.width), height.value_or(contentSize_.height)});
  updateAdjustedInset();
  notifyObservers([&](ScrollViewObserver& o) { o.scrollViewDidLayoutSubviews(*this); });
}

void ScrollView::updateAdjustedInset() {
  EdgeInsets now = adjustedContentInset();
  if (now == lastAdjustedInset_) return;
  EdgeInsets old = lastAdjustedInset_;
  lastAdjustedInset_ = now;
  // Content resting at its top or left edge stays there when the safe area changes.
  Point o = contentOffset();
  if (!dragging_) {
    if (o.y == -old.top) o.y = -now.top;
    if (o.x == -old.left) o.x = -now.left;
  }
  if (!(o == contentOffset())) setContentOffset(o);
  if (auto d = delegate_.lock()) d->scrollViewDidChangeAdjustedContentInset(*this);
}

// ---- Dragging ----

bool ScrollView::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
  if (&recognizer != pan_.get()) return View::gestureRecognizerShouldBegin(recognizer);
  if (!scrollEnabled_) return false;
  // A drag across an axis the content does not scroll in is left to an enclosing scroll view.
  Point t = pan_->translationIn(nullptr);
  if (std::fabs(t.x) <= std::fabs(t.y)) return scrollsVertically();
  if (!scrollsHorizontally()) return false;
  // At the left end, a rightward drag from the window's left edge is the edge swipe's (going
  // back), not a bounce of the content.
  const Point start = pan_->locationIn(nullptr) - t;
  const Window* w = window();
  if (t.x > 0 && w && start.x <= w->bounds().minX() + ScreenEdgePanGestureRecognizer::kEdgeWidth &&
      contentOffset().x <= minimumContentOffset().x + 1e-9 && leftEdgeSwipeAbove(*this))
    return false;
  return true;
}

void ScrollView::enterTracking() {
  if (inTrackingMode_) return;
  os::RunLoop::main().pushMode(os::RunLoopMode::Tracking);
  inTrackingMode_ = true;
}

void ScrollView::leaveTracking() {
  if (!inTrackingMode_) return;
  inTrackingMode_ = false;
  os::RunLoop::main().popMode();
}

void ScrollView::handlePan() {
  auto keep = weak_from_this().lock();
  GestureState state = pan_->state();
  if (state == GestureState::Began) {
    if (decelerating_) {
      decelerating_ = false;
      ++decelerationGeneration_;
    }
    if (keyboardDismissMode_ != ScrollViewKeyboardDismissMode::None)
      if (Window* w = window()) w->endEditing(true);
    stopScrollAnimation();
    tracking_ = dragging_ = true;
    dragStartOffset_ = contentOffset();
    enterTracking();
    if (auto d = delegate_.lock()) d->scrollViewWillBeginDragging(*this);
    notifyObservers([&](ScrollViewObserver& o) { o.scrollViewPanStateDidChange(*this, state); });
  }
  if (state == GestureState::Began || state == GestureState::Changed) {
    Point t = pan_->translationIn(this);
    Point p = dragStartOffset_;
    if (scrollsHorizontally()) p.x -= t.x;
    if (scrollsVertically()) p.y -= t.y;
    if (!bounces_) p = clampedOffset(p);
    setContentOffset(p);
    return;
  }
  if (state == GestureState::Ended || state == GestureState::Cancelled) endDrag(state);
}

bool ScrollView::scrollWheel(Point, Point delta) {
  if (!scrollEnabled_) return false;
  Point lo = minimumContentOffset(), hi = maximumContentOffset(), at = contentOffset();
  Point to{std::clamp(at.x + delta.x, lo.x, std::max(lo.x, hi.x)),
           std::clamp(at.y + delta.y, lo.y, std::max(lo.y, hi.y))};
  if (to == at) return false;
  setContentOffset(to);
  return true;
}

Point ScrollView::pagedTarget(Point offset, Point velocity) const {
  auto axis = [](double now, double start, double page, double v) {
    if (page <= 0) return now;
    double startPage = std::round(start / page);
    if (v > kPagingFlickSpeed) return (startPage + 1) * page;
    if (v < -kPagingFlickSpeed) return (startPage - 1) * page;
    return std::round(now / page) * page;
  };
  Size s = bounds().size;
  return {axis(offset.x, dragStartOffset_.x, s.width, velocity.x),
          axis(offset.y, dragStartOffset_.y, s.height, velocity.y)};
}

void ScrollView::endDrag(GestureState state) {
  // The pan reports the finger's velocity in points per second; the delegate gets the offset's
  // in points per millisecond.
  Point finger = state == GestureState::Ended ? pan_->velocityIn(this) : Point{};
  Point v{scrollsHorizontally() ? -finger.x / 1000 : 0, scrollsVertically() ? -finger.y / 1000 : 0};
  notifyObservers([&](ScrollViewObserver& o) { o.scrollViewPanStateDidChange(*this, state); });
  Point offset = contentOffset();
  Point target;
  if (pagingEnabled_) {
    target = pagedTarget(offset, v);
  } else {
    double k = decelerationRate_ / (1 - decelerationRate_);
    target = {offset.x + v.x * k, offset.y + v.y * k};
  }
  target = clampedOffset(target);
  auto d = delegate_.lock();
  if (d) d->scrollViewWillEndDragging(*this, v, target);
  dragging_ = tracking_ = false;
  bool decelerate = !(target == offset);
  if (d) d->scrollViewDidEndDragging(*this, decelerate);
  if (!decelerate) {
    leaveTracking();
    return;
  }
  decelerating_ = true;
  if (d) d->scrollViewWillBeginDecelerating(*this);
  setContentOffset(target);
  unsigned generation = ++decelerationGeneration_;
  auto weak = weak_from_this();
  os::MainQueue::after(kDecelerationDuration, [weak, generation] {
    if (auto self = std::static_pointer_cast<ScrollView>(weak.lock()))
      self->finishDeceleration(generation);
  });
}

void ScrollView::finishDeceleration(unsigned generation) {
  if (generation != decelerationGeneration_ || !decelerating_) return;
  decelerating_ = false;
  leaveTracking();
  if (auto d = delegate_.lock()) d->scrollViewDidEndDecelerating(*this);
}

// ---- Zoom ----

View* ScrollView::zoomView() {
  auto d = delegate_.lock();
  return d ? d->viewForZoomingInScrollView(*this) : nullptr;
}

void ScrollView::setMinimumZoomScale(double s) {
  minimumZoomScale_ = s;
  setMaximumZoomScale(maximumZoomScale_);
}

void ScrollView::setMaximumZoomScale(double s) {
  maximumZoomScale_ = s;
  bool zooms = maximumZoomScale_ > minimumZoomScale_;
  if (zooms && !pinch_) {
    pinch_ = std::make_shared<PinchGestureRecognizer>();
    pinch_->addTarget([this](GestureRecognizer&) { handlePinch(); }, this);
    addGestureRecognizer(pinch_);
  } else if (!zooms && pinch_) {
    removeGestureRecognizer(pinch_.get());
    pinch_.reset();
  }
}

void ScrollView::setZoomScale(double scale, bool animated) {
  View* v = zoomView();
  if (!v) return;
  scale = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
  zoomScale_ = scale;
  v->setTransform(AffineTransform::scale(scale, scale));
  Rect f = v->frame();
  v->setCenter({v->center().x - f.minX(), v->center().y - f.minY()});
  setContentSize(f.size);
  if (auto d = delegate_.lock()) d->scrollViewDidZoom(*this);
  if (!animated) return;
  auto weak = weak_from_this();
  os::MainQueue::after(kScrollAnimationDuration, [weak] {
    auto self = std::static_pointer_cast<ScrollView>(weak.lock());
    if (!self) return;
    if (auto d = self->delegate_.lock())
      d->scrollViewDidEndZooming(*self, self->zoomView(), self->zoomScale_);
  });
}

void ScrollView::zoomToRect(const Rect& rect, bool animated) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  // `rect` is in the zoom view's own coordinates.
  double scale = std::min(bounds().width() / rect.width(), bounds().height() / rect.height());
  setZoomScale(scale, animated);
  setContentOffset(clampedOffset({rect.minX() * zoomScale_, rect.minY() * zoomScale_}));
}

void ScrollView::handlePinch() {
  auto keep = weak_from_this().lock();
  switch (pinch_->state()) {
    case GestureState::Began:
      zooming_ = true;
      pinchStartScale_ = zoomScale_;
      if (auto d = delegate_.lock()) d->scrollViewWillBeginZooming(*this, zoomView());
      [[fallthrough]];
    case GestureState::Changed:
      setZoomScale(pinchStartScale_ * pinch_->scale);
      break;
    case GestureState::Ended:
    case GestureState::Cancelled:
      zooming_ = false;
      if (auto d = delegate_.lock()) d->scrollViewDidEndZooming(*this, zoomView(), zoomScale_);
      break;
    default:
      break;
  }
}

// ---- Refresh components ----

void ScrollView::setMj_header(std::shared_ptr<RefreshHeader> header) {
  if (header_ == header) return;
  if (header_) header_->removeFromSuperview();
  header_ = std::move(header);
  if (header_) insertSubview(header_, 0);
}

void ScrollView::setMj_footer(std::shared_ptr<RefreshFooter> footer) {
  if (footer_ == footer) return;
  if (footer_) footer_->removeFromSuperview();
  footer_ = std::move(footer);
  if (footer_) insertSubview(footer_, 0);
}

}  // namespace ui
