#pragma once
// Helpers of the three upload controls: selecting the changed rows of a batch table as row
// records, and reading the per-row verdicts of the server's answer.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "storage/db/PLDBManager.h"
#include "storage/db/PLSqlCondition.h"

namespace PLUploadRows {

template <typename R>
using Rows = std::vector<std::shared_ptr<R>>;

// The rows of `table` that match `condition`, read into R, in the database's order. Nothing when
// there is no database or the table does not exist; an empty list when the query failed.
template <typename R>
std::optional<Rows<R>> select(const std::shared_ptr<PLDBManager>& db, const std::string& table,
                              const PLSqlCondition& condition) {
  if (!db) return std::nullopt;
  std::optional<Rows<R>> found;
  db->query("*", table, condition, [&](PLResultSet& rows) {
    found.emplace();
    while (rows.next()) found->push_back(R::fromDictionary(rows.resultDictionary()));
    rows.close();
  });
  return found;
}

// The rows whose `field` equals one of `keys`, in their order.
template <typename R>
Rows<R> whereKeyIn(const Rows<R>& rows, std::optional<std::string> R::*field,
                   const std::vector<std::string>& keys) {
  Rows<R> kept;
  for (const auto& row : rows) {
    const auto& key = (*row).*field;
    if (key && std::find(keys.begin(), keys.end(), *key) != keys.end()) kept.push_back(row);
  }
  return kept;
}

// The non-empty keys of `field`, in the rows' order.
template <typename R>
std::vector<std::string> keysOf(const Rows<R>& rows, std::optional<std::string> R::*field) {
  std::vector<std::string> keys;
  for (const auto& row : rows) {
    if ((*row).*field) keys.push_back(*((*row).*field));
  }
  return keys;
}

// The reply's member `key` when it is an array; an empty array otherwise.
const os::Value& verdicts(const os::Value& reply, const std::string& key);

// Whether the verdict's "unid" is the row's unid (both texts).
bool sameUnid(const os::Value& verdict, const std::optional<std::string>& unid);

}  // namespace PLUploadRows
