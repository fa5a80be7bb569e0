#include "app/host/PageImages.h"

#include <cstdio>
#include <cstring>

namespace {

// FNV-1a over a kind, the size and the bytes, eight at a time (a byte at a time cost as much as
// encoding the picture): collisions would only show a wrong picture on the page.
class Fingerprint {
 public:
  void mix(std::uint64_t word) {
    h_ ^= word;
    h_ *= 1099511628211ull;
  }
  void mix(const std::uint8_t* bytes, size_t size) {
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      mix(word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    mix(tail ^ (static_cast<std::uint64_t>(size - i) << 56));
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 1469598103934665603ull;
};

std::uint64_t fingerprint(const ui::Image& image) {
  Fingerprint f;
  f.mix(0);  // pixels
  f.mix(static_cast<std::uint64_t>(image.pixelWidth()) << 32 |
        static_cast<std::uint32_t>(image.pixelHeight()));
  f.mix(image.pixels().data(), image.pixels().size());
  return f.value();
}

std::uint64_t fingerprint(const os::Data& png) {
  Fingerprint f;
  f.mix(1);  // a file's bytes
  f.mix(png.data(), png.size());
  return f.value();
}

}  // namespace

std::string PageImages::add(const ui::Image& image) {
  // Less compression than the image's own encoding: the page asks for a picture as soon as a
  // screen shows it, over the loopback, so encoding time counts and size little.
  return use(fingerprint(image), [&] {
    const os::Data png = image.pngData(true);
    return std::string(png.begin(), png.end());
  });
}

std::string PageImages::addFile(const os::Data& png) {
  return use(fingerprint(png), [&] { return std::string(png.begin(), png.end()); });
}

std::string PageImages::use(std::uint64_t fingerprint, const std::function<std::string()>& encode) {
  char id[24];
  std::snprintf(id, sizeof id, "p%016llx", static_cast<unsigned long long>(fingerprint));
  std::lock_guard<std::mutex> lock(mutex_);
  auto [it, isNew] = entries_.try_emplace(id);
  if (isNew) it->second.png = encode();
  it->second.lastUsed = generation_;
  return id;
}

bool PageImages::touch(const std::string& id) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(id);
  if (it == entries_.end()) return false;
  it->second.lastUsed = generation_;
  return true;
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
