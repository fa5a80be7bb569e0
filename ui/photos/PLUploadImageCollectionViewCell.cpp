/*
 * One cell class serves both as a photo and as the add cell; showImage switches between them each
 * time the grid hands out the cell. The constructor makes the subviews, awakeFromNib adds the
 * shadow and layoutSubviews places everything. A tap on the delete button runs the stored block.
 */
#include "ui/photos/PLUploadImageCollectionViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"

namespace {

// An object at namespace scope, so the nib is registered during static initialisation without
// anyone calling for it.
ui::RegisterNib<PLUploadImageCollectionViewCell> PLUploadImageCollectionViewCellNib(
    PLUploadImageCollectionViewCell::kIdentifier);

// The delete control sits on the top-right corner; the icon inside it is smaller than the area
// that takes the touch.
constexpr double kDeleteSide = 24;
constexpr double kDeleteIconSide = 16;

}  // namespace

PLUploadImageCollectionViewCell::PLUploadImageCollectionViewCell() {
  imageBackShadow_ = std::make_shared<ui::View>();
  imageBackShadow_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  imageView_ = std::make_shared<ui::ImageView>();
  deleteImage_ = std::make_shared<ui::ImageView>();
  deleteImage_->setImage(ui::Image::named("photo_delete"));
  deleteImage_->setUserInteractionEnabled(false);
  deleteButton_ = ui::Button::make();
  deleteButton_->addTarget(
      this, [this](ui::Control& sender) { deletePhotoAction(sender); }, ui::TouchUpInside);
  // The order is the stacking order: shadow at the bottom, delete button on top so that it gets
  // the touch.
  for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{
           imageBackShadow_, imageView_, deleteImage_, deleteButton_})
    contentView().addSubview(v);
}

PLUploadImageCollectionViewCell::~PLUploadImageCollectionViewCell() = default;

void PLUploadImageCollectionViewCell::awakeFromNib() {
  ui::CollectionViewCell::awakeFromNib();
  imageBackShadow_->layer().setShadowColor(PLColorFromHex("#000000"));
  imageBackShadow_->layer().setShadowOffset({0, 0});
  imageBackShadow_->layer().setShadowOpacity(0.05);
}

void PLUploadImageCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  // Frames follow the current bounds on each layout pass. At a width of 89 the button starts at x
  // 65 and the icon, inset by (24 - 16) / 2 = 4, at x 69 and y 4.
  const ui::Rect b = contentView().bounds();
  imageBackShadow_->setFrame(b);
  imageView_->setFrame(b);
  const ui::Rect corner(b.width() - kDeleteSide, 0, kDeleteSide, kDeleteSide);
  deleteButton_->setFrame(corner);
  const double inset = (kDeleteSide - kDeleteIconSide) / 2;
  deleteImage_->setFrame(ui::Rect(corner.minX() + inset, inset, kDeleteIconSide, kDeleteIconSide));
}

void PLUploadImageCollectionViewCell::showImage(const std::shared_ptr<ui::Image>& image,
                                                bool canDelete) {
  OS_ASSERT_MAIN_THREAD();
  // An image without a width counts as no photo and gets the camera picture.
  const bool hasPhoto = image && image->size().width > 0;
  // Every property is set for both cases, because a reused cell still has the state of its last
  // item. A photo fills the square and is clipped; the camera picture is centred at its own size
  // over the shadowed backing.
  imageView_->setContentMode(hasPhoto ? ui::ContentMode::ScaleAspectFill : ui::ContentMode::Center);
  imageView_->setClipsToBounds(hasPhoto);
  imageBackShadow_->setHidden(hasPhoto);
  imageView_->setImage(hasPhoto ? image : ui::Image::named("phoneCamera"));
  deleteButton_->setHidden(!canDelete);
  deleteImage_->setHidden(!canDelete);
}

void PLUploadImageCollectionViewCell::deletePhotoAction(ui::Control&) {
  OS_ASSERT_MAIN_THREAD();
  // Without a block the tap does nothing.
  if (deleteAction_) {
    // The block may reload the grid, which can let this cell go.
    auto action = deleteAction_;
    action();
  }
}
