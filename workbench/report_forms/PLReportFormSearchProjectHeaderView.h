#pragma once
// The chosen projects of the project search as a row of chips that scrolls sideways; a chip's
// close button reports its index. Setting the projects reloads the chips. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/Value.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/View.h"

class PLReportFormSearchProjectHeaderView : public ui::View,
                                            public ui::CollectionViewDataSource,
                                            public ui::CollectionViewDelegate {
 public:
  explicit PLReportFormSearchProjectHeaderView(const ui::Rect& frame = ui::Rect());

  // The chosen projects, each {"name", "id"}, in the order chosen.
  const os::Value& dataHeaderArrary() const { return dataHeaderArrary_; }
  void setDataHeaderArrary(os::Value projects);
  // Takes the index of the chip whose close button was tapped.
  void setDidSelectIndexItem(std::function<void(int64_t)> block) {
    didSelectIndexItem_ = std::move(block);
  }

  // Made on first use.
  ui::CollectionView& collectionView();

  void layoutSubviews() override;

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                 ui::CollectionViewLayout& layout,
                                                 const ui::IndexPath& indexPath) override;

 private:
  std::string nameAt(int64_t index) const;

  os::Value dataHeaderArrary_ = os::Value::array();
  std::function<void(int64_t)> didSelectIndexItem_;
  std::shared_ptr<ui::CollectionView> collectionView_;
};
