#include "storage/merge/PLBatchSyncHandle.h"

#include "platform/os/ClassRegistry.h"

std::shared_ptr<PLBatchSyncHandle> PLBatchSyncHandle::create(const std::string& className) {
  return std::dynamic_pointer_cast<PLBatchSyncHandle>(
      os::ClassRegistry::shared().create(className));
}

PLBatchSyncHandle::Success PLBatchSyncHandle::whenDictionary(Success success) {
  return [success = std::move(success)](const os::Value& result) {
    if (result.is_object() && success) success(result);
  };
}
