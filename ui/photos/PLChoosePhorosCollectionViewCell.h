#pragma once
// A photo of the album picker's grid: the thumbnail (filled, clipped), the selection mark and
// the select button over the mark's corner. Made from the interface file of its name, which is
// also its reuse identifier. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"

class PLMultiplePhotosSelectDelegate {
 public:
  virtual ~PLMultiplePhotosSelectDelegate() = default;
  // Optional: a delegate that leaves it as it is does not take the select button's taps.
  virtual bool implementsSelectPhotoAtIndex() const { return false; }
  virtual void selectPhotoAtIndex(int64_t row) { (void)row; }
};

class PLChoosePhorosCollectionViewCell : public ui::CollectionViewCell {
 public:
  static constexpr const char* kIdentifier = "PLChoosePhorosCollectionViewCell";

  PLChoosePhorosCollectionViewCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLChoosePhorosCollectionViewCell() override;

  ui::ImageView& imageView() const { return *imageView_; }
  ui::ImageView& selectImgView() const { return *selectImgView_; }
  ui::Button& selectButton() const { return *selectButton_; }
  std::weak_ptr<PLMultiplePhotosSelectDelegate> selectDelegate() const { return selectDelegate_; }
  void setSelectDelegate(std::weak_ptr<PLMultiplePhotosSelectDelegate> d) {
    selectDelegate_ = std::move(d);
  }
  const std::string& assetIdentifier() const { return assetIdentifier_; }

  // Shows the asset: asks the photo library for its thumbnail at the size and shows it when it
  // comes, unless the cell shows another asset by then (it is cleared meanwhile).
  void renderWithAsset(const std::string& identifier, ui::Size referenceSize);

  void prepareForReuse() override;
  void layoutSubviews() override;

 private:
  void selectButtonAction();

  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::ImageView> selectImgView_;
  std::shared_ptr<ui::Button> selectButton_;
  std::weak_ptr<PLMultiplePhotosSelectDelegate> selectDelegate_;
  std::string assetIdentifier_;
};
