#pragma once
// The pictures the page shows (image views, layer contents, drawn controls), kept as PNG by an
// id made from their pixels, so an unchanged picture keeps its address and the browser's cache.
// Pictures that no tree has used for a while are dropped. add() and sweep() run on the main
// thread; png() may be called from any thread (the page server's).
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ui/Image.h"

class PageImages final {
 public:
  PageImages() = default;
  PageImages(const PageImages&) = delete;
  PageImages& operator=(const PageImages&) = delete;

  // The id of the picture ("p" and hex digits), encoding it the first time it is seen.
  std::string add(const ui::Image& image);
  // The id of a PNG file's own bytes, kept as they are: a resource's picture needs no drawing,
  // nor encoding.
  std::string addFile(const os::Data& png);
  // Marks a picture already kept as used by this tree, as add() does; false when it was dropped.
  bool touch(const std::string& id);
  // The PNG bytes of an id, nullopt when unknown or dropped.
  std::optional<std::string> png(const std::string& id) const;
  // Ends one tree: pictures unused in the last `keep` trees are dropped.
  void sweep(int keep = 30);
  size_t size() const;

 private:
  std::string use(std::uint64_t fingerprint, const std::function<std::string()>& encode);
  struct Entry {
    std::string png;
    std::uint64_t lastUsed = 0;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;
  std::uint64_t generation_ = 0;
};
