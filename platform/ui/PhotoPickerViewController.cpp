#include "platform/ui/PhotoPickerViewController.h"

#include <algorithm>
#include <cmath>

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

std::optional<os::PhotoAsset> libraryAsset(const std::string& identifier) {
  for (auto& a : os::PhotoLibrary::assets())
    if (a.identifier == identifier) return a;
  return std::nullopt;
}
}  // namespace

PhotoPickerViewController::PhotoPickerViewController(PhotoPickerConfiguration configuration)
    : configuration_(std::move(configuration)) {}

std::vector<PhotoPickerAsset> PhotoPickerViewController::listedAssets() const {
  std::vector<PhotoPickerAsset> out;
  auto all = os::PhotoLibrary::assets();
  std::sort(all.begin(), all.end(), [](const os::PhotoAsset& a, const os::PhotoAsset& b) {
    return a.creationDate > b.creationDate;
  });
  for (const auto& a : all) {
    if (a.video) {
      if (!configuration_.allowPickingVideo) continue;
      auto movie = os::MovieFile::fromData(std::string(a.data.begin(), a.data.end()));
      if (!movie) continue;
      if (configuration_.maxVideoDuration > 0 && movie->duration > configuration_.maxVideoDuration)
        continue;
    } else if (!configuration_.allowPickingImage) {
      continue;
    }
    out.push_back({a.identifier, a.video, a.livePhoto && configuration_.allowPickingLivePhoto});
  }
  return out;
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
  grid_ = std::make_shared<ScrollView>();
  root->addSubview(grid_);
  root->addSubview(cancel_);
  root->addSubview(done_);
  for (const auto& asset : listedAssets()) {
    auto cell = Button::make(ButtonType::Custom);
    cell->setBackgroundColor(Color(0.9, 0.9, 0.9, 1));
    if (auto picture = fullSizeImage(asset)) cell->setImage(picture);
    cell->addAction(
        [weak, asset](Control&) {
          if (auto self = weak.lock()) self->toggle(asset);
        },
        TouchUpInside);
    grid_->addSubview(cell);
    cells_.emplace_back(asset.identifier, cell);
  }
}

void PhotoPickerViewController::viewDidLayoutSubviews() {
  ViewController::viewDidLayoutSubviews();
  const Rect b = view()->bounds();
  cancel_->setFrame({10, 20, 80, 44});
  done_->setFrame({b.width() - 90, 20, 80, 44});
  grid_->setFrame({0, kBarHeight, b.width(), b.height() - kBarHeight});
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
}

void PhotoPickerViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  if (accessChecked_) return;
  accessChecked_ = true;
  auto report = [weak = weakSelf<PhotoPickerViewController>()](os::PhotoAuthorization status) {
    auto self = weak.lock();
    if (!self || status == os::PhotoAuthorization::Authorized) return;
    if (auto r = self->receiver()) r->photoPickerPhotoLibraryAccessDenied(*self);
  };
  if (os::PhotoLibrary::authorizationStatus() == os::PhotoAuthorization::NotDetermined)
    os::PhotoLibrary::requestAuthorization(report);
  else
    report(os::PhotoLibrary::authorizationStatus());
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
