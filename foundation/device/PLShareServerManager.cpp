/*
 * Sends text, images and web pages to the chat client. share picks the content from a model by its
 * kind, while the PLWeiChatUtils functions start from a picture, a Base64 string or an address.
 * Pages and pictures go through sendMedia, which fills one request and sends it; text builds its
 * own. compressed supplies thumbnails by lowering the JPEG quality first and shrinking the picture
 * only if that is not enough.
 */
#include "foundation/device/PLShareServerManager.h"

#include <cmath>

#include "foundation/media/PLImage.h"
#include "platform/device/ChatClient.h"
#include "platform/os/MainQueue.h"

namespace {

int64_t sceneOf(int32_t type) {
  // Type 2 maps to scene 1 and every other value to 0, so an unknown type is not rejected.
  return type == 2 ? 1 : 0;
}

os::Data decodeBase64Lenient(const std::string& text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  os::Data out;
  unsigned buffer = 0;
  int bits = 0;
  // Each character adds 6 bits, and a byte leaves as soon as 8 are there. "TWE=" gives 77 after
  // the W with 4 bits kept, then 97 after the E; the last 2 bits are dropped and the "=" is
  // skipped.
  for (char c : text) {
    const int v = value(c);
    if (v < 0) continue;  // outside the alphabet, padding included
    buffer = (buffer << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  return out;
}

// A page comes with an address and empty image data, a picture with image data and no address.
void sendMedia(int64_t scene, const std::string& title, const std::string& description,
               const os::Data& thumb, const os::Data& image,
               const std::optional<std::string>& url) {
  os::ChatShareRequest request;
  request.scene = scene;
  request.title = title;
  request.description = description;
  request.thumbData = thumb;
  request.imageData = image;
  request.webpageUrl = url;
  os::ChatClient::shared().sendRequest(request);
}

}  // namespace

void PLShareServerManager::share(uint64_t kind, int64_t scene, const PLShareManageModel& p,
                                 const std::function<void(int)>&) {
  OS_ASSERT_MAIN_THREAD();
  switch (kind) {
    case WebPage:
      sendMedia(scene, p.title, p.descriptionStr, p.shareImg ? p.shareImg->pngData() : os::Data(),
                {}, p.webLingkUrl);
      break;
    case Image:
      sendMedia(scene, p.title, p.descriptionStr, p.imgThumb, p.imgShare, std::nullopt);
      break;
    case Text: {
      os::ChatShareRequest request;
      request.scene = scene;
      request.bText = true;
      request.text = p.shareText;
      os::ChatClient::shared().sendRequest(request);
      break;
    }
    default:
      // Other kinds send nothing.
      break;
  }
}

void PLWeiChatUtils::shareImage(const ui::Image& image, int32_t type) {
  OS_ASSERT_MAIN_THREAD();
  // The thumbnail goes as the JPEG the size search ended with.
  auto thumb = compressed(std::make_shared<ui::Image>(image), kThumbLimit);
  // The full picture is encoded at quality 0.5 with no size limit; only the thumbnail is held to
  // one.
  sendMedia(sceneOf(type), "", "", thumb.second, PLImage::jpegData(image, 0.5), std::nullopt);
}

void PLWeiChatUtils::shareBase64StrImage(const std::string& text, int32_t type) {
  OS_ASSERT_MAIN_THREAD();
  os::Data data;
  // The first 22 characters are cut off unread, so the text must carry a prefix of exactly that
  // length. Text of 22 characters or fewer leaves no data, and the request still goes out.
  if (!text.empty()) data = decodeBase64Lenient(text.size() > 22 ? text.substr(22) : std::string());
  sendMedia(sceneOf(type), "", "", data, data, std::nullopt);
}

void PLWeiChatUtils::shareNetURL(const std::string& url, const std::string& title,
                                 const std::string& dec, int32_t type,
                                 const std::string& imageName) {
  OS_ASSERT_MAIN_THREAD();
  if (url.empty()) return;
  auto thumb = ui::Image::named(imageName.empty() ? "shareImg" : imageName);
  // A picture name that finds nothing does not stop the share; the page goes out with an empty
  // thumbnail.
  sendMedia(sceneOf(type), title, dec, thumb ? thumb->pngData() : os::Data(), {}, url);
}

std::shared_ptr<ui::Image> PLWeiChatUtils::compressImage(const std::shared_ptr<ui::Image>& image,
                                                         uint64_t maxBytes) {
  OS_ASSERT_MAIN_THREAD();
  // Only the picture is returned. Encoding it again may give another size, which is why shareImage
  // takes the bytes of the pair instead.
  return compressed(image, maxBytes).first;
}

std::pair<std::shared_ptr<ui::Image>, os::Data> PLWeiChatUtils::compressed(
    const std::shared_ptr<ui::Image>& image, uint64_t maxBytes) {
  if (!image) return {nullptr, {}};
  const double limit = static_cast<double>(maxBytes);
  os::Data data = PLImage::jpegData(*image, 1.0);
  // Strictly below the limit the original comes back untouched; a size equal to it goes on to the
  // search.
  if (static_cast<double>(data.size()) < limit) return {image, data};
  double low = 0, high = 1, q = 1;
  // Halves the quality range up to six times, looking for a size between 90 and 100 percent of the
  // limit. With a limit of 100, a size of 60 at quality 0.5 raises it to 0.75, and 95 there ends
  // the search. The last attempt is kept even if it is too large.
  for (int pass = 0; pass < 6; ++pass) {
    q = (low + high) / 2;
    data = PLImage::jpegData(*image, q);
    if (static_cast<double>(data.size()) < limit * 0.9)
      low = q;
    else if (static_cast<double>(data.size()) <= limit)
      break;
    else
      high = q;
  }
  auto result = ui::Image::fromData(data);
  while (result && !data.empty() && static_cast<double>(data.size()) > limit) {
    const size_t before = data.size();
    // Bytes grow roughly with the area, so each side shrinks by the square root: 100 bytes against
    // a limit of 25 gives 0.5, and 400 by 200 becomes 200 by 100.
    const float ratio = std::sqrt(static_cast<float>(limit / static_cast<double>(data.size())));
    const ui::Size s = result->size();
    result = PLImage::redraw(*result, {std::floor(s.width * ratio), std::floor(s.height * ratio)},
                             result->scale());
    data = PLImage::jpegData(*result, q);
    // Also stops when a pass leaves the byte count as it was, which could otherwise repeat
    // forever; the data may then still exceed the limit.
    if (static_cast<double>(data.size()) <= limit || data.size() == before) break;
  }
  return {result, data};
}
