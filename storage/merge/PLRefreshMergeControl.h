#pragma once
// What the three refresh controls share: the batch database they open, the per-table watermarks
// (the newest modification time each table holds, measured before every refresh) and the run of
// a merge, which writes the server's rows in one IMMEDIATE transaction on the global queue and
// then reports once, on the main queue.
//
// A merge that meets a database-level error is rolled back whole and reports NO, so the
// watermarks of the next refresh still ask for every row it did not store. Rows the merge skips
// by its own rules (a key that is missing, a table the file lacks, a member of the wrong shape)
// are not failures, and neither is a row the file itself refuses (a constraint): that refusal
// would come again with every later reply, so failing the merge for it would keep the batch from
// ever being refreshed, or opened after a download. Such a row stays on the server only.
// Without a database a merge writes nothing and reports YES.
//
// The operations other than the merge run on the caller's thread. While a merge runs nobody
// else uses the control; the merge keeps the control, and so its database, alive until it ends.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "platform/os/Value.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/merge/PLMergeWriter.h"

class PLRefreshMergeControl : public PLRootModelControl {
 public:
  // One watermark: the table it measures, the table's time column and the watermark's name.
  struct Watermark {
    const char* table;
    const char* key;
    const char* timeColumn = "last_modified_time";
  };

  // Measures every watermark, in the order of the control's table.
  void queryMaxUptime();
  // Measures one watermark: the largest value of the table's time column, when the table exists
  // and holds one; otherwise the watermark keeps its value.
  void queryMaxUptimeFromTable(const std::string& table, const std::string& key);
  // A watermark by name; 0 for a name the control does not have.
  std::uint64_t maxUptime(const std::string& key) const;
  // Sets a watermark by name; false for a name the control does not have.
  bool setMaxUptime(const std::string& key, std::uint64_t value);

  // The generic row operations, matched by `column` ("id" or "unid"): whether a row with the
  // server row's value exists (a row without the member is never found), the update of the rows
  // with the dictionary's value (nothing without the member), and the insert.
  bool existBaseTablesWithTableName(const std::string& table, const os::Value& row,
                                    const std::string& column = "id");
  bool insertBaseTablesWithTableName(const std::string& table, const os::Value& row);
  bool updateBaseTablesWithTableName(const std::string& table, const os::Value& row,
                                     const std::string& column = "id");

  // Merges the reply, both passes, on the global queue and returns at once (move the reply in:
  // it is kept, not copied, until the merge has ended); `result`, when given, runs once on the
  // main queue with YES when the merge was stored, NO when it was rolled back.
  void updateChangeInfo(os::Value reply, std::function<void(bool)> result);
  // The first pass alone, on the caller's thread, in a transaction of its own; whether it was
  // stored.
  bool updateBaseTableWithHouseInspectiondata(const os::Value& reply);

 protected:
  // The control's watermarks, in the order of measurement.
  virtual std::span<const Watermark> watermarks() const = 0;
  // The passes of the kind over one reply, in this order. They stop early once the writer has
  // failed.
  virtual void firstPass(PLMergeWriter& writer, const os::Value& reply) = 0;
  virtual void secondPass(PLMergeWriter& writer, const os::Value& reply) = 0;

  // The generic row operations on one server row: looked up by the server row's `match` value;
  // the written form then updates the rows with its own value (nothing when it lacks the
  // member), or is inserted.
  static void writeRow(PLMergeWriter& writer, const std::string& table, const std::string& match,
                       const os::Value& serverRow, const os::Value& form);

 private:
  // Runs `pass` inside the running merge, or in a transaction of its own.
  bool runPass(const std::function<void(PLMergeWriter&)>& pass);
  // `operation` on the running merge's writer, or on a writer of its own outside a merge.
  bool withWriter(const std::function<bool(PLMergeWriter&)>& operation);

  std::map<std::string, std::uint64_t> values_;
  PLMergeWriter* writer_ = nullptr;  // set while a merge runs
};

namespace PLMerge {

// The written form of a server row: read into the row record R and turned back into its
// dictionary, without the upload flag unless `withFlag`.
template <typename R>
os::Value writtenForm(const os::Value& row, bool withFlag) {
  auto model = R::fromDictionary(row);
  os::Value form = model->toDictionary();
  if (!withFlag) {
    const std::string flagKey = model->rowKeys().upFlag;
    if (!flagKey.empty()) form.erase(flagKey);
  }
  return form;
}

using Form = os::Value (*)(const os::Value& row, bool withFlag);

}  // namespace PLMerge
