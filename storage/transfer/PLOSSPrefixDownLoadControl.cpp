/*
 * Runs downloads as a chain of short blocks on a serial queue: a reset of the counts, then one
 * step per key that asks the client for the object. Each answer queues another block that counts
 * it and, when a report is due, passes it to the main queue. A key list and the files named by a
 * batch database share this chain and differ only in how progress is scaled. The database itself
 * is fetched separately and must be on the device before its keys can be collected.
 */
#include "storage/transfer/PLOSSPrefixDownLoadControl.h"

#include "foundation/hooks/PLUIServices.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/text/PLString.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "storage/db/house/PLPositionModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"

namespace {

// ⌊(done − errors) / total × scale⌋ in whole numbers, so that 2/3 × 200 is 133 and not 133.33…
std::uint64_t share(std::uint64_t done, std::uint64_t errors, std::uint64_t total,
                    std::uint64_t scale) {
  // Guards the division and the unsigned subtraction, which would wrap round if errors exceeded
  // done.
  if (total == 0 || errors > done) return 0;
  return (done - errors) * scale / total;
}

}  // namespace

PLOSSPrefixDownLoadControl::PLOSSPrefixDownLoadControl()
    : downQueue_(os::DispatchQueue::serial(kQueueName)) {}

std::shared_ptr<PLOSSManager> PLOSSPrefixDownLoadControl::ossManager() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ossManager_;
}

void PLOSSPrefixDownLoadControl::setOssManager(std::shared_ptr<PLOSSManager> manager) {
  std::lock_guard<std::mutex> lock(mutex_);
  ossManager_ = std::move(manager);
}

PLOSSPrefixDownLoadControl::ResultBlock PLOSSPrefixDownLoadControl::result() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return result_;
}

void PLOSSPrefixDownLoadControl::setResult(ResultBlock block) {
  std::lock_guard<std::mutex> lock(mutex_);
  result_ = std::move(block);
}

std::uint64_t PLOSSPrefixDownLoadControl::readOnQueue(const std::uint64_t& count) const {
  // A synchronous call from a block already on this serial queue would wait for itself, so such a
  // caller reads directly.
  if (downQueue_->isCurrent()) return count;
  std::uint64_t value = 0;
  // The count comes in by reference so that it is read here, on the queue, and not when the
  // argument is passed.
  downQueue_->sync([&] { value = count; });
  return value;
}

std::uint64_t PLOSSPrefixDownLoadControl::totalCount() const {
  return readOnQueue(totalCount_);
}

std::uint64_t PLOSSPrefixDownLoadControl::currentCount() const {
  return readOnQueue(currentCount_);
}

std::uint64_t PLOSSPrefixDownLoadControl::errorCount() const {
  return readOnQueue(errorCount_);
}

void PLOSSPrefixDownLoadControl::report(bool finished, std::uint64_t progress) {
  // The block is called on a copy, outside the mutex, so it may replace itself or read the client.
  if (auto block = result()) block(finished, progress);
}

void PLOSSPrefixDownLoadControl::resetCounts(std::uint64_t total) {
  auto self = this->self<PLOSSPrefixDownLoadControl>();
  downQueue_->async([self, total] {
    self->totalCount_ = total;
    self->currentCount_ = 0;
    self->errorCount_ = 0;
  });
}

// ---- key lists ----

bool PLOSSPrefixDownLoadControl::downLoadPrefixs(const std::vector<std::string>& prefixes,
                                                 bool shouldCompared, ResultBlock block) {
  if (!ossManager()) {
    if (block) block(true, 0);
    return false;
  }
  if (prefixes.empty()) {
    if (block) block(true, 100);
    return true;
  }
  setResult(std::move(block));
  shouldCompared_ = shouldCompared;
  needDownLoadPrefixs_ = prefixes;
  checkCountsFinished();
  return true;
}

void PLOSSPrefixDownLoadControl::checkCountsFinished() {
  // The list can also be set directly before this call, so it may be empty here even though the
  // other entry point handles that case itself.
  const auto keys = needDownLoadPrefixs_;
  resetCounts(keys.size());
  if (keys.empty()) {
    report(true, 100);
    return;
  }
  queueSteps(keys, Scale::Whole);
}

void PLOSSPrefixDownLoadControl::queueSteps(const std::vector<std::string>& keys, Scale scale) {
  // Queued steps hold only a weak reference, so they do not keep a dropped control alive; those
  // still waiting then do nothing.
  std::weak_ptr<PLOSSPrefixDownLoadControl> weak = weakSelf<PLOSSPrefixDownLoadControl>();
  for (const auto& key : keys) {
    downQueue_->async([weak, key, scale] {
      if (auto self = weak.lock()) self->step(key, scale);
    });
  }
}

void PLOSSPrefixDownLoadControl::step(const std::string& key, Scale scale) {
  auto manager = ossManager();
  if (!manager) {
    // Steps run on the queue, so the counts are read directly. The counts stay as they are, and
    // each remaining step that finds no client reports and shows the message again.
    report(true, share(currentCount_, errorCount_, totalCount_, 100));
    PLUIServices::showToast(kReleasedMessage);
    return;
  }
  // Once a download is asked for, its callback holds the control strongly, so the answer can still
  // be counted.
  auto self = this->self<PLOSSPrefixDownLoadControl>();
  manager->getObject(
      key, [self, key, scale](const std::optional<os::Data>&, const std::optional<std::string>&,
                              const std::optional<PLOSSError>& error) {
        self->advance(key, error.has_value(), scale);
      });
}

void PLOSSPrefixDownLoadControl::advance(const std::string& key, bool failed, Scale scale) {
  if (failed) os::logWarning("batch file download failed: \"%@\"", key);
  auto self = this->self<PLOSSPrefixDownLoadControl>();
  // The answer goes back to the queue because the counts have no lock; downloads that finish
  // together are counted one after another.
  downQueue_->async([self, scale] { self->countDone(scale); });
}

void PLOSSPrefixDownLoadControl::countDone(Scale scale) {
  ++currentCount_;
  // Thins out the reports. With 3 keys and no errors the shares are 66, 133 and 200, so the second
  // download is silent and the others report 33 and 100. The last share is 200, which is even, so
  // the end is reported.
  const bool due = errorCount_ != 0 || share(currentCount_, errorCount_, totalCount_, 200) % 2 == 0;
  if (!due) return;
  const bool finished = currentCount_ == totalCount_;
  // After the database, which stands for the first 20, the files fill the other 80: with 3 keys
  // the first gives 26 + 20 = 46 and the last 80 + 20 = 100.
  const std::uint64_t progress = scale == Scale::Whole
                                     ? share(currentCount_, errorCount_, totalCount_, 100)
                                     : share(currentCount_, errorCount_, totalCount_, 80) + 20;
  auto self = this->self<PLOSSPrefixDownLoadControl>();
  // Both values are fixed before the hop, so a report describes its own moment even if more
  // downloads are counted before it is delivered.
  os::MainQueue::async([self, finished, progress] { self->report(finished, progress); });
}

// ---- the batch database and the files it names ----

bool PLOSSPrefixDownLoadControl::downLoadDBPrefixs(const std::string& dbKey, ResultBlock block) {
  if (!ossManager()) {
    if (block) block(true, 0);
    return false;
  }
  setResult(std::move(block));
  std::weak_ptr<PLOSSPrefixDownLoadControl> weak = weakSelf<PLOSSPrefixDownLoadControl>();
  downQueue_->async([weak, dbKey] {
    auto self = weak.lock();
    // The client is looked up again because it may have been cleared between the check on the
    // calling thread and this block.
    auto manager = self ? self->ossManager() : nullptr;
    if (!manager) return;
    manager->getObject(dbKey,
                       [self](const std::optional<os::Data>&, const std::optional<std::string>&,
                              const std::optional<PLOSSError>& error) {
                         if (error) {
                           self->report(true, 0);
                         } else {
                           // Not finished, because the files named by the database are still to
                           // come; the caller starts them with a separate call.
                           self->report(false, 20);
                         }
                       });
  });
  return true;
}

bool PLOSSPrefixDownLoadControl::newDownLoadDBBlockWithPath(const std::string& dbKey,
                                                            ResultBlock block) {
  setResult(std::move(block));
  // The database is opened and read on the calling thread, before anything is queued, because the
  // total must be known first.
  const auto keys = catchNewNeedDownloadFilesWithPath(dbKey);
  resetCounts(keys.size());
  if (keys.empty()) {
    report(true, 100);
    return true;
  }
  queueSteps(keys, Scale::AfterDatabase);
  return true;
}

std::vector<std::string> PLOSSPrefixDownLoadControl::catchNewNeedDownloadFilesWithPath(
    const std::string& dbKey) {
  std::vector<std::string> keys;
  const auto path = PLLocalObjectFiles::currentUserPathForKey(dbKey);
  // A key without a local path clears the database handle, so no earlier database is read in its
  // place, and the key list stays empty.
  setDbm(path ? PLDBManager::openDBManagerAtPath(*path) : nullptr);
  if (!dbm()) return keys;
  auto collect = [&](const char* table, auto mapRow) {
    dbm()->query("*", table, PLSqlCondition(), [&](PLResultSet& rows) {
      while (rows.next()) {
        const std::optional<std::string> key = mapRow(rows.resultDictionary());
        // Rows without a file are skipped, but a key named by two rows is kept twice, and so is
        // downloaded and counted twice.
        if (!PLString::isNilOrEmpty(key)) keys.push_back(*key);
      }
    });
  };
  collect("base_project_layout", [](const os::Value& row) {
    return PLResidenceDesignModel::fromDictionary(row)->img_url;
  });
  collect("hi_delivery_record", [](const os::Value& row) {
    return PLDeliveryModel::fromDictionary(row)->signed_file_url;
  });
  collect("hi_reception_record", [](const os::Value& row) {
    return PLReceptioninfoModel::fromDictionary(row)->signed_file_url;
  });
  // The keys are copies, so the database can be closed before their downloads start.
  dbm()->close();
  return keys;
}
