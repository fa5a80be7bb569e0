#include "foundation/storage_client/PLLocalObjectFiles.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"

namespace PLLocalObjectFiles {

std::optional<std::string> relativePathForKey(const std::string& key) {
  std::string_view relative = key;
  if (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  if (relative.empty() || relative.front() == '/' ||
      relative.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  // Validated against a neutral base: the same rules as every real join.
  if (!os::fs::confinedJoin("/", relative)) return std::nullopt;
  return std::string(relative);
}

std::optional<std::string> pathForKey(const std::string& folder, const std::string& key) {
  auto relative = relativePathForKey(key);
  if (!relative || folder.empty()) return std::nullopt;
  return os::fs::confinedJoin(folder, *relative);
}

std::optional<std::string> currentUserPathForKey(const std::string& key) {
  return pathForKey(PLCurrentUserFilesPath(), key);
}

std::string filesFolderForUser(const std::string& userId) {
  return os::fs::join(os::fs::join(PLDocumentsPath(), PLAccountFolderName(userId)), "Files");
}

}  // namespace PLLocalObjectFiles
