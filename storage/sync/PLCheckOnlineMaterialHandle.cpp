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
  std::string key = kKeyFolder;
  key += '/';
  key += fileName(localUrl.value_or(""));
  return key;
}

void PLCheckOnlineMaterialHandle::uploadMaterialsWithMaterials(
    const std::vector<std::shared_ptr<PLInspectMaterialModel>>& materials,
    Completion completionHandler) {
  std::vector<std::string> paths;
  std::vector<std::string> keys;
  const std::string folder = PLSingleton::shareInstance().plMaterialPath();
  for (const auto& material : materials) {
    const std::string name = material ? fileName(material->localUrl.value_or("")) : "";
    // A name that is no file of the folder ("", ".", "..") names no file: it fails as missing.
    const bool plain = !name.empty() && name != "." && name != "..";
    paths.push_back(plain ? os::fs::join(folder, name) : std::string());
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
      [self, materials, paths, keys, completionHandler](std::shared_ptr<PLOSSManager> manager) {
        if (!manager) {
          if (completionHandler) completionHandler(std::string(kNoClientMessage));
          return;
        }
        {
          std::lock_guard<std::mutex> lock(self->mutex_);
          self->ossManager_ = manager;
        }
        manager->setDelegate(self);
        if (paths.empty()) {
          manager->asyncUploadFiles({}, {}, [completionHandler](const auto&) {
            if (completionHandler) completionHandler(std::nullopt);
          });
          return;
        }
        // One transfer per material, so that each file's own outcome is known: the server may
        // refuse a put after it has received every byte. The manager's file queue runs them one
        // at a time in this order, so the last one's closing answer ends the upload.
        for (std::size_t i = 0; i < paths.size(); ++i) {
          manager->asyncUploadFile(
              paths[i], keys[i],
              self->fileAnswer(materials[i], keys[i], i + 1 == paths.size(), completionHandler));
        }
      },
      [completionHandler](const std::optional<std::string>& message) {
        if (completionHandler) completionHandler(message.value_or(kNoClientMessage));
        // The next request fetches a new credential instead of the one that failed.
        PLSingleton::shareInstance().setOssToken(nullptr);
      });
}

PLOSSManager::ErrorBlock PLCheckOnlineMaterialHandle::fileAnswer(
    std::shared_ptr<PLInspectMaterialModel> material, std::string key, bool last,
    Completion completionHandler) {
  auto failed = std::make_shared<bool>(false);  // the answers of one transfer come in order
  return [self = shared_from_this(), material = std::move(material), key = std::move(key), last,
          failed, completionHandler](const std::optional<PLOSSError>& error) {
    if (error) {
      *failed = true;
      if (completionHandler) completionHandler(error->message);
      return;
    }
    // The closing answer: without an error before it the server has the object.
    if (!*failed) self->fileStored(material, key);
    if (last && completionHandler) completionHandler(std::nullopt);
  };
}

void PLCheckOnlineMaterialHandle::cancelUploadTask() {
  if (auto manager = ossManager()) manager->cancelFileUploadTasks();
}

void PLCheckOnlineMaterialHandle::fetchOSSURL(const std::string& key,
                                              URLCompletion completionHandler) {
  // Without a client the caller is told once, so that it never waits for a link that cannot come.
  auto noClient = [completionHandler](const std::string& message) {
    PLOSSError error;
    error.domain = kPLOSSManagerErrorDomain;
    error.message = message;
    if (completionHandler) completionHandler(std::nullopt, error);
  };
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [key, completionHandler, noClient](std::shared_ptr<PLOSSManager> manager) {
        if (!manager) return noClient(kNoClientMessage);
        manager->asyncGetVidioWithKey(
            key, [completionHandler](const std::optional<std::string>& url, const std::string&,
                                     const std::optional<os::Value>&,
                                     const std::optional<PLOSSError>& error) {
              if (completionHandler) completionHandler(url, error);
            });
      },
      [noClient](const std::optional<std::string>& message) {
        os::logDebug("fetchOSSURL(for:completionHandler:) %@", message);
        noClient(message.value_or(kNoClientMessage));
      });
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

void PLCheckOnlineMaterialHandle::ossManagerPutObjectPath(PLOSSManager&, const std::string&,
                                                          std::uint64_t,
                                                          std::uint64_t totalByteSent,
                                                          std::uint64_t totalBytesExpectedToSend) {
  // Only progress: a file whose bytes have all gone may still be refused by the server.
  const double fraction = totalBytesExpectedToSend
                              ? static_cast<double>(totalByteSent) / totalBytesExpectedToSend
                              : 1.0;
  reportProgress(fraction);
}

void PLCheckOnlineMaterialHandle::fileStored(
    const std::shared_ptr<PLInspectMaterialModel>& material, const std::string& key) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // One occurrence: two materials of one file name each have their own transfer.
    if (auto it = std::find(uploadingQueue_.begin(), uploadingQueue_.end(), key);
        it != uploadingQueue_.end()) {
      uploadingQueue_.erase(it);
    }
  }
  if (material) {
    material->materialsUrl = key;
    material->setUpFlag(2);
    material->approvalStatus = 0;
    material->last_modified_time = static_cast<std::uint64_t>(os::Clock::now() * 1000);
    if (materialControl_) materialControl_->saveObjByUnid(material, kPLInspectMaterialTable);
  } else {
    os::logDebug("Material not found");
  }
  reportProgress(1.0);
}

void PLCheckOnlineMaterialHandle::reportProgress(double fraction) {
  ProgressBlock block;
  std::int64_t count = 0;
  std::int64_t remaining = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    block = uploadProgressBlock_;
    count = static_cast<std::int64_t>(currentMaterials_.size());
    remaining = static_cast<std::int64_t>(uploadingQueue_.size());
  }
  if (block) block(count, remaining, fraction);
}
