#pragma once
// Who liked a ranking entry: a grid of the likers' round head images with their names, four to a
// row. The likes are asked for once, when the view loads; there is no refresh, paging or action
// on an item. Head images come from the user's files at once (a placeholder otherwise); the
// download a shown cell asks for waits until nobody is dragging the grid, a prefetched item's
// starts at once, and a downloaded image shows the next time its cell is configured.
// Registered in the class registry as "PLRankingListLikeViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "ui/base/PLRootBackViewController.h"
#include "workbench/ranking/PLRankingListLikeListModel.h"

class PLRankingListLikeViewController : public PLRootBackViewController,
                                        public ui::CollectionViewDataSource,
                                        public ui::CollectionViewDelegate,
                                        public ui::CollectionViewDataSourcePrefetching {
 public:
  using Likes = std::vector<std::shared_ptr<PLRankingListLikeListModel>>;

  // The entry whose likes are listed; unset asks for entry 1.
  const std::optional<int64_t>& rankIdStr() const { return rankIdStr_; }
  void setRankIdStr(std::optional<int64_t> rankId) { rankIdStr_ = rankId; }
  const std::shared_ptr<ui::CollectionView>& likeCollectionView() const {
    return likeCollectionView_;
  }
  const Likes& likeArrary() const { return likeArrary_; }

  void viewDidLoad() override;

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void prefetchItemsAtIndexPaths(ui::CollectionView& collectionView,
                                 const std::vector<ui::IndexPath>& indexPaths) override;
  // Starts the download of one head image into the user's files; its outcome is not reported.
  void rankingListDownHeaderImageWithImgStr(const std::string& imgStr);
  void requestLikeList();

 private:
  std::optional<int64_t> rankIdStr_;
  std::shared_ptr<ui::CollectionView> likeCollectionView_;
  Likes likeArrary_;
};
