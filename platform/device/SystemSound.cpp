/*
 * Gives out numeric ids for sound files that exist and records the ids played, in one process-wide
 * object whose mutex guards the id table, the files root and the play list. A "/System/" path is
 * looked up below the root, so setSystemFilesRoot has to run before create can accept one. Any
 * other path is checked as given.
 */
#include "platform/device/SystemSound.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"

namespace os {

SystemSound& SystemSound::shared() {
  return Singleton<SystemSound>::get();
}

std::optional<std::uint32_t> SystemSound::create(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string local = path;
  if (path.rfind("/System/", 0) == 0) {
    if (systemRoot_.empty()) return std::nullopt;
    // A name with ".." must not reach beyond the platform's own files.
    auto inside = fs::confinedJoin(systemRoot_, path.substr(1));
    if (!inside) return std::nullopt;
    local = *inside;
  }
  if (local.empty() || !fs::exists(local) || fs::isDirectory(local)) return std::nullopt;
  const std::uint32_t id = nextId_++;
  // Keeps the path the caller gave, not the host location it resolved to, so pathOf returns the
  // "/System/" form.
  files_[id] = path;
  return id;
}

void SystemSound::setSystemFilesRoot(const std::string& root) {
  std::lock_guard<std::mutex> lock(mutex_);
  systemRoot_ = root;
}

void SystemSound::play(std::uint32_t soundId) {
  std::lock_guard<std::mutex> lock(mutex_);
  played_.push_back(soundId);
}

std::string SystemSound::pathOf(std::uint32_t soundId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = files_.find(soundId);
  return it == files_.end() ? std::string() : it->second;
}

std::vector<std::uint32_t> SystemSound::played() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return played_;
}

}  // namespace os
