/*
 * Shows one line of chips on a white background, handing all the chip data to a single inner
 * collection view. The constructor builds and configures that view once; setImages refills it and
 * layoutSubviews stretches it over the strip.
 */
#include "missions/list/views/PLMissionTagsView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"

PLMissionTagsView::PLMissionTagsView() {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  layout->sectionInset = ui::EdgeInsets{11, 0, 11, 15};
  // With the insets of 11 above and below, a chip height of 22 fills a strip 44 high with exactly
  // one line.
  layout->itemSize = ui::Size{50, 22};
  collectionView_ = std::make_shared<PLMissionTagsColletionView>(bounds(), layout);
  collectionView_->configure();
  collectionView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  addSubview(collectionView_);
}

void PLMissionTagsView::setImages(std::vector<std::string> images, std::vector<std::string> texts,
                                  std::vector<ui::Color> backgroundColors,
                                  std::vector<ui::Color> textColors) {
  OS_ASSERT_MAIN_THREAD();
  collectionView_->setImages(std::move(images), std::move(texts), std::move(backgroundColors),
                             std::move(textColors));
}

void PLMissionTagsView::layoutSubviews() {
  ui::View::layoutSubviews();
  collectionView_->setFrame(bounds());
}
