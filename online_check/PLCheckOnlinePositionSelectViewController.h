#pragma once
// The position chooser of a room, a bottom sheet 0.8 of the screen high with a grid of position
// chips: the room's positions (chosen) first, then the batch's other live positions, with the
// room-wide position "房间整体" always first. Taps add a position at the end or remove it; a
// position that still has materials, or the last chosen one, cannot be removed (a toast says
// why). "确定" closes the sheet and hands the chosen list back with "房间整体" first when it is
// chosen; closing otherwise hands nothing back. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/BottomSheetViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "storage/db/house/PLInspectMaterialModel.h"
#include "storage/db/house/PLQueryInfoControl.h"

class PLCheckOnlinePositionSelectViewController : public ui::BottomSheetViewController,
                                                  public ui::CollectionViewDataSource,
                                                  public ui::CollectionViewDelegate {
 public:
  using Names = std::vector<std::string>;
  using Materials = std::vector<std::shared_ptr<PLInspectMaterialModel>>;

  std::function<void(const Names& positions)> selectedResult;
  const std::string stickyPosition = "房间整体";
  const double cellSpacing = 15.0;
  const double columnCount = 3.0;

  const std::optional<Names>& selectedPositions() const { return selectedPositions_; }
  void setSelectedPositions(std::optional<Names> names);
  const std::optional<Names>& allPositions() const { return allPositions_; }
  void setAllPositions(std::optional<Names> names);
  const std::optional<Materials>& currentMaterials() const { return currentMaterials_; }
  void setCurrentMaterials(std::optional<Materials> materials) {
    currentMaterials_ = std::move(materials);
  }
  const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
  const std::shared_ptr<PLQueryInfoControl>& infoControl();

  double sheetHeight() const override;
  double presentDuration() const override { return 0.25; }
  double dismissDuration() const override { return 0.25; }

  void viewDidLoad() override;
  void loadAllPositions();
  void setupSubviews();
  void toggleSelection(int64_t row);
  void confirmSelection();
  void okPressed();

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void willDisplayCell(ui::CollectionView& collectionView, ui::CollectionViewCell& cell,
                       const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                 ui::CollectionViewLayout& layout,
                                                 const ui::IndexPath& indexPath) override;

 private:
  bool isChosen(const std::string& name) const;
  void reloadGrid();
  void showChosenOnVisibleChips();

  std::optional<Names> selectedPositions_;
  std::optional<Names> allPositions_;
  std::optional<Materials> currentMaterials_;
  std::shared_ptr<ui::CollectionView> collectionView_;
  std::shared_ptr<PLQueryInfoControl> infoControl_;
};
