#pragma once
// A controller whose view is a collection view over a given layout (a vertical flow layout by
// default), with the controller as its data source and delegate. The default data source has no
// items; subclasses answer for theirs. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/ViewController.h"

namespace ui {

class CollectionViewController : public ViewController,
                                 public CollectionViewDataSource,
                                 public CollectionViewDelegate {
 public:
  explicit CollectionViewController(
      std::shared_ptr<CollectionViewLayout> layout = std::make_shared<CollectionViewFlowLayout>());
  ~CollectionViewController() override;

  // The view, as a collection view (loaded on first use).
  std::shared_ptr<CollectionView> collectionView();
  CollectionViewLayout& collectionViewLayout() const { return *layout_; }

  void loadView() override;

  int64_t numberOfItemsInSection(CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& collectionView,
                                                             const IndexPath& indexPath) override;

 private:
  std::shared_ptr<CollectionViewLayout> layout_;
};

}  // namespace ui
