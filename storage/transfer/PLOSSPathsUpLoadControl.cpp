/*
 * Works through a list of file and key pairs on a serial queue while the caller waits. Each pair
 * is checked, read into memory and handed to the storage client, or settled at once when it is
 * refused or has nothing to send. Both ways end in one counting method that updates the shared
 * counts under the mutex and reports the new state. A pair that finds no client reports without
 * counting.
 */
#include "storage/transfer/PLOSSPathsUpLoadControl.h"

#include <filesystem>
#include <system_error>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "storage/transfer/PLOSSPrefixsManger.h"

namespace {

// Whether `path` names a file inside the current user's Files or temporary files folder, links
// resolved, so a pair cannot have a file elsewhere read and sent.
bool isUserFile(const std::string& path) {
  namespace stdfs = std::filesystem;
  std::error_code ec;
  // The weak form accepts a path whose last parts do not exist, so a file that is merely missing
  // is still placed in its folder and not refused here.
  const stdfs::path resolved = stdfs::weakly_canonical(path, ec);
  if (ec) return false;
  for (const std::string& folder : {PLCurrentUserFilesPath(), PLCurrentUserTempFilesPath()}) {
    const stdfs::path base = stdfs::weakly_canonical(folder, ec);
    if (!ec && os::fs::isInside(base.string(), resolved.string())) return true;
  }
  return false;
}

std::uint64_t percent(std::uint64_t done, std::uint64_t errors, std::uint64_t total) {
  // The counts are unsigned, so more errors than done would wrap round to a huge number; a zero
  // total would divide by zero.
  if (total == 0 || errors > done) return 0;
  // Multiplying first keeps the fraction until the end: 3 done with 1 error out of 4 is 200 / 4 =
  // 50, where dividing first would give 0.
  return (done - errors) * 100 / total;
}

}  // namespace

PLOSSPathsUpLoadControl::PLOSSPathsUpLoadControl()
    : upQueue_(os::DispatchQueue::serial(kQueueName)) {}

std::shared_ptr<PLOSSManager> PLOSSPathsUpLoadControl::ossManager() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ossManager_;
}

void PLOSSPathsUpLoadControl::setOssManager(std::shared_ptr<PLOSSManager> manager) {
  std::lock_guard<std::mutex> lock(mutex_);
  ossManager_ = std::move(manager);
}

PLOSSPathsUpLoadControl::ResultBlock PLOSSPathsUpLoadControl::result() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return result_;
}

void PLOSSPathsUpLoadControl::setResult(ResultBlock block) {
  std::lock_guard<std::mutex> lock(mutex_);
  result_ = std::move(block);
}

std::uint64_t PLOSSPathsUpLoadControl::totalCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return totalCount_;
}

std::uint64_t PLOSSPathsUpLoadControl::currentCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return currentCount_;
}

std::uint64_t PLOSSPathsUpLoadControl::errorCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return errorCount_;
}

void PLOSSPathsUpLoadControl::report(bool finished, std::uint64_t progress, std::int64_t index) {
  // The block is copied out under the lock and called after it is released, so it may call the
  // control's own getters without deadlock.
  if (auto block = result()) block(finished, progress, index);
}

bool PLOSSPathsUpLoadControl::upLoadPaths(const std::vector<os::Value>& paths, ResultBlock block) {
  if (paths.empty()) {
    if (block) block(true, 100, -1);
    return true;
  }
  setResult(std::move(block));
  needUpLoadObjects_ = paths;
  auto self = this->self<PLOSSPathsUpLoadControl>();
  // The reset is queued like the pairs, so it runs after work already in the queue and before the
  // first pair of this run.
  upQueue_->async([self, total = paths.size()] {
    std::lock_guard<std::mutex> lock(self->mutex_);
    self->totalCount_ = total;
    self->currentCount_ = 0;
    self->errorCount_ = 0;
  });
  for (const auto& pair : paths) {
    upQueue_->async([self, pair] { self->handle(pair); });
  }
  // The queue is serial, so this empty block runs only after the last pair's handler has returned.
  // Called from a block on the same queue, it would wait for itself.
  upQueue_->sync([] {});
  return true;
}

void PLOSSPathsUpLoadControl::handle(const os::Value& pair) {
  const auto local = os::stringValue(os::member(pair, kPLTempleLocalPathKey));
  const auto key = os::stringValue(os::member(pair, kPLUploadPathKey));
  // Pairs may come from anywhere, not only the pair builder: the key must pass the object-key
  // rule and the file must be one of the user's. A refused pair is a failed one.
  if (key && !key->empty() && local && !local->empty() &&
      (!PLLocalObjectFiles::relativePathForKey(*key) || !isUserFile(*local))) {
    os::logWarning("upload pair refused for key \"%@\"", *key);
    count(true, false);
    return;
  }
  const auto bytes = local && !local->empty() ? os::fs::readFile(*local) : std::nullopt;
  // Reached with no file or no key there is nothing to put, so the pair counts as done without an
  // error and progress still rises.
  if (!key || key->empty() || !bytes) {
    count(false, false);
    return;
  }
  // This local reference keeps the client alive for the put even if the task clears the member
  // meanwhile.
  auto manager = ossManager();
  if (!manager) {
    std::uint64_t progress = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      progress = percent(currentCount_, errorCount_, totalCount_);
    }
    report(true, progress, -1);
    return;
  }
  auto self = this->self<PLOSSPathsUpLoadControl>();
  manager->putObject(os::Data(bytes->begin(), bytes->end()), *key,
                     [self](const std::optional<PLOSSError>& error) {
                       if (error) PLUIServices::showToast(error->message);
                       self->count(error.has_value(), true);
                     });
}

void PLOSSPathsUpLoadControl::count(bool failed, bool putIndex) {
  std::int64_t index = -1;
  bool finished = false;
  std::uint64_t progress = 0;
  {
    // Skipped pairs count on the queue and puts count from the client's callback, so the new
    // count, the finished flag and the progress are taken under one lock and belong together.
    std::lock_guard<std::mutex> lock(mutex_);
    if (failed) ++errorCount_;
    // Read before the increment: the first pair, if put successfully, reports 0.
    if (putIndex && !failed) index = static_cast<std::int64_t>(currentCount_);
    ++currentCount_;
    finished = currentCount_ == totalCount_;
    progress = percent(currentCount_, errorCount_, totalCount_);
  }
  report(finished, progress, index);
}
