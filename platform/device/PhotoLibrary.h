#pragma once
// os::PhotoLibrary: the device's photo library. A library object is a cheap handle; every handle
// works on the one process-wide store of assets (images and videos in the saved-photos
// collection) and albums (named groups; several may share a name). Without authorisation every
// operation fails with the error "denied". Completions run on the main queue. A headless host
// keeps the store in memory; tests read it back and may make the next operations fail.
// Reset with the process. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"

namespace os {

enum class PhotoAuthorization { NotDetermined, Restricted, Denied, Authorized };

struct PhotoAsset {
  std::string url;  // "assets-library://asset/<n>"
  Data data;        // encoded image, or the video file's bytes
  bool video = false;
  int orientation = 0;
};

struct PhotoAlbum {
  std::string id;
  std::string name;
  std::vector<std::string> assetURLs;
};

class PhotoLibrary final {
 public:
  using ErrorText = std::optional<std::string>;  // nullopt: no error

  static std::shared_ptr<PhotoLibrary> make() { return std::make_shared<PhotoLibrary>(); }

  static PhotoAuthorization authorizationStatus();
  static void setAuthorizationStatus(PhotoAuthorization status);

  // Into the saved-photos collection; the new asset's URL or an error.
  void writeImage(const Data& encoded, int orientation,
                  std::function<void(const std::string&, ErrorText)> done);
  void writeVideo(const std::string& fileURL,
                  std::function<void(const std::string&, ErrorText)> done);
  // A new asset made in a change block (no URL reported).
  void createAsset(const Data& encoded, std::function<void(bool, ErrorText)> done);
  // Albums in creation order, one call per album, then a call with nullptr at the end; on an
  // error only `failed` is called.
  void enumerateAlbums(std::function<void(const PhotoAlbum*)> each,
                       std::function<void(const std::string&)> failed);
  void createAlbum(const std::string& name,
                   std::function<void(std::optional<PhotoAlbum>, ErrorText)> done);
  void assetForURL(const std::string& url,
                   std::function<void(std::optional<PhotoAsset>, ErrorText)> done);
  // Adds an asset to the album with the id; false when either is unknown.
  bool addAsset(const std::string& url, const std::string& albumId);
  std::optional<PhotoAsset> newestAsset() const;
  bool deleteAsset(const std::string& url);

  // ---- the test's side ----
  static std::vector<PhotoAsset> assets();
  static std::vector<PhotoAlbum> albums();
  // Operations by name ("writeImage", "writeVideo", "enumerate", "createAlbum", "assetForURL",
  // "createAsset") fail with the error text for the next `times` calls.
  static void failNext(const std::string& operation, int times,
                       const std::string& error = "failed");
};

}  // namespace os
