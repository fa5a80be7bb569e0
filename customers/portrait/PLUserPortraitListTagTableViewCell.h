#pragma once
// The tag row of the portrait: one horizontal line of chips that size themselves, the customer's
// marks ("同行", "关系", "意见领袖") in red and the other tags in green, or "暂无标签" when there
// is none. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLTagChipSource.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/TableViewCell.h"
#include "ui/base/PLNoContentInfromationView.h"

class PLUserPortraitListTagTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUserPortraitListTagTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUserPortraitListTagTableViewCell() override;

  ui::CollectionView* itemCollectionView() const { return itemCollectionView_.get(); }
  const std::vector<std::string>& listDatas() const { return listDatas_; }
  void setListDatas(std::vector<std::string> tags) { listDatas_ = std::move(tags); }
  PLNoContentInfromationView& noContentView() const { return *noContentView_; }

  // A list shows its chips; an empty list shows the placeholder and keeps the previous tags.
  void setTags(const std::vector<std::string>& tags);

 private:
  std::shared_ptr<ui::CollectionView> itemCollectionView_;
  std::vector<std::string> listDatas_;
  std::shared_ptr<PLNoContentInfromationView> noContentView_;
  std::shared_ptr<PLTagChipSource> source_;
};
