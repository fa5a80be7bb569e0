#pragma once
// The manager's bar chart of the share of people in each of ten owner life stages, captioned
// "满意度各阶段人数占比": one bar per stage over a dashed 0 to 100 % scale, scrolling sideways. A
// tapped bar shows its marker and value bubble; a second tap takes the mark off. The ten stages
// and their figures are fixed at creation. Everything sits at positions computed from the screen
// width, whatever the frame.
//
// Made through make() (the chart's data source and delegate is the view itself). Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "analytics/PLHomeCirclePieModel.h"
#include "analytics/PLHomePocketZChartFlowLayout.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/View.h"

class PLHomeAdminHistogramView final : public ui::View,
                                       public ui::CollectionViewDataSource,
                                       public ui::CollectionViewDelegate {
 public:
  static std::shared_ptr<PLHomeAdminHistogramView> make(const ui::Rect& frame);
  // Use make().
  explicit PLHomeAdminHistogramView(const ui::Rect& frame);

  // The ten stages in bar order.
  const std::vector<std::shared_ptr<PLHomeCirclePieModel>>& itemDataArray() const {
    return itemDataArray_;
  }
  // The marked bar, -1 for none.
  std::int64_t lastSelectIndex() const { return lastSelectIndex_; }
  ui::CollectionView* itemColloctionView() const { return itemColloctionView_.get(); }
  PLHomePocketZChartFlowLayout& flowLayout() const { return *flowLayout_; }
  // Distance between two scale lines.
  double lineMinimumLineSpacing() const { return lineMinimumLineSpacing_; }

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;

 private:
  void setupUI();

  std::vector<std::shared_ptr<PLHomeCirclePieModel>> itemDataArray_;
  std::int64_t lastSelectIndex_ = -1;
  std::shared_ptr<ui::CollectionView> itemColloctionView_;
  std::shared_ptr<PLHomePocketZChartFlowLayout> flowLayout_ =
      std::make_shared<PLHomePocketZChartFlowLayout>();
  double lineMinimumLineSpacing_ = 40;
};
