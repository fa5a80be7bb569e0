#include "storage/merge/PLBatchSyncHandle.h"

#include "platform/os/ClassRegistry.h"

std::shared_ptr<PLBatchSyncHandle> PLBatchSyncHandle::create(const std::string& className) {
  return std::dynamic_pointer_cast<PLBatchSyncHandle>(os::ClassRegistry::shared().create(className));
}
