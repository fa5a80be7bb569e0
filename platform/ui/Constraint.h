#pragma once
// Layout constraints: first.attribute (= | <= | >=) second.attribute x multiplier + constant, with
// a priority. A small resolver, run in the superview's layout pass, turns each view's constraints
// into its frame axis by axis: the two strongest equalities among edge, centre and size fix an
// axis; a missing size comes from the intrinsic content size, else the current frame; an axis
// without constraints keeps the current frame; inequalities then clamp (moving the free edge, or
// both edges alike for a view placed by its centre), a required one even where required
// equalities fixed the size, which then gives way. Siblings whose sizes are tied by an
// equality (equal widths) are first solved together on that axis, by their equalities, the
// larger natural size winning what those leave open; each takes its size from there when its
// own equalities do not fix it.
// Second items are read in the superview's coordinates: the superview by its bounds, siblings and
// other views by their converted frames, a safe-area guide by the inset bounds, and a descendant
// of the constrained view relative to it (so a container can take its size from its content).
// It is not a general solver: the forms screens use, no cycles.
//
// Two ways to write them: anchors
//   a->topAnchor().equalTo(b->safeAreaLayoutGuide().bottom(), 8)->setActive(true);
// and the declarative builder on a view
//   v->makeConstraints([&](ui::ConstraintMaker& make) {
//     make.top().equalTo(superview).offset(10);
//     make.left().right().equalTo(superview).inset(15);
//     make.height().equalTo(44);
//   });
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace ui {

class View;

enum class LayoutAttribute { NotAnAttribute, Left, Right, Top, Bottom, Leading, Trailing, Width, Height, CenterX, CenterY };
enum class LayoutRelation { LessThanOrEqual = -1, Equal = 0, GreaterThanOrEqual = 1 };

inline constexpr double kPriorityRequired = 1000;
inline constexpr double kPriorityHigh = 750;
inline constexpr double kPriorityMedium = 500;
inline constexpr double kPriorityLow = 250;

// A view, or its safe-area guide, held by the view's handle (reads nullptr once it is gone).
struct LayoutItem {
  std::shared_ptr<View*> view;
  bool safeArea = false;
  View* get() const { return view ? *view : nullptr; }
  bool operator==(const LayoutItem& o) const { return get() == o.get() && safeArea == o.safeArea; }
};

class LayoutConstraint;
using ConstraintPtr = std::shared_ptr<LayoutConstraint>;

struct LayoutAnchor {
  LayoutItem item;
  LayoutAttribute attribute = LayoutAttribute::NotAnAttribute;

  ConstraintPtr equalTo(const LayoutAnchor& other, double constant = 0) const;
  ConstraintPtr greaterThanOrEqualTo(const LayoutAnchor& other, double constant = 0) const;
  ConstraintPtr lessThanOrEqualTo(const LayoutAnchor& other, double constant = 0) const;
  ConstraintPtr equalTo(const LayoutAnchor& other, double multiplier, double constant) const;
  // Dimension anchors only.
  ConstraintPtr equalToConstant(double constant) const;
  ConstraintPtr greaterThanOrEqualToConstant(double constant) const;
  ConstraintPtr lessThanOrEqualToConstant(double constant) const;
};

// The safe-area layout guide of a view.
struct LayoutGuideRef {
  std::shared_ptr<View*> view;
  LayoutAnchor anchor(LayoutAttribute a) const { return {{view, true}, a}; }
  LayoutAnchor left() const { return anchor(LayoutAttribute::Left); }
  LayoutAnchor right() const { return anchor(LayoutAttribute::Right); }
  LayoutAnchor top() const { return anchor(LayoutAttribute::Top); }
  LayoutAnchor bottom() const { return anchor(LayoutAttribute::Bottom); }
  LayoutAnchor leading() const { return anchor(LayoutAttribute::Leading); }
  LayoutAnchor trailing() const { return anchor(LayoutAttribute::Trailing); }
  LayoutAnchor width() const { return anchor(LayoutAttribute::Width); }
  LayoutAnchor height() const { return anchor(LayoutAttribute::Height); }
  LayoutAnchor centerX() const { return anchor(LayoutAttribute::CenterX); }
  LayoutAnchor centerY() const { return anchor(LayoutAttribute::CenterY); }
};

class LayoutConstraint final : public std::enable_shared_from_this<LayoutConstraint> {
 public:
  LayoutConstraint(LayoutItem first, LayoutAttribute firstAttribute, LayoutRelation relation, LayoutItem second,
                   LayoutAttribute secondAttribute, double multiplier, double constant);
  static void activate(const std::vector<ConstraintPtr>& constraints);
  static void deactivate(const std::vector<ConstraintPtr>& constraints);

  const LayoutItem& firstItem() const { return first_; }
  LayoutAttribute firstAttribute() const { return firstAttribute_; }
  LayoutRelation relation() const { return relation_; }
  const LayoutItem& secondItem() const { return second_; }  // empty for a constant
  LayoutAttribute secondAttribute() const { return secondAttribute_; }
  double multiplier() const { return multiplier_; }
  double constant() const { return constant_; }
  void setConstant(double c);
  double priority() const { return priority_; }
  void setPriority(double p);
  bool isActive() const { return active_; }
  // Installs the constraint on its first view, or removes it; marks the layout as needed.
  void setActive(bool active);
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string id) { identifier_ = std::move(id); }
  // Made by the declarative builder (what update and remake replace).
  bool madeByBuilder() const { return madeByBuilder_; }

 private:
  friend class ConstraintMaker;
  friend class ConstraintChain;
  friend class View;
  void invalidate();
  LayoutItem first_;
  LayoutAttribute firstAttribute_;
  LayoutRelation relation_;
  LayoutItem second_;
  LayoutAttribute secondAttribute_;
  double multiplier_;
  double constant_;
  double priority_ = kPriorityRequired;
  bool active_ = false;
  bool madeByBuilder_ = false;
  std::string identifier_;
};

// One statement of the builder, after its target: modifiers adjust every constraint it made.
class ConstraintChain {
 public:
  ConstraintChain& offset(double d);               // added to each constant
  ConstraintChain& inset(double d);                // moves edges inwards: +d left/top, -d right/bottom
  ConstraintChain& insets(const EdgeInsets& in);   // per edge, inwards
  ConstraintChain& sizeOffset(Size s);             // width += s.width, height += s.height
  ConstraintChain& centerOffset(Point p);          // centerX += p.x, centerY += p.y
  ConstraintChain& multipliedBy(double m);
  ConstraintChain& dividedBy(double d) { return multipliedBy(1.0 / d); }
  ConstraintChain& priority(double p);
  ConstraintChain& priorityLow() { return priority(kPriorityLow); }
  ConstraintChain& priorityMedium() { return priority(kPriorityMedium); }
  ConstraintChain& priorityHigh() { return priority(kPriorityHigh); }
  const std::vector<ConstraintPtr>& constraints() const { return made_; }

 private:
  friend class ConstraintMaker;
  std::vector<ConstraintPtr> made_;
};

class ConstraintMaker {
 public:
  explicit ConstraintMaker(View& view) : view_(view) {}

  // Attribute selectors; chain several before the target.
  ConstraintMaker& left() { return add(LayoutAttribute::Left); }
  ConstraintMaker& right() { return add(LayoutAttribute::Right); }
  ConstraintMaker& top() { return add(LayoutAttribute::Top); }
  ConstraintMaker& bottom() { return add(LayoutAttribute::Bottom); }
  ConstraintMaker& leading() { return add(LayoutAttribute::Leading); }
  ConstraintMaker& trailing() { return add(LayoutAttribute::Trailing); }
  ConstraintMaker& width() { return add(LayoutAttribute::Width); }
  ConstraintMaker& height() { return add(LayoutAttribute::Height); }
  ConstraintMaker& centerX() { return add(LayoutAttribute::CenterX); }
  ConstraintMaker& centerY() { return add(LayoutAttribute::CenterY); }
  ConstraintMaker& edges();   // top, left, bottom, right
  ConstraintMaker& size();    // width, height
  ConstraintMaker& center();  // centerX, centerY

  // Targets. A view: the same attribute of that view. An anchor: that attribute. A number: the
  // constant of a size, or the offset from the superview's same edge or centre. A size: width
  // and height constants.
  ConstraintChain& equalTo(const View& view) { return target(LayoutRelation::Equal, &view, {}, nullptr); }
  ConstraintChain& equalTo(const std::shared_ptr<View>& view) { return equalTo(*view); }
  ConstraintChain& equalTo(const LayoutAnchor& anchor) { return target(LayoutRelation::Equal, nullptr, anchor, nullptr); }
  ConstraintChain& equalTo(const LayoutGuideRef& guide);
  ConstraintChain& equalTo(double value) { return constant(LayoutRelation::Equal, value, value); }
  ConstraintChain& equalTo(Size size) { return constant(LayoutRelation::Equal, size.width, size.height); }
  ConstraintChain& greaterThanOrEqualTo(const View& view) { return target(LayoutRelation::GreaterThanOrEqual, &view, {}, nullptr); }
  ConstraintChain& greaterThanOrEqualTo(const std::shared_ptr<View>& view) { return greaterThanOrEqualTo(*view); }
  ConstraintChain& greaterThanOrEqualTo(const LayoutAnchor& anchor) { return target(LayoutRelation::GreaterThanOrEqual, nullptr, anchor, nullptr); }
  ConstraintChain& greaterThanOrEqualTo(double value) { return constant(LayoutRelation::GreaterThanOrEqual, value, value); }
  ConstraintChain& lessThanOrEqualTo(const View& view) { return target(LayoutRelation::LessThanOrEqual, &view, {}, nullptr); }
  ConstraintChain& lessThanOrEqualTo(const std::shared_ptr<View>& view) { return lessThanOrEqualTo(*view); }
  ConstraintChain& lessThanOrEqualTo(const LayoutAnchor& anchor) { return target(LayoutRelation::LessThanOrEqual, nullptr, anchor, nullptr); }
  ConstraintChain& lessThanOrEqualTo(double value) { return constant(LayoutRelation::LessThanOrEqual, value, value); }

  // Every constraint the statements made, in order.
  std::vector<ConstraintPtr> allConstraints() const;

 private:
  friend class View;
  // Calls `f` on every constraint the statements made, in order, without copying the list.
  template <class F>
  void forEachMade(F&& f) {
    for (size_t i = 0; i < chainCount_; ++i)
      for (auto& c : chain(i).made_) f(c);
  }
  size_t madeCount() const {
    size_t n = 0;
    for (size_t i = 0; i < chainCount_; ++i) n += chain(i).made_.size();
    return n;
  }
  ConstraintMaker& add(LayoutAttribute a);
  ConstraintChain& target(LayoutRelation rel, const View* view, const LayoutAnchor& anchor, const LayoutGuideRef* guide);
  ConstraintChain& constant(LayoutRelation rel, double horizontal, double vertical);
  // A new chain for the pending attributes, and the end of a statement (which forgets them).
  ConstraintChain& newChain();
  ConstraintChain& finishChain(ConstraintChain& chain);
  ConstraintChain& chain(size_t i) {
    return i < kInline ? firstChains_[i] : *moreChains_[i - kInline];
  }
  const ConstraintChain& chain(size_t i) const {
    return i < kInline ? firstChains_[i] : *moreChains_[i - kInline];
  }
  LayoutAttribute pending(size_t i) const {
    return i < kInline ? firstPending_[i] : morePending_[i - kInline];
  }

  // Screens build views by the dozen, each with a few statements of a few attributes: those
  // live in the builder itself, and only longer ones reach the heap. Chains keep their address,
  // since a statement hands its chain out by reference.
  static constexpr size_t kInline = 4;
  View& view_;
  std::array<LayoutAttribute, kInline> firstPending_{};
  std::vector<LayoutAttribute> morePending_;
  size_t pendingCount_ = 0;
  std::array<ConstraintChain, kInline> firstChains_;
  std::vector<std::unique_ptr<ConstraintChain>> moreChains_;
  size_t chainCount_ = 0;
};

}  // namespace ui
