/*
 * Resolves an object key to a confined path: "/a/b.db" is joined as "a/b.db", while "//a" still
 * keeps one slash.
 */
#include "storage/db/PLBatchDatabasePath.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"

std::optional<std::string> PLBatchDatabasePath(const std::optional<std::string>& objectKey) {
  if (!objectKey) return std::nullopt;
  std::string_view key = *objectKey;
  if (!key.empty() && key.front() == '/') key.remove_prefix(1);
  return os::fs::confinedJoin(PLCurrentUserFilesPath(), key);
}
