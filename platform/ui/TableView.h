#pragma once
// A table view: a vertical list of sections of rows with optional section headers and footers,
// and a header and footer view for the whole table. Its data source gives the counts and the
// cells; its delegate the heights, the header and footer views and the reactions to selection.
// Only rows inside the visible bounds have cells; a cell that leaves them goes into the reuse
// pool of its identifier. reloadData() asks the data source again on the next layout (or
// query). Row updates (insert, delete, reload, move of rows and sections) are checked against
// the data source's new counts the way the platform checks them: counts that do not add up are
// an InconsistencyError. A tap on a row selects it (deselecting the others unless multiple
// selection is on). Main thread only.
//
// Heights: the delegate's answer, else the table's fixed value; kTableViewAutomaticDimension
// sizes a row by its cell (heightForWidth), measured when the row comes into view and
// estimated before that (the height it last measured, else the delegate's or the table's
// estimate, else 44); a reload measures rows again as they come into view. Section headers and
// footers: the delegate's answer, else the table's value when a title or view is given (plain
// style) or always (grouped); left automatic they are 28 with a title or view, else 0 (plain) or
// 18 (grouped). In the plain style a section header stays at the top while its section scrolls
// under it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/IndexPath.h"
#include "platform/ui/ListUpdate.h"
#include "platform/ui/ReuseQueue.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"

namespace ui {

class TableView;
class Nib;

enum class TableViewStyle { Plain, Grouped, InsetGrouped };
enum class TableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };
enum class TableViewCellSeparatorStyle { None, SingleLine };
inline constexpr double kTableViewAutomaticDimension = -1;

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int64_t numberOfSectionsInTableView(TableView& tableView) {
    (void)tableView;
    return 1;
  }
  virtual int64_t numberOfRowsInSection(TableView& tableView, int64_t section) = 0;
  virtual std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView,
                                                               const IndexPath& indexPath) = 0;
  virtual std::optional<std::string> titleForHeaderInSection(TableView& tableView,
                                                             int64_t section) {
    (void)tableView, (void)section;
    return std::nullopt;
  }
  virtual std::optional<std::string> titleForFooterInSection(TableView& tableView,
                                                             int64_t section) {
    (void)tableView, (void)section;
    return std::nullopt;
  }
  // The titles of the side index (none: no index). Asked with the counts.
  virtual std::vector<std::string> sectionIndexTitlesForTableView(TableView& tableView) {
    (void)tableView;
    return {};
  }
  // The section a tap on the index entry goes to; by default the entry's position.
  virtual int64_t sectionForSectionIndexTitle(TableView& tableView, const std::string& title,
                                              int64_t index) {
    (void)tableView, (void)title;
    return index;
  }
  virtual bool canEditRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    (void)tableView, (void)indexPath;
    return false;
  }
  virtual void commitEditingStyle(TableView& tableView, TableViewCellEditingStyle style,
                                  const IndexPath& indexPath) {
    (void)tableView, (void)style, (void)indexPath;
  }
};

// Every call is optional. Heights answer nullopt when the delegate leaves them to the table.
class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual std::optional<double> heightForRowAtIndexPath(TableView& tableView,
                                                        const IndexPath& indexPath) {
    (void)tableView, (void)indexPath;
    return std::nullopt;
  }
  virtual std::optional<double> estimatedHeightForRowAtIndexPath(TableView& tableView,
                                                                 const IndexPath& indexPath) {
    (void)tableView, (void)indexPath;
    return std::nullopt;
  }
  virtual std::optional<double> heightForHeaderInSection(TableView& tableView, int64_t section) {
    (void)tableView, (void)section;
    return std::nullopt;
  }
  virtual std::optional<double> heightForFooterInSection(TableView& tableView, int64_t section) {
    (void)tableView, (void)section;
    return std::nullopt;
  }
  virtual std::shared_ptr<View> viewForHeaderInSection(TableView& tableView, int64_t section) {
    (void)tableView, (void)section;
    return nullptr;
  }
  virtual std::shared_ptr<View> viewForFooterInSection(TableView& tableView, int64_t section) {
    (void)tableView, (void)section;
    return nullptr;
  }
  virtual void willDisplayCell(TableView& tableView, TableViewCell& cell,
                               const IndexPath& indexPath) {
    (void)tableView, (void)cell, (void)indexPath;
  }
  virtual void didEndDisplayingCell(TableView& tableView, TableViewCell& cell,
                                    const IndexPath& indexPath) {
    (void)tableView, (void)cell, (void)indexPath;
  }
  virtual void willDisplayHeaderView(TableView& tableView, View& view, int64_t section) {
    (void)tableView, (void)view, (void)section;
  }
  virtual void willDisplayFooterView(TableView& tableView, View& view, int64_t section) {
    (void)tableView, (void)view, (void)section;
  }
  virtual bool shouldHighlightRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    (void)tableView, (void)indexPath;
    return true;
  }
  // The row to select instead (the same by default); nullopt refuses the selection.
  virtual std::optional<IndexPath> willSelectRowAtIndexPath(TableView& tableView,
                                                            const IndexPath& indexPath) {
    (void)tableView;
    return indexPath;
  }
  virtual void didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    (void)tableView, (void)indexPath;
  }
  virtual std::optional<IndexPath> willDeselectRowAtIndexPath(TableView& tableView,
                                                              const IndexPath& indexPath) {
    (void)tableView;
    return indexPath;
  }
  virtual void didDeselectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    (void)tableView, (void)indexPath;
  }
  virtual TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView& tableView,
                                                                  const IndexPath& indexPath) {
    (void)tableView, (void)indexPath;
    return TableViewCellEditingStyle::Delete;
  }
};

// The side index of a table: its titles top to bottom in a narrow column at the table's right
// edge, which stays in place while the rows scroll. Touching or sliding over an entry scrolls the
// table to that entry's section. Made and placed by its table.
class TableViewIndex final : public View {
 public:
  static constexpr double kWidth = 15;
  static constexpr double kEntryHeight = 14;

  explicit TableViewIndex(TableView& table);
  const std::vector<std::string>& titles() const { return titles_; }
  void setTitles(std::vector<std::string> titles);
  void setColor(Color color);
  // The entry's area in this view's coordinates (empty for no such entry).
  Rect rectForEntry(size_t index) const;
  void touchesBegan(const Touches& touches, const Event& event) override;
  void touchesMoved(const Touches& touches, const Event& event) override;
  void touchesEnded(const Touches& touches, const Event& event) override;

 private:
  void jump(const Touches& touches);
  TableView& table_;
  std::vector<std::string> titles_;
  Color color_;
  std::vector<std::shared_ptr<View>> labels_;
};

class TableView : public ScrollView {
 public:
  using CellFactory = std::function<std::shared_ptr<TableViewCell>()>;
  using HeaderFooterFactory = std::function<std::shared_ptr<TableViewHeaderFooterView>()>;

  explicit TableView(const Rect& frame = Rect(), TableViewStyle style = TableViewStyle::Plain);
  ~TableView() override;

  TableViewStyle style() const { return style_; }
  std::weak_ptr<TableViewDataSource> dataSource() const { return dataSource_; }
  void setDataSource(std::weak_ptr<TableViewDataSource> dataSource);
  std::weak_ptr<TableViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<TableViewDelegate> delegate);

  // Heights.
  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double h);
  double estimatedRowHeight() const { return estimatedRowHeight_; }
  void setEstimatedRowHeight(double h);
  double sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(double h);
  double sectionFooterHeight() const { return sectionFooterHeight_; }
  void setSectionFooterHeight(double h);
  double estimatedSectionHeaderHeight() const { return estimatedSectionHeaderHeight_; }
  void setEstimatedSectionHeaderHeight(double h) { estimatedSectionHeaderHeight_ = h; }
  double estimatedSectionFooterHeight() const { return estimatedSectionFooterHeight_; }
  void setEstimatedSectionFooterHeight(double h) { estimatedSectionFooterHeight_ = h; }

  // Look.
  TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
  void setSeparatorStyle(TableViewCellSeparatorStyle s) { separatorStyle_ = s; }
  Color separatorColor() const { return separatorColor_; }
  void setSeparatorColor(Color c) { separatorColor_ = c; }
  EdgeInsets separatorInset() const { return separatorInset_; }
  void setSeparatorInset(const EdgeInsets& in) { separatorInset_ = in; }
  View* tableHeaderView() const { return tableHeaderView_.get(); }
  void setTableHeaderView(std::shared_ptr<View> view);
  View* tableFooterView() const { return tableFooterView_.get(); }
  void setTableFooterView(std::shared_ptr<View> view);
  View* backgroundView() const { return backgroundView_.get(); }
  void setBackgroundView(std::shared_ptr<View> view);

  // The side index (titles from the data source); nullptr while there are none.
  TableViewIndex* sectionIndexView() const {
    return sectionIndex_ && !sectionIndex_->titles().empty() ? sectionIndex_.get() : nullptr;
  }
  Color sectionIndexColor() const { return sectionIndexColor_; }
  void setSectionIndexColor(Color c);
  // Scrolls so that the section for the index entry starts at the top (as far as it can).
  void scrollToSectionIndexEntry(size_t index);

  // Reuse.
  void registerClass(const std::string& reuseIdentifier, CellFactory factory);
  template <typename T>
  void registerClass(const std::string& reuseIdentifier) {
    registerClass(reuseIdentifier, [reuseIdentifier] {
      return std::make_shared<T>(TableViewCellStyle::Default, reuseIdentifier);
    });
  }
  // Cells from an interface file whose first top-level object is the cell.
  void registerNib(const std::shared_ptr<Nib>& nib, const std::string& reuseIdentifier);
  void registerHeaderFooterClass(const std::string& reuseIdentifier, HeaderFooterFactory factory);
  template <typename T>
  void registerHeaderFooterClass(const std::string& reuseIdentifier) {
    registerHeaderFooterClass(reuseIdentifier,
                              [reuseIdentifier] { return std::make_shared<T>(reuseIdentifier); });
  }
  void registerHeaderFooterNib(const std::shared_ptr<Nib>& nib, const std::string& reuseIdentifier);
  // A cell put aside (prepared for reuse), else a new one of the registered class or file, else
  // nullptr.
  std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(
      const std::string& reuseIdentifier);
  // The same, but an identifier that was never registered is an InconsistencyError.
  std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(
      const std::string& reuseIdentifier, const IndexPath& indexPath);
  std::shared_ptr<TableViewHeaderFooterView> dequeueReusableHeaderFooterViewWithIdentifier(
      const std::string& reuseIdentifier);

  // Data.
  void reloadData();
  int64_t numberOfSections();
  int64_t numberOfRowsInSection(int64_t section);
  void beginUpdates();
  void endUpdates();
  void performBatchUpdates(const std::function<void()>& updates,
                           std::function<void(bool)> completion = nullptr);
  void insertRowsAtIndexPaths(const std::vector<IndexPath>& paths,
                              TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
  void deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths,
                              TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
  void reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths,
                              TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
  void moveRowAtIndexPath(const IndexPath& from, const IndexPath& to);
  void insertSections(const std::set<int64_t>& sections,
                      TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
  void deleteSections(const std::set<int64_t>& sections,
                      TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
  void reloadSections(const std::set<int64_t>& sections,
                      TableViewRowAnimation animation = TableViewRowAnimation::Automatic);

  // Geometry and cells (laying out first when needed).
  Rect rectForRowAtIndexPath(const IndexPath& indexPath);
  Rect rectForSection(int64_t section);
  Rect rectForHeaderInSection(int64_t section);
  Rect rectForFooterInSection(int64_t section);
  // The cell of a visible row (nullptr otherwise).
  TableViewCell* cellForRowAtIndexPath(const IndexPath& indexPath);
  std::optional<IndexPath> indexPathForCell(const TableViewCell* cell);
  // The row under a point in the table's coordinates.
  std::optional<IndexPath> indexPathForRowAtPoint(Point point);
  std::vector<IndexPath> indexPathsForRowsInRect(const Rect& rect);
  // Visible cells in row order.
  std::vector<TableViewCell*> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleRows();
  View* headerViewForSection(int64_t section);
  View* footerViewForSection(int64_t section);
  void scrollToRowAtIndexPath(const IndexPath& indexPath, TableViewScrollPosition position,
                              bool animated);

  // Selection.
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool on) { allowsSelection_ = on; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool on) { allowsMultipleSelection_ = on; }
  bool allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
  void setAllowsSelectionDuringEditing(bool on) { allowsSelectionDuringEditing_ = on; }
  // Selecting and deselecting in code tells the delegate nothing. Selecting nullopt clears.
  void selectRowAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                            TableViewScrollPosition position);
  void deselectRowAtIndexPath(const IndexPath& indexPath, bool animated);
  std::optional<IndexPath> indexPathForSelectedRow() const;
  std::vector<IndexPath> indexPathsForSelectedRows() const;
  // A tap on the row, as a person makes it: highlight, will-select, deselect the others,
  // select, did-select.
  void selectRowAsUser(const IndexPath& indexPath);

  bool isEditing() const { return editing_; }
  virtual void setEditing(bool editing, bool animated = false);

  void layoutSubviews() override;
  void touchesBegan(const Touches& touches, const Event& event) override;
  void touchesMoved(const Touches& touches, const Event& event) override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  void touchesCancelled(const Touches& touches, const Event& event) override;

 private:
  struct SectionGeometry {
    double headerTop = 0, headerHeight = 0;
    std::vector<double> rowTops, rowHeights;
    double footerTop = 0, footerHeight = 0;
  };
  struct Supplementary {
    std::shared_ptr<View> view;
    bool header;
    int64_t section;
  };

  void loadCountsIfNeeded();
  void computeGeometryIfNeeded();
  void layoutContent();
  void ensureLayout();
  double resolveRowHeight(const IndexPath& p);
  double resolveSupplementaryHeight(int64_t section, bool header);
  std::shared_ptr<View> makeSupplementaryView(int64_t section, bool header);
  // stickyTop: where the visible part starts below the insets (a plain table's headers stay
  // there while their section scrolls under them).
  Rect headerFrame(int64_t section, double stickyTop) const;
  void enqueueCell(const std::shared_ptr<TableViewCell>& cell, const IndexPath& path);
  void dropAllCells();
  void edit(const std::function<void(ListUpdate&)>& change);
  void applyUpdate(const ListUpdate& update);
  void recycleSupplementaries();
  void dropRetiredSupplementaries();
  void checkIndexPath(const IndexPath& p, const char* what) const;
  void layoutSectionIndex();
  void setCellSelected(const IndexPath& p, bool selected);
  std::optional<IndexPath> rowAt(Point point);

  TableViewStyle style_;
  std::weak_ptr<TableViewDataSource> dataSource_;
  std::weak_ptr<TableViewDelegate> delegate_;
  double rowHeight_ = 44;
  double estimatedRowHeight_ = kTableViewAutomaticDimension;
  double sectionHeaderHeight_ = kTableViewAutomaticDimension;
  double sectionFooterHeight_ = kTableViewAutomaticDimension;
  double estimatedSectionHeaderHeight_ = kTableViewAutomaticDimension;
  double estimatedSectionFooterHeight_ = kTableViewAutomaticDimension;
  TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::SingleLine;
  Color separatorColor_ = Color::rgba255(200, 199, 204);
  EdgeInsets separatorInset_{0, 15, 0, 0};
  std::shared_ptr<View> tableHeaderView_;
  std::shared_ptr<View> tableFooterView_;
  std::shared_ptr<View> backgroundView_;
  std::shared_ptr<TableViewIndex> sectionIndex_;
  Color sectionIndexColor_;

  ReuseQueue<TableViewCell> cellQueue_;
  ReuseQueue<TableViewHeaderFooterView> headerFooterQueue_;

  bool countsLoaded_ = false;
  bool geometryValid_ = false;
  std::vector<int64_t> rowCounts_;
  std::vector<SectionGeometry> geometry_;
  std::map<IndexPath, double> measuredHeights_;
  // Heights measured before the last reload or update asked for them again: a row's estimate
  // until it is measured anew, so that the content keeps its height and the rows their places.
  std::map<IndexPath, double> formerHeights_;
  double geometryWidth_ = 0;  // the width the rows were laid out and measured at
  void forgetMeasuredHeight(const IndexPath& p);
  std::map<IndexPath, std::shared_ptr<TableViewCell>> cells_;
  std::vector<Supplementary> supplementaries_;
  // Headers and footers a reload or update took off their sections. They stay in the table until
  // the next layout, so one the delegate hands back again is shown without leaving it (a field
  // focused inside keeps the focus); the rest are removed and queued for reuse then.
  std::vector<std::shared_ptr<View>> retired_;
  // Headers and footers the delegate gave while measuring in the current layout pass.
  std::vector<Supplementary> probed_;
  bool keepProbes_ = false;
  std::set<IndexPath> selected_;
  int updateDepth_ = 0;
  std::unique_ptr<ListUpdate> pending_;
  std::vector<std::function<void(bool)>> completions_;
  bool laying_ = false;

  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  bool allowsSelectionDuringEditing_ = false;
  bool editing_ = false;
  std::optional<IndexPath> pressed_;
  Point pressedAt_;                         // in the window, where the press began
  static constexpr double kPressSlop = 10;  // points a finger may move and still choose
};

using TableViewPtr = std::shared_ptr<TableView>;

}  // namespace ui
