#include "foundation/media/PLAlbumManager.h"

#include "platform/os/Process.h"

namespace PLAssetsLibrary {

void writeImage(const std::shared_ptr<os::PhotoLibrary>& library,
                const std::shared_ptr<ui::Image>& image, const std::string& albumName,
                ImageCompletion completion) {
  auto finish = [image, completion](const std::optional<std::string>& error) {
    if (completion) completion(image, error);
  };
  if (!image) {
    finish(std::string("no image"));
    return;
  }
  library->writeImage(image->pngData(), 0,
                      [library, albumName, finish](const std::string& url,
                                                   const std::optional<std::string>& error) {
                        if (error) {
                          finish(error);
                          return;
                        }
                        addAssetURL(library, url, albumName, finish);
                      });
}

void addAssetURL(const std::shared_ptr<os::PhotoLibrary>& library, const std::string& assetURL,
                 const std::string& albumName,
                 std::function<void(const std::optional<std::string>&)> completion) {
  auto addTo = [library, assetURL, completion](const std::string& albumId) {
    library->assetForURL(
        assetURL, [library, albumId, completion](std::optional<os::PhotoAsset> asset,
                                                 const std::optional<std::string>& error) {
          if (error || !asset) {
            completion(error ? error : std::optional<std::string>("no such asset"));
            return;
          }
          library->addAsset(asset->url, albumId);
          completion(std::nullopt);
        });
  };
  auto found = std::make_shared<std::optional<std::string>>();
  library->enumerateAlbums(
      [library, albumName, found, addTo, completion](const os::PhotoAlbum* album) {
        if (album) {
          if (album->name == albumName)
            *found = album->id;  // a later match replaces an earlier one
          return;
        }
        if (*found) {
          addTo(**found);
          return;
        }
        library->createAlbum(
            albumName, [addTo, completion](std::optional<os::PhotoAlbum> created,
                                           const std::optional<std::string>& error) {
              if (error || !created) {
                completion(error ? error : std::optional<std::string>("album not created"));
                return;
              }
              addTo(created->id);
            });
      },
      [completion](const std::string& error) { completion(error); });
}

}  // namespace PLAssetsLibrary

PLAlbumManager& PLAlbumManager::sharedManager() {
  return os::Singleton<PLAlbumManager>::get();
}

std::shared_ptr<os::PhotoLibrary> PLAlbumManager::assetsLibrary() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!assetsLibrary_) assetsLibrary_ = os::PhotoLibrary::make();
  return assetsLibrary_;
}

void PLAlbumManager::setAssetsLibrary(std::shared_ptr<os::PhotoLibrary> library) {
  std::lock_guard<std::mutex> lock(mutex_);
  assetsLibrary_ = std::move(library);
}

void PLAlbumManager::saveImage(const std::shared_ptr<ui::Image>& image,
                               const std::string& albumName,
                               PLAssetsLibrary::ImageCompletion completion) {
  std::weak_ptr<PLAlbumManager> weak = weakSelf<PLAlbumManager>();
  PLAssetsLibrary::writeImage(assetsLibrary(), image, albumName,
                              [weak, completion](const std::shared_ptr<ui::Image>& saved,
                                                 const std::optional<std::string>& error) {
                                if (completion) completion(saved, error);
                                if (auto self = weak.lock()) self->setAssetsLibrary(nullptr);
                              });
}
