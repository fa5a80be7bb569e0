#pragma once
// Puts the photos and signature files of an offline batch into object storage before the upload
// task sends the batch's rows: upload pairs ("templeLocalPath", the local file; "uploadPath", the
// object key) go one at a time, in order, on the serial queue "OSSPATHSUPLOADQUEUE", through the
// client the task sets in `ossManager` (and clears when it is reset).
//
// After each pair it reports (finished, progress, index) with progress ⌊(done − failed) / total ×
// 100⌋: a failed put lowers the final progress (4 pairs with 1 failure end at 75), shows the
// client's error text as a toast and reports index -1; a successful put reports the number of
// pairs counted before it. A pair whose local file is missing counts as done (the file may live
// only in object storage) and reports -1. A pair handled after the client was released reports
// (finished, progress so far, -1) and leaves the counts alone.
//
// Threads: upLoadPaths() blocks its caller until every pair has been handled, so call it off the
// main thread. Reports of puts arrive on the main queue (the last may come after upLoadPaths()
// returned); reports of skipped pairs and of a missing client are made on the queue. The counts
// and the client are guarded, so any thread may read them.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/storage_client/PLOSSManager.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Value.h"
#include "storage/db/PLRootModelControl.h"

class PLOSSPathsUpLoadControl final : public PLModelControl<PLOSSPathsUpLoadControl> {
 public:
  using ResultBlock =
      std::function<void(bool finished, std::uint64_t progress, std::int64_t index)>;
  static constexpr const char* kQueueName = "OSSPATHSUPLOADQUEUE";

  PLOSSPathsUpLoadControl();

  // An empty list reports (finished, 100, -1) at once. Always YES.
  bool upLoadPaths(const std::vector<os::Value>& paths, ResultBlock block);

  std::shared_ptr<PLOSSManager> ossManager() const;
  void setOssManager(std::shared_ptr<PLOSSManager> manager);
  ResultBlock result() const;
  void setResult(ResultBlock block);
  const std::shared_ptr<os::DispatchQueue>& upQueue() const { return upQueue_; }
  const std::vector<os::Value>& needUpLoadObjects() const { return needUpLoadObjects_; }
  // Not changed or read by the control.
  bool uploading() const { return uploading_; }
  void setUploading(bool uploading) { uploading_ = uploading; }
  std::uint64_t totalCount() const;
  std::uint64_t currentCount() const;
  std::uint64_t errorCount() const;

 private:
  void handle(const os::Value& pair);
  void report(bool finished, std::uint64_t progress, std::int64_t index);
  // Counts the pair as done (and failed when `failed`) and reports it. With `putIndex`, a put
  // that succeeded reports the count of pairs before it as its index.
  void count(bool failed, bool putIndex);

  bool uploading_ = false;
  std::shared_ptr<os::DispatchQueue> upQueue_;
  std::vector<os::Value> needUpLoadObjects_;
  mutable std::mutex mutex_;  // guards the fields below
  std::uint64_t totalCount_ = 0;
  std::uint64_t currentCount_ = 0;
  std::uint64_t errorCount_ = 0;
  std::shared_ptr<PLOSSManager> ossManager_;
  ResultBlock result_;
};
