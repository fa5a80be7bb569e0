/*
 * Makes writes below a folder fail in two places, SQLite's write hook and the file system layer,
 * until both are cleared.
 */
#include "tests/support/storage/FullDisk.h"

#include <filesystem>

#include "platform/os/FileSystem.h"

namespace {

// SQLite names files by their resolved paths: compare those.
std::string resolved(const std::string& path) {
  std::error_code ec;
  const auto made = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : made.string();
}

}  // namespace

FullDisk::~FullDisk() {
  // The shim member resets its own hooks, but the file system's failures would stay on.
  empty();
}

void FullDisk::fill(const std::string& folder) {
  SqliteShim::hooks().refuseWrite = [root = resolved(folder)](const std::string& path) {
    const std::string file = resolved(path);
    return file == root || os::fs::isInside(root, file);
  };
  os::fs::failWritesOf(folder);
}

void FullDisk::empty() {
  SqliteShim::hooks().refuseWrite = nullptr;
  os::fs::clearFailingWrites();
}
