#pragma once
// The grid of one position's photos and videos in the room check: the materials, four to a row,
// then the camera item. Every tap, the camera item's included, is reported with the position and
// the item's index; the receiver tells the camera item by its index (the number of materials).
// Each assignment of the materials reloads the grid and, 0.3 s later, scrolls the camera item to
// the bottom. Only cells of visible items are made. Created with a position only. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CollectionViewController.h"
#include "storage/db/house/PLInspectMaterialModel.h"

class PLCheckOnlineResourceListViewController : public ui::CollectionViewController {
 public:
  using Materials = std::vector<std::shared_ptr<PLInspectMaterialModel>>;
  static constexpr double kScrollDelay = 0.3;

  explicit PLCheckOnlineResourceListViewController(std::string position);

  const std::string& position() const { return position_; }
  std::function<void(const std::string& position, int64_t item)> itemSelectedBlock;
  const std::optional<Materials>& materials() const { return materials_; }
  void setMaterials(std::optional<Materials> materials);

  // Its page in a list container.
  std::shared_ptr<ui::View> pageView() { return view(); }

  void viewDidLoad() override;

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                 ui::CollectionViewLayout& layout,
                                                 const ui::IndexPath& indexPath) override;

 private:
  int64_t materialCount() const;

  std::string position_;
  std::optional<Materials> materials_;
};
