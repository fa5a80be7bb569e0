/*
 * Both lookups share one helper and differ only in the base folder, which is fetched again on each
 * call, so the result follows whoever is the current user then.
 */
#include "storage/transfer/PLBatchFileKeys.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"

namespace {

std::optional<std::string> confined(const std::string& folder, const std::string& key) {
  std::string_view relative = key;
  // Only one slash goes: "/a/b.png" is joined as "a/b.png".
  if (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  return os::fs::confinedJoin(folder, relative);
}

}  // namespace

namespace PLBatchFileKeys {

std::optional<std::string> localPath(const std::string& key) {
  return confined(PLCurrentUserFilesPath(), key);
}

std::optional<std::string> temporaryPath(const std::string& key) {
  return confined(PLCurrentUserTempFilesPath(), key);
}

}  // namespace PLBatchFileKeys
