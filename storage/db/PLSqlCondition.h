#pragma once
// A WHERE clause as constant SQL text with `?` placeholders plus the values bound to them, so a
// condition never carries outside text into SQL. Fragments are joined with AND. One IN list may
// be arbitrarily long: it takes one parameter per element and is cut into chunks that stay under
// SQLite's variable limit; PLDatabase runs a statement once per chunk.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/Value.h"

class PLSqlCondition final {
 public:
  // The most parameters one chunk binds for its IN list, far below SQLite's limit (32766) so
  // that the other fragments always fit beside it.
  static constexpr std::size_t kChunkSize = 500;

  PLSqlCondition() = default;
  // A constant fragment, e.g. PLSqlCondition("\"is_deleted\" <> 1") or
  // PLSqlCondition("\"room_id\" = ?", {roomId}). The text must come from our own code.
  explicit PLSqlCondition(std::string_view constantSql, std::vector<os::Value> arguments = {});

  // ANDs another constant fragment with its values.
  PLSqlCondition& where(std::string_view constantSql, std::vector<os::Value> arguments = {});
  // ANDs `"column" = ?` (and the other comparisons). Column names come from our own code.
  PLSqlCondition& equal(std::string_view column, os::Value value);
  PLSqlCondition& notEqual(std::string_view column, os::Value value);
  PLSqlCondition& lessThan(std::string_view column, os::Value value);
  PLSqlCondition& greaterThan(std::string_view column, os::Value value);
  // ANDs `"column" IN (?, ?, ...)`; an empty list matches nothing, repeated values are bound
  // once (so a row is never found by two chunks). At most one IN list per condition: a second
  // one throws std::logic_error, since chunking two would multiply the runs. There is no NOT IN:
  // it cannot be split into runs whose results add up.
  PLSqlCondition& in(std::string_view column, std::vector<os::Value> values);
  // ANDs `"column" LIKE ? ESCAPE '\'` for the rows whose column holds `text` as a plain
  // substring: "%", "_" and "\" in it are escaped, so typed text never acts as a pattern. Letters
  // of ASCII match without regard to case, as LIKE does; "" matches every non-null value.
  PLSqlCondition& contains(std::string_view column, std::string_view text);

  bool empty() const { return fragments_.empty(); }

  // One piece to run: the clause text (without "WHERE") and its values in order.
  struct Chunk {
    std::string sql;
    std::vector<os::Value> arguments;
  };
  // The clause once per chunk of the IN list (once when there is none, or it is empty).
  std::vector<Chunk> chunks(std::size_t chunkSize = kChunkSize) const;

 private:
  struct Fragment {
    std::string sql;  // for the IN list: "\"column\" IN"
    std::vector<os::Value> arguments;
    bool isList = false;
  };
  PLSqlCondition& compare(std::string_view column, std::string_view op, os::Value value);

  std::vector<Fragment> fragments_;
  bool hasList_ = false;
};
