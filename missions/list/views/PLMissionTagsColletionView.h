#pragma once
// The chips of a mission row in one line that does not scroll: chip i shows image i (none when
// its name is empty), text i in "PingFangSC-Regular" 10 with text colour i, on background colour
// i. The four arrays are index-aligned; the number of chips is the number of texts. It is its own
// data source and delegate. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Color.h"

class PLMissionTagsColletionView : public ui::CollectionView,
                                   public ui::CollectionViewDataSource,
                                   public ui::CollectionViewDelegate {
 public:
  static constexpr const char* kCellIdentifier = "PLMissionListTagsCollectionViewCell";

  // Made in code: the owner gives the layout. Call configure() once it is held by a shared_ptr.
  PLMissionTagsColletionView(const ui::Rect& frame,
                             std::shared_ptr<ui::CollectionViewLayout> layout);
  // As loaded from its interface file: its own horizontal flow layout (insets 11, 15, 11, 15).
  static std::shared_ptr<PLMissionTagsColletionView> fromInterfaceFile();
  // Becomes its own data source and delegate and registers the chip cell.
  void configure();

  const std::vector<std::string>& textArray() const { return textArray_; }
  const std::vector<std::string>& imageArray() const { return imageArray_; }
  const std::vector<ui::Color>& backgroundColorArray() const { return backgroundColorArray_; }
  const std::vector<ui::Color>& textColorArray() const { return textColorArray_; }
  // Stores the four arrays and reloads.
  void setImages(std::vector<std::string> images, std::vector<std::string> texts,
                 std::vector<ui::Color> backgroundColors, std::vector<ui::Color> textColors);

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                 ui::CollectionViewLayout& layout,
                                                 const ui::IndexPath& indexPath) override;

 private:
  std::vector<std::string> textArray_;
  std::vector<std::string> imageArray_;
  std::vector<ui::Color> backgroundColorArray_;
  std::vector<ui::Color> textColorArray_;
};
