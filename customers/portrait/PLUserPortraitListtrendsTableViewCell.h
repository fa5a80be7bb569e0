#pragma once
// The portrait's trends: a horizontal strip of cards, one per latest order of the customer (a
// repair, a complaint), or "暂无相关动态" when there is none. A tap on a card reports its position
// in the list handed in. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLUserPhotoWechatModel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/TableViewCell.h"
#include "ui/base/PLNoContentInfromationView.h"

class PLUserPortraitListtrendsTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUserPortraitListtrendsTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUserPortraitListtrendsTableViewCell() override;

  ui::CollectionView* itemCollectionView() const { return itemCollectionView_.get(); }
  const std::vector<PLHomePhotoCuseModel>& itemsDatas() const { return itemsDatas_; }
  void setItemsDatas(std::vector<PLHomePhotoCuseModel> items) { itemsDatas_ = std::move(items); }
  PLNoContentInfromationView& noContentView() const { return *noContentView_; }
  const std::function<void(int64_t)>& selectIndexItem() const { return selectIndexItem_; }
  void setSelectIndexItem(std::function<void(int64_t)> callback) {
    selectIndexItem_ = std::move(callback);
  }

  // An empty list shows the placeholder and changes nothing else; a list shows its cards.
  void setItems(const std::vector<PLHomePhotoCuseModel>& items);

 private:
  class Source;
  friend class Source;

  std::shared_ptr<ui::CollectionView> itemCollectionView_;
  std::vector<PLHomePhotoCuseModel> itemsDatas_;
  std::shared_ptr<PLNoContentInfromationView> noContentView_;
  std::function<void(int64_t)> selectIndexItem_;
  std::shared_ptr<Source> source_;
};
