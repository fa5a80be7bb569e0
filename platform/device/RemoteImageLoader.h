#pragma once
// The remote-image loader and cache: images fetched over os::UrlSession, kept in memory and on
// disk (Library/Caches/remote-images, one file per address, named by a hash of it). A cached image
// is answered without a transfer and without its data (as a cache answers); a fetched one with its
// data. Image requests carry no credential, so they may use plain HTTP.
//
// Images may also be stored under keys of the caller's own (an object key, a movie's address) and
// looked up again; those keys share the one cache with the addresses.
//
// Main thread: loadImage() and its completion (always on the main queue, never inside
// loadImage()); the look-ups, the stores and the clearing may be called from any thread. Reset
// with the process.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/os/UrlSession.h"
#include "platform/os/Value.h"
#include "platform/ui/Image.h"

namespace os {

class RemoteImageLoader final {
 public:
  static RemoteImageLoader& shared();

  // A running load; cancelling it before it ends means its completion is never called.
  class Operation final {
   public:
    void cancel();
    bool isCancelled() const { return cancelled_; }

   private:
    friend class RemoteImageLoader;
    bool cancelled_ = false;
    std::optional<UrlSession::TaskId> task_;
  };

  // The image (nullptr when the data holds no still image the platform decodes: a GIF, say), the
  // data received (empty when the answer came from a cache), the error, and whether loading ended.
  using Completion = std::function<void(const std::shared_ptr<ui::Image>& image, const Data& data,
                                        const std::optional<UrlError>& error, bool finished)>;

  // Fails with BadURL for an address that is not http(s), with BadServerResponse for an answer
  // that is not 2xx or is empty. Data that is neither a decodable image nor a GIF fails too and is
  // not cached.
  std::shared_ptr<Operation> loadImage(const std::string& url, Completion completion);

  // The data stored on disk for an address.
  std::optional<Data> cachedData(const std::string& url) const;
  std::string cachePath(const std::string& url) const;
  void clearMemory();

  // The image cached under `key`, from memory or from disk; nullptr when there is none.
  std::shared_ptr<ui::Image> imageForKey(const std::string& key);
  // Keeps the image under `key` in memory and on disk (as PNG).
  void storeImage(const std::shared_ptr<ui::Image>& image, const std::string& key);
  // Empties the cache, memory and disk.
  void clearAll();

 private:
  void finish(const std::string& url, const std::shared_ptr<Operation>& op, Completion completion,
              const UrlResult& result);

  mutable std::mutex mutex_;  // guards the two maps below
  std::map<std::string, std::shared_ptr<ui::Image>> memory_;
  std::map<std::string, bool> memoryGif_;  // addresses whose cached data is a GIF (no image)
};

}  // namespace os
