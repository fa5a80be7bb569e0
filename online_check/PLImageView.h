#pragma once
// Material pictures and video thumbnails in image views, whether the file is still on the device
// or only in object storage. Pictures from storage come reduced ("style/thumbnail") and are cached
// under their object key; video thumbnails (the frame at 1 s) are made off the main thread, once
// per address, and cached under it; the signed addresses of stored videos are kept in
// PLOSSVideoURLCache. Failures reach only the debug console: the placeholder stays.
//
// A new request for an image view supersedes the one still running for it: the earlier result
// is cached when it comes, but not shown. Call the view operations on the main thread.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "storage/db/house/PLInspectMaterialModel.h"

// The signed addresses of stored videos by object key, for the life of the process. Any thread.
class PLOSSVideoURLCacheStore final {
 public:
  std::optional<std::string> objectForKey(const std::string& key) const;
  void setObject(const std::string& url, const std::string& key);
  void removeAllObjects();

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> urls_;
};

PLOSSVideoURLCacheStore& PLOSSVideoURLCache();

// The thumbnail of the video at `url` (a "file://" address or a signed link): the upright frame at
// 1 s, cached under the address; the picture "占位图", not cached, when there is none. Blocks while
// it reads the video: call it off the main thread.
ui::ImagePtr PLVideoThumbnailImage(const std::string& url);

namespace PLImageView {

// The placeholder at once, then the material from its file on the device or else from storage.
void pl_setMaterialImage(const std::shared_ptr<ui::ImageView>& view,
                         const PLInspectMaterialModel& material, const ui::ImagePtr& placeholder);
// A picture (or, with isVideo, a video's thumbnail) stored under `key`; the placeholder is the
// picture "占位图" when none is given.
void pl_setOSSImage(const std::shared_ptr<ui::ImageView>& view, const std::string& key,
                    std::optional<bool> isVideo = std::nullopt, ui::ImagePtr placeHolder = nullptr);
// Signs the stored video `key` and keeps the address in PLOSSVideoURLCache; shows nothing.
void getAndCacheVideoUrl(const std::shared_ptr<ui::ImageView>& view, const std::string& key);
// The thumbnail of the video at `url`, made off the main thread.
void pl_setVideoThumbnail(const std::shared_ptr<ui::ImageView>& view, const std::string& url);

}  // namespace PLImageView
