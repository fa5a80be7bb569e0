#pragma once
// One node of a tree shown by PLMultiLevelTableView: the fields the tree table reads and writes.
// Nodes are shared objects, so an open branch stays open when the same nodes are set again.
#include <cstdint>
#include <memory>
#include <string>

class PLNodeModel {
 public:
  std::string parentID;    // the parent's childrenID; top-level nodes carry the root id
  std::string childrenID;  // the node's own id
  std::string name;
  bool expand = false;
  uint64_t level = 0;  // written by the table; 0 while the node cannot be placed in the tree
  bool leaf = false;   // written by the table
  bool root = false;   // written by the table
  std::string check_status;
  std::string otherID;  // what else tells the node apart from others of its name (a code)

  bool isExpand() const { return expand; }
  bool isLeaf() const { return leaf; }
  bool isRoot() const { return root; }

  // A node whose level the table works out when it is shown.
  static std::shared_ptr<PLNodeModel> nodeWithParentID(std::string parentID, std::string name,
                                                       std::string childrenID, bool isExpand) {
    return nodeWithParentID(std::move(parentID), std::move(name), std::move(childrenID), 0,
                            isExpand);
  }
  static std::shared_ptr<PLNodeModel> nodeWithParentID(std::string parentID, std::string name,
                                                       std::string childrenID, uint64_t level,
                                                       bool isExpand) {
    auto node = std::make_shared<PLNodeModel>();
    node->parentID = std::move(parentID);
    node->name = std::move(name);
    node->childrenID = std::move(childrenID);
    node->level = level;
    node->expand = isExpand;
    return node;
  }
};
