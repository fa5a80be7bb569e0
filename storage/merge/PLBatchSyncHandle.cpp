/*
 * Creates handles by class name and routes request results by their type.
 */
#include "storage/merge/PLBatchSyncHandle.h"

#include "platform/os/ClassRegistry.h"

std::shared_ptr<PLBatchSyncHandle> PLBatchSyncHandle::create(const std::string& className) {
  return std::dynamic_pointer_cast<PLBatchSyncHandle>(
      os::ClassRegistry::shared().create(className));
}

PLBatchSyncHandle::Success PLBatchSyncHandle::whenDictionary(Success success) const {
  // `otherResult_` is copied here, so a setOtherResult() made later does not reach this block.
  return [success = std::move(success), other = otherResult_](const os::Value& result) {
    if (result.is_object()) {
      if (success) success(result);
    } else if (other) {
      other(result);
    }
  };
}
