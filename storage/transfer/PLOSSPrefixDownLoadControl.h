#pragma once
// Brings object-storage files of an offline batch into the user's Files folder for the sync tasks:
// the batch database, then every file the downloaded house-inspection database names (floor plans,
// delivery and reception signatures), or any list of object keys. It owns no client: the task sets
// `ossManager` before each run and clears it when it is reset. Each run reports through `result`
// (finished, progress 0 to 100) and ends with a finished report.
//
// Threads: start a run from one thread at a time. The serial queue "OSSPREFIXSDOWNLOADQUEUE" only
// starts the downloads, which then run together. Reports of finished downloads arrive on the main
// queue; a step that finds no client reports on the queue; the immediate reports of a start
// (no client, nothing to download) are made on the calling thread. The counts live on the queue:
// only its blocks change them, and a read from elsewhere waits for the queue. The client and the
// result block are guarded, so any thread may read them.
//
// A failed download counts as done like a successful one (its key is logged): the run goes on and
// still ends at 100.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/storage_client/PLOSSManager.h"
#include "platform/os/DispatchQueue.h"
#include "storage/db/PLRootModelControl.h"

class PLOSSPrefixDownLoadControl final : public PLModelControl<PLOSSPrefixDownLoadControl> {
 public:
  using ResultBlock = std::function<void(bool finished, std::uint64_t progress)>;
  static constexpr const char* kQueueName = "OSSPREFIXSDOWNLOADQUEUE";
  // Shown for each step that finds the client released.
  static constexpr const char* kReleasedMessage = "下载器已释放";

  PLOSSPrefixDownLoadControl();

  // Downloads every key of the list. No client: (finished, 0) and false. An empty list:
  // (finished, 100). `shouldCompared` is recorded only: every key is downloaded again.
  bool downLoadPrefixs(const std::vector<std::string>& prefixes, bool shouldCompared,
                       ResultBlock block);
  // Starts the run of `needDownLoadPrefixs`: each report is (all reported, ⌊(done − errors) /
  // total × 100⌋), made when errors were counted or ⌊(done − errors) / total × 200⌋ is even, so the
  // last one always is.
  void checkCountsFinished();
  // Downloads the batch database (opened and upgraded by the client on arrival): (not finished, 20)
  // when it arrived, (finished, 0) when not. No client: (finished, 0) and false. When the control
  // or its client is gone before the download is asked for, nothing is reported.
  bool downLoadDBPrefixs(const std::string& dbKey, ResultBlock block);
  // Downloads every file the downloaded database names; reports run from just above 20 to 100
  // (⌊r × 80 + 20⌋), or (finished, 100) at once when it names none.
  bool newDownLoadDBBlockWithPath(const std::string& dbKey, ResultBlock block);
  // The object keys that the downloaded database names: floor plans, delivery signatures, then
  // reception signatures, each in row order. A missing table names none.
  std::vector<std::string> catchNewNeedDownloadFilesWithPath(const std::string& dbKey);

  std::shared_ptr<PLOSSManager> ossManager() const;
  void setOssManager(std::shared_ptr<PLOSSManager> manager);
  bool shouldCompared() const { return shouldCompared_; }
  void setShouldCompared(bool compared) { shouldCompared_ = compared; }
  ResultBlock result() const;
  void setResult(ResultBlock block);
  const std::shared_ptr<os::DispatchQueue>& downQueue() const { return downQueue_; }
  const std::vector<std::string>& needDownLoadPrefixs() const { return needDownLoadPrefixs_; }
  void setNeedDownLoadPrefixs(std::vector<std::string> prefixes) {
    needDownLoadPrefixs_ = std::move(prefixes);
  }
  // Read through the queue (directly from a block on it).
  std::uint64_t totalCount() const;
  std::uint64_t currentCount() const;
  std::uint64_t errorCount() const;

 private:
  enum class Scale { Whole, AfterDatabase };
  void report(bool finished, std::uint64_t progress);
  // Resets the counts through the queue, ahead of the steps queued after it.
  void resetCounts(std::uint64_t total);
  void queueSteps(const std::vector<std::string>& keys, Scale scale);
  void step(const std::string& key, Scale scale);
  // A download answered (main queue): counts it on the queue, then reports on the main queue.
  void advance(const std::string& key, bool failed, Scale scale);
  // On the queue: counts one more done download and reports when one is due.
  void countDone(Scale scale);
  std::uint64_t readOnQueue(const std::uint64_t& count) const;

  bool shouldCompared_ = false;
  std::shared_ptr<os::DispatchQueue> downQueue_;
  std::vector<std::string> needDownLoadPrefixs_;
  // Only blocks on downQueue_ touch these.
  std::uint64_t totalCount_ = 0;
  std::uint64_t currentCount_ = 0;
  std::uint64_t errorCount_ = 0;
  mutable std::mutex mutex_;  // guards the client and the result block
  std::shared_ptr<PLOSSManager> ossManager_;
  ResultBlock result_;
};
