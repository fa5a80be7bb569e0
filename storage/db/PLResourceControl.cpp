#include "storage/db/PLResourceControl.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "storage/transfer/PLBatchFileKeys.h"

void PLResourceControl::clearFilesWithPrefixs(const std::vector<std::string>& prefixes) {
  for (const auto& prefix : prefixes) {
    const auto local = PLBatchFileKeys::localPath(prefix);
    const auto temporary = PLBatchFileKeys::temporaryPath(prefix);
    if (!local || !temporary) {
      os::logWarning("refused to remove the files of prefix \"" + prefix + "\"");
      continue;
    }
    os::fs::removeItem(*local);
    os::fs::removeItem(*temporary);
  }
}
