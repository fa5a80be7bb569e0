/*
 * Answers an image request from memory, then disk, then the network, and puts what it finds into
 * the faster stores on the way. A network result passes through finish(), which checks, decodes
 * and caches it. Memory is two maps under one mutex, one for decoded images and one marking GIFs,
 * while files are read and written outside the lock. The caller and the pending closures share one
 * Operation, whose cancelled flag is checked just before an answer is given.
 */
#include "platform/device/RemoteImageLoader.h"

#include <cstdio>

#include "platform/device/AnimatedImage.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"

namespace os {

namespace {

// FNV-1a, 64 bits: a stable file name per address (the address itself may hold anything).
std::string hashName(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Sixteen hex digits and the terminator; zero padding gives each name the same length.
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

bool isHttpAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

void RemoteImageLoader::Operation::cancel() {
  OS_ASSERT_MAIN_THREAD();
  if (cancelled_) return;
  // Set before the task is cancelled, so an answer already queued finds the flag. Cache answers
  // have no task, and the flag alone holds them back.
  cancelled_ = true;
  if (task_) UrlSession::shared().cancel(*task_);
}

RemoteImageLoader& RemoteImageLoader::shared() {
  return Singleton<RemoteImageLoader>::get();
}

std::string RemoteImageLoader::cachePath(const std::string& url) const {
  return fs::join(fs::join(Sandbox::caches(), "remote-images"), hashName(url));
}

std::optional<Data> RemoteImageLoader::cachedData(const std::string& url) const {
  auto bytes = fs::readFile(cachePath(url));
  if (!bytes) return std::nullopt;
  return Data(bytes->begin(), bytes->end());
}

void RemoteImageLoader::clearMemory() {
  std::lock_guard<std::mutex> lock(mutex_);
  memory_.clear();
  memoryGif_.clear();
}

std::shared_ptr<ui::Image> RemoteImageLoader::imageForKey(const std::string& key) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = memory_.find(key); it != memory_.end()) return it->second;
  }
  // Reading and decoding run unlocked, so two threads may both decode the same key; the later
  // one's image stays in memory.
  auto data = cachedData(key);
  auto image = data ? ui::Image::fromData(*data) : nullptr;
  if (image) {
    std::lock_guard<std::mutex> lock(mutex_);
    memory_[key] = image;
  }
  return image;
}

void RemoteImageLoader::storeImage(const std::shared_ptr<ui::Image>& image,
                                   const std::string& key) {
  if (!image) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    memory_[key] = image;
    // The key now holds a still image, so an older GIF mark must not remain.
    memoryGif_.erase(key);
  }
  const auto png = image->pngData();
  // The directory may not exist yet, or clearAll() may have removed it.
  fs::createDirectories(fs::parent(cachePath(key)));
  fs::writeFileAtomically(cachePath(key),
                          std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

void RemoteImageLoader::clearAll() {
  clearMemory();
  fs::removeItem(fs::join(Sandbox::caches(), "remote-images"));
}

std::shared_ptr<RemoteImageLoader::Operation> RemoteImageLoader::loadImage(const std::string& url,
                                                                           Completion completion) {
  OS_ASSERT_MAIN_THREAD();
  auto op = std::make_shared<Operation>();
  auto deliver = [op, completion](std::shared_ptr<ui::Image> image, Data data,
                                  std::optional<UrlError> error) {
    // The flag is tested when the block runs, not when it is queued, so cancelling right after
    // loadImage() returns still silences the completion.
    MainQueue::async([op, completion, image, data = std::move(data), error] {
      if (!op->isCancelled() && completion) completion(image, data, error, true);
    });
  };
  if (!isHttpAddress(url)) {
    deliver(nullptr, {}, makeUrlError(UrlErrorCode::BadURL));
    return op;
  }
  // Memory, then disk: answered without data.
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A GIF mark without an image answers with a null image and no error; the caller gets the
    // bytes from cachedData(). Calling deliver under the lock works because it only queues the
    // completion.
    if (auto it = memory_.find(url); it != memory_.end() || memoryGif_.count(url)) {
      deliver(it != memory_.end() ? it->second : nullptr, {}, std::nullopt);
      return op;
    }
  }
  // A file that is neither an image nor a GIF is passed over, and a successful transfer then
  // overwrites it.
  if (auto data = cachedData(url)) {
    auto image = ui::Image::fromData(*data);
    if (image || AnimatedImage::isGIF(*data)) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (image)
        memory_[url] = image;
      else
        memoryGif_[url] = true;
      deliver(image, {}, std::nullopt);
      return op;
    }
  }
  UrlRequest request;
  request.url = url;
  request.allowsPlainHTTP = true;  // nothing private goes with an image request
  // The result hops to the main queue before finish(), so finish() cannot run until this method
  // has stored task_ and returned.
  op->task_ = UrlSession::shared().start(
      std::move(request), UrlSession::Completion([url, op, completion](UrlResult result) mutable {
        MainQueue::async([url, op, completion, result = std::move(result)] {
          RemoteImageLoader::shared().finish(url, op, completion, result);
        });
      }));
  return op;
}

void RemoteImageLoader::finish(const std::string& url, const std::shared_ptr<Operation>& op,
                               Completion completion, const UrlResult& result) {
  if (op->isCancelled()) return;
  Data data(result.body.begin(), result.body.end());
  std::optional<UrlError> error = result.error;
  std::shared_ptr<ui::Image> image;
  if (!error) {
    // A missing response counts as status 0 and so fails the range check. A 204 with no body fails
    // as well, through the empty data.
    const int status = result.response ? result.response->statusCode : 0;
    if (status < 200 || status > 299 || data.empty()) {
      error = makeUrlError(UrlErrorCode::BadServerResponse);
    } else {
      image = ui::Image::fromData(data);
      const bool gif = !image && AnimatedImage::fromGIFData(data) != nullptr;
      if (!image && !gif) {
        error = makeUrlError(UrlErrorCode::BadServerResponse);
        error->localizedDescription = "The image data could not be decoded.";
      } else {
        {
          std::lock_guard<std::mutex> lock(mutex_);
          if (image)
            memory_[url] = image;
          else
            memoryGif_[url] = true;
        }
        fs::createDirectories(fs::parent(cachePath(url)));
        // The received bytes are stored as they came, unlike the PNG of storeImage(), so a GIF
        // keeps its frames on disk.
        fs::writeFileAtomically(cachePath(url), result.body);
      }
    }
  }
  // On failure the body is withheld, even if one was received.
  if (completion) completion(image, error ? Data() : data, error, true);
}

}  // namespace os
