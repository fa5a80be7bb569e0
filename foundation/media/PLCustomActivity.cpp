#include "foundation/media/PLCustomActivity.h"

#include "foundation/media/PLAlbumManager.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"

std::shared_ptr<ui::Image> PLCustomActivity::activityImage() const {
  return ui::Image::named("phoneCamera");
}

bool PLCustomActivity::canPerformWithActivityItems(const std::vector<Item>&) const {
  return true;
}

void PLCustomActivity::prepareWithActivityItems(const std::vector<Item>& items) {
  semphore_ = std::make_shared<os::Semaphore>(0);
  queue_ = os::DispatchQueue::serial("SaveImageOrVideo");
  itemsCount_ = static_cast<int64_t>(items.size());
  allSaved_ = true;
  auto me = self<PLCustomActivity>();
  queue_->async([me, items]() mutable {
    for (const auto& item : items) {
      if (const auto* image = std::get_if<std::shared_ptr<ui::Image>>(&item))
        me->saveImage(*image, 1);
      else
        me->saveVideoToPhotos(std::get<std::string>(item), 1);
      me->semphore_->wait();
    }
    const bool allSaved = me->allSaved_;
    // The activity owns this queue: its last reference must not be dropped on the queue itself.
    os::MainQueue::async([me = std::move(me), allSaved] {
      if (me->finished_) me->finished_(allSaved);
    });
  });
}

void PLCustomActivity::itemDone(bool saved) {
  if (!saved) allSaved_ = false;
  semphore_->signal();
}

void PLCustomActivity::saveImage(const std::shared_ptr<ui::Image>& image, int attempt) {
  auto me = self<PLCustomActivity>();
  PLAlbumManager::sharedManager().saveImage(
      image, kPLAlbumName,
      [me, image, attempt](const std::shared_ptr<ui::Image>&,
                           const std::optional<std::string>& error) {
        if (!error) return me->itemDone(true);
        if (attempt < kMaxSaveAttempts) return me->saveImage(image, attempt + 1);
        os::logWarning("The album save of an image failed %d times: %s", attempt, error->c_str());
        me->itemDone(false);
      });
}

void PLCustomActivity::saveVideoToPhotos(const std::string& fileURL, int attempt) {
  auto me = self<PLCustomActivity>();
  os::PhotoLibrary::make()->writeVideo(
      fileURL, [me, fileURL, attempt](const std::string&, const std::optional<std::string>& error) {
        if (!error) return me->itemDone(true);
        if (attempt < kMaxSaveAttempts) return me->saveVideoToPhotos(fileURL, attempt + 1);
        os::logWarning("Saving a video to the photos failed %d times: %s", attempt, error->c_str());
        me->itemDone(false);
      });
}
