#pragma once
// os::PhotoLibrary: the device's photo library. A library object is a cheap handle; every handle
// works on the one process-wide store of assets (images and videos in the saved-photos
// collection) and albums (named groups; several may share a name). Without authorisation every
// operation fails with the error "denied". Completions run on the main queue. A headless host
// keeps the store in memory; tests read it back and may make the next operations fail.
// Reset with the process. Main thread, except where an operation says otherwise.
//
// The asset facility on top of it: collections in the library's order (the camera roll, which
// holds every asset, then smart albums, the user's albums and the photo stream), each with a
// name, a count and a poster; a collection's assets newest first by identifier; and image
// requests at a target size in pixels: asynchronous ones answered on the main queue,
// synchronous ones (any thread) answered before they return and possibly with nothing, and
// opportunistic ones that answer at once with a small local version when the asset has one.
// Tests seed assets and collections, script what a request gets and read back every request.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Image.h"

namespace os {

enum class PhotoAuthorization { NotDetermined, Restricted, Denied, Authorized };

struct PhotoAsset {
  std::string url;         // "assets-library://asset/<n>"
  std::string identifier;  // the facility's identifier, "<n>/L0/001"
  Data data;               // encoded image, or the video file's bytes
  bool video = false;
  bool livePhoto = false;  // a picture with a moment of movie; its data is the still picture
  int orientation = 0;
  // What image requests get (scripted by tests): a full-size image (synchronous and
  // high-quality requests); kept in the cloud (such requests need network access); a small
  // local version that opportunistic requests get at once.
  bool fullSizeAvailable = true;
  bool inCloud = false;
  bool quickThumbnail = true;
  // Seconds on os::Clock: when the asset was seeded or written, unless a test gave one.
  double creationDate = 0;
};

enum class PhotoCollectionKind { CameraRoll, SmartAlbum, UserAlbum, PhotoStream };

// What the facility tells of an asset without its bytes.
struct PhotoAssetInfo {
  std::string identifier;
  bool video = false;
  bool livePhoto = false;
  std::optional<double> duration;  // a video's seconds; nullopt when its file is no movie
  double creationDate = 0;
};

struct PhotoCollection {
  std::string id;
  std::string name;
  PhotoCollectionKind kind = PhotoCollectionKind::UserAlbum;
  int64_t count = 0;
  std::string posterIdentifier;  // the newest asset; "" for an empty collection
};

enum class ImageContentMode { AspectFit, AspectFill };
enum class ImageDeliveryMode { Opportunistic, HighQualityFormat, FastFormat };
enum class ImageResizeMode { None, Fast, Exact };

struct ImageRequestOptions {
  ImageContentMode contentMode = ImageContentMode::AspectFill;
  ImageDeliveryMode deliveryMode = ImageDeliveryMode::Opportunistic;
  ImageResizeMode resizeMode = ImageResizeMode::Fast;
  bool networkAccessAllowed = false;
  bool synchronous = false;
};

// One image request, as the facility received it.
struct ImageRequestRecord {
  std::string identifier;
  ui::Size targetSize;
  ImageRequestOptions options;
};

// Where an image may come from, as the image picker offers them.
enum class ImageSourceType { PhotoLibrary, Camera, SavedPhotosAlbum };
// Whether the device has the source: the camera while the phone has one (CaptureDevice::all,
// main thread), the others always; a test may take any of them away.
bool isSourceTypeAvailable(ImageSourceType source);
void setSourceTypeAvailable(ImageSourceType source, bool available);

// The address that opens the application's own page of the system settings.
inline constexpr const char* kOpenSettingsURLString = "app-settings:";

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
  // Asks the user for access when the status is not determined (the status becomes the answer
  // a test set with setAuthorizationAnswer, Authorized by default); otherwise answers the status
  // without asking. The answer comes on the main queue. Any thread.
  static void requestAuthorization(std::function<void(PhotoAuthorization)> done);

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
  // The image assets (no videos), newest first by creation date; of equal dates the one added
  // later comes first.
  std::vector<PhotoAsset> fetchImageAssets() const;
  // A change that deletes the assets with the identifiers: the user is asked, and `done` runs on
  // the library's queue with the answer (deleted, or refused with an error). Tests read the
  // requests and answer them. Any thread.
  void performDeleteAssets(const std::vector<std::string>& identifiers,
                           std::function<void(bool, ErrorText)> done);

  // ---- the asset facility ----
  // Every collection in the library's order, empty ones included.
  std::vector<PhotoCollection> fetchCollections() const;
  // The collection's asset identifiers, newest first; empty for an unknown collection.
  std::vector<std::string> assetIdentifiers(const std::string& collectionId) const;
  // The same assets, described without their bytes.
  std::vector<PhotoAssetInfo> assetInfos(const std::string& collectionId) const;
  // The asset with the identifier, bytes included; nullopt for an unknown one.
  static std::optional<PhotoAsset> assetWithIdentifier(const std::string& identifier);
  // The collection's poster (its newest asset) filling a square of `side` pixels; nullptr for
  // an empty collection or an asset that is no image.
  std::shared_ptr<ui::Image> posterImage(const std::string& collectionId, double side) const;
  // The asset's image at the target size (pixels, scale 1): aspect fit lies inside it, aspect
  // fill covers it; never larger than the asset. The answer is nullptr for an unknown asset, a
  // video, or a full-size image the asset does not give. Synchronous requests answer before
  // returning, on the calling thread (any thread); an opportunistic request answers at once
  // with the small local version when the asset has one; every other request answers once on
  // the main queue (main thread).
  void requestImage(const std::string& identifier, ui::Size targetSize,
                    const ImageRequestOptions& options,
                    std::function<void(std::shared_ptr<ui::Image>)> done);

  // ---- the test's side ----
  // A new image asset (newest of all) in the camera roll, created now or at `creationDate`
  // (seconds on os::Clock); its identifier. Any thread.
  static std::string seedAsset(const Data& encoded,
                               std::optional<double> creationDate = std::nullopt);
  // A new video asset whose bytes are a movie file (os::MovieFile), or a live photo whose data is
  // its still picture; its identifier. Any thread.
  static std::string seedVideoAsset(const Data& movie);
  static std::string seedLivePhoto(const Data& encoded);
  // Image assets the library holds from its first use on, made only then (by `encode`, once, on
  // the thread that first uses the library): a host's drawn photos cost its start nothing.
  static void seedAssetsOnFirstUse(std::function<std::vector<Data>()> encode);
  // Every delete request so far, oldest first: the identifiers each asked to delete.
  static std::vector<std::vector<std::string>> deleteRequests();
  // Answers the delete request at `index` once: the assets go when `done`, else the change is
  // refused with the error "refused". Runs its completion on the library's queue.
  static void answerDeleteRequest(size_t index, bool done);
  // A collection of the kind holding the assets (identifiers, oldest first); its id. User
  // albums are the albums above.
  static std::string seedCollection(PhotoCollectionKind kind, const std::string& name,
                                    const std::vector<std::string>& identifiers);
  // Changes what requests for the asset get (see PhotoAsset).
  static void scriptAsset(const std::string& identifier, bool fullSizeAvailable, bool inCloud,
                          bool quickThumbnail);
  static void setAuthorizationAnswer(PhotoAuthorization answer);
  static int authorizationRequests();
  // While held, asynchronous answers wait; ending the hold releases them in request order.
  static void holdImageAnswers(bool hold);
  // Releases the answers held so far (newest first when asked), keeping the hold.
  static void releaseHeldImageAnswers(bool newestFirst);
  static std::vector<ImageRequestRecord> imageRequests();

  static std::vector<PhotoAsset> assets();
  static std::vector<PhotoAlbum> albums();
  // Operations by name ("writeImage", "writeVideo", "enumerate", "createAlbum", "assetForURL",
  // "createAsset") fail with the error text for the next `times` calls.
  static void failNext(const std::string& operation, int times,
                       const std::string& error = "failed");
};

}  // namespace os
