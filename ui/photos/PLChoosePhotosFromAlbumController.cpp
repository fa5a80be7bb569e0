/*
 * Runs the photo picking screen from permission to answer. Loading builds the grid, then asks for
 * access; a grant fetches the albums and shows the first one, and the album list can swap in
 * another. Choices are kept as asset identifiers apart from the album on show, so they outlast a
 * switch, while the per-row flags only mirror them. Both modes end in getImageFromPHAsset, which
 * copies the choices, fetches on a background queue and returns to the main queue, with fetching_
 * keeping a second fetch from starting meanwhile.
 */
#include "ui/photos/PLChoosePhotosFromAlbumController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/media/PLImageScale.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLSettingsAlert.h"
#include "ui/base/PLToast.h"
#include "ui/photos/PLChooseAlbumPoperView.h"
#include "ui/photos/PLShowImageCoverView.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

constexpr double kItemSide = 87.5;
constexpr double kSpacing = 5;
constexpr double kTitleHeight = 22.5;
constexpr double kArrowWidth = 9;
constexpr double kArrowHeight = 6.5;
constexpr double kArrowTurnDuration = 0.2;
constexpr const char* kFirstAlbumTitle = "相机胶卷";
constexpr const char* kPlaceholderImage = "占位图";
// Full-size requests: the longest sides a photo is fetched at.
constexpr ui::Size kFullSize{1080, 1920};
// The small thumbnail that stands in for a photo whose full size did not come.
constexpr ui::Size kFallbackSize{100, 100};

// JPEG data within the byte limit, decoded again; nullptr when it does not decode.
std::shared_ptr<ui::Image> boundedJpeg(const ui::Image& image) {
  return ui::Image::fromData(PLImageScale::compressOriginalImage(
      image, PLChoosePhotosFromAlbumController::kMaxImageBytes));
}

}  // namespace

// ---- state ----

std::shared_ptr<PLChoosePhotosFromAlbumController>
PLChoosePhotosFromAlbumController::initWithSelectResult(SelectResult selectResult) {
  OS_ASSERT_MAIN_THREAD();
  return std::make_shared<PLChoosePhotosFromAlbumController>(std::move(selectResult));
}

PLChoosePhotosFromAlbumController::PLChoosePhotosFromAlbumController(SelectResult selectResult)
    : selectResult_(std::move(selectResult)) {}

PLChoosePhotosFromAlbumController::~PLChoosePhotosFromAlbumController() = default;

// Works before the view loads too, when there is no grid yet. The cells themselves keep kItemSide;
// the new minimum changes what referenceImageSize returns, which takes effect for a cell the next
// time it is rendered.
void PLChoosePhotosFromAlbumController::setMinimumImageWidth(double width) {
  OS_ASSERT_MAIN_THREAD();
  minimumImageWidth_ = width;
  if (collectionView_) collectionView_->collectionViewLayout().invalidateLayout();
}

ui::Size PLChoosePhotosFromAlbumController::referenceImageSize() const {
  double width = ui::Screen::main().bounds().width();
  // Until the grid has been laid out its width is 0, so the screen's width is used instead.
  if (collectionView_ && collectionView_->bounds().width() > 0) {
    const ui::EdgeInsets inset = collectionView_->contentInset();
    width = collectionView_->bounds().width() - inset.left - inset.right;
  }
  // With a width of 375 and a minimum of 87.5 this gives floor(4.29) = 4 columns and a side of
  // 93.75. The inner bound avoids division by zero or a negative count; the outer keeps one column
  // when the grid is narrower than the minimum.
  const double columns = std::max(1.0, std::floor(width / std::max(1.0, minimumImageWidth_)));
  const double side = width / columns;
  return {side, side};
}

bool PLChoosePhotosFromAlbumController::isChosen(const std::string& identifier) const {
  return std::find(chooseImgArray_.begin(), chooseImgArray_.end(), identifier) !=
         chooseImgArray_.end();
}

// ---- building the view ----

void PLChoosePhotosFromAlbumController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
  askAuthorityForAlbum();
}

void PLChoosePhotosFromAlbumController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  navigationItem().setTitleView(makeAlbumTitleView());
  auto content = plView();

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
  layout->itemSize = {kItemSide, kItemSide};
  layout->minimumInteritemSpacing = kSpacing;
  layout->minimumLineSpacing = kSpacing;
  layout->sectionInset = {};
  collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  collectionView_->setAlwaysBounceVertical(true);
  collectionView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  collectionView_->registerNib(ui::Nib::nibWithName(PLChoosePhorosCollectionViewCell::kIdentifier),
                               PLChoosePhorosCollectionViewCell::kIdentifier);
  // The controller owns the grid, so the grid gets only weak pointers back; strong ones would form
  // a cycle and neither would be freed.
  collectionView_->setDataSource(weakSelf<PLChoosePhotosFromAlbumController>());
  collectionView_->setDelegate(weakSelf<PLChoosePhotosFromAlbumController>());
  content->addSubview(collectionView_);

  // The mode decides the layout here, so setType has to come before loading. In mode 0 bottomBtn_
  // stays null, and later code takes that as the sign that there is no button.
  if (type_ == 1) {
    bottomBtn_ = PLButton::createButtonByBackgroundColor(
        PLColorFromHex("#FFFFFF"), PLColorFromHex("#C8C8C8"), PLRegularFont(16), 1,
        ui::TextAlignment::Center, 0, std::string("online_confirmgrey"), std::nullopt,
        PLLocalizedText("pl_task_edite_sure"));
    bottomBtn_->setAdjustsImageWhenHighlighted(false);
    bottomBtn_->layer().setShadowColor(ui::Color::black());
    bottomBtn_->layer().setShadowOffset({0, -10});
    bottomBtn_->layer().setShadowOpacity(0.04);
    bottomBtn_->setEnabled(false);
    std::weak_ptr<PLChoosePhotosFromAlbumController> weak =
        weakSelf<PLChoosePhotosFromAlbumController>();
    bottomBtn_->addTarget(
        this,
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->confirmClick();
        },
        ui::TouchUpInside);
    content->addSubview(bottomBtn_);
    bottomBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().right().bottom().equalTo(*content);
      make.height().equalTo(kBottomHeight);
    });
  }
  collectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(*content);
    if (bottomBtn_)
      make.bottom().equalTo(bottomBtn_->topAnchor());
    else
      make.bottom().equalTo(*content);
  });
}

std::shared_ptr<ui::View> PLChoosePhotosFromAlbumController::makeAlbumTitleView() {
  albumTitleView_ = std::make_shared<ui::View>();
  albumLb_ = PLLabelFactory::createLabelByTextAlignment(
      ui::TextAlignment::Center, PLRegularFont(16), PLColorFromHex("#000000"), kFirstAlbumTitle);
  arrowImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("online_batcharrow"));
  albumTitleView_->addSubview(albumLb_);
  albumTitleView_->addSubview(arrowImgView_);
  std::weak_ptr<PLChoosePhotosFromAlbumController> weak =
      weakSelf<PLChoosePhotosFromAlbumController>();
  albumTitleView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->toggleAlbumList();
      }));
  sizeAlbumTitleView();
  return albumTitleView_;
}

// As wide as the album's name plus the arrow, within the room the bar leaves.
void PLChoosePhotosFromAlbumController::sizeAlbumTitleView() {
  const double measured =
      PLString::calculateWidthWithText(albumLb_->text(), PLRegularFont(16), kTitleHeight);
  // The 14 is the arrow's 9 plus a gap of 5, taken off again for the label below. A name measuring
  // 64 gives a view 78 wide, the arrow centred at 73.5 and a label of 64. On a screen 375 wide the
  // view stops at 255, leaving the label 241.
  const double width = std::min(measured + 14, ui::Screen::main().bounds().width() - 120);
  albumTitleView_->setFrame(ui::Rect(0, 0, width, kTitleHeight));
  // The arrow keeps its turn: placed through its centre.
  arrowImgView_->setBounds(ui::Rect(0, 0, kArrowWidth, kArrowHeight));
  arrowImgView_->setCenter({width - kArrowWidth / 2, kTitleHeight / 2});
  albumLb_->setFrame(ui::Rect(0, 0, std::max(0.0, width - kArrowWidth - 5), kTitleHeight));
}

// ---- reactions ----

void PLChoosePhotosFromAlbumController::askAuthorityForAlbum() {
  switch (os::PhotoLibrary::authorizationStatus()) {
    case os::PhotoAuthorization::Restricted:
    case os::PhotoAuthorization::Denied:
      showNoPermissionAlert();
      break;
    case os::PhotoAuthorization::Authorized:
      getAllPhotoData();
      break;
    case os::PhotoAuthorization::NotDetermined: {
      std::weak_ptr<PLChoosePhotosFromAlbumController> weak =
          weakSelf<PLChoosePhotosFromAlbumController>();
      os::PhotoLibrary::requestAuthorization([weak](os::PhotoAuthorization status) {
        // The controller is locked only on the main queue, so the album data and views are touched
        // there whichever thread the answer arrives on. A status other than Authorized leaves the
        // grid empty.
        os::MainQueue::async([weak, status] {
          auto self = weak.lock();
          if (self && status == os::PhotoAuthorization::Authorized) self->getAllPhotoData();
        });
      });
      break;
    }
  }
}

void PLChoosePhotosFromAlbumController::showNoPermissionAlert() {
  if (auto* nav = navigationController())
    PLPresentSettingsAlert(*nav,
                           "此应用程序没有权限访问您的相册\n在“设置-隐私-相册”中开启即可查看");
}

void PLChoosePhotosFromAlbumController::getAllPhotoData() {
  albumsArray_.clear();
  // Empty albums are dropped and the library's order is kept, so the front is the first album with
  // a photo. With none left nothing is refreshed.
  for (auto& collection : os::PhotoLibrary::make()->fetchCollections())
    if (collection.count > 0) albumsArray_.push_back(std::move(collection));
  if (!albumsArray_.empty()) refreshWithAssetsGroup(albumsArray_.front());
}

void PLChoosePhotosFromAlbumController::refreshWithAssetsGroup(const os::PhotoCollection& group) {
  OS_ASSERT_MAIN_THREAD();
  // The chosen list is left alone here, so photos marked in one album stay chosen, and count
  // towards the maximum, after a switch to another.
  assetsGroup_ = group;
  imagesAssetArray_ = os::PhotoLibrary::make()->assetIdentifiers(group.id);
  // Has to run between the new list and the reload: cellForItemAtIndexPath checks a row against
  // imagesAssetArray_ and then writes flagArray_ at that row, so both must have the same length.
  dealFlagArray();
  if (collectionView_) collectionView_->reloadData();
}

// Marks start at 0 for every row; shown rows take theirs from the chosen list.
void PLChoosePhotosFromAlbumController::dealFlagArray() {
  flagArray_.assign(imagesAssetArray_.size(), 0);
}

int64_t PLChoosePhotosFromAlbumController::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(imagesAssetArray_.size());
}

std::shared_ptr<ui::CollectionViewCell> PLChoosePhotosFromAlbumController::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLChoosePhorosCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(
          PLChoosePhorosCollectionViewCell::kIdentifier, indexPath));
  // A negative item turns into a huge unsigned value, so the one comparison below covers both
  // ends. Such a row, or a cell of another class, gets an empty cell.
  const auto row = static_cast<size_t>(indexPath.item());
  if (!cell || row >= imagesAssetArray_.size()) return std::make_shared<ui::CollectionViewCell>();
  const std::string& identifier = imagesAssetArray_[row];
  cell->setSelectDelegate(weakSelf<PLChoosePhotosFromAlbumController>());
  // Set on each pass because a reused cell still carries the tag of its former row, and the tag is
  // what selectPhotoAtIndex receives.
  cell->selectButton().setTag(static_cast<long>(row));
  cell->renderWithAsset(identifier, referenceImageSize());
  const bool multiple = type_ == 1;
  cell->selectImgView().setHidden(!multiple);
  // In mode 0 the hidden button takes no touches, so a tap in that corner reaches
  // didSelectItemAtIndexPath like the rest of the cell.
  cell->selectButton().setHidden(!multiple);
  if (multiple) {
    const bool chosen = isChosen(identifier);
    // Brings the row's flag in line with the chosen list. After an album switch the flags start at
    // 0, and this restores the mark of a photo chosen earlier; selectPhotoAtIndex then relies on
    // the flag alone.
    flagArray_[row] = chosen ? 1 : 0;
    cell->selectImgView().setImage(
        ui::Image::named(chosen ? "house_batchselect" : "house_batchnotselect"));
  }
  return cell;
}

void PLChoosePhotosFromAlbumController::selectPhotoAtIndex(int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  if (type_ != 1 || row < 0 || row >= static_cast<int64_t>(imagesAssetArray_.size())) return;
  const auto r = static_cast<size_t>(row);
  const std::string identifier = imagesAssetArray_[r];
  if (flagArray_[r] == 1) {
    // Erasing keeps the order of the remaining photos, which is the order of the answer.
    std::erase(chooseImgArray_, identifier);
    flagArray_[r] = 0;
  } else {
    const int64_t maximum = imgCount_ > 0 ? imgCount_ : kDefaultMaximum;
    // With imgCount_ 0 and haveSelectNum_ 3 the maximum is 8: the fifth photo passes at 4 + 3 = 7,
    // the sixth meets 5 + 3 = 8 and is turned away with a message, the lists unchanged.
    if (static_cast<int64_t>(chooseImgArray_.size()) + haveSelectNum_ >= maximum) {
      PLToast::shareInstance().showMessage(os::format("最多选择%ld张图片", maximum));
      return;
    }
    chooseImgArray_.push_back(identifier);
    flagArray_[r] = 1;
  }
  updateBottomButton();
  collectionView_->reloadItemsAtIndexPaths({ui::IndexPath{0, row}});
}

void PLChoosePhotosFromAlbumController::updateBottomButton() {
  if (!bottomBtn_) return;
  const auto chosen = static_cast<int64_t>(chooseImgArray_.size());
  if (chosen > 0) {
    bottomBtn_->setTitleColor(PLColorFromHex("#00BA91"));
    bottomBtn_->setImage(ui::Image::named("online_confirmgreen"));
    bottomBtn_->setTitle(os::format("确定(%ld)", chosen));
  } else {
    bottomBtn_->setTitleColor(PLColorFromHex("#C8C8C8"));
    bottomBtn_->setImage(ui::Image::named("online_confirmgrey"));
    bottomBtn_->setTitle(PLLocalizedText("pl_task_edite_sure"));
  }
  bottomBtn_->setEnabled(chosen > 0);
}

void PLChoosePhotosFromAlbumController::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                                 const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.item());
  if (row >= imagesAssetArray_.size()) return;
  if (type_ == 1) {
    // A closer look at the photo, from the thumbnail the cell shows.
    auto* cell = dynamic_cast<PLChoosePhorosCollectionViewCell*>(
        collectionView.cellForItemAtIndexPath(indexPath));
    // There is no cell for a row scrolled out of view, and no image until its thumbnail has come;
    // the tap then does nothing.
    if (!cell || !cell->imageView().image()) return;
    PLShowImageCoverView::initWithCurrentIndex(0, {cell->imageView().image()})->showImageViewOut();
    return;
  }
  // A second tap during a fetch would add another photo to the list and start a second fetch.
  if (fetching_) return;
  chooseImgArray_.push_back(imagesAssetArray_[row]);
  std::weak_ptr<PLChoosePhotosFromAlbumController> weak =
      weakSelf<PLChoosePhotosFromAlbumController>();
  getImageFromPHAsset([weak](Images images, std::vector<size_t>) {
    auto self = weak.lock();
    if (self && self->selectResult_) self->selectResult_(images);
  });
}

void PLChoosePhotosFromAlbumController::toggleAlbumList() {
  setAlbumListOpen(!albumListOpen_);
}

void PLChoosePhotosFromAlbumController::setAlbumListOpen(bool open) {
  albumListOpen_ = open;
  if (!poperView_) {
    poperView_ = PLChooseAlbumPoperView::make(ui::Rect());
    poperView_->setHidden(true);
    std::weak_ptr<PLChoosePhotosFromAlbumController> weak =
        weakSelf<PLChoosePhotosFromAlbumController>();
    poperView_->setupUIWithAlbumNameArray(
        albumsArray_, [weak](int64_t, const std::optional<os::PhotoCollection>& album) {
          auto self = weak.lock();
          if (!self) return;
          // Without an album the tap was on the dimmed rest, and the list only closes.
          if (album) {
            self->refreshWithAssetsGroup(*album);
            self->albumLb_->setText(album->name);
            self->sizeAlbumTitleView();
          }
          self->setAlbumListOpen(false);
        });
    // Over the whole screen below the bar, so the list drops from under the title.
    view()->addSubview(poperView_);
    auto content = plView();
    poperView_->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(content->topAnchor());
      make.left().right().bottom().equalTo(*view());
    });
  }
  poperView_->setHidden(!open);
  if (open) view()->bringSubviewToFront(poperView_.get());
  // The arrow points up while the list is open, whichever way the list was closed.
  auto arrow = arrowImgView_;
  ui::View::animate(kArrowTurnDuration, [arrow, open] {
    arrow->setTransform(open ? ui::AffineTransform::rotation(std::numbers::pi)
                             : ui::AffineTransform());
  });
}

void PLChoosePhotosFromAlbumController::confirmClick() {
  OS_ASSERT_MAIN_THREAD();
  if (fetching_ || chooseImgArray_.empty()) return;
  std::weak_ptr<PLChoosePhotosFromAlbumController> weak =
      weakSelf<PLChoosePhotosFromAlbumController>();
  // The identifiers are copied at the same moment as getImageFromPHAsset copies them, so the
  // positions in missing still match chosen if chooseImgArray_ changes during the fetch.
  getImageFromPHAsset([weak, chosen = chooseImgArray_](Images images, std::vector<size_t> missing) {
    auto self = weak.lock();
    if (!self) return;
    // A photo whose full size did not come is shown by its small thumbnail when the library
    // has one at hand.
    auto library = os::PhotoLibrary::make();
    os::ImageRequestOptions options;
    options.contentMode = os::ImageContentMode::AspectFill;
    options.deliveryMode = os::ImageDeliveryMode::Opportunistic;
    for (size_t i : missing) {
      // An opportunistic request may call its handler during the call and again later. Only an
      // answer given during the call counts, and both variables are shared because a later answer
      // can outlive this pass of the loop.
      auto atOnce = std::make_shared<std::shared_ptr<ui::Image>>();
      auto answered = std::make_shared<bool>(false);
      library->requestImage(chosen[i], kFallbackSize, options,
                            [atOnce, answered](std::shared_ptr<ui::Image> thumbnail) {
                              if (!*answered) *atOnce = std::move(thumbnail);
                            });
      *answered = true;  // a later answer comes too late to be used
      // When there is no thumbnail, or it does not decode after compression, images[i] stays the
      // placeholder.
      if (*atOnce)
        if (auto bounded = boundedJpeg(**atOnce)) images[i] = bounded;
    }
    // The caller has the images before the screen goes; the local self keeps the controller alive
    // while the pop drops the stack's reference.
    if (self->selectResult_) self->selectResult_(images);
    if (auto* nav = self->navigationController()) nav->popViewController(true);
  });
}

// ---- fetching ----

void PLChoosePhotosFromAlbumController::getImageFromPHAsset(
    std::function<void(Images, std::vector<size_t>)> done) {
  // Callers check this flag first and fill chooseImgArray_ beforehand. It is cleared only when the
  // main queue gets the result.
  fetching_ = true;
  PLLoading::showLoadingHUD(std::string("图片获取中..."), 0);
  // What the background work needs, read here on the main thread.
  const std::vector<std::string> chosen = chooseImgArray_;
  const bool cut = needCutImg_;
  const double screenWidth = ui::Screen::main().bounds().width();
  const double scale = ui::Screen::main().scale();
  const auto placeholder = ui::Image::named(kPlaceholderImage);
  std::weak_ptr<PLChoosePhotosFromAlbumController> weak =
      weakSelf<PLChoosePhotosFromAlbumController>();
  os::DispatchQueue::global()->async([chosen, cut, screenWidth, scale, placeholder, weak,
                                      done = std::move(done)]() mutable {
    auto library = os::PhotoLibrary::make();
    os::ImageRequestOptions options;
    // A synchronous request runs its handler before it returns; the handler writes to the local
    // full by reference and depends on this.
    options.synchronous = true;
    options.contentMode = os::ImageContentMode::AspectFit;
    options.resizeMode = os::ImageResizeMode::Exact;
    options.deliveryMode = os::ImageDeliveryMode::HighQualityFormat;
    options.networkAccessAllowed = true;
    Images images;
    std::vector<size_t> missing;
    for (size_t i = 0; i < chosen.size(); ++i) {
      std::shared_ptr<ui::Image> full;
      library->requestImage(chosen[i], kFullSize, options,
                            [&full](std::shared_ptr<ui::Image> image) { full = std::move(image); });
      // Fitting comes before compression, so the byte limit applies to the image that is handed
      // over.
      if (full && cut) full = createImageWithRatio(*full, screenWidth, scale);
      std::shared_ptr<ui::Image> bounded = full ? boundedJpeg(*full) : nullptr;
      if (!bounded) missing.push_back(i);
      // Each photo adds exactly one entry, picture or placeholder, so position i in images is
      // position i in chosen.
      images.push_back(bounded ? bounded : placeholder);
    }
    os::MainQueue::async([weak, images = std::move(images), missing = std::move(missing),
                          done = std::move(done)]() mutable {
      // Dismissed before the controller is checked, or the loading display would remain when the
      // screen has gone during the fetch.
      PLLoading::dismissLoadingHUD();
      auto self = weak.lock();
      if (!self) return;
      self->fetching_ = false;
      done(std::move(images), std::move(missing));
    });
  });
}

std::shared_ptr<ui::Image> PLChoosePhotosFromAlbumController::createImageWithRatio(
    const ui::Image& image, double screenWidth, double scale) {
  const double canvasWidth = screenWidth;
  const double canvasHeight = screenWidth * 4 / 3;
  ui::GraphicsContext context({canvasWidth, canvasHeight}, false, scale);
  const ui::Size size = image.size();
  const double rx = size.width / canvasWidth;
  const double ry = size.height / canvasHeight;
  ui::Rect rect(0, 0, canvasWidth, canvasHeight);
  if (rx > 1 || ry > 1) {
    // The larger ratio belongs to the side that overflows most; dividing by it makes that side
    // fill the canvas and keeps the proportions. On a 375 x 500 canvas, 1080 x 1920 has ratios
    // 2.88 and 3.84: height 500, width 1080 / 3.84 = 281.25, x 46.875. An image of 1080 x 810 has
    // 2.88 and 1.62: width 375, height 281.25, y 109.375.
    if (rx > ry) {
      const double height = size.height / rx;
      rect = ui::Rect(0, (canvasHeight - height) / 2, canvasWidth, height);
    } else {
      const double width = size.width / ry;
      rect = ui::Rect((canvasWidth - width) / 2, 0, width, canvasHeight);
    }
  }
  context.drawImage(image, rect);
  return context.image();
}
