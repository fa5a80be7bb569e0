#pragma once
// os::SystemSound: short sounds played by id. Ids are made from sound files that exist; the
// platform's own ids (the vibration 4095, the system sounds such as 1312) are always there.
// A headless host plays nothing: played ids are recorded for tests. Reset with the process.
// Any thread.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace os {

inline constexpr std::uint32_t kSystemSoundVibrate = 4095;

class SystemSound final {
 public:
  static SystemSound& shared();

  // A new id for the sound file at `path`; nullopt when there is no such file. Paths below
  // "/System/" name the platform's own files, which a headless host keeps below the folder set
  // with setSystemFilesRoot (none by default, so they do not exist).
  std::optional<std::uint32_t> create(const std::string& path);
  void setSystemFilesRoot(const std::string& root);
  void play(std::uint32_t soundId);

  // The file an id was made from ("" for the platform's own ids).
  std::string pathOf(std::uint32_t soundId) const;
  // Every id played, in order.
  std::vector<std::uint32_t> played() const;

 private:
  mutable std::mutex mutex_;
  std::uint32_t nextId_ = 0x10000;
  std::map<std::uint32_t, std::string> files_;
  std::string systemRoot_;
  std::vector<std::uint32_t> played_;
};

}  // namespace os
