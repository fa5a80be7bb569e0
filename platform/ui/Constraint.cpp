#include "platform/ui/Constraint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>

#include "platform/ui/View.h"

namespace ui {

namespace {

bool isHorizontal(LayoutAttribute a) {
  switch (a) {
    case LayoutAttribute::Left:
    case LayoutAttribute::Right:
    case LayoutAttribute::Leading:
    case LayoutAttribute::Trailing:
    case LayoutAttribute::Width:
    case LayoutAttribute::CenterX:
      return true;
    default:
      return false;
  }
}

bool isSize(LayoutAttribute a) {
  return a == LayoutAttribute::Width || a == LayoutAttribute::Height;
}

double valueOf(const Rect& r, LayoutAttribute a) {
  switch (a) {
    case LayoutAttribute::Left:
    case LayoutAttribute::Leading:
      return r.minX();
    case LayoutAttribute::Right:
    case LayoutAttribute::Trailing:
      return r.maxX();
    case LayoutAttribute::Top:
      return r.minY();
    case LayoutAttribute::Bottom:
      return r.maxY();
    case LayoutAttribute::Width:
      return r.width();
    case LayoutAttribute::Height:
      return r.height();
    case LayoutAttribute::CenterX:
      return r.midX();
    case LayoutAttribute::CenterY:
      return r.midY();
    case LayoutAttribute::NotAnAttribute:
      return 0;
  }
  return 0;
}

// Slot of an attribute within its axis: 0 min edge, 1 max edge, 2 centre, 3 size.
int slotOf(LayoutAttribute a) {
  switch (a) {
    case LayoutAttribute::Left:
    case LayoutAttribute::Leading:
    case LayoutAttribute::Top:
      return 0;
    case LayoutAttribute::Right:
    case LayoutAttribute::Trailing:
    case LayoutAttribute::Bottom:
      return 1;
    case LayoutAttribute::CenterX:
    case LayoutAttribute::CenterY:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

// ---- LayoutAnchor ----

static ConstraintPtr makeConstraint(const LayoutAnchor& a, LayoutRelation rel,
                                    const LayoutAnchor* b, double multiplier, double constant) {
  return std::make_shared<LayoutConstraint>(a.item, a.attribute, rel, b ? b->item : LayoutItem{},
                                            b ? b->attribute : LayoutAttribute::NotAnAttribute,
                                            multiplier, constant);
}

ConstraintPtr LayoutAnchor::equalTo(const LayoutAnchor& o, double c) const {
  return makeConstraint(*this, LayoutRelation::Equal, &o, 1, c);
}
ConstraintPtr LayoutAnchor::greaterThanOrEqualTo(const LayoutAnchor& o, double c) const {
  return makeConstraint(*this, LayoutRelation::GreaterThanOrEqual, &o, 1, c);
}
ConstraintPtr LayoutAnchor::lessThanOrEqualTo(const LayoutAnchor& o, double c) const {
  return makeConstraint(*this, LayoutRelation::LessThanOrEqual, &o, 1, c);
}
ConstraintPtr LayoutAnchor::equalTo(const LayoutAnchor& o, double m, double c) const {
  return makeConstraint(*this, LayoutRelation::Equal, &o, m, c);
}
ConstraintPtr LayoutAnchor::equalToConstant(double c) const {
  return makeConstraint(*this, LayoutRelation::Equal, nullptr, 1, c);
}
ConstraintPtr LayoutAnchor::greaterThanOrEqualToConstant(double c) const {
  return makeConstraint(*this, LayoutRelation::GreaterThanOrEqual, nullptr, 1, c);
}
ConstraintPtr LayoutAnchor::lessThanOrEqualToConstant(double c) const {
  return makeConstraint(*this, LayoutRelation::LessThanOrEqual, nullptr, 1, c);
}

// ---- LayoutConstraint ----

LayoutConstraint::LayoutConstraint(LayoutItem first, LayoutAttribute firstAttribute,
                                   LayoutRelation relation, LayoutItem second,
                                   LayoutAttribute secondAttribute, double multiplier,
                                   double constant)
    : first_(std::move(first)),
      firstAttribute_(firstAttribute),
      relation_(relation),
      second_(std::move(second)),
      secondAttribute_(secondAttribute),
      multiplier_(multiplier),
      constant_(constant) {}

void LayoutConstraint::activate(const std::vector<ConstraintPtr>& list) {
  for (auto& c : list)
    if (c) c->setActive(true);
}

void LayoutConstraint::deactivate(const std::vector<ConstraintPtr>& list) {
  for (auto& c : list)
    if (c) c->setActive(false);
}

void LayoutConstraint::invalidate() {
  if (View* v = first_.get()) v->setNeedsConstraintLayout();
}

void LayoutConstraint::setConstant(double c) {
  if (c == constant_) return;
  constant_ = c;
  invalidate();
}

void LayoutConstraint::setPriority(double p) {
  priority_ = p;
  invalidate();
}

void LayoutConstraint::setActive(bool active) {
  View* v = first_.get();
  if (active == active_ || !v) return;
  if (active)
    v->addConstraint(shared_from_this());
  else
    v->removeConstraint(this);
}

// ---- ConstraintMaker ----

ConstraintMaker& ConstraintMaker::add(LayoutAttribute a) {
  if (pendingCount_ < kInline)
    firstPending_[pendingCount_] = a;
  else
    morePending_.push_back(a);
  ++pendingCount_;
  return *this;
}

ConstraintChain& ConstraintMaker::newChain() {
  ConstraintChain* chain;
  if (chainCount_ < kInline) {
    chain = &firstChains_[chainCount_];
  } else {
    moreChains_.push_back(std::make_unique<ConstraintChain>());
    chain = moreChains_.back().get();
  }
  ++chainCount_;
  chain->made_.reserve(pendingCount_);
  return *chain;
}

ConstraintChain& ConstraintMaker::finishChain(ConstraintChain& chain) {
  pendingCount_ = 0;
  morePending_.clear();
  return chain;
}

ConstraintMaker& ConstraintMaker::edges() {
  for (auto a : {LayoutAttribute::Top, LayoutAttribute::Left, LayoutAttribute::Bottom,
                 LayoutAttribute::Right})
    add(a);
  return *this;
}
ConstraintMaker& ConstraintMaker::size() {
  add(LayoutAttribute::Width);
  return add(LayoutAttribute::Height);
}
ConstraintMaker& ConstraintMaker::center() {
  add(LayoutAttribute::CenterX);
  return add(LayoutAttribute::CenterY);
}

ConstraintChain& ConstraintMaker::equalTo(const LayoutGuideRef& guide) {
  return target(LayoutRelation::Equal, nullptr, {}, &guide);
}

ConstraintChain& ConstraintMaker::target(LayoutRelation rel, const View* view,
                                         const LayoutAnchor& anchor, const LayoutGuideRef* guide) {
  ConstraintChain& chain = newChain();
  for (size_t i = 0; i < pendingCount_; ++i) {
    const LayoutAttribute a = pending(i);
    LayoutItem second;
    LayoutAttribute secondAttr = a;
    if (view) {
      second = {view->handle(), false};
    } else if (guide) {
      second = {guide->view, true};
    } else {
      second = anchor.item;
      secondAttr = anchor.attribute;
    }
    auto c = std::make_shared<LayoutConstraint>(LayoutItem{view_.handle(), false}, a, rel, second,
                                                secondAttr, 1, 0);
    c->madeByBuilder_ = true;
    chain.made_.push_back(std::move(c));
  }
  return finishChain(chain);
}

ConstraintChain& ConstraintMaker::constant(LayoutRelation rel, double horizontal, double vertical) {
  ConstraintChain& chain = newChain();
  for (size_t i = 0; i < pendingCount_; ++i) {
    const LayoutAttribute a = pending(i);
    std::shared_ptr<LayoutConstraint> c;
    double value = isHorizontal(a) ? horizontal : vertical;
    if (isSize(a)) {
      c = std::make_shared<LayoutConstraint>(LayoutItem{view_.handle(), false}, a, rel,
                                             LayoutItem{}, LayoutAttribute::NotAnAttribute, 1,
                                             value);
    } else {
      // An edge or centre given as a number is measured from the superview's same attribute.
      View* parent = view_.superview();
      c = std::make_shared<LayoutConstraint>(LayoutItem{view_.handle(), false}, a, rel,
                                             LayoutItem{parent ? parent->handle() : nullptr, false},
                                             a, 1, value);
    }
    c->madeByBuilder_ = true;
    chain.made_.push_back(std::move(c));
  }
  return finishChain(chain);
}

std::vector<ConstraintPtr> ConstraintMaker::allConstraints() const {
  std::vector<ConstraintPtr> out;
  for (size_t i = 0; i < chainCount_; ++i) {
    const auto& made = chain(i).made_;
    out.insert(out.end(), made.begin(), made.end());
  }
  return out;
}

ConstraintChain& ConstraintChain::offset(double d) {
  for (auto& c : made_) c->constant_ += d;
  return *this;
}

ConstraintChain& ConstraintChain::inset(double d) {
  return insets({d, d, d, d});
}

ConstraintChain& ConstraintChain::insets(const EdgeInsets& in) {
  for (auto& c : made_) {
    switch (c->firstAttribute_) {
      case LayoutAttribute::Top:
        c->constant_ += in.top;
        break;
      case LayoutAttribute::Left:
      case LayoutAttribute::Leading:
        c->constant_ += in.left;
        break;
      case LayoutAttribute::Bottom:
        c->constant_ -= in.bottom;
        break;
      case LayoutAttribute::Right:
      case LayoutAttribute::Trailing:
        c->constant_ -= in.right;
        break;
      default:
        break;
    }
  }
  return *this;
}

ConstraintChain& ConstraintChain::sizeOffset(Size s) {
  for (auto& c : made_) {
    if (c->firstAttribute_ == LayoutAttribute::Width) c->constant_ += s.width;
    if (c->firstAttribute_ == LayoutAttribute::Height) c->constant_ += s.height;
  }
  return *this;
}

ConstraintChain& ConstraintChain::centerOffset(Point p) {
  for (auto& c : made_) {
    if (c->firstAttribute_ == LayoutAttribute::CenterX) c->constant_ += p.x;
    if (c->firstAttribute_ == LayoutAttribute::CenterY) c->constant_ += p.y;
  }
  return *this;
}

ConstraintChain& ConstraintChain::multipliedBy(double m) {
  for (auto& c : made_) c->multiplier_ = m;
  return *this;
}

ConstraintChain& ConstraintChain::priority(double p) {
  for (auto& c : made_) c->priority_ = p;
  return *this;
}

// ---- View's constraint entry points ----

void View::addConstraint(std::shared_ptr<LayoutConstraint> c) {
  if (!c) return;
  View* first = c->firstItem().get();
  if (first != this) {
    // Installed on another view: it belongs to its first item.
    if (first) first->addConstraint(std::move(c));
    return;
  }
  if (std::find(constraints_.begin(), constraints_.end(), c) == constraints_.end())
    constraints_.push_back(c);
  c->active_ = true;
  c->invalidate();
}

void View::removeConstraint(const LayoutConstraint* c) {
  auto it = std::find_if(constraints_.begin(), constraints_.end(),
                         [&](const auto& p) { return p.get() == c; });
  if (it == constraints_.end()) return;
  auto keep = *it;
  constraints_.erase(it);
  keep->active_ = false;
  keep->invalidate();
}

void View::removeAllConstraints() {
  auto list = std::move(constraints_);
  constraints_.clear();
  for (auto& c : list) c->active_ = false;
  setNeedsLayout();
  if (superview_) superview_->setNeedsLayout();
}

void View::makeConstraints(const std::function<void(ConstraintMaker&)>& build) {
  translatesAutoresizing_ = false;
  ConstraintMaker maker(*this);
  build(maker);
  // The builder's constraints are new and almost always belong to this view: they need no search
  // for a copy, and the lot asks for layout once.
  bool added = false;
  constraints_.reserve(constraints_.size() + maker.madeCount());
  maker.forEachMade([&](const ConstraintPtr& c) {
    if (c->firstItem().get() != this) {
      addConstraint(c);
      return;
    }
    c->active_ = true;
    constraints_.push_back(c);
    added = true;
  });
  if (added) {
    setNeedsLayout();
    if (superview_) superview_->setNeedsLayout();
  }
}

void View::updateConstraints(const std::function<void(ConstraintMaker&)>& build) {
  translatesAutoresizing_ = false;
  ConstraintMaker maker(*this);
  build(maker);
  maker.forEachMade([&](const ConstraintPtr& c) {
    auto same =
        std::find_if(constraints_.begin(), constraints_.end(), [&](const ConstraintPtr& old) {
          return old->madeByBuilder() && old->firstAttribute() == c->firstAttribute() &&
                 old->relation() == c->relation() && old->secondItem() == c->secondItem() &&
                 old->secondAttribute() == c->secondAttribute() &&
                 old->multiplier() == c->multiplier() && old->priority() == c->priority();
        });
    if (same != constraints_.end())
      (*same)->setConstant(c->constant());
    else
      addConstraint(c);
  });
}

void View::remakeConstraints(const std::function<void(ConstraintMaker&)>& build) {
  std::vector<ConstraintPtr> old;
  for (auto& c : constraints_)
    if (c->madeByBuilder()) old.push_back(c);
  for (auto& c : old) removeConstraint(c.get());
  makeConstraints(build);
}

LayoutAnchor View::leftAnchor() const {
  return {{handle_, false}, LayoutAttribute::Left};
}
LayoutAnchor View::rightAnchor() const {
  return {{handle_, false}, LayoutAttribute::Right};
}
LayoutAnchor View::topAnchor() const {
  return {{handle_, false}, LayoutAttribute::Top};
}
LayoutAnchor View::bottomAnchor() const {
  return {{handle_, false}, LayoutAttribute::Bottom};
}
LayoutAnchor View::leadingAnchor() const {
  return {{handle_, false}, LayoutAttribute::Leading};
}
LayoutAnchor View::trailingAnchor() const {
  return {{handle_, false}, LayoutAttribute::Trailing};
}
LayoutAnchor View::widthAnchor() const {
  return {{handle_, false}, LayoutAttribute::Width};
}
LayoutAnchor View::heightAnchor() const {
  return {{handle_, false}, LayoutAttribute::Height};
}
LayoutAnchor View::centerXAnchor() const {
  return {{handle_, false}, LayoutAttribute::CenterX};
}
LayoutAnchor View::centerYAnchor() const {
  return {{handle_, false}, LayoutAttribute::CenterY};
}
LayoutGuideRef View::safeAreaLayoutGuide() const {
  return {handle_};
}

// ---- The resolver ----

namespace {

// A list that keeps its first N items in place: a layout pass makes many short lists, which
// would otherwise each cost an allocation.
template <class T, size_t N>
class ShortList {
 public:
  void push_back(const T& item) {
    if (heap_.empty() && size_ < N) {
      inline_[size_++] = item;
      return;
    }
    if (heap_.empty()) heap_.assign(inline_.begin(), inline_.begin() + static_cast<long>(size_));
    heap_.push_back(item);
    ++size_;
  }
  T* begin() { return heap_.empty() ? inline_.data() : heap_.data(); }
  T* end() { return begin() + size_; }
  bool empty() const { return size_ == 0; }

 private:
  std::array<T, N> inline_;
  size_t size_ = 0;
  std::vector<T> heap_;
};

}  // namespace

class ConstraintSolver {
 public:
  // Sets the frames of the constrained subviews of `parent`.
  static void resolve(View& parent) {
    struct Target {
      View* view;
      bool readsOnlyParent;  // and itself, and constants
      bool settled;
    };
    ShortList<Target, 16> targets;
    for (auto& s : parent.subviews())
      if (!s->constraints().empty())
        targets.push_back({s.get(), readsOnlyParent(*s, parent), false});
    if (targets.empty()) return;
    // Siblings whose sizes are tied to each other are solved together first: each one's size
    // then comes from that joint solution where its own equalities leave it open.
    SharedSizes shared = sharedSizes(parent, targets);
    struct Scope {
      const SharedSizes* saved;
      explicit Scope(const SharedSizes* now) : saved(current()) { current() = now; }
      ~Scope() { current() = saved; }
    } scope(shared.empty() ? nullptr : &shared);
    // Siblings may refer to each other in any order: repeat until the frames settle. A view that
    // reads nothing but its parent and itself, and whose solve came to rest, would be solved to
    // the same frame again (a sibling's new frame is not among what it reads): only the others
    // are solved again, and a pass that would solve none is not run.
    for (int pass = 0; pass < 4; ++pass) {
      bool changed = false;
      bool unsettled = false;
      for (Target& t : targets) {
        if (t.settled) continue;
        View* v = t.view;
        Rect before = v->frame();
        bool rested = false;
        Rect after = solve(*v, parent, rested);
        if (!(after == before)) {
          v->setFrame(after);
          changed = true;
        }
        t.settled = t.readsOnlyParent && rested && v->frame() == after;
        unsettled = unsettled || !t.settled;
      }
      if (!changed || !unsettled) break;
    }
  }

 private:
  // The sizes a joint solve gave (per axis: horizontal, vertical) to views tied by equal sizes.
  using SharedSizes = std::map<const View*, std::array<std::optional<double>, 2>>;
  static const SharedSizes*& current() {
    static thread_local const SharedSizes* sizes = nullptr;
    return sizes;
  }

  // A linear expression over the unknowns of a joint solve (each view's min edge and size).
  struct Equation {
    std::vector<double> coef;
    double rhs = 0;
  };

  // An attribute of view number `i` as a combination of its min edge (2i) and size (2i + 1).
  static void addAttribute(Equation& e, size_t i, LayoutAttribute a, double factor) {
    switch (slotOf(a)) {
      case 0:
        e.coef[2 * i] += factor;
        break;
      case 1:
        e.coef[2 * i] += factor;
        e.coef[2 * i + 1] += factor;
        break;
      case 2:
        e.coef[2 * i] += factor;
        e.coef[2 * i + 1] += factor / 2;
        break;
      default:
        e.coef[2 * i + 1] += factor;
        break;
    }
  }

  // Gauss-Jordan elimination, one equation at a time: an equation that the ones before it
  // already decide (or contradict) is left out, so earlier (stronger) ones win.
  struct Elimination {
    std::vector<Equation> rows;
    std::vector<size_t> pivots;
    bool add(Equation e) {
      for (size_t r = 0; r < rows.size(); ++r) {
        const double f = e.coef[pivots[r]];
        if (f == 0) continue;
        for (size_t k = 0; k < e.coef.size(); ++k) e.coef[k] -= f * rows[r].coef[k];
        e.rhs -= f * rows[r].rhs;
      }
      size_t pivot = 0;
      for (size_t k = 1; k < e.coef.size(); ++k)
        if (std::abs(e.coef[k]) > std::abs(e.coef[pivot])) pivot = k;
      if (std::abs(e.coef[pivot]) < 1e-9) return false;
      const double p = e.coef[pivot];
      for (double& c : e.coef) c /= p;
      e.rhs /= p;
      for (auto& row : rows) {
        const double f = row.coef[pivot];
        if (f == 0) continue;
        for (size_t k = 0; k < row.coef.size(); ++k) row.coef[k] -= f * e.coef[k];
        row.rhs -= f * e.rhs;
      }
      rows.push_back(std::move(e));
      pivots.push_back(pivot);
      return true;
    }
    // The unknown's value once every unknown is decided.
    std::optional<double> value(size_t k) const {
      for (size_t r = 0; r < rows.size(); ++r)
        if (pivots[r] == k) return rows[r].rhs;
      return std::nullopt;
    }
  };

  // Siblings tied by an equal size (a width equal to a sibling's width) are solved on that axis
  // together: two buttons of equal widths between two edges each get half. Only their
  // equalities count here; inequalities clamp each one afterwards as usual.
  template <class Targets>
  static SharedSizes sharedSizes(View& parent, Targets& targets) {
    SharedSizes out;
    for (int axis = 0; axis < 2; ++axis) {
      const bool horizontal = axis == 0;
      // The views tied on this axis, grown from each tie to the views it names.
      std::vector<View*> members;
      auto indexOf = [&](const View* v) -> long {
        auto it = std::find(members.begin(), members.end(), v);
        return it == members.end() ? -1 : it - members.begin();
      };
      for (auto& t : targets)
        for (auto& c : t.view->constraints()) {
          if (!c->isActive() || c->relation() != LayoutRelation::Equal ||
              !isSize(c->firstAttribute()) || isHorizontal(c->firstAttribute()) != horizontal ||
              !isSize(c->secondAttribute()) || isHorizontal(c->secondAttribute()) != horizontal ||
              c->secondItem().safeArea)
            continue;
          View* other = c->secondItem().get();
          if (!other || other == t.view || other->superview() != &parent ||
              other->constraints().empty())
            continue;
          if (indexOf(t.view) < 0) members.push_back(t.view);
          if (indexOf(other) < 0) members.push_back(other);
        }
      if (members.empty()) continue;
      struct Weighted {
        double priority;
        Equation e;
      };
      std::vector<Weighted> equations;
      const size_t unknowns = 2 * members.size();
      for (size_t i = 0; i < members.size(); ++i) {
        View& v = *members[i];
        for (auto& c : v.constraints()) {
          if (!c->isActive() || c->relation() != LayoutRelation::Equal ||
              isHorizontal(c->firstAttribute()) != horizontal)
            continue;
          Equation e{std::vector<double>(unknowns, 0), c->constant()};
          addAttribute(e, i, c->firstAttribute(), 1);
          const LayoutItem& secondItem = c->secondItem();
          const View* second = secondItem.get();
          if (secondItem.view) {
            if (!second) continue;
            const long j = secondItem.safeArea ? -1 : indexOf(second);
            if (second == &v && !secondItem.safeArea) {
              // Its own other dimension (an aspect): read from its frame.
              if (isHorizontal(c->secondAttribute()) == horizontal) continue;
              e.rhs +=
                  valueOf(Rect(Point{}, v.frame().size), c->secondAttribute()) * c->multiplier();
            } else if (j >= 0) {
              if (isHorizontal(c->secondAttribute()) != horizontal) continue;
              addAttribute(e, static_cast<size_t>(j), c->secondAttribute(), -c->multiplier());
            } else if (second->isDescendantOf(&v)) {
              continue;  // content inside: left to the view's own solve
            } else {
              auto r = second == &parent && !secondItem.safeArea ? parent.subviewConstraintRect(*c)
                                                                 : rectOf(secondItem, parent);
              if (!r) continue;
              e.rhs += valueOf(*r, c->secondAttribute()) * c->multiplier();
            }
          } else if (!isSize(c->firstAttribute())) {
            continue;
          }
          equations.push_back({c->priority(), std::move(e)});
        }
      }
      std::stable_sort(
          equations.begin(), equations.end(),
          [](const Weighted& a, const Weighted& b) { return a.priority > b.priority; });
      Elimination solved;
      for (auto& w : equations) solved.add(std::move(w.e));
      // What the constraints leave open: the natural sizes, the largest first (content is not
      // squeezed below its size before a larger one is stretched to it), then the frames.
      struct Natural {
        size_t index;
        double size;
        bool intrinsic;
      };
      std::vector<Natural> naturals;
      for (size_t i = 0; i < members.size(); ++i) {
        View& v = *members[i];
        const Size natural = horizontal ? v.intrinsicContentSize()
                                        : v.intrinsicContentSizeForWidth(v.frame().width());
        const double n = horizontal ? natural.width : natural.height;
        if (n != kNoIntrinsicMetric)
          naturals.push_back({i, n, true});
        else
          naturals.push_back({i, horizontal ? v.frame().width() : v.frame().height(), false});
      }
      std::stable_sort(naturals.begin(), naturals.end(), [](const Natural& a, const Natural& b) {
        if (a.intrinsic != b.intrinsic) return a.intrinsic;
        return a.intrinsic && a.size > b.size;
      });
      for (const Natural& n : naturals) {
        Equation e{std::vector<double>(unknowns, 0), n.size};
        e.coef[2 * n.index + 1] = 1;
        solved.add(std::move(e));
      }
      for (size_t i = 0; i < members.size(); ++i) {
        Equation e{std::vector<double>(unknowns, 0),
                   horizontal ? members[i]->frame().minX() : members[i]->frame().minY()};
        e.coef[2 * i] = 1;
        solved.add(std::move(e));
      }
      for (size_t i = 0; i < members.size(); ++i)
        if (auto size = solved.value(2 * i + 1)) out[members[i]][axis] = std::max(0.0, *size);
    }
    return out;
  }

  struct Term {
    int slot;
    LayoutRelation relation;
    double value;
    double priority;
  };

  // The rectangle of an item in the parent's coordinates; nullopt when it cannot be read.
  static std::optional<Rect> rectOf(const LayoutItem& item, const View& parent) {
    View* v = item.get();
    if (!v) return std::nullopt;
    Rect r = item.safeArea ? v->bounds().inset(v->safeAreaInsets()) : v->bounds();
    if (v == &parent) return r;
    // Views in another window or in no common tree cannot be read.
    const View* rootA = v;
    while (rootA->superview()) rootA = rootA->superview();
    const View* rootB = &parent;
    while (rootB->superview()) rootB = rootB->superview();
    if (rootA != rootB) return std::nullopt;
    return v->convertRectTo(r, &parent);
  }

  // Whether every constraint of `v` reads only constants, `v` itself or the parent's own area.
  static bool readsOnlyParent(const View& v, const View& parent) {
    for (auto& c : v.constraints()) {
      const LayoutItem& second = c->secondItem();
      if (!second.view) continue;
      const View* s = second.get();
      if (second.safeArea || (s != &v && s != &parent)) return false;
    }
    return true;
  }

  // `rested`: the last round kept the frame, so solving from the result gives the result.
  static Rect solve(View& v, View& parent, bool& rested) {
    Rect frame = v.frame();
    // Content this view takes its size from is laid out first, against the current size.
    for (auto& c : v.constraints()) {
      View* second = c->secondItem().get();
      // The parent is never inside the view: no need to walk up from it.
      if (second && second != &v && second != &parent && second->isDescendantOf(&v)) {
        layoutChain(v, *second);
      }
    }
    for (int round = 0; round < 2; ++round) {
      const Rect start = frame;
      frame = solveAxis(v, parent, frame, true);
      frame = solveAxis(v, parent, frame, false);
      // The axes read nothing but the frame that changes here: a round that kept the frame
      // would keep it again.
      if (frame == start) {
        rested = true;
        break;
      }
    }
    return frame;
  }

  // Resolves the constraints from `top` down to the parent of `descendant`.
  static void layoutChain(View& top, View& descendant) {
    std::vector<View*> path;
    for (View* p = descendant.superview(); p && p != top.superview(); p = p->superview()) {
      path.push_back(p);
      if (p == &top) break;
    }
    for (auto it = path.rbegin(); it != path.rend(); ++it) resolve(**it);
  }

  static Rect solveAxis(View& v, View& parent, Rect frame, bool horizontal) {
    // A view has a few constraints per axis: the terms live on the stack unless there are many.
    ShortList<Term, 16> terms;
    for (auto& c : v.constraints()) {
      if (!c->isActive() || isHorizontal(c->firstAttribute()) != horizontal) continue;
      int slot = slotOf(c->firstAttribute());
      double value = c->constant();
      const View* second = c->secondItem().get();
      if (c->secondItem().view) {
        if (!second) continue;  // the second view is gone
        if (second == &v && !c->secondItem().safeArea) {
          // A ratio to its own other dimension (aspect), read from the frame so far.
          value = valueOf(Rect(Point{}, frame.size), c->secondAttribute()) * c->multiplier() +
                  c->constant();
          if (slot != 3) continue;
        } else if (second != &parent && second != &v && second->isDescendantOf(&v)) {
          // Content inside: an edge of this view follows the content's edge, which gives a size.
          Rect inner = second->convertRectTo(second->bounds(), &v);
          double offset = valueOf(inner, c->secondAttribute()) * c->multiplier() + c->constant();
          if (slot == 1) {
            value = offset - (horizontal ? v.bounds().minX() : v.bounds().minY());
            slot = 3;
          } else if (slot == 3) {
            value = offset;
          } else {
            continue;  // it places the content, not this view
          }
        } else {
          auto r = second == &parent && !c->secondItem().safeArea ? parent.subviewConstraintRect(*c)
                                                                  : rectOf(c->secondItem(), parent);
          if (!r) continue;
          value = valueOf(*r, c->secondAttribute()) * c->multiplier() + c->constant();
        }
      }
      terms.push_back({slot, c->relation(), value, c->priority()});
    }
    double curMin = horizontal ? frame.minX() : frame.minY();
    double curSize = horizontal ? frame.width() : frame.height();
    if (terms.empty()) return frame;

    // Equalities: the strongest per slot, then the two strongest slots.
    std::optional<Term> eq[4];
    for (auto& t : terms) {
      if (t.relation != LayoutRelation::Equal) continue;
      if (!eq[t.slot] || t.priority > eq[t.slot]->priority) eq[t.slot] = t;
    }
    int slots[4];
    int slotCount = 0;
    for (int s : {0, 3, 1, 2})
      if (eq[s]) slots[slotCount++] = s;
    // Strongest first, equal priorities in the order above (a stable insertion sort of at most
    // four).
    for (int i = 1; i < slotCount; ++i) {
      const int s = slots[i];
      int j = i;
      for (; j > 0 && eq[s]->priority > eq[slots[j - 1]]->priority; --j) slots[j] = slots[j - 1];
      slots[j] = s;
    }
    if (slotCount > 2) slotCount = 2;
    auto has = [&](int s) { return std::find(slots, slots + slotCount, s) != slots + slotCount; };

    std::optional<double> size;
    if (has(3))
      size = eq[3]->value;
    else if (has(0) && has(1))
      size = eq[1]->value - eq[0]->value;
    else if (has(0) && has(2))
      size = 2 * (eq[2]->value - eq[0]->value);
    else if (has(1) && has(2))
      size = 2 * (eq[1]->value - eq[2]->value);
    bool sizeFixed = size.has_value();
    double sizePriority = 0;
    if (has(3))
      sizePriority = eq[3]->priority;
    else if (sizeFixed)
      for (int i = 0; i < slotCount; ++i)
        sizePriority = std::max(sizePriority, eq[slots[i]]->priority);
    if (!size && current()) {
      auto it = current()->find(&v);
      if (it != current()->end()) size = it->second[horizontal ? 0 : 1];
    }
    if (!size) {
      Size natural =
          horizontal ? v.intrinsicContentSize() : v.intrinsicContentSizeForWidth(frame.width());
      double n = horizontal ? natural.width : natural.height;
      size = n != kNoIntrinsicMetric ? n : curSize;
    }
    double min = curMin;
    bool minFixed = has(0), maxFixed = has(1);
    if (has(0))
      min = eq[0]->value;
    else if (has(1))
      min = eq[1]->value - *size;
    else if (has(2))
      min = eq[2]->value - *size / 2;
    bool positioned = has(0) || has(1) || has(2);

    // Inequalities clamp; the free side moves. A required one holds even against the required
    // equalities that fix the size (say, a top edge and a bottom that follows empty content):
    // the size gives way.
    for (auto& t : terms) {
      if (t.relation == LayoutRelation::Equal) continue;
      bool ge = t.relation == LayoutRelation::GreaterThanOrEqual;
      const bool required = t.priority >= kPriorityRequired;
      auto violated = [&](double current) {
        return ge ? current < t.value - 1e-9 : current > t.value + 1e-9;
      };
      switch (t.slot) {
        case 3:
          // A stronger inequality overrides a weaker size.
          if (violated(*size) && (!sizeFixed || t.priority > sizePriority || required)) {
            if (maxFixed && !minFixed)
              min += *size - t.value;
            else if (has(2) && !minFixed)
              min += (*size - t.value) / 2;  // a centred view stays centred as it is cut
            size = t.value;
          }
          break;
        case 0:
          if (violated(min)) {
            if (maxFixed && !sizeFixed) size = *size + (min - t.value);
            min = t.value;
          }
          break;
        case 1:
          if (violated(min + *size)) {
            if ((minFixed || positioned) && (!sizeFixed || t.priority > sizePriority) && !maxFixed)
              size = t.value - min;
            else if (!minFixed)
              min = t.value - *size;
            else if (required)
              size = t.value - min;
          }
          break;
        case 2:
          if (violated(min + *size / 2)) min = t.value - *size / 2;
          break;
      }
    }
    if (*size < 0) *size = 0;
    if (horizontal) return Rect(min, frame.minY(), *size, frame.height());
    return Rect(frame.minX(), min, frame.width(), *size);
  }
};

void View::resolveSubviewConstraints() {
  ConstraintSolver::resolve(*this);
}

std::optional<Rect> View::subviewConstraintRect(const LayoutConstraint&) const {
  return bounds();
}

}  // namespace ui
