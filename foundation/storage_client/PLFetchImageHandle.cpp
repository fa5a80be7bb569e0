#include "foundation/storage_client/PLFetchImageHandle.h"

#include <mutex>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/media/PLImagesUtility.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/storage_client/PLOSSManager.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"

void PLFetchImageHandle::downLoadImageWithImagePaths(const std::vector<std::string>& keys,
                                                     RefreshBlock refresh) {
  OS_ASSERT_MAIN_THREAD();
  if (keys.empty()) return;
  std::vector<os::Value> missing;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (auto path = PLLocalObjectFiles::currentUserStoredFileForKey(keys[i])) {
      if (refresh) refresh(ui::Image::fromFile(*path), static_cast<std::int64_t>(i), keys[i]);
    } else {
      missing.push_back(os::Value{{os::format("%ld", static_cast<long>(i)), keys[i]}});
    }
  }
  if (missing.empty()) return;
  std::make_shared<PLFetchImageHandle>()->OSSDownLoadImagesWithPathsArray(missing,
                                                                          std::move(refresh));
}

void PLFetchImageHandle::OSSDownLoadImagesWithPathsArray(const std::vector<os::Value>& entries,
                                                         RefreshBlock refresh) {
  if (entries.empty()) return;
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [entries, refresh](std::shared_ptr<PLOSSManager> manager) {
        struct Shared {
          std::mutex mutex;
          std::vector<ui::ImagePtr> images;
          std::vector<std::string> keys;
          std::size_t finished = 0;
        };
        auto shared = std::make_shared<Shared>();
        const std::size_t total = entries.size();
        for (const auto& entry : entries) {
          if (!entry.is_object() || entry.empty()) continue;
          const std::int64_t index = os::integerValue(os::Value(entry.begin().key()));
          const std::string key = os::stringOr(entry.begin().value());
          manager->asyncGetObjectsWithKey(
              {key}, [shared, total, index, refresh](const std::vector<ui::ImagePtr>& images,
                                                     const std::vector<std::string>& keys,
                                                     const std::optional<PLOSSError>& error) {
                if (error) return;  // the closing report of the same key follows
                ui::ImagePtr image = images.empty() ? nullptr : images.front();
                std::optional<std::string> key =
                    keys.empty() ? std::nullopt : std::optional<std::string>(keys.front());
                std::vector<ui::ImagePtr> toWrite;
                std::vector<std::string> toWriteKeys;
                {
                  std::lock_guard<std::mutex> lock(shared->mutex);
                  if (image && key) {
                    shared->images.push_back(image);
                    shared->keys.push_back(*key);
                  }
                  if (++shared->finished == total && !shared->images.empty()) {
                    toWrite = shared->images;
                    toWriteKeys = shared->keys;
                  }
                }
                if (refresh) refresh(image, index, key);
                if (!toWrite.empty()) {
                  auto user = PLSingleton::shareInstance().user();
                  PLImagesUtility::writeImageToDiskWithImages(
                      toWrite, toWriteKeys, user && user->accountId ? *user->accountId : "");
                }
              });
        }
      },
      [](const std::optional<std::string>& message) {
        PLUIServices::showToast(message.value_or(""));
      });
}
