#include "app/host/PageImages.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// FNV-1a over the size and the pixels, eight bytes at a time (a byte at a time cost as much as
// encoding the picture): collisions would only show a wrong picture on the page.
std::uint64_t fingerprint(const ui::Image& image) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t word) {
    h ^= word;
    h *= 1099511628211ull;
  };
  mix(static_cast<std::uint64_t>(image.pixelWidth()) << 32 |
      static_cast<std::uint32_t>(image.pixelHeight()));
  const std::vector<std::uint8_t>& bytes = image.pixels();
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    mix(word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
  mix(tail ^ (static_cast<std::uint64_t>(bytes.size() - i) << 56));
  return h;
}

}  // namespace

std::string PageImages::add(const ui::Image& image) {
  char id[24];
  std::snprintf(id, sizeof id, "p%016llx", static_cast<unsigned long long>(fingerprint(image)));
  std::lock_guard<std::mutex> lock(mutex_);
  auto [it, isNew] = entries_.try_emplace(id);
  if (isNew) {
    // Less compression than the image's own encoding: the page asks for a picture as soon as a
    // screen shows it, over the loopback, so encoding time counts and size little.
    const os::Data png = image.pngData(true);
    it->second.png.assign(png.begin(), png.end());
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
