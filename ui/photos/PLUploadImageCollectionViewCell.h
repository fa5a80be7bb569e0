#pragma once
// A square of the upload grid: a photo with its delete control, or (without a photo) the add
// cell showing the camera picture over a softly shadowed backing. Made from the interface file
// of its name, which is also its reuse identifier. Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"

class PLUploadImageCollectionViewCell : public ui::CollectionViewCell {
 public:
  static constexpr const char* kIdentifier = "PLUploadImageCollectionViewCell";

  PLUploadImageCollectionViewCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLUploadImageCollectionViewCell() override;

  ui::ImageView& imageView() const { return *imageView_; }
  ui::View& imageBackShadow() const { return *imageBackShadow_; }
  ui::Button& deleteButton() const { return *deleteButton_; }
  ui::ImageView& deleteImage() const { return *deleteImage_; }

  // A photo (scaled to fill, clipped) or, for nothing or an image without width, the camera
  // picture centred over the shadowed backing; the delete control only when `canDelete`.
  void showImage(const std::shared_ptr<ui::Image>& image, bool canDelete);
  // The block the delete control runs.
  void deleteAction(std::function<void()> action) { deleteAction_ = std::move(action); }
  void deletePhotoAction(ui::Control& sender);

  void awakeFromNib() override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> imageBackShadow_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::ImageView> deleteImage_;
  std::shared_ptr<ui::Button> deleteButton_;
  std::function<void()> deleteAction_;
};
