#pragma once
// The view: a rectangle of the screen with a layer, subviews, gesture recognisers, constraints
// and the layout pass. Parents own their subviews; a subview's link to its superview is a plain
// pointer that the parent clears when it lets the subview go. Views live in std::shared_ptr
// (make them with std::make_shared); a constructor may build and add subviews. Main thread only.
//
// Layout: setNeedsLayout() marks a view and schedules one layout pass of its window on the main
// queue (a pump runs it); layoutIfNeeded() runs it at once for a view and its subtree. The pass
// calls layoutSubviews(), whose default resolves the constraints of the subviews.
//
// Animations: values are final at once; the completion runs after delay + duration on the clock.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Responder.h"

namespace ui {

class ViewController;
class Window;
class GestureRecognizer;
class LayoutConstraint;
class ConstraintMaker;
struct LayoutAnchor;
struct LayoutGuideRef;

enum AutoresizingMask : unsigned {
  AutoresizingNone = 0,
  FlexibleLeftMargin = 1 << 0,
  FlexibleWidth = 1 << 1,
  FlexibleRightMargin = 1 << 2,
  FlexibleTopMargin = 1 << 3,
  FlexibleHeight = 1 << 4,
  FlexibleBottomMargin = 1 << 5,
};

enum AnimationOptions : unsigned {
  AnimationNone = 0,
  AnimationAllowUserInteraction = 1 << 1,
  AnimationBeginFromCurrentState = 1 << 2,
  AnimationRepeat = 1 << 3,
  AnimationAutoreverse = 1 << 4,
  AnimationCurveEaseInOut = 0,
  AnimationCurveEaseIn = 1 << 16,
  AnimationCurveEaseOut = 2 << 16,
  AnimationCurveLinear = 3 << 16,
  AnimationTransitionNone = 0,
  AnimationTransitionFlipFromLeft = 1 << 20,
  AnimationTransitionCrossDissolve = 5 << 20,
};

inline constexpr double kNoIntrinsicMetric = -1;

class View : public Responder, public LayerDelegate {
 public:
  View();
  explicit View(const Rect& frame);
  // A view backed by a layer of another class (a gradient or shape layer).
  explicit View(std::shared_ptr<Layer> layer);
  ~View() override;

  // Geometry (in the superview's coordinates for frame and centre).
  Rect frame() const { return layer_->frame(); }
  virtual void setFrame(const Rect& frame);
  Rect bounds() const { return layer_->bounds(); }
  virtual void setBounds(const Rect& bounds);
  Point center() const { return layer_->position(); }
  void setCenter(Point center);
  AffineTransform transform() const { return layer_->affineTransform(); }
  void setTransform(const AffineTransform& t);

  // Look.
  double alpha() const { return layer_->opacity(); }
  void setAlpha(double alpha);
  bool isHidden() const { return layer_->isHidden(); }
  virtual void setHidden(bool hidden);
  Color backgroundColor() const { return layer_->backgroundColor(); }
  virtual void setBackgroundColor(Color color);
  bool clipsToBounds() const { return layer_->masksToBounds(); }
  void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }
  ContentMode contentMode() const { return contentMode_; }
  virtual void setContentMode(ContentMode mode);
  Color tintColor() const;  // own, else the superview's, else the platform's blue
  void setTintColor(Color color);
  virtual void tintColorDidChange() {}
  Layer& layer() const { return *layer_; }
  std::shared_ptr<Layer> layerPtr() const { return layer_; }

  // Identity and interaction.
  long tag() const { return tag_; }
  void setTag(long tag) { tag_ = tag; }
  // This view or the first descendant (depth first, in subview order) with the tag.
  View* viewWithTag(long tag) const;
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
  bool isMultipleTouchEnabled() const { return multipleTouchEnabled_; }
  void setMultipleTouchEnabled(bool enabled) { multipleTouchEnabled_ = enabled; }
  bool isExclusiveTouch() const { return exclusiveTouch_; }
  void setExclusiveTouch(bool exclusive) { exclusiveTouch_ = exclusive; }
  const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
  void setAccessibilityIdentifier(std::string id) { accessibilityIdentifier_ = std::move(id); }
  const std::string& accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }

  // Hierarchy.
  View* superview() const { return superview_; }
  const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  virtual Window* window() const;
  void addSubview(std::shared_ptr<View> view);
  void insertSubview(std::shared_ptr<View> view, size_t index);
  void insertSubviewAbove(std::shared_ptr<View> view, const View* sibling);
  void insertSubviewBelow(std::shared_ptr<View> view, const View* sibling);
  void removeFromSuperview();
  void bringSubviewToFront(const View* view);
  void sendSubviewToBack(const View* view);
  void exchangeSubviews(size_t index1, size_t index2);
  bool isDescendantOf(const View* view) const;  // true for the view itself
  // The owning shared pointer of a subview (nullptr when `view` is not one).
  std::shared_ptr<View> subviewPtr(const View* view) const;
  // The controller whose root view this is (nullptr for other views).
  ViewController* viewController() const { return viewController_; }

  // Hierarchy hooks.
  virtual void willMoveToSuperview(View* newSuperview) { (void)newSuperview; }
  virtual void didMoveToSuperview() {}
  virtual void willMoveToWindow(Window* newWindow) { (void)newWindow; }
  virtual void didMoveToWindow() {}
  virtual void didAddSubview(View* subview) { (void)subview; }
  virtual void willRemoveSubview(View* subview) { (void)subview; }

  // Coordinates. A null `other` means the window.
  Point convertPointTo(Point p, const View* other) const;
  Point convertPointFrom(Point p, const View* other) const;
  Rect convertRectTo(const Rect& r, const View* other) const;
  Rect convertRectFrom(const Rect& r, const View* other) const;

  // Hit testing: the deepest visible, interactive, opaque-enough view under the point (in this
  // view's coordinates). Hidden views, views with alpha below 0.01 and views that do not take
  // user interaction are skipped with their subviews.
  virtual View* hitTest(Point p, const Event* event = nullptr);
  virtual bool pointInside(Point p, const Event* event = nullptr) const;
  // The wheel (or a trackpad's scroll) over the view at `location` (its coordinates), moving its
  // content by `delta`: a view that scrolls there moves and answers true; false passes it on to
  // the view around it (Window::sendScrollWheel).
  virtual bool scrollWheel(Point location, Point delta) {
    (void)location, (void)delta;
    return false;
  }

  // Layout.
  void setNeedsLayout();
  // Marks this view and every ancestor whose frame may follow its size through constraints, so
  // that one pass solves the whole chain (a column sized by its rows, a scroll view's content).
  void setNeedsConstraintLayout();
  bool needsLayout() const { return needsLayout_; }
  void layoutIfNeeded();
  virtual void layoutSubviews();
  virtual Size sizeThatFits(Size size) const;
  void sizeToFit();
  // The natural size of the content; kNoIntrinsicMetric in an axis without one.
  virtual Size intrinsicContentSize() const { return {kNoIntrinsicMetric, kNoIntrinsicMetric}; }
  // The natural size when the width is fixed (multi-line text grows in height).
  virtual Size intrinsicContentSizeForWidth(double width) const;
  void invalidateIntrinsicContentSize();
  unsigned autoresizingMask() const { return autoresizingMask_; }
  void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
  bool autoresizesSubviews() const { return autoresizesSubviews_; }
  void setAutoresizesSubviews(bool on) { autoresizesSubviews_ = on; }
  bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizing_; }
  void setTranslatesAutoresizingMaskIntoConstraints(bool on) { translatesAutoresizing_ = on; }
  double contentHuggingPriority(bool vertical) const { return hugging_[vertical ? 1 : 0]; }
  void setContentHuggingPriority(double p, bool vertical) { hugging_[vertical ? 1 : 0] = p; }
  double compressionResistancePriority(bool vertical) const { return compression_[vertical ? 1 : 0]; }
  void setCompressionResistancePriority(double p, bool vertical) { compression_[vertical ? 1 : 0] = p; }

  // Safe area: the part of the view not covered by the screen's notch and home indicator or by
  // the bars of the controllers it is in.
  virtual EdgeInsets safeAreaInsets() const;
  virtual void safeAreaInsetsDidChange() {}
  EdgeInsets layoutMargins() const { return layoutMargins_; }
  void setLayoutMargins(const EdgeInsets& m) { layoutMargins_ = m; }

  // The rectangle a subview's constraint reads when it names this view as its second item;
  // nullopt leaves the constraint out of placing the subview. The default is the bounds (a
  // scroll view answers with its content area).
  virtual std::optional<Rect> subviewConstraintRect(const LayoutConstraint& constraint) const;

  // Constraints whose first item is this view (see Constraint.h).
  const std::vector<std::shared_ptr<LayoutConstraint>>& constraints() const { return constraints_; }
  void addConstraint(std::shared_ptr<LayoutConstraint> c);
  void removeConstraint(const LayoutConstraint* c);
  void removeAllConstraints();
  // The declarative builder: make adds, update changes the constants of matching constraints
  // made before (adding the rest), remake replaces every constraint made before.
  void makeConstraints(const std::function<void(ConstraintMaker&)>& build);
  void updateConstraints(const std::function<void(ConstraintMaker&)>& build);
  void remakeConstraints(const std::function<void(ConstraintMaker&)>& build);
  LayoutAnchor leftAnchor() const;
  LayoutAnchor rightAnchor() const;
  LayoutAnchor topAnchor() const;
  LayoutAnchor bottomAnchor() const;
  LayoutAnchor leadingAnchor() const;
  LayoutAnchor trailingAnchor() const;
  LayoutAnchor widthAnchor() const;
  LayoutAnchor heightAnchor() const;
  LayoutAnchor centerXAnchor() const;
  LayoutAnchor centerYAnchor() const;
  LayoutGuideRef safeAreaLayoutGuide() const;
  // A handle that outlives the view and reads nullptr once it is gone (for constraints).
  const std::shared_ptr<View*>& handle() const { return handle_; }

  // Gesture recognisers attached to this view.
  const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
  void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
  void removeGestureRecognizer(const GestureRecognizer* recognizer);
  // Whether a recogniser of this view or of an ancestor may begin for a touch on this view.
  virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer);

  // Drawing.
  virtual void draw(GraphicsContext& ctx, const Rect& rect) const;
  void setNeedsDisplay() { layer_->setNeedsDisplay(); }
  // An image of the view and its subviews at the screen's scale (or `scale`).
  std::shared_ptr<Image> snapshotImage(double scale = 0) const;
  void drawLayer(const Layer& layer, GraphicsContext& ctx) const override;

  // Ends editing in this view: the first responder inside it (a text input) resigns; with
  // `force` even one that would rather keep the keyboard. Answers whether none is left.
  bool endEditing(bool force);
  // Called once on a view built from an interface file (Nib.h), after the whole tree is made.
  virtual void awakeFromNib() {}

  // Responder chain: the controller of a root view, else the superview.
  Responder* nextResponder() const override;

  // Animations.
  static void animate(double duration, std::function<void()> animations,
                      std::function<void(bool)> completion = nullptr);
  static void animate(double duration, double delay, unsigned options, std::function<void()> animations,
                      std::function<void(bool)> completion);
  static void animateWithSpring(double duration, double delay, double damping, double velocity, unsigned options,
                                std::function<void()> animations, std::function<void(bool)> completion);
  static void transition(View& view, double duration, unsigned options, std::function<void()> animations,
                         std::function<void(bool)> completion);
  static void performWithoutAnimation(const std::function<void()>& changes);
  static void setAnimationsEnabled(bool enabled);
  static bool areAnimationsEnabled();
  // Whether the calling code runs inside an animation block.
  static bool inAnimationBlock();

  // Finds the first view (this one included, depth first) for which `match` answers true.
  View* findView(const std::function<bool(const View&)>& match) const;

 protected:
  // Resolves the constraints of the subviews (the default layoutSubviews does this).
  void resolveSubviewConstraints();
  // Records the old value of an animatable property before it changes (animations and
  // interactive transitions read these).
  void willChangeAnimatable(const char* key);
  // A layout pass reached this view without laying it out. Its size is unchanged, but it may
  // have moved with an ancestor (a screen put back after a push), and its safe area with it.
  virtual void layoutPassReached() {}
  // A subview's frame was set to another place or size (a view that places its subviews itself,
  // as a bar places its items, lays them out again).
  virtual void subviewFrameChanged(View&) {}

 private:
  friend class ViewController;
  friend class Window;
  friend class ConstraintSolver;
  void attach(View* superview);
  void detachFromSuperview();
  // `movingRoot` is the view whose subtree enters or leaves the window.
  void propagateWindowChange(Window* oldWindow, Window* newWindow, const View* movingRoot);
  void didMoveToWindowTree(Window* window, const View* movingRoot);
  void resizeSubviews(Size oldSize);
  void scheduleLayoutPass();

  std::shared_ptr<Layer> layer_;
  std::shared_ptr<View*> handle_;
  View* superview_ = nullptr;
  std::vector<std::shared_ptr<View>> subviews_;
  ViewController* viewController_ = nullptr;
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
  std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
  long tag_ = 0;
  bool userInteractionEnabled_ = true;
  bool multipleTouchEnabled_ = false;
  bool exclusiveTouch_ = false;
  bool opaque_ = true;
  bool needsLayout_ = true;
  // Set by Window's constructors: finding a view's window asks this of the root on every
  // setNeedsLayout, where a type check would cost more than the walk.
  bool isWindow_ = false;
  bool autoresizesSubviews_ = true;
  bool translatesAutoresizing_ = true;
  unsigned autoresizingMask_ = AutoresizingNone;
  ContentMode contentMode_ = ContentMode::ScaleToFill;
  Color tintColor_;
  EdgeInsets layoutMargins_{8, 8, 8, 8};
  double hugging_[2] = {250, 250};
  double compression_[2] = {750, 750};
  std::string accessibilityIdentifier_;
  std::string accessibilityLabel_;
};

using ViewPtr = std::shared_ptr<View>;

}  // namespace ui
