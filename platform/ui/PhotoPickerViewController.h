#pragma once
// The system's photo-library picker: the camera roll's assets newest first, as a grid of cells a
// person taps to select (a single selection finishes at once), with done and cancel buttons.
// Videos longer than the maximum duration are not listed; live photos are listed as pictures
// unless they are allowed as such. Selecting past the maximum is refused and reported. When the
// library may not be read the delegate hears so on appearance. Results: the picked assets, whose
// full-size image or video file the picker gives on request. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"

namespace ui {

struct PhotoPickerAsset {
  std::string identifier;
  bool video = false;
  bool livePhoto = false;
};

struct PhotoPickerConfiguration {
  std::string albumSwitchHint = "Switch album";
  std::string cancelTitle = "Cancel";
  std::string doneTitle = "Done";
  std::string emptyAlbumMessage = "No albums";
  ImagePtr emptyAlbumImage;
  bool allowTakePicture = true;
  bool allowPickingLivePhoto = true;
  bool allowPickingImage = true;
  bool allowPickingVideo = true;
  bool singleSelection = false;
  double maxVideoDuration = 0;  // seconds; 0: no limit
  std::int64_t maxSelectCount = 9;
};

class PhotoPickerViewController;

class PhotoPickerDelegate {
 public:
  virtual ~PhotoPickerDelegate() = default;
  virtual void photoPickerDidFinishPicking(PhotoPickerViewController&,
                                           const std::vector<PhotoPickerAsset>& assets) {
    (void)assets;
  }
  virtual bool photoPickerShouldClose(PhotoPickerViewController&) { return true; }
  virtual void photoPickerDidCancel(PhotoPickerViewController&) {}
  virtual bool photoPickerShouldSelect(PhotoPickerViewController&, const PhotoPickerAsset&) {
    return true;
  }
  virtual void photoPickerDidExceedMaximumSelection(PhotoPickerViewController&) {}
  virtual void photoPickerPhotoLibraryAccessDenied(PhotoPickerViewController&) {}
};

class PhotoPickerViewController : public ViewController {
 public:
  explicit PhotoPickerViewController(PhotoPickerConfiguration configuration = {});

  const PhotoPickerConfiguration& configuration() const { return configuration_; }
  void setDelegate(std::weak_ptr<PhotoPickerDelegate> delegate) { delegate_ = std::move(delegate); }

  // What the grid lists, newest first.
  std::vector<PhotoPickerAsset> listedAssets() const;
  const std::vector<PhotoPickerAsset>& selectedAssets() const { return selected_; }
  // The cell of a listed asset (nullptr for one not listed or before the view loads).
  Button* cellForAsset(const std::string& identifier) const;
  Button* doneButton() const { return done_.get(); }
  Button* cancelButton() const { return cancel_.get(); }

  // The asset's full-size picture (a live photo's still); nullptr for a video or none.
  static ImagePtr fullSizeImage(const PhotoPickerAsset& asset);
  // Writes the video asset's file to `targetPath` on a queue of its own, reporting progress
  // there; `done` gets the written file's "file://" address, or nullopt, on the main queue.
  static void exportVideo(const PhotoPickerAsset& asset, const std::string& targetPath,
                          std::function<void(double)> progress,
                          std::function<void(std::optional<std::string>)> done);

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

 private:
  void toggle(const PhotoPickerAsset& asset);
  void finish();
  void cancelPicking();
  std::shared_ptr<PhotoPickerDelegate> receiver() const { return delegate_.lock(); }

  PhotoPickerConfiguration configuration_;
  std::weak_ptr<PhotoPickerDelegate> delegate_;
  std::vector<PhotoPickerAsset> selected_;
  std::shared_ptr<ScrollView> grid_;
  std::vector<std::pair<std::string, std::shared_ptr<Button>>> cells_;
  std::shared_ptr<Button> done_;
  std::shared_ptr<Button> cancel_;
  bool accessChecked_ = false;
};

}  // namespace ui
