#pragma once
// A row of fixed trait tags as chips that size themselves; reloadItems() grows the collection to
// its content. No screen places it. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLTagChipSource.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/TableViewCell.h"

class PLHomeUserInterestLikeTableViewCell : public ui::TableViewCell {
 public:
  explicit PLHomeUserInterestLikeTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLHomeUserInterestLikeTableViewCell() override;

  ui::CollectionView* itemView() const { return itemView_.get(); }
  const std::vector<std::string>& listDatas() const { return listDatas_; }

  // Reloads the chips, lays the row out and gives the collection its content's height plus 200.
  void reloadItems();

 private:
  std::shared_ptr<ui::CollectionView> itemView_;
  std::vector<std::string> listDatas_;
  std::shared_ptr<PLTagChipSource> source_;
  ui::ConstraintPtr heightConstraint_;
};
