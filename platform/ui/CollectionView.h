#pragma once
// A collection view: items in sections, placed by its layout, with supplementary views (section
// headers and footers) that the data source gives by kind. Only elements inside the visible
// bounds have views; the rest go back to the reuse queue of their identifier. Reloads and
// updates work as the table view's (updates are checked against the data source's counts; a
// mismatch is an InconsistencyError) and invalidate the layout. A tap on an item selects it.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ReuseQueue.h"
#include "platform/ui/ScrollView.h"

namespace ui {

class CollectionView;
class Nib;
struct ListUpdate;

// A view the collection view reuses (supplementary views derive from it directly).
class CollectionReusableView : public View {
 public:
  using View::View;
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  virtual void prepareForReuse() {}
  // The layout placed it; the default takes the frame, alpha, hidden state and transform.
  virtual void applyLayoutAttributes(const CollectionViewLayoutAttributes& attributes);

 private:
  friend class ReuseQueue<CollectionReusableView>;
  template <typename T>
  friend class ReuseQueue;
  void setReuseIdentifier(std::string id) { reuseIdentifier_ = std::move(id); }
  std::string reuseIdentifier_;
};

class CollectionViewCell : public CollectionReusableView {
 public:
  CollectionViewCell();
  explicit CollectionViewCell(const Rect& frame);

  View& contentView() const { return *contentView_; }
  View* backgroundView() const { return backgroundView_.get(); }
  void setBackgroundView(std::shared_ptr<View> view);
  View* selectedBackgroundView() const { return selectedBackgroundView_.get(); }
  void setSelectedBackgroundView(std::shared_ptr<View> view);
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted);
  // Clears the selection and highlight.
  void prepareForReuse() override;
  void layoutSubviews() override;

 private:
  void updateSelectionLook();
  std::shared_ptr<View> contentView_;
  std::shared_ptr<View> backgroundView_;
  std::shared_ptr<View> selectedBackgroundView_;
  bool selected_ = false;
  bool highlighted_ = false;
};

class CollectionViewDataSource {
 public:
  virtual ~CollectionViewDataSource() = default;
  virtual int64_t numberOfSectionsInCollectionView(CollectionView& collectionView) {
    (void)collectionView;
    return 1;
  }
  virtual int64_t numberOfItemsInSection(CollectionView& collectionView, int64_t section) = 0;
  virtual std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(
      CollectionView& collectionView, const IndexPath& indexPath) = 0;
  virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElementOfKind(
      CollectionView& collectionView, const std::string& kind, const IndexPath& indexPath) {
    (void)collectionView, (void)kind, (void)indexPath;
    return nullptr;
  }
};

// Told, while a person scrolls the view (dragging or decelerating), of the items just beyond the
// visible rect in the direction of travel, so that their data can be fetched before they show.
// Each item is told once until it has been shown or the data reloaded.
class CollectionViewDataSourcePrefetching {
 public:
  virtual ~CollectionViewDataSourcePrefetching() = default;
  virtual void prefetchItemsAtIndexPaths(CollectionView& collectionView,
                                         const std::vector<IndexPath>& indexPaths) = 0;
};

// Every call is optional. The flow layout's questions answer nullopt to leave the layout's
// own value.
class CollectionViewDelegate : public ScrollViewDelegate {
 public:
  virtual bool shouldHighlightItemAtIndexPath(CollectionView& collectionView,
                                              const IndexPath& indexPath) {
    (void)collectionView, (void)indexPath;
    return true;
  }
  virtual bool shouldSelectItemAtIndexPath(CollectionView& collectionView,
                                           const IndexPath& indexPath) {
    (void)collectionView, (void)indexPath;
    return true;
  }
  virtual void didSelectItemAtIndexPath(CollectionView& collectionView,
                                        const IndexPath& indexPath) {
    (void)collectionView, (void)indexPath;
  }
  virtual bool shouldDeselectItemAtIndexPath(CollectionView& collectionView,
                                             const IndexPath& indexPath) {
    (void)collectionView, (void)indexPath;
    return true;
  }
  virtual void didDeselectItemAtIndexPath(CollectionView& collectionView,
                                          const IndexPath& indexPath) {
    (void)collectionView, (void)indexPath;
  }
  virtual void willDisplayCell(CollectionView& collectionView, CollectionViewCell& cell,
                               const IndexPath& indexPath) {
    (void)collectionView, (void)cell, (void)indexPath;
  }
  virtual void didEndDisplayingCell(CollectionView& collectionView, CollectionViewCell& cell,
                                    const IndexPath& indexPath) {
    (void)collectionView, (void)cell, (void)indexPath;
  }

  virtual std::optional<Size> sizeForItemAtIndexPath(CollectionView& collectionView,
                                                     CollectionViewLayout& layout,
                                                     const IndexPath& indexPath) {
    (void)collectionView, (void)layout, (void)indexPath;
    return std::nullopt;
  }
  virtual std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView& collectionView,
                                                           CollectionViewLayout& layout,
                                                           int64_t section) {
    (void)collectionView, (void)layout, (void)section;
    return std::nullopt;
  }
  virtual std::optional<double> minimumLineSpacingForSectionAtIndex(CollectionView& collectionView,
                                                                    CollectionViewLayout& layout,
                                                                    int64_t section) {
    (void)collectionView, (void)layout, (void)section;
    return std::nullopt;
  }
  virtual std::optional<double> minimumInteritemSpacingForSectionAtIndex(
      CollectionView& collectionView, CollectionViewLayout& layout, int64_t section) {
    (void)collectionView, (void)layout, (void)section;
    return std::nullopt;
  }
  virtual std::optional<Size> referenceSizeForHeaderInSection(CollectionView& collectionView,
                                                              CollectionViewLayout& layout,
                                                              int64_t section) {
    (void)collectionView, (void)layout, (void)section;
    return std::nullopt;
  }
  virtual std::optional<Size> referenceSizeForFooterInSection(CollectionView& collectionView,
                                                              CollectionViewLayout& layout,
                                                              int64_t section) {
    (void)collectionView, (void)layout, (void)section;
    return std::nullopt;
  }
};

enum CollectionViewScrollPosition : unsigned {
  ScrollPositionNone = 0,
  ScrollPositionTop = 1 << 0,
  ScrollPositionCenteredVertically = 1 << 1,
  ScrollPositionBottom = 1 << 2,
  ScrollPositionLeft = 1 << 3,
  ScrollPositionCenteredHorizontally = 1 << 4,
  ScrollPositionRight = 1 << 5,
};

class CollectionView : public ScrollView {
 public:
  using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;
  using ViewFactory = std::function<std::shared_ptr<CollectionReusableView>()>;

  CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);
  ~CollectionView() override;

  CollectionViewLayout& collectionViewLayout() const { return *layout_; }
  std::shared_ptr<CollectionViewLayout> collectionViewLayoutPtr() const { return layout_; }
  void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool animated = false);
  std::weak_ptr<CollectionViewDataSource> dataSource() const { return dataSource_; }
  void setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource);
  std::weak_ptr<CollectionViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<CollectionViewDelegate> delegate);
  std::weak_ptr<CollectionViewDataSourcePrefetching> prefetchDataSource() const {
    return prefetchDataSource_;
  }
  void setPrefetchDataSource(std::weak_ptr<CollectionViewDataSourcePrefetching> prefetcher) {
    prefetchDataSource_ = std::move(prefetcher);
  }
  View* backgroundView() const { return backgroundView_.get(); }
  void setBackgroundView(std::shared_ptr<View> view);

  // Reuse.
  void registerClass(const std::string& reuseIdentifier, CellFactory factory);
  template <typename T>
  void registerClass(const std::string& reuseIdentifier) {
    registerClass(reuseIdentifier, [] { return std::make_shared<T>(); });
  }
  void registerNib(const std::shared_ptr<Nib>& nib, const std::string& reuseIdentifier);
  void registerSupplementaryClass(const std::string& kind, const std::string& reuseIdentifier,
                                  ViewFactory factory);
  template <typename T>
  void registerSupplementaryClass(const std::string& kind, const std::string& reuseIdentifier) {
    registerSupplementaryClass(kind, reuseIdentifier, [] { return std::make_shared<T>(); });
  }
  void registerSupplementaryNib(const std::shared_ptr<Nib>& nib, const std::string& kind,
                                const std::string& reuseIdentifier);
  // An identifier that was never registered is an InconsistencyError.
  std::shared_ptr<CollectionViewCell> dequeueReusableCellWithReuseIdentifier(
      const std::string& reuseIdentifier, const IndexPath& indexPath);
  std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryViewOfKind(
      const std::string& kind, const std::string& reuseIdentifier, const IndexPath& indexPath);

  // Data.
  void reloadData();
  int64_t numberOfSections();
  int64_t numberOfItemsInSection(int64_t section);
  void performBatchUpdates(const std::function<void()>& updates,
                           std::function<void(bool)> completion = nullptr);
  void insertItemsAtIndexPaths(const std::vector<IndexPath>& paths);
  void deleteItemsAtIndexPaths(const std::vector<IndexPath>& paths);
  void reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths);
  void moveItemAtIndexPath(const IndexPath& from, const IndexPath& to);
  void insertSections(const std::set<int64_t>& sections);
  void deleteSections(const std::set<int64_t>& sections);
  void reloadSections(const std::set<int64_t>& sections);

  // Elements (laying out first when needed).
  CollectionViewCell* cellForItemAtIndexPath(const IndexPath& indexPath);
  std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell);
  std::optional<IndexPath> indexPathForItemAtPoint(Point point);
  std::vector<CollectionViewCell*> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleItems();
  CollectionReusableView* supplementaryViewForElementKind(const std::string& kind,
                                                          const IndexPath& indexPath);
  LayoutAttributesPtr layoutAttributesForItemAtIndexPath(const IndexPath& indexPath);
  void scrollToItemAtIndexPath(const IndexPath& indexPath, unsigned position, bool animated);

  // Selection; in code it tells the delegate nothing.
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool on) { allowsSelection_ = on; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool on) { allowsMultipleSelection_ = on; }
  void selectItemAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                             unsigned position);
  void deselectItemAtIndexPath(const IndexPath& indexPath, bool animated);
  std::vector<IndexPath> indexPathsForSelectedItems() const;
  // A tap on the item, as a person makes it: should select, deselect the others (or the item
  // itself with multiple selection), select, did select.
  void selectItemAsUser(const IndexPath& indexPath);

  void setBounds(const Rect& bounds) override;
  void setFrame(const Rect& frame) override;
  void layoutSubviews() override;
  void touchesBegan(const Touches& touches, const Event& event) override;
  void touchesMoved(const Touches& touches, const Event& event) override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  void touchesCancelled(const Touches& touches, const Event& event) override;

 private:
  friend class CollectionViewLayout;
  struct SupplementaryKey {
    std::string kind;
    IndexPath indexPath;
    auto operator<=>(const SupplementaryKey&) const = default;
  };

  void loadCountsIfNeeded();
  void prepareLayoutIfNeeded();
  void layoutVisible();
  void ensureLayout();
  void layoutDidInvalidate();
  void applyUpdate(const ListUpdate& update);
  void edit(const std::function<void(ListUpdate&)>& change);
  void recycle(const std::shared_ptr<CollectionViewCell>& cell, const IndexPath& path);
  void recycleSupplementaries();
  void dropRetiredSupplementaries();
  void prefetchBeyond(const Rect& visible);
  void setItemSelected(const IndexPath& p, bool selected);
  bool itemExists(const IndexPath& p) const;
  std::optional<IndexPath> itemAt(Point point);

  std::shared_ptr<CollectionViewLayout> layout_;
  std::weak_ptr<CollectionViewDataSource> dataSource_;
  std::weak_ptr<CollectionViewDelegate> delegate_;
  std::weak_ptr<CollectionViewDataSourcePrefetching> prefetchDataSource_;
  std::set<IndexPath> prefetched_;  // told, and not shown since
  Point lastPrefetchOffset_;
  std::shared_ptr<View> backgroundView_;
  ReuseQueue<CollectionViewCell> cellQueue_;
  std::map<std::string, ReuseQueue<CollectionReusableView>> supplementaryQueues_;  // by kind

  bool countsLoaded_ = false;
  bool layoutValid_ = false;
  bool laying_ = false;
  std::vector<int64_t> counts_;
  std::map<IndexPath, std::shared_ptr<CollectionViewCell>> cells_;
  std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> supplementaries_;
  // Supplementary views a reload or update took off: they stay until the next layout, so one the
  // data source hands back again is shown without leaving (a field focused inside keeps the
  // focus); the rest are removed and queued for reuse then.
  std::vector<std::pair<std::string, std::shared_ptr<CollectionReusableView>>> retired_;
  std::set<IndexPath> selected_;
  std::unique_ptr<ListUpdate> pending_;
  std::vector<std::function<void(bool)>> completions_;
  int updateDepth_ = 0;
  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  std::optional<IndexPath> pressed_;
  Point pressedAt_;                         // in the window, where the press began
  static constexpr double kPressSlop = 10;  // points a finger may move and still choose
};

using CollectionViewPtr = std::shared_ptr<CollectionView>;

}  // namespace ui
