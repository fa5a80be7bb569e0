#pragma once
// The runtime's image-loading handler role: the runtime asks it for every image of a page and
// for bar icons. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/AnimatedImage.h"
#include "platform/os/UrlSession.h"
#include "platform/os/Value.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

namespace os {

// An image as a page gets it: a still image, or an animated one.
struct ScriptImage {
  std::shared_ptr<ui::Image> still;
  std::shared_ptr<AnimatedImage> animated;
  bool empty() const { return !still && !animated; }
};

// A load in progress, which the runtime may cancel.
class ScriptImageOperation {
 public:
  virtual ~ScriptImageOperation() = default;
  virtual void cancel() = 0;
};

using ScriptImageCompletion = std::function<void(
    const ScriptImage& image, const std::optional<UrlError>& error, bool finished)>;

class ScriptImageLoader {
 public:
  virtual ~ScriptImageLoader() = default;
  virtual std::shared_ptr<ScriptImageOperation> downloadImageWithURL(
      const std::string& url, const ui::Rect& imageFrame, const Value& userInfo,
      ScriptImageCompletion completed) = 0;
};

}  // namespace os
