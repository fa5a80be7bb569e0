#include "ui/photos/PLhandleImageView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/storage_client/PLFetchImageHandle.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Font.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLToast.h"
#include "ui/photos/PLCameraOrAlbumStylePopView.h"
#include "ui/photos/PLShowImageCoverView.h"

namespace {

PLhandleImageView::ImageLoader& imageLoader() {
  static PLhandleImageView::ImageLoader loader;
  return loader;
}

bool isEmptyText(const std::optional<std::string>& text) {
  return !text || text->empty() || *text == "(null)" || *text == "null";
}

ui::ImagePtr placeholder() {
  if (auto image = ui::Image::named("占位图")) return image;
  return ui::Image::filled(PLColor::colorWithHex(std::string("#F0F0F0")), {80, 80}, 1);
}

}  // namespace

void PLhandleImageView::setImageLoader(ImageLoader loader) {
  imageLoader() = std::move(loader);
}

std::shared_ptr<PLhandleImageView> PLhandleImageView::initWithFrame(const ui::Rect& frame) {
  auto view = std::make_shared<PLhandleImageView>(frame);
  view->build();
  return view;
}

PLhandleImageView::PLhandleImageView(const ui::Rect& frame) : ui::View(frame) {}

void PLhandleImageView::build() {
  leftBoldLabel();
  labalShowNone();
  infoLabel();
  photoUP();
  colletionView();
  bottomLine();
}

ui::Label& PLhandleImageView::leftBoldLabel() {
  if (!leftBoldLabel_) {
    leftBoldLabel_ = std::make_shared<ui::Label>();
    leftBoldLabel_->setFont(ui::Font::named("PingFangSC-Semibold", 14));
    addSubview(leftBoldLabel_);
  }
  return *leftBoldLabel_;
}

ui::Label& PLhandleImageView::labalShowNone() {
  if (!labalShowNone_) {
    labalShowNone_ = std::make_shared<ui::Label>();
    labalShowNone_->setText(std::string("无"));
    labalShowNone_->setFont(ui::Font::named("PingFangSC-Regular", 14));
    labalShowNone_->setTextColor(PLColor::colorWithHex(std::string("#999999")));
    labalShowNone_->setHidden(true);
    addSubview(labalShowNone_);
  }
  return *labalShowNone_;
}

ui::Label& PLhandleImageView::infoLabel() {
  if (!infoLabel_) {
    infoLabel_ = std::make_shared<ui::Label>();
    infoLabel_->setFont(ui::Font::named("PingFangSC-Regular", 12));
    infoLabel_->setTextColor(PLColor::colorWithHex(std::string("#999999")));
    addSubview(infoLabel_);
  }
  return *infoLabel_;
}

ui::Button& PLhandleImageView::photoUP() {
  if (!photoUP_) {
    photoUP_ = std::make_shared<ui::Button>();
    photoUP_->setTitle(std::string("从相册上传"));
    photoUP_->setTitleColor(PLColor::colorWithHex(std::string("#00BA91")));
    photoUP_->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 14));
    std::weak_ptr<PLhandleImageView> weak = weakSelf<PLhandleImageView>();
    photoUP_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->albumUpImage();
        },
        ui::TouchUpInside);
    addSubview(photoUP_);
  }
  return *photoUP_;
}

PLUploadImageCollectionView& PLhandleImageView::colletionView() {
  if (!colletionView_) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
    colletionView_ = PLUploadImageCollectionView::make(ui::Rect(0, 0, frame().width(), 0), layout);
    colletionView_->setMyDelegate(weakSelf<PLhandleImageView>());
    addSubview(colletionView_);
  }
  return *colletionView_;
}

ui::View& PLhandleImageView::bottomLine() {
  if (!bottomLine_) {
    bottomLine_ = std::make_shared<ui::View>();
    bottomLine_->setBackgroundColor(PLColor::colorWithHex(std::string("#F0F0F0")));
    bottomLine_->setHidden(true);
    addSubview(bottomLine_);
  }
  return *bottomLine_;
}

PLImagePicker& PLhandleImageView::imagePicker() {
  if (!imagePicker_) imagePicker_ = PLImagePicker::make();
  return *imagePicker_;
}

void PLhandleImageView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double W = bounds().width(), H = bounds().height();
  auto& title = leftBoldLabel();
  title.sizeToFit();
  title.setFrame(ui::Rect(leftMargin_, titleTop_, title.frame().width(), title.frame().height()));
  const double titleMid = title.frame().midY();
  auto& none = labalShowNone();
  none.sizeToFit();
  none.setFrame(ui::Rect(title.frame().maxX() + 9, titleMid - none.frame().height() / 2,
                         none.frame().width(), none.frame().height()));
  auto& info = infoLabel();
  info.sizeToFit();
  info.setFrame(
      ui::Rect(leftMargin_, title.frame().maxY() + 5, info.frame().width(), info.frame().height()));
  auto& up = photoUP();
  up.sizeToFit();
  up.setFrame(ui::Rect(W - 15 - up.frame().width(), titleMid - up.frame().height() / 2,
                       up.frame().width(), up.frame().height()));
  const double gridTop = info.frame().maxY() + (canEditFlags_ ? 7 : 4);
  colletionView().setFrame(ui::Rect(0, gridTop, W, std::max(0.0, H - gridTop)));
  bottomLine().setFrame(ui::Rect(15, H - 0.5, std::max(0.0, W - 30), 0.5));
}

void PLhandleImageView::configure(const std::shared_ptr<ui::ViewController>& controller,
                                  bool canEdit, bool sholdUp,
                                  const std::optional<std::string>& leftTitle,
                                  double titleTopMargin, bool shouldShowBottomLine) {
  viewController_ = controller;
  canEditFlags_ = canEdit;
  shouldUpFlags_ = sholdUp;
  setLeftLableTitle(leftTitle);
  titleTop_ = titleTopMargin;
  showBottomLine_ = shouldShowBottomLine;
  bottomLine().setHidden(!shouldShowBottomLine);
  updateAlbumButton();
  colletionView().setShouldUpFlags(sholdUp);
  setNeedsLayout();
}

void PLhandleImageView::canfigSelfViewController(
    const std::shared_ptr<ui::ViewController>& controller, bool canEdit, bool sholdUp,
    const std::optional<std::string>& leftTitle, double titleTopMargin, bool shouldShowBottomLine,
    std::vector<ui::ImagePtr> lastPhotos) {
  OS_ASSERT_MAIN_THREAD();
  configure(controller, canEdit, sholdUp, leftTitle, titleTopMargin, shouldShowBottomLine);
  setPhotosArray(std::move(lastPhotos));
}

void PLhandleImageView::canfigSelfViewController(
    const std::shared_ptr<ui::ViewController>& controller, bool canEdit, bool sholdUp,
    const std::optional<std::string>& leftTitle, double titleTopMargin, bool shouldShowBottomLine,
    std::vector<std::string> downLoadImageWithImagePaths, HeightBlock heightReturn) {
  OS_ASSERT_MAIN_THREAD();
  heigtBlcok_ = std::move(heightReturn);
  configure(controller, canEdit, sholdUp, leftTitle, titleTopMargin, shouldShowBottomLine);
  setPaths(std::move(downLoadImageWithImagePaths));
}

void PLhandleImageView::updateAlbumButton() {
  // Offered only to a block that may add photos, and not when the add cell offers the album.
  photoUP().setHidden(!shouldUpFlags_ || albumHidden_ || popViewToChooseImage_);
}

void PLhandleImageView::setPopViewToChooseImage(bool on) {
  popViewToChooseImage_ = on;
  updateAlbumButton();
}

void PLhandleImageView::setAlbumHidden(bool hidden) {
  albumHidden_ = hidden;
  updateAlbumButton();
}

void PLhandleImageView::setInfoStr(const std::optional<std::string>& text) {
  infoLabel().setText(text.value_or(""));
  setNeedsLayout();
}

void PLhandleImageView::setLeftMargin(double margin) {
  leftMargin_ = margin;
  setNeedsLayout();
}

void PLhandleImageView::setLeftLableTitle(const std::optional<std::string>& title) {
  if (isEmptyText(title)) return;
  leftBoldLabel().setText(*title);
  setNeedsLayout();
}

void PLhandleImageView::setFontOfLablesLeft(const ui::Font& left, const ui::Font& none) {
  leftBoldLabel().setFont(left);
  labalShowNone().setFont(none);
  setNeedsLayout();
}

void PLhandleImageView::setPhotosArray(std::vector<ui::ImagePtr> photos) {
  OS_ASSERT_MAIN_THREAD();
  photosArray_ = std::move(photos);
  refreshCollection();
}

void PLhandleImageView::setPaths(std::vector<std::string> paths) {
  OS_ASSERT_MAIN_THREAD();
  paths_ = std::move(paths);
  if (paths_.empty()) {
    setPhotosArray({});
    return;
  }
  fetchImagesByPaths(paths_);
}

void PLhandleImageView::fetchImagesByPaths(const std::vector<std::string>& paths) {
  // Every remote photo gets its cell at once, so the height is final before any image loads.
  std::vector<ui::ImagePtr> placeholders;
  for (size_t i = 0; i < paths.size(); ++i) placeholders.push_back(placeholder());
  setPhotosArray(std::move(placeholders));
  std::weak_ptr<PLhandleImageView> weak = weakSelf<PLhandleImageView>();
  auto refresh = [weak](const ui::ImagePtr& image, int64_t, const std::optional<std::string>& key) {
    auto self = weak.lock();
    if (self && image && key) self->refreshCellByRow(*key, image);
  };
  if (imageLoader())
    imageLoader()(paths, refresh);
  else
    PLFetchImageHandle::downLoadImageWithImagePaths(paths, refresh);
}

void PLhandleImageView::refreshCellByRow(const std::string& path, const ui::ImagePtr& image) {
  OS_ASSERT_MAIN_THREAD();
  // A photo deleted while its image was on the way has left paths: the image is dropped.
  auto it = std::find(paths_.begin(), paths_.end(), path);
  if (it == paths_.end()) return;
  const size_t row = static_cast<size_t>(it - paths_.begin());
  if (row >= photosArray_.size()) return;
  photosArray_[row] = image;
  colletionView().setPhotoArray(photosArray_);
}

double PLhandleImageView::getImageViewHeightWithNumberOfImages(int64_t n) const {
  const double W = ui::Screen::main().bounds().width();
  const double s = (W - 11 - 5 - 3) / 4;
  const double b = (canEditFlags_ ? 42 : 39) + s + 2 + 11;
  if (shouldUpFlags_) {
    if (n >= 4 && (imgCount_ == 0 || imgCount_ >= 5)) {
      const int64_t rows = n == 8 ? 1 : n / 4;
      return b + static_cast<double>(rows) * (s + 1);
    }
    return b;
  }
  if (n == 0) return 50;
  if (n <= 4) return b;
  return b + static_cast<double>((n - 1) / 4) * (s + 1);
}

double PLhandleImageView::getSelfHeight() const {
  return getImageViewHeightWithNumberOfImages(static_cast<int64_t>(paths_.size()));
}

void PLhandleImageView::refreshCollection() {
  OS_ASSERT_MAIN_THREAD();
  const int64_t n = static_cast<int64_t>(photosArray_.size());
  if (!shouldUpFlags_) {
    colletionView().setHidden(n == 0);
    labalShowNone().setHidden(hiddenNoneLabel_ || n != 0);
  }
  const double height = getImageViewHeightWithNumberOfImages(n);
  const double previous = oldHeight_;
  oldHeight_ = height;
  if (height != previous && heigtBlcok_) {
    auto block = heigtBlcok_;
    block(height);
  }
  colletionView().setImgCount(imgCount_);
  colletionView().setPhotoArray(photosArray_);
}

void PLhandleImageView::deleteImageWithIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index < 0 || index >= static_cast<int64_t>(photosArray_.size())) return;
  photosArray_.erase(photosArray_.begin() + index);
  if (index < static_cast<int64_t>(paths_.size())) paths_.erase(paths_.begin() + index);
  refreshCollection();
}

void PLhandleImageView::navigateToImageExistWithIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  PLShowImageCoverView::initWithCurrentIndex(index, photosArray_)->showImageViewOut();
}

void PLhandleImageView::navigateToNewImage() {
  OS_ASSERT_MAIN_THREAD();
  if (!popViewToChooseImage_) {
    cameraRequest();
    return;
  }
  std::weak_ptr<PLhandleImageView> weak = weakSelf<PLhandleImageView>();
  PLCameraOrAlbumStylePopView::initWithFrame(bounds(), [weak](bool camera) {
    auto self = weak.lock();
    if (!self) return;
    if (camera)
      self->cameraRequest();
    else
      self->albumUpImage();
  })->show();
}

void PLhandleImageView::cameraRequest() {
  if (interceptCamera_) {
    if (auto delegate = myDelegate_.lock()) delegate->interceptCameraMethod();
    return;
  }
  cameraImage();
}

void PLhandleImageView::append(const std::optional<std::vector<ui::ImagePtr>>& images) {
  if (!images || images->empty()) return;
  for (const auto& image : *images)
    if (image) photosArray_.push_back(image);
  refreshCollection();
}

void PLhandleImageView::cameraImage() {
  OS_ASSERT_MAIN_THREAD();
  auto& picker = imagePicker();
  picker.setHouseInformationStr(houseInformationStr_);
  picker.setImgCount(imgCount_);
  picker.setEditMenuHidden(editMenuHidden_);
  picker.setRemarkStr(remarkStr_);
  picker.setCameraDeviceFront(cameraDeviceFront_);
  std::weak_ptr<PLhandleImageView> weak = weakSelf<PLhandleImageView>();
  picker.choseImageFromCameraForController(
      viewController_.lock(), canEditFlags_,
      [weak](const std::optional<std::vector<ui::ImagePtr>>& images, const os::Value&, bool) {
        if (auto self = weak.lock()) self->append(images);
      });
}

void PLhandleImageView::albumUpImage() {
  OS_ASSERT_MAIN_THREAD();
  const auto count = static_cast<int64_t>(photosArray_.size());
  if (imgCount_ > 0 && count >= imgCount_) {
    PLToast::shareInstance().showMessage(os::format("亲，已有%ld张图片了", long(imgCount_)));
    return;
  }
  if (imgCount_ <= 0 && count >= kDefaultMaximum) {
    PLToast::shareInstance().showMessage("亲，已有8张图片了");
    return;
  }
  auto& picker = imagePicker();
  picker.setHouseInformationStr(houseInformationStr_);
  picker.setImgCount(imgCount_);
  picker.setNeedCutImg(needCutImg_);
  std::weak_ptr<PLhandleImageView> weak = weakSelf<PLhandleImageView>();
  picker.choseImageFromPhotoForController(
      viewController_.lock(), albumEditFlags_, count,
      [weak](const std::optional<std::vector<ui::ImagePtr>>& images, const os::Value&, bool) {
        if (auto self = weak.lock()) self->append(images);
      });
}
