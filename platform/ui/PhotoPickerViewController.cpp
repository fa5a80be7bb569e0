#include "platform/ui/PhotoPickerViewController.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/device/MovieFile.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"

namespace ui {

namespace {
constexpr double kBarHeight = 64;
constexpr double kCellSide = 90;
constexpr double kCellGap = 2;
constexpr double kAlbumRowHeight = 56;
constexpr double kPosterSide = 44;

std::optional<os::PhotoAsset> libraryAsset(const std::string& identifier) {
  for (auto& a : os::PhotoLibrary::assets())
    if (a.identifier == identifier) return a;
  return std::nullopt;
}

// How the picker lists the asset under the configuration; nullopt when it does not.
std::optional<PhotoPickerAsset> listing(const os::PhotoAsset& a,
                                        const PhotoPickerConfiguration& c) {
  if (a.video) {
    if (!c.allowPickingVideo) return std::nullopt;
    auto movie = os::MovieFile::fromData(std::string(a.data.begin(), a.data.end()));
    if (!movie) return std::nullopt;
    if (c.maxVideoDuration > 0 && movie->duration > c.maxVideoDuration) return std::nullopt;
  } else if (!c.allowPickingImage) {
    return std::nullopt;
  }
  return PhotoPickerAsset{a.identifier, a.video, a.livePhoto && c.allowPickingLivePhoto};
}
}  // namespace

PhotoPickerViewController::PhotoPickerViewController(PhotoPickerConfiguration configuration)
    : configuration_(std::move(configuration)) {}

std::optional<PhotoPickerAlbum> PhotoPickerViewController::currentAlbum() const {
  if (!current_) return std::nullopt;
  return albums_[*current_];
}

std::vector<PhotoPickerAsset> PhotoPickerViewController::listedAssets() const {
  if (!current_) return {};
  return albumAssets_[*current_];
}

Button* PhotoPickerViewController::albumRow(const std::string& albumId) const {
  if (!isAlbumListShown()) return nullptr;
  for (const auto& [id, row] : albumRows_)
    if (id == albumId) return row.get();
  return nullptr;
}

bool PhotoPickerViewController::isAlbumListShown() const {
  return albumList_ && !albumList_->isHidden();
}

Button* PhotoPickerViewController::cellForAsset(const std::string& identifier) const {
  for (const auto& [id, cell] : cells_)
    if (id == identifier) return cell.get();
  return nullptr;
}

ImagePtr PhotoPickerViewController::fullSizeImage(const PhotoPickerAsset& asset) {
  auto found = libraryAsset(asset.identifier);
  if (!found || found->video || !found->fullSizeAvailable) return nullptr;
  return Image::fromData(found->data);
}

void PhotoPickerViewController::exportVideo(const PhotoPickerAsset& asset,
                                            const std::string& targetPath,
                                            std::function<void(double)> progress,
                                            std::function<void(std::optional<std::string>)> done) {
  auto found = libraryAsset(asset.identifier);
  std::optional<os::Data> bytes;
  if (found && found->video) bytes = found->data;
  os::DispatchQueue::global()->async([bytes, targetPath, progress, done] {
    std::optional<std::string> url;
    if (bytes) {
      if (progress) progress(0.5);
      if (os::fs::writeFileAtomically(
              targetPath,
              std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
        if (progress) progress(1.0);
        url = "file://" + targetPath;
      }
    }
    os::MainQueue::async([done, url] {
      if (done) done(url);
    });
  });
}

void PhotoPickerViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  auto root = view();
  root->setBackgroundColor(Color::whiteColor());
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
  grid_ = std::make_shared<ScrollView>();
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
  const int columns = std::max(1, static_cast<int>(b.width() / (kCellSide + kCellGap)));
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const double x =
        static_cast<double>(i % static_cast<std::size_t>(columns)) * (kCellSide + kCellGap);
    const double y =
        static_cast<double>(i / static_cast<std::size_t>(columns)) * (kCellSide + kCellGap);
    cells_[i].second->setFrame({x, y, kCellSide, kCellSide});
  }
  const double rows = std::ceil(static_cast<double>(cells_.size()) / columns);
  grid_->setContentSize({b.width(), rows * (kCellSide + kCellGap)});
  albumList_->setFrame(below);
  for (std::size_t i = 0; i < albumRows_.size(); ++i)
    albumRows_[i].second->setFrame(
        {0, static_cast<double>(i) * kAlbumRowHeight, b.width(), kAlbumRowHeight});
  albumList_->setContentSize({b.width(), static_cast<double>(albumRows_.size()) * kAlbumRowHeight});
  emptyView_->setFrame(below);
  const Size picture =
      configuration_.emptyAlbumImage ? configuration_.emptyAlbumImage->size() : Size{0, 0};
  const double top = std::max(0.0, (below.height() - picture.height) / 2 - 40);
  emptyImage_->setFrame({(b.width() - picture.width) / 2, top, picture.width, picture.height});
  emptyLabel_->setFrame({20, top + picture.height + 12, b.width() - 40, 20});
}

void PhotoPickerViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  if (accessChecked_) return;
  accessChecked_ = true;
  auto report = [weak = weakSelf<PhotoPickerViewController>()](os::PhotoAuthorization status) {
    auto self = weak.lock();
    if (!self) return;
    // An answer the user has just given fills the albums or shows that there are none.
    self->loadAlbums();
    if (status == os::PhotoAuthorization::Authorized) return;
    if (auto r = self->receiver()) r->photoPickerPhotoLibraryAccessDenied(*self);
  };
  if (os::PhotoLibrary::authorizationStatus() == os::PhotoAuthorization::NotDetermined)
    os::PhotoLibrary::requestAuthorization(report);
  else if (os::PhotoLibrary::authorizationStatus() != os::PhotoAuthorization::Authorized)
    report(os::PhotoLibrary::authorizationStatus());
}

void PhotoPickerViewController::loadAlbums() {
  std::optional<std::string> shown;
  if (current_) shown = albums_[*current_].id;
  albums_.clear();
  albumAssets_.clear();
  current_.reset();
  if (os::PhotoLibrary::authorizationStatus() == os::PhotoAuthorization::Authorized) {
    os::PhotoLibrary library;
    const auto all = os::PhotoLibrary::assets();
    std::unordered_map<std::string, const os::PhotoAsset*> byIdentifier;
    for (const auto& a : all) byIdentifier[a.identifier] = &a;
    for (const auto& collection : library.fetchCollections()) {
      std::vector<const os::PhotoAsset*> found;
      for (const auto& id : library.assetIdentifiers(collection.id)) {
        auto it = byIdentifier.find(id);
        if (it != byIdentifier.end() && listing(*it->second, configuration_))
          found.push_back(it->second);
      }
      if (found.empty()) continue;
      // Newest first by creation date; the library's own order among equal dates.
      std::stable_sort(found.begin(), found.end(),
                       [](const os::PhotoAsset* a, const os::PhotoAsset* b) {
                         return a->creationDate > b->creationDate;
                       });
      std::vector<PhotoPickerAsset> listed;
      listed.reserve(found.size());
      for (const auto* a : found) listed.push_back(*listing(*a, configuration_));
      albums_.push_back({collection.id, collection.name, static_cast<std::int64_t>(listed.size())});
      albumAssets_.push_back(std::move(listed));
    }
  }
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
    for (auto& [id, cell] : cells_) cell->removeFromSuperview();
    cells_.clear();
    albumList_->setHidden(true);
  } else {
    showAlbum(first);
  }
  updateEmptyState();
}

void PhotoPickerViewController::showAlbum(std::size_t index) {
  if (index >= albums_.size()) return;
  current_ = index;
  for (auto& [id, cell] : cells_) cell->removeFromSuperview();
  cells_.clear();
  std::weak_ptr<PhotoPickerViewController> weak = weakSelf<PhotoPickerViewController>();
  for (const auto& asset : albumAssets_[index]) {
    auto cell = Button::make(ButtonType::Custom);
    cell->setBackgroundColor(Color(0.9, 0.9, 0.9, 1));
    if (auto picture = fullSizeImage(asset)) cell->setImage(picture);
    cell->addAction(
        [weak, asset](Control&) {
          if (auto self = weak.lock()) self->toggle(asset);
        },
        TouchUpInside);
    cell->setSelected(
        std::any_of(selected_.begin(), selected_.end(),
                    [&](const PhotoPickerAsset& a) { return a.identifier == asset.identifier; }));
    grid_->addSubview(cell);
    cells_.emplace_back(asset.identifier, cell);
  }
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
  emptyView_->setHidden(!empty || undecided);
  grid_->setHidden(empty);
  albumButton_->setHidden(empty);
  albumHint_->setHidden(empty);
  view()->setNeedsLayout();
}

void PhotoPickerViewController::toggle(const PhotoPickerAsset& asset) {
  auto found = std::find_if(selected_.begin(), selected_.end(), [&](const PhotoPickerAsset& a) {
    return a.identifier == asset.identifier;
  });
  if (found != selected_.end()) {
    selected_.erase(found);
    if (auto* cell = cellForAsset(asset.identifier)) cell->setSelected(false);
    return;
  }
  auto r = receiver();
  if (r && !r->photoPickerShouldSelect(*this, asset)) return;
  if (static_cast<std::int64_t>(selected_.size()) >= configuration_.maxSelectCount) {
    if (r) r->photoPickerDidExceedMaximumSelection(*this);
    return;
  }
  selected_.push_back(asset);
  if (auto* cell = cellForAsset(asset.identifier)) cell->setSelected(true);
  if (configuration_.singleSelection) finish();
}

void PhotoPickerViewController::finish() {
  auto keep = weakSelf<PhotoPickerViewController>().lock();
  auto r = receiver();
  if (r && !r->photoPickerShouldClose(*this)) return;
  const auto picked = selected_;
  dismiss(true);
  if (r) r->photoPickerDidFinishPicking(*this, picked);
}

void PhotoPickerViewController::cancelPicking() {
  auto keep = weakSelf<PhotoPickerViewController>().lock();
  dismiss(true);
  if (auto r = receiver()) r->photoPickerDidCancel(*this);
}

}  // namespace ui
