#pragma once
// What the three offline sync managers share: one task at a time, a first-in first-out waiting
// list of batch ids, the choice of the task from the list row's upload flag, the two-stage runs
// (download then refresh, upload then refresh), the row's flag bookkeeping, the result toasts,
// and the reset on the session notifications. What differs between the inspection kinds is read
// from the manager's PLSyncKind, chosen once when the manager is made.
//
// Threads. Every operation is main thread only; the ones that act assert it in debug builds. Task
// reports may come on any thread; each is moved to the main queue (run at once when it already
// comes there) before it touches the manager, and the session notifications reset the manager on
// the main queue too.
//
// Runs. A run owes the screen one finished report (an os::Completion made when the run starts;
// clear() dismisses it, reporting the cleared state instead). Every stage of a run gets a token
// when its task starts; a report counts only while its token is the current stage's, so a late
// report of an earlier run, a second finished report, or a report of a task that was replaced or
// cleared changes nothing. A refresh that goes on in the
// background after its run has ended keeps its own token until it ends: it then updates its own
// row's flags, but never ends or resets the run that the manager holds at that time.
//
// Ownership: the screen owns the manager; the manager owns its tasks; task callbacks hold the
// manager weakly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/net/PLObject.h"
#include "platform/os/Completion.h"
#include "platform/os/NotificationCenter.h"
#include "storage/db/PLDBBaseModel.h"
#include "storage/sync/PLSyncKind.h"
#include "storage/sync/PLSyncTask.h"

// The session notifications on which every sync manager drops all its work.
inline constexpr const char* kPLSyncResetNotifications[] = {
    "com.willremovecurrentuserfiles.notification.pelor",
    "com.tokeninvalid.notification.pelor",
    "com.tokenexpired.notification.pelor",
    "com.userinvalid.notification.pelor",
    "com.userlogout.notification.pelor",
    "com.userisforbidden.notification.pelor"};

// Posted by the check-acceptance manager when its problem lists may have changed.
inline constexpr const char* kPLUIProblemListNotification = "com.UIProblemList.notification.pelor";

// `upFlag` bits of a list row.
namespace PLListFlag {
inline constexpr std::int64_t kNotDownloaded = 1;
inline constexpr std::int64_t kChanged = 2;
inline constexpr std::int64_t kDownloaded = 4;
inline constexpr std::int64_t kDownloading = 0x100;
inline constexpr std::int64_t kUploading = 0x200;
}  // namespace PLListFlag

class PLSyncManagerBase : public PLObject {
 public:
  using Row = std::shared_ptr<PLDBBaseModel>;

  ~PLSyncManagerBase() override;

  // Queues the batch whose id `localList` holds, unless it runs or waits already, starts it when
  // no task runs, and reports so that the screen redraws its waiting marks.
  void touchTaskWithBatchBuildingId(const std::string& batchBuildingId);
  // Stops every task, empties the waiting list, drops the list and the control, returns to idle
  // and reports the cleared state. `operateDictionary` keeps its entries.
  void clear();

  // Starts the task that the row's flag calls for; false when it calls for none.
  bool startTask(const Row& row);
  // A refresh alone of the row (the flag decision never chooses it).
  void refrshTask(const Row& row);

  bool isDataSyncing() const { return isDataSyncing_; }
  // Whether a task of any live manager runs now, whichever screen owns it.
  static bool anyDataSyncing();
  // The id of the batch whose task runs; "-1" when none runs.
  const std::string& batchBuildingId() const { return batchBuildingId_; }
  std::uint64_t progress() const { return progress_; }
  // Ids waiting for their turn, oldest first.
  const std::vector<std::string>& waitingList() const { return waitingList_; }
  // Forgets the batches waiting for their turn; the running task goes on.
  void emptyWaitingList();
  // Batch id ("无" for an empty one) to the operation started last for it: "1" download, "2"
  // upload or material upload, "3" upload then refresh. The screen removes entries.
  std::map<std::string, std::string>& operateDictionary() { return operateDictionary_; }

  const std::shared_ptr<PLDownLoadTask>& dtask() const { return dtask_; }
  const std::shared_ptr<PLRefreshTask>& rtask() const { return rtask_; }
  const std::shared_ptr<PLUploadTask>& utask() const { return utask_; }
  const std::shared_ptr<PLMaterialUploadTask>& mutask() const { return mutask_; }

 protected:
  explicit PLSyncManagerBase(const PLSyncKind& kind);
  // Registers the reset on the session notifications; called once the manager is shared.
  void observeSession();

  // ---- what the list and the screen callbacks of each manager give ----
  // The first row of `localList` with that id, or none.
  virtual Row rowWithId(const std::string& batchBuildingId) const = 0;
  // Writes the row into the list table through `control`; nothing without a control.
  virtual void saveRow(const Row& row) = 0;
  virtual void report(std::int64_t recordType, std::uint64_t progress, const std::string& id,
                      bool finished) = 0;
  virtual void reportCleared() = 0;
  virtual void dropListAndControl() = 0;
  // House only: the material upload of an online room-check batch.
  virtual void materialUploadTask(const Row& row);

  // The row's id and record type by the kind's rules.
  std::string idOf(const PLDBBaseModel& row) const { return kind_.idOf(row); }
  std::int64_t recordTypeOf(const PLDBBaseModel& row) const { return kind_.recordTypeOf(row); }

  // Queue all: every row that needs a download (flag exactly 1) or an upload (flag exactly 2, or
  // bit 4), neither running nor waiting.
  void queueAll(std::int64_t recordType, const std::vector<Row>& rows, bool download);
  std::size_t countAll(const std::vector<Row>& rows, bool download) const;

  // ---- shared by the kinds ----
  // Starts a stage: a new token, current from now on.
  std::uint64_t beginStage();
  // A task callback that moves each report to the main queue and hands it to `handle` only while
  // `token` is still current (or, for a background refresh, still live).
  template <typename... Args>
  std::function<void(Args...)> reportsTo(
      std::uint64_t token, bool background,
      std::type_identity_t<std::function<void(PLSyncManagerBase&, Args...)>> handle) {
    std::weak_ptr<PLSyncManagerBase> weak = weakSelf<PLSyncManagerBase>();
    return [weak, token, background, handle](Args... args) {
      deliver(weak, token, background,
              [handle, args...](PLSyncManagerBase& self) { handle(self, args...); });
    };
  }
  static void deliver(const std::weak_ptr<PLSyncManagerBase>& weak, std::uint64_t token,
                      bool background, std::function<void(PLSyncManagerBase&)> handle);
  void markOperation(const std::string& id, const char* operation);
  // Marks the manager busy with the batch; the run now owes its finished report.
  void openRun(const std::string& id);
  void beginRun(const Row& row, std::int64_t mark);
  // The run's finished report (or, when idle, the idle state's), then the next waiting batch.
  void finishTaskWith(std::int64_t recordType);
  void endRun(std::int64_t recordType);
  void stampAndSave(const Row& row);
  static void clearFlag(PLDBBaseModel& row, std::int64_t bits);
  static void showToast(const std::string& text);

  const PLSyncKind& kind_;
  std::shared_ptr<PLDownLoadTask> dtask_;
  std::shared_ptr<PLRefreshTask> rtask_;
  std::shared_ptr<PLUploadTask> utask_;
  std::shared_ptr<PLMaterialUploadTask> mutask_;
  bool isDataSyncing_ = false;
  std::string batchBuildingId_ = "-1";
  std::uint64_t progress_ = 0;

 private:
  void checkWaitingList();
  bool canStartNextTask() const;
  void startNextTask();
  bool startTaskWithBatchBuildingID(const std::string& batchBuildingId);
  void downloadTask(const Row& row);
  void uploadTask(const Row& row);
  void uploadThenRefeshTask(const Row& row);
  using RefreshHandler = std::function<void(PLSyncManagerBase&, bool, std::uint64_t)>;
  // Replaces `rtask` by a new refresh of the row whose reports go to `handle` under `token`.
  void startRefreshStage(const Row& row, std::uint64_t token, bool background,
                         RefreshHandler handle);
  using UploadHandler = std::function<void(PLSyncManagerBase&, bool, std::uint64_t, PLUploadStep)>;
  // Replaces `utask` by a new upload of the row whose reports go to `handle`.
  void startUploadStage(const Row& row, UploadHandler handle);
  void refreshAfterDownload(const Row& row, std::uint64_t progress);
  void backgroundRefresh(const Row& row, bool afterUpload);
  void backgroundRefreshEnded(const Row& row);
  void uploadEnded(const Row& row, std::uint64_t progress, PLUploadStep step);
  void uploadStageEnded(const Row& row, std::uint64_t progress, PLUploadStep step);
  void announceProblemLists() const;
  bool waits(const std::string& id) const;
  bool needs(const PLDBBaseModel& row, bool download) const;

  std::vector<std::string> waitingList_;
  std::map<std::string, std::string> operateDictionary_;
  std::uint64_t lastToken_ = 0;
  std::uint64_t currentToken_ = 0;
  std::set<std::uint64_t> backgroundTokens_;
  os::Completion<std::int64_t> runEnd_;
  os::ObserverBag observers_;
};
