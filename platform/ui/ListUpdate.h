#pragma once
// One batch of changes to a list of sections (a table's rows, a collection's items), checked the
// way the platform checks it: deletions and reloads name positions before the batch, insertions
// and move targets positions after it, and every section that survives must hold its old count
// plus the insertions and moves in, minus the deletions and moves out. A batch that does not add
// up is an InconsistencyError with the platform's wording.
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/ui/IndexPath.h"

namespace ui {

struct ListUpdate {
  std::vector<IndexPath> inserted, deleted, reloaded;
  std::vector<std::pair<IndexPath, IndexPath>> moved;
  std::set<int64_t> insertedSections, deletedSections, reloadedSections;

  // Checks the batch against the counts before and after it and answers where each entry that
  // keeps its identity (not deleted, not reloaded) goes. `entry` names the entries ("row",
  // "item"), `list` the list ("table view", "collection view").
  std::map<IndexPath, IndexPath> apply(const std::vector<int64_t>& before,
                                       const std::vector<int64_t>& after, const char* entry,
                                       const char* list) const;
};

}  // namespace ui
