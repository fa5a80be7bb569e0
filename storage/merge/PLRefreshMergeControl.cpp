/*
 * Measures how new the stored rows of each table are, and writes a server reply over them through
 * the passes a derived control supplies. runPass() publishes its writer in writer_ while a merge
 * runs, and withWriter() picks it up there, so the row operations join the running transaction
 * instead of writing beside it. updateChangeInfo() moves this work to the global queue and brings
 * the outcome back to the main queue.
 */
#include "storage/merge/PLRefreshMergeControl.h"

#include <memory>

#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"

void PLRefreshMergeControl::queryMaxUptime() {
  for (const auto& w : watermarks()) queryMaxUptimeFromTable(w.table, w.key);
}

void PLRefreshMergeControl::queryMaxUptimeFromTable(const std::string& table,
                                                    const std::string& key) {
  if (!dbm()) return;
  const char* timeColumn = "last_modified_time";
  // The column comes from the control's own list; a table that is not in it is measured by
  // last_modified_time.
  for (const auto& w : watermarks()) {
    if (table == w.table) timeColumn = w.timeColumn;
  }
  // The alias gives the result one fixed name whatever the column is called. Over an empty table
  // max() yields null, which is no number, so the watermark keeps its value.
  dbm()->query("max(" + PLDatabase::quoteIdentifier(timeColumn) + ") as last_modified_time", table,
               PLSqlCondition(), [&](PLResultSet& rows) {
                 if (rows.next()) {
                   const os::Value newest =
                       os::member(rows.resultDictionary(), "last_modified_time");
                   if (newest.is_number_unsigned()) {
                     setMaxUptime(key, newest.get<std::uint64_t>());
                   } else if (newest.is_number()) {
                     // A damaged file may hold any double here: clamped, never cast.
                     const double n = newest.get<double>();
                     // Zero, negative values and NaN all fail n > 0 and become 0, so a stored -5
                     // cannot wrap round to a huge unsigned time.
                     setMaxUptime(key,
                                  n > 0 ? static_cast<std::uint64_t>(os::clampedInteger(n)) : 0);
                   }
                 }
                 rows.close();
               });
}

// A known name that was never measured or set also reads as 0.
std::uint64_t PLRefreshMergeControl::maxUptime(const std::string& key) const {
  auto found = values_.find(key);
  return found == values_.end() ? 0 : found->second;
}

bool PLRefreshMergeControl::setMaxUptime(const std::string& key, std::uint64_t value) {
  for (const auto& w : watermarks()) {
    if (key != w.key) continue;
    values_[key] = value;
    return true;
  }
  return false;
}

bool PLRefreshMergeControl::withWriter(const std::function<bool(PLMergeWriter&)>& operation) {
  if (writer_) return operation(*writer_);
  if (!dbm()) return false;
  // This writer is used without begin(), so an operation outside a merge gets no surrounding
  // transaction from here.
  PLMergeWriter single(*dbm());
  return operation(single);
}

bool PLRefreshMergeControl::existBaseTablesWithTableName(const std::string& table,
                                                         const os::Value& row,
                                                         const std::string& column) {
  return withWriter(
      [&](PLMergeWriter& w) { return w.exists(table, column, os::member(row, column)); });
}

bool PLRefreshMergeControl::insertBaseTablesWithTableName(const std::string& table,
                                                          const os::Value& row) {
  return withWriter([&](PLMergeWriter& w) { return w.insert(table, row); });
}

bool PLRefreshMergeControl::updateBaseTablesWithTableName(const std::string& table,
                                                          const os::Value& row,
                                                          const std::string& column) {
  if (!row.is_object() || !row.contains(column)) return false;
  return withWriter([&](PLMergeWriter& w) { return w.update(table, row, column, row[column]); });
}

void PLRefreshMergeControl::writeRow(PLMergeWriter& writer, const std::string& table,
                                     const std::string& match, const os::Value& serverRow,
                                     const os::Value& form) {
  if (writer.exists(table, match, os::member(serverRow, match))) {
    // The row exists, but a form that lost the match member has no value to select it by; it is
    // left alone rather than inserted a second time.
    if (form.contains(match)) writer.update(table, form, match, form[match]);
  } else {
    writer.insert(table, form);
  }
}

bool PLRefreshMergeControl::runPass(const std::function<void(PLMergeWriter&)>& merge) {
  // A nested call only reports whether the writer is still good; committing or rolling back stays
  // with the outermost call.
  if (writer_) {
    merge(*writer_);
    return !writer_->failed();
  }
  if (!dbm()) return true;  // nothing to merge into
  PLMergeWriter writer(*dbm());
  if (!writer.begin()) return false;
  writer_ = &writer;
  merge(writer);
  // The writer lives on this stack frame, so the pointer must be cleared before the return or
  // later row operations would use a dead object.
  writer_ = nullptr;
  return writer.finish();
}

void PLRefreshMergeControl::updateChangeInfo(os::Value reply, std::function<void(bool)> result) {
  auto self = this->self<PLRefreshMergeControl>();
  auto kept = std::make_shared<const os::Value>(std::move(reply));
  os::DispatchQueue::global()->async([self, kept, result = std::move(result)] {
    // Both passes share one transaction, so the second sees the rows of the first and a failure in
    // either undoes both.
    const bool stored = self->runPass([&](PLMergeWriter& writer) {
      self->firstPass(writer, *kept);
      self->secondPass(writer, *kept);
    });
    // The block captures locals by reference, which holds only because sync waits for it to
    // finish. The main thread must therefore not block waiting for this job.
    os::MainQueue::sync([&] {
      if (result) result(stored);
    });
  });
}

bool PLRefreshMergeControl::updateBaseTableWithHouseInspectiondata(const os::Value& reply) {
  return runPass([&](PLMergeWriter& writer) { firstPass(writer, reply); });
}
