#pragma once
// Walks two values side by side without recursion (a reply may nest deeper than the stack), for
// the fuzz targets' shape checks.
#include <functional>
#include <utility>
#include <vector>

#include "platform/os/Value.h"

namespace fuzz {

// Calls `visit(a, b)` for each pair of corresponding values, parents before children. A visit
// answers whether the pair matches; a date is a leaf; children are compared only when both are containers of the
// same kind and size, member by member in order. False at the first mismatch.
inline bool walkTogether(const os::Value& first, const os::Value& second,
                         const std::function<bool(const os::Value&, const os::Value&)>& visit) {
  std::vector<std::pair<const os::Value*, const os::Value*>> pending{{&first, &second}};
  while (!pending.empty()) {
    auto [a, b] = pending.back();
    pending.pop_back();
    if (!visit(*a, *b)) return false;
    if (os::isDate(*a) || os::isDate(*b)) continue;  // a date is one value, not a container
    if (a->is_object() && b->is_object()) {
      if (a->size() != b->size()) return false;
      auto ia = a->begin();
      auto ib = b->begin();
      for (; ia != a->end(); ++ia, ++ib) {
        if (ia.key() != ib.key()) return false;
        pending.emplace_back(&ia.value(), &ib.value());
      }
    } else if (a->is_array() && b->is_array()) {
      if (a->size() != b->size()) return false;
      for (std::size_t i = 0; i < a->size(); ++i) pending.emplace_back(&(*a)[i], &(*b)[i]);
    }
  }
  return true;
}

}  // namespace fuzz
