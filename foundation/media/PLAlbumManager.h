#pragma once
// Saving images into a named album of the photo library ("现场助手"), and the album operations
// of a photo-library object that it rests on. Every save runs on a fresh library object, which
// is dropped once the save has completed. Callable from any thread; completions run on the main
// queue.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/ui/Image.h"

inline constexpr const char* kPLAlbumName = "现场助手";

namespace PLAssetsLibrary {

using ImageCompletion =
    std::function<void(const std::shared_ptr<ui::Image>&, const std::optional<std::string>& error)>;
// Writes the image into the saved photos, then adds it to the album (made when missing).
void writeImage(const std::shared_ptr<os::PhotoLibrary>& library,
                const std::shared_ptr<ui::Image>& image, const std::string& albumName,
                ImageCompletion completion);
// Adds the asset to the last album enumerated with the name, creating one when there is none.
void addAssetURL(const std::shared_ptr<os::PhotoLibrary>& library, const std::string& assetURL,
                 const std::string& albumName,
                 std::function<void(const std::optional<std::string>&)> completion);

}  // namespace PLAssetsLibrary

class PLAlbumManager final : public PLObject {
 public:
  static PLAlbumManager& sharedManager();

  // The library object, made on first use after each save.
  std::shared_ptr<os::PhotoLibrary> assetsLibrary();
  void setAssetsLibrary(std::shared_ptr<os::PhotoLibrary> library);

  // The completion (may be empty) gets the image and the error of the first failing step.
  void saveImage(const std::shared_ptr<ui::Image>& image, const std::string& albumName,
                 PLAssetsLibrary::ImageCompletion completion);

 private:
  std::mutex mutex_;
  std::shared_ptr<os::PhotoLibrary> assetsLibrary_;
};
