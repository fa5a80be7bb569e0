/*
 * Turns a flat node list into the visible rows of a foldable tree. setNodes() groups the nodes by
 * parent, marks leaves and roots, works out levels and lists the first rows, each step relying on
 * the one before. A tap then changes the node's open flag and splices its subtree into or out of
 * the row list. tempNodes_ and tempIndices_ describe the same rows and must change together, while
 * reloadArray_ carries the affected positions to the table's insert and delete calls.
 */
#include "ui/widgets/PLMultiLevelTableView.h"

#include <iterator>
#include <string_view>
#include <unordered_map>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "ui/widgets/PLNodeCell.h"

namespace {
constexpr const char* kCellIdentifier = "cell";
}  // namespace

// The data source and delegate setters take a shared pointer to the table, which does not exist
// yet inside the constructor, so they are wired here.
std::shared_ptr<PLMultiLevelTableView> PLMultiLevelTableView::make(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto table = std::make_shared<PLMultiLevelTableView>(frame);
  table->setDataSource(table);
  table->setDelegate(table);
  return table;
}

std::shared_ptr<PLMultiLevelTableView> PLMultiLevelTableView::make(
    const ui::Rect& frame, std::vector<NodePtr> nodes, const std::optional<std::string>& rootNodeID,
    bool needPreservation, SelectBlock selectBlock) {
  auto table = make(frame);
  // The root id and the preservation flag must be in place before setNodes(), which reads both
  // while it builds the rows.
  table->setRootID(rootNodeID);
  table->preservation_ = needPreservation;
  table->setNodes(std::move(nodes));
  table->block_ = std::move(selectBlock);
  return table;
}

PLMultiLevelTableView::PLMultiLevelTableView(const ui::Rect& frame)
    : ui::TableView(frame, ui::TableViewStyle::Plain) {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
}

void PLMultiLevelTableView::setNodes(std::vector<NodePtr> nodes) {
  OS_ASSERT_MAIN_THREAD();
  tempNodes_.clear();
  // The old indices refer to the previous nodes_, so they have to go before the list is replaced.
  tempIndices_.clear();
  reloadArray_.clear();
  nodes_ = std::move(nodes);
  // The steps below dereference every entry without a check, so null nodes are dropped first.
  std::erase(nodes_, nullptr);
  judgeLeafAndRootNodes();
  updateNodesLevel();
  addFirstLoadNodes();
  reloadData();
}

// Example with root id "0": A (parent "0", id "1"), B (parent "1", id "2") and C (parent "1", id
// "3") give the groups {A} and {B, C}. A's id owns the second group, so A is a branch and B and C
// are leaves. Nothing owns the first group, so A is a root, and rootGroup_ becomes 0.
void PLMultiLevelTableView::judgeLeafAndRootNodes() {
  // Keys point into the nodes' own ids, which stay put while this runs; only the groups (by
  // index) outlive it.
  std::unordered_map<std::string_view, size_t> groupOf;
  groupOf.reserve(nodes_.size());
  groups_.clear();
  std::vector<size_t> parentGroup(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i) {
    // groups_.size() is the index the new group will get, so the group must be appended exactly
    // when the key was added.
    auto [at, added] = groupOf.try_emplace(nodes_[i]->parentID, groups_.size());
    if (added) groups_.emplace_back();
    groups_[at->second].push_back(i);
    parentGroup[i] = at->second;
  }
  // A group is owned when some node's id is its parentID: its members are not roots.
  std::vector<bool> owned(groups_.size(), false);
  childGroup_.assign(nodes_.size(), kNoGroup);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    // Nodes that carry the same childrenID find the same group and so share its members as
    // children.
    auto found = groupOf.find(nodes_[i]->childrenID);
    if (found == groupOf.end()) continue;
    childGroup_[i] = found->second;
    owned[found->second] = true;
  }
  for (size_t i = 0; i < nodes_.size(); ++i) {
    nodes_[i]->leaf = childGroup_[i] == kNoGroup;
    nodes_[i]->root = !owned[parentGroup[i]];
  }
  // Stays kNoGroup when no node names the root id as its parent; updateNodesLevel() checks for
  // this before using it as an index.
  rootGroup_ = kNoGroup;
  if (auto found = groupOf.find(rootID_); found != groupOf.end()) rootGroup_ = found->second;
}

void PLMultiLevelTableView::updateNodesLevel() {
  // Level 0 doubles as the "not visited" mark of the walk below, so levels left from an earlier
  // run must be cleared.
  for (const auto& node : nodes_) node->level = 0;
  // Breadth first from a set of groups: every pass levels the unlevelled children of the
  // previous pass, and the passes end when one levels nothing.
  auto levelFrom = [this](std::vector<size_t> groups, uint64_t depth) {
    while (!groups.empty()) {
      std::vector<size_t> next;
      for (size_t g : groups) {
        for (size_t i : groups_[g]) {
          auto& node = *nodes_[i];
          // Keeps the first, shallowest level a node gets, and ends the walk when the parent links
          // form a circle.
          if (node.level != 0) continue;
          node.level = depth;
          if (childGroup_[i] != kNoGroup) next.push_back(childGroup_[i]);
        }
      }
      groups = std::move(next);
      ++depth;
    }
  };
  if (rootGroup_ != kNoGroup) levelFrom({rootGroup_}, 1);
  // A root whose parent is not the root id still shows at the top level with its subtree; nodes
  // on a cycle never reach a root and stay unlevelled (and unshown).
  for (size_t i = 0; i < nodes_.size(); ++i) {
    auto& node = *nodes_[i];
    if (node.level != 0 || !node.root) continue;
    node.level = 1;
    if (childGroup_[i] != kNoGroup) levelFrom({childGroup_[i]}, 2);
  }
}

// Lists the roots in the owner's order, each followed by its open subtree. The root's own open
// flag is respected even without preservation; only the levels below it are closed by
// collectChildren().
void PLMultiLevelTableView::addFirstLoadNodes() {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const auto& node = nodes_[i];
    if (!node->isRoot()) continue;
    tempNodes_.push_back(node);
    tempIndices_.push_back(i);
    // The root was just appended, so its row is the last one and its children land at the end,
    // ahead of the next root.
    if (node->isExpand()) expandNodesForParent(i, static_cast<int64_t>(tempNodes_.size()) - 1);
  }
  // setNodes() reloads the whole table, so the positions gathered while expanding are not needed
  // as insertions.
  reloadArray_.clear();
}

void PLMultiLevelTableView::collectChildren(size_t parent, std::vector<size_t>& out) {
  const size_t group = childGroup_[parent];
  if (group == kNoGroup) return;
  // Only the next level down is shown, so a node carrying its own id as parent cannot make the
  // walk run in circles.
  const uint64_t level = nodes_[parent]->level + 1;
  for (size_t i : groups_[group]) {
    const auto& node = nodes_[i];
    if (node->level != level) continue;
    // Must come before the isExpand() test: without preservation the child is closed first, so
    // opening a branch reveals one level. With preservation the walk continues through children
    // that were left open.
    if (!preservation_) node->expand = false;
    out.push_back(i);
    if (node->isExpand()) collectChildren(i, out);
  }
}

// Example: a parent at row 2 with three nodes to show puts them at rows 3, 4 and 5 and returns 5.
// With nothing to show, the row comes back unchanged and no position is recorded.
int64_t PLMultiLevelTableView::expandNodesForParent(size_t parent, int64_t row) {
  std::vector<size_t> shown;
  collectChildren(parent, shown);
  if (shown.empty()) return row;
  const auto at = static_cast<size_t>(row + 1);
  tempIndices_.insert(tempIndices_.begin() + static_cast<std::ptrdiff_t>(at), shown.begin(),
                      shown.end());
  std::vector<NodePtr> rows;
  rows.reserve(shown.size());
  for (size_t i : shown) rows.push_back(nodes_[i]);
  tempNodes_.insert(tempNodes_.begin() + static_cast<std::ptrdiff_t>(at),
                    std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  // These are positions after the insertion, appended to whatever reloadArray_ holds, so callers
  // clear it beforehand.
  for (size_t k = 0; k < shown.size(); ++k)
    reloadArray_.push_back(ui::IndexPath{0, static_cast<int64_t>(at + k)});
  return row + static_cast<int64_t>(shown.size());
}

// Rows are kept depth first, so the subtree is the unbroken run of deeper rows after `row`. With
// levels 1, 2, 3, 2, 1 and row 0 folded, rows 1 to 3 go and the scan stops at row 4. The open
// flags of the removed nodes are left alone, which lets a preserved subtree reopen as it was.
void PLMultiLevelTableView::foldNodesForLevel(uint64_t level, int64_t row) {
  const auto first = static_cast<size_t>(row + 1);
  size_t last = first;
  while (last < tempNodes_.size() && tempNodes_[last]->level > level) {
    // Recorded as the positions before the erase, which is why this happens ahead of it.
    reloadArray_.push_back(ui::IndexPath{0, static_cast<int64_t>(last)});
    ++last;
  }
  tempNodes_.erase(tempNodes_.begin() + static_cast<std::ptrdiff_t>(first),
                   tempNodes_.begin() + static_cast<std::ptrdiff_t>(last));
  tempIndices_.erase(tempIndices_.begin() + static_cast<std::ptrdiff_t>(first),
                     tempIndices_.begin() + static_cast<std::ptrdiff_t>(last));
}

int64_t PLMultiLevelTableView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(tempNodes_.size());
}

std::optional<double> PLMultiLevelTableView::heightForRowAtIndexPath(ui::TableView&,
                                                                     const ui::IndexPath&) {
  return kRowHeight;
}

std::shared_ptr<ui::TableViewCell> PLMultiLevelTableView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLNodeCell>(
      tableView.dequeueReusableCellWithIdentifier(kCellIdentifier));
  // The cast gives null both when no cell is waiting for reuse and when the cell is of another
  // type; either way a new one is made.
  if (!cell) cell = std::make_shared<PLNodeCell>(ui::TableViewCellStyle::Default, kCellIdentifier);
  // setNode() lays the views out from rect straight away, so the size has to be set first.
  cell->rect = ui::Rect(0, 0, bounds().width(), kRowHeight);
  if (indexPath.row >= 0 && indexPath.row < static_cast<int64_t>(tempNodes_.size())) {
    cell->setNode(tempNodes_[static_cast<size_t>(indexPath.row)]);
  }
  return cell;
}

void PLMultiLevelTableView::didSelectRowAtIndexPath(ui::TableView&,
                                                    const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(tempNodes_.size())) return;
  // A copy, not a reference: the block may call setNodes(), which empties tempNodes_ while the
  // node is still in use.
  NodePtr node = tempNodes_[static_cast<size_t>(indexPath.row)];
  if (node->isLeaf()) {
    if (block_) block_(node, indexPath);
    return;
  }
  node->expand = !node->expand;
  // Redraws the tapped row for its new open state while the row count is still unchanged.
  reloadRowsAtIndexPaths({indexPath}, ui::TableViewRowAnimation::None);
  reloadArray_.clear();
  if (node->isExpand()) {
    // The row lists are updated before the table is told, so that numberOfRowsInSection() already
    // answers with the new count during the insertion or deletion.
    expandNodesForParent(tempIndices_[static_cast<size_t>(indexPath.row)], indexPath.row);
    // A branch can have no child at the next level, for instance when it is its own parent; then
    // there is nothing to insert.
    if (!reloadArray_.empty())
      insertRowsAtIndexPaths(reloadArray_, ui::TableViewRowAnimation::None);
  } else {
    foldNodesForLevel(node->level, indexPath.row);
    if (!reloadArray_.empty())
      deleteRowsAtIndexPaths(reloadArray_, ui::TableViewRowAnimation::None);
  }
}
