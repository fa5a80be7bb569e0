#pragma once
// One section of the workbench: its function items as a grid of four columns on a white card.
// The grid never scrolls; the row takes the height of the whole grid (one grid layout per row
// measurement). A tapped item goes to the delegate. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLAppFuncListModel.h"

class PLWorkBenchTableViewCellCellDelegate {
 public:
  virtual ~PLWorkBenchTableViewCellCellDelegate() = default;
  virtual void getSelectModel(const std::shared_ptr<PLAppFuncListModel>& model) = 0;
};

class PLWorkBenchTableViewCell : public ui::TableViewCell {
 public:
  PLWorkBenchTableViewCell();
  explicit PLWorkBenchTableViewCell(ui::TableViewCellStyle style,
                                    const std::string& reuseIdentifier = "");
  ~PLWorkBenchTableViewCell() override;

  // The section's items: shown in order; the grid is reloaded and laid out at once.
  void setModel(std::vector<std::shared_ptr<PLAppFuncListModel>> model);
  const std::vector<std::shared_ptr<PLAppFuncListModel>>& dataArr() const { return dataArr_; }

  void setDelegate(std::weak_ptr<PLWorkBenchTableViewCellCellDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  ui::View& bgView();
  ui::CollectionView& collectionView();

  // The row height: the grid's content height for the width, plus the card's margins.
  double heightForWidth(double width) override;
  void layoutSubviews() override;

 private:
  class Grid;
  void creatView();

  std::weak_ptr<PLWorkBenchTableViewCellCellDelegate> delegate_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::CollectionView> collectionView_;
  std::shared_ptr<Grid> grid_;  // the grid's data source and delegate
  std::vector<std::shared_ptr<PLAppFuncListModel>> dataArr_;
};
