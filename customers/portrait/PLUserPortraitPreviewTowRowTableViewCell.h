#pragma once
// A row with the caption "点亮标签" (lit tags) at the left and a strip of tag chips at the right:
// the strip hangs from the right margin and is exactly as wide as its chips and their gaps, so it
// grows leftwards with its tags; chips size themselves. Empty texts show no chip. Main thread
// only.
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLTagChipSource.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/base/PLNoContentInfromationView.h"

class PLUserPortraitPreviewTowRowTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUserPortraitPreviewTowRowTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUserPortraitPreviewTowRowTableViewCell() override;

  ui::CollectionView* itemCollectionView() const { return itemCollectionView_.get(); }
  const std::vector<std::string>& listDatas() const { return listDatas_; }
  void setListDatas(std::vector<std::string> tags) { listDatas_ = std::move(tags); }
  ui::Label& leftNameLab() const { return *leftNameLab_; }

  // Shows the non-empty texts, in order, and sizes the strip to them.
  void setTags(const std::vector<std::string>& tags);
  // The strip's width the last setTags gave.
  double stripWidth() const;

 private:
  std::shared_ptr<ui::CollectionView> itemCollectionView_;
  std::vector<std::string> listDatas_;
  // Made with the row, never shown.
  std::shared_ptr<PLNoContentInfromationView> noContentView_;
  std::shared_ptr<ui::Label> leftNameLab_;
  std::shared_ptr<PLTagChipSource> source_;
  ui::ConstraintPtr widthConstraint_;
};
