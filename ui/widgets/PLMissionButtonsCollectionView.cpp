#include "ui/widgets/PLMissionButtonsCollectionView.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

PLMissionButtonsCollectionView::PLMissionButtonsCollectionView(
    const ui::Rect& frame, std::shared_ptr<ui::CollectionViewLayout> layout)
    : ui::CollectionView(frame, layout ? std::move(layout) : defaultLayout()) {
  setScrollEnabled(false);
  setAlwaysBounceVertical(true);
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
}

std::shared_ptr<ui::CollectionViewLayout> PLMissionButtonsCollectionView::defaultLayout() {
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  const double width = ui::Screen::main().bounds().width();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
  layout->headerReferenceSize = {width, 0.1};
  layout->footerReferenceSize = {width, 0.1};
  layout->sectionInset = {10, 15, 15, 15};
  return layout;
}
