/*
 * Draws one photo cell from three stacked views and loads its thumbnail asynchronously. The owner
 * sets the delegate and the button's tag, then calls renderWithAsset; the identifier stored there
 * decides later whether an arriving picture still belongs to the cell. Taps on the button travel
 * to the weakly held delegate with the tag as the row.
 */
#include "ui/photos/PLChoosePhorosCollectionViewCell.h"

#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"

namespace {

ui::RegisterNib<PLChoosePhorosCollectionViewCell> PLChoosePhorosCollectionViewCellNib(
    PLChoosePhorosCollectionViewCell::kIdentifier);

// The mark sits in the top-right corner; the button over it is larger, for the finger.
constexpr double kMarkSide = 22;
constexpr double kMarkInset = 4;
constexpr double kButtonSide = 40;

}  // namespace

PLChoosePhorosCollectionViewCell::PLChoosePhorosCollectionViewCell() {
  imageView_ = std::make_shared<ui::ImageView>();
  imageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  imageView_->setClipsToBounds(true);
  selectImgView_ = std::make_shared<ui::ImageView>();
  selectImgView_->setUserInteractionEnabled(false);
  selectButton_ = ui::Button::make();
  // The cell owns the button, so the action refers back by a plain this; a shared pointer held
  // here would let the cell keep itself alive.
  selectButton_->addTarget(
      this, [this](ui::Control&) { selectButtonAction(); }, ui::TouchUpInside);
  contentView().addSubview(imageView_);
  contentView().addSubview(selectImgView_);
  contentView().addSubview(selectButton_);
}

PLChoosePhorosCollectionViewCell::~PLChoosePhorosCollectionViewCell() = default;

void PLChoosePhorosCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  imageView_->setFrame(b);
  // Added to the content view last, the button lies over the mark and takes the touch. In a cell
  // 87.5 wide the mark starts at x 61.5 and the button at 47.5.
  selectImgView_->setFrame(
      ui::Rect(b.width() - kMarkInset - kMarkSide, kMarkInset, kMarkSide, kMarkSide));
  selectButton_->setFrame(ui::Rect(b.width() - kButtonSide, 0, kButtonSide, kButtonSide));
}

void PLChoosePhorosCollectionViewCell::prepareForReuse() {
  ui::CollectionViewCell::prepareForReuse();
  imageView_->setImage(nullptr);
}

void PLChoosePhorosCollectionViewCell::renderWithAsset(const std::string& identifier,
                                                       ui::Size referenceSize) {
  OS_ASSERT_MAIN_THREAD();
  assetIdentifier_ = identifier;
  // prepareForReuse leaves the old identifier in place, so a late answer for the old asset can
  // still land between it and this call; clearing here removes that picture.
  imageView_->setImage(nullptr);
  os::ImageRequestOptions options;
  options.deliveryMode = os::ImageDeliveryMode::FastFormat;
  std::weak_ptr<PLChoosePhorosCollectionViewCell> weak =
      weakSelf<PLChoosePhorosCollectionViewCell>();
  os::PhotoLibrary::make()->requestImage(identifier, referenceSize, options,
                                         [weak, identifier](std::shared_ptr<ui::Image> thumbnail) {
                                           auto cell = weak.lock();
                                           // A cell reused for another asset meanwhile keeps that
                                           // asset's picture (or its empty look until that picture
                                           // comes): a late answer never overwrites it.
                                           if (!cell || cell->assetIdentifier_ != identifier)
                                             return;
                                           cell->imageView_->setImage(thumbnail);
                                         });
}

void PLChoosePhorosCollectionViewCell::selectButtonAction() {
  auto delegate = selectDelegate_.lock();
  if (delegate && delegate->implementsSelectPhotoAtIndex())
    delegate->selectPhotoAtIndex(selectButton_->tag());
}
