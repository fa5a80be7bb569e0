#include "foundation/storage_client/PLLocalObjectFiles.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"

namespace PLLocalObjectFiles {

std::optional<std::string> relativePathForKey(const std::string& key) {
  std::string_view relative = key;
  if (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos) {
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

void writeImages(const std::vector<ui::ImagePtr>& images, const std::vector<std::string>& keys,
                 const std::string& userId) {
  const std::string folder = filesFolderForUser(userId);
  const bool existed = os::fs::isDirectory(folder);
  if (!existed) os::fs::createDirectories(folder);
  for (size_t i = 0; i < images.size() && i < keys.size(); ++i) {
    auto path = pathForKey(folder, keys[i]);
    if (!path || !images[i]) continue;
    if (existed && os::fs::exists(*path)) continue;
    bool png = !existed || path->find("jpg") != std::string::npos;
    os::Data bytes = png ? images[i]->pngData() : images[i]->jpegData(1.0);
    if (bytes.empty()) continue;
    // Written through a temporary file and renamed, so a failure leaves nothing behind.
    os::fs::writeFileAtomically(*path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
}

std::vector<std::string> missingImageKeys(const std::vector<std::string>& keys, const std::string& userId) {
  const std::string folder = filesFolderForUser(userId);
  std::vector<std::string> missing;
  for (const auto& key : keys) {
    if (key.size() < 8) continue;
    auto path = pathForKey(folder, key);
    if (path && !os::fs::exists(*path)) missing.push_back(key);
  }
  return missing;
}

}  // namespace PLLocalObjectFiles
