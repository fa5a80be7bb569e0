#pragma once
// The system's photo-library picker: one album's assets newest first, as a grid (cells for the
// visible assets only, with small pictures of them, a small gap at the screen's edges and between
// them, the lines starting at the left) that a person taps to select (a single
// selection finishes at once), with done and cancel buttons. The album button at the top (the
// album's name over the switch hint) opens the list of albums; tapping one shows its assets, and
// selections made in other albums stay. Only albums holding something the picker lists are offered,
// the camera roll first; with none (or no access to the library) the empty-album picture and
// message stand in for the grid. Videos longer than the maximum duration are not listed; live
// photos are listed as pictures unless they are allowed as such. Selecting past the maximum is
// refused and reported. When the library may not be read the delegate hears so on appearance (after
// asking the user when nobody has yet). Results: the picked assets in the order picked, whose
// full-size image or video file the picker gives on request. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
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

// An album as the picker offers it: `count` is what the picker lists of it.
struct PhotoPickerAlbum {
  std::string id;
  std::string name;
  std::int64_t count = 0;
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

  // Once the view has loaded: the albums offered, and the one the grid shows with what it lists,
  // newest first (empty when no album is offered).
  const std::vector<PhotoPickerAlbum>& albums() const { return albums_; }
  std::optional<PhotoPickerAlbum> currentAlbum() const;
  std::vector<PhotoPickerAsset> listedAssets() const;
  const std::vector<PhotoPickerAsset>& selectedAssets() const { return selected_; }
  // The cell of an asset listed and on screen now (nullptr otherwise).
  CollectionViewCell* cellForAsset(const std::string& identifier) const;
  Button* doneButton() const { return done_.get(); }
  Button* cancelButton() const { return cancel_.get(); }
  // The album button (titled with the current album's name) and, while the list is open, the
  // row of an offered album (nullptr otherwise).
  Button* albumButton() const { return albumButton_.get(); }
  Button* albumRow(const std::string& albumId) const;
  bool isAlbumListShown() const;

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
  void loadAlbums();
  void showAlbum(std::size_t index);
  void toggleAlbumList();
  void updateEmptyState();
  bool maySelect(const PhotoPickerAsset& asset);
  void picked(const PhotoPickerAsset& asset, bool on);
  void finish();
  void cancelPicking();
  std::shared_ptr<PhotoPickerDelegate> receiver() const { return delegate_.lock(); }

  PhotoPickerConfiguration configuration_;
  std::weak_ptr<PhotoPickerDelegate> delegate_;
  std::vector<PhotoPickerAsset> selected_;
  std::vector<PhotoPickerAlbum> albums_;
  std::vector<std::vector<PhotoPickerAsset>> albumAssets_;  // beside `albums_`
  std::optional<std::size_t> current_;
  struct Grid;  // the grid's data source and delegate
  std::shared_ptr<Grid> gridSource_;
  std::shared_ptr<CollectionView> grid_;
  std::shared_ptr<CollectionViewFlowLayout> gridLayout_;
  std::shared_ptr<Button> done_;
  std::shared_ptr<Button> cancel_;
  std::shared_ptr<Button> albumButton_;
  std::shared_ptr<Label> albumHint_;
  std::shared_ptr<ScrollView> albumList_;
  std::vector<std::pair<std::string, std::shared_ptr<Button>>> albumRows_;
  std::shared_ptr<View> emptyView_;
  std::shared_ptr<ImageView> emptyImage_;
  std::shared_ptr<Label> emptyLabel_;
  bool accessChecked_ = false;
};

}  // namespace ui
