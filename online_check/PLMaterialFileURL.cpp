/*
 * Accepts a stored name only as a single path component and joins it to the materials folder;
 * whether such a file exists is not looked up.
 */
#include "online_check/PLMaterialFileURL.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"

bool PLIsMaterialFileName(const std::string& fileName) {
  if (fileName.empty() || fileName == "." || fileName == "..") return false;
  // The explicit length 3 keeps the NUL in the set; without it the string would end after the
  // backslash.
  return fileName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<std::string> PLMaterialFileURL(const std::optional<std::string>& fileName) {
  if (!fileName || !PLIsMaterialFileName(*fileName)) return std::nullopt;
  return os::fs::join(PLSingleton::shareInstance().plMaterialPath(), *fileName);
}
