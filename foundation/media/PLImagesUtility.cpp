#include "foundation/media/PLImagesUtility.h"

#include <filesystem>
#include <optional>
#include <set>

#include "foundation/media/PLImage.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "platform/os/Utf16.h"

namespace {

// Names are formed only from keys of at least this many characters.
constexpr size_t kShortestNamedKey = 8;

bool isShortKey(const std::string& key) {
  return os::utf16Length(key) < kShortestNamedKey;
}

bool endsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Whether `path` stays inside `folder` once links in its existing part are followed, so that a
// linked sub-folder cannot carry a write out of the user's files.
bool resolvesInside(const std::string& folder, const std::string& path) {
  std::error_code ec;
  auto base = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  auto target = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  return os::fs::isInside(base.string(), target.string());
}

bool isFile(const std::string& path) {
  return os::fs::isRegularFile(path);
}

// The key's file below `folder`, or nothing when the key is refused or its path leads elsewhere.
std::optional<std::string> fileForKey(const std::string& folder, const std::string& key) {
  auto path = PLLocalObjectFiles::pathForKey(folder, key);
  if (!path || !resolvesInside(folder, *path)) return std::nullopt;
  return path;
}

}  // namespace

void PLImagesUtility::writeImageToDiskWithImages(const std::vector<ui::ImagePtr>& images,
                                                 const std::vector<std::string>& keys,
                                                 const std::string& userId) {
  const std::string folder = PLLocalObjectFiles::filesFolderForUser(userId);
  const bool existed = os::fs::isDirectory(folder);
  if (!existed && !os::fs::createDirectories(folder)) {
    os::logWarning("image files: cannot create the user's Files folder");
    return;
  }
  for (size_t i = 0; i < images.size() && i < keys.size(); ++i) {
    // A key naming a folder of another stored key, or one below another's file, cannot be stored
    // beside it: the first keeps its place.
    auto path = fileForKey(folder, keys[i]);
    if (!path || !PLLocalObjectFiles::storablePathForKey(folder, keys[i])) {
      os::logWarning("image files: refused the key \"%s\"", keys[i].c_str());
      continue;
    }
    if (!images[i]) continue;
    if (existed && isFile(*path)) continue;
    const bool png = !existed || path->find("jpg") != std::string::npos;
    const os::Data bytes = png ? images[i]->pngData() : PLImage::jpegData(*images[i], 1.0);
    if (bytes.empty()) continue;
    // Through a temporary file and a rename: a failed write leaves nothing at the path.
    if (!os::fs::writeFileAtomically(
            *path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
      os::logWarning("image files: could not write the file of \"%s\"", keys[i].c_str());
    }
  }
}

std::vector<std::string> PLImagesUtility::filterImageKeysBySuffixKeys(
    const std::vector<std::string>& keys, const std::string& userId, bool isSync) {
  const std::string folder = PLLocalObjectFiles::filesFolderForUser(userId);
  std::vector<std::string> missing;
  std::set<std::string> wanted;  // the files of every accepted key, short ones included
  for (const auto& key : keys) {
    auto path = fileForKey(folder, key);
    if (!path) continue;
    wanted.insert(*path);
    if (!isShortKey(key) && !isFile(*path)) missing.push_back(key);
  }
  if (isSync) {
    for (const auto& relative : os::fs::listRecursive(folder)) {
      if (!endsWith(relative, "png") && !endsWith(relative, "jpg")) continue;
      auto path = os::fs::confinedJoin(folder, relative);
      if (path && !wanted.count(*path)) os::fs::removeItem(*path);
    }
  }
  return missing;
}

std::vector<std::string> PLImagesUtility::getImagesFromImagesKeys(
    const std::vector<std::string>& keys) {
  std::vector<std::string> images;
  for (const auto& key : keys) {
    if (endsWith(key, ".png") || endsWith(key, ".jpg") || endsWith(key, ".jpeg"))
      images.push_back(key);
  }
  return images;
}

std::vector<std::string> PLImagesUtility::getKeysSuffixWithKeys(
    const std::vector<std::string>& keys) {
  std::vector<std::string> names;
  for (const auto& key : keys) {
    if (isShortKey(key)) return {};
    auto slash = key.rfind('/');
    names.push_back(slash == std::string::npos ? key : key.substr(slash + 1));
  }
  return names;
}
