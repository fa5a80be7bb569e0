#include "storage/db/PLResourceControl.h"

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"

void PLResourceControl::clearFilesWithPrefixs(const std::vector<std::string>& prefixes) {
  for (const auto& prefix : prefixes) {
    const auto local = PLLocalObjectFiles::currentUserPathForKey(prefix);
    const auto temporary = PLLocalObjectFiles::pathForKey(PLCurrentUserTempFilesPath(), prefix);
    if (!local || !temporary) {
      os::logWarning("refused to remove the files of prefix \"%@\"", prefix);
      continue;
    }
    os::fs::removeItem(*local);
    os::fs::removeItem(*temporary);
  }
}
