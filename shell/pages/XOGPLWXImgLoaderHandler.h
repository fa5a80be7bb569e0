#pragma once
// The runtime's image loader: every image of a page and every bar icon goes through the remote
// image loader and its cache. An address that begins with "//" is fetched over "http:"; an
// address that ends with "gif" is handed on as an animated image, decoded from the data received
// or, when the answer came from the cache, from the data cached on disk. Main thread.
#include <memory>
#include <string>

#include "platform/device/ScriptImageLoader.h"

class XOGPLWXImgLoaderHandler final : public os::ScriptImageLoader {
 public:
  // The frame and user info are not used.
  std::shared_ptr<os::ScriptImageOperation> downloadImageWithURL(
      const std::string& url, const ui::Rect& imageFrame, const os::Value& userInfo,
      os::ScriptImageCompletion completed) override;
};
