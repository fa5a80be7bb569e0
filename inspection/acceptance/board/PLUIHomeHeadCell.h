#pragma once
// One tile row of the board: a grid of tiles, two to a line, spanning the cell. Once its tiles
// are laid out the row measures the grid's content height and, when it changed, tells its
// delegate so that the board can size the row. Main thread only.
#include <memory>
#include <vector>

#include "inspection/acceptance/board/PLUIHeadModel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableViewCell.h"

class PLUIHomeHeadCell;

class PLUIHomeHeadCellDelegate {
 public:
  virtual ~PLUIHomeHeadCellDelegate() = default;
  virtual void updateTableViewCellHeight(PLUIHomeHeadCell& cell, double height,
                                         const ui::IndexPath& indexPath) = 0;
  virtual void didSelectItemAtIndexPath(const ui::IndexPath& indexPath,
                                        const std::shared_ptr<PLUIHeadModel>& content) = 0;
};

class PLUIHomeHeadCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "c_cell";

  PLUIHomeHeadCell();
  PLUIHomeHeadCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);
  ~PLUIHomeHeadCell() override;

  ui::CollectionView& collectionView() const { return *collectionView_; }
  void setDelegate(std::weak_ptr<PLUIHomeHeadCellDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  const ui::IndexPath& indexPath() const { return indexPath_; }
  void setIndexPath(const ui::IndexPath& indexPath) { indexPath_ = indexPath; }
  const std::vector<std::shared_ptr<PLUIHeadModel>>& dataAry() const { return dataAry_; }
  // Shows these tiles and forgets the measured height, so that the next layout reports it.
  void setDataAry(std::vector<std::shared_ptr<PLUIHeadModel>> dataAry);
  double heightED() const { return heightED_; }

  void layoutSubviews() override;

 private:
  class Grid;
  void measure();

  std::weak_ptr<PLUIHomeHeadCellDelegate> delegate_;
  ui::IndexPath indexPath_;
  std::vector<std::shared_ptr<PLUIHeadModel>> dataAry_;
  double heightED_ = 0;
  std::shared_ptr<ui::CollectionView> collectionView_;
  std::shared_ptr<Grid> grid_;
};
