#pragma once
// A position in a list: a section and a row (a collection view's item is the same number).
// Ordered by section, then row.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace ui {

struct IndexPath {
  int64_t section = 0;
  int64_t row = 0;

  int64_t item() const { return row; }
  static IndexPath forRow(int64_t row, int64_t section) { return {section, row}; }
  static IndexPath forItem(int64_t item, int64_t section) { return {section, item}; }
  auto operator<=>(const IndexPath&) const = default;
};

inline std::string toString(const IndexPath& p) {
  return "[" + std::to_string(p.section) + ", " + std::to_string(p.row) + "]";
}

// What the platform raises when a list is told something that contradicts its data source (an
// update whose counts do not add up, a row that does not exist, a cell identifier never
// registered). It is a programming error: tests see it as an exception, the application ends.
class InconsistencyError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace ui
