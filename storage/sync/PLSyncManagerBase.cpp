/*
 * Drives the sync runs of one list of batches on the main thread: queued ids wait in a list, the
 * row's flag bits choose the task, and the task's reports come back as progress for the screen. A
 * run opens in beginRun, goes through one or two stages and has to reach finishTaskWith, because
 * endRun is what frees the manager and starts the next waiting batch. Each stage has a token, and
 * deliver() drops a report whose token is no longer live. A background refresh keeps its token in
 * a separate set, so it can go on after its run has ended and beside the next one. What differs
 * between the inspection kinds is read from kind_.
 */
#include "storage/sync/PLSyncManagerBase.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "storage/sync/PLDownLoadTask.h"
#include "storage/sync/PLMaterialUploadTask.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/sync/PLUploadTask.h"

using namespace PLListFlag;

namespace {

// The outcomes of an upload's row step after which the server holds at least part of the rows,
// so the refresh of an upload-then-refresh run goes ahead. Every other end is a failure.
bool rowsReachedServer(std::uint64_t progress, PLUploadStep step) {
  // The outcome codes have a meaning for the row step alone, so an equal number from another step
  // must not let the refresh start.
  if (step != PLUploadStep::Rows) return false;
  return progress == PLSyncOutcome::kSuccess || progress == PLSyncOutcome::kUploadPartial ||
         progress == PLSyncOutcome::kUploadNextBatch || progress == PLSyncOutcome::kUploadRefused ||
         progress == PLSyncOutcome::kUploadNoResult;
}

// Maps a stage's 0 to 100 onto half of a two-stage run. The upload fills 0 to 50 and the refresh
// adds 50: its 25 becomes 12 + 50 = 62, its 75 becomes 37 + 50 = 87 and its 100 becomes 100. The
// division rounds down.
std::uint64_t half(std::uint64_t progress) {
  return progress / 2;
}

}  // namespace

namespace {
// The managers alive now. Locked: the last owner of a manager may let it go on a worker.
std::mutex gLiveManagersMutex;
// Callers hold gLiveManagersMutex while they use the returned set. Being a local static, it is
// built at first use, whatever the order in which other static objects are made.
std::set<const PLSyncManagerBase*>& liveManagers() {
  static std::set<const PLSyncManagerBase*> managers;
  return managers;
}
}  // namespace

PLSyncManagerBase::PLSyncManagerBase(const PLSyncKind& kind) : kind_(kind) {
  std::lock_guard<std::mutex> lock(gLiveManagersMutex);
  // The set holds plain pointers and keeps no manager alive, so the destructor has to take the
  // pointer out again.
  liveManagers().insert(this);
}

// The screen that owned the manager is gone: nobody waits for the run's end any more.
PLSyncManagerBase::~PLSyncManagerBase() {
  {
    // A destructor on a worker waits here while anyDataSyncing walks the set, so the walk does not
    // meet freed memory. The inner scope gives the lock back before the run's end is dismissed.
    std::lock_guard<std::mutex> lock(gLiveManagersMutex);
    liveManagers().erase(this);
  }
  runEnd_.dismiss();
}

bool PLSyncManagerBase::anyDataSyncing() {
  OS_ASSERT_MAIN_THREAD();
  std::lock_guard<std::mutex> lock(gLiveManagersMutex);
  const auto& managers = liveManagers();
  return std::any_of(managers.begin(), managers.end(),
                     [](const PLSyncManagerBase* manager) { return manager->isDataSyncing(); });
}

void PLSyncManagerBase::observeSession() {
  // The observers hold the manager weakly. A reset that is queued from a worker and runs after the
  // manager has gone does nothing.
  std::weak_ptr<PLSyncManagerBase> weak = weakSelf<PLSyncManagerBase>();
  for (const char* name : kPLSyncResetNotifications) {
    observers_.observe(name, [weak](const os::Notification&) {
      auto reset = [weak] {
        if (auto self = weak.lock()) self->clear();
      };
      // clear() asserts the main thread, while the notification may arrive on another one. On the
      // main thread the reset runs within the callback.
      if (os::MainQueue::isMainThread()) {
        reset();
      } else {
        os::MainQueue::async(reset);
      }
    });
  }
}

// ---- queueing ----

void PLSyncManagerBase::touchTaskWithBatchBuildingId(const std::string& batchBuildingId) {
  OS_ASSERT_MAIN_THREAD();
  const Row row = rowWithId(batchBuildingId);
  if (!row) return;
  const std::string id = idOf(*row);
  // A batch that is running or already waiting is not queued a second time. The flags are not
  // looked at here: a row that calls for no task leaves the list when its turn comes.
  if (id == batchBuildingId_ || waits(id)) return;
  waitingList_.push_back(id);
  checkWaitingList();
  // Sent after the list was checked, so if the batch could start at once the report already
  // carries its id and progress.
  report(recordTypeOf(*row), progress_, batchBuildingId_, false);
}

bool PLSyncManagerBase::waits(const std::string& id) const {
  return std::find(waitingList_.begin(), waitingList_.end(), id) != waitingList_.end();
}

bool PLSyncManagerBase::needs(const PLDBBaseModel& row, bool download) const {
  const std::int64_t flag = row.upFlag();
  // The equality tests leave out rows with a running mark: kNotDownloaded with kDownloading is not
  // taken by a queue-all request, though startTask accepts it for a single batch. A row with
  // kDownloaded counts whatever its other bits are.
  const bool wanted =
      download ? flag == kNotDownloaded : (flag == kChanged || (flag & kDownloaded) != 0);
  if (!wanted) return false;
  const std::string id = idOf(row);
  return !id.empty() && id != batchBuildingId_ && !waits(id);
}

void PLSyncManagerBase::queueAll(std::int64_t recordType, const std::vector<Row>& rows,
                                 bool download) {
  for (const Row& row : rows) {
    // needs() looks at the list while it grows, so a batch that appears twice in the rows is
    // queued once.
    if (row && needs(*row, download)) waitingList_.push_back(idOf(*row));
  }
  checkWaitingList();
  report(recordType, progress_, batchBuildingId_, false);
}

std::size_t PLSyncManagerBase::countAll(const std::vector<Row>& rows, bool download) const {
  return static_cast<std::size_t>(std::count_if(
      rows.begin(), rows.end(), [&](const Row& row) { return row && needs(*row, download); }));
}

// Called after ids are added and at the end of a run. Those two moments keep the queue moving;
// there is no timer behind it.
void PLSyncManagerBase::checkWaitingList() {
  if (canStartNextTask()) startNextTask();
}

bool PLSyncManagerBase::canStartNextTask() const {
  // A background refresh does not set isDataSyncing_, so the next batch may start while an earlier
  // one is still being refreshed.
  return !waitingList_.empty() && !isDataSyncing_;
}

void PLSyncManagerBase::startNextTask() {
  while (!waitingList_.empty()) {
    const std::string id = waitingList_.front();
    const bool known = rowWithId(id) != nullptr;
    // The id leaves the list before its task starts. A task that reports its end at once leads
    // through endRun back into this method, which would otherwise find the same id at the front
    // and start it again.
    waitingList_.erase(waitingList_.begin());
    // An id whose row the screen's new list no longer holds would block the list for good:
    // it is dropped and the next one gets its turn.
    if (!known) continue;
    // A row that calls for no task just leaves the list; the rest wait for the next request.
    startTaskWithBatchBuildingID(id);
    // One start per call. With A, B and C waiting and A gone from the screen's list, A is dropped,
    // B starts and C waits for the end of B's run.
    return;
  }
}

bool PLSyncManagerBase::startTaskWithBatchBuildingID(const std::string& batchBuildingId) {
  const Row row = rowWithId(batchBuildingId);
  return row && startTask(row);
}

// The order of the tests matters, because the later ones look at single bits that an earlier case
// may also carry. False means that the row is null or its flags call for no task.
bool PLSyncManagerBase::startTask(const Row& row) {
  OS_ASSERT_MAIN_THREAD();
  if (!row) return false;
  const std::int64_t flag = row->upFlag();
  // The second form is a row whose running mark was left behind, for example by a run that clear()
  // cancelled; its download starts afresh.
  if (flag == kNotDownloaded || flag == (kNotDownloaded | kDownloading)) {
    downloadTask(row);
  } else if (kind_.isRemoteInspection(*row) && (flag & kChanged) != 0) {
    // Has to come before the upload branches, since they would match a changed remote inspection
    // as well.
    materialUploadTask(row);
  } else if ((flag & kChanged) != 0 && (flag & kDownloaded) != 0) {
    uploadThenRefeshTask(row);
  } else if ((flag & kChanged) != 0) {
    uploadTask(row);
  } else if ((flag & kDownloaded) != 0) {
    // A row with no change bit still passes through the upload stage, and a good end of that stage
    // lets the refresh start.
    uploadThenRefeshTask(row);
  } else {
    return false;
  }
  return true;
}

// Does nothing: for a row sent here startTask still returns true, yet this version opens no run.
void PLSyncManagerBase::materialUploadTask(const Row&) {}

// ---- the common start and end of a run ----

std::uint64_t PLSyncManagerBase::beginStage() {
  // A new token makes the previous stage's late reports stale. If the upload had 7 and the refresh
  // gets 8, a report with 7 is dropped. clear() does not reset the counter, so numbers of a
  // cancelled run are not given out again.
  currentToken_ = ++lastToken_;
  return currentToken_;
}

void PLSyncManagerBase::deliver(const std::weak_ptr<PLSyncManagerBase>& weak, std::uint64_t token,
                                bool background, std::function<void(PLSyncManagerBase&)> handle) {
  auto run = [weak, token, background, handle = std::move(handle)] {
    const auto self = weak.lock();
    if (!self) return;
    // Checked when the report is handled, not when the task makes it, so a clear() that comes
    // between the two still stops it. Zero stands for no stage and must not match the zero that
    // currentToken_ holds between runs.
    const bool live = background ? self->backgroundTokens_.count(token) > 0
                                 : token != 0 && token == self->currentToken_;
    if (live) handle(*self);
  };
  if (os::MainQueue::isMainThread()) {
    // On the main thread the handler runs inside the task's own call, possibly before the start
    // call has returned. State that a handler relies on must therefore be set before a task is
    // started.
    run();
  } else {
    os::MainQueue::async(std::move(run));
  }
}

void PLSyncManagerBase::markOperation(const std::string& id, const char* operation) {
  // The latest operation of an id replaces the earlier one: "1" for a download, "2" for an upload,
  // "3" for an upload with refresh. refrshTask leaves the entry as it was.
  operateDictionary_[PLStringOrDefault(id, std::string("无"))] = operation;
}

void PLSyncManagerBase::openRun(const std::string& id) {
  isDataSyncing_ = true;
  batchBuildingId_ = id;
  // The closure holds a plain pointer to the manager. It is stored in the manager itself, and the
  // destructor dismisses it.
  runEnd_ = [this](std::int64_t recordType) { endRun(recordType); };
}

void PLSyncManagerBase::beginRun(const Row& row, std::int64_t mark) {
  // The mark shows that the batch is being worked on. The stage handlers take it off at the end of
  // the run; clear() does not.
  if ((row->upFlag() & mark) == 0) row->setUpFlag(row->upFlag() | mark);
  openRun(idOf(*row));
  progress_ = 0;
  report(recordTypeOf(*row), 0, batchBuildingId_, false);
}

void PLSyncManagerBase::finishTaskWith(std::int64_t recordType) {
  // Comes first for two reasons: further reports of the ended stage become stale, and endRun may
  // start the next batch, whose fresh token a later reset would wipe out.
  currentToken_ = 0;
  if (runEnd_) {
    runEnd_(recordType);
  } else {
    endRun(recordType);  // idle: a background refresh has ended
  }
}

void PLSyncManagerBase::endRun(std::int64_t recordType) {
  // Goes out before the fields are reset, so that the listener gets the id and progress of the run
  // that ended. A batch queued from within this report finds isDataSyncing_ still set and waits
  // for the check at the end of this method.
  report(recordType, progress_, batchBuildingId_, true);
  batchBuildingId_ = "-1";
  progress_ = 0;
  // Must precede the check below, because canStartNextTask refuses while the manager counts as
  // busy.
  isDataSyncing_ = false;
  checkWaitingList();
}

void PLSyncManagerBase::clear() {
  OS_ASSERT_MAIN_THREAD();
  // The run is cancelled: the screen gets the cleared state instead of the run's end, and reports
  // that the stopped tasks still make belong to no run from here on.
  runEnd_.dismiss();
  currentToken_ = 0;
  // The tokens go before the tasks are cleared: a cleared refresh task still ends with a finished
  // report, which has to find no live token.
  backgroundTokens_.clear();
  // Moving the pointer out empties the member first, so code that comes back into the manager
  // during the task's clear() finds no task there.
  if (auto task = std::move(dtask_)) task->clear();
  if (auto task = std::move(utask_)) task->clear();
  if (auto task = std::move(rtask_)) task->clear();
  if (auto task = std::move(mutask_)) task->clear();
  isDataSyncing_ = false;
  batchBuildingId_ = "-1";
  progress_ = 0;
  // Emptied without a call to checkWaitingList, so no waiting batch starts. The cleared state is
  // reported last, when every field already has its idle value.
  waitingList_.clear();
  dropListAndControl();
  reportCleared();
}

void PLSyncManagerBase::emptyWaitingList() {
  OS_ASSERT_MAIN_THREAD();
  // The running batch is not touched; its run ends as usual and then finds nothing waiting.
  waitingList_.clear();
}

void PLSyncManagerBase::stampAndSave(const Row& row) {
  // The time has to be set before the save, otherwise the stored row would keep the old one.
  row->last_modified_time =
      static_cast<std::uint64_t>(os::integerValue(PLString::currentDateTransformToTimeSp()));
  saveRow(row);
}

void PLSyncManagerBase::clearFlag(PLDBBaseModel& row, std::int64_t bits) {
  // Takes off just the given bits: kChanged with kUploading, cleared of kUploading, leaves
  // kChanged. It does not call saveRow; callers that need the row stored do so themselves.
  if ((row.upFlag() & bits) != 0) row.setUpFlag(row.upFlag() & ~bits);
}

void PLSyncManagerBase::showToast(const std::string& text) {
  PLUIServices::showToast(text);
}

void PLSyncManagerBase::announceProblemLists() const {
  if (kind_.announcesProblemLists) {
    os::NotificationCenter::defaultCenter().post(kPLUIProblemListNotification);
  }
}

// ---- download ----

void PLSyncManagerBase::downloadTask(const Row& row) {
  dtask_.reset();
  if ((row->upFlag() & kDownloading) == 0) row->setUpFlag(row->upFlag() | kDownloading);
  markOperation(idOf(*row), "1");
  beginRun(row, kDownloading);
  const std::uint64_t token = beginStage();
  auto task = PLSyncTaskMakers::makeDownLoadTask();
  // Stored before the start because a report may come back during the start call. The local
  // pointer keeps the task alive until that call returns, even if the member is emptied meanwhile.
  dtask_ = task;
  kind_.startDownload(
      *task, row,
      reportsTo<bool, std::uint64_t>(
          token, false, [row](PLSyncManagerBase& self, bool finished, std::uint64_t progress) {
            const std::int64_t recordType = self.recordTypeOf(*row);
            self.progress_ = progress;
            if (!finished) {
              self.report(recordType, progress, self.batchBuildingId_, false);
              return;
            }
            // Done before the outcome is examined, so the mark goes on failure too. kNotDownloaded
            // stays for now, which lets a failed batch be downloaded again.
            clearFlag(*row, kDownloading);
            if (self.kind_.downloadRunIncludesRefresh) {
              self.refreshAfterDownload(row, progress);
              return;
            }
            if (progress != PLSyncOutcome::kSuccess) {
              showToast("下载失败");
              self.finishTaskWith(recordType);
              return;
            }
            // A row without this bit was on the device before, so it gets neither a new time nor
            // the kind's first-download step.
            if ((row->upFlag() & kNotDownloaded) != 0) {
              clearFlag(*row, kNotDownloaded);
              self.stampAndSave(row);
              self.kind_.didDownloadNewBatch(*row);
            }
            showToast("下载成功");
            // Started while the run is still open. If the refresh ends at once,
            // backgroundRefreshEnded sees a busy manager and only reports, so the run is ended
            // once, by the call below.
            self.backgroundRefresh(row, false);
            self.finishTaskWith(recordType);
          }));
}

// The run goes on with the refresh and ends with it.
void PLSyncManagerBase::refreshAfterDownload(const Row& row, std::uint64_t progress) {
  const std::int64_t recordType = recordTypeOf(*row);
  if (progress != PLSyncOutcome::kSuccess) {
    showToast("下载失败");
    finishTaskWith(recordType);
    return;
  }
  report(recordType, 50, batchBuildingId_, false);
  startRefreshStage(
      row, beginStage(), false,
      [row, recordType](PLSyncManagerBase& self, bool finished, std::uint64_t progress) {
        self.progress_ = progress;
        if (!finished) {
          // The refresh's 25 is not reported, since the screen already shows 50 and would jump
          // back. A good house download thus goes on from 50 to 75 and ends with 100.
          if (progress == 75) self.report(recordType, 75, self.batchBuildingId_, false);
          return;
        }
        clearFlag(*row, kDownloading);
        const bool merged = progress == PLSyncOutcome::kSuccess;
        if (merged) {
          clearFlag(*row, kNotDownloaded);
          self.stampAndSave(row);
        }
        // The run ends with 100 whether or not the merge succeeded; the toast and the row's bit
        // carry the outcome.
        self.progress_ = 100;
        // Without the merge the batch keeps bit 1 and is offered for download again.
        showToast(merged ? "下载成功" : "下载失败");
        self.finishTaskWith(recordType);
      });
}

void PLSyncManagerBase::startRefreshStage(const Row& row, std::uint64_t token, bool background,
                                          RefreshHandler handle) {
  auto task = PLSyncTaskMakers::makeRefreshTask();
  // Foreground and background refreshes share this member, so it holds the one started last. The
  // caller must have made the token live before this call.
  rtask_ = task;
  kind_.startRefresh(*task, row,
                     reportsTo<bool, std::uint64_t>(token, background, std::move(handle)));
}

// The run has ended when the refresh starts; the refresh keeps a token of its own and updates its
// row when it ends.
void PLSyncManagerBase::backgroundRefresh(const Row& row, bool afterUpload) {
  // Takes a number from the common counter but leaves currentToken_ alone, so reports of the stage
  // in the foreground stay valid. The number is in the set before the start, or an immediate
  // report would be dropped.
  const std::uint64_t token = ++lastToken_;
  backgroundTokens_.insert(token);
  startRefreshStage(
      row, token, true,
      [row, token, afterUpload](PLSyncManagerBase& self, bool finished, std::uint64_t progress) {
        if (!finished) {
          // Only an idle manager shows them: a batch that runs meanwhile keeps its own progress.
          if (afterUpload && !self.isDataSyncing_) {
            self.report(self.recordTypeOf(*row), half(progress) + 50, self.batchBuildingId_, false);
          }
          return;
        }
        self.backgroundTokens_.erase(token);
        clearFlag(*row, kUploading);
        // After an upload the row carries kDownloaded, and a stored merge takes it off. If the
        // refresh fails the bit stays, and the batch is offered again as one that needs a refresh.
        if (progress == PLSyncOutcome::kSuccess && (row->upFlag() & kDownloaded) != 0) {
          clearFlag(*row, kDownloaded);
          self.stampAndSave(row);
        }
        if (afterUpload) {
          showToast(progress == PLSyncOutcome::kSuccess ? "上传成功" : "更新失败");
          self.announceProblemLists();
        }
        self.backgroundRefreshEnded(row);
      });
}

// The end of a background refresh: an idle manager reports its idle state and looks at its
// waiting list; a manager that runs another batch reports that batch's state, not finished.
void PLSyncManagerBase::backgroundRefreshEnded(const Row& row) {
  if (isDataSyncing_) {
    report(recordTypeOf(*row), progress_, batchBuildingId_, false);
  } else {
    // No run is open here, so finishTaskWith goes straight to endRun, which reports the idle id
    // "-1" as finished and checks the list.
    finishTaskWith(recordTypeOf(*row));
  }
}

// ---- upload ----

void PLSyncManagerBase::uploadTask(const Row& row) {
  utask_.reset();
  // Letting go of the pointer does not stop a refresh in the background: its callbacks keep the
  // task alive and its token stays in the set.
  rtask_.reset();
  markOperation(idOf(*row), "2");
  beginRun(row, kUploading);
  startUploadStage(row, [row](PLSyncManagerBase& self, bool finished, std::uint64_t progress,
                              PLUploadStep step) {
    self.progress_ = progress;
    // The last progress is first reported as not finished. The finished report follows from
    // endRun, once uploadEnded has updated the row.
    self.report(self.recordTypeOf(*row), progress, self.batchBuildingId_, false);
    if (finished) self.uploadEnded(row, progress, step);
  });
}

void PLSyncManagerBase::startUploadStage(const Row& row, UploadHandler handle) {
  const std::uint64_t token = beginStage();
  auto task = PLSyncTaskMakers::makeUploadTask();
  utask_ = task;
  kind_.startUpload(*task, row,
                    reportsTo<bool, std::uint64_t, PLUploadStep>(token, false, std::move(handle)));
}

void PLSyncManagerBase::uploadEnded(const Row& row, std::uint64_t progress, PLUploadStep step) {
  const std::int64_t recordType = recordTypeOf(*row);
  const bool rows = step == PLUploadStep::Rows;
  const std::string id = idOf(*row);
  if (rows && progress == PLSyncOutcome::kUploadPartial) {
    // Replaces the whole flag, which drops the running mark as well. The change bit stays for the
    // rows that the server has not taken yet.
    row->setUpFlag(kChanged);
    stampAndSave(row);
    showToast("部分上传成功");
    finishTaskWith(recordType);
    return;
  }
  if (rows && progress == PLSyncOutcome::kSuccess) {
    // The batch now has nothing to send but still needs a refresh. For a kind that does not
    // refresh after an upload, the bit stays and a later request leads to an upload with refresh.
    row->setUpFlag(kDownloaded);
    stampAndSave(row);
    if (kind_.uploadsProblemBatches) PLHouseProblemBatch::remove(id);
    if (kind_.refreshesAfterUpload) {
      // Started before the run is finished, as after a download. The success toast is left to the
      // refresh.
      backgroundRefresh(row, true);
    } else {
      showToast("上传成功");
    }
    finishTaskWith(recordType);
    return;
  }
  // Every other end keeps the change bit, so the batch is offered for upload again.
  clearFlag(*row, kUploading);
  // A house upload that has more problem batches to send also comes this way: its toast reports
  // success, and the kept change bit lets the next run send the next batch.
  if (const auto toast = kind_.uploadFailedToast(id, progress, step)) {
    showToast(*toast);
    announceProblemLists();
  }
  finishTaskWith(recordType);
}

// ---- upload then refresh ----

void PLSyncManagerBase::uploadThenRefeshTask(const Row& row) {
  rtask_.reset();
  utask_.reset();
  markOperation(idOf(*row), "3");
  beginRun(row, kUploading);
  startUploadStage(row, [row](PLSyncManagerBase& self, bool finished, std::uint64_t progress,
                              PLUploadStep step) {
    // The upload fills the first half of the progress; a report of 60 is shown as 30.
    self.progress_ = half(progress);
    self.report(self.recordTypeOf(*row), self.progress_, self.batchBuildingId_, false);
    if (finished) self.uploadStageEnded(row, progress, step);
  });
}

void PLSyncManagerBase::uploadStageEnded(const Row& row, std::uint64_t progress,
                                         PLUploadStep step) {
  const std::int64_t recordType = recordTypeOf(*row);
  // Partly taken, refused or unanswered row steps pass this test and are refreshed as well, but
  // they skip the success block below and keep their change bit.
  if (!rowsReachedServer(progress, step)) {
    // Nothing reached the server: no refresh, every bit stays but the running mark.
    clearFlag(*row, kUploading);
    showToast("更新失败");
    announceProblemLists();
    finishTaskWith(recordType);
    return;
  }
  if (progress == PLSyncOutcome::kSuccess) {
    if (kind_.uploadsProblemBatches) PLHouseProblemBatch::remove(idOf(*row));
    // Only a run whose every row was taken drops the change bit; the others keep it so that the
    // rows left behind go with the next upload.
    if ((row->upFlag() & kChanged) != 0) {
      clearFlag(*row, kChanged);
      // Saved at once, without a new time, so the cleared change bit is stored even if the refresh
      // then fails. The time is set when the refresh succeeds.
      saveRow(row);
    }
  }
  startRefreshStage(
      row, beginStage(), false,
      [row, recordType](PLSyncManagerBase& self, bool finished, std::uint64_t progress) {
        self.progress_ = half(progress) + 50;
        self.report(recordType, self.progress_, self.batchBuildingId_, false);
        if (!finished) return;
        // The mark goes whatever the outcome. On failure kDownloaded stays, so the batch can be
        // taken up again.
        clearFlag(*row, kUploading);
        if (progress == PLSyncOutcome::kSuccess) {
          if ((row->upFlag() & kDownloaded) != 0) {
            clearFlag(*row, kDownloaded);
            self.stampAndSave(row);
          }
          showToast("更新成功");
        } else {
          showToast("更新失败");
        }
        self.announceProblemLists();
        self.finishTaskWith(recordType);
      });
}

// ---- refresh alone ----

void PLSyncManagerBase::refrshTask(const Row& row) {
  OS_ASSERT_MAIN_THREAD();
  if (!row) return;
  rtask_.reset();
  // Opens a run at once, without passing through the waiting list, and uses the upload mark as its
  // running mark though nothing is sent up.
  beginRun(row, kUploading);
  startRefreshStage(row, beginStage(), false,
                    [row](PLSyncManagerBase& self, bool finished, std::uint64_t progress) {
                      const std::int64_t recordType = self.recordTypeOf(*row);
                      if (!finished) {
                        self.progress_ = progress;
                        self.report(recordType, progress, self.batchBuildingId_, false);
                        return;
                      }
                      clearFlag(*row, kUploading);
                      if (progress == PLSyncOutcome::kSuccess) {
                        clearFlag(*row, kDownloaded);
                        // Here the time is set after every successful refresh, also when the row
                        // did not carry kDownloaded.
                        self.stampAndSave(row);
                        showToast("更新成功");
                      } else {
                        showToast("更新失败");
                      }
                      self.finishTaskWith(recordType);
                    });
}
