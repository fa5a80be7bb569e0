#pragma once
// The choices of the problem filter panel in three groups: states (several at once), the room's
// positions (exactly one) and the chosen position's parts (several at once). Item 0 of each group
// is its "全部" entry, which excludes the others (for positions only when the list offers it).
// Confirming reports the choices and remembers them, so the panel can return to them when closed
// without confirming. Its own data source and delegate. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "storage/db/house/PLPositionModel.h"
#include "storage/db/house/PLQueryInfoControl.h"

class PLHouseProblemsFiltersView : public ui::CollectionView,
                                   public ui::CollectionViewDataSource,
                                   public ui::CollectionViewDelegate {
 public:
  using Positions = std::vector<std::shared_ptr<PLPositionModel>>;
  using PosProductions = std::vector<std::shared_ptr<PLPosProductionModel>>;
  using ResultBlock = std::function<void(const std::vector<std::string>& states,
                                         const std::shared_ptr<PLPositionModel>& position,
                                         const PosProductions& posProductions)>;
  static constexpr const char* kCellIdentifier = "ProblemsFiltersViewCell";
  static constexpr const char* kHeaderIdentifier = "PLHouseProblemsFiltersViewHeader";
  static constexpr const char* kFooterIdentifier = "ProblemsFiltersViewFooter";

  // The view is its own data source and delegate, so it is made through this.
  static std::shared_ptr<PLHouseProblemsFiltersView> initWithFrame(
      const ui::Rect& frame, std::shared_ptr<ui::CollectionViewLayout> layout);
  PLHouseProblemsFiltersView(const ui::Rect& frame,
                             std::shared_ptr<ui::CollectionViewLayout> layout);

  // ---- given by the list ----
  std::vector<std::string> headerArray;
  std::vector<std::string> statusArray;
  Positions positionArray;
  PosProductions posPositionArray;
  std::shared_ptr<PLQueryInfoControl> knowledgeControl;
  void setTouchFlitersResult(ResultBlock block);

  // ---- choices (indexes into the groups, in the order chosen) ----
  std::vector<std::size_t> states;
  std::size_t position = 0;
  std::vector<std::size_t> posPositions;
  std::vector<std::size_t> oldStates;
  std::size_t oldPosition = 0;
  std::vector<std::size_t> oldPosPositions;

  void setToFirst();
  // Back to "全部" everywhere; the confirmed choices and the part list stay.
  void reset();
  void confirm();
  // Back to the confirmed choices, with the confirmed position's parts listed again.
  void restoreConfirmed();
  // A list opened for one position has that position chosen from the start: its parts.
  void judgePositionData();
  void findPosProductionArrayWithPostionModel(const std::shared_ptr<PLPositionModel>& position);
  void setCollectionViewCellStateWithIndexPath(const ui::IndexPath& indexPath, bool selectState);
  // The width of an item showing the text.
  static double itemWidthForText(const std::string& text);

  // ---- data source and delegate ----
  using ui::CollectionView::cellForItemAtIndexPath;
  using ui::CollectionView::numberOfItemsInSection;
  int64_t numberOfSectionsInCollectionView(ui::CollectionView& collectionView) override;
  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView& collectionView, const std::string& kind,
      const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                 ui::CollectionViewLayout& layout,
                                                 const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> referenceSizeForHeaderInSection(ui::CollectionView& collectionView,
                                                          ui::CollectionViewLayout& layout,
                                                          int64_t section) override;
  std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                            ui::CollectionViewLayout& layout,
                                                            int64_t section) override;
  std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                                 ui::CollectionViewLayout& layout,
                                                                 int64_t section) override;

 private:
  std::string itemText(const ui::IndexPath& indexPath) const;
  bool isChosen(const ui::IndexPath& indexPath) const;
  // A tap in the state or the part group, whose choices are `list`.
  void toggleMulti(std::vector<std::size_t>& list, int64_t section, std::size_t item);
  ResultBlock touchFlitersResult_;
};
