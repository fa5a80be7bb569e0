#include "foundation/storage_client/PLMissionOSSHandle.h"

#include <mutex>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/media/PLImagesUtility.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLInstalledHook.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/storage_client/PLOSSManager.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/device/ObjectStorageSigning.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"

namespace {

PLInstalledHook<PLMissionOSSHandle::DurationReader>& durationReader() {
  static PLInstalledHook<PLMissionOSSHandle::DurationReader> reader;
  return reader;
}

std::string signedInAccountId() {
  auto user = PLSingleton::shareInstance().user();
  return user && user->accountId ? *user->accountId : std::string();
}

// "a/b/c.d.mp3" -> "c".
std::string nameOfKey(const std::string& key) {
  std::string last = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
  return last.substr(0, last.find('.'));
}

}  // namespace

void PLMissionOSSHandle::setDurationReader(DurationReader reader) {
  durationReader().set(std::move(reader));
}

PLMissionOSSHandle::Keys* PLMissionOSSHandle::listForPath(const std::string& path) {
  if (path == "new/customerService/progressReport/sign" || path == "new/engineer/feedback" ||
      path == "new/engineer/head" || path == "new/snatch" || path == "outer/cka/problem" ||
      path == "outer/cka/sign") {
    return &ossSignArray_;
  }
  if (path == "new/customerService/progressReport/img") return &ossImageArray_;
  if (path == "new/customerService/progressReport/beforeImg") return &ossBeforeImageArray_;
  if (path == "new/customerService/progressReport/proofImg" ||
      path == "new/customerService/progressReport/approveImg") {
    return &ossSideImageArray_;
  }
  if (path == "new/customerService/info") return &ossMissionNewUpArray_;
  if (path == "new/customerService/notDeal") return &ossNotDealArray_;
  if (path == "new/houseInspection/problem") return &ossHousePathsArray_;
  return nullptr;
}

// ---- upload -------------------------------------------------------------------------------------

std::vector<std::string> PLMissionOSSHandle::handelPathsWithImages(
    const std::vector<ui::ImagePtr>& images, const std::string& path) {
  OS_ASSERT_MAIN_THREAD();
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < images.size(); ++i) {
    keys.push_back(
        os::format("%@/%@.png", path, PLString::generateUuidStringNeedRemovePartition(true)));
  }
  if (Keys* list = listForPath(path)) *list = keys;
  return keys;
}

void PLMissionOSSHandle::handlePathsToNilWhenFailureWithPath(const std::string& path) {
  OS_ASSERT_MAIN_THREAD();
  if (Keys* list = listForPath(path)) list->reset();
}

void PLMissionOSSHandle::uploadMissionImageToOSS(const std::vector<ui::ImagePtr>& images,
                                                 const std::string& path, bool needAnimation,
                                                 SuccessBlock success) {
  OS_ASSERT_MAIN_THREAD();
  auto keys = handelPathsWithImages(images, path);
  if (images.empty()) {
    // Nothing to send has nothing to fail; the caller still hears back once.
    os::MainQueue::async([success] {
      if (success) success(true);
    });
    return;
  }
  auto weak = weakSelf<PLMissionOSSHandle>();
  // The completion may hold a screen, and the copies below die on the transfer's threads: its last
  // copy is let go on the main queue, where screens are destroyed.
  auto held = std::shared_ptr<SuccessBlock>(new SuccessBlock(std::move(success)), [](SuccessBlock* b) {
    if (os::MainQueue::isMainThread())
      delete b;
    else
      os::MainQueue::async([b] { delete b; });
  });
  success = [held](bool succeeded) {
    if (*held) (*held)(succeeded);
  };
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [weak, images, keys, path, needAnimation, success](std::shared_ptr<PLOSSManager> manager) {
        auto failed = std::make_shared<bool>(false);
        manager->asyncUploadImages(
            images, keys,
            [weak, path, needAnimation, success, failed](const std::optional<PLOSSError>& error) {
              os::MainQueue::async([weak, path, needAnimation, success, failed, error] {
                if (*failed) return;  // one answer per upload
                if (error) {
                  *failed = true;
                  if (needAnimation) PLUIServices::showToast("图片上传失败");
                  if (success) success(false);
                  if (auto handle = weak.lock()) handle->handlePathsToNilWhenFailureWithPath(path);
                  return;
                }
                if (success) success(true);
              });
            });
      },
      [weak, path, needAnimation, success](const std::optional<std::string>& message) {
        if (needAnimation) PLUIServices::showToast(os::format("图片上传失败，原因%@", message));
        if (success) success(false);
        if (auto handle = weak.lock()) handle->handlePathsToNilWhenFailureWithPath(path);
      });
}

// ---- images for display -------------------------------------------------------------------------

std::vector<ui::ImagePtr> PLMissionOSSHandle::catchLocalImagesToShowWithPaths(
    const std::vector<std::string>& keys, const std::string& replaceImage) {
  const std::string placeholder = PLString::isNilOrEmpty(replaceImage) ? "占位图" : replaceImage;
  std::vector<ui::ImagePtr> images;
  for (const auto& key : keys) {
    // Only a regular file is the key's: a folder there (made by a key below this one) is none.
    if (auto path = PLLocalObjectFiles::currentUserStoredFileForKey(key)) {
      if (auto image = ui::Image::fromFile(*path)) images.push_back(std::move(image));
    } else if (auto image = ui::Image::named(placeholder)) {
      images.push_back(std::move(image));
    }
  }
  return images;
}

void PLMissionOSSHandle::downloadMissionImageFromOSSByPath(const std::vector<std::string>& keys,
                                                           ImagesBlock resultSuccess,
                                                           FailureBlock faild) {
  const std::string accountId = signedInAccountId();
  auto missing = PLImagesUtility::filterImageKeysBySuffixKeys(keys, accountId, false);
  if (missing.empty()) {
    if (resultSuccess) resultSuccess(catchLocalImagesToShowWithPaths(keys, ""));
    return;
  }
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [keys, missing, accountId, resultSuccess](std::shared_ptr<PLOSSManager> manager) {
        manager->asyncGetObjectsWithKey(
            missing, [keys, accountId, resultSuccess](const std::vector<ui::ImagePtr>& images,
                                                      const std::vector<std::string>& fetched,
                                                      const std::optional<PLOSSError>&) {
              os::MainQueue::sync([&] {
                PLImagesUtility::writeImageToDiskWithImages(images, fetched, accountId);
                if (resultSuccess) resultSuccess(catchLocalImagesToShowWithPaths(keys, ""));
              });
            });
      },
      [faild](const std::optional<std::string>& message) {
        if (faild) faild(message);
      });
}

std::optional<std::string> PLMissionOSSHandle::returnLoaclPathByPath(const std::string& path) {
  static const char* const kPaths[] = {"new/customerService/progressReport/sign",
                                       "new/customerService/progressReport/img",
                                       "new/customerService/info",
                                       "new/customerService/notDeal",
                                       "new/customerService/progressReport/audio",
                                       "new/engineer/feedback",
                                       "new/engineer/head",
                                       "new/snatch",
                                       "outer/cka/problem",
                                       "outer/cka/sign",
                                       "new/customerService/progressReport/approveImg"};
  for (const char* candidate : kPaths) {
    if (path.find(candidate) != std::string::npos) return std::string(candidate);
  }
  return std::nullopt;
}

// ---- recordings ---------------------------------------------------------------------------------

void PLMissionOSSHandle::downloadVidoInfosFromOSSByPath(const std::vector<std::string>& keys,
                                                        VidiosBlock resultSuccess,
                                                        FailureBlock faild) {
  OS_ASSERT_MAIN_THREAD();
  if (keys.empty()) return;
  auto self = this->self<PLMissionOSSHandle>();
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [self, keys, resultSuccess, faild](std::shared_ptr<PLOSSManager> manager) {
        struct Shared {
          std::mutex mutex;
          std::vector<std::shared_ptr<PLVidioMessagesModel>> models;
          std::size_t answered = 0;
        };
        auto shared = std::make_shared<Shared>();
        const std::size_t total = keys.size();
        for (const auto& key : keys) {
          manager->asyncGetVidioWithKey(
              key,
              [self, shared, total, resultSuccess, faild](
                  const std::optional<std::string>& url, const std::string& key,
                  const std::optional<os::Value>& meta, const std::optional<PLOSSError>& error) {
                if (error && faild) faild(std::string("音频获取失败"));
                auto model = std::make_shared<PLVidioMessagesModel>();
                model->Key = key;
                model->name = nameOfKey(key);
                model->url = url.value_or("");
                model->isPlaying = false;
                std::string modified = meta ? os::stringOr(os::member(*meta, "Last-Modified")) : "";
                if (auto date = os::objectstorage::parseHttpDate(modified)) {
                  model->LastModified = PLString::timeWithTimeIntervalString(
                      std::to_string(static_cast<long long>(*date) * 1000), "yyyy-MM-dd HH:mm:ss");
                }
                float length =
                    meta ? static_cast<float>(os::integerValue(os::member(*meta, "Content-Length")))
                         : 0.0f;
                model->Size = os::format("%.2fM", static_cast<double>(length / 1024.0f / 1024.0f));
                std::vector<std::shared_ptr<PLVidioMessagesModel>> done;
                {
                  std::lock_guard<std::mutex> lock(shared->mutex);
                  shared->models.push_back(model);
                  if (++shared->answered != total) return;
                  done = shared->models;
                }
                self->toGetTimeAndSizesOfVidios(done, resultSuccess);
              });
        }
      },
      [faild](const std::optional<std::string>& message) {
        if (faild) faild(message);
      });
}

void PLMissionOSSHandle::toGetTimeAndSizesOfVidios(
    const std::vector<std::shared_ptr<PLVidioMessagesModel>>& models, VidiosBlock resultSuccess) {
  OS_ASSERT_MAIN_THREAD();
  for (const auto& model : models) {
    std::uint64_t s = durationWithVideo(
        model->url.empty() ? std::nullopt : std::optional<std::string>(model->url));
    std::string minutes = s < 60    ? "00"
                          : s < 600 ? os::format("0%zd", static_cast<std::size_t>(s / 60))
                                    : os::format("%zd", static_cast<std::size_t>(s / 60));
    std::string seconds = s % 60 < 10 ? os::format("0%zd", static_cast<std::size_t>(s % 60))
                                      : os::format("%zd", static_cast<std::size_t>(s % 60));
    model->time = s;
    model->timeString = minutes + "'" + seconds + "\"";
  }
  if (resultSuccess) resultSuccess(models);
}

std::uint64_t PLMissionOSSHandle::durationWithVideo(const std::optional<std::string>& url) {
  OS_ASSERT_MAIN_THREAD();
  if (!url || url->empty()) return 0;
  DurationReader reader = durationReader().get();
  return reader ? reader(*url) : 0;
}
