#include "storage/db/PLPhotosControl.h"

#include <algorithm>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/media/PLImagesUtility.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "foundation/text/PLStringCrypto.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"

namespace {

std::string_view bytesOf(const os::Data& data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace

// ---- writing ----

bool PLPhotoFilesControl::savePhotos(const Images& images, const std::optional<std::string>& unid,
                                     const std::vector<std::string>& imageNameArray) {
  if (!unid || unid->empty()) return true;
  const std::string folder = os::fs::join(PLCurrentUserFilesPath(), problemFolder());
  if (!os::fs::createDirectories(folder)) return false;
  const std::size_t count = std::min(images.size(), imageNameArray.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!images[i]) continue;
    // A refused name stores nothing either: the caller must not record the photo.
    const auto path = os::fs::confinedJoin(folder, imageNameArray[i]);
    if (!path || !os::fs::writeFileDurably(*path, bytesOf(images[i]->pngData()))) {
      os::logWarning("photo not written: \"%@\"", imageNameArray[i]);
      return false;
    }
  }
  return true;
}

bool PLPhotoFilesControl::saveDonePhotos(const std::vector<os::Data>& datas,
                                         const std::optional<std::string>& unid,
                                         std::vector<std::string>* written) {
  if (!unid || unid->empty() || datas.empty()) return true;
  const std::string folder = os::fs::join(PLCurrentUserFilesPath(), problemFolder());
  if (!os::fs::createDirectories(folder)) return false;
  for (const auto& data : datas) {
    const std::string path =
        os::fs::join(folder, "IM_" + PLString::md5String(std::string(bytesOf(data))) + ".png");
    if (os::fs::exists(path)) continue;
    if (!os::fs::writeFileDurably(path, bytesOf(data))) {
      os::logWarning("completion photo not written: \"%@\"", os::fs::lastComponent(path));
      return false;
    }
    if (written) written->push_back(path);
  }
  return true;
}

bool PLPhotoFilesControl::writeSignature(const ui::ImagePtr& image, const std::string& imagePath) {
  if (!image) return true;
  os::fs::createDirectories(os::fs::join(PLCurrentUserFilesPath(), signFolder()));
  const auto path = PLLocalObjectFiles::currentUserStorablePathForKey(imagePath);
  if (!path) {
    os::logWarning("signature path refused: \"%@\"", imagePath);
    return false;
  }
  return os::fs::writeFileDurably(*path, bytesOf(image->pngData()));
}

bool PLPhotoFilesControl::saveReceptionPhoto(const ui::ImagePtr& image,
                                             const std::string& imagePath) {
  return writeSignature(image, imagePath);
}

bool PLPhotoFilesControl::saveDeliveryPhoto(const ui::ImagePtr& image,
                                            const std::string& imagePath) {
  return writeSignature(image, imagePath);
}

// ---- reading and fetching ----

PLPhotoFilesControl::Images PLPhotoFilesControl::readPhotosByImagePathsArray(
    const std::vector<std::string>& paths, std::int64_t type) {
  Images result;
  if (paths.empty()) return result;
  Images held;
  std::vector<std::string> missing;
  for (const auto& key : paths) {
    const auto path = PLLocalObjectFiles::currentUserPathForKey(key);
    if (auto image = path ? ui::Image::fromFile(*path) : nullptr) {
      result.push_back(image);
      held.push_back(image);
      continue;
    }
    result.push_back(ui::Image::named(kPlaceholderImage));
    // A refused key names nothing that could be fetched into place.
    if (path) missing.push_back(key);
  }
  if (!missing.empty()) downloadOSSImagesByImagePathArray(missing, held, type);
  return result;
}

void PLPhotoFilesControl::downloadOSSImagesByImagePathArray(const std::vector<std::string>& keys,
                                                            const Images& haveImages,
                                                            std::int64_t type) {
  auto self = this->self<PLPhotoFilesControl>();
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [self, keys, haveImages, type](std::shared_ptr<PLOSSManager> manager) {
        manager->asyncGetObjectsWithKey(
            keys, [self, haveImages, type](const Images& images,
                                           const std::vector<std::string>& imageKeys,
                                           const std::optional<PLOSSError>&) {
              // Answers arrive on the main queue.
              auto user = PLSingleton::shareInstance().user();
              PLImagesUtility::writeImageToDiskWithImages(images, imageKeys,
                                                          user ? user->accountId.value_or("") : "");
              Images all = haveImages;
              all.insert(all.end(), images.begin(), images.end());
              self->reloadDelegate(all, type);
            });
      },
      [](const std::optional<std::string>& message) {
        PLUIServices::showToast(message.value_or(""));
      });
}

// ---- house inspection ----

std::shared_ptr<PLPhotosControl> PLPhotosControl::modelControl() {
  auto control = std::make_shared<PLPhotosControl>();
  control->init();
  return control;
}

void PLPhotosControl::reloadDelegate(const Images& images, std::int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  if (auto receiver = delegate()) receiver->reloadWithImages(images, type);
}
