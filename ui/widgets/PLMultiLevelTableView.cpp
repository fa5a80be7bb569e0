#include "ui/widgets/PLMultiLevelTableView.h"

#include <unordered_set>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "ui/widgets/PLNodeCell.h"

namespace {
constexpr const char* kCellIdentifier = "cell";
}  // namespace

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
  reloadArray_.clear();
  nodes_ = std::move(nodes);
  std::erase(nodes_, nullptr);
  children_.clear();
  for (size_t i = 0; i < nodes_.size(); ++i) children_[nodes_[i]->parentID].push_back(i);
  judgeLeafAndRootNodes();
  updateNodesLevel();
  addFirstLoadNodes();
  reloadData();
}

void PLMultiLevelTableView::judgeLeafAndRootNodes() {
  std::unordered_set<std::string> ids;
  for (const auto& node : nodes_) ids.insert(node->childrenID);
  for (const auto& node : nodes_) {
    node->leaf = !children_.contains(node->childrenID);
    node->root = !ids.contains(node->parentID);
  }
}

void PLMultiLevelTableView::updateNodesLevel() {
  for (const auto& node : nodes_) node->level = 0;
  // Breadth first from a set of parent ids: every pass levels the unlevelled children of the
  // previous pass, and the passes end when one levels nothing.
  auto levelFrom = [this](std::vector<std::string> ids, uint64_t depth) {
    while (!ids.empty()) {
      std::vector<std::string> next;
      for (const auto& id : ids) {
        auto found = children_.find(id);
        if (found == children_.end()) continue;
        for (size_t i : found->second) {
          auto& node = *nodes_[i];
          if (node.level != 0) continue;
          node.level = depth;
          next.push_back(node.childrenID);
        }
      }
      ids = std::move(next);
      ++depth;
    }
  };
  levelFrom({rootID_}, 1);
  // A root whose parent is not the root id still shows at the top level with its subtree; nodes
  // on a cycle never reach a root and stay unlevelled (and unshown).
  for (const auto& node : nodes_) {
    if (node->level != 0 || !node->root) continue;
    node->level = 1;
    levelFrom({node->childrenID}, 2);
  }
}

void PLMultiLevelTableView::addFirstLoadNodes() {
  for (const auto& node : nodes_) {
    if (!node->isRoot()) continue;
    tempNodes_.push_back(node);
    if (node->isExpand()) {
      expandNodesForParent(*node, static_cast<int64_t>(tempNodes_.size()) - 1);
    }
  }
  reloadArray_.clear();
}

int64_t PLMultiLevelTableView::expandNodesForParent(const PLNodeModel& parent, int64_t row) {
  auto found = children_.find(parent.childrenID);
  if (found == children_.end()) return row;
  // Copied: a node may carry its own id as parent, and the walk must not run in circles, so only
  // the next level down is shown.
  std::vector<size_t> children = found->second;
  for (size_t i : children) {
    const auto& node = nodes_[i];
    if (node->level != parent.level + 1) continue;
    if (!preservation_) node->expand = false;
    ++row;
    tempNodes_.insert(tempNodes_.begin() + row, node);
    reloadArray_.push_back(ui::IndexPath{0, row});
    if (node->isExpand()) row = expandNodesForParent(*node, row);
  }
  return row;
}

void PLMultiLevelTableView::foldNodesForLevel(uint64_t level, int64_t row) {
  auto first = tempNodes_.begin() + row + 1;
  auto last = first;
  while (last != tempNodes_.end() && (*last)->level > level) {
    reloadArray_.push_back(ui::IndexPath{0, last - tempNodes_.begin()});
    ++last;
  }
  tempNodes_.erase(first, last);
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
  if (!cell) cell = std::make_shared<PLNodeCell>(ui::TableViewCellStyle::Default, kCellIdentifier);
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
  NodePtr node = tempNodes_[static_cast<size_t>(indexPath.row)];
  if (node->isLeaf()) {
    if (block_) block_(node, indexPath);
    return;
  }
  node->expand = !node->expand;
  reloadRowsAtIndexPaths({indexPath}, ui::TableViewRowAnimation::None);
  reloadArray_.clear();
  if (node->isExpand()) {
    expandNodesForParent(*node, indexPath.row);
    if (!reloadArray_.empty())
      insertRowsAtIndexPaths(reloadArray_, ui::TableViewRowAnimation::None);
  } else {
    foldNodesForLevel(node->level, indexPath.row);
    if (!reloadArray_.empty())
      deleteRowsAtIndexPaths(reloadArray_, ui::TableViewRowAnimation::None);
  }
}
