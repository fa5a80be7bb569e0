/*
 * Lays out a data source's rows, headers and footers inside a scroll view, holding cells just for
 * the rows that cross the visible bounds. Row counts are fetched once and cached, a table of tops
 * and heights is computed from them, and a layout pass turns that into views, measuring automatic
 * rows and recomputing as they move. Most changes merely mark the geometry stale, and the next
 * pass or query rebuilds it. Row and section edits collect in one pending update that the
 * outermost end of a batch applies. Touches that end on the pressed row go through the delegate
 * before the selection changes.
 */
#include "platform/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"

namespace ui {

namespace {
// The last resort for a row of automatic height that has no measured height and no estimate above
// zero.
constexpr double kDefaultRowHeight = 44;
constexpr double kTitledSupplementaryHeight = 28;
// The gap a section keeps above and below its rows when it is not plain, has no view or title
// there and no fixed height is set.
constexpr double kGroupedSpacing = 18;
}  // namespace

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), style_(style) {
  setAlwaysBounceVertical(true);
  setBackgroundColor(style == TableViewStyle::Plain ? Color::whiteColor()
                                                    : Color::rgba255(242, 242, 247));
}

TableView::~TableView() = default;

void TableView::setDataSource(std::weak_ptr<TableViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  // Counts, cells and heights all came from the former source, so everything is loaded again.
  reloadData();
}

void TableView::setDelegate(std::weak_ptr<TableViewDelegate> delegate) {
  delegate_ = delegate;
  // The base class gets the same object for the scrolling calls, while the typed copy above serves
  // the table's own. Heights may come from the delegate, so the geometry goes stale with it.
  ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(delegate));
  geometryValid_ = false;
  setNeedsLayout();
}

// ---- Heights ----

void TableView::setRowHeight(double h) {
  rowHeight_ = h;
  geometryValid_ = false;
  setNeedsLayout();
}

void TableView::setEstimatedRowHeight(double h) {
  estimatedRowHeight_ = h;
  geometryValid_ = false;
  setNeedsLayout();
}

void TableView::setSectionHeaderHeight(double h) {
  sectionHeaderHeight_ = h;
  geometryValid_ = false;
  setNeedsLayout();
}

void TableView::setSectionFooterHeight(double h) {
  sectionFooterHeight_ = h;
  geometryValid_ = false;
  setNeedsLayout();
}

// The delegate's height wins over the table's, and a negative result from either means automatic.
// An automatic row uses its measured height, then the one it had before, then an estimate: with
// nothing measured and an estimate of 60 it takes 60 until its cell is shown.
double TableView::resolveRowHeight(const IndexPath& p) {
  std::optional<double> h;
  if (auto d = delegate_.lock()) h = d->heightForRowAtIndexPath(*this, p);
  if (!h) h = rowHeight_;
  if (*h >= 0) return *h;
  if (auto it = measuredHeights_.find(p); it != measuredHeights_.end()) return it->second;
  // A height from before a reload or a change of width is a better guess than an estimate and
  // keeps the content from jumping.
  if (auto it = formerHeights_.find(p); it != formerHeights_.end()) return it->second;
  std::optional<double> estimate;
  if (auto d = delegate_.lock()) estimate = d->estimatedHeightForRowAtIndexPath(*this, p);
  if (!estimate && estimatedRowHeight_ > 0) estimate = estimatedRowHeight_;
  return estimate && *estimate > 0 ? *estimate : kDefaultRowHeight;
}

double TableView::resolveSupplementaryHeight(int64_t section, bool header) {
  auto d = delegate_.lock();
  std::optional<double> h;
  if (d)
    h = header ? d->heightForHeaderInSection(*this, section)
               : d->heightForFooterInSection(*this, section);
  // A negative height from the delegate counts as no answer and falls through to the fixed or
  // automatic one.
  if (h && *h >= 0) return *h;
  double fixed = header ? sectionHeaderHeight_ : sectionFooterHeight_;
  bool grouped = style_ != TableViewStyle::Plain;
  // A grouped table's fixed height holds whether or not the section has a view or title, so
  // building a view only to ask would be thrown away.
  if (fixed >= 0 && grouped) return fixed;
  bool hasContent = false;
  auto ds = dataSource_.lock();
  if (d) {
    auto view = header ? d->viewForHeaderInSection(*this, section)
                       : d->viewForFooterInSection(*this, section);
    hasContent = view != nullptr;
    // Within a layout pass the view asked for is the one shown, should the section be in view.
    if (view && keepProbes_) probed_.push_back({std::move(view), header, section});
  }
  // The title is asked for just when no view was given, the same order in which
  // makeSupplementaryView picks what to show.
  if (!hasContent && ds)
    hasContent = (header ? ds->titleForHeaderInSection(*this, section)
                         : ds->titleForFooterInSection(*this, section))
                     .has_value();
  // This is reached with a fixed height by plain tables alone, where a section without view or
  // title takes no space: a fixed 30 gives 30 with a title and 0 without.
  if (fixed >= 0 && hasContent) return fixed;
  if (hasContent) return kTitledSupplementaryHeight;
  return grouped ? kGroupedSpacing : 0;
}

// ---- Header, footer and background views ----

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
  // A header that another view has taken over in the meantime is left where it is.
  if (tableHeaderView_ && tableHeaderView_->superview() == this)
    tableHeaderView_->removeFromSuperview();
  tableHeaderView_ = std::move(view);
  if (tableHeaderView_) addSubview(tableHeaderView_);
  geometryValid_ = false;
  setNeedsLayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
  if (tableFooterView_) tableFooterView_->removeFromSuperview();
  tableFooterView_ = std::move(view);
  if (tableFooterView_) addSubview(tableFooterView_);
  geometryValid_ = false;
  setNeedsLayout();
}

void TableView::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  // The background sits at index 0, and layoutContent counts on that when it inserts cells at
  // index 1.
  if (backgroundView_) insertSubview(backgroundView_, 0);
  setNeedsLayout();
}

// ---- Reuse ----

void TableView::registerClass(const std::string& reuseIdentifier, CellFactory factory) {
  cellQueue_.registerFactory(reuseIdentifier, std::move(factory));
}

void TableView::registerNib(const std::shared_ptr<Nib>& nib, const std::string& reuseIdentifier) {
  if (!nib) return cellQueue_.registerFactory(reuseIdentifier, nullptr);
  // The closure shares ownership of the nib and unpacks it anew for each cell it is asked to make.
  // A nib without a cell is reported at that moment, not at registration.
  cellQueue_.registerFactory(reuseIdentifier, [nib] {
    if (auto cell = Nib::firstOf<TableViewCell>(nib->instantiate())) return cell;
    throw InconsistencyError("invalid nib registered for identifier (" + nib->name() +
                             ") - nib must contain a UITableViewCell instance");
  });
}

void TableView::registerHeaderFooterClass(const std::string& reuseIdentifier,
                                          HeaderFooterFactory factory) {
  headerFooterQueue_.registerFactory(reuseIdentifier, std::move(factory));
}

void TableView::registerHeaderFooterNib(const std::shared_ptr<Nib>& nib,
                                        const std::string& reuseIdentifier) {
  if (!nib) return headerFooterQueue_.registerFactory(reuseIdentifier, nullptr);
  headerFooterQueue_.registerFactory(reuseIdentifier, [nib] {
    if (auto view = Nib::firstOf<TableViewHeaderFooterView>(nib->instantiate())) return view;
    throw InconsistencyError("invalid nib registered for a header or footer (" + nib->name() + ")");
  });
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(
    const std::string& reuseIdentifier) {
  return cellQueue_.dequeue(reuseIdentifier);
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(
    const std::string& reuseIdentifier, const IndexPath&) {
  auto cell = cellQueue_.dequeue(reuseIdentifier);
  // Unlike the overload without a path, which hands back whatever the queue gives, this one
  // throws, so its callers need no null check. The path plays no part in the choice.
  if (!cell)
    throw InconsistencyError("unable to dequeue a cell with identifier " + reuseIdentifier +
                             " - must register a nib or a class for the identifier");
  return cell;
}

std::shared_ptr<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterViewWithIdentifier(
    const std::string& reuseIdentifier) {
  return headerFooterQueue_.dequeue(reuseIdentifier);
}

void TableView::enqueueCell(const std::shared_ptr<TableViewCell>& cell, const IndexPath& path) {
  // Callers take the cell out of cells_ first, so a delegate that queries the table here no longer
  // finds it. The highlight is cleared below so that the cell does not come back looking pressed.
  if (auto d = delegate_.lock()) d->didEndDisplayingCell(*this, *cell, path);
  cell->removeFromSuperview();
  cell->setHighlighted(false);
  cellQueue_.enqueue(cell);
}

void TableView::recycleSupplementaries() {
  // The views stay in the view tree for now. The next layout pass may be handed the same view
  // again, and then it need not be removed and added back.
  for (auto& s : supplementaries_) retired_.push_back(std::move(s.view));
  supplementaries_.clear();
  setNeedsLayout();
}

void TableView::dropRetiredSupplementaries() {
  // The list is emptied before the views are removed, so one retired meanwhile waits for the next
  // pass instead of changing the list being walked.
  auto retired = std::move(retired_);
  retired_.clear();
  for (auto& view : retired) {
    const bool shown = std::any_of(supplementaries_.begin(), supplementaries_.end(),
                                   [&](const Supplementary& s) { return s.view == view; });
    if (shown) continue;
    view->removeFromSuperview();
    headerFooterQueue_.enqueue(std::dynamic_pointer_cast<TableViewHeaderFooterView>(view));
  }
}

void TableView::dropAllCells() {
  // The map is moved out first because the delegate is called for each cell and may query or
  // change the table meanwhile.
  auto cells = std::move(cells_);
  cells_.clear();
  for (auto& [path, cell] : cells) enqueueCell(cell, path);
  recycleSupplementaries();
}

// ---- Data ----

void TableView::reloadData() {
  // Cells go back while the old counts still stand, so the delegate hears of the ended rows before
  // new data is asked for.
  dropAllCells();
  countsLoaded_ = false;
  geometryValid_ = false;
  // The rows are measured again as they show; until then each keeps its last height, as a
  // phone's list comes back as it was left rather than shrunk to its estimates.
  for (auto& [p, h] : measuredHeights_) formerHeights_[p] = h;
  measuredHeights_.clear();
  selected_.clear();
  // A reload closes an open batch: the collected edits are dropped, and with the depth at 0 a
  // later endUpdates returns at once.
  pending_.reset();
  updateDepth_ = 0;
  setNeedsLayout();
}

// Moves the height from the valid map to the fallback one: the row counts as unmeasured, yet keeps
// its place until its cell is measured again.
void TableView::forgetMeasuredHeight(const IndexPath& p) {
  auto it = measuredHeights_.find(p);
  if (it == measuredHeights_.end()) return;
  formerHeights_[p] = it->second;
  measuredHeights_.erase(it);
}

void TableView::loadCountsIfNeeded() {
  if (countsLoaded_) return;
  // Set before the data source is asked, so a source that asks the table for its counts while
  // answering does not start the loading again.
  countsLoaded_ = true;
  rowCounts_.clear();
  auto ds = dataSource_.lock();
  if (!ds) return;
  // Negative answers count as zero here and for the rows below.
  int64_t sections = std::max<int64_t>(0, ds->numberOfSectionsInTableView(*this));
  for (int64_t s = 0; s < sections; ++s)
    rowCounts_.push_back(std::max<int64_t>(0, ds->numberOfRowsInSection(*this, s)));
  auto titles = ds->sectionIndexTitlesForTableView(*this);
  // The index strip is created at the first titles that are not empty; after that it is kept and
  // merely hidden when the titles run out.
  if (!titles.empty() && !sectionIndex_) {
    sectionIndex_ = std::make_shared<TableViewIndex>(*this);
    sectionIndex_->setColor(sectionIndexColor_);
  }
  if (sectionIndex_) {
    sectionIndex_->setTitles(std::move(titles));
    sectionIndex_->setHidden(sectionIndex_->titles().empty());
  }
}

int64_t TableView::numberOfSections() {
  loadCountsIfNeeded();
  return static_cast<int64_t>(rowCounts_.size());
}

int64_t TableView::numberOfRowsInSection(int64_t section) {
  loadCountsIfNeeded();
  // A section out of range has no rows rather than being an error.
  if (section < 0 || section >= static_cast<int64_t>(rowCounts_.size())) return 0;
  return rowCounts_[section];
}

void TableView::checkIndexPath(const IndexPath& p, const char* what) const {
  // This reads the cached counts without loading them, so callers compute the geometry first.
  if (p.section < 0 || p.section >= static_cast<int64_t>(rowCounts_.size()) || p.row < 0 ||
      p.row >= rowCounts_[p.section])
    throw InconsistencyError(std::string(what) + ": row " + toString(p) + " does not exist");
}

void TableView::beginUpdates() {
  // Batches nest, and just the outermost begin makes the update; begin, begin, end, end applies
  // the edits at the second end.
  if (updateDepth_++ == 0) pending_ = std::make_unique<ListUpdate>();
}

void TableView::endUpdates() {
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  // Update and completions are taken out before anything runs, so a callback that starts a batch
  // of its own gets a fresh one.
  auto update = std::move(pending_);
  auto done = std::move(completions_);
  completions_.clear();
  if (update) applyUpdate(*update);
  // As the platform does, an update measures the rows on screen again: an empty one is how a
  // row of automatic height that changed its content asks for its new height.
  for (auto& entry : cells_) forgetMeasuredHeight(entry.first);
  geometryValid_ = false;
  setNeedsLayout();
  // Completions run later from the main queue, not inside this call, and are told true.
  for (auto& c : done) os::MainQueue::after(0.3, [c] { c(true); });
}

void TableView::performBatchUpdates(const std::function<void()>& updates,
                                    std::function<void(bool)> completion) {
  beginUpdates();
  // The completion is queued inside the batch, so in a nested call it waits for the outermost end.
  if (completion) completions_.push_back(std::move(completion));
  if (updates) updates();
  endUpdates();
}

void TableView::edit(const std::function<void(ListUpdate&)>& change) {
  // On its own an edit is a batch of one and is applied at once; inside an open batch the depth
  // stays above zero and it is merely collected. Either way pending_ exists when change runs.
  beginUpdates();
  change(*pending_);
  endUpdates();
}

void TableView::insertRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  // Like the other edits, this records paths without touching cells or counts; the animation
  // argument is not used.
  edit([&](ListUpdate& u) { u.inserted.insert(u.inserted.end(), paths.begin(), paths.end()); });
}

void TableView::deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  edit([&](ListUpdate& u) { u.deleted.insert(u.deleted.end(), paths.begin(), paths.end()); });
}

void TableView::reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  edit([&](ListUpdate& u) { u.reloaded.insert(u.reloaded.end(), paths.begin(), paths.end()); });
}

void TableView::moveRowAtIndexPath(const IndexPath& from, const IndexPath& to) {
  edit([&](ListUpdate& u) { u.moved.push_back({from, to}); });
}

void TableView::insertSections(const std::set<int64_t>& sections, TableViewRowAnimation) {
  edit([&](ListUpdate& u) { u.insertedSections.insert(sections.begin(), sections.end()); });
}

void TableView::deleteSections(const std::set<int64_t>& sections, TableViewRowAnimation) {
  edit([&](ListUpdate& u) { u.deletedSections.insert(sections.begin(), sections.end()); });
}

void TableView::reloadSections(const std::set<int64_t>& sections, TableViewRowAnimation) {
  edit([&](ListUpdate& u) { u.reloadedSections.insert(sections.begin(), sections.end()); });
}

void TableView::applyUpdate(const ListUpdate& update) {
  // A table that has not shown its data yet simply loads the new data.
  if (!countsLoaded_) {
    reloadData();
    return;
  }
  // The data source must already hold the new data here, while rowCounts_ still holds the old
  // counts; the row map is worked out from both.
  std::vector<int64_t> after;
  if (auto ds = dataSource_.lock()) {
    int64_t sections = std::max<int64_t>(0, ds->numberOfSectionsInTableView(*this));
    for (int64_t s = 0; s < sections; ++s)
      after.push_back(std::max<int64_t>(0, ds->numberOfRowsInSection(*this, s)));
  }
  auto rowMap = update.apply(rowCounts_, after, "row", "table view");

  // Cells, selection and measured heights follow their rows; the rest goes.
  auto oldCells = std::move(cells_);
  cells_.clear();
  for (auto& [path, cell] : oldCells) {
    // If the map sends row 2 to row 1, the cell, the selection and the heights of row 2 move to
    // row 1. A row missing from the map gives its cell back and loses the rest.
    auto it = rowMap.find(path);
    if (it == rowMap.end())
      enqueueCell(cell, path);
    else
      cells_[it->second] = cell;
  }
  std::set<IndexPath> selected;
  for (auto& p : selected_)
    if (auto it = rowMap.find(p); it != rowMap.end()) selected.insert(it->second);
  selected_ = std::move(selected);
  auto follow = [&rowMap](std::map<IndexPath, double>& heights) {
    std::map<IndexPath, double> moved;
    for (auto& [p, h] : heights)
      if (auto it = rowMap.find(p); it != rowMap.end()) moved[it->second] = h;
    heights = std::move(moved);
  };
  follow(measuredHeights_);
  follow(formerHeights_);
  // Headers and footers are keyed by section number, which the edit may have shifted, so they are
  // matched afresh in the next pass.
  recycleSupplementaries();

  rowCounts_ = std::move(after);
  geometryValid_ = false;
  setNeedsLayout();
}

// ---- Geometry ----

void TableView::computeGeometryIfNeeded() {
  loadCountsIfNeeded();
  double width = bounds().width();
  // A change of width makes the geometry stale by itself, without anyone clearing the flag.
  if (geometryValid_ && width == geometryWidth_) return;
  if (width != geometryWidth_) {
    // Rows measured at another width (before the screen turned) are measured again.
    auto measured = measuredHeights_;
    for (auto& entry : measured) forgetMeasuredHeight(entry.first);
    geometryWidth_ = width;
  }
  // Set before the delegate and the data source are asked, so a query they make on the table does
  // not start the whole computation again.
  geometryValid_ = true;
  probed_.clear();
  // y runs down the content: a table header of 50 and a section header of 28 put two rows of 44 at
  // 78 and 122, and the section's footer at 166.
  double y = 0;
  if (tableHeaderView_) {
    Rect f = tableHeaderView_->frame();
    // A header lent to another view (a search bar while its search runs) keeps its frame there.
    if (tableHeaderView_->superview() == this)
      tableHeaderView_->setFrame(Rect(0, 0, width, f.height()));
    y = f.height();
  }
  geometry_.assign(rowCounts_.size(), {});
  for (size_t s = 0; s < rowCounts_.size(); ++s) {
    auto& g = geometry_[s];
    g.headerTop = y;
    g.headerHeight = resolveSupplementaryHeight(static_cast<int64_t>(s), true);
    y += g.headerHeight;
    for (int64_t r = 0; r < rowCounts_[s]; ++r) {
      double h = resolveRowHeight({static_cast<int64_t>(s), r});
      g.rowTops.push_back(y);
      g.rowHeights.push_back(h);
      y += h;
    }
    g.footerTop = y;
    g.footerHeight = resolveSupplementaryHeight(static_cast<int64_t>(s), false);
    y += g.footerHeight;
  }
  if (tableFooterView_) {
    Rect f = tableFooterView_->frame();
    tableFooterView_->setFrame(Rect(0, y, width, f.height()));
    y += f.height();
  }
  setContentSize({width, y});
}

void TableView::ensureLayout() {
  // A delegate or data source that queries cells during a pass gets the cells as they stand
  // instead of starting a second pass inside the first.
  if (laying_) return;
  computeGeometryIfNeeded();
  layoutContent();
}

Rect TableView::headerFrame(int64_t section, double stickyTop) const {
  const auto& g = geometry_[section];
  double w = bounds().width();
  double y = g.headerTop;
  if (style_ == TableViewStyle::Plain)
    y = std::max(y, std::min(stickyTop, g.footerTop - g.headerHeight));
  return Rect(0, y, w, g.headerHeight);
}

std::shared_ptr<View> TableView::makeSupplementaryView(int64_t section, bool header) {
  // A view already fetched while the heights were worked out is handed over once and then
  // forgotten, which spares the delegate a second request.
  auto probe = std::find_if(probed_.begin(), probed_.end(), [&](const Supplementary& p) {
    return p.section == section && p.header == header;
  });
  if (probe != probed_.end()) {
    auto view = std::move(probe->view);
    probed_.erase(probe);
    return view;
  }
  std::shared_ptr<View> view;
  if (auto d = delegate_.lock())
    view = header ? d->viewForHeaderInSection(*this, section)
                  : d->viewForFooterInSection(*this, section);
  if (view) return view;
  auto ds = dataSource_.lock();
  if (!ds) return nullptr;
  auto title = header ? ds->titleForHeaderInSection(*this, section)
                      : ds->titleForFooterInSection(*this, section);
  // With neither view nor title there is nothing to show; the caller skips it, and space reserved
  // for it, as in a grouped table, stays blank.
  if (!title) return nullptr;
  auto hf = std::make_shared<TableViewHeaderFooterView>();
  hf->textLabel()->setText(*title);
  return hf;
}

void TableView::layoutContent() {
  laying_ = true;
  // The destructor clears the flag on an exception too, such as the one for a missing cell;
  // otherwise later layout requests would be ignored.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{laying_};
  auto ds = dataSource_.lock();
  auto d = delegate_.lock();
  double width = bounds().width();
  // Moved along with the offset, the background appears to stand still while the rows scroll over
  // it.
  if (backgroundView_) backgroundView_->setFrame(Rect(contentOffset(), bounds().size));

  // Rows of automatic height are measured as they come into view, which may move the rows
  // after them: repeat until nothing moves.
  for (int round = 0; round < 8; ++round) {
    computeGeometryIfNeeded();
    Rect visible = bounds();
    std::set<IndexPath> wanted;
    for (size_t s = 0; s < geometry_.size(); ++s) {
      const auto& g = geometry_[s];
      for (size_t r = 0; r < g.rowTops.size(); ++r) {
        Rect f(0, g.rowTops[r], width, g.rowHeights[r]);
        // Rows of zero height get no cell, and a row that merely touches an edge of the visible
        // part does not count as in view.
        if (f.height() > 0 && f.maxY() > visible.minY() && f.minY() < visible.maxY())
          wanted.insert({static_cast<int64_t>(s), static_cast<int64_t>(r)});
      }
    }
    // Cells of rows that left go to the queue before new rows are asked for, so this same pass can
    // reuse them.
    for (auto it = cells_.begin(); it != cells_.end();) {
      if (wanted.count(it->first)) {
        ++it;
        continue;
      }
      auto cell = it->second;
      auto path = it->first;
      it = cells_.erase(it);
      enqueueCell(cell, path);
    }
    bool moved = false;
    for (const IndexPath& p : wanted) {
      const auto& g = geometry_[p.section];
      Rect f(0, g.rowTops[p.row], width, g.rowHeights[p.row]);
      auto it = cells_.find(p);
      std::shared_ptr<TableViewCell> cell;
      bool fresh = it == cells_.end();
      if (fresh) {
        if (!ds) break;
        cell = ds->cellForRowAtIndexPath(*this, p);
        if (!cell)
          throw InconsistencyError(
              "table view dataSource must return a cell from cellForRowAtIndexPath " + toString(p));
        cells_[p] = cell;
        // A reused cell may still show the state of its former row, and a selection made while
        // this row was off screen is recorded in selected_ alone.
        cell->setSelected(selected_.count(p) > 0);
        cell->setSeparatorInset(separatorInset_);
      } else {
        cell = it->second;
      }
      cell->setFrame(f);
      // Cells go in at the back, just above the background if there is one, so headers, footers
      // and the index strip stay in front.
      if (cell->superview() != this) insertSubview(cell, backgroundView_ ? 1 : 0);
      // The delegate is called before the measuring below, so content it changes here counts
      // towards the row's height.
      if (fresh && d) d->willDisplayCell(*this, *cell, p);
      // Automatic height: measure once the cell has its content.
      bool automatic = false;
      {
        std::optional<double> h;
        if (d) h = d->heightForRowAtIndexPath(*this, p);
        automatic = (h ? *h : rowHeight_) < 0;
      }
      if (automatic && !measuredHeights_.count(p)) {
        double needed = cell->heightForWidth(width);
        measuredHeights_[p] = needed;
        // Just a height that differs from the one laid out costs another round; a row that
        // measures the same as its former height moves nothing.
        if (needed != f.height()) {
          geometryValid_ = false;
          moved = true;
        }
      }
    }
    if (!moved) break;
  }

  // Section headers and footers in view; one already shown stays (the delegate is asked once
  // per appearance).
  auto old = std::move(supplementaries_);
  supplementaries_.clear();
  Rect visible = bounds();
  // Asked once: the insets follow the safe area, which walks up the view tree.
  const double stickyTop = contentOffset().y + adjustedContentInset().top;
  for (size_t s = 0; s < geometry_.size(); ++s) {
    const auto& g = geometry_[s];
    for (bool header : {true, false}) {
      auto section = static_cast<int64_t>(s);
      Rect f =
          header ? headerFrame(section, stickyTop) : Rect(0, g.footerTop, width, g.footerHeight);
      if (f.height() <= 0 || f.maxY() <= visible.minY() || f.minY() >= visible.maxY()) continue;
      // A view still in view is taken over as it is and struck from the old list, so what remains
      // in that list afterwards has scrolled away.
      auto kept = std::find_if(old.begin(), old.end(), [&](const Supplementary& o) {
        return o.section == section && o.header == header;
      });
      std::shared_ptr<View> view;
      if (kept != old.end()) {
        view = kept->view;
        old.erase(kept);
      } else {
        view = makeSupplementaryView(section, header);
        if (!view) continue;
        if (d) {
          if (header)
            d->willDisplayHeaderView(*this, *view, section);
          else
            d->willDisplayFooterView(*this, *view, section);
        }
      }
      view->setFrame(f);
      // Above the cells; moving subviews re-lays out, so only a newly shown view is placed.
      if (view->superview() != this) addSubview(view);
      supplementaries_.push_back({view, header, section});
    }
  }
  for (auto& o : old) {
    o.view->removeFromSuperview();
    headerFooterQueue_.enqueue(std::dynamic_pointer_cast<TableViewHeaderFooterView>(o.view));
  }
  // Runs once supplementaries_ names what this pass shows, since that list decides which retired
  // views may stay.
  dropRetiredSupplementaries();
  layoutSectionIndex();
}

// ---- Section index ----

void TableView::setSectionIndexColor(Color c) {
  sectionIndexColor_ = c;
  // The colour is also stored, as the strip may not exist until titles arrive.
  if (sectionIndex_) sectionIndex_->setColor(c);
}

void TableView::layoutSectionIndex() {
  if (!sectionIndex_ || sectionIndex_->titles().empty()) return;
  // Fixed over the visible part, vertically centred, whatever the rows' offset.
  EdgeInsets in = adjustedContentInset();
  // With 600 visible and entries 400 high in all, the strip starts 100 below the top inset; a
  // strip taller than the visible part starts right at the inset.
  double visibleHeight = bounds().height() - in.top - in.bottom;
  double height =
      TableViewIndex::kEntryHeight * static_cast<double>(sectionIndex_->titles().size());
  Point o = contentOffset();
  sectionIndex_->setFrame(Rect(o.x + bounds().width() - TableViewIndex::kWidth,
                               o.y + in.top + std::max(0.0, (visibleHeight - height) / 2),
                               TableViewIndex::kWidth, height));
  // In front of the cells and headers; moving it re-lays out, so only when it is not there.
  if (sectionIndex_->superview() != this)
    addSubview(sectionIndex_);
  else if (subviews().back().get() != sectionIndex_.get())
    bringSubviewToFront(sectionIndex_.get());
}

void TableView::scrollToSectionIndexEntry(size_t index) {
  if (!sectionIndex_ || index >= sectionIndex_->titles().size()) return;
  auto ds = dataSource_.lock();
  if (!ds) return;
  // The data source decides which section a title leads to, so there may be fewer titles than
  // sections. An answer out of range scrolls nowhere.
  int64_t section = ds->sectionForSectionIndexTitle(*this, sectionIndex_->titles()[index],
                                                    static_cast<int64_t>(index));
  computeGeometryIfNeeded();
  if (section < 0 || section >= static_cast<int64_t>(geometry_.size())) return;
  Point o = contentOffset();
  // Subtracting the inset puts the header just below it: a top of 900 with an inset of 88 asks for
  // 812. If the largest offset is 700, the clamp below stops there.
  o.y = geometry_[section].headerTop - adjustedContentInset().top;
  Point min = minimumContentOffset(), max = maximumContentOffset();
  o.y = std::clamp(o.y, min.y, max.y);
  setContentOffset(o, false);
}

TableViewIndex::TableViewIndex(TableView& table) : table_(table) {
  setBackgroundColor(Color::clear());
}

void TableViewIndex::setTitles(std::vector<std::string> titles) {
  // Equal titles keep their labels, so a reload that changes nothing here builds nothing.
  if (titles == titles_) return;
  // The titles must be stored before the labels are made, because rectForEntry returns an empty
  // rect for an index beyond them.
  titles_ = std::move(titles);
  for (auto& label : labels_) label->removeFromSuperview();
  labels_.clear();
  for (size_t i = 0; i < titles_.size(); ++i) {
    auto label = std::make_shared<Label>(rectForEntry(i));
    label->setText(titles_[i]);
    label->setFont(Font::boldSystemFont(11));
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(color_ ? color_ : Color::systemBlue());
    // The labels let touches through to the strip, which works out the entry from the height of
    // the touch.
    label->setUserInteractionEnabled(false);
    labels_.push_back(label);
    addSubview(label);
  }
}

void TableViewIndex::setColor(Color color) {
  color_ = color;
  for (auto& label : labels_)
    static_cast<Label&>(*label).setTextColor(color ? color : Color::systemBlue());
}

Rect TableViewIndex::rectForEntry(size_t index) const {
  if (index >= titles_.size()) return Rect();
  return Rect(0, kEntryHeight * static_cast<double>(index), kWidth, kEntryHeight);
}

void TableViewIndex::jump(const Touches& touches) {
  if (touches.empty() || titles_.empty()) return;
  double y = touches.front()->locationIn(this).y;
  // A touch three and a half entries down gives entry 3. Above the strip the clamp gives the first
  // entry and below it the last, so a finger sliding past an end stays on that end.
  auto entry = static_cast<int64_t>(std::floor(y / kEntryHeight));
  entry = std::clamp<int64_t>(entry, 0, static_cast<int64_t>(titles_.size()) - 1);
  table_.scrollToSectionIndexEntry(static_cast<size_t>(entry));
}

void TableViewIndex::touchesBegan(const Touches& touches, const Event&) {
  jump(touches);
}

void TableViewIndex::touchesMoved(const Touches& touches, const Event&) {
  jump(touches);
}

void TableViewIndex::touchesEnded(const Touches&, const Event&) {}

void TableView::layoutSubviews() {
  // Headers and footers asked for while measuring are shown by this pass, not asked for again.
  keepProbes_ = true;
  struct Reset {
    TableView& table;
    ~Reset() {
      table.keepProbes_ = false;
      table.probed_.clear();
    }
  } reset{*this};
  // The content size is set by this step, before the scroll view lays itself out; the last call
  // then places the cells at the resulting offset.
  computeGeometryIfNeeded();
  ScrollView::layoutSubviews();
  ensureLayout();
}

Rect TableView::rectForRowAtIndexPath(const IndexPath& p) {
  computeGeometryIfNeeded();
  if (p.section < 0 || p.section >= static_cast<int64_t>(geometry_.size())) return Rect();
  const auto& g = geometry_[p.section];
  if (p.row < 0 || p.row >= static_cast<int64_t>(g.rowTops.size())) return Rect();
  return Rect(0, g.rowTops[p.row], bounds().width(), g.rowHeights[p.row]);
}

Rect TableView::rectForSection(int64_t section) {
  computeGeometryIfNeeded();
  if (section < 0 || section >= static_cast<int64_t>(geometry_.size())) return Rect();
  const auto& g = geometry_[section];
  // Covers header, rows and footer: a header top of 50, a footer top of 166 and a footer of 18
  // give a height of 134.
  return Rect(0, g.headerTop, bounds().width(), g.footerTop + g.footerHeight - g.headerTop);
}

Rect TableView::rectForHeaderInSection(int64_t section) {
  computeGeometryIfNeeded();
  if (section < 0 || section >= static_cast<int64_t>(geometry_.size())) return Rect();
  const auto& g = geometry_[section];
  // This is the header's resting place in the content, not where a plain table holds it while it
  // sticks to the top.
  return Rect(0, g.headerTop, bounds().width(), g.headerHeight);
}

Rect TableView::rectForFooterInSection(int64_t section) {
  computeGeometryIfNeeded();
  if (section < 0 || section >= static_cast<int64_t>(geometry_.size())) return Rect();
  const auto& g = geometry_[section];
  return Rect(0, g.footerTop, bounds().width(), g.footerHeight);
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& indexPath) {
  // Pending changes are laid out first, so the answer matches the current data; a row out of view
  // has no cell and gives null.
  ensureLayout();
  auto it = cells_.find(indexPath);
  return it == cells_.end() ? nullptr : it->second.get();
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) {
  ensureLayout();
  for (auto& [p, c] : cells_)
    if (c.get() == cell) return p;
  return std::nullopt;
}

// Reads the geometry as it stands, without refreshing it. A row owns its top edge but not its
// bottom one, so with rows of 44 from 0 a y of 44 is the second row. Points over headers and
// footers give no row.
std::optional<IndexPath> TableView::rowAt(Point point) {
  for (size_t s = 0; s < geometry_.size(); ++s) {
    const auto& g = geometry_[s];
    for (size_t r = 0; r < g.rowTops.size(); ++r)
      if (point.y >= g.rowTops[r] && point.y < g.rowTops[r] + g.rowHeights[r] && point.x >= 0 &&
          point.x < bounds().width())
        return IndexPath{static_cast<int64_t>(s), static_cast<int64_t>(r)};
  }
  return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) {
  computeGeometryIfNeeded();
  return rowAt(point);
}

std::vector<IndexPath> TableView::indexPathsForRowsInRect(const Rect& rect) {
  computeGeometryIfNeeded();
  std::vector<IndexPath> out;
  for (size_t s = 0; s < geometry_.size(); ++s) {
    const auto& g = geometry_[s];
    for (size_t r = 0; r < g.rowTops.size(); ++r) {
      Rect f(0, g.rowTops[r], bounds().width(), g.rowHeights[r]);
      // Touching edges do not count: a rect from 44 to 88 over rows of 44 yields the second row
      // alone.
      if (f.maxY() > rect.minY() && f.minY() < rect.maxY())
        out.push_back({static_cast<int64_t>(s), static_cast<int64_t>(r)});
    }
  }
  return out;
}

std::vector<TableViewCell*> TableView::visibleCells() {
  ensureLayout();
  std::vector<TableViewCell*> out;
  for (auto& [p, c] : cells_) out.push_back(c.get());
  return out;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
  ensureLayout();
  std::vector<IndexPath> out;
  for (auto& [p, c] : cells_) out.push_back(p);
  return out;
}

View* TableView::headerViewForSection(int64_t section) {
  ensureLayout();
  for (auto& s : supplementaries_)
    if (s.header && s.section == section) return s.view.get();
  return nullptr;
}

View* TableView::footerViewForSection(int64_t section) {
  ensureLayout();
  for (auto& s : supplementaries_)
    if (!s.header && s.section == section) return s.view.get();
  return nullptr;
}

void TableView::scrollToRowAtIndexPath(const IndexPath& p, TableViewScrollPosition position,
                                       bool animated) {
  computeGeometryIfNeeded();
  // Throws for a row that does not exist; the counts it checks against were loaded by the line
  // above.
  checkIndexPath(p, "attempt to scroll to an invalid index path");
  Rect f = rectForRowAtIndexPath(p);
  EdgeInsets in = adjustedContentInset();
  double visibleHeight = bounds().height() - in.top - in.bottom;
  Point o = contentOffset();
  switch (position) {
    case TableViewScrollPosition::None:
      scrollRectToVisible(f, animated);
      return;
    case TableViewScrollPosition::Top:
      o.y = f.minY() - in.top;
      break;
    case TableViewScrollPosition::Middle:
      // With an inset of 88 and 600 visible, a row centred at 1000 gives 612, which shows its
      // middle at 388, halfway down the part the insets leave free.
      o.y = f.midY() - in.top - visibleHeight / 2;
      break;
    case TableViewScrollPosition::Bottom:
      o.y = f.maxY() - in.top - visibleHeight;
      break;
  }
  Point min = minimumContentOffset(), max = maximumContentOffset();
  // Rows near either end cannot reach the wished position, so the offset stops at the limit.
  o.y = std::clamp(o.y, min.y, max.y);
  setContentOffset(o, animated);
}

// ---- Selection ----

void TableView::setCellSelected(const IndexPath& p, bool selected) {
  if (selected)
    selected_.insert(p);
  else
    selected_.erase(p);
  // selected_ is the record and the cell its picture: a row out of view has just the record
  // changed and its cell is set when it appears.
  if (auto it = cells_.find(p); it != cells_.end()) it->second->setSelected(selected);
}

void TableView::selectRowAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                                     TableViewScrollPosition position) {
  computeGeometryIfNeeded();
  if (!indexPath) {
    // A copy is walked because setCellSelected erases from the set. This path calls no delegate
    // selection methods, unlike selectRowAsUser.
    for (auto p : std::set<IndexPath>(selected_)) setCellSelected(p, false);
    return;
  }
  checkIndexPath(*indexPath, "attempt to select an invalid index path");
  if (!allowsMultipleSelection_)
    for (auto p : std::set<IndexPath>(selected_))
      if (p != *indexPath) setCellSelected(p, false);
  setCellSelected(*indexPath, true);
  if (position != TableViewScrollPosition::None)
    scrollToRowAtIndexPath(*indexPath, position, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath& indexPath, bool) {
  setCellSelected(indexPath, false);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
  if (selected_.empty()) return std::nullopt;
  // This is the first row in the set's order, not the one chosen last.
  return *selected_.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const {
  return std::vector<IndexPath>(selected_.begin(), selected_.end());
}

void TableView::selectRowAsUser(const IndexPath& indexPath) {
  // Holds the table for the whole call, since a delegate callback may release the last other
  // reference to it.
  auto keep = weak_from_this().lock();
  computeGeometryIfNeeded();
  checkIndexPath(indexPath, "attempt to select an invalid index path");
  if (!allowsSelection_ || (editing_ && !allowsSelectionDuringEditing_)) return;
  auto d = delegate_.lock();
  if (d && !d->shouldHighlightRowAtIndexPath(*this, indexPath)) return;
  // With multiple selection a second tap on a selected row turns it off, and the select callbacks
  // are not reached.
  if (allowsMultipleSelection_ && selected_.count(indexPath)) {
    std::optional<IndexPath> target =
        d ? d->willDeselectRowAtIndexPath(*this, indexPath) : indexPath;
    if (!target) return;
    setCellSelected(*target, false);
    if (d) d->didDeselectRowAtIndexPath(*this, *target);
    return;
  }
  // The delegate may refuse with an empty answer or name another row, and from here on that row is
  // the one that counts.
  std::optional<IndexPath> target = d ? d->willSelectRowAtIndexPath(*this, indexPath) : indexPath;
  if (!target) return;
  if (!allowsMultipleSelection_) {
    for (auto p : std::set<IndexPath>(selected_)) {
      // The target is left alone when it is already selected, yet the delegate still hears of the
      // selection again below.
      if (p == *target) continue;
      std::optional<IndexPath> off = d ? d->willDeselectRowAtIndexPath(*this, p) : p;
      // The delegate can keep an earlier row selected by refusing, so even in single mode more
      // than one row may stay selected.
      if (!off) continue;
      setCellSelected(*off, false);
      if (d) d->didDeselectRowAtIndexPath(*this, *off);
    }
  }
  setCellSelected(*target, true);
  if (d) d->didSelectRowAtIndexPath(*this, *target);
}

void TableView::setEditing(bool editing, bool animated) {
  editing_ = editing;
  for (auto& [p, c] : cells_) c->setEditing(editing, animated);
}

// Touches that the cells' content leaves alone reach the table: a touch that begins and ends on
// the same row selects it; a drag of the table cancels it.
void TableView::touchesBegan(const Touches& touches, const Event&) {
  pressed_.reset();
  if (touches.empty() || !allowsSelection_) return;
  computeGeometryIfNeeded();
  pressed_ = rowAt(touches.front()->locationIn(this));
  if (!pressed_) return;
  // This point is kept apart from the table's own coordinates, so content scrolling under a still
  // finger does not count as movement.
  pressedAt_ = touches.front()->locationIn(nullptr);
  auto d = delegate_.lock();
  // A refusal leaves the press recorded without a highlight; selectRowAsUser asks again at the end
  // of the touch.
  if (d && !d->shouldHighlightRowAtIndexPath(*this, *pressed_)) return;
  if (auto it = cells_.find(*pressed_); it != cells_.end()) it->second->setHighlighted(true);
}

void TableView::touchesMoved(const Touches& touches, const Event& event) {
  // A finger that moves on (a swipe across the list, a drag) is no tap: the press ends unchosen.
  if (!pressed_ || touches.empty()) return;
  const Point at = touches.front()->locationIn(nullptr);
  // The straight distance from the starting point counts, not the path: 3 across and 4 down make
  // 5. Once the press is cancelled, the end of the touch selects nothing.
  if (std::hypot(at.x - pressedAt_.x, at.y - pressedAt_.y) > kPressSlop)
    touchesCancelled(touches, event);
}

void TableView::touchesEnded(const Touches& touches, const Event&) {
  // The press is copied and cleared before the selection runs, so its callbacks find no press
  // under way.
  auto pressed = pressed_;
  pressed_.reset();
  if (!pressed || touches.empty()) return;
  if (auto it = cells_.find(*pressed); it != cells_.end()) it->second->setHighlighted(false);
  // A finger lifted over another row, a header or empty space does not match the pressed row and
  // selects nothing.
  if (rowAt(touches.front()->locationIn(this)) == pressed) selectRowAsUser(*pressed);
}

void TableView::touchesCancelled(const Touches&, const Event&) {
  if (pressed_)
    if (auto it = cells_.find(*pressed_); it != cells_.end()) it->second->setHighlighted(false);
  pressed_.reset();
}

}  // namespace ui
