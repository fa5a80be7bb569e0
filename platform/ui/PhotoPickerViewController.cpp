/*
 * Lets the user pick photos and videos from the albums of the photo library and hands the picks to
 * a receiver. loadAlbums() reads the library into albums_ and albumAssets_, two lists in the same
 * order that current_ indexes; showAlbum() sets current_ and reloads the grid, which reads its
 * assets through Grid. Taps in the grid pass maySelect() and then picked(), which keeps selected_
 * in step across albums. finish() and cancelPicking() dismiss the picker and tell the receiver.
 * The views must exist before albums are loaded, so viewDidLoad() calls loadAlbums() last.
 */
#include "platform/ui/PhotoPickerViewController.h"

#include <algorithm>
#include <cmath>

#include "platform/device/PhotoLibrary.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/LeftAlignedFlowLayout.h"

namespace ui {

namespace {
// Height of the strip above the grid: the buttons start at 20 and are 44 high, so they end at 64,
// where the grid begins.
constexpr double kBarHeight = 64;
// About the side of a picture of the grid: as many columns as fit it (at least four) share the
// width, with the same small gap at the grid's edges and between the pictures.
constexpr double kCellSide = 90;
constexpr double kCellGap = 4;
constexpr int kMinimumColumns = 4;
constexpr double kAlbumRowHeight = 56;
constexpr double kPosterSide = 44;

// Whether the picker lists the asset under the configuration.
bool lists(const os::PhotoAssetInfo& a, const PhotoPickerConfiguration& c) {
  if (!a.video) return c.allowPickingImage;
  // A video whose length is unknown is left out even when there is no limit, as it could not be
  // checked or shown as fitting.
  if (!c.allowPickingVideo || !a.duration) return false;
  // A limit of 0 or less means no limit. The limit itself is allowed: with 60, a video of 60
  // seconds is listed and one of 60.5 is not.
  return c.maxVideoDuration <= 0 || *a.duration <= c.maxVideoDuration;
}

constexpr const char* kGridCellIdentifier = "PhotoPickerGridCell";

// One asset of the grid: its small picture (none for a video), tinted while selected.
class PhotoPickerGridCell final : public CollectionViewCell {
 public:
  PhotoPickerGridCell() {
    contentView().setBackgroundColor(Color(0.9, 0.9, 0.9, 1));
    picture_ = std::make_shared<ImageView>();
    picture_->setContentMode(ContentMode::ScaleAspectFill);
    picture_->setClipsToBounds(true);
    contentView().addSubview(picture_);
    auto tint = std::make_shared<View>();
    tint->setBackgroundColor(Color(0, 0.5, 1, 0.35));
    setSelectedBackgroundView(tint);
  }
  void show(const std::string& identifier) {
    // Set before the request, because the answer is compared with it and may come at once.
    identifier_ = identifier;
    picture_->setImage(nullptr);
    os::ImageRequestOptions options;
    options.deliveryMode = os::ImageDeliveryMode::Opportunistic;
    // The request must not keep a cell alive after the grid has let it go.
    std::weak_ptr<PhotoPickerGridCell> weak = weakSelf<PhotoPickerGridCell>();
    // Asks for 180 by 180, twice the nominal cell side.
    os::PhotoLibrary::make()->requestImage(identifier, {kCellSide * 2, kCellSide * 2}, options,
                                           [weak, identifier](std::shared_ptr<Image> image) {
                                             auto cell = weak.lock();
                                             // A cell reused for another asset meanwhile keeps that
                                             // one's picture.
                                             if (cell && cell->identifier_ == identifier)
                                               cell->picture_->setImage(image);
                                           });
  }
  const std::string& identifier() const { return identifier_; }
  void layoutSubviews() override {
    CollectionViewCell::layoutSubviews();
    picture_->setFrame(contentView().bounds());
  }
  void prepareForReuse() override {
    CollectionViewCell::prepareForReuse();
    // With the identifier cleared, a late answer for the old asset no longer matches and cannot
    // fill the waiting cell.
    identifier_.clear();
    picture_->setImage(nullptr);
  }

 private:
  std::shared_ptr<ImageView> picture_;
  std::string identifier_;
};
}  // namespace

struct PhotoPickerViewController::Grid final : CollectionViewDataSource, CollectionViewDelegate {
  // Weak, because the picker owns this object through gridSource_. Each method locks it again and
  // answers with nothing, zero or false once the picker is gone.
  std::weak_ptr<PhotoPickerViewController> picker;

  // Looks the asset up in the album shown at the time of the call. No picker, no current album or
  // an item outside the list gives nullopt, so the callers below need no range check of their own.
  std::optional<PhotoPickerAsset> assetAt(const IndexPath& p) const {
    auto self = picker.lock();
    if (!self || !self->current_) return std::nullopt;
    const auto& listed = self->albumAssets_[*self->current_];
    if (p.item() < 0 || static_cast<std::size_t>(p.item()) >= listed.size()) return std::nullopt;
    return listed[static_cast<std::size_t>(p.item())];
  }
  int64_t numberOfItemsInSection(CollectionView&, int64_t) override {
    auto self = picker.lock();
    if (!self || !self->current_) return 0;
    return static_cast<int64_t>(self->albumAssets_[*self->current_].size());
  }
  std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& view,
                                                             const IndexPath& p) override {
    auto cell = view.dequeueReusableCellWithReuseIdentifier(kGridCellIdentifier, p);
    if (auto asset = assetAt(p))
      if (auto* grid = dynamic_cast<PhotoPickerGridCell*>(cell.get()))
        grid->show(asset->identifier);
    return cell;
  }
  // Asking is not free of effects: at the limit maySelect() tells the receiver that the maximum
  // was exceeded.
  bool shouldSelectItemAtIndexPath(CollectionView&, const IndexPath& p) override {
    auto self = picker.lock();
    auto asset = assetAt(p);
    return self && asset && self->maySelect(*asset);
  }
  void didSelectItemAtIndexPath(CollectionView&, const IndexPath& p) override {
    auto self = picker.lock();
    if (auto asset = assetAt(p); self && asset) self->picked(*asset, true);
  }
  void didDeselectItemAtIndexPath(CollectionView&, const IndexPath& p) override {
    auto self = picker.lock();
    if (auto asset = assetAt(p); self && asset) self->picked(*asset, false);
  }
};

PhotoPickerViewController::PhotoPickerViewController(PhotoPickerConfiguration configuration)
    : configuration_(std::move(configuration)) {}

std::optional<PhotoPickerAlbum> PhotoPickerViewController::currentAlbum() const {
  // No album is current before the first load, or when the last load found none with assets to
  // list.
  if (!current_) return std::nullopt;
  return albums_[*current_];
}

std::vector<PhotoPickerAsset> PhotoPickerViewController::listedAssets() const {
  if (!current_) return {};
  return albumAssets_[*current_];
}

Button* PhotoPickerViewController::albumRow(const std::string& albumId) const {
  // Rows stay in albumRows_ while the list is hidden, but count as absent here because the user
  // cannot see or tap them.
  if (!isAlbumListShown()) return nullptr;
  for (const auto& [id, row] : albumRows_)
    if (id == albumId) return row.get();
  return nullptr;
}

bool PhotoPickerViewController::isAlbumListShown() const {
  return albumList_ && !albumList_->isHidden();
}

CollectionViewCell* PhotoPickerViewController::cellForAsset(const std::string& identifier) const {
  if (!grid_ || !current_) return nullptr;
  const auto& listed = albumAssets_[*current_];
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (listed[i].identifier == identifier)
      return grid_->cellForItemAtIndexPath(IndexPath::forItem(static_cast<int64_t>(i), 0));
  return nullptr;
}

ImagePtr PhotoPickerViewController::fullSizeImage(const PhotoPickerAsset& asset) {
  auto found = os::PhotoLibrary::assetWithIdentifier(asset.identifier);
  // Gives nullptr for an asset that has left the library, for a video, and for a picture whose
  // full size is not available.
  if (!found || found->video || !found->fullSizeAvailable) return nullptr;
  return Image::fromData(found->data);
}

void PhotoPickerViewController::exportVideo(const PhotoPickerAsset& asset,
                                            const std::string& targetPath,
                                            std::function<void(double)> progress,
                                            std::function<void(std::optional<std::string>)> done) {
  // The library is read on the caller's thread. The write then works on its own copy of the bytes,
  // so neither the picker nor the asset has to outlive this call.
  auto found = os::PhotoLibrary::assetWithIdentifier(asset.identifier);
  std::optional<os::Data> bytes;
  if (found && found->video) bytes = found->data;
  os::DispatchQueue::global()->async([bytes, targetPath, progress, done] {
    std::optional<std::string> url;
    // No bytes means that the asset is gone or is not a video. That case and a failed write both
    // leave url empty, so done receives nullopt.
    if (bytes) {
      // Progress is called on the background queue, at 0.5 before the write and 1.0 after it
      // succeeds; a failed write stops at 0.5.
      if (progress) progress(0.5);
      if (os::fs::writeFileAtomically(
              targetPath,
              std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
        if (progress) progress(1.0);
        url = "file://" + targetPath;
      }
    }
    // Unlike progress, done runs on the main queue, and it is called once whether the export
    // worked or not.
    os::MainQueue::async([done, url] {
      if (done) done(url);
    });
  });
}

void PhotoPickerViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  auto root = view();
  root->setBackgroundColor(Color::whiteColor());
  // The picker owns the buttons and the buttons own their actions, so the actions capture it
  // weakly to avoid a cycle.
  std::weak_ptr<PhotoPickerViewController> weak = weakSelf<PhotoPickerViewController>();
  cancel_ = Button::make(ButtonType::System);
  cancel_->setTitle(configuration_.cancelTitle);
  cancel_->addAction(
      [weak](Control&) {
        if (auto self = weak.lock()) self->cancelPicking();
      },
      TouchUpInside);
  done_ = Button::make(ButtonType::System);
  done_->setTitle(configuration_.doneTitle);
  done_->addAction(
      [weak](Control&) {
        if (auto self = weak.lock()) self->finish();
      },
      TouchUpInside);
  // Single selection needs no done button, because picked() calls finish() straight after the
  // pick.
  done_->setHidden(configuration_.singleSelection);
  albumButton_ = Button::make(ButtonType::System);
  albumButton_->addAction(
      [weak](Control&) {
        if (auto self = weak.lock()) self->toggleAlbumList();
      },
      TouchUpInside);
  albumHint_ = std::make_shared<Label>();
  albumHint_->setText(configuration_.albumSwitchHint);
  albumHint_->setFont(Font::systemFont(11));
  albumHint_->setTextColor(Color(0.6, 0.6, 0.6, 1));
  albumHint_->setTextAlignment(TextAlignment::Center);
  // A last line that is not full starts at the left, as the lines above it do.
  auto layout = std::make_shared<LeftAlignedFlowLayout>();
  // A starting size only; the first layout replaces it with the side that fits the width.
  layout->itemSize = {kCellSide, kCellSide};
  layout->minimumLineSpacing = kCellGap;
  layout->minimumInteritemSpacing = kCellGap;
  layout->sectionInset = {kCellGap, kCellGap, kCellGap, kCellGap};
  gridLayout_ = layout;
  grid_ = std::make_shared<CollectionView>(Rect{}, layout);
  grid_->setBackgroundColor(Color::whiteColor());
  grid_->registerClass<PhotoPickerGridCell>(kGridCellIdentifier);
  // On in single selection as well; how many may be picked is decided by maySelect(), not by the
  // grid.
  grid_->setAllowsMultipleSelection(true);
  gridSource_ = std::make_shared<Grid>();
  gridSource_->picker = weak;
  grid_->setDataSource(gridSource_);
  grid_->setDelegate(gridSource_);
  albumList_ = std::make_shared<ScrollView>();
  albumList_->setBackgroundColor(Color::whiteColor());
  albumList_->setHidden(true);
  emptyView_ = std::make_shared<View>();
  emptyImage_ = std::make_shared<ImageView>(configuration_.emptyAlbumImage);
  emptyLabel_ = std::make_shared<Label>();
  emptyLabel_->setText(configuration_.emptyAlbumMessage);
  emptyLabel_->setFont(Font::systemFont(14));
  emptyLabel_->setTextColor(Color(0.6, 0.6, 0.6, 1));
  emptyLabel_->setTextAlignment(TextAlignment::Center);
  emptyView_->addSubview(emptyImage_);
  emptyView_->addSubview(emptyLabel_);
  emptyView_->setHidden(true);
  // Later views lie on top: the album list covers the grid and the empty notice when it opens, and
  // the bar's controls come last.
  root->addSubview(grid_);
  root->addSubview(emptyView_);
  root->addSubview(albumList_);
  root->addSubview(cancel_);
  root->addSubview(done_);
  root->addSubview(albumButton_);
  root->addSubview(albumHint_);
  loadAlbums();
}

void PhotoPickerViewController::viewDidLayoutSubviews() {
  ViewController::viewDidLayoutSubviews();
  const Rect b = view()->bounds();
  const Rect below{0, kBarHeight, b.width(), b.height() - kBarHeight};
  cancel_->setFrame({10, 20, 80, 44});
  done_->setFrame({b.width() - 90, 20, 80, 44});
  albumButton_->setFrame({100, 20, b.width() - 200, 28});
  albumHint_->setFrame({100, 48, b.width() - 200, 14});
  grid_->setFrame(below);
  // At width 390, (390 - 4) / 94 is 4.1, so 4 columns. At 320 it is 3.4, which the minimum raises
  // to 4. At 768 it is 8.1, so 8.
  const int columns =
      std::max(kMinimumColumns,
               static_cast<int>(std::floor((b.width() - kCellGap) / (kCellSide + kCellGap))));
  // There is one more gap than columns, as both edges have one. At width 700 with 7 columns, (700
  // - 32) / 7 = 95.428 is cut to 95.42. Rounding down matters: a row even slightly too wide would
  // push its last picture onto the next line.
  const double side = std::floor((b.width() - kCellGap * (columns + 1)) / columns * 100) / 100;
  // Layout passes are frequent, so the grid's layout is invalidated only when the side really
  // changes.
  if (gridLayout_->itemSize.width != side) {
    gridLayout_->itemSize = {side, side};
    gridLayout_->invalidateLayout();
  }
  albumList_->setFrame(below);
  for (std::size_t i = 0; i < albumRows_.size(); ++i)
    albumRows_[i].second->setFrame(
        {0, static_cast<double>(i) * kAlbumRowHeight, b.width(), kAlbumRowHeight});
  albumList_->setContentSize({b.width(), static_cast<double>(albumRows_.size()) * kAlbumRowHeight});
  emptyView_->setFrame(below);
  const Size picture =
      configuration_.emptyAlbumImage ? configuration_.emptyAlbumImage->size() : Size{0, 0};
  // Centres the picture and lifts it by 40: with 600 of height and a picture 120 high, top is 240
  // - 40 = 200 and the label starts at 332. In a low view top stops at 0 and does not go under the
  // bar.
  const double top = std::max(0.0, (below.height() - picture.height) / 2 - 40);
  emptyImage_->setFrame({(b.width() - picture.width) / 2, top, picture.width, picture.height});
  emptyLabel_->setFrame({20, top + picture.height + 12, b.width() - 40, 20});
}

void PhotoPickerViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // The access question belongs to the first appearance; coming back from another screen neither
  // asks nor reports again.
  if (accessChecked_) return;
  accessChecked_ = true;
  // The answer may come after the picker has closed, so it is held weakly and the report is then
  // dropped.
  auto report = [weak = weakSelf<PhotoPickerViewController>()](os::PhotoAuthorization status) {
    auto self = weak.lock();
    if (!self) return;
    // An answer the user has just given fills the albums or shows that there are none.
    self->loadAlbums();
    if (status == os::PhotoAuthorization::Authorized) return;
    // Every answer other than Authorized counts as denied here, after the reload has brought the
    // empty state up to date.
    if (auto r = self->receiver()) r->photoPickerPhotoLibraryAccessDenied(*self);
  };
  // With access already granted neither branch runs, since viewDidLoad() has filled the albums. An
  // earlier refusal is reported without asking the user.
  if (os::PhotoLibrary::authorizationStatus() == os::PhotoAuthorization::NotDetermined)
    os::PhotoLibrary::requestAuthorization(report);
  else if (os::PhotoLibrary::authorizationStatus() != os::PhotoAuthorization::Authorized)
    report(os::PhotoLibrary::authorizationStatus());
}

void PhotoPickerViewController::loadAlbums() {
  std::optional<std::string> shown;
  // The album is remembered by id, since its index may differ after the reload. It must be read
  // before albums_ is cleared.
  if (current_) shown = albums_[*current_].id;
  albums_.clear();
  albumAssets_.clear();
  current_.reset();
  if (os::PhotoLibrary::authorizationStatus() == os::PhotoAuthorization::Authorized) {
    os::PhotoLibrary library;
    // Descriptions without the assets' bytes: listing reads the kind, the length and the date.
    auto newer = [](const os::PhotoAssetInfo& a, const os::PhotoAssetInfo& b) {
      return a.creationDate > b.creationDate;
    };
    for (const auto& collection : library.fetchCollections()) {
      auto found = library.assetInfos(collection.id);
      std::erase_if(found, [&](const os::PhotoAssetInfo& a) { return !lists(a, configuration_); });
      // Albums with nothing to list under the configuration are skipped, so each entry of albums_
      // has at least one asset.
      if (found.empty()) continue;
      // Newest first by creation date; the library's own order among equal dates (usually it is
      // that order already).
      if (!std::is_sorted(found.begin(), found.end(), newer))
        std::stable_sort(found.begin(), found.end(), newer);
      std::vector<PhotoPickerAsset> listed;
      listed.reserve(found.size());
      for (auto& a : found)
        listed.push_back({std::move(a.identifier), a.video,
                          a.livePhoto && configuration_.allowPickingLivePhoto});
      // The count is taken before the list is moved from. Both pushes belong together, because
      // current_ and the row indexes address the two vectors alike.
      albums_.push_back({collection.id, collection.name, static_cast<std::int64_t>(listed.size())});
      albumAssets_.push_back(std::move(listed));
    }
  }
  // Old rows have to go with the old albums: their actions hold an index that may now mean another
  // album or none.
  for (auto& [id, row] : albumRows_) row->removeFromSuperview();
  albumRows_.clear();
  std::weak_ptr<PhotoPickerViewController> weak = weakSelf<PhotoPickerViewController>();
  os::PhotoLibrary library;
  for (std::size_t i = 0; i < albums_.size(); ++i) {
    const auto& album = albums_[i];
    auto row = Button::make(ButtonType::Custom);
    row->setTitle(album.name + " (" + std::to_string(album.count) + ")");
    row->setTitleColor(Color::black());
    row->setContentHorizontalAlignment(ContentHorizontalAlignment::Left);
    row->setContentEdgeInsets({0, 12, 0, 12});
    row->setTitleEdgeInsets({0, 12, 0, 0});
    // An album without a poster keeps its row, with the title alone.
    if (auto poster = library.posterImage(album.id, kPosterSide)) row->setImage(poster);
    row->addAction(
        [weak, i](Control&) {
          if (auto self = weak.lock()) self->showAlbum(i);
        },
        TouchUpInside);
    albumList_->addSubview(row);
    albumRows_.emplace_back(album.id, row);
  }
  std::size_t first = 0;
  for (std::size_t i = 0; shown && i < albums_.size(); ++i)
    if (albums_[i].id == *shown) first = i;
  if (albums_.empty()) {
    // current_ is empty by now, so Grid answers 0 items and the reload clears what was shown. The
    // album list closes too, as it has no rows left.
    grid_->reloadData();
    albumList_->setHidden(true);
  } else {
    showAlbum(first);
  }
  updateEmptyState();
}

void PhotoPickerViewController::showAlbum(std::size_t index) {
  if (index >= albums_.size()) return;
  // Must be set before the reload, because Grid reads its items through current_.
  current_ = index;
  grid_->reloadData();
  // Picks made here before, or in another album that holds them too, show as picked.
  const auto& listed = albumAssets_[index];
  // selected_ holds the picks of all albums, so the marks in the grid are set again from it after
  // each reload. They are matched by identifier, as the same asset can sit in several albums at
  // different positions.
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (std::any_of(selected_.begin(), selected_.end(), [&](const PhotoPickerAsset& a) {
          return a.identifier == listed[i].identifier;
        }))
      grid_->selectItemAtIndexPath(IndexPath::forItem(static_cast<int64_t>(i), 0), false,
                                   ScrollPositionNone);
  grid_->setContentOffset({0, 0});
  albumButton_->setTitle(albums_[index].name);
  albumList_->setHidden(true);
  view()->setNeedsLayout();
}

void PhotoPickerViewController::toggleAlbumList() {
  if (albums_.empty()) return;
  albumList_->setHidden(!albumList_->isHidden());
}

void PhotoPickerViewController::updateEmptyState() {
  // Until the user has answered the access question there is nothing to say either way.
  const bool undecided =
      os::PhotoLibrary::authorizationStatus() == os::PhotoAuthorization::NotDetermined;
  const bool empty = albums_.empty();
  // The notice shows only when the answer is known and no album is listed. While the question is
  // open, the grid, album button and hint are hidden as well, leaving cancel and, if shown, done.
  emptyView_->setHidden(!empty || undecided);
  grid_->setHidden(empty);
  albumButton_->setHidden(empty);
  albumHint_->setHidden(empty);
  view()->setNeedsLayout();
}

bool PhotoPickerViewController::maySelect(const PhotoPickerAsset& asset) {
  auto r = receiver();
  // The receiver is asked first, so an asset it refuses does not also set off the message about
  // the maximum.
  if (r && !r->photoPickerShouldSelect(*this, asset)) return false;
  // Counts the picks made so far: with a maximum of 9, the ninth pick finds 8 and passes, while
  // the tenth finds 9 and is refused.
  if (static_cast<std::int64_t>(selected_.size()) >= configuration_.maxSelectCount) {
    if (r) r->photoPickerDidExceedMaximumSelection(*this);
    return false;
  }
  return true;
}

void PhotoPickerViewController::picked(const PhotoPickerAsset& asset, bool on) {
  // Removing first serves both cases: a deselected asset leaves the list, and one picked again
  // moves to the end and is not listed twice. The list therefore stays in the order of picking.
  std::erase_if(selected_,
                [&](const PhotoPickerAsset& a) { return a.identifier == asset.identifier; });
  if (!on) return;
  selected_.push_back(asset);
  if (configuration_.singleSelection) finish();
}

void PhotoPickerViewController::finish() {
  // Dismissing, or the receiver's answer, may release the last outside owner; this reference keeps
  // the picker valid until the final call has returned.
  auto keep = weakSelf<PhotoPickerViewController>().lock();
  auto r = receiver();
  // A refusal leaves the picker open with its picks unchanged. Without a receiver it simply
  // closes.
  if (r && !r->photoPickerShouldClose(*this)) return;
  // The receiver gets a copy taken before dismissal, so changes to selected_ during the calls
  // below do not reach it.
  const auto picked = selected_;
  dismiss(true);
  if (r) r->photoPickerDidFinishPicking(*this, picked);
}

void PhotoPickerViewController::cancelPicking() {
  auto keep = weakSelf<PhotoPickerViewController>().lock();
  // Cancelling does not ask photoPickerShouldClose, so the receiver cannot hold the picker open
  // here; it is told afterwards, and the picks are not passed on.
  dismiss(true);
  if (auto r = receiver()) r->photoPickerDidCancel(*this);
}

}  // namespace ui
