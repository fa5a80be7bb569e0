/*
 * Answers the collection view's questions from three settings: the photo list, whether photos may
 * be changed, and the limit. The item index carries the meaning throughout: below the photo count
 * it is a photo, equal to it the add cell. The count, the cell content and the tap handling all
 * follow that rule and have to change together. Cells report deletions through a block that leads
 * back to the weakly held delegate; the grid does not alter its list itself.
 */
#include "ui/photos/PLUploadImageCollectionView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/photos/PLUploadImageCollectionViewCell.h"

namespace {

// Section insets and spacing; four squares and three gaps fill a row exactly.
constexpr ui::EdgeInsets kInsets{2, 11, 11, 5};
// itemSide counts this gap three times and the spacing answers return it, so both stay in step.
constexpr double kSpacing = 1;

}  // namespace

std::shared_ptr<PLUploadImageCollectionView> PLUploadImageCollectionView::make(
    const ui::Rect& frame, std::shared_ptr<ui::CollectionViewLayout> layout) {
  OS_ASSERT_MAIN_THREAD();
  auto grid = std::make_shared<PLUploadImageCollectionView>(frame, std::move(layout));
  // The grid can only be given to itself once a shared_ptr owns it, hence here and not in the
  // constructor.
  grid->setDataSource(grid);
  grid->setDelegate(grid);
  return grid;
}

PLUploadImageCollectionView::PLUploadImageCollectionView(
    const ui::Rect& frame, std::shared_ptr<ui::CollectionViewLayout> layout)
    : ui::CollectionView(
          frame, layout ? std::move(layout) : std::make_shared<ui::CollectionViewFlowLayout>()) {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  setScrollEnabled(false);
  // The cell's identifier is both the nib name and the reuse identifier, the same one
  // cellForItemAtIndexPath dequeues with.
  registerNib(ui::Nib::nibWithName(PLUploadImageCollectionViewCell::kIdentifier),
              PLUploadImageCollectionViewCell::kIdentifier);
}

void PLUploadImageCollectionView::setPhotoArray(std::vector<std::shared_ptr<ui::Image>> photos) {
  OS_ASSERT_MAIN_THREAD();
  photoArray_ = std::move(photos);
  // This is the only setter that reloads. shouldUpFlags and imgCount just store their value, so
  // set them before the photos for one reload to show everything.
  reloadData();
}

double PLUploadImageCollectionView::itemSide() const {
  // A width of 375 less the insets 11 and 5 and three gaps of 1 leaves 356, so each side is 89.
  return (bounds().width() - kInsets.left - kInsets.right - 3 * kSpacing) / 4;
}

int64_t PLUploadImageCollectionView::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  const auto photos = static_cast<int64_t>(photoArray_.size());
  // A grid that may not be changed shows the whole list, whatever the limit, and no add cell.
  if (!shouldUpFlags_) return photos;
  const int64_t maximum = imgCount_ > 0 ? imgCount_ : kDefaultMaximum;
  // The add cell follows the photos below the maximum; photos beyond it are not shown.
  return photos < maximum ? photos + 1 : maximum;
}

std::shared_ptr<ui::CollectionViewCell> PLUploadImageCollectionView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLUploadImageCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(
          PLUploadImageCollectionViewCell::kIdentifier, indexPath));
  if (!cell) return std::make_shared<ui::CollectionViewCell>();
  const int64_t item = indexPath.item();
  const bool isPhoto = item < static_cast<int64_t>(photoArray_.size());
  // The add cell is passed as a null image and never has a delete control.
  cell->showImage(isPhoto ? photoArray_[static_cast<size_t>(item)] : nullptr,
                  isPhoto && shouldUpFlags_);
  std::weak_ptr<PLUploadImageCollectionView> weak = weakSelf<PLUploadImageCollectionView>();
  // Set again for every dequeued cell, since a reused one would otherwise keep the index of its
  // earlier item. The grid is captured weakly because it holds the cells that hold this block.
  cell->deleteAction([weak, item] {
    auto grid = weak.lock();
    if (!grid) return;
    if (auto delegate = grid->myDelegate_.lock()) delegate->deleteImageWithIndex(item);
  });
  return cell;
}

void PLUploadImageCollectionView::didSelectItemAtIndexPath(ui::CollectionView&,
                                                           const ui::IndexPath& indexPath) {
  auto delegate = myDelegate_.lock();
  if (!delegate) return;
  const int64_t item = indexPath.item();
  const auto photos = static_cast<int64_t>(photoArray_.size());
  if (item < photos)
    delegate->navigateToImageExistWithIndex(item);
  else if (item == photos)
    delegate->navigateToNewImage();
}

std::optional<ui::Size> PLUploadImageCollectionView::sizeForItemAtIndexPath(
    ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath&) {
  // A grid without a width yet would give (0 - 19) / 4, a negative side, so the size stops at 0.
  const double side = std::max(0.0, itemSide());
  return ui::Size{side, side};
}

std::optional<ui::EdgeInsets> PLUploadImageCollectionView::insetForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return kInsets;
}

std::optional<double> PLUploadImageCollectionView::minimumLineSpacingForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return kSpacing;
}

std::optional<double> PLUploadImageCollectionView::minimumInteritemSpacingForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return kSpacing;
}
