/*
 * Keeps one process-wide, in-memory photo store that library handles and static calls share, and
 * answers most operations through callbacks posted to the main queue. An operation that can fail
 * first settles its error, then changes or reads the store under its mutex, and posts the
 * completion once the mutex is free. The first call that reaches the store through `store()` also
 * adds any registered seed photos, so the lazy path has to run before the mutex is taken. Albums
 * refer to assets by URL, while collections and image requests use identifiers; both carry the
 * same number, which ties the two views together. Delete requests and held image answers wait in
 * the store until another call settles them.
 */
#include "platform/device/PhotoLibrary.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/device/Capture.h"
#include "platform/device/MovieFile.h"
#include "platform/os/Clock.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

namespace {

// The mutex guards every field except `firstUse`, which synchronises itself. It is not recursive,
// so helpers ending in `Locked` expect the caller to hold it and must not take it again.
struct Store {
  std::mutex mutex;
  PhotoAuthorization status = PhotoAuthorization::Authorized;
  // Becomes `status` when access is requested while `status` is NotDetermined; until then it has
  // no effect.
  PhotoAuthorization answer = PhotoAuthorization::Authorized;
  int authorizationRequests = 0;
  // Kept in the order of adding, oldest first, whatever the creation dates say. Code that wants
  // the newest asset takes the back or walks in reverse.
  std::vector<PhotoAsset> assets;
  std::unordered_map<std::string, size_t> byIdentifier;  // position in `assets`
  std::vector<PhotoAlbum> albums;
  std::vector<PhotoAlbum> smartAlbums;
  std::vector<PhotoAlbum> streams;
  // One counter numbers both assets and albums, so a number is never shared between them: asset 7
  // may be followed by "album-8" and then asset 9.
  int next = 1;
  // For each operation name, the number of calls still to fail and the error text they get.
  std::map<std::string, std::pair<int, std::string>> failures;
  std::set<ImageSourceType> unavailableSources;
  std::vector<ImageRequestRecord> requests;
  bool holding = false;
  // Image answers kept back while `holding` is set, in request order.
  std::vector<std::function<void()>> held;
  struct DeleteRequest {
    std::vector<std::string> identifiers;
    std::function<void(bool, std::optional<std::string>)> done;
  };
  // Answered requests stay in the list with an empty `done`, so the index of a request never
  // changes.
  std::vector<DeleteRequest> deleteRequests;
  // The library's own queue, on which the system answers its changes.
  std::shared_ptr<DispatchQueue> changes = DispatchQueue::serial("os.photo-library.changes");
  // Assets made on the library's first use (seedAssetsOnFirstUse).
  std::function<std::vector<Data>()> firstUseSeed;
  std::once_flag firstUse;
  // Tells seedAssetsOnFirstUse that the one-time step has already taken its seed, so a later seed
  // has to be added directly.
  bool used = false;
};

// Cannot collide with a generated collection id, since those all begin with "album-".
constexpr const char* kCameraRollId = "camera-roll";
constexpr const char* kCameraRollName = "相机胶卷";

// Declared ahead because `store()` adds the seed photos with it.
PhotoAsset& addAssetLocked(Store& s, const Data& data, bool video, int orientation);

// The store as it is, before any first-use assets are made.
Store& bareStore() {
  return Singleton<Store>::get();
}

// Returns the store after the one-time seeding. Callers write `lock(store().mutex)` and then call
// `store()` again under the lock: the first call finishes the seeding before the mutex is taken,
// and the later ones find the flag spent and do not lock. Use bareStore() only where seeding must
// not be triggered.
Store& store() {
  Store& s = bareStore();
  std::call_once(s.firstUse, [&s] {
    std::function<std::vector<Data>()> encode;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      // Set in the same locked step that takes the seed. A seed registered at that moment is
      // therefore either picked up here or sees `used` and is added directly, but is not lost.
      s.used = true;
      encode = std::move(s.firstUseSeed);
    }
    if (!encode) return;
    // Runs without the mutex, so slow encoding does not hold it. Other threads calling `store()`
    // still wait for the once-flag, and `encode` must not call back into the library, as it would
    // wait on the same flag.
    std::vector<Data> made = encode();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const auto& data : made) addAssetLocked(s, data, false, 0);
  });
  return s;
}

// The error of an operation now: no authorisation, or a failure the test asked for.
std::optional<std::string> errorFor(const std::string& operation) {
  auto& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Any status but Authorized, NotDetermined included, reads as "denied". This comes before the
  // scripted failures, so a denied call does not use one up.
  if (s.status != PhotoAuthorization::Authorized) return "denied";
  auto it = s.failures.find(operation);
  if (it == s.failures.end() || it->second.first <= 0) return std::nullopt;
  // Each failing call uses up one count. After `failNext("writeImage", 2)` two calls return the
  // error and leave 0, and the third returns nullopt.
  --it->second.first;
  return it->second.second;
}

// Callers post with the mutex free and the results captured by value, so a completion may call the
// library again.
template <typename F>
void later(F f) {
  MainQueue::async(std::move(f));
}

PhotoAsset& addAssetLocked(Store& s, const Data& data, bool video, int orientation) {
  const std::string n = std::to_string(s.next++);
  PhotoAsset asset;
  asset.url = "assets-library://asset/" + n;
  asset.identifier = n + "/L0/001";
  asset.data = data;
  asset.video = video;
  asset.orientation = orientation;
  asset.creationDate = Clock::now();
  // Must come before the push_back: the size at this point is the position the new asset will
  // take.
  s.byIdentifier[asset.identifier] = s.assets.size();
  s.assets.push_back(std::move(asset));
  return s.assets.back();
}

// The pointer goes into `assets` and is good only while the lock is held; nullptr for an unknown
// identifier.
const PhotoAsset* assetLocked(const Store& s, const std::string& identifier) {
  auto it = s.byIdentifier.find(identifier);
  return it == s.byIdentifier.end() ? nullptr : &s.assets[it->second];
}

const PhotoAsset* assetByURLLocked(const Store& s, const std::string& url) {
  // Identifiers and URLs share the asset's number.
  const std::string prefix = "assets-library://asset/";
  if (url.rfind(prefix, 0) != 0) return nullptr;
  return assetLocked(s, url.substr(prefix.size()) + "/L0/001");
}

// Identifiers of the album's assets that still exist, oldest first.
std::vector<std::string> identifiersLocked(const Store& s, const PhotoAlbum& album) {
  std::vector<std::string> out;
  out.reserve(album.assetURLs.size());
  for (const auto& url : album.assetURLs)
    if (const PhotoAsset* a = assetByURLLocked(s, url)) out.push_back(a->identifier);
  return out;
}

const PhotoAlbum* albumLocked(const Store& s, const std::string& id) {
  for (const auto* list : {&s.smartAlbums, &s.albums, &s.streams})
    for (const auto& album : *list)
      if (album.id == id) return &album;
  return nullptr;
}

// The decoded image brought to the target size (pixels): inside it for aspect fit, covering it
// for aspect fill, never enlarged.
std::shared_ptr<ui::Image> imageAtSize(const Data& data, ui::Size target, ImageContentMode mode) {
  auto image = ui::Image::fromData(data);
  // Data that does not decode gives nullptr, and a target with a zero or negative side gives the
  // image at its own size.
  if (!image || target.width <= 0 || target.height <= 0) return image;
  const double w = image->pixelWidth(), h = image->pixelHeight();
  const double fx = target.width / w, fy = target.height / h;
  // For a 4000x3000 image and a 200x200 target the factors are 0.05 and about 0.067. Aspect fit
  // takes the smaller and gives 200x150; aspect fill takes the larger and gives 267x200.
  const double f = mode == ImageContentMode::AspectFit ? std::min(fx, fy) : std::max(fx, fy);
  if (f >= 1) return image;
  // The floor of 1 keeps a very thin image from rounding to nothing: 4000x1 fitted to 200x200 has
  // a height of 0.05, which would round to 0.
  return image->resized({std::max(1.0, std::round(w * f)), std::max(1.0, std::round(h * f))}, 1);
}

}  // namespace

PhotoAuthorization PhotoLibrary::authorizationStatus() {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().status;
}

void PhotoLibrary::setAuthorizationStatus(PhotoAuthorization status) {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().status = status;
}

// The asset is in the store before this returns; only the report is posted. On an error the URL
// passed to `done` is empty.
void PhotoLibrary::writeImage(const Data& encoded, int orientation,
                              std::function<void(const std::string&, ErrorText)> done) {
  auto error = errorFor("writeImage");
  std::string url;
  if (!error) {
    std::lock_guard<std::mutex> lock(store().mutex);
    url = addAssetLocked(store(), encoded, false, orientation).url;
  }
  later([done = std::move(done), url, error] {
    if (done) done(url, error);
  });
}

void PhotoLibrary::writeVideo(const std::string& fileURL,
                              std::function<void(const std::string&, ErrorText)> done) {
  auto error = errorFor("writeVideo");
  std::string path = fileURL.rfind("file://", 0) == 0 ? fileURL.substr(7) : fileURL;
  // The file is not read when the operation has already failed, so that error wins over "no such
  // video".
  auto bytes = error ? std::nullopt : fs::readFile(path);
  if (!error && !bytes) error = "no such video";
  std::string url;
  if (!error) {
    std::lock_guard<std::mutex> lock(store().mutex);
    url = addAssetLocked(store(), Data(bytes->begin(), bytes->end()), true, 0).url;
  }
  later([done = std::move(done), url, error] {
    if (done) done(url, error);
  });
}

void PhotoLibrary::createAsset(const Data& encoded, std::function<void(bool, ErrorText)> done) {
  auto error = errorFor("createAsset");
  if (!error) {
    std::lock_guard<std::mutex> lock(store().mutex);
    addAssetLocked(store(), encoded, false, 0);
  }
  later([done = std::move(done), error] {
    if (done) done(!error, error);
  });
}

void PhotoLibrary::enumerateAlbums(std::function<void(const PhotoAlbum*)> each,
                                   std::function<void(const std::string&)> failed) {
  auto error = errorFor("enumerate");
  later([each = std::move(each), failed = std::move(failed), error] {
    if (error) {
      if (failed) failed(*error);
      return;
    }
    // The error was settled at the time of the call, but the albums are read now, so one created
    // in between is included. albums() returns a copy, which leaves the mutex free during the
    // calls; the pointer handed to `each` is good only for that call.
    for (const auto& album : albums()) each(&album);
    each(nullptr);
  });
}

void PhotoLibrary::createAlbum(const std::string& name,
                               std::function<void(std::optional<PhotoAlbum>, ErrorText)> done) {
  auto error = errorFor("createAlbum");
  std::optional<PhotoAlbum> album;
  if (!error) {
    auto& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    album = PhotoAlbum{"album-" + std::to_string(s.next++), name, {}};
    s.albums.push_back(*album);
  }
  later([done = std::move(done), album, error] { done(album, error); });
}

// A URL that matches nothing is not an error: `done` then gets nullopt for both the asset and the
// error.
void PhotoLibrary::assetForURL(const std::string& url,
                               std::function<void(std::optional<PhotoAsset>, ErrorText)> done) {
  auto error = errorFor("assetForURL");
  std::optional<PhotoAsset> found;
  if (!error) {
    std::lock_guard<std::mutex> lock(store().mutex);
    for (const auto& a : store().assets)
      if (a.url == url) found = a;
  }
  later([done = std::move(done), found, error] { done(found, error); });
}

bool PhotoLibrary::addAsset(const std::string& url, const std::string& albumId) {
  auto& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  bool known = std::any_of(s.assets.begin(), s.assets.end(),
                           [&](const PhotoAsset& a) { return a.url == url; });
  // Only user albums are searched, so the id of a smart album or photo stream gives false. Adding
  // the same URL again appends it again.
  for (auto& album : s.albums)
    if (known && album.id == albumId) {
      album.assetURLs.push_back(url);
      return true;
    }
  return false;
}

// Newest by order of adding, not by creation date, unlike fetchImageAssets.
std::optional<PhotoAsset> PhotoLibrary::newestAsset() const {
  std::lock_guard<std::mutex> lock(store().mutex);
  if (store().assets.empty()) return std::nullopt;
  return store().assets.back();
}

bool PhotoLibrary::deleteAsset(const std::string& url) {
  auto& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = std::find_if(s.assets.begin(), s.assets.end(),
                         [&](const PhotoAsset& a) { return a.url == url; });
  if (it == s.assets.end()) return false;
  s.assets.erase(it);
  // Erasing moves every later asset down one position, so the index is rebuilt. With assets a, b,
  // c, removing b moves c from 2 to 1, and its old entry would point past the end.
  s.byIdentifier.clear();
  for (size_t i = 0; i < s.assets.size(); ++i) s.byIdentifier[s.assets[i].identifier] = i;
  // Takes every occurrence of the URL out of all three kinds of album.
  for (auto* list : {&s.albums, &s.smartAlbums, &s.streams})
    for (auto& album : *list) std::erase(album.assetURLs, url);
  return true;
}

std::vector<PhotoAsset> PhotoLibrary::fetchImageAssets() const {
  std::vector<PhotoAsset> images;
  {
    std::lock_guard<std::mutex> lock(store().mutex);
    // Collecting in reverse makes the stable sort put the later-added asset first among equal
    // dates. Assets A, B, C dated 5, 5, 3 are collected as C, B, A and sorted to B, A, C.
    for (auto it = store().assets.rbegin(); it != store().assets.rend(); ++it)
      if (!it->video) images.push_back(*it);
  }
  std::stable_sort(images.begin(), images.end(), [](const PhotoAsset& a, const PhotoAsset& b) {
    return a.creationDate > b.creationDate;
  });
  return images;
}

// Only queues the request. Nothing is deleted and `done` does not run until answerDeleteRequest is
// called with its index.
void PhotoLibrary::performDeleteAssets(const std::vector<std::string>& identifiers,
                                       std::function<void(bool, ErrorText)> done) {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().deleteRequests.push_back({identifiers, std::move(done)});
}

std::vector<std::vector<std::string>> PhotoLibrary::deleteRequests() {
  std::lock_guard<std::mutex> lock(store().mutex);
  std::vector<std::vector<std::string>> out;
  for (const auto& request : store().deleteRequests) out.push_back(request.identifiers);
  return out;
}

void PhotoLibrary::answerDeleteRequest(size_t index, bool done) {
  std::function<void(bool, ErrorText)> completion;
  std::vector<std::string> urls;
  std::shared_ptr<DispatchQueue> queue;
  {
    auto& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // An index out of range, or a request whose `done` is already empty, is ignored; this is what
    // limits a request to one answer.
    if (index >= s.deleteRequests.size() || !s.deleteRequests[index].done) return;
    completion = std::move(s.deleteRequests[index].done);
    queue = s.changes;
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly for
    // the check above to work.
    s.deleteRequests[index].done = nullptr;
    // Identifiers are turned into URLs under the lock, but the deleting waits until it is released
    // because deleteAsset takes the same mutex. Identifiers no longer known are skipped.
    if (done)
      for (const auto& identifier : s.deleteRequests[index].identifiers)
        if (const auto* asset = assetLocked(s, identifier)) urls.push_back(asset->url);
  }
  PhotoLibrary library;
  for (const auto& url : urls) library.deleteAsset(url);
  // Queued after the deletions, so the completion already sees the store without those assets.
  queue->async([completion = std::move(completion), done] {
    completion(done, done ? std::nullopt : std::optional<std::string>("refused"));
  });
}

std::vector<PhotoAsset> PhotoLibrary::assets() {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().assets;
}

std::vector<PhotoAlbum> PhotoLibrary::albums() {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().albums;
}

void PhotoLibrary::requestAuthorization(std::function<void(PhotoAuthorization)> done) {
  PhotoAuthorization status;
  {
    auto& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Only an undetermined status counts as a request and takes the answer. If that answer is
    // itself NotDetermined, the next call asks again.
    if (s.status == PhotoAuthorization::NotDetermined) {
      ++s.authorizationRequests;
      s.status = s.answer;
    }
    status = s.status;
  }
  // Reports the status captured at the call, even if it changes before the completion runs.
  later([done = std::move(done), status] {
    if (done) done(status);
  });
}

std::vector<PhotoCollection> PhotoLibrary::fetchCollections() const {
  auto& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::vector<PhotoCollection> out;
  // The camera roll is built from the whole asset list, videos included, and is present even when
  // there are no assets.
  PhotoCollection roll{kCameraRollId, kCameraRollName, PhotoCollectionKind::CameraRoll,
                       static_cast<int64_t>(s.assets.size()),
                       s.assets.empty() ? "" : s.assets.back().identifier};
  out.push_back(std::move(roll));
  auto add = [&](const std::vector<PhotoAlbum>& list, PhotoCollectionKind kind) {
    for (const auto& album : list) {
      // Counts assets that still exist rather than stored URLs. The list is oldest first, so its
      // last entry is the poster.
      auto ids = identifiersLocked(s, album);
      out.push_back({album.id, album.name, kind, static_cast<int64_t>(ids.size()),
                     ids.empty() ? "" : ids.back()});
    }
  };
  add(s.smartAlbums, PhotoCollectionKind::SmartAlbum);
  add(s.albums, PhotoCollectionKind::UserAlbum);
  add(s.streams, PhotoCollectionKind::PhotoStream);
  return out;
}

std::vector<std::string> PhotoLibrary::assetIdentifiers(const std::string& collectionId) const {
  auto& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::vector<std::string> ids;
  if (collectionId == kCameraRollId) {
    ids.reserve(s.assets.size());
    for (const auto& a : s.assets) ids.push_back(a.identifier);
  } else if (const PhotoAlbum* album = albumLocked(s, collectionId)) {
    ids = identifiersLocked(s, *album);
  }
  // Both branches fill the list oldest first; callers expect the newest first.
  std::reverse(ids.begin(), ids.end());
  return ids;
}

std::vector<PhotoAssetInfo> PhotoLibrary::assetInfos(const std::string& collectionId) const {
  auto& s = store();
  std::vector<PhotoAssetInfo> out;
  std::lock_guard<std::mutex> lock(s.mutex);
  // A video's duration is parsed from its bytes on each call; bytes that do not parse leave it
  // nullopt.
  auto add = [&](const PhotoAsset& a) {
    PhotoAssetInfo info{a.identifier, a.video, a.livePhoto, std::nullopt, a.creationDate};
    if (a.video)
      if (auto movie = MovieFile::fromData(std::string(a.data.begin(), a.data.end())))
        info.duration = movie->duration;
    out.push_back(std::move(info));
  };
  if (collectionId == kCameraRollId) {
    out.reserve(s.assets.size());
    for (auto it = s.assets.rbegin(); it != s.assets.rend(); ++it) add(*it);
  } else if (const PhotoAlbum* album = albumLocked(s, collectionId)) {
    for (auto it = album->assetURLs.rbegin(); it != album->assetURLs.rend(); ++it)
      if (const PhotoAsset* a = assetByURLLocked(s, *it)) add(*a);
  }
  return out;
}

std::optional<PhotoAsset> PhotoLibrary::assetWithIdentifier(const std::string& identifier) {
  std::lock_guard<std::mutex> lock(store().mutex);
  const PhotoAsset* a = assetLocked(store(), identifier);
  if (!a) return std::nullopt;
  return *a;
}

std::shared_ptr<ui::Image> PhotoLibrary::posterImage(const std::string& collectionId,
                                                     double side) const {
  Data data;
  {
    auto& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The newest asset alone, found without listing the collection.
    const PhotoAsset* a = nullptr;
    if (collectionId == kCameraRollId) {
      if (!s.assets.empty()) a = &s.assets.back();
    } else if (const PhotoAlbum* album = albumLocked(s, collectionId)) {
      // Walks back from the newest URL and stops at the first asset that still exists.
      for (auto it = album->assetURLs.rbegin(); !a && it != album->assetURLs.rend(); ++it)
        a = assetByURLLocked(s, *it);
    }
    // A video as the newest asset gives no poster; the search does not go on to an older picture.
    if (!a || a->video) return nullptr;
    data = a->data;
  }
  return imageAtSize(data, {side, side}, ImageContentMode::AspectFill);
}

// Everything the answer depends on is copied under the lock at the time of the call, so deleting
// or rescripting the asset later does not change a pending answer.
void PhotoLibrary::requestImage(const std::string& identifier, ui::Size targetSize,
                                const ImageRequestOptions& options,
                                std::function<void(std::shared_ptr<ui::Image>)> done) {
  auto& s = store();
  Data data;
  bool found = false, quick = false, full = false;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Recorded before the lookup, so requests for unknown assets and videos show up in
    // imageRequests too.
    s.requests.push_back({identifier, targetSize, options});
    if (const PhotoAsset* a = assetLocked(s, identifier); a && !a->video) {
      found = true;
      data = a->data;
      quick = a->quickThumbnail;
      full = a->fullSizeAvailable && (!a->inCloud || options.networkAccessAllowed);
    }
  }
  const bool fullSize =
      options.synchronous || options.deliveryMode == ImageDeliveryMode::HighQualityFormat;
  // Only synchronous and high-quality requests need the full-size image. For a cloud asset with
  // network access off, a high-quality request gets nullptr, while a fast-format one still gets
  // its image.
  const bool gives = found && (!fullSize || full);
  // These answers run on the calling thread, without the mutex, and are not affected by a hold. An
  // opportunistic request for an asset without a quick thumbnail falls through and is answered
  // later.
  if (options.synchronous ||
      (options.deliveryMode == ImageDeliveryMode::Opportunistic && found && quick)) {
    if (done) done(gives ? imageAtSize(data, targetSize, options.contentMode) : nullptr);
    return;
  }
  std::function<void()> answer = [done = std::move(done), data = std::move(data), gives, targetSize,
                                  mode = options.contentMode] {
    if (done) done(gives ? imageAtSize(data, targetSize, mode) : nullptr);
  };
  {
    // Checking `holding` and storing the answer form one locked step, so a hold ending on another
    // thread cannot leave the answer behind in `held`.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.holding) {
      s.held.push_back(std::move(answer));
      return;
    }
  }
  later(std::move(answer));
}

std::string PhotoLibrary::seedAsset(const Data& encoded, std::optional<double> creationDate) {
  std::lock_guard<std::mutex> lock(store().mutex);
  auto& asset = addAssetLocked(store(), encoded, false, 0);
  // Changes the date only. The asset still sits last in the store, so the camera roll lists it as
  // newest even with an old date.
  if (creationDate) asset.creationDate = *creationDate;
  return asset.identifier;
}

// Before first use this stores the seed, replacing one registered earlier; afterwards the assets
// are added right away. It goes through bareStore() because `store()` would itself count as the
// first use.
void PhotoLibrary::seedAssetsOnFirstUse(std::function<std::vector<Data>()> encode) {
  Store& s = bareStore();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.used) {
      s.firstUseSeed = std::move(encode);
      return;
    }
  }
  // Runs with the mutex released, since seedAsset takes it for each asset.
  for (const auto& data : encode()) seedAsset(data);
}

std::string PhotoLibrary::seedVideoAsset(const Data& movie) {
  std::lock_guard<std::mutex> lock(store().mutex);
  return addAssetLocked(store(), movie, true, 0).identifier;
}

std::string PhotoLibrary::seedLivePhoto(const Data& encoded) {
  std::lock_guard<std::mutex> lock(store().mutex);
  auto& asset = addAssetLocked(store(), encoded, false, 0);
  asset.livePhoto = true;
  return asset.identifier;
}

std::string PhotoLibrary::seedCollection(PhotoCollectionKind kind, const std::string& name,
                                         const std::vector<std::string>& identifiers) {
  auto& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  PhotoAlbum album{"album-" + std::to_string(s.next++), name, {}};
  // Identifiers that match no asset are dropped, so the collection may hold fewer than were given.
  for (const auto& id : identifiers)
    if (const PhotoAsset* a = assetLocked(s, id)) album.assetURLs.push_back(a->url);
  switch (kind) {
    case PhotoCollectionKind::SmartAlbum:
      s.smartAlbums.push_back(album);
      break;
    case PhotoCollectionKind::PhotoStream:
      s.streams.push_back(album);
      break;
    case PhotoCollectionKind::UserAlbum:
    case PhotoCollectionKind::CameraRoll:  // the camera roll holds every asset already
      s.albums.push_back(album);
      break;
  }
  return album.id;
}

// Affects requests made from now on; those already waiting keep what they captured. An unknown
// identifier is ignored.
void PhotoLibrary::scriptAsset(const std::string& identifier, bool fullSizeAvailable, bool inCloud,
                               bool quickThumbnail) {
  auto& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.byIdentifier.find(identifier);
  if (it == s.byIdentifier.end()) return;
  PhotoAsset& a = s.assets[it->second];
  a.fullSizeAvailable = fullSizeAvailable;
  a.inCloud = inCloud;
  a.quickThumbnail = quickThumbnail;
}

void PhotoLibrary::setAuthorizationAnswer(PhotoAuthorization answer) {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().answer = answer;
}

int PhotoLibrary::authorizationRequests() {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().authorizationRequests;
}

void PhotoLibrary::holdImageAnswers(bool hold) {
  std::vector<std::function<void()>> released;
  {
    std::lock_guard<std::mutex> lock(store().mutex);
    store().holding = hold;
    // Taken in the same locked step that ends the hold, then posted in request order once the
    // mutex is free.
    if (!hold) released.swap(store().held);
  }
  for (auto& answer : released) later(std::move(answer));
}

// `holding` is left as it is, so later requests go on being held. With A, B, C held, newestFirst
// posts C, B, A.
void PhotoLibrary::releaseHeldImageAnswers(bool newestFirst) {
  std::vector<std::function<void()>> released;
  {
    std::lock_guard<std::mutex> lock(store().mutex);
    released.swap(store().held);
  }
  if (newestFirst) std::reverse(released.begin(), released.end());
  for (auto& answer : released) later(std::move(answer));
}

std::vector<ImageRequestRecord> PhotoLibrary::imageRequests() {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().requests;
}

bool isSourceTypeAvailable(ImageSourceType source) {
  {
    std::lock_guard<std::mutex> lock(store().mutex);
    if (store().unavailableSources.count(source)) return false;
  }
  // A phone without a camera has nothing to take a picture with.
  if (source == ImageSourceType::Camera) {
    // Reached only for a camera that has not been marked unavailable; the other answers may be
    // asked for on any thread. The mutex is already released before the device list is read.
    OS_ASSERT_MAIN_THREAD();
    return !CaptureDevice::all().empty();
  }
  return true;
}

void setSourceTypeAvailable(ImageSourceType source, bool available) {
  std::lock_guard<std::mutex> lock(store().mutex);
  if (available)
    store().unavailableSources.erase(source);
  else
    store().unavailableSources.insert(source);
}

// Replaces any earlier setting for the operation instead of adding to it, and 0 times clears it.
// The name must match the text passed to errorFor: enumerateAlbums, for instance, goes by
// "enumerate".
void PhotoLibrary::failNext(const std::string& operation, int times, const std::string& error) {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().failures[operation] = {times, error};
}

}  // namespace os
