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

std::optional<std::string> storedFileForKey(const std::string& folder, const std::string& key) {
  auto path = pathForKey(folder, key);
  if (!path || !os::fs::isRegularFile(*path)) return std::nullopt;
  return path;
}

std::optional<std::string> currentUserStoredFileForKey(const std::string& key) {
  return storedFileForKey(PLCurrentUserFilesPath(), key);
}

std::optional<std::string> storablePathForKey(const std::string& folder, const std::string& key) {
  auto path = pathForKey(folder, key);
  if (!path || os::fs::isDirectory(*path)) return std::nullopt;
  // Every existing step between the folder and the file must be a folder.
  const std::string relative = *relativePathForKey(key);
  for (size_t slash = relative.find('/'); slash != std::string::npos;
       slash = relative.find('/', slash + 1)) {
    auto step = os::fs::confinedJoin(folder, std::string_view(relative).substr(0, slash));
    if (step && os::fs::exists(*step) && !os::fs::isDirectory(*step)) return std::nullopt;
  }
  return path;
}

std::optional<std::string> currentUserStorablePathForKey(const std::string& key) {
  return storablePathForKey(PLCurrentUserFilesPath(), key);
}

std::string filesFolderForUser(const std::string& userId) {
  return os::fs::join(os::fs::join(PLDocumentsPath(), PLAccountFolderName(userId)), "Files");
}

}  // namespace PLLocalObjectFiles
