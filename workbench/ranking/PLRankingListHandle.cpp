/*
 * Sends the board's requests and turns their answers into models through static readings that keep
 * no state. Board answers pass a generation check before they touch the service, while the like
 * and like-list requests are tied neither to that generation nor to the service's lifetime. A head
 * image goes through a chain of steps: mark the engineer, get a credential, list the objects under
 * the key, fetch the first, then finishLoad. The marks in opQueueDic_ stop a second load for the
 * same engineer, so each way out of the chain decides whether that engineer can be tried again.
 */
#include "workbench/ranking/PLRankingListHandle.h"

#include "foundation/net/PLRequest.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/storage_client/PLOSSManager.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "platform/os/MainQueue.h"
#include "workbench/WorkbenchRequest.h"

namespace {

constexpr const char* kRankPath = "/app/home/getEngineerRank";
constexpr const char* kLikePath = "/app/home/insertEngineerLike";
constexpr const char* kLikeListPath = "/app/home/selectEngineerIdByRankId";
constexpr const char* kPlaceholder = "icon_man";

}  // namespace

// ---- readings ----

std::optional<PLRankingListHandle::Entries> PLRankingListHandle::entriesFromResult(
    const os::Value& result) {
  if (!result.is_object()) return std::nullopt;
  const auto list = result.find("rankList");
  // An empty array passes and gives an empty list, so callers can tell a page without entries from
  // an answer without a list.
  if (list == result.end() || !list->is_array()) return std::nullopt;
  Entries entries;
  // An element that is not an object becomes a model read from an empty object, which keeps
  // positions and count equal to the answer's: an object, a null and an object give three entries.
  for (const auto& element : *list)
    entries.push_back(PLRankingListCommonModel::fromDictionary(
        element.is_object() ? element : os::Value::object()));
  return entries;
}

std::shared_ptr<PLRankingListCommonModel> PLRankingListHandle::myRankFromResult(
    const os::Value& result) {
  if (!result.is_object()) return nullptr;
  const auto mine = result.find("myRank");
  // An empty object counts as no entry, so the caller keeps the one from an earlier answer.
  if (mine == result.end() || !mine->is_object() || mine->empty()) return nullptr;
  return PLRankingListCommonModel::fromDictionary(*mine);
}

PLRankingListHandle::Likes PLRankingListHandle::likesFromResult(const os::Value& result) {
  Likes likes;
  if (!result.is_object()) return likes;
  const auto list = result.find("engineerList");
  if (list == result.end() || !list->is_array()) return likes;
  // Unlike the board's entries, elements that are not objects are skipped: an object, a null and
  // an object give two likes.
  for (const auto& element : *list)
    if (element.is_object()) likes.push_back(PLRankingListLikeListModel::fromDictionary(element));
  return likes;
}

// ---- requests ----

void PLRankingListHandle::fetRankinglistRequest(std::shared_ptr<PLRankingListRequestModel> body,
                                                RankResult result, Failed failt) {
  OS_ASSERT_MAIN_THREAD();
  // The number at sending time. A request sent at 0 is dropped once supersedeRankRequests has made
  // it 1, while one sent after that carries 1 and passes. Sending another request does not change
  // the number, so two requests in a row can both be answered.
  const uint64_t generation = rankGeneration_;
  std::weak_ptr<PLRankingListHandle> weak = weakSelf<PLRankingListHandle>();
  // Gives the service only while it is alive and the generation still matches; both the success
  // and the failure path ask it before doing anything.
  auto current = [weak, generation]() -> std::shared_ptr<PLRankingListHandle> {
    auto self = weak.lock();
    return self && self->rankGeneration_ == generation ? self : nullptr;
  };
  WorkbenchRequest::json(std::move(body), kRankPath)
      ->startRequest(
          [current, result = std::move(result)](const os::Value& answer) {
            auto self = current();
            if (!self) return;
            // Stored before the block runs, so the block already sees the new entry in
            // myRankModel().
            if (auto mine = myRankFromResult(answer)) self->myRankModel_ = mine;
            if (result) result(entriesFromResult(answer));
          },
          [current, failt = std::move(failt)](const std::optional<std::string>& message) {
            if (current() && failt) failt(message);
          });
}

void PLRankingListHandle::fetAddPraiseRequest(std::shared_ptr<PLRankingListRequestModel> body,
                                              std::function<void()> result, Failed failt) {
  OS_ASSERT_MAIN_THREAD();
  // No generation or weak reference here: superseding board requests does not silence a like, and
  // the block can run after the service is gone.
  WorkbenchRequest::json(std::move(body), kLikePath)
      ->startRequest(
          [result = std::move(result)](const os::Value&) {
            if (result) result();
          },
          WorkbenchRequest::passFailure(std::move(failt)));
}

void PLRankingListHandle::fetCheckEngineerLikeRankList(
    std::shared_ptr<PLRankingListLikeListRequestModel> body,
    std::function<void(const Likes& likes)> success, Failed failt) {
  OS_ASSERT_MAIN_THREAD();
  WorkbenchRequest::json(std::move(body), kLikeListPath)
      ->startRequest(
          [success = std::move(success)](const os::Value& answer) {
            if (success) success(likesFromResult(answer));
          },
          WorkbenchRequest::passFailure(std::move(failt)));
}

// ---- head images ----

void PLRankingListHandle::downLoadIconImageWithUserId(const std::string& userId,
                                                      const std::string& imagePath,
                                                      const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  // Set before the early return, so a lookup by this id finds an entry even when no load starts.
  imageCacheDic_[userId] = ui::Image::named(kPlaceholder);
  if (opQueueDic_.count(userId) || userId.empty() || imagePath.empty()) return;
  if (!opQueue_) opQueue_ = os::DispatchQueue::concurrent("PLRankingListHandle.opQueue");
  const uint64_t load = ++loads_;
  // Marked before anything is queued, so a second call for the same engineer returns above while
  // the first is still waiting.
  opQueueDic_[userId] = load;
  std::weak_ptr<PLRankingListHandle> weak = weakSelf<PLRankingListHandle>();
  // The operation only starts the credential request; the request layer belongs to the main
  // queue, so it is started there.
  opQueue_->async([weak, userId, imagePath, indexPath] {
    os::MainQueue::async([weak, userId, imagePath, indexPath] {
      if (auto self = weak.lock()) self->loadListedImage(userId, imagePath, indexPath);
    });
  });
}

// Each step holds the service weakly, so a load under way does not keep it alive and simply stops
// once it is gone.
void PLRankingListHandle::loadListedImage(const std::string& userId, const std::string& imagePath,
                                          const ui::IndexPath& indexPath) {
  std::weak_ptr<PLRankingListHandle> weak = weakSelf<PLRankingListHandle>();
  auto token = std::make_shared<PLTokenRequest>();
  token->tokenRequest(
      [weak, userId, imagePath, indexPath](std::shared_ptr<PLOSSManager> manager) {
        // A reused credential answers on the calling thread.
        os::MainQueue::async([weak, manager, userId, imagePath, indexPath] {
          if (!weak.lock()) return;
          // The stored key acts as a prefix: the listing returns the objects whose keys begin with
          // it, and the full key of the first one is what gets fetched.
          manager->setPrefix(imagePath);
          // The manager is captured because the callback needs it again for the fetch.
          manager->getList([weak, manager, userId, indexPath](
                               const std::optional<std::vector<os::Value>>& list,
                               const std::optional<PLOSSError>& error) {
            auto self = weak.lock();
            if (!self) return;
            // An error, a missing list and an empty list all end as an empty key, handled by the
            // one check below.
            const std::string key = !error && list && !list->empty()
                                        ? PLOSSObjectInfo::fromDictionary(list->front())->Key
                                        : std::string();
            // The key names the file it is stored as: one that leaves the user's Files folder
            // is not fetched.
            if (key.empty() || !PLLocalObjectFiles::currentUserPathForKey(key)) {
              // Clearing the mark lets a later call for this engineer try again; the placeholder
              // stays in the cache.
              self->opQueueDic_.erase(userId);
              return;
            }
            manager->getOtherObject(key, [weak, userId, indexPath](
                                             const std::optional<os::Data>&,
                                             const std::optional<std::string>& path,
                                             const std::optional<PLOSSError>& error) {
              // Back to the main queue, where the marks and the cache may be changed. On an error
              // the path is dropped, so finishLoad sees a single sign of failure.
              os::MainQueue::async([weak, userId, indexPath, path = error ? std::nullopt : path] {
                if (auto self = weak.lock()) self->finishLoad(userId, path, indexPath);
              });
            });
          });
        });
      },
      // Without a credential the engineer stays marked: no further load while the handle lives.
      [](const std::optional<std::string>&) {});
}

void PLRankingListHandle::finishLoad(const std::string& userId,
                                     const std::optional<std::string>& path,
                                     const ui::IndexPath& indexPath) {
  // Cleared first, before the checks, so a failed fetch or a file that does not decode also leaves
  // the engineer free for another load.
  if (!userId.empty()) opQueueDic_.erase(userId);
  if (!path) return;
  auto image = ui::Image::fromFile(*path);
  if (!image) return;
  // Cached before the delegate is told, so a row reloaded from that call finds the new image. The
  // index path is the one from the call that started the load; calls turned away in the meantime
  // do not add theirs.
  imageCacheDic_[userId] = image;
  if (auto delegate = delegate_.lock())
    delegate->rankListReloadIconImageWithIndexPath(indexPath, image);
}
