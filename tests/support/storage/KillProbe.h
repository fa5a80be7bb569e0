#pragma once
// Stops a save at every step that reaches the disk and keeps what a process ended there (the
// system ends the app, the battery dies) would leave behind: before each write, truncation and
// removal SQLite makes to a file, and after each step of an atomic file write, the watched folder
// is copied aside. A test runs the save once, then opens every copy (SQLite rolls a left-over
// journal back, as it would after a restart) and checks what it holds.
//
// Each stop also records which files below the folder would survive a power cut at that moment:
// those whose bytes were synced before their rename and whose folder was synced after it.
//
// Only connections opened while the probe is installed are watched: make the controls after it.
// One probe at a time, on the thread that saves.
#include <set>
#include <string>
#include <vector>

#include "tests/support/storage/SqliteShim.h"

class KillProbe {
 public:
  struct Stop {
    std::string folder;             // the copy of the watched folder at this stop
    std::string step;               // what was about to happen, or what just happened
    std::set<std::string> durable;  // paths relative to the folder that a power cut would keep
  };

  // Watches `folder`; copies go below `copies`.
  KillProbe(std::string folder, std::string copies);
  ~KillProbe();
  KillProbe(const KillProbe&) = delete;
  KillProbe& operator=(const KillProbe&) = delete;

  const std::vector<Stop>& stops() const { return stops_; }
  // Takes a copy now (also used by the hooks).
  void stop(const std::string& step);

 private:
  SqliteShim shim_;
  std::string folder_;
  std::string copies_;
  std::vector<Stop> stops_;
  std::set<std::string> syncedTemporaries_;
  std::set<std::string> syncedFiles_;  // bytes on the disk, name not yet
  std::set<std::string> durable_;
  bool copying_ = false;
};
