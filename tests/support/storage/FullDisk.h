#pragma once
// A disk that fills up on demand: after fill(folder), SQLite's writes to files below the folder
// fail as on a full disk (so a batch file there cannot be written) and so do atomic file writes
// (photos, signatures). Reads still work. Make it before the connections it should reach are
// opened (a scene's controls), fill it when the test is ready to see the failure.
#include <string>

#include "tests/support/storage/SqliteShim.h"

class FullDisk {
 public:
  FullDisk() = default;
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void fill(const std::string& folder);
  // Room again: the writes work.
  void empty();

 private:
  SqliteShim shim_;
};
