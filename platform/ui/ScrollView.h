#pragma once
// A scroll view: shows a window onto content larger than itself. The content offset is the
// origin of its bounds, so subviews placed in content coordinates move as it scrolls. A person
// drags it through its pan recogniser (following the finger one to one, past the edges only
// when it bounces); while a drag and the deceleration after it last, the main run loop is in
// Tracking mode, so Default-mode timers wait. Releasing a drag projects the offset by the
// release velocity (or picks the next page when paging) and clamps it into the content; the
// offset reaches that target at once, and "did end decelerating" follows after
// kDecelerationDuration on the clock, as animations do. At rest (no finger, deceleration or glide)
// the offset never lies past the content's end: content that shrinks, or a view that grows,
// brings it back to the end. Zooming scales the delegate's zoom view. As on a phone, the content
// learns of a touch kContentTouchDelay after it begins (at once when the finger lifts first): a
// finger that moves far enough before scrolls and never begins in the content, and a drag that
// starts later cancels the touches the content had.
// Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/View.h"

namespace ui {

class ScrollView;
class RefreshHeader;
class RefreshFooter;

// Every call is optional; the defaults do nothing (or answer as the platform does).
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView& scrollView) { (void)scrollView; }
  virtual void scrollViewWillBeginDragging(ScrollView& scrollView) { (void)scrollView; }
  // `velocity` in points per millisecond in the direction the offset moves; the delegate may
  // move `targetContentOffset`, where the view comes to rest.
  virtual void scrollViewWillEndDragging(ScrollView& scrollView, Point velocity,
                                         Point& targetContentOffset) {
    (void)scrollView, (void)velocity, (void)targetContentOffset;
  }
  virtual void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {
    (void)scrollView, (void)willDecelerate;
  }
  virtual void scrollViewWillBeginDecelerating(ScrollView& scrollView) { (void)scrollView; }
  virtual void scrollViewDidEndDecelerating(ScrollView& scrollView) { (void)scrollView; }
  virtual void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) { (void)scrollView; }
  virtual bool scrollViewShouldScrollToTop(ScrollView& scrollView) {
    (void)scrollView;
    return true;
  }
  virtual void scrollViewDidScrollToTop(ScrollView& scrollView) { (void)scrollView; }
  // The view that zooming scales; none means the scroll view does not zoom.
  virtual View* viewForZoomingInScrollView(ScrollView& scrollView) {
    (void)scrollView;
    return nullptr;
  }
  virtual void scrollViewWillBeginZooming(ScrollView& scrollView, View* view) {
    (void)scrollView, (void)view;
  }
  virtual void scrollViewDidZoom(ScrollView& scrollView) { (void)scrollView; }
  virtual void scrollViewDidEndZooming(ScrollView& scrollView, View* view, double scale) {
    (void)scrollView, (void)view, (void)scale;
  }
  virtual void scrollViewDidChangeAdjustedContentInset(ScrollView& scrollView) { (void)scrollView; }
};

// What the pull-to-refresh components watch (the scroll view does not own observers).
class ScrollViewObserver {
 public:
  virtual ~ScrollViewObserver() = default;
  virtual void scrollViewContentOffsetDidChange(ScrollView& scrollView) { (void)scrollView; }
  virtual void scrollViewContentSizeDidChange(ScrollView& scrollView) { (void)scrollView; }
  // After each layout pass of the scroll view.
  virtual void scrollViewDidLayoutSubviews(ScrollView& scrollView) { (void)scrollView; }
  // The drag began, ended or was cancelled (before the scroll view decides where to rest).
  virtual void scrollViewPanStateDidChange(ScrollView& scrollView, GestureState state) {
    (void)scrollView, (void)state;
  }
};

enum class ScrollViewKeyboardDismissMode { None, OnDrag, Interactive };
// How the safe area adds to the content inset: Automatic and ScrollableAxes add it in the axes
// the content scrolls in (Automatic also vertically for a screen inside a navigation or tab
// controller), Always in every axis, Never not at all.
enum class ScrollViewContentInsetAdjustmentBehavior { Automatic, ScrollableAxes, Never, Always };
enum class ScrollViewIndicatorStyle { Default, Black, White };

inline constexpr double kScrollViewDecelerationRateNormal = 0.998;
inline constexpr double kScrollViewDecelerationRateFast = 0.99;

class ScrollView : public View {
 public:
  static constexpr double kDecelerationDuration = 0.3;
  // How long the content waits to learn of a touch, while the finger may still start a drag.
  static constexpr double kContentTouchDelay = 0.15;
  static constexpr double kScrollAnimationDuration = 0.3;
  static constexpr int kScrollAnimationFrames = 18;  // 60 frames a second

  ScrollView();
  explicit ScrollView(const Rect& frame);
  ~ScrollView() override;

  std::weak_ptr<ScrollViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }

  // Offset, size and insets.
  Point contentOffset() const { return bounds().origin; }
  void setContentOffset(Point offset);
  // Animated: the offset glides there on the clock over kScrollAnimationDuration, each frame
  // reported as a scroll; "did end scrolling animation" follows the last. A new offset or a drag
  // stops the glide where it is.
  void setContentOffset(Point offset, bool animated);
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size size);
  EdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(const EdgeInsets& inset);
  // The content inset plus what the safe area adds under the adjustment behaviour.
  EdgeInsets adjustedContentInset() const;
  ScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const {
    return insetBehavior_;
  }
  void setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior b);
  EdgeInsets scrollIndicatorInsets() const { return indicatorInsets_; }
  void setScrollIndicatorInsets(const EdgeInsets& in) { indicatorInsets_ = in; }
  // The offsets the content can rest at.
  Point minimumContentOffset() const;
  Point maximumContentOffset() const;
  // Scrolls as little as needed for the rectangle (content coordinates) to be visible.
  void scrollRectToVisible(const Rect& rect, bool animated);

  // Behaviour.
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool on);
  bool isPagingEnabled() const { return pagingEnabled_; }
  void setPagingEnabled(bool on) { pagingEnabled_ = on; }
  bool bounces() const { return bounces_; }
  void setBounces(bool on) { bounces_ = on; }
  bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
  void setAlwaysBounceVertical(bool on) { alwaysBounceVertical_ = on; }
  bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
  void setAlwaysBounceHorizontal(bool on) { alwaysBounceHorizontal_ = on; }
  bool isDirectionalLockEnabled() const { return directionalLock_; }
  void setDirectionalLockEnabled(bool on) { directionalLock_ = on; }
  bool showsVerticalScrollIndicator() const { return showsVertical_; }
  void setShowsVerticalScrollIndicator(bool on) { showsVertical_ = on; }
  bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
  void setShowsHorizontalScrollIndicator(bool on) { showsHorizontal_ = on; }
  ScrollViewIndicatorStyle indicatorStyle() const { return indicatorStyle_; }
  void setIndicatorStyle(ScrollViewIndicatorStyle s) { indicatorStyle_ = s; }
  bool scrollsToTop() const { return scrollsToTop_; }
  void setScrollsToTop(bool on) { scrollsToTop_ = on; }
  double decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(double rate) { decelerationRate_ = rate; }
  ScrollViewKeyboardDismissMode keyboardDismissMode() const { return keyboardDismissMode_; }
  void setKeyboardDismissMode(ScrollViewKeyboardDismissMode m) { keyboardDismissMode_ = m; }
  bool delaysContentTouches() const { return delaysContentTouches_; }
  void setDelaysContentTouches(bool on);
  bool canCancelContentTouches() const { return canCancelContentTouches_; }
  void setCanCancelContentTouches(bool on);

  // What a person is doing with it.
  bool isTracking() const { return tracking_; }
  bool isDragging() const { return dragging_; }
  bool isDecelerating() const { return decelerating_; }
  // The wheel moves the content within its ends; at an end it is left to the view around.
  bool scrollWheel(Point location, Point delta) override;
  bool isZooming() const { return zooming_; }
  PanGestureRecognizer& panGestureRecognizer() const { return *pan_; }
  // Present while the zoom range is wider than one scale.
  PinchGestureRecognizer* pinchGestureRecognizer() const { return pinch_.get(); }

  // Zoom: the delegate's zoom view is scaled about its origin and the content size follows it.
  double minimumZoomScale() const { return minimumZoomScale_; }
  void setMinimumZoomScale(double s);
  double maximumZoomScale() const { return maximumZoomScale_; }
  void setMaximumZoomScale(double s);
  double zoomScale() const { return zoomScale_; }
  void setZoomScale(double scale, bool animated = false);
  void zoomToRect(const Rect& rect, bool animated);
  bool bouncesZoom() const { return bouncesZoom_; }
  void setBouncesZoom(bool on) { bouncesZoom_ = on; }

  // Pull-to-refresh header and load-more footer (see RefreshComponent.h); setting one removes
  // the previous one.
  RefreshHeader* mj_header() const { return header_.get(); }
  void setMj_header(std::shared_ptr<RefreshHeader> header);
  RefreshFooter* mj_footer() const { return footer_.get(); }
  void setMj_footer(std::shared_ptr<RefreshFooter> footer);

  void addObserver(ScrollViewObserver* observer);
  void removeObserver(ScrollViewObserver* observer);

  void setFrame(const Rect& frame) override;
  void setBounds(const Rect& bounds) override;
  void layoutSubviews() override;
  std::optional<Rect> subviewConstraintRect(const LayoutConstraint& constraint) const override;
  bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

 protected:
  // After the offset changed (delegate and observers already told).
  virtual void contentOffsetDidChange() {}
  void layoutPassReached() override { updateAdjustedInset(); }
  bool scrollsHorizontally() const;
  bool scrollsVertically() const;

 private:
  void handlePan();
  void handlePinch();
  void endDrag(GestureState state);
  void finishDeceleration(unsigned generation);
  void enterTracking();
  void leaveTracking();
  void updateAdjustedInset();
  void stepScrollAnimation(unsigned generation, int frame);
  void stopScrollAnimation();
  void restInsideContent();
  Point clampedOffset(Point p) const;
  Point pagedTarget(Point offset, Point velocity) const;
  View* zoomView();
  template <typename F>
  void notifyObservers(F&& f);

  std::weak_ptr<ScrollViewDelegate> delegate_;
  Size contentSize_;
  EdgeInsets contentInset_;
  EdgeInsets indicatorInsets_;
  EdgeInsets lastAdjustedInset_;
  // The animated offset change under way (generation 0: none).
  struct {
    Point from, to;
    unsigned generation = 0;
  } scrollAnimation_;
  unsigned scrollAnimationGeneration_ = 0;
  ScrollViewContentInsetAdjustmentBehavior insetBehavior_ =
      ScrollViewContentInsetAdjustmentBehavior::Automatic;
  bool scrollEnabled_ = true;
  bool pagingEnabled_ = false;
  bool bounces_ = true;
  bool alwaysBounceVertical_ = false;
  bool alwaysBounceHorizontal_ = false;
  bool directionalLock_ = false;
  bool showsVertical_ = true;
  bool showsHorizontal_ = true;
  ScrollViewIndicatorStyle indicatorStyle_ = ScrollViewIndicatorStyle::Default;
  bool scrollsToTop_ = true;
  double decelerationRate_ = kScrollViewDecelerationRateNormal;
  ScrollViewKeyboardDismissMode keyboardDismissMode_ = ScrollViewKeyboardDismissMode::None;
  bool delaysContentTouches_ = true;
  bool canCancelContentTouches_ = true;

  std::shared_ptr<PanGestureRecognizer> pan_;
  std::shared_ptr<PinchGestureRecognizer> pinch_;
  Point dragStartOffset_;
  bool tracking_ = false;
  bool dragging_ = false;
  bool decelerating_ = false;
  bool inTrackingMode_ = false;
  unsigned decelerationGeneration_ = 0;

  double minimumZoomScale_ = 1;
  double maximumZoomScale_ = 1;
  double zoomScale_ = 1;
  double pinchStartScale_ = 1;
  bool zooming_ = false;
  bool bouncesZoom_ = true;

  std::shared_ptr<RefreshHeader> header_;
  std::shared_ptr<RefreshFooter> footer_;
  std::vector<ScrollViewObserver*> observers_;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace ui
