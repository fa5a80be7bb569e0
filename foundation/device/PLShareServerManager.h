#pragma once
// Handing content to the chat service: PLShareServerManager shares a web page, an image or a text
// to the scene its caller chooses; PLWeiChatUtils shares an image, a Base64 image or a web page to
// a chat (type 1) or the timeline (type 2) and fits a thumbnail under the service's size limit.
// Fire and forget: nothing of the chat service's answer comes back. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/net/PLObject.h"
#include "platform/os/Value.h"
#include "platform/ui/Image.h"

// What a screen shares.
struct PLShareManageModel {
  std::string title;
  std::string descriptionStr;
  os::Data imgThumb;
  std::string webLingkUrl;
  os::Data imgShare;
  std::shared_ptr<ui::Image> shareImg;
  std::string shareText;
};

class PLShareServerManager final : public PLObject {
 public:
  enum ShareKind : uint64_t { WebPage = 0, Image = 1, Text = 2 };
  // Kinds 0 to 2; any other sends nothing. The state callback is neither kept nor called.
  void share(uint64_t kind, int64_t scene, const PLShareManageModel& parameters,
             const std::function<void(int)>& onstateChanged = {});
  void reciveShareResult(int result) { (void)result; }
};

class PLWeiChatUtils final {
 public:
  // Thumbnails stay under 31 KiB.
  static constexpr uint64_t kThumbLimit = 31744;

  static void shareImage(const ui::Image& image, int32_t type);
  // The text after its first 22 characters, decoded as Base64 ignoring other characters.
  static void shareBase64StrImage(const std::string& text, int32_t type);
  // Nothing for an empty address; the bundle image "shareImg" when `imageName` is empty.
  static void shareNetURL(const std::string& url, const std::string& title, const std::string& dec,
                          int32_t type, const std::string& imageName);
  // An image whose JPEG fits `maxBytes` as closely as a quality search and then scaling get.
  static std::shared_ptr<ui::Image> compressImage(const std::shared_ptr<ui::Image>& image,
                                                  uint64_t maxBytes);

 private:
  // The image and the JPEG bytes the search ended with.
  static std::pair<std::shared_ptr<ui::Image>, os::Data> compressed(
      const std::shared_ptr<ui::Image>& image, uint64_t maxBytes);
};
