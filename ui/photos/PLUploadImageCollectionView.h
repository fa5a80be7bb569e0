#pragma once
// The four-column thumbnail grid of the photo block: one square per photo, then an add cell
// while photos may still be added, with a delete control on each photo when the user may
// change them. It decides the cells and reports taps and deletions to its delegate; the photos
// are the list its owner last set, which reloads the grid. Not scrollable: the owner grows
// instead. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Image.h"

class PLUploadProImageCellDelegate {
 public:
  virtual ~PLUploadProImageCellDelegate() = default;
  virtual void deleteImageWithIndex(int64_t index) = 0;
  // The add cell.
  virtual void navigateToNewImage() = 0;
  virtual void navigateToImageExistWithIndex(int64_t index) = 0;
};

class PLUploadImageCollectionView final : public ui::CollectionView,
                                          public ui::CollectionViewDataSource,
                                          public ui::CollectionViewDelegate {
 public:
  // The default photo limit, used when imgCount is 0 or less.
  static constexpr int64_t kDefaultMaximum = 8;

  // The grid is its own data source and delegate, so it is made through this.
  static std::shared_ptr<PLUploadImageCollectionView> make(
      const ui::Rect& frame, std::shared_ptr<ui::CollectionViewLayout> layout);
  PLUploadImageCollectionView(const ui::Rect& frame,
                              std::shared_ptr<ui::CollectionViewLayout> layout);

  const std::vector<std::shared_ptr<ui::Image>>& photoArray() const { return photoArray_; }
  void setPhotoArray(std::vector<std::shared_ptr<ui::Image>> photos);
  bool shouldUpFlags() const { return shouldUpFlags_; }
  void setShouldUpFlags(bool on) { shouldUpFlags_ = on; }
  int64_t imgCount() const { return imgCount_; }
  void setImgCount(int64_t count) { imgCount_ = count; }
  std::weak_ptr<PLUploadProImageCellDelegate> myDelegate() const { return myDelegate_; }
  void setMyDelegate(std::weak_ptr<PLUploadProImageCellDelegate> delegate) {
    myDelegate_ = std::move(delegate);
  }

  // The side of every square for the grid's width.
  double itemSide() const;

  // The collection view's own questions stay callable beside the data source's answers.
  using ui::CollectionView::cellForItemAtIndexPath;
  using ui::CollectionView::numberOfItemsInSection;
  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                 ui::CollectionViewLayout& layout,
                                                 const ui::IndexPath& indexPath) override;
  std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView& collectionView,
                                                       ui::CollectionViewLayout& layout,
                                                       int64_t section) override;
  std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                            ui::CollectionViewLayout& layout,
                                                            int64_t section) override;
  std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                                 ui::CollectionViewLayout& layout,
                                                                 int64_t section) override;

 private:
  std::vector<std::shared_ptr<ui::Image>> photoArray_;
  bool shouldUpFlags_ = false;
  int64_t imgCount_ = 0;
  std::weak_ptr<PLUploadProImageCellDelegate> myDelegate_;
};
