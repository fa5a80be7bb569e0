#pragma once
// The photo block of the form and detail screens: a bold title, an optional grey info line, an
// optional "从相册上传" button and a four-column grid of the record's photos with an add cell,
// over an optional bottom rule. It takes photos through its image picker (camera, or camera or
// album from a sheet), previews them full screen, deletes them, and loads the remote ones by
// their object keys behind placeholders. It reports its own height to the owner whenever the
// height changes. The owner reads photosArray (everything shown) and paths (the remote photos
// still kept): the first photos, as many as there are paths, are the remote ones in the order
// of paths, then come the photos added on the device. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "ui/photos/PLImagePicker.h"
#include "ui/photos/PLUploadImageCollectionView.h"

class PLhandleImageViewDelegate {
 public:
  virtual ~PLhandleImageViewDelegate() = default;
  // The owner runs its own capture instead of the picker's camera.
  virtual void interceptCameraMethod() = 0;
};

class PLhandleImageView final : public ui::View, public PLUploadProImageCellDelegate {
 public:
  using HeightBlock = std::function<void(double height)>;
  // Delivers the images of object keys: each with its position and key, on the main thread.
  using ImageLoader = std::function<void(
      const std::vector<std::string>& paths,
      std::function<void(const ui::ImagePtr&, int64_t, const std::optional<std::string>&)>)>;
  static constexpr int64_t kDefaultMaximum = 8;

  // The view is its grid's delegate, so it is made through this.
  static std::shared_ptr<PLhandleImageView> initWithFrame(const ui::Rect& frame);
  explicit PLhandleImageView(const ui::Rect& frame);

  // Configuration, once, after creation: with the photos to show...
  void canfigSelfViewController(const std::shared_ptr<ui::ViewController>& controller, bool canEdit,
                                bool sholdUp, const std::optional<std::string>& leftTitle,
                                double titleTopMargin, bool shouldShowBottomLine,
                                std::vector<ui::ImagePtr> lastPhotos);
  // ...or with the object keys of the remote photos, which start loading.
  void canfigSelfViewController(const std::shared_ptr<ui::ViewController>& controller, bool canEdit,
                                bool sholdUp, const std::optional<std::string>& leftTitle,
                                double titleTopMargin, bool shouldShowBottomLine,
                                std::vector<std::string> downLoadImageWithImagePaths,
                                HeightBlock heightReturn);

  // Content.
  const std::vector<ui::ImagePtr>& photosArray() const { return photosArray_; }
  void setPhotosArray(std::vector<ui::ImagePtr> photos);
  const std::vector<std::string>& paths() const { return paths_; }
  void setPaths(std::vector<std::string> paths);
  void refreshCollection();
  // The height for the number of paths.
  double getSelfHeight() const;
  double getImageViewHeightWithNumberOfImages(int64_t n) const;
  double oldHeight() const { return oldHeight_; }

  // Settings.
  std::weak_ptr<PLhandleImageViewDelegate> myDelegate() const { return myDelegate_; }
  void setMyDelegate(std::weak_ptr<PLhandleImageViewDelegate> d) { myDelegate_ = std::move(d); }
  bool canEditFlags() const { return canEditFlags_; }
  bool shouldUpFlags() const { return shouldUpFlags_; }
  int64_t imgCount() const { return imgCount_; }
  void setImgCount(int64_t n) { imgCount_ = n; }
  bool popViewToChooseImage() const { return popViewToChooseImage_; }
  void setPopViewToChooseImage(bool on);
  bool albumHidden() const { return albumHidden_; }
  void setAlbumHidden(bool hidden);
  bool interceptCamera() const { return interceptCamera_; }
  void setInterceptCamera(bool on) { interceptCamera_ = on; }
  bool albumEditFlags() const { return albumEditFlags_; }
  void setAlbumEditFlags(bool on) { albumEditFlags_ = on; }
  bool needCutImg() const { return needCutImg_; }
  void setNeedCutImg(bool on) { needCutImg_ = on; }
  const std::optional<std::string>& houseInformationStr() const { return houseInformationStr_; }
  void setHouseInformationStr(std::optional<std::string> t) { houseInformationStr_ = std::move(t); }
  void setRemarkStr(std::optional<std::string> t) { remarkStr_ = std::move(t); }
  void setInfoStr(const std::optional<std::string>& text);
  bool hiddenNoneLabel() const { return hiddenNoneLabel_; }
  void setHiddenNoneLabel(bool on) { hiddenNoneLabel_ = on; }
  // Carried for the callers; copied into the picker, nothing reads them.
  void setEditMenuHidden(bool on) { editMenuHidden_ = on; }
  void setCameraDeviceFront(bool on) { cameraDeviceFront_ = on; }
  bool cameraType() const { return cameraType_; }
  void setCameraType(bool on) { cameraType_ = on; }
  void setLeftMargin(double margin);
  void setHeigtBlcok(HeightBlock block) { heigtBlcok_ = std::move(block); }

  // Appearance.
  void setLeftLableTitle(const std::optional<std::string>& title);
  void setFontOfLablesLeft(const ui::Font& left, const ui::Font& none);

  // Parts, for the owner's styling.
  ui::Label& leftBoldLabel();
  ui::Label& labalShowNone();
  ui::Label& infoLabel();
  ui::Button& photoUP();
  PLUploadImageCollectionView& colletionView();
  ui::View& bottomLine();
  PLImagePicker& imagePicker();

  // Picking.
  void cameraImage();
  void albumUpImage();

  // The grid's reports.
  void deleteImageWithIndex(int64_t index) override;
  void navigateToNewImage() override;
  void navigateToImageExistWithIndex(int64_t index) override;

  void layoutSubviews() override;

  // Where remote images come from; the object-storage image service unless replaced (tests).
  static void setImageLoader(ImageLoader loader);

 private:
  void build();
  void configure(const std::shared_ptr<ui::ViewController>& controller, bool canEdit, bool sholdUp,
                 const std::optional<std::string>& leftTitle, double titleTopMargin,
                 bool shouldShowBottomLine);
  void fetchImagesByPaths(const std::vector<std::string>& paths);
  void refreshCellByRow(const std::string& path, const ui::ImagePtr& image);
  void cameraRequest();
  void append(const std::optional<std::vector<ui::ImagePtr>>& images);
  void updateAlbumButton();

  std::weak_ptr<ui::ViewController> viewController_;
  std::weak_ptr<PLhandleImageViewDelegate> myDelegate_;
  bool canEditFlags_ = false;
  bool shouldUpFlags_ = false;
  int64_t imgCount_ = 0;
  bool popViewToChooseImage_ = false;
  bool albumHidden_ = false;
  bool interceptCamera_ = false;
  bool albumEditFlags_ = false;
  bool needCutImg_ = false;
  std::optional<std::string> houseInformationStr_;
  std::optional<std::string> remarkStr_;
  bool hiddenNoneLabel_ = false;
  bool editMenuHidden_ = false;
  bool cameraDeviceFront_ = false;
  bool cameraType_ = false;
  double leftMargin_ = 15;
  double titleTop_ = 15;
  bool showBottomLine_ = false;
  HeightBlock heigtBlcok_;
  double oldHeight_ = 0;
  std::vector<ui::ImagePtr> photosArray_;
  std::vector<std::string> paths_;

  std::shared_ptr<ui::Label> leftBoldLabel_;
  std::shared_ptr<ui::Label> labalShowNone_;
  std::shared_ptr<ui::Label> infoLabel_;
  std::shared_ptr<ui::Button> photoUP_;
  std::shared_ptr<PLUploadImageCollectionView> colletionView_;
  std::shared_ptr<ui::View> bottomLine_;
  std::shared_ptr<PLImagePicker> imagePicker_;
};
