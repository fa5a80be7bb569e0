/*
 * Shows a row of tag chips from four parallel arrays that are matched by index. setImages replaces
 * all four and reloads, after which the layout asks for each chip's size and the cells are filled
 * from the same entries. The text array alone decides how many chips there are; the other arrays
 * may be shorter, because lookups go through a bounds-checked helper.
 */
#include "missions/list/views/PLMissionTagsColletionView.h"

#include "missions/list/views/PLMissionListTagsCollectionViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"

namespace {

ui::Font chipFont() {
  return ui::Font::named("PingFangSC-Regular", 10);
}

// Returns null for an index outside the vector instead of throwing. The pointer refers into the
// vector, so it must not be kept once the array is replaced.
template <typename T>
const T* at(const std::vector<T>& items, int64_t index) {
  return index >= 0 && static_cast<size_t>(index) < items.size()
             ? &items[static_cast<size_t>(index)]
             : nullptr;
}

}  // namespace

PLMissionTagsColletionView::PLMissionTagsColletionView(
    const ui::Rect& frame, std::shared_ptr<ui::CollectionViewLayout> layout)
    : ui::CollectionView(frame, std::move(layout)) {
  setScrollEnabled(false);
  setShowsHorizontalScrollIndicator(false);
  setShowsVerticalScrollIndicator(false);
}

std::shared_ptr<PLMissionTagsColletionView> PLMissionTagsColletionView::fromInterfaceFile() {
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  // With 22-point chips the insets add up to 11 + 22 + 11 = 44 points, the height one row of chips
  // needs.
  layout->sectionInset = ui::EdgeInsets{11, 15, 11, 15};
  layout->itemSize = ui::Size{22, 22};
  auto view = std::make_shared<PLMissionTagsColletionView>(ui::Rect(), layout);
  // Called once the shared pointer exists, because configure() registers the view as its own data
  // source and delegate through it.
  view->configure();
  return view;
}

void PLMissionTagsColletionView::configure() {
  OS_ASSERT_MAIN_THREAD();
  setDataSource(self<PLMissionTagsColletionView>());
  setDelegate(self<PLMissionTagsColletionView>());
  registerClass<PLMissionListTagsCollectionViewCell>(kCellIdentifier);
}

void PLMissionTagsColletionView::setImages(std::vector<std::string> images,
                                           std::vector<std::string> texts,
                                           std::vector<ui::Color> backgroundColors,
                                           std::vector<ui::Color> textColors) {
  OS_ASSERT_MAIN_THREAD();
  imageArray_ = std::move(images);
  textArray_ = std::move(texts);
  backgroundColorArray_ = std::move(backgroundColors);
  textColorArray_ = std::move(textColors);
  // Reloading comes last, so no chip is built from a mix of old and new arrays.
  reloadData();
}

int64_t PLMissionTagsColletionView::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(textArray_.size());
}

std::shared_ptr<ui::CollectionViewCell> PLMissionTagsColletionView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLMissionListTagsCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
  const int64_t i = indexPath.item();
  const std::string* image = at(imageArray_, i);
  // An empty name keeps a text-only chip's place in the array: with two images, the first empty,
  // chip 0 has no icon and chip 1 still gets its own.
  const bool noImage = !image || image->empty();
  cell->imageView().setImage(noImage ? nullptr : ui::Image::named(*image));
  cell->setNeedImageViewHidden(noImage);
  const std::string* text = at(textArray_, i);
  cell->textLabel().setText(text ? *text : "");
  // This must be the font that sizeForItemAtIndexPath measures with, or the text no longer fits
  // the width reserved for it.
  cell->textLabel().setFont(chipFont());
  if (const ui::Color* color = at(textColorArray_, i)) cell->textLabel().setTextColor(*color);
  if (const ui::Color* color = at(backgroundColorArray_, i)) cell->setBackgroundColor(*color);
  return cell;
}

std::optional<ui::Size> PLMissionTagsColletionView::sizeForItemAtIndexPath(
    ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath& indexPath) {
  const int64_t i = indexPath.item();
  const std::string* text = at(textArray_, i);
  const std::string* image = at(imageArray_, i);
  // The icon test mirrors noImage in cellForItemAtIndexPath. If the two differed, the label would
  // start at 25 in a chip sized for 8, or the reverse, and be 17 points too narrow or too wide.
  return PLMissionListTagsCollectionViewCell::sizeForText(text ? *text : "", chipFont(),
                                                          image && !image->empty());
}
