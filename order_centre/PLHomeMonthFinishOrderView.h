#pragma once
// A multiple-choice filter panel hanging from a height of the key window: pill-shaped titles,
// three to a row, and reset and confirm buttons under them; a lightly dimmed backdrop covers the
// window below. Item 0 is exclusive: it stands chosen whenever no other item is, and choosing it
// clears the others. The caller sets the titles before showing it and reads dataSelectIndexs.
// Confirming has no effect and nothing takes the panel off the window: whoever puts it to use
// decides both. Not made from interface files. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/View.h"

class PLShadowButton;

class PLHomeMonthFinishOrderView : public ui::View {
 public:
  // Only the frame's y is kept (yPoint); show() places the panel.
  explicit PLHomeMonthFinishOrderView(const ui::Rect& frame);
  ~PLHomeMonthFinishOrderView() override;

  const std::shared_ptr<ui::CollectionView>& orderCollectionView() const {
    return orderCollectionView_;
  }
  void setOrderCollectionView(std::shared_ptr<ui::CollectionView> grid) {
    orderCollectionView_ = std::move(grid);
  }
  const std::vector<std::string>& dataSourceArrary() const { return dataSourceArrary_; }
  // Does not reload the grid: set the titles before show().
  void setDataSourceArrary(std::vector<std::string> titles) {
    dataSourceArrary_ = std::move(titles);
  }
  // The chosen indexes in the order they were chosen; never empty.
  const std::vector<int64_t>& dataSelectIndexs() const { return dataSelectIndexs_; }
  void setDataSelectIndexs(std::vector<int64_t> indexes) { dataSelectIndexs_ = std::move(indexes); }
  int64_t heightButton() const { return heightButton_; }
  std::optional<double> yPoint() const { return yPoint_; }

  PLShadowButton& resetButton() const { return *resetButton_; }
  PLShadowButton& confirmButton() const { return *confirmButton_; }

  // Adds the panel to the key window, from yPoint down to the window's bottom, edge to edge.
  void show();
  // Back to item 0 alone.
  void touchReset();
  // The confirm button's action: nothing.
  void touchAction();

 private:
  class Source;
  void didSelectItem(int64_t item);

  std::shared_ptr<ui::CollectionView> orderCollectionView_;
  std::vector<std::string> dataSourceArrary_;
  std::vector<int64_t> dataSelectIndexs_{0};
  int64_t heightButton_ = 56;
  std::optional<double> yPoint_;
  std::shared_ptr<Source> source_;
  std::shared_ptr<PLShadowButton> resetButton_;
  std::shared_ptr<PLShadowButton> confirmButton_;
};
