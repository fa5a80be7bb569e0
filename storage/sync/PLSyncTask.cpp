#include "storage/sync/PLSyncTask.h"

#include "platform/os/Process.h"
#include "platform/os/UserDefaults.h"
#include "storage/sync/PLDownLoadTask.h"
#include "storage/sync/PLMaterialUploadTask.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/sync/PLUploadTask.h"

PLSyncTaskMakers& PLSyncTaskMakers::shared() { return os::Singleton<PLSyncTaskMakers>::get(); }

std::shared_ptr<PLDownLoadTask> PLSyncTaskMakers::makeDownLoadTask() {
  const auto& make = shared().download;
  return make ? make() : PLDownLoadTask::modelControl();
}

std::shared_ptr<PLRefreshTask> PLSyncTaskMakers::makeRefreshTask() {
  const auto& make = shared().refresh;
  return make ? make() : PLRefreshTask::modelControl();
}

std::shared_ptr<PLUploadTask> PLSyncTaskMakers::makeUploadTask() {
  const auto& make = shared().upload;
  return make ? make() : PLUploadTask::modelControl();
}

std::shared_ptr<PLMaterialUploadTask> PLSyncTaskMakers::makeMaterialUploadTask() {
  const auto& make = shared().materialUpload;
  return make ? make() : PLMaterialUploadTask::modelControl();
}

namespace PLHouseProblemBatch {

// The key holds one entry per batch building, so one building's batches never number another's.
std::optional<std::string> number(const std::string& batchBuildingId) {
  const os::Value all = os::UserDefaults::standard().objectForKey(kDefaultsKey);
  if (!all.is_object()) return std::nullopt;
  const auto found = all.find(batchBuildingId);
  if (found == all.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

void setNumber(const std::string& batchBuildingId, const std::string& number) {
  auto& defaults = os::UserDefaults::standard();
  os::Value all = defaults.objectForKey(kDefaultsKey);
  if (!all.is_object()) all = os::Value::object();
  all[batchBuildingId] = number;
  defaults.setObject(kDefaultsKey, all);
}

void remove(const std::string& batchBuildingId) {
  auto& defaults = os::UserDefaults::standard();
  os::Value all = defaults.objectForKey(kDefaultsKey);
  if (!all.is_object()) return;
  all.erase(batchBuildingId);
  if (all.empty()) {
    defaults.removeObjectForKey(kDefaultsKey);
  } else {
    defaults.setObject(kDefaultsKey, all);
  }
}

}  // namespace PLHouseProblemBatch
