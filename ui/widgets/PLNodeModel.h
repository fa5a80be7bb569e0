#pragma once
// One node of a tree shown by PLMultiLevelTableView: the fields the tree table reads and writes.
// Nodes are shared objects, so an open branch stays open when the same nodes are set again.
#include <cstdint>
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

  bool isExpand() const { return expand; }
  bool isLeaf() const { return leaf; }
  bool isRoot() const { return root; }
};
