#pragma once
// The share sheet's extra activity "保存至相册": saves the shared images into the album
// "现场助手" and the shared videos into the saved photos, one item after another on its own
// serial queue ("SaveImageOrVideo"), which waits for each save; the main thread never blocks.
// A failed save of an item is tried again, kMaxSaveAttempts times in all; an item that still
// fails is given up, and the end of the run reports whether every item was saved.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "foundation/net/PLObject.h"
#include "platform/os/DispatchQueue.h"
#include "platform/ui/Image.h"

class PLCustomActivity final : public PLObject {
 public:
  // An image, or a video given as its file URL.
  using Item = std::variant<std::shared_ptr<ui::Image>, std::string>;
  static constexpr int kMaxSaveAttempts = 3;

  static int64_t activityCategory() { return 0; }  // action
  std::string activityType() const { return "CoustomDelete"; }
  std::string activityTitle() const { return "保存至相册"; }
  std::shared_ptr<ui::Image> activityImage() const;
  bool canPerformWithActivityItems(const std::vector<Item>& items) const;
  // Starts saving the items in order.
  void prepareWithActivityItems(const std::vector<Item>& items);

  // Called once on the main queue when every item has been handled: true when all were saved.
  void setActivityDidFinish(std::function<void(bool)> finished) { finished_ = std::move(finished); }
  int64_t itemsCount() const { return itemsCount_; }

 private:
  // Each runs on the activity's queue and signals the semaphore when the item is done.
  void saveImage(const std::shared_ptr<ui::Image>& image, int attempt);
  void saveVideoToPhotos(const std::string& fileURL, int attempt);
  void itemDone(bool saved);

  std::shared_ptr<os::Semaphore> semphore_;
  std::shared_ptr<os::DispatchQueue> queue_;
  int64_t itemsCount_ = 0;
  std::function<void(bool)> finished_;
  bool allSaved_ = true;
};
