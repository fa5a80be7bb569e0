/*
 * Fills image views with photos and video thumbnails from local files, the image cache or the
 * object store. A call that sets a picture takes a new ticket for its view, and slower results
 * return through Ticket::show, which drops them once the view has a newer request. A stored video
 * takes an extra step: signVideo obtains a link and caches it, then a frame is cut from the movie
 * behind that link. The request counts belong to the main thread, while the link cache has its own
 * lock.
 */
#include "online_check/PLImageView.h"

#include <cstdint>
#include <future>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "online_check/PLMaterialFileURL.h"
#include "platform/device/MovieFile.h"
#include "platform/device/RemoteImageLoader.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/UrlSession.h"

namespace {

constexpr const char* kPlaceholderName = "占位图";
constexpr const char* kThumbnailStyle = "style/thumbnail";
constexpr double kThumbnailTime = 1.0;

// The latest request of each image view (main thread): a result is shown only while its request
// is still the view's latest.
struct ImageViewRequests {
  // The pointer serves only as a key and is not dereferenced. Ticket::current locks its weak
  // pointer before the lookup, so an old ticket cannot match a later view at the same address.
  std::map<const ui::ImageView*, std::uint64_t> latest;
};

// Ties a pending result to one request without keeping the view alive. If a view asks for picture
// A as request 1 and then for B as request 2, A's late result finds 2 as the latest and is
// dropped.
struct Ticket {
  std::weak_ptr<ui::ImageView> view;
  std::uint64_t request = 0;

  bool current() const {
    auto shown = view.lock();
    if (!shown) return false;
    auto& latest = os::Singleton<ImageViewRequests>::get().latest;
    auto it = latest.find(shown.get());
    return it != latest.end() && it->second == request;
  }
  // Shows the image on the main queue while this request is the view's latest.
  void show(ui::ImagePtr image) const {
    // The check runs inside the queued block, since a newer request may arrive before the block
    // does, and the counts may be read only on the main thread.
    os::MainQueue::async([ticket = *this, image = std::move(image)] {
      if (auto view = ticket.view.lock(); view && ticket.current()) view->setImage(image);
    });
  }
};

Ticket newRequest(const std::shared_ptr<ui::ImageView>& view) {
  auto& latest = os::Singleton<ImageViewRequests>::get().latest;
  // A view without an entry starts from 0, so its first request is number 1.
  return {view, ++latest[view.get()]};
}

ui::ImagePtr placeholderPicture() {
  return ui::Image::named(kPlaceholderName);
}

std::string fileAddress(const std::string& path) {
  return "file://" + path;
}

std::string errorText(const std::optional<PLOSSError>& error) {
  return error ? error->message : std::string();
}

// The signed link of `key` goes into the address cache; `then` gets it.
void signVideo(const std::string& key, const char* operation,
               std::function<void(const std::string& url)> then) {
  // The callbacks copy `key` and `then` because they can run after this function has returned.
  // `operation` only labels the log line of a failed token request.
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [key, then](std::shared_ptr<PLOSSManager> manager) {
        if (!manager) return;
        manager->asyncGetVidioWithKey(
            key,
            [key, then](const std::optional<std::string>& url, const std::string&,
                        const std::optional<os::Value>&, const std::optional<PLOSSError>& error) {
              // Without a link `then` is not run, so the view keeps the picture it already shows.
              if (!url) {
                os::logDebug("%@", errorText(error));
                return;
              }
              PLOSSVideoURLCache().setObject(*url, key);
              if (then) then(*url);
            });
      },
      [operation](const std::optional<std::string>& message) {
        os::logDebug("%@ %@", operation, message.value_or(""));
      });
}

void thumbnail(const Ticket& ticket, const std::string& url) {
  // Getting the frame may wait for a whole download, so it stays off the main thread. If it fails,
  // the placeholder picture is what gets shown.
  os::DispatchQueue::global()->async([ticket, url] { ticket.show(PLVideoThumbnailImage(url)); });
}

void storedImage(const Ticket& ticket, const std::string& key, bool isVideo,
                 const ui::ImagePtr& placeholder) {
  auto view = ticket.view.lock();
  if (!view) return;
  // A cached picture is set directly and ends the work: no placeholder, no token request.
  if (auto cached = os::RemoteImageLoader::shared().imageForKey(key)) {
    view->setImage(cached);
    return;
  }
  view->setImage(placeholder);
  if (isVideo) {
    signVideo(key, "pl_setOSSImage(with:isVideo:placeHolder:)",
              [ticket](const std::string& url) { thumbnail(ticket, url); });
    return;
  }
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [ticket, key](std::shared_ptr<PLOSSManager> manager) {
        if (!manager) return;
        manager->asyncGetObjectWithKey(
            key, kThumbnailStyle,
            [ticket, key](const std::optional<os::Data>& data,
                          const std::optional<std::string>& reportedKey,
                          const std::optional<PLOSSError>& error) {
              auto image = data ? ui::Image::fromData(*data) : nullptr;
              // This covers both a failed download and data that is not a picture; the placeholder
              // set earlier then stays.
              if (!image) {
                os::logDebug("%@", error ? error->message : "Download oss image failed");
                return;
              }
              ticket.show(image);
              // The key reported with the answer is preferred, and the requested one is used when
              // none is reported.
              os::RemoteImageLoader::shared().storeImage(image, reportedKey.value_or(key));
            });
      },
      [](const std::optional<std::string>& message) {
        os::logDebug("pl_setOSSImage(with:isVideo:placeHolder:) %@", message.value_or(""));
      });
}

void localPicture(const Ticket& ticket, const std::string& path) {
  const std::string key = fileAddress(path);
  if (auto cached = os::RemoteImageLoader::shared().imageForKey(key)) {
    if (auto view = ticket.view.lock()) view->setImage(cached);
    return;
  }
  if (auto view = ticket.view.lock()) view->setImage(placeholderPicture());
  os::DispatchQueue::global()->async([ticket, path, key] {
    auto image = ui::Image::fromFile(path);
    // An unreadable file is not cached, so the placeholder stays and a later request reads the
    // file again.
    if (!image) return;
    os::RemoteImageLoader::shared().storeImage(image, key);
    ticket.show(image);
  });
}

// The movie at a "file://" address or a link, read whole.
std::optional<os::MovieFile> readMovie(const std::string& url) {
  if (url.rfind("file://", 0) == 0) return os::MovieFile::fromFile(url);
  // The promise is shared so that the completion can still fulfil it from another thread; the
  // future turns the asynchronous download into a plain return value.
  auto body = std::make_shared<std::promise<std::optional<std::string>>>();
  auto answer = body->get_future();
  os::UrlRequest request;
  request.url = url;
  os::UrlSession::shared().start(
      std::move(request), os::UrlSession::Completion([body](os::UrlResult result) {
        // Only status 200 counts as a movie; any other status or an error yields nothing.
        const bool ok = !result.error && result.response && result.response->statusCode == 200;
        body->set_value(ok ? std::optional<std::string>(result.body) : std::nullopt);
      }));
  // Blocks the calling thread until the download ends, so this must not run on the main thread.
  auto bytes = answer.get();
  if (!bytes) return std::nullopt;
  return os::MovieFile::fromData(*bytes);
}

}  // namespace

std::optional<std::string> PLOSSVideoURLCacheStore::objectForKey(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = urls_.find(key);
  if (it == urls_.end()) return std::nullopt;
  // Returns a copy, so the caller holds nothing that a later change to the map could invalidate.
  return it->second;
}

void PLOSSVideoURLCacheStore::setObject(const std::string& url, const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A newer link for the same key replaces the earlier one.
  urls_[key] = url;
}

void PLOSSVideoURLCacheStore::removeAllObjects() {
  std::lock_guard<std::mutex> lock(mutex_);
  urls_.clear();
}

PLOSSVideoURLCacheStore& PLOSSVideoURLCache() {
  return os::Singleton<PLOSSVideoURLCacheStore>::get();
}

ui::ImagePtr PLVideoThumbnailImage(const std::string& url) {
  auto& cache = os::RemoteImageLoader::shared();
  // The address is both the source and the cache key, so a repeated call with the same address
  // skips reading the movie.
  if (auto cached = cache.imageForKey(url)) return cached;
  auto movie = readMovie(url);
  auto frame = movie ? movie->imageAt(kThumbnailTime) : nullptr;
  // The placeholder is returned but not cached, so the next call tries the movie again.
  if (!frame) return placeholderPicture();
  cache.storeImage(frame, url);
  return frame;
}

namespace PLImageView {

void pl_setMaterialImage(const std::shared_ptr<ui::ImageView>& view,
                         const PLInspectMaterialModel& material, const ui::ImagePtr& placeholder) {
  if (!view) return;
  const Ticket ticket = newRequest(view);
  view->setImage(placeholder);
  const auto path = PLMaterialFileURL(material.localUrl);
  // A file on disk wins over the stored object. With neither, the view is left with the caller's
  // placeholder.
  const bool local = path && PLSingleton::shareInstance().fileExistAtPath(*path);
  const std::string stored = material.materialsUrl.value_or("");
  // Type 1 takes the video path; any other value is treated as a photo.
  if (material.materialsType == 1) {
    if (local) {
      thumbnail(ticket, fileAddress(*path));
    } else if (!stored.empty()) {
      storedImage(ticket, stored, true, placeholderPicture());
      // storedImage asks for no link when it finds the picture in the cache, so the link is
      // fetched here if the address cache lacks it.
      if (!PLOSSVideoURLCache().objectForKey(stored)) getAndCacheVideoUrl(view, stored);
    }
    return;
  }
  if (local) {
    localPicture(ticket, *path);
  } else if (!stored.empty()) {
    storedImage(ticket, stored, false, placeholderPicture());
  }
}

void pl_setOSSImage(const std::shared_ptr<ui::ImageView>& view, const std::string& key,
                    std::optional<bool> isVideo, ui::ImagePtr placeHolder) {
  if (!view) return;
  // An unset `isVideo` means a photo, and a null placeholder is replaced by the standard one.
  storedImage(newRequest(view), key, isVideo.value_or(false),
              placeHolder ? placeHolder : placeholderPicture());
}

void getAndCacheVideoUrl(const std::shared_ptr<ui::ImageView>&, const std::string& key) {
  // No follow-up is passed, so the link only lands in the address cache and no picture changes.
  signVideo(key, "getAndCacheVideoUrl(for:)", nullptr);
}

void pl_setVideoThumbnail(const std::shared_ptr<ui::ImageView>& view, const std::string& url) {
  if (!view) return;
  // No placeholder is set here: the view keeps its present picture until the frame is ready.
  thumbnail(newRequest(view), url);
}

}  // namespace PLImageView
