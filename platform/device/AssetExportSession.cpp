/*
 * Exports a movie by copying its bytes unchanged to a new file, one job at a time on a serial
 * queue that all sessions share. A session goes from make to exportAsynchronously to run, and its
 * mutex guards status, error, cancel flag and completion. The process-wide state can pause the
 * queue or force a failure for every session. Set outputURL before starting, because run reads it
 * without the lock.
 */
#include "platform/device/AssetExportSession.h"

#include "platform/device/MovieFile.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"

namespace os {

namespace {

struct ExportState {
  std::mutex mutex;
  std::shared_ptr<DispatchQueue> queue = DispatchQueue::serial("os.assetexport");
  int holds = 0;
  std::optional<std::string> failure;
};

ExportState& exportState() {
  return Singleton<ExportState>::get();
}

std::string pathOf(const std::string& url) {
  constexpr const char* kFile = "file://";
  return url.rfind(kFile, 0) == 0 ? url.substr(7) : url;
}

}  // namespace

std::shared_ptr<AssetExportSession> AssetExportSession::make(const std::string& assetURL,
                                                             const std::string& preset) {
  if (preset != kAssetExportPresetHighestQuality) return nullptr;
  if (!MovieFile::fromFile(assetURL)) return nullptr;
  return std::make_shared<AssetExportSession>(assetURL, preset);
}

AssetExportSession::AssetExportSession(std::string assetURL, std::string preset)
    : assetURL_(std::move(assetURL)), preset_(std::move(preset)) {}

// A session starts once. A later call returns at once and its completion is never run. The
// captured self keeps the session alive until the job ends.
void AssetExportSession::exportAsynchronously(std::function<void()> completion) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (status_ != AssetExportSessionStatus::Unknown) return;
    status_ = AssetExportSessionStatus::Waiting;
    completion_ = std::move(completion);
  }
  auto self = this->self<AssetExportSession>();
  exportState().queue->async([self] { self->run(); });
}

void AssetExportSession::run() {
  std::optional<std::string> failure;
  {
    auto& state = exportState();
    std::lock_guard<std::mutex> lock(state.mutex);
    failure = state.failure;
  }
  bool cancelled;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled = cancelled_;
    if (!cancelled) status_ = AssetExportSessionStatus::Exporting;
  }
  if (!cancelled && !failure) {
    auto movie = MovieFile::fromFile(assetURL_);
    const std::string target = pathOf(outputURL);
    if (!movie)
      failure = std::string("The source movie could not be read.");
    else if (target.empty() || fs::exists(target))
      failure = std::string("Cannot Save: the output file exists.");
    else if (!fs::writeFileAtomically(target, movie->data()))
      failure = std::string("Cannot Save: the output file could not be written.");
  }
  std::function<void()> completion;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The flag is read again because a cancel may arrive during the write. Cancelling wins over a
    // failure and leaves error_ unset; a file already written stays.
    if (cancelled || cancelled_) {
      status_ = AssetExportSessionStatus::Cancelled;
    } else if (failure) {
      status_ = AssetExportSessionStatus::Failed;
      error_ = failure;
    } else {
      status_ = AssetExportSessionStatus::Completed;
    }
    // Swapping empties the member, which also frees what the callback captured. It is called after
    // the lock is released, since it may well call status() or error(), which take the same mutex.
    completion.swap(completion_);
  }
  if (completion) completion();
}

// Only raises the flag; the status changes when run gets to it.
void AssetExportSession::cancelExport() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
}

AssetExportSessionStatus AssetExportSession::status() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return status_;
}

std::optional<std::string> AssetExportSession::error() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return error_;
}

void AssetExportSession::hold() {
  auto& state = exportState();
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    ++state.holds;
  }
  state.queue->suspend();
}

void AssetExportSession::release() {
  auto& state = exportState();
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    // Ignores a surplus release, so resume is never called more often than suspend.
    if (state.holds == 0) return;
    --state.holds;
  }
  state.queue->resume();
}

// Applies to jobs that start running afterwards, even ones already queued; an empty value lifts
// it.
void AssetExportSession::setFailure(std::optional<std::string> reason) {
  auto& state = exportState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.failure = std::move(reason);
}

}  // namespace os
