#pragma once
// Photo stores of the offline inspections. A photo lives as a file below the user's Files folder
// under the same relative path as the object key it gets on upload. PLPhotosControl serves house
// inspection (files only: the building control writes the rows); PLUIPhotosControl, in its own
// file, serves check-acceptance and also keeps the photo rows of its batch database.
//
// Both read photos back with a placeholder for missing files, fetch the missing ones from object
// storage and hand them to their delegate on the main thread. Used on one thread at a time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Image.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLBaseInfoModel.h"

// The files half shared by both stores; the folders and the delegate are each store's own.
class PLPhotoFilesControl : public PLRootModelControl {
 public:
  using Images = std::vector<ui::ImagePtr>;
  // The application's image shown for a photo whose file is not there (yet).
  static constexpr const char* kPlaceholderImage = "占位图";

  // Writes image i as PNG to <problem folder>/<name i>; nothing (YES) without a unid. Images
  // beyond the names are not written. NO as soon as one cannot be written or its name leaves the
  // folder; the files written before stay for the caller to remove.
  bool savePhotos(const Images& images, const std::optional<std::string>& unid,
                  const std::vector<std::string>& imageNameArray);
  // Writes each data item to <problem folder>/IM_<md5 of the data>.png unless that file is
  // there, adding the paths it wrote to `written`; NO as soon as a write fails. Nothing (YES)
  // without a unid or data. Earlier completion photos stay: the folder holds the photos of every
  // problem and a file name does not tell which problem it belongs to.
  bool saveDonePhotos(const std::vector<os::Data>& datas, const std::optional<std::string>& unid,
                      std::vector<std::string>* written = nullptr);
  // Writes the signature as PNG to the relative path, creating the signature folder; the write's
  // success, YES without an image. A path that leaves the Files folder writes nothing (NO).
  bool saveReceptionPhoto(const ui::ImagePtr& image, const std::string& imagePath);
  bool saveDeliveryPhoto(const ui::ImagePtr& image, const std::string& imagePath);

  // One image per relative path, in order: the file's image, or the placeholder when it cannot be
  // read; the missing ones are then fetched (downloadOSSImagesByImagePathArray).
  Images readPhotosByImagePathsArray(const std::vector<std::string>& paths, std::int64_t type);
  // Gets a client (a failure shows its text as a toast), fetches the keys, stores the images
  // under their keys and hands the delegate `haveImages` followed by the fetched images, on the
  // main thread, for every answer of the client.
  void downloadOSSImagesByImagePathArray(const std::vector<std::string>& keys,
                                         const Images& haveImages, std::int64_t type);

  virtual std::string problemFolder() const = 0;
  virtual std::string signFolder() const = 0;

 protected:
  // Hands images to the delegate, when it is there (main thread).
  virtual void reloadDelegate(const Images& images, std::int64_t type) = 0;
  bool writeSignature(const ui::ImagePtr& image, const std::string& imagePath);
};

// Receives the photos fetched for a house-inspection store.
class PLPhotosControlDelegate {
 public:
  virtual ~PLPhotosControlDelegate() = default;
  virtual void reloadWithImages(const std::vector<ui::ImagePtr>& images, std::int64_t type) {
    (void)images, (void)type;
  }
};

class PLPhotosControl final : public PLPhotoFilesControl {
 public:
  static constexpr const char* kProblemFolder = "new/houseInspection/problem";
  static constexpr const char* kSignFolder = "new/houseInspection/sign";

  static std::shared_ptr<PLPhotosControl> modelControl();

  std::shared_ptr<PLBaseInfoModel> baseInfo;  // the batch building of the photos, set by the caller
  std::shared_ptr<PLPhotosControlDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<PLPhotosControlDelegate>& delegate) {
    delegate_ = delegate;
  }

  std::string problemFolder() const override { return kProblemFolder; }
  std::string signFolder() const override { return kSignFolder; }

 protected:
  void reloadDelegate(const Images& images, std::int64_t type) override;

 private:
  std::weak_ptr<PLPhotosControlDelegate> delegate_;
};
