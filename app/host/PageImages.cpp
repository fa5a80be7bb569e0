#include "app/host/PageImages.h"

#include <cstdio>

namespace {

// FNV-1a over the size and the pixels: collisions would only show a wrong picture on the page.
std::uint64_t fingerprint(const ui::Image& image) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint8_t byte) {
    h ^= byte;
    h *= 1099511628211ull;
  };
  for (int v : {image.pixelWidth(), image.pixelHeight()})
    for (int i = 0; i < 4; ++i) mix(static_cast<std::uint8_t>(v >> (8 * i)));
  for (std::uint8_t byte : image.pixels()) mix(byte);
  return h;
}

}  // namespace

std::string PageImages::add(const ui::Image& image) {
  char id[24];
  std::snprintf(id, sizeof id, "p%016llx", static_cast<unsigned long long>(fingerprint(image)));
  std::lock_guard<std::mutex> lock(mutex_);
  auto [it, isNew] = entries_.try_emplace(id);
  if (isNew) {
    os::Data data = image.pngData();
    it->second.png.assign(data.begin(), data.end());
  }
  it->second.lastUsed = generation_;
  return id;
}

std::optional<std::string> PageImages::png(const std::string& id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(id);
  if (it == entries_.end()) return std::nullopt;
  return it->second.png;
}

void PageImages::sweep(int keep) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end();)
    it = generation_ - it->second.lastUsed >= static_cast<std::uint64_t>(keep) ? entries_.erase(it)
                                                                               : std::next(it);
  ++generation_;
}

size_t PageImages::size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.size();
}
