#pragma once
// The ranking service: a page of the board (keeping the signed-in engineer's own entry from the
// latest answer that carried one), a like, the likes of an entry, and the engineers' head images,
// loaded from object storage into a cache that lives as long as the service.
//
// Main thread only; blocks run on the main queue. Head-image loads run on a concurrent queue of
// their own; their marks and the cache change on the main queue only. Board requests can be
// superseded (supersedeRankRequests): their answers then change nothing and reach no block.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Value.h"
#include "platform/ui/Image.h"
#include "platform/ui/IndexPath.h"
#include "workbench/ranking/PLRankingListCommonModel.h"
#include "workbench/ranking/PLRankingListLikeListModel.h"
#include "workbench/ranking/PLRankingListLikeListRequestModel.h"
#include "workbench/ranking/PLRankingListRequestModel.h"
#include "workbench/ranking/PLRanklistIconReloadDelegate.h"

class PLRankingListHandle final : public PLObject {
 public:
  using Entries = std::vector<std::shared_ptr<PLRankingListCommonModel>>;
  using Likes = std::vector<std::shared_ptr<PLRankingListLikeListModel>>;
  // nullopt: the answer had no list of entries.
  using RankResult = std::function<void(const std::optional<Entries>& entries)>;
  using Failed = std::function<void(const std::optional<std::string>& message)>;

  // POST "/app/home/getEngineerRank" (JSON, the page in the query).
  void fetRankinglistRequest(std::shared_ptr<PLRankingListRequestModel> body, RankResult result,
                             Failed failt);
  // Answers of board requests sent so far are dropped.
  void supersedeRankRequests() { ++rankGeneration_; }
  // POST "/app/home/insertEngineerLike" (JSON); the answer is not read.
  void fetAddPraiseRequest(std::shared_ptr<PLRankingListRequestModel> body,
                           std::function<void()> result, Failed failt);
  // POST "/app/home/selectEngineerIdByRankId" (JSON): the likes of an entry.
  static void fetCheckEngineerLikeRankList(std::shared_ptr<PLRankingListLikeListRequestModel> body,
                                           std::function<void(const Likes& likes)> success,
                                           Failed failt);
  // Caches the placeholder for the engineer at once, then, unless a load for the engineer is
  // under way or the id or key is empty, loads the first object listed under the key into the
  // user's Files folder and, when it decodes, caches it and tells the delegate.
  void downLoadIconImageWithUserId(const std::string& userId, const std::string& imagePath,
                                   const ui::IndexPath& indexPath);

  const std::map<std::string, ui::ImagePtr>& imageCacheDic() const { return imageCacheDic_; }
  // Engineers whose head image is being loaded.
  bool isLoading(const std::string& userId) const { return opQueueDic_.count(userId) > 0; }
  const std::shared_ptr<PLRankingListCommonModel>& myRankModel() const { return myRankModel_; }
  std::weak_ptr<PLRanklistIconReloadDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<PLRanklistIconReloadDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // Readings of the answers (any thread): the board's entries (nullopt without a "rankList"
  // array), its own entry (nullptr unless an object with at least one key), the likes.
  static std::optional<Entries> entriesFromResult(const os::Value& result);
  static std::shared_ptr<PLRankingListCommonModel> myRankFromResult(const os::Value& result);
  static Likes likesFromResult(const os::Value& result);

 private:
  void loadListedImage(const std::string& userId, const std::string& imagePath,
                       const ui::IndexPath& indexPath);
  void finishLoad(const std::string& userId, const std::optional<std::string>& path,
                  const ui::IndexPath& indexPath);

  std::shared_ptr<os::DispatchQueue> opQueue_;
  std::map<std::string, uint64_t> opQueueDic_;  // the engineers being loaded, by load number
  std::map<std::string, ui::ImagePtr> imageCacheDic_;
  std::weak_ptr<PLRanklistIconReloadDelegate> delegate_;
  std::shared_ptr<PLRankingListCommonModel> myRankModel_;
  uint64_t rankGeneration_ = 0;
  uint64_t loads_ = 0;
};
