#pragma once
// A titled collection of tag chips that sizes its own height from its tags: a grey title strip
// over a collection on the caching flow layout. The normal kind shows one untitled group
// ("性格特征"), the header kind several groups, each under its title and over a hairline
// ("精神偏好"). The height comes from an estimate of the chips' rows at the collection's current
// width, set when the tags are given. The view owns its layout and is the layout's delegate.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLHomeCustomerVisitListSubHeaderView.h"
#include "customers/portrait/PLHomeUserCustomerFlowLayout.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/View.h"

class PLHomeUserCustomerCollectionView : public ui::View,
                                         public PLHomeUserCustomerFlowLayoutDelegate {
 public:
  enum class customerType : std::uint8_t { normal, header };

  PLHomeUserCustomerCollectionView(customerType type, const ui::Rect& frame);
  ~PLHomeUserCustomerCollectionView() override;

  customerType itemType() const { return itemType_; }
  void setItemType(customerType type) { itemType_ = type; }
  ui::CollectionView* itemView() const { return itemView_.get(); }
  const std::vector<std::string>& headerDatas() const { return headerDatas_; }
  void setHeaderDatas(std::vector<std::string> titles) { headerDatas_ = std::move(titles); }
  const std::vector<std::vector<std::string>>& listDatas() const { return listDatas_; }
  void setListDatas(std::vector<std::vector<std::string>> groups) {
    listDatas_ = std::move(groups);
  }
  const std::vector<std::vector<double>>& widthCaches() const { return widthCaches_; }
  void setWidthCaches(std::vector<std::vector<double>> caches) { widthCaches_ = std::move(caches); }
  double yMaxPoint() const { return yMaxPoint_; }
  void setYMaxPoint(double y) { yMaxPoint_ = y; }
  PLHomeUserCustomerFlowLayout& flayout() const { return *flayout_; }
  PLHomeCustomerVisitListSubHeaderView& headerView() const { return *headerView_; }

  // Stores the groups and their titles, reloads the chips and sets the collection's height.
  void reloadTags(std::vector<std::vector<std::string>> tags, std::vector<std::string> headers);
  // The height the last reload gave the collection.
  double collectionHeight() const;
  // The title strip, the collection and the bottom margin: what a user that pins only this
  // view's top gets as its height.
  ui::Size intrinsicContentSize() const override;

  ui::Size sizeForItem(const ui::IndexPath& indexPath) override;

 private:
  class Source;
  friend class Source;

  // Where the collection starts below the view's top.
  double collectionTop() const;
  // The tag at the position, "" outside the groups.
  const std::string& tagAt(const ui::IndexPath& p) const;
  // A chip's size: its text's width in the chip font plus the margins, 22 high.
  static ui::Size chipSize(const std::string& text);

  customerType itemType_;
  std::shared_ptr<PLHomeUserCustomerFlowLayout> flayout_;
  std::shared_ptr<ui::CollectionView> itemView_;
  std::vector<std::string> headerDatas_;
  std::vector<std::vector<std::string>> listDatas_;
  std::shared_ptr<PLHomeCustomerVisitListSubHeaderView> headerView_;
  std::vector<std::vector<double>> widthCaches_;
  double yMaxPoint_ = 0;
  std::shared_ptr<Source> source_;
  ui::ConstraintPtr heightConstraint_;
};
