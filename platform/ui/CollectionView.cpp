#include "platform/ui/CollectionView.h"

#include <cmath>

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/Fitting.h"
#include "platform/ui/ListUpdate.h"
#include "platform/ui/Nib.h"

namespace ui {

namespace {

// The size a self-sizing cell's content needs: the width at the estimated height, then the
// height at that width. An axis that nothing asks for keeps the estimate.
Size fittingSize(View& container, Size estimate) {
  double width = fittingExtent(container, true, estimate.height);
  if (width <= 0) width = estimate.width;
  double height = fittingExtent(container, false, width);
  return {width, height > 0 ? height : estimate.height};
}

}  // namespace

// ---- Reusable views and cells ----

void CollectionReusableView::applyLayoutAttributes(const CollectionViewLayoutAttributes& a) {
  setTransform(AffineTransform());
  setFrame(a.frame);
  if (!a.transform.isIdentity()) setTransform(a.transform);
  setAlpha(a.alpha);
  setHidden(a.hidden);
}

CollectionViewCell::CollectionViewCell() : CollectionViewCell(Rect(0, 0, 50, 50)) {}

CollectionViewCell::CollectionViewCell(const Rect& frame) : CollectionReusableView(frame) {
  contentView_ = std::make_shared<View>(bounds());
  contentView_->setBackgroundColor(Color::clear());
  contentView_->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  addSubview(contentView_);
}

void CollectionViewCell::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) insertSubview(backgroundView_, 0);
  setNeedsLayout();
}

void CollectionViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
  if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
  selectedBackgroundView_ = std::move(view);
  if (selectedBackgroundView_) insertSubview(selectedBackgroundView_, backgroundView_ ? 1 : 0);
  setNeedsLayout();
  updateSelectionLook();
}

void CollectionViewCell::updateSelectionLook() {
  if (selectedBackgroundView_) selectedBackgroundView_->setHidden(!(selected_ || highlighted_));
}

void CollectionViewCell::setSelected(bool selected) {
  selected_ = selected;
  updateSelectionLook();
}

void CollectionViewCell::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  updateSelectionLook();
}

void CollectionViewCell::prepareForReuse() {
  setSelected(false);
  setHighlighted(false);
}

void CollectionViewCell::layoutSubviews() {
  Rect b = bounds();
  contentView_->setFrame(b);
  if (backgroundView_) backgroundView_->setFrame(b);
  if (selectedBackgroundView_) selectedBackgroundView_->setFrame(b);
  View::layoutSubviews();
}

// ---- Collection view ----

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame) {
  setBackgroundColor(Color::black());
  setCollectionViewLayout(layout ? std::move(layout)
                                 : std::make_shared<CollectionViewFlowLayout>());
}

CollectionView::~CollectionView() {
  if (layout_ && layout_->collectionView_ == this) layout_->collectionView_ = nullptr;
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool) {
  if (!layout) return;
  if (layout_ && layout_->collectionView_ == this) layout_->collectionView_ = nullptr;
  layout_ = std::move(layout);
  layout_->collectionView_ = this;
  layout_->invalidateLayout();
}

void CollectionView::setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  reloadData();
}

void CollectionView::setDelegate(std::weak_ptr<CollectionViewDelegate> delegate) {
  delegate_ = delegate;
  ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(delegate));
  layout_->invalidateLayout();
}

void CollectionView::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) insertSubview(backgroundView_, 0);
  setNeedsLayout();
}

void CollectionView::layoutDidInvalidate() {
  layoutValid_ = false;
  setNeedsLayout();
}

// ---- Reuse ----

void CollectionView::registerClass(const std::string& reuseIdentifier, CellFactory factory) {
  cellQueue_.registerFactory(reuseIdentifier, std::move(factory));
}

void CollectionView::registerNib(const std::shared_ptr<Nib>& nib,
                                 const std::string& reuseIdentifier) {
  if (!nib) return cellQueue_.registerFactory(reuseIdentifier, nullptr);
  cellQueue_.registerFactory(reuseIdentifier, [nib] {
    if (auto cell = Nib::firstOf<CollectionViewCell>(nib->instantiate())) return cell;
    throw InconsistencyError("invalid nib registered for identifier (" + nib->name() +
                             ") - it must hold a collection view cell");
  });
}

void CollectionView::registerSupplementaryClass(const std::string& kind,
                                                const std::string& reuseIdentifier,
                                                ViewFactory factory) {
  supplementaryQueues_[kind].registerFactory(reuseIdentifier, std::move(factory));
}

void CollectionView::registerSupplementaryNib(const std::shared_ptr<Nib>& nib,
                                              const std::string& kind,
                                              const std::string& reuseIdentifier) {
  if (!nib) return supplementaryQueues_[kind].registerFactory(reuseIdentifier, nullptr);
  supplementaryQueues_[kind].registerFactory(reuseIdentifier, [nib] {
    if (auto view = Nib::firstOf<CollectionReusableView>(nib->instantiate())) return view;
    throw InconsistencyError("invalid nib registered for a supplementary view (" + nib->name() +
                             ")");
  });
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCellWithReuseIdentifier(
    const std::string& reuseIdentifier, const IndexPath&) {
  auto cell = cellQueue_.dequeue(reuseIdentifier);
  if (!cell)
    throw InconsistencyError(
        "could not dequeue a view of kind: UICollectionElementKindCell with identifier " +
        reuseIdentifier + " - must register a nib or a class for the identifier");
  return cell;
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeueReusableSupplementaryViewOfKind(
    const std::string& kind, const std::string& reuseIdentifier, const IndexPath&) {
  auto view = supplementaryQueues_[kind].dequeue(reuseIdentifier);
  if (!view)
    throw InconsistencyError("could not dequeue a view of kind: " + kind + " with identifier " +
                             reuseIdentifier +
                             " - must register a nib or a class for the identifier");
  return view;
}

void CollectionView::recycle(const std::shared_ptr<CollectionViewCell>& cell,
                             const IndexPath& path) {
  if (auto d = delegate_.lock()) d->didEndDisplayingCell(*this, *cell, path);
  cell->removeFromSuperview();
  cell->setHighlighted(false);
  cellQueue_.enqueue(cell);
}

void CollectionView::recycleSupplementaries() {
  auto views = std::move(supplementaries_);
  supplementaries_.clear();
  for (auto& [key, view] : views) retired_.emplace_back(key.kind, std::move(view));
  setNeedsLayout();
}

void CollectionView::dropRetiredSupplementaries() {
  auto retired = std::move(retired_);
  retired_.clear();
  for (auto& entry : retired) {
    const auto& view = entry.second;
    const bool shown = std::any_of(supplementaries_.begin(), supplementaries_.end(),
                                   [&](const auto& s) { return s.second == view; });
    if (shown) continue;
    view->removeFromSuperview();
    supplementaryQueues_[entry.first].enqueue(view);
  }
}

// ---- Data ----

void CollectionView::reloadData() {
  auto cells = std::move(cells_);
  cells_.clear();
  for (auto& [p, cell] : cells) recycle(cell, p);
  recycleSupplementaries();
  countsLoaded_ = false;
  prefetched_.clear();
  selected_.clear();
  pending_.reset();
  updateDepth_ = 0;
  layout_->invalidateLayout();
}

void CollectionView::loadCountsIfNeeded() {
  if (countsLoaded_) return;
  countsLoaded_ = true;
  counts_.clear();
  auto ds = dataSource_.lock();
  if (!ds) return;
  int64_t sections = std::max<int64_t>(0, ds->numberOfSectionsInCollectionView(*this));
  for (int64_t s = 0; s < sections; ++s)
    counts_.push_back(std::max<int64_t>(0, ds->numberOfItemsInSection(*this, s)));
}

int64_t CollectionView::numberOfSections() {
  loadCountsIfNeeded();
  return static_cast<int64_t>(counts_.size());
}

int64_t CollectionView::numberOfItemsInSection(int64_t section) {
  loadCountsIfNeeded();
  return section >= 0 && section < static_cast<int64_t>(counts_.size()) ? counts_[section] : 0;
}

bool CollectionView::itemExists(const IndexPath& p) const {
  return p.section >= 0 && p.section < static_cast<int64_t>(counts_.size()) && p.row >= 0 &&
         p.row < counts_[p.section];
}

void CollectionView::edit(const std::function<void(ListUpdate&)>& change) {
  performBatchUpdates([&] { change(*pending_); });
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates,
                                         std::function<void(bool)> completion) {
  if (updateDepth_++ == 0) pending_ = std::make_unique<ListUpdate>();
  if (completion) completions_.push_back(std::move(completion));
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  };
  {
    Leave leave{updateDepth_};
    if (updates) updates();
  }
  if (updateDepth_ > 0) return;
  auto update = std::move(pending_);
  auto done = std::move(completions_);
  completions_.clear();
  if (update) applyUpdate(*update);
  for (auto& c : done) os::MainQueue::after(0.3, [c] { c(true); });
}

void CollectionView::insertItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
  edit([&](ListUpdate& u) { u.inserted.insert(u.inserted.end(), paths.begin(), paths.end()); });
}

void CollectionView::deleteItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
  edit([&](ListUpdate& u) { u.deleted.insert(u.deleted.end(), paths.begin(), paths.end()); });
}

void CollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
  edit([&](ListUpdate& u) { u.reloaded.insert(u.reloaded.end(), paths.begin(), paths.end()); });
}

void CollectionView::moveItemAtIndexPath(const IndexPath& from, const IndexPath& to) {
  edit([&](ListUpdate& u) { u.moved.push_back({from, to}); });
}

void CollectionView::insertSections(const std::set<int64_t>& sections) {
  edit([&](ListUpdate& u) { u.insertedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::deleteSections(const std::set<int64_t>& sections) {
  edit([&](ListUpdate& u) { u.deletedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::reloadSections(const std::set<int64_t>& sections) {
  edit([&](ListUpdate& u) { u.reloadedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::applyUpdate(const ListUpdate& update) {
  // A collection that has not shown its data yet simply loads the new data.
  if (!countsLoaded_) {
    reloadData();
    return;
  }
  std::vector<int64_t> after;
  if (auto ds = dataSource_.lock()) {
    int64_t sections = std::max<int64_t>(0, ds->numberOfSectionsInCollectionView(*this));
    for (int64_t s = 0; s < sections; ++s)
      after.push_back(std::max<int64_t>(0, ds->numberOfItemsInSection(*this, s)));
  }
  auto moves = update.apply(counts_, after, "item", "collection view");
  auto cells = std::move(cells_);
  cells_.clear();
  for (auto& [p, cell] : cells) {
    auto it = moves.find(p);
    if (it == moves.end())
      recycle(cell, p);
    else
      cells_[it->second] = cell;
  }
  std::set<IndexPath> selected;
  for (auto& p : selected_)
    if (auto it = moves.find(p); it != moves.end()) selected.insert(it->second);
  selected_ = std::move(selected);
  recycleSupplementaries();
  counts_ = std::move(after);
  layout_->invalidateLayout();
}

// ---- Layout ----

void CollectionView::setBounds(const Rect& b) {
  if (layout_->shouldInvalidateLayoutForBoundsChange(b)) layout_->invalidateLayout();
  ScrollView::setBounds(b);
}

void CollectionView::setFrame(const Rect& f) {
  if (layout_->shouldInvalidateLayoutForBoundsChange(Rect(contentOffset(), f.size)))
    layout_->invalidateLayout();
  ScrollView::setFrame(f);
}

void CollectionView::prepareLayoutIfNeeded() {
  loadCountsIfNeeded();
  if (layoutValid_) return;
  layoutValid_ = true;
  layout_->prepareLayout();
  setContentSize(layout_->collectionViewContentSize());
}

void CollectionView::ensureLayout() {
  if (laying_) return;
  prepareLayoutIfNeeded();
  layoutVisible();
}

void CollectionView::layoutSubviews() {
  prepareLayoutIfNeeded();
  ScrollView::layoutSubviews();
  ensureLayout();
}

void CollectionView::layoutVisible() {
  laying_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{laying_};
  auto ds = dataSource_.lock();
  auto d = delegate_.lock();
  if (backgroundView_) backgroundView_->setFrame(Rect(contentOffset(), bounds().size));

  std::map<IndexPath, LayoutAttributesPtr> wantedCells;
  std::map<SupplementaryKey, LayoutAttributesPtr> wantedViews;
  // A layout may answer more than the rectangle asked for (some return every element): only
  // what meets the visible bounds gets a view.
  const Rect visible = bounds();
  std::vector<LayoutAttributesPtr> scratch;
  auto collectWanted = [&] {
    wantedCells.clear();
    wantedViews.clear();
    // Read in place: a layout that answers every cell of a large grid is not copied per pass.
    for (const auto& a : layout_->layoutAttributesInRect(visible, scratch)) {
      if (!a || a->frame.isEmpty() || !a->frame.intersects(visible)) continue;
      if (a->category() == CollectionElementCategory::Cell) {
        if (itemExists(a->indexPath)) wantedCells[a->indexPath] = a;
      } else if (a->category() == CollectionElementCategory::SupplementaryView) {
        wantedViews[{a->representedElementKind(), a->indexPath}] = a;
      }
    }
    for (auto it = cells_.begin(); it != cells_.end();) {
      if (wantedCells.count(it->first)) {
        ++it;
        continue;
      }
      auto cell = it->second;
      auto path = it->first;
      it = cells_.erase(it);
      recycle(cell, path);
    }
  };
  collectWanted();
  // Self-sizing cells are measured as they come into view, which may move the cells after
  // them: repeat until nothing moves.
  for (int round = 0; round < 8; ++round) {
    bool moved = false;
    for (auto& [p, a] : wantedCells) {
      auto it = cells_.find(p);
      bool fresh = it == cells_.end();
      std::shared_ptr<CollectionViewCell> cell;
      if (fresh) {
        if (!ds) break;
        cell = ds->cellForItemAtIndexPath(*this, p);
        if (!cell)
          throw InconsistencyError("the collection view's data source did not return a cell for " +
                                   toString(p));
        cells_[p] = cell;
        cell->setSelected(selected_.count(p) > 0);
      } else {
        cell = it->second;
      }
      cell->applyLayoutAttributes(*a);
      if (cell->superview() != this) insertSubview(cell, backgroundView_ ? 1 : 0);
      if (fresh && d) d->willDisplayCell(*this, *cell, p);
      if (layout_->wantsFittingSize(p) &&
          layout_->takeFittingSize(p, fittingSize(cell->contentView(), a->size())))
        moved = true;
    }
    if (!moved) break;
    layoutValid_ = false;
    prepareLayoutIfNeeded();
    collectWanted();
  }

  for (auto it = supplementaries_.begin(); it != supplementaries_.end();) {
    if (wantedViews.count(it->first)) {
      ++it;
      continue;
    }
    it->second->removeFromSuperview();
    supplementaryQueues_[it->first.kind].enqueue(it->second);
    it = supplementaries_.erase(it);
  }
  for (auto& [key, a] : wantedViews) {
    auto it = supplementaries_.find(key);
    std::shared_ptr<CollectionReusableView> view;
    if (it == supplementaries_.end()) {
      if (!ds) break;
      view = ds->viewForSupplementaryElementOfKind(*this, key.kind, key.indexPath);
      if (!view) continue;
      supplementaries_[key] = view;
    } else {
      view = it->second;
    }
    view->applyLayoutAttributes(*a);
    if (view->superview() != this) addSubview(view);
  }
  dropRetiredSupplementaries();
  prefetchBeyond(visible);
}

void CollectionView::prefetchBeyond(const Rect& visible) {
  const Point moved = visible.origin - lastPrefetchOffset_;
  lastPrefetchOffset_ = visible.origin;
  for (const auto& [p, cell] : cells_) prefetched_.erase(p);
  auto prefetcher = prefetchDataSource_.lock();
  if (!prefetcher || !(isTracking() || isDragging() || isDecelerating())) return;
  // One screenful ahead in the direction the content travels.
  Rect ahead = visible;
  if (moved.y > 0)
    ahead.origin.y = visible.maxY();
  else if (moved.y < 0)
    ahead.origin.y = visible.minY() - visible.height();
  else if (moved.x > 0)
    ahead.origin.x = visible.maxX();
  else if (moved.x < 0)
    ahead.origin.x = visible.minX() - visible.width();
  else
    return;
  std::set<IndexPath> paths;
  std::vector<LayoutAttributesPtr> scratch;
  for (const auto& a : layout_->layoutAttributesInRect(ahead, scratch)) {
    if (!a || a->category() != CollectionElementCategory::Cell || a->frame.isEmpty() ||
        !a->frame.intersects(ahead) || a->frame.intersects(visible) || !itemExists(a->indexPath) ||
        prefetched_.count(a->indexPath))
      continue;
    paths.insert(a->indexPath);
  }
  if (paths.empty()) return;
  prefetched_.insert(paths.begin(), paths.end());
  prefetcher->prefetchItemsAtIndexPaths(*this, std::vector<IndexPath>(paths.begin(), paths.end()));
}

CollectionViewCell* CollectionView::cellForItemAtIndexPath(const IndexPath& indexPath) {
  ensureLayout();
  auto it = cells_.find(indexPath);
  return it == cells_.end() ? nullptr : it->second.get();
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) {
  ensureLayout();
  for (auto& [p, c] : cells_)
    if (c.get() == cell) return p;
  return std::nullopt;
}

std::optional<IndexPath> CollectionView::itemAt(Point point) {
  std::vector<LayoutAttributesPtr> scratch;
  for (const auto& a : layout_->layoutAttributesInRect(Rect(point.x, point.y, 1, 1), scratch))
    if (a && a->category() == CollectionElementCategory::Cell && a->frame.contains(point) &&
        itemExists(a->indexPath))
      return a->indexPath;
  return std::nullopt;
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) {
  prepareLayoutIfNeeded();
  return itemAt(point);
}

std::vector<CollectionViewCell*> CollectionView::visibleCells() {
  ensureLayout();
  std::vector<CollectionViewCell*> out;
  for (auto& [p, c] : cells_) out.push_back(c.get());
  return out;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
  ensureLayout();
  std::vector<IndexPath> out;
  for (auto& [p, c] : cells_) out.push_back(p);
  return out;
}

CollectionReusableView* CollectionView::supplementaryViewForElementKind(
    const std::string& kind, const IndexPath& indexPath) {
  ensureLayout();
  auto it = supplementaries_.find({kind, indexPath});
  return it == supplementaries_.end() ? nullptr : it->second.get();
}

LayoutAttributesPtr CollectionView::layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) {
  prepareLayoutIfNeeded();
  return layout_->layoutAttributesForItemAtIndexPath(indexPath);
}

void CollectionView::scrollToItemAtIndexPath(const IndexPath& indexPath, unsigned position,
                                             bool animated) {
  prepareLayoutIfNeeded();
  if (!itemExists(indexPath))
    throw InconsistencyError("attempt to scroll to invalid index path: " + toString(indexPath));
  auto a = layout_->layoutAttributesForItemAtIndexPath(indexPath);
  if (!a) return;
  Rect f = a->frame;
  EdgeInsets in = adjustedContentInset();
  Size visible{bounds().width() - in.left - in.right, bounds().height() - in.top - in.bottom};
  Point o = contentOffset();
  if (position & ScrollPositionTop) o.y = f.minY() - in.top;
  if (position & ScrollPositionCenteredVertically) o.y = f.midY() - in.top - visible.height / 2;
  if (position & ScrollPositionBottom) o.y = f.maxY() - in.top - visible.height;
  if (position & ScrollPositionLeft) o.x = f.minX() - in.left;
  if (position & ScrollPositionCenteredHorizontally) o.x = f.midX() - in.left - visible.width / 2;
  if (position & ScrollPositionRight) o.x = f.maxX() - in.left - visible.width;
  if (position == ScrollPositionNone) {
    scrollRectToVisible(f, animated);
    return;
  }
  Point min = minimumContentOffset(), max = maximumContentOffset();
  setContentOffset({std::clamp(o.x, min.x, max.x), std::clamp(o.y, min.y, max.y)}, animated);
}

// ---- Selection ----

void CollectionView::setItemSelected(const IndexPath& p, bool selected) {
  if (selected)
    selected_.insert(p);
  else
    selected_.erase(p);
  if (auto it = cells_.find(p); it != cells_.end()) it->second->setSelected(selected);
}

void CollectionView::selectItemAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                                           unsigned position) {
  loadCountsIfNeeded();
  if (!indexPath || !allowsSelection_) {
    for (auto p : std::set<IndexPath>(selected_)) setItemSelected(p, false);
    if (!indexPath) return;
  }
  if (!itemExists(*indexPath))
    throw InconsistencyError("attempt to select invalid index path: " + toString(*indexPath));
  if (!allowsMultipleSelection_)
    for (auto p : std::set<IndexPath>(selected_))
      if (p != *indexPath) setItemSelected(p, false);
  setItemSelected(*indexPath, true);
  if (position != ScrollPositionNone) scrollToItemAtIndexPath(*indexPath, position, animated);
}

void CollectionView::deselectItemAtIndexPath(const IndexPath& indexPath, bool) {
  setItemSelected(indexPath, false);
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
  return std::vector<IndexPath>(selected_.begin(), selected_.end());
}

void CollectionView::selectItemAsUser(const IndexPath& p) {
  auto keep = weak_from_this().lock();
  loadCountsIfNeeded();
  if (!itemExists(p))
    throw InconsistencyError("attempt to select invalid index path: " + toString(p));
  if (!allowsSelection_) return;
  auto d = delegate_.lock();
  if (d && !d->shouldHighlightItemAtIndexPath(*this, p)) return;
  if (allowsMultipleSelection_ && selected_.count(p)) {
    if (d && !d->shouldDeselectItemAtIndexPath(*this, p)) return;
    setItemSelected(p, false);
    if (d) d->didDeselectItemAtIndexPath(*this, p);
    return;
  }
  if (d && !d->shouldSelectItemAtIndexPath(*this, p)) return;
  if (!allowsMultipleSelection_)
    for (auto other : std::set<IndexPath>(selected_)) {
      if (other == p || (d && !d->shouldDeselectItemAtIndexPath(*this, other))) continue;
      setItemSelected(other, false);
      if (d) d->didDeselectItemAtIndexPath(*this, other);
    }
  setItemSelected(p, true);
  if (d) d->didSelectItemAtIndexPath(*this, p);
}

void CollectionView::touchesBegan(const Touches& touches, const Event&) {
  pressed_.reset();
  if (touches.empty() || !allowsSelection_) return;
  prepareLayoutIfNeeded();
  pressed_ = itemAt(touches.front()->locationIn(this));
  if (!pressed_) return;
  pressedAt_ = touches.front()->locationIn(nullptr);
  if (auto d = delegate_.lock(); d && !d->shouldHighlightItemAtIndexPath(*this, *pressed_)) return;
  if (auto it = cells_.find(*pressed_); it != cells_.end()) it->second->setHighlighted(true);
}

void CollectionView::touchesMoved(const Touches& touches, const Event& event) {
  // A finger that moves on (a swipe across the list, a drag) is no tap: the press ends unchosen.
  if (!pressed_ || touches.empty()) return;
  const Point at = touches.front()->locationIn(nullptr);
  if (std::hypot(at.x - pressedAt_.x, at.y - pressedAt_.y) > kPressSlop)
    touchesCancelled(touches, event);
}

void CollectionView::touchesEnded(const Touches& touches, const Event&) {
  auto pressed = pressed_;
  pressed_.reset();
  if (!pressed || touches.empty()) return;
  if (auto it = cells_.find(*pressed); it != cells_.end()) it->second->setHighlighted(false);
  if (itemAt(touches.front()->locationIn(this)) == pressed) selectItemAsUser(*pressed);
}

void CollectionView::touchesCancelled(const Touches&, const Event&) {
  if (pressed_)
    if (auto it = cells_.find(*pressed_); it != cells_.end()) it->second->setHighlighted(false);
  pressed_.reset();
}

}  // namespace ui
