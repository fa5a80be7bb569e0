#include "app/host/PageImages.h"

#include <png.h>

#include <cstdio>
#include <cstring>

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

// PNG with less compression than the image's own encoding: the page asks for a picture as soon as
// a screen shows it, over the loopback, so encoding time counts and size little. Same pixels.
std::string fastPng(const ui::Image& image) {
  if (image.pixelWidth() == 0 || image.pixelHeight() == 0) return {};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.pixelWidth());
  png.height = static_cast<png_uint_32>(image.pixelHeight());
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels().data(), 0, nullptr))
    return {};
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels().data(), 0, nullptr))
    return {};
  out.resize(size);
  return out;
}

}  // namespace

std::string PageImages::add(const ui::Image& image) {
  char id[24];
  std::snprintf(id, sizeof id, "p%016llx", static_cast<unsigned long long>(fingerprint(image)));
  std::lock_guard<std::mutex> lock(mutex_);
  auto [it, isNew] = entries_.try_emplace(id);
  if (isNew) it->second.png = fastPng(image);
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
