#include "platform/ui/CollectionViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"

namespace ui {

CollectionViewController::CollectionViewController(std::shared_ptr<CollectionViewLayout> layout)
    : layout_(std::move(layout)) {}

CollectionViewController::~CollectionViewController() = default;

std::shared_ptr<CollectionView> CollectionViewController::collectionView() {
  OS_ASSERT_MAIN_THREAD();
  return std::dynamic_pointer_cast<CollectionView>(view());
}

void CollectionViewController::loadView() {
  auto grid = std::make_shared<CollectionView>(Screen::main().bounds(), layout_);
  grid->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  // Aliases of this controller: the grid holds them weakly, as it does any data source.
  auto self = std::static_pointer_cast<CollectionViewController>(shared_from_this());
  grid->setDataSource(std::shared_ptr<CollectionViewDataSource>(
      self, static_cast<CollectionViewDataSource*>(this)));
  grid->setDelegate(
      std::shared_ptr<CollectionViewDelegate>(self, static_cast<CollectionViewDelegate*>(this)));
  setView(grid);
}

int64_t CollectionViewController::numberOfItemsInSection(CollectionView& collectionView,
                                                         int64_t section) {
  (void)collectionView;
  (void)section;
  return 0;
}

std::shared_ptr<CollectionViewCell> CollectionViewController::cellForItemAtIndexPath(
    CollectionView& collectionView, const IndexPath& indexPath) {
  (void)collectionView;
  (void)indexPath;
  return std::make_shared<CollectionViewCell>();
}

}  // namespace ui
