#pragma once
// Sends the material files of online room checks (photos and videos in the device's materials
// folder) to object storage under "new/onlineInspection/<file name>", one at a time, and records
// each file the server has confirmed in its row (upload flag 2, approval status 0, the object key,
// the modification time), saved by unid through the control the handle was made with. A file the
// server refuses, even after every byte went out, leaves its row and its key in uploadingQueue as
// they were, so the next upload sends it again.
//
// The completion is called with a failure text for each failed file ("Token获取失败" or the
// request's text when no storage client came, in which case nothing follows), and once without
// text after the last file's transfer has ended. The progress block gets (materials of the upload,
// keys not yet confirmed, share of the current file sent) on every progress step and after each
// confirmed file; the second value reaches 0 only when every file arrived.
//
// One upload at a time per handle. Progress comes on the storage client's transfer thread,
// confirmations and completions on its file queue; the handle's lists are guarded, so any thread
// may call it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLOSSManager.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLInspectMaterialModel.h"

class PLCheckOnlineMaterialHandle final
    : public PLOSSManagerDelegate,
      public std::enable_shared_from_this<PLCheckOnlineMaterialHandle> {
 public:
  using Completion = std::function<void(const std::optional<std::string>& failure)>;
  using URLCompletion = std::function<void(const std::optional<std::string>& url,
                                           const std::optional<PLOSSError>& error)>;
  using ProgressBlock =
      std::function<void(std::int64_t count, std::int64_t remaining, double fraction)>;
  static constexpr const char* kKeyFolder = "new/onlineInspection";
  static constexpr const char* kNoClientMessage = "Token获取失败";

  // A handle saving the rows it has sent through `materialControl`.
  static std::shared_ptr<PLCheckOnlineMaterialHandle> initWithMaterialControl(
      std::shared_ptr<PLRootModelControl> materialControl);
  explicit PLCheckOnlineMaterialHandle(std::shared_ptr<PLRootModelControl> materialControl);

  void uploadMaterialsWithMaterials(
      const std::vector<std::shared_ptr<PLInspectMaterialModel>>& materials,
      Completion completionHandler);
  // Drops the transfers that have not started (no answer follows for them); the running one ends
  // normally, its row marked when the server confirms it.
  void cancelUploadTask();

  // A link to the stored object `key`, signed for two hours, or the error of its look-up. Answers
  // exactly once, on the main queue: without a storage client (the credential request failed)
  // it answers no link and an error with the failure text; the stored credential is kept.
  void fetchOSSURL(const std::string& key, URLCompletion completionHandler);

  void setUploadProgressBlock(ProgressBlock block);
  std::vector<std::string> uploadingQueue() const;
  const std::shared_ptr<PLRootModelControl>& materialControl() const { return materialControl_; }
  std::shared_ptr<PLOSSManager> ossManager() const;

  // The object key of a material file name.
  static std::string objectKey(const std::optional<std::string>& localUrl);

  void ossManagerPutObjectPath(PLOSSManager& manager, const std::string& key,
                               std::uint64_t bytesSent, std::uint64_t totalByteSent,
                               std::uint64_t totalBytesExpectedToSend) override;

 private:
  // The answer block of one file's transfer: its error goes to the completion; the closing answer
  // without an error before it records the file, and for the last file ends the upload.
  PLOSSManager::ErrorBlock fileAnswer(std::shared_ptr<PLInspectMaterialModel> material,
                                      std::string key, bool last, Completion completionHandler);
  // A file the server confirmed: its row is marked and saved, its key leaves the queue.
  void fileStored(const std::shared_ptr<PLInspectMaterialModel>& material, const std::string& key);
  void reportProgress(double fraction);

  const std::shared_ptr<PLRootModelControl> materialControl_;
  mutable std::mutex mutex_;  // guards the fields below
  ProgressBlock uploadProgressBlock_;
  std::vector<std::string> uploadingQueue_;
  std::vector<std::shared_ptr<PLInspectMaterialModel>> currentMaterials_;
  std::shared_ptr<PLOSSManager> ossManager_;
};
