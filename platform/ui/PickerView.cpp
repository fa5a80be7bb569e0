/*
 * Turns touches, mouse-wheel input and calls from code into a fractional row position per wheel,
 * from which layout places the row views. Counts are fetched lazily: a reload only clears a flag,
 * and the next query or layout asks the data source. Drags, taps and mouse-wheel moves change the
 * position at once, then leave a delayed settle step that rounds it, commits the selection and
 * tells the delegate. Each new turn takes a fresh number from one shared counter, so a delayed
 * step belonging to an earlier turn does nothing.
 */
#include "platform/ui/PickerView.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace ui {

const double PickerView::kSettleDuration = ScrollView::kDecelerationDuration;

PickerView::PickerView() : PickerView(Rect(0, 0, 320, kDefaultHeight)) {}

PickerView::PickerView(const Rect& frame) : View(frame) {
  // Rows turned past the top or bottom are cut at the wheel's edge, never drawn over what lies
  // around it (a sheet's bar and buttons).
  setClipsToBounds(true);
  setUpTouches();
}

void PickerView::setUpTouches() {
  // Both recognizers stay in members because the handlers read state and location from there, not
  // from the argument they are passed.
  pan_ = std::make_shared<PanGestureRecognizer>();
  pan_->addTarget([this](GestureRecognizer&) { handlePan(); }, this);
  addGestureRecognizer(pan_);
  tap_ = std::make_shared<TapGestureRecognizer>();
  tap_->addTarget([this](GestureRecognizer&) { handleTap(); }, this);
  addGestureRecognizer(tap_);
}

void PickerView::setDataSource(std::weak_ptr<PickerViewDataSource> d) {
  dataSource_ = std::move(d);
  reloadAllComponents();
}

void PickerView::setDelegate(std::weak_ptr<PickerViewDelegate> d) {
  delegate_ = std::move(d);
  reloadAllComponents();
}

void PickerView::loadIfNeeded() {
  if (loaded_) return;
  // Set before the data source is asked, so a data source that queries the picker from its
  // callback sees the old wheels instead of starting a second load.
  loaded_ = true;
  auto ds = dataSource_.lock();
  int64_t n = ds ? std::max<int64_t>(0, ds->numberOfComponentsInPickerView(*this)) : 0;
  std::vector<Component> next(static_cast<size_t>(n));
  for (int64_t c = 0; c < n; ++c) {
    auto& comp = next[c];
    // A wheel keeps its selection, its place and its turning through a reload.
    if (c < static_cast<int64_t>(components_.size())) comp = std::move(components_[c]);
    // With no data source the count is zero and the loop does not run, so the pointer is valid
    // here. A negative row count is taken as zero.
    comp.rows = std::max<int64_t>(0, ds->numberOfRowsInComponent(*this, c));
    const int64_t last = std::max<int64_t>(0, comp.rows - 1);
    // The selection is lowered silently: with row 9 selected, a reload down to 4 rows leaves row
    // 3, and the delegate is not called. An empty wheel keeps 0 here, which selectedRowInComponent
    // reports as -1.
    comp.selected = std::clamp<int64_t>(comp.selected, 0, last);
    comp.position = std::clamp(comp.position, 0.0, static_cast<double>(last));
  }
  // Wheels beyond the new count were not moved into the new list, so their row views must leave
  // the picker here or they would stay on screen with nothing tracking them.
  for (size_t c = next.size(); c < components_.size(); ++c)
    for (auto& [row, view] : components_[c].shown) view->removeFromSuperview();
  // A drag on a wheel that has gone ends here; handlePan ignores the rest of the gesture while
  // this is -1.
  if (dragged_ >= n) dragged_ = -1;
  components_ = std::move(next);
}

// Drops every subview, not just the row views, so a view added to the picker from outside goes
// too. The shown lists must be emptied as well, since layout would otherwise keep the old views
// and not ask the delegate for new ones. The loop runs over a copy because removal changes the
// subview list.
void PickerView::reloadAllComponents() {
  loaded_ = false;
  for (auto& comp : components_) comp.shown.clear();
  for (auto& s : std::vector<std::shared_ptr<View>>(subviews())) s->removeFromSuperview();
  setNeedsLayout();
}

// Discards the views of one wheel only, yet the next load asks for the row counts of all of them.
// Rows still showing in the other wheels keep their present views.
void PickerView::reloadComponent(int64_t component) {
  loaded_ = false;
  if (component >= 0 && component < static_cast<int64_t>(components_.size())) {
    for (auto& [row, view] : components_[component].shown) view->removeFromSuperview();
    components_[component].shown.clear();
  }
  setNeedsLayout();
}

int64_t PickerView::numberOfComponents() {
  loadIfNeeded();
  return static_cast<int64_t>(components_.size());
}

int64_t PickerView::numberOfRowsInComponent(int64_t component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<int64_t>(components_.size())) return 0;
  return components_[component].rows;
}

// The delegate is asked on each call and nothing is cached. Widths left open split the remainder
// evenly: in a 320-point picker with three wheels, one fixed at 100, the two gaps take 10 and the
// other two wheels get (320 - 100 - 10) / 2 = 105 each.
Size PickerView::rowSizeForComponent(int64_t component) {
  loadIfNeeded();
  auto d = delegate_.lock();
  int64_t n = static_cast<int64_t>(components_.size());
  double height = kDefaultRowHeight;
  if (d)
    if (auto h = d->rowHeightForComponent(*this, component)) height = *h;
  if (d)
    if (auto w = d->widthForComponent(*this, component)) return {*w, height};
  // Components without a width share what the others leave.
  double fixed = 0;
  int64_t free = 0;
  for (int64_t c = 0; c < n; ++c) {
    std::optional<double> w = d ? d->widthForComponent(*this, c) : std::nullopt;
    if (w)
      fixed += *w;
    else
      ++free;
  }
  double spare = bounds().width() - fixed - kComponentSpacing * std::max<int64_t>(0, n - 1);
  return {free > 0 ? std::max(0.0, spare / static_cast<double>(free)) : 0, height};
}

// Jumps straight to the row; the animation flag is unused. The new turn number voids a pending
// settle step, and releasing the dragged wheel makes handlePan ignore the remaining movement of
// that finger, which would otherwise pull the wheel away again.
void PickerView::selectRow(int64_t row, int64_t component, bool) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<int64_t>(components_.size())) return;
  auto& comp = components_[component];
  comp.selected = std::clamp<int64_t>(row, 0, std::max<int64_t>(0, comp.rows - 1));
  comp.position = static_cast<double>(comp.selected);
  comp.settling = false;
  comp.generation = ++turns_;
  if (dragged_ == component) dragged_ = -1;
  setNeedsLayout();
}

int64_t PickerView::selectedRowInComponent(int64_t component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<int64_t>(components_.size())) return -1;
  const auto& comp = components_[component];
  return comp.rows == 0 ? -1 : comp.selected;
}

bool PickerView::isTurning() const {
  if (dragged_ >= 0) return true;
  return std::any_of(components_.begin(), components_.end(),
                     [](const Component& c) { return c.settling; });
}

// Sizes are gathered first because the left edge depends on their sum. The wheels are centred as a
// group: two of 100 points in a 320-point picker total 205 with the gap, so they start at 57.5 and
// 162.5.
std::vector<std::pair<double, Size>> PickerView::columns() {
  loadIfNeeded();
  const int64_t n = static_cast<int64_t>(components_.size());
  std::vector<std::pair<double, Size>> out;
  double total = 0;
  for (int64_t c = 0; c < n; ++c) {
    out.push_back({0, rowSizeForComponent(c)});
    total += out.back().second.width;
  }
  total += kComponentSpacing * static_cast<double>(std::max<int64_t>(0, n - 1));
  double x = (bounds().width() - total) / 2;
  for (auto& [left, size] : out) {
    left = x;
    x += size.width + kComponentSpacing;
  }
  return out;
}

int64_t PickerView::componentAt(Point p) {
  if (!bounds().contains(p)) return -1;
  const auto cols = columns();
  for (size_t c = 0; c < cols.size(); ++c) {
    const auto& [x, size] = cols[c];
    // Each gap is shared by its neighbours, 2.5 points to each, so a touch between two wheels
    // still finds one. The half-open range keeps a point on the dividing line from matching both.
    if (p.x >= x - kComponentSpacing / 2 && p.x < x + size.width + kComponentSpacing / 2)
      return static_cast<int64_t>(c);
  }
  return -1;
}

// The row number is not checked, so a row outside the wheel gets the place it would have. With a
// height of 216, 32-point rows and position 3, row 4 has its top at 108 - 16 + 32 = 124.
Rect PickerView::rectForRow(int64_t row, int64_t component) {
  const auto cols = columns();
  if (component < 0 || component >= static_cast<int64_t>(cols.size())) return Rect();
  const auto& [x, size] = cols[component];
  const double middle = bounds().height() / 2;
  return Rect(x,
              middle - size.height / 2 +
                  (static_cast<double>(row) - components_[component].position) * size.height,
              size.width, size.height);
}

// ---- Turning ----

void PickerView::moveTo(int64_t component, double position) {
  auto& comp = components_[component];
  comp.position =
      std::clamp(position, 0.0, static_cast<double>(std::max<int64_t>(0, comp.rows - 1)));
  setNeedsLayout();
}

// The position jumps to the row at once; only the selection and the delegate call wait for the
// delay. The row may lie past either end, since moveTo clamps it. The component index must be
// valid.
void PickerView::settleAt(int64_t component, int64_t row) {
  auto& comp = components_[component];
  moveTo(component, static_cast<double>(row));
  comp.settling = true;
  const unsigned generation = comp.generation = ++turns_;
  // The weak pointer keeps a waiting step from prolonging the picker's life. It is empty unless a
  // shared_ptr owns the picker, and then no settling happens.
  std::weak_ptr<PickerView> weak = std::static_pointer_cast<PickerView>(weak_from_this().lock());
  os::MainQueue::after(kSettleDuration, [weak, component, generation] {
    if (auto self = weak.lock()) self->settle(component, generation);
  });
}

void PickerView::settle(int64_t component, unsigned generation) {
  // A reload during the delay may have removed this wheel.
  if (component >= static_cast<int64_t>(components_.size())) return;
  auto& comp = components_[component];
  if (comp.generation != generation || !comp.settling) return;
  comp.settling = false;
  // Rounding matters after scrollWheel, which leaves the wheel between rows: position 2.4 comes to
  // rest on 2, and 2.5 on 3.
  const int64_t row =
      std::clamp<int64_t>(std::llround(comp.position), 0, std::max<int64_t>(0, comp.rows - 1));
  comp.position = static_cast<double>(row);
  setNeedsLayout();
  if (comp.rows == 0 || row == comp.selected) return;
  comp.selected = row;
  // Holds the picker through the call, as the delegate may release it. All state is stored
  // beforehand and the wheel is not touched afterwards, since the delegate may reload and replace
  // the list that holds it.
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock()) d->didSelectRow(*this, row, component);
}

void PickerView::handlePan() {
  auto keep = weak_from_this().lock();
  const GestureState state = pan_->state();
  if (state == GestureState::Began) {
    // The wheel the finger went down on, wherever it has moved since.
    dragged_ = componentAt(pan_->locationIn(this) - pan_->translationIn(this));
    if (dragged_ >= 0 && components_[dragged_].rows == 0) dragged_ = -1;
    if (dragged_ < 0) return;
    auto& comp = components_[dragged_];
    comp.settling = true;  // a wheel caught while it runs on stops under the finger
    // Voids the settle step of an earlier release or tap, which could otherwise fire in mid-drag
    // and snap the wheel to a row.
    comp.generation = ++turns_;
    dragStart_ = comp.position;
  }
  if (dragged_ < 0) return;
  const double h = rowSizeForComponent(dragged_).height;
  if (h <= 0) return;
  if (state == GestureState::Began || state == GestureState::Changed) {
    // Measured from where the drag began, so rounding does not build up. Moving the finger down
    // lowers the position: 64 points down over 32-point rows goes back two rows.
    moveTo(dragged_, dragStart_ - pan_->translationIn(this).y / h);
    return;
  }
  if (state != GestureState::Ended && state != GestureState::Cancelled) return;
  // Released, the wheel runs on as a scroll view does, by the finger's speed, to a row.
  const double speed = state == GestureState::Ended ? pan_->velocityIn(this).y / 1000 : 0;
  // The sum of a speed that shrinks by the same rate every millisecond, hence the division by 1000
  // above. If the rate were 0.998 the factor would be 499, and a release at -320 points a second
  // from position 2 with 32-point rows would give 2 + 0.32 * 499 / 32 = 6.99, so row 7.
  const double runOn = kScrollViewDecelerationRateNormal / (1 - kScrollViewDecelerationRateNormal);
  const int64_t component = dragged_;
  dragged_ = -1;
  settleAt(component, std::llround(components_[component].position - speed * runOn / h));
}

void PickerView::handleTap() {
  if (tap_->state() != GestureRecognized) return;
  const Point p = tap_->locationIn(this);
  const int64_t c = componentAt(p);
  if (c < 0) return;
  const Rect first = rectForRow(0, c);
  if (first.height() <= 0) return;
  // Floor, not truncation, so a tap just above the first row gives -1 and is rejected instead of
  // counting as row 0.
  const auto row = static_cast<int64_t>(std::floor((p.y - first.minY()) / first.height()));
  if (row < 0 || row >= components_[c].rows) return;
  auto keep = weak_from_this().lock();
  settleAt(c, row);
}

// Returns whether the wheel took the movement. When it cannot move, it returns before a new turn
// starts, so a settle step already waiting stays due.
bool PickerView::scrollWheel(Point location, Point delta) {
  const int64_t c = componentAt(location);
  if (c < 0 || components_[c].rows == 0 || dragged_ == c) return false;
  const double h = rowSizeForComponent(c).height;
  auto& comp = components_[c];
  const double before = comp.position;
  moveTo(c, before + (h > 0 ? delta.y / h : 0));
  if (comp.position == before) return false;  // at its end: the view around may move
  // Comes to rest on the nearest row once the wheel has been still for a moment.
  comp.settling = true;
  // Every event starts a new turn, so of a run of events only the last one's step takes effect.
  // Unlike settleAt, the fractional position stays until then.
  const unsigned generation = comp.generation = ++turns_;
  std::weak_ptr<PickerView> weak = std::static_pointer_cast<PickerView>(weak_from_this().lock());
  os::MainQueue::after(kSettleDuration, [weak, c, generation] {
    if (auto self = weak.lock()) self->settle(c, generation);
  });
  return true;
}

// A delegate view comes first, then the attributed title, then the plain one. With none of them
// the row gets no view and is asked for again at the next layout.
std::shared_ptr<View> PickerView::makeRowView(int64_t row, int64_t component,
                                              std::shared_ptr<View> reusing) {
  auto d = delegate_.lock();
  if (!d) return nullptr;
  if (auto v = d->viewForRow(*this, row, component, std::move(reusing))) return v;
  auto label = std::make_shared<Label>();
  label->setTextAlignment(TextAlignment::Center);
  label->setFont(Font::systemFont(21));
  if (auto a = d->attributedTitleForRow(*this, row, component))
    label->setAttributedText(*a);
  else if (auto t = d->titleForRow(*this, row, component))
    label->setText(*t);
  else
    return nullptr;
  return label;
}

void PickerView::layoutSubviews() {
  loadIfNeeded();
  const auto cols = columns();
  const double height = bounds().height(), middle = height / 2;
  for (size_t c = 0; c < cols.size(); ++c) {
    auto& comp = components_[c];
    const auto& [x, size] = cols[c];
    // The rows the wheel shows: those that reach into the picker's bounds as it stands.
    int64_t first = 0, last = -1;
    if (size.height > 0 && comp.rows > 0) {
      // Adding one to the floor and taking one from the ceiling leaves out rows that merely touch
      // an edge. At height 216, 32-point rows and position 5, the limits are 5 - 3.875 = 1.125 and
      // 8.875, so rows 2 to 8 are shown.
      first = std::max<int64_t>(0, static_cast<int64_t>(std::floor(
                                       comp.position - (middle + size.height / 2) / size.height)) +
                                       1);
      last = std::min<int64_t>(
          comp.rows - 1, static_cast<int64_t>(std::ceil(
                             comp.position + (height - middle + size.height / 2) / size.height)) -
                             1);
    }
    // Rows still in range keep their views and are only moved, without asking the delegate again;
    // the others are offered for reuse within the same wheel.
    std::vector<std::pair<int64_t, std::shared_ptr<View>>> kept, spare;
    for (auto& entry : comp.shown)
      (entry.first >= first && entry.first <= last ? kept : spare).push_back(entry);
    for (auto& [row, view] : spare) view->removeFromSuperview();
    std::vector<std::pair<int64_t, std::shared_ptr<View>>> shown;
    for (int64_t r = first; r <= last; ++r) {
      auto it = std::find_if(kept.begin(), kept.end(), [r](const auto& e) { return e.first == r; });
      std::shared_ptr<View> view;
      if (it != kept.end()) {
        view = it->second;
      } else {
        std::shared_ptr<View> reusing;
        if (!spare.empty()) {
          reusing = spare.back().second;
          spare.pop_back();
        }
        view = makeRowView(r, static_cast<int64_t>(c), reusing);
        if (!view) continue;
      }
      view->setFrame(
          Rect(x, middle - size.height / 2 + (static_cast<double>(r) - comp.position) * size.height,
               size.width, size.height));
      if (view->superview() != this) addSubview(view);
      shown.push_back({r, view});
    }
    comp.shown = std::move(shown);
  }
  double band = 0;
  for (const auto& col : cols) band = std::max(band, col.second.height);
  // The band is drawn, not laid out as a view, so a change in its height needs a redraw.
  if (band != bandHeight_) {
    bandHeight_ = band;
    setNeedsDisplay();
  }
  View::layoutSubviews();
}

// Layout must run first because it is what measures the band height.
Rect PickerView::selectionBandRect() {
  layoutIfNeeded();
  if (bandHeight_ <= 0) return Rect();
  const Rect b = bounds();
  return Rect(b.minX(), b.minY() + (b.height() - bandHeight_) / 2, b.width(), bandHeight_);
}

Color PickerView::selectionBandDrawnColor() const {
  return selectionBandColor_ ? *selectionBandColor_ : Color::rgba255(200, 199, 204);
}

void PickerView::draw(GraphicsContext& ctx, const Rect&) const {
  // The two thin lines above and below the middle row, across every wheel, behind the rows.
  if (bandHeight_ <= 0) return;
  const Rect b = bounds();
  const double top = b.minY() + (b.height() - bandHeight_) / 2;
  // One device pixel, but at least half a point: 1 at scale 1, and 0.5 at scales 2 and 3.
  const double line = std::max(0.5, 1 / ctx.scale());
  ctx.setFillColor(selectionBandDrawnColor());
  ctx.fillRect(Rect(b.minX(), top, b.width(), line));
  ctx.fillRect(Rect(b.minX(), top + bandHeight_ - line, b.width(), line));
}

View* PickerView::viewForRow(int64_t row, int64_t component) {
  layoutIfNeeded();
  if (component < 0 || component >= static_cast<int64_t>(components_.size())) return nullptr;
  for (auto& [r, view] : components_[component].shown)
    if (r == row) return view.get();
  return nullptr;
}

std::optional<std::string> PickerView::titleForRow(int64_t row, int64_t component) {
  auto d = delegate_.lock();
  if (!d) return std::nullopt;
  if (auto t = d->titleForRow(*this, row, component)) return t;
  if (auto a = d->attributedTitleForRow(*this, row, component)) return a->string();
  // Reached when the delegate gave neither title, so the text can come only from a view of its
  // own. That view is built for this query and not added to the picker.
  auto view = makeRowView(row, component, nullptr);
  if (!view) return std::nullopt;
  if (View* found =
          view->findView([](const View& v) { return dynamic_cast<const Label*>(&v) != nullptr; }))
    return static_cast<Label*>(found)->text();
  return std::nullopt;
}

}  // namespace ui
