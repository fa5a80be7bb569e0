#pragma once
// A table showing a flat list of nodes as an indented, foldable tree: a tap on a branch opens or
// closes it in place (only the affected rows are inserted or deleted), a tap on a leaf goes to
// the block. Create with make(); it is its own data source and delegate. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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
  void judgeLeafAndRootNodes();
  void updateNodesLevel();
  void addFirstLoadNodes();
  // Inserts the children of the node at `row` below it; returns the last inserted row.
  int64_t expandNodesForParent(const PLNodeModel& parent, int64_t row);
  void foldNodesForLevel(uint64_t level, int64_t row);

  bool preservation_ = false;
  std::vector<NodePtr> nodes_;
  std::string rootID_;
  std::vector<NodePtr> tempNodes_;
  std::vector<ui::IndexPath> reloadArray_;
  SelectBlock block_;
  // The nodes by parentID, each list in the owner's order, so opening touches only the children.
  std::unordered_map<std::string, std::vector<size_t>> children_;
};
