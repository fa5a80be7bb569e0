#include "storage/sync/PLCheckOnlineMaterialHandle.h"

#include <algorithm>
#include <filesystem>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"

namespace {

std::string fileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::shared_ptr<PLCheckOnlineMaterialHandle> PLCheckOnlineMaterialHandle::initWithMaterialControl(
    std::shared_ptr<PLRootModelControl> materialControl) {
  return std::make_shared<PLCheckOnlineMaterialHandle>(std::move(materialControl));
}

PLCheckOnlineMaterialHandle::PLCheckOnlineMaterialHandle(
    std::shared_ptr<PLRootModelControl> materialControl)
    : materialControl_(std::move(materialControl)) {}

std::string PLCheckOnlineMaterialHandle::objectKey(const std::optional<std::string>& localUrl) {
  // Only the file name counts: a stored name cannot point the key, or the file, elsewhere.
  return std::string(kKeyFolder) + "/" + fileName(localUrl.value_or(""));
}

void PLCheckOnlineMaterialHandle::uploadMaterialsWithMaterials(
    const std::vector<std::shared_ptr<PLInspectMaterialModel>>& materials,
    Completion completionHandler) {
  std::vector<std::string> paths;
  std::vector<std::string> keys;
  const std::string folder = PLSingleton::shareInstance().plMaterialPath();
  for (const auto& material : materials) {
    const std::string name = material ? fileName(material->localUrl.value_or("")) : "";
    paths.push_back(os::fs::join(folder, name));
    keys.push_back(objectKey(name));
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    currentMaterials_ = materials;
    uploadingQueue_ = keys;
  }
  auto self = shared_from_this();
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [self, paths, keys, completionHandler](std::shared_ptr<PLOSSManager> manager) {
        if (!manager) {
          if (completionHandler) completionHandler(std::string(kNoClientMessage));
          return;
        }
        {
          std::lock_guard<std::mutex> lock(self->mutex_);
          self->ossManager_ = manager;
        }
        manager->setDelegate(self);
        manager->asyncUploadFiles(paths, keys,
                                  [completionHandler](const std::optional<PLOSSError>& error) {
                                    if (!completionHandler) return;
                                    if (error) {
                                      completionHandler(error->message);
                                    } else {
                                      completionHandler(std::nullopt);
                                    }
                                  });
      },
      [completionHandler](const std::optional<std::string>& message) {
        if (completionHandler) completionHandler(message.value_or(kNoClientMessage));
        // The next request fetches a new credential instead of the one that failed.
        PLSingleton::shareInstance().setOssToken(nullptr);
      });
}

void PLCheckOnlineMaterialHandle::cancelUploadTask() {
  if (auto manager = ossManager()) manager->cancelFileUploadTasks();
}

void PLCheckOnlineMaterialHandle::setUploadProgressBlock(ProgressBlock block) {
  std::lock_guard<std::mutex> lock(mutex_);
  uploadProgressBlock_ = std::move(block);
}

std::vector<std::string> PLCheckOnlineMaterialHandle::uploadingQueue() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return uploadingQueue_;
}

std::shared_ptr<PLOSSManager> PLCheckOnlineMaterialHandle::ossManager() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ossManager_;
}

void PLCheckOnlineMaterialHandle::ossManagerPutObjectPath(PLOSSManager&, const std::string& key,
                                                          std::uint64_t, std::uint64_t totalByteSent,
                                                          std::uint64_t totalBytesExpectedToSend) {
  std::shared_ptr<PLInspectMaterialModel> arrived;
  ProgressBlock block;
  std::int64_t count = 0;
  std::int64_t remaining = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (totalByteSent == totalBytesExpectedToSend) {
      const std::string name = fileName(key);
      for (const auto& material : currentMaterials_) {
        if (material && fileName(material->localUrl.value_or("")) == name) {
          arrived = material;
          break;
        }
      }
      if (!arrived) os::logDebug("Material not found");
      std::erase(uploadingQueue_, key);
    }
    block = uploadProgressBlock_;
    count = static_cast<std::int64_t>(currentMaterials_.size());
    remaining = static_cast<std::int64_t>(uploadingQueue_.size());
  }
  if (arrived) {
    arrived->materialsUrl = key;
    arrived->setUpFlag(2);
    arrived->approvalStatus = 0;
    arrived->last_modified_time = static_cast<std::uint64_t>(os::Clock::now() * 1000);
    if (materialControl_) materialControl_->saveObjByUnid(arrived, kPLInspectMaterialTable);
  }
  const double fraction = totalBytesExpectedToSend
                              ? static_cast<double>(totalByteSent) / totalBytesExpectedToSend
                              : 1.0;
  if (block) block(count, remaining, fraction);
}
