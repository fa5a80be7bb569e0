#pragma once
// A table showing a flat list of nodes as an indented, foldable tree: a tap on a branch opens or
// closes it in place (only the affected rows are inserted or deleted), a tap on a leaf goes to
// the block. Create with make(); it is its own data source and delegate. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/TableView.h"
#include "ui/widgets/PLNodeModel.h"

class PLMultiLevelTableView : public ui::TableView,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
 public:
  using NodePtr = std::shared_ptr<PLNodeModel>;
  using SelectBlock = std::function<void(const NodePtr& node, const ui::IndexPath& indexPath)>;
  static constexpr double kRowHeight = 45;

  // A root id of nullopt stands for the empty text.
  static std::shared_ptr<PLMultiLevelTableView> make(const ui::Rect& frame,
                                                     std::vector<NodePtr> nodes,
                                                     const std::optional<std::string>& rootNodeID,
                                                     bool needPreservation,
                                                     SelectBlock selectBlock);
  static std::shared_ptr<PLMultiLevelTableView> make(const ui::Rect& frame);
  explicit PLMultiLevelTableView(const ui::Rect& frame);

  // Replaces the tree and rebuilds the visible rows from the nodes' open state.
  void setNodes(std::vector<NodePtr> nodes);
  const std::vector<NodePtr>& nodes() const { return nodes_; }
  const std::string& rootID() const { return rootID_; }
  void setRootID(const std::optional<std::string>& rootID) { rootID_ = rootID.value_or(""); }
  bool isPreservation() const { return preservation_; }
  void setPreservation(bool on) { preservation_ = on; }
  const SelectBlock& block() const { return block_; }
  void setBlock(SelectBlock block) { block_ = std::move(block); }
  ui::TableView& listView() { return *this; }
  // The visible rows, top to bottom, and the rows the last open or close inserted or removed.
  const std::vector<NodePtr>& tempNodes() const { return tempNodes_; }
  const std::vector<ui::IndexPath>& reloadArray() const { return reloadArray_; }

  // The table's own queries stay reachable beside the data-source answers.
  using ui::TableView::cellForRowAtIndexPath;
  using ui::TableView::numberOfRowsInSection;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  static constexpr size_t kNoGroup = static_cast<size_t>(-1);

  // Groups the nodes by parentID and marks leaves and roots.
  void judgeLeafAndRootNodes();
  void updateNodesLevel();
  void addFirstLoadNodes();
  // Inserts the children of the node (index into nodes_) shown at `row` below it, in one
  // insertion; returns the last inserted row.
  int64_t expandNodesForParent(size_t parent, int64_t row);
  // Appends the children to show under the node, depth first through open ones.
  void collectChildren(size_t parent, std::vector<size_t>& out);
  void foldNodesForLevel(uint64_t level, int64_t row);

  bool preservation_ = false;
  std::vector<NodePtr> nodes_;
  std::string rootID_;
  std::vector<NodePtr> tempNodes_;
  std::vector<ui::IndexPath> reloadArray_;
  SelectBlock block_;
  // The nodes grouped by parentID, each group in the owner's order, so opening touches only the
  // children: childGroup_[i] is the group whose parentID is node i's childrenID (kNoGroup for a
  // leaf).
  std::vector<std::vector<size_t>> groups_;
  std::vector<size_t> childGroup_;
  size_t rootGroup_ = kNoGroup;  // the top-level nodes: the group whose parentID is the root id
  // The index into nodes_ of every visible row, beside tempNodes_.
  std::vector<size_t> tempIndices_;
};
