#pragma once
// A pass-through SQLite file system that tests watch and break: while an instance lives it is the
// default file system of the connections opened from then on, and calls its hooks before each
// change SQLite makes to a file (a write, a truncation, a removal), with the file's path. A
// refused write fails as on a full disk. Connections opened before it keep the real file system.
// One instance at a time, on the thread that uses the connections.
#include <functional>
#include <string>

class SqliteShim {
 public:
  struct Hooks {
    // "write", "truncate" or "delete", and the file's path.
    std::function<void(const char* step, const std::string& path)> beforeChange;
    // Whether a write to the file fails (SQLITE_FULL).
    std::function<bool(const std::string& path)> refuseWrite;
  };

  SqliteShim();
  ~SqliteShim();
  SqliteShim(const SqliteShim&) = delete;
  SqliteShim& operator=(const SqliteShim&) = delete;

  static Hooks& hooks();
};
