#include "platform/device/PhotoLibrary.h"

#include <algorithm>
#include <mutex>

#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

namespace {

struct Store {
  std::mutex mutex;
  PhotoAuthorization status = PhotoAuthorization::Authorized;
  std::vector<PhotoAsset> assets;
  std::vector<PhotoAlbum> albums;
  int next = 1;
  std::map<std::string, std::pair<int, std::string>> failures;
};

Store& store() {
  return Singleton<Store>::get();
}

// The error of an operation now: no authorisation, or a failure the test asked for.
std::optional<std::string> errorFor(const std::string& operation) {
  auto& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.status != PhotoAuthorization::Authorized) return "denied";
  auto it = s.failures.find(operation);
  if (it == s.failures.end() || it->second.first <= 0) return std::nullopt;
  --it->second.first;
  return it->second.second;
}

template <typename F>
void later(F f) {
  MainQueue::async(std::move(f));
}

std::string addAssetLocked(Store& s, const Data& data, bool video, int orientation) {
  PhotoAsset asset{"assets-library://asset/" + std::to_string(s.next++), data, video, orientation};
  s.assets.push_back(asset);
  return asset.url;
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

void PhotoLibrary::writeImage(const Data& encoded, int orientation,
                              std::function<void(const std::string&, ErrorText)> done) {
  auto error = errorFor("writeImage");
  std::string url;
  if (!error) {
    std::lock_guard<std::mutex> lock(store().mutex);
    url = addAssetLocked(store(), encoded, false, orientation);
  }
  later([done = std::move(done), url, error] {
    if (done) done(url, error);
  });
}

void PhotoLibrary::writeVideo(const std::string& fileURL,
                              std::function<void(const std::string&, ErrorText)> done) {
  auto error = errorFor("writeVideo");
  std::string path = fileURL.rfind("file://", 0) == 0 ? fileURL.substr(7) : fileURL;
  auto bytes = error ? std::nullopt : fs::readFile(path);
  if (!error && !bytes) error = "no such video";
  std::string url;
  if (!error) {
    std::lock_guard<std::mutex> lock(store().mutex);
    url = addAssetLocked(store(), Data(bytes->begin(), bytes->end()), true, 0);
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
  for (auto& album : s.albums)
    if (known && album.id == albumId) {
      album.assetURLs.push_back(url);
      return true;
    }
  return false;
}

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
  for (auto& album : s.albums) std::erase(album.assetURLs, url);
  return true;
}

std::vector<PhotoAsset> PhotoLibrary::assets() {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().assets;
}

std::vector<PhotoAlbum> PhotoLibrary::albums() {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().albums;
}

void PhotoLibrary::failNext(const std::string& operation, int times, const std::string& error) {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().failures[operation] = {times, error};
}

}  // namespace os
