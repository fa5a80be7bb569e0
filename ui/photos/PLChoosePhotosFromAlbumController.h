#pragma once
// The screen on which the user picks photos from the device's photo library: the current
// album's photos newest first, an album switcher in the title, and two modes. In mode 1 the
// user marks photos up to a maximum (the photos the caller already holds count against it) and
// confirms; in mode 0 a tap on a photo picks it at once. The answer is a list of full-size images,
// each decoded from JPEG data of at most 409,600 bytes, in the order chosen; mode 1 then leaves
// the screen, while in mode 0 the opener closes it. Going back answers nothing.
//
// Only the shown photos get cells and thumbnail requests; full-size images are fetched for the
// chosen photos alone, one after another on a background queue, when the answer is made.
// Pushed on a navigation stack by the image picker. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/PhotoLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLChoosePhorosCollectionViewCell.h"

class PLChooseAlbumPoperView;

class PLChoosePhotosFromAlbumController final : public PLRootBackViewController,
                                                public ui::CollectionViewDataSource,
                                                public ui::CollectionViewDelegate,
                                                public PLMultiplePhotosSelectDelegate {
 public:
  using SelectResult = std::function<void(const std::vector<std::shared_ptr<ui::Image>>&)>;
  static constexpr int64_t kDefaultMaximum = 8;
  static constexpr double kMaxImageBytes = 409600;
  static constexpr double kBottomHeight = 56;

  static std::shared_ptr<PLChoosePhotosFromAlbumController> initWithSelectResult(
      SelectResult selectResult);
  explicit PLChoosePhotosFromAlbumController(SelectResult selectResult);
  ~PLChoosePhotosFromAlbumController() override;

  // Set by the opener before the screen loads.
  uint64_t type() const { return type_; }
  void setType(uint64_t type) { type_ = type; }
  int64_t haveSelectNum() const { return haveSelectNum_; }
  void setHaveSelectNum(int64_t n) { haveSelectNum_ = n; }
  int64_t imgCount() const { return imgCount_; }
  void setImgCount(int64_t n) { imgCount_ = n; }
  bool needCutImg() const { return needCutImg_; }
  void setNeedCutImg(bool on) { needCutImg_ = on; }
  double minimumImageWidth() const { return minimumImageWidth_; }
  // Changes the thumbnail size and lays the grid out again.
  void setMinimumImageWidth(double width);

  // What the screen holds.
  const std::vector<os::PhotoCollection>& albumsArray() const { return albumsArray_; }
  const std::optional<os::PhotoCollection>& assetsGroup() const { return assetsGroup_; }
  const std::vector<std::string>& imagesAssetArray() const { return imagesAssetArray_; }
  const std::vector<std::string>& chooseImgArray() const { return chooseImgArray_; }
  ui::CollectionView* collectionView() const { return collectionView_.get(); }
  ui::Button* bottomBtn() const { return bottomBtn_.get(); }
  PLChooseAlbumPoperView* poperView() const { return poperView_.get(); }
  ui::View* albumTitleView() const { return albumTitleView_.get(); }
  ui::Label* albumLb() const { return albumLb_.get(); }
  ui::ImageView* arrowImgView() const { return arrowImgView_.get(); }
  // The square side of the thumbnails asked for: the grid's width split into as many columns
  // of at least minimumImageWidth as fit.
  ui::Size referenceImageSize() const;

  void viewDidLoad() override;

  // Shows the album: its photos newest first, no row marked yet.
  void refreshWithAssetsGroup(const os::PhotoCollection& group);
  // The confirm button (mode 1): fetches the chosen photos, answers and leaves.
  void confirmClick();
  // The select button of the photo at the row (mode 1): marks it or takes the mark away.
  void selectPhotoAtIndex(int64_t row) override;
  bool implementsSelectPhotoAtIndex() const override { return true; }

  // The 3:4 portrait canvas a picked image is fitted into: `screenWidth` wide at `scale`. Any
  // thread.
  static std::shared_ptr<ui::Image> createImageWithRatio(const ui::Image& image, double screenWidth,
                                                         double scale);

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;

 private:
  using Images = std::vector<std::shared_ptr<ui::Image>>;

  void setupUI();
  std::shared_ptr<ui::View> makeAlbumTitleView();
  void sizeAlbumTitleView();
  void askAuthorityForAlbum();
  void showNoPermissionAlert();
  void getAllPhotoData();
  void dealFlagArray();
  void toggleAlbumList();
  void setAlbumListOpen(bool open);
  void updateBottomButton();
  bool isChosen(const std::string& identifier) const;
  // Fetches the chosen photos off the main thread; `done` gets them on the main queue, with
  // the positions that got the placeholder instead.
  void getImageFromPHAsset(std::function<void(Images, std::vector<size_t>)> done);

  SelectResult selectResult_;
  uint64_t type_ = 0;
  int64_t haveSelectNum_ = 0;
  int64_t imgCount_ = 0;
  bool needCutImg_ = false;
  double minimumImageWidth_ = 87.5;

  std::vector<os::PhotoCollection> albumsArray_;
  std::optional<os::PhotoCollection> assetsGroup_;
  std::vector<std::string> imagesAssetArray_;
  std::vector<uint8_t> flagArray_;
  std::vector<std::string> chooseImgArray_;
  bool fetching_ = false;
  bool albumListOpen_ = false;

  std::shared_ptr<ui::CollectionView> collectionView_;
  std::shared_ptr<ui::Button> bottomBtn_;
  std::shared_ptr<PLChooseAlbumPoperView> poperView_;
  std::shared_ptr<ui::View> albumTitleView_;
  std::shared_ptr<ui::Label> albumLb_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
};
