#pragma once
// What the offline sync tasks promise their managers. A manager creates one task for one batch
// building (through PLSyncTaskMakers, so tests can put stand-ins in), starts it, and decides from
// the task's reports alone whether the run succeeded; a task knows nothing of waiting lists,
// screens or the list row's `upFlag`, and changes no field of the row it is given.
//
// Reports. A run makes any number of reports with finished = false and then exactly one with
// finished = true, also when the server answers with something that is not a dictionary; the
// progress of that last report is the run's outcome code (PLSyncOutcome). After clear() a task
// may still make reports of work already under way, or none: a manager that was reset must not
// rely on them. Reports are made on the thread of the step that produced them (the main queue
// for server replies, the object-storage queues otherwise), so a manager moves each report to
// the main queue itself before it touches its state.
//
// A task object serves one run; it is not copyable.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/os/Completion.h"
#include "storage/db/PLRootModelControl.h"

class PLDownLoadTask;
class PLRefreshTask;
class PLUploadTask;
class PLMaterialUploadTask;

// Download and refresh: (finished, progress 0 to 100).
using PLSyncTaskResult = std::function<void(bool finished, std::uint64_t progress)>;

// Which step of an upload made a report. `Files`: the progress is the file step's, halved (below
// 50 when finished: not every file reached object storage, or 0 without a storage credential).
// `Rows`: the row step's values (50, 75) and its outcome codes. A halved file progress can equal
// an outcome code (25, 1); the step tells them apart.
enum class PLUploadStep { Files, Rows };
// Upload: (finished, progress 0 to 100, the step that made the report).
using PLUploadTaskResult =
    std::function<void(bool finished, std::uint64_t progress, PLUploadStep step)>;

// Material upload: (finished, materials done, materials in all, share of the current file sent).
// The finished report is made once, after the server step: done equal to total means every
// material reached object storage and the server; done below total means the run failed (a file,
// the credential, or the post) and the materials go again with the next run.
using PLMaterialUploadTaskResult =
    std::function<void(bool finished, std::int64_t done, std::int64_t total, double fraction)>;

// The outcome codes: the progress of the report with finished = true.
namespace PLSyncOutcome {
// Every task: the run succeeded.
inline constexpr std::uint64_t kSuccess = 100;
// Download: no storage credential, or the batch database was not fetched. Any other value below
// 100: the transfer was cut short.
inline constexpr std::uint64_t kDownloadFailed = 0;
// Refresh: the server request failed, answered without a dictionary, or the merge was not stored.
inline constexpr std::uint64_t kRefreshFailed = 25;
// Upload, made by the row step (PLUploadStep::Rows):
inline constexpr std::uint64_t kUploadPartial = 99;    // the server took only part of the rows
inline constexpr std::uint64_t kUploadNextBatch = 25;  // house: a batch of 500 taken, more remain
inline constexpr std::uint64_t kUploadRefused = 1;     // check-acceptance, second line: refusals
inline constexpr std::uint64_t kUploadNoResult = 50;   // the server answered without a result
inline constexpr std::uint64_t kUploadFailed = 0;      // the request failed (its text was shown)
// Upload, made by the file step (PLUploadStep::Files): 0 without a credential, otherwise the
// halved file progress, below 50.
}  // namespace PLSyncOutcome

// The finished report that a started run owes its manager. Reports come on several threads, so
// the completion is taken out under a lock: the first finished report is the run's, any later one
// finds nothing.
template <typename... Args>
class PLRunEnd final {
 public:
  // A new run: `end` makes its finished report.
  void arm(os::Completion<Args...> end) {
    std::lock_guard lock(mutex_);
    end_ = std::move(end);
  }
  void operator()(Args... args) { take()(std::forward<Args>(args)...); }
  // The run was cancelled on purpose: no finished report follows.
  void dismiss() { take().dismiss(); }

 private:
  os::Completion<Args...> take() {
    std::lock_guard lock(mutex_);
    return std::move(end_);
  }

  std::mutex mutex_;
  os::Completion<Args...> end_;
};

// Base of the four task classes. Derives from the control base for its creation operation only:
// a task uses neither its database nor its list.
class PLSyncTask : public PLRootModelControl {
 public:
  PLSyncTask() = default;
  PLSyncTask(const PLSyncTask&) = delete;
  PLSyncTask& operator=(const PLSyncTask&) = delete;
  // Stops the task's transfer machinery; see each task for what a run under way still does.
  virtual void clear() = 0;
};

// How the managers create their tasks: the real classes, unless a test has installed stand-ins
// (subclasses that override the start operations and clear). Reset with the process.
struct PLSyncTaskMakers {
  std::function<std::shared_ptr<PLDownLoadTask>()> download;
  std::function<std::shared_ptr<PLRefreshTask>()> refresh;
  std::function<std::shared_ptr<PLUploadTask>()> upload;
  std::function<std::shared_ptr<PLMaterialUploadTask>()> materialUpload;

  static PLSyncTaskMakers& shared();
  // A new task of each kind from the installed maker.
  static std::shared_ptr<PLDownLoadTask> makeDownLoadTask();
  static std::shared_ptr<PLRefreshTask> makeRefreshTask();
  static std::shared_ptr<PLUploadTask> makeUploadTask();
  static std::shared_ptr<PLMaterialUploadTask> makeMaterialUploadTask();
};

// The number of the house problem-order batch that the last upload run of a batch building sent
// (user-defaults key "app_house_problem_num", one decimal text per batch building). The upload
// task writes it; the house manager reads it for its toast after a run that ended with
// PLSyncOutcome::kUploadNextBatch and removes it after a run that ended with 100.
namespace PLHouseProblemBatch {
inline constexpr const char* kDefaultsKey = "app_house_problem_num";
std::optional<std::string> number(const std::string& batchBuildingId);
void setNumber(const std::string& batchBuildingId, const std::string& number);
void remove(const std::string& batchBuildingId);
}  // namespace PLHouseProblemBatch
