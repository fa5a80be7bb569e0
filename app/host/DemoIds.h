#pragma once
// The ids the demo back-end gives what it is sent (a new problem, a new task), unique across the
// runs of one home: the last id given is kept in a file there, and the next run goes on after it,
// so rows a device keeps from an earlier run never meet a new row of the same id.
//
// Thread-safe: the servers answer from their own threads.
#include <cstdint>
#include <mutex>
#include <string>

class DemoIds final {
 public:
  // The first id of a new problem in a home without a file: above every id the demo's stored
  // databases hold and every one the earlier runs (which counted from 900001 on) gave.
  static constexpr std::int64_t kFirstRowId = 1000001;

  // Counts from `first`, or on from the id `file` keeps; `file` empty: the ids are not kept.
  DemoIds(std::string file, std::int64_t first);
  std::int64_t next();

 private:
  std::mutex mutex_;
  std::string file_;
  std::int64_t last_;
};
