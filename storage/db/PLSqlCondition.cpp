#include "storage/db/PLSqlCondition.h"

#include <algorithm>
#include <stdexcept>

#include "storage/db/PLDatabase.h"

PLSqlCondition::PLSqlCondition(std::string_view constantSql, std::vector<os::Value> arguments) {
  where(constantSql, std::move(arguments));
}

PLSqlCondition& PLSqlCondition::where(std::string_view constantSql,
                                      std::vector<os::Value> arguments) {
  fragments_.push_back({std::string(constantSql), std::move(arguments), false});
  return *this;
}

PLSqlCondition& PLSqlCondition::compare(std::string_view column, std::string_view op,
                                        os::Value value) {
  std::string sql = PLDatabase::quoteIdentifier(column);
  sql += ' ';
  sql += op;
  sql += " ?";
  return where(sql, {std::move(value)});
}

PLSqlCondition& PLSqlCondition::equal(std::string_view column, os::Value value) {
  return compare(column, "=", std::move(value));
}

PLSqlCondition& PLSqlCondition::notEqual(std::string_view column, os::Value value) {
  return compare(column, "<>", std::move(value));
}

PLSqlCondition& PLSqlCondition::lessThan(std::string_view column, os::Value value) {
  return compare(column, "<", std::move(value));
}

PLSqlCondition& PLSqlCondition::greaterThan(std::string_view column, os::Value value) {
  return compare(column, ">", std::move(value));
}

PLSqlCondition& PLSqlCondition::in(std::string_view column, std::vector<os::Value> values) {
  if (hasList_) throw std::logic_error("PLSqlCondition holds one IN list at most");
  hasList_ = true;
  std::vector<os::Value> distinct;
  distinct.reserve(values.size());
  for (auto& v : values) {
    if (std::find(distinct.begin(), distinct.end(), v) == distinct.end())
      distinct.push_back(std::move(v));
  }
  fragments_.push_back({PLDatabase::quoteIdentifier(column) + " IN", std::move(distinct), true});
  return *this;
}

PLSqlCondition& PLSqlCondition::contains(std::string_view column, std::string_view text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  pattern += '%';
  return where(PLDatabase::quoteIdentifier(column) + " LIKE ? ESCAPE '\\'", {std::move(pattern)});
}

std::vector<PLSqlCondition::Chunk> PLSqlCondition::chunks(std::size_t chunkSize) const {
  chunkSize = std::max<std::size_t>(chunkSize, 1);
  const Fragment* list = nullptr;
  for (const auto& f : fragments_) {
    if (f.isList) list = &f;
  }
  std::size_t runs = 1;
  if (list && list->arguments.size() > chunkSize) {
    runs = (list->arguments.size() + chunkSize - 1) / chunkSize;
  }
  std::vector<Chunk> result;
  result.reserve(runs);
  for (std::size_t run = 0; run < runs; ++run) {
    Chunk chunk;
    for (const auto& f : fragments_) {
      if (!chunk.sql.empty()) chunk.sql += " AND ";
      if (!f.isList) {
        chunk.sql += '(' + f.sql + ')';
        chunk.arguments.insert(chunk.arguments.end(), f.arguments.begin(), f.arguments.end());
        continue;
      }
      const std::size_t begin = run * chunkSize;
      const std::size_t end = std::min(f.arguments.size(), begin + chunkSize);
      chunk.sql += f.sql + " (";
      for (std::size_t i = begin; i < end; ++i) {
        chunk.sql += i == begin ? "?" : ",?";
        chunk.arguments.push_back(f.arguments[i]);
      }
      chunk.sql += ')';
    }
    result.push_back(std::move(chunk));
  }
  return result;
}
