#pragma once
// Delivers the images stored under object keys one by one to a refresh block as soon as each is
// available: at once from the user's Files folder when the file is there, otherwise after it was
// downloaded (resized to fit 600 x 600 by the service), and then keeps the downloaded images so
// that the next display is served from disk.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "platform/os/Value.h"
#include "platform/ui/Image.h"

class PLFetchImageHandle final : public PLObject {
 public:
  // The image (none when a download gave none), its position in the caller's key list, the key
  // (none when the download failed).
  using RefreshBlock = std::function<void(const ui::ImagePtr& image, std::int64_t index,
                                          const std::optional<std::string>& key)>;

  // Main thread. Stored images are delivered before this returns; the others on the main queue
  // after their download, each position once. Works on a new handle.
  static void downLoadImageWithImagePaths(const std::vector<std::string>& keys,
                                          RefreshBlock refresh);
  // Downloads the missing images: each entry is a one-entry dictionary from the position (its
  // decimal text) to the key. A credential failure shows its text as a toast and ends here.
  void OSSDownLoadImagesWithPathsArray(const std::vector<os::Value>& entries, RefreshBlock refresh);
};
