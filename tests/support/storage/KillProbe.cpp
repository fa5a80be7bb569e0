/*
 * Copies a folder aside during a save, driven by two sources: SQLite's hook, called before a
 * change, and the file system's write observer, called after a step. Both lead to stop(), which
 * also records the files that count as durable by then. A file gets there in three moves: its
 * temporary is synced, it is renamed, and its folder is synced.
 */
#include "tests/support/storage/KillProbe.h"

#include <filesystem>
#include <stdexcept>

#include "platform/os/FileSystem.h"

namespace {

// The hooks and the observer are process-wide, so a second probe would take them away from the
// first.
KillProbe* gProbe = nullptr;

// SQLite names files by their resolved paths: compare those.
std::string resolved(const std::string& path) {
  std::error_code ec;
  const auto made = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : made.string();
}

std::string relativeTo(const std::string& folder, const std::string& path) {
  return std::filesystem::path(path).lexically_relative(folder).string();
}

}  // namespace

KillProbe::KillProbe(std::string folder, std::string copies)
    : folder_(std::move(folder)), copies_(std::move(copies)) {
  if (gProbe) throw std::logic_error("one kill probe at a time");
  gProbe = this;
  SqliteShim::hooks().beforeChange = [this](const char* step, const std::string& path) {
    // Only the watched files: opening a copy rolls its journal back, which is no step of the save.
    if (os::fs::isInside(resolved(folder_), resolved(path)))
      stop(std::string(step) + " " + os::fs::lastComponent(path));
  };
  os::fs::setWriteObserver([this](os::fs::WriteStep step, const std::string& path) {
    if (copying_) return;
    switch (step) {
      case os::fs::WriteStep::TemporaryWritten:
        stop("temporary written " + os::fs::lastComponent(path));
        break;
      case os::fs::WriteStep::TemporarySynced:
        syncedTemporaries_.insert(path);
        break;
      case os::fs::WriteStep::Renamed: {
        // The temporary file renamed is the one synced last for this target.
        bool synced = false;
        for (auto it = syncedTemporaries_.begin(); it != syncedTemporaries_.end();) {
          // A temporary belongs to the target when its path starts with the target's path and
          // .tmp, so /d/a.tmp1 counts for /d/a.
          if (it->rfind(path + ".tmp", 0) == 0) {
            synced = true;
            it = syncedTemporaries_.erase(it);
          } else {
            ++it;
          }
        }
        // The name now leads to new bytes, and that change is not durable until the folder is
        // synced again, even if the earlier file was. This comes before stop() so that the copy's
        // record already leaves the file out.
        durable_.erase(relativeTo(folder_, path));
        if (synced) syncedFiles_.insert(path);
        stop("renamed " + os::fs::lastComponent(path));
        break;
      }
      case os::fs::WriteStep::FolderSynced:
        for (auto it = syncedFiles_.begin(); it != syncedFiles_.end();) {
          // Syncing a folder settles only the names directly in it: /d makes /d/a durable but not
          // /d/e/b.
          if (os::fs::parent(*it) == path) {
            durable_.insert(relativeTo(folder_, *it));
            it = syncedFiles_.erase(it);
          } else {
            ++it;
          }
        }
        break;
    }
  });
}

KillProbe::~KillProbe() {
  os::fs::setWriteObserver(nullptr);
  gProbe = nullptr;
}

void KillProbe::stop(const std::string& step) {
  // A call that arrives while a copy is being made is ignored, so copying cannot set off another
  // stop.
  if (copying_) return;
  copying_ = true;
  Stop taken;
  // Copies are named by the number of stops before them, so the first is 0 and folder names match
  // indexes in stops().
  taken.folder = os::fs::join(copies_, std::to_string(stops_.size()));
  taken.step = step;
  taken.durable = durable_;
  std::error_code ec;
  std::filesystem::create_directories(taken.folder, ec);
  std::filesystem::copy(folder_, taken.folder, std::filesystem::copy_options::recursive, ec);
  copying_ = false;
  stops_.push_back(std::move(taken));
}
