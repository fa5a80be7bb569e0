/*
 * Fills one constant table of captureless functions and switches per inspection kind, which
 * managers and tasks read through the three accessors at the end. A function gets the row as its
 * base type and, where it needs a field or a start method of the kind, casts it to that kind's own
 * list type first. The start functions pass the report callback on to the task, and the toast
 * functions turn the last progress and step of an upload into a text or into nothing. The tables
 * hold no state, so a call depends on its arguments and on the stores it reads.
 */
#include "storage/sync/PLSyncKind.h"

#include "platform/os/Format.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLHistoryManager.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/merge/PLBatchSyncHandle.h"
#include "storage/merge/PLHouseHandle.h"
#include "storage/merge/PLRXDataUploadControl.h"
#include "storage/merge/PLUIDataUploadControl.h"
#include "storage/sync/PLDownLoadTask.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/sync/PLUploadTask.h"

namespace {

// Every row a kind is given comes from the kind's own list.
template <typename RowType>
const RowType& typed(const PLDBBaseModel& row) {
  // The cast has no check at run time: a row of another kind gives undefined behaviour, so a
  // manager must hand its rows to its own kind's table.
  return static_cast<const RowType&>(row);
}
template <typename RowType>
std::shared_ptr<RowType> typed(const PLSyncKind::Row& row) {
  // The result shares ownership with the list's row, so the task works on the same object whose
  // flags the manager changes, and that object outlives a dropped list.
  return std::static_pointer_cast<RowType>(row);
}

// The code counts as a refusal in the row step alone. The same number from another step is an
// ordinary failure and gets the general toast.
bool refused(std::uint64_t progress, PLUploadStep step) {
  return step == PLUploadStep::Rows && progress == PLSyncOutcome::kUploadRefused;
}

// Designated initialisers must follow the order in which PLSyncKind declares its fields. A field
// left out here would compile and become a null function pointer or false.
const PLSyncKind kHouse{
    .idOf =
        [](const PLDBBaseModel& row) {
          return typed<PLBaseInfoModel>(row).batchBuildingId.value_or("");
        },
    .recordTypeOf = [](const PLDBBaseModel& row) { return typed<PLBaseInfoModel>(row).recordType; },
    .isRemoteInspection =
        [](const PLDBBaseModel& row) {
          // A value of exactly 1 counts. For such a row with changes, startTask chooses the
          // material upload before it looks at the ordinary upload branches.
          return typed<PLBaseInfoModel>(row).isRemoteInspection == 1;
        },
    .didDownloadNewBatch = [](const PLDBBaseModel&) {},
    .startDownload =
        [](PLDownLoadTask& task, const PLSyncKind::Row& row, PLSyncTaskResult result) {
          task.startTask(typed<PLBaseInfoModel>(row), std::move(result));
        },
    .startRefresh =
        [](PLRefreshTask& task, const PLSyncKind::Row& row, PLSyncTaskResult result) {
          task.startTask(typed<PLBaseInfoModel>(row), std::move(result));
        },
    .startUpload =
        [](PLUploadTask& task, const PLSyncKind::Row& row, PLUploadTaskResult result) {
          task.startTask(typed<PLBaseInfoModel>(row), std::move(result));
        },
    .makeHandle = []() -> std::shared_ptr<PLBatchSyncHandle> {
      // The return type is spelled out because make_shared yields a pointer to PLHouseHandle, and
      // a lambda returning that type would not convert to the field's function pointer type.
      return std::make_shared<PLHouseHandle>();
    },
    .refreshReportsMerging = true,
    .refusalOf = nullptr,
    .uploadsProblemBatches = true,
    .downloadRunIncludesRefresh = true,
    .refreshesAfterUpload = false,
    .announcesProblemLists = false,
    // Only a batch of problem orders that the server took is announced as a success.
    .uploadFailedToast = [](const std::string& id, std::uint64_t progress,
                            PLUploadStep step) -> std::optional<std::string> {
      // The batch number is looked up for this one outcome. With a stored number of 2 the toast
      // reads "第2批上传成功,请继续上传"; without a number it falls back to the failure text, so a house
      // upload that comes here has a toast in either case.
      const auto batch = step == PLUploadStep::Rows && progress == PLSyncOutcome::kUploadNextBatch
                             ? PLHouseProblemBatch::number(id)
                             : std::nullopt;
      return batch ? os::format("第%@批上传成功,请继续上传", *batch) : std::string("上传失败");
    },
};

// The one table that refreshes after an upload and announces problem lists. Its "上传成功" therefore
// comes from the end of the background refresh, not from the end of the upload run.
const PLSyncKind kCheckAcceptance{
    .idOf =
        [](const PLDBBaseModel& row) { return typed<PLUIBaseInfoModel>(row).batchID.value_or(""); },
    .recordTypeOf = [](const PLDBBaseModel& row) { return row.ID; },
    .isRemoteInspection = [](const PLDBBaseModel&) { return false; },
    .didDownloadNewBatch = [](const PLDBBaseModel&) {},
    .startDownload =
        [](PLDownLoadTask& task, const PLSyncKind::Row& row, PLSyncTaskResult result) {
          task.startUITask(typed<PLUIBaseInfoModel>(row), std::move(result));
        },
    .startRefresh =
        [](PLRefreshTask& task, const PLSyncKind::Row& row, PLSyncTaskResult result) {
          task.startUItask(typed<PLUIBaseInfoModel>(row), std::move(result));
        },
    .startUpload =
        [](PLUploadTask& task, const PLSyncKind::Row& row, PLUploadTaskResult result) {
          task.startUITask(typed<PLUIBaseInfoModel>(row), std::move(result));
        },
    .makeHandle = [] { return PLBatchSyncHandle::create(PLBatchSyncHandle::kCheckAcceptance); },
    .refreshReportsMerging = false,
    .refusalOf = &PLUIDataUploadControl::uploadResult,
    .uploadsProblemBatches = false,
    .downloadRunIncludesRefresh = false,
    .refreshesAfterUpload = true,
    .announcesProblemLists = true,
    // A refusal was shown by the task with the server's own text.
    .uploadFailedToast = [](const std::string&, std::uint64_t progress,
                            PLUploadStep step) -> std::optional<std::string> {
      // An empty result also skips the problem list announcement in uploadEnded, which does both
      // under the same test.
      if (refused(progress, step)) return std::nullopt;
      return "上传失败";
    },
};

const PLSyncKind kSecondLine{
    .idOf =
        [](const PLDBBaseModel& row) {
          return typed<PLRXBaseInfoModel>(row).batchBuildingId.value_or("");
        },
    .recordTypeOf = [](const PLDBBaseModel& row) { return row.ID; },
    .isRemoteInspection = [](const PLDBBaseModel&) { return false; },
    // The recent discipline and item choices of a newly downloaded batch start empty.
    .didDownloadNewBatch =
        [](const PLDBBaseModel& row) {
          // The key is built from batchId, not from the batchBuildingId that serves as the row's
          // id: batchId 42 gives "42-majorItem". The download handler calls this after a
          // successful download that cleared the not-downloaded bit, so choices for a batch
          // already on the device are kept.
          PLHistoryManager::deleteHistoryListForKey(os::format(
              "%ld-majorItem", static_cast<long>(typed<PLRXBaseInfoModel>(row).batchId)));
        },
    .startDownload =
        [](PLDownLoadTask& task, const PLSyncKind::Row& row, PLSyncTaskResult result) {
          // The method has the same name as in the house table; the type of the cast pointer tells
          // the two calls apart.
          task.startTask(typed<PLRXBaseInfoModel>(row), std::move(result));
        },
    .startRefresh =
        [](PLRefreshTask& task, const PLSyncKind::Row& row, PLSyncTaskResult result) {
          task.startRXtask(typed<PLRXBaseInfoModel>(row), std::move(result));
        },
    .startUpload =
        [](PLUploadTask& task, const PLSyncKind::Row& row, PLUploadTaskResult result) {
          task.startRXTask(typed<PLRXBaseInfoModel>(row), std::move(result));
        },
    .makeHandle = [] { return PLBatchSyncHandle::create(PLBatchSyncHandle::kSecondLine); },
    .refreshReportsMerging = false,
    .refusalOf = &PLRXDataUploadControl::uploadResult,
    .uploadsProblemBatches = false,
    .downloadRunIncludesRefresh = false,
    .refreshesAfterUpload = false,
    .announcesProblemLists = false,
    .uploadFailedToast = [](const std::string&, std::uint64_t progress,
                            PLUploadStep step) -> std::optional<std::string> {
      if (refused(progress, step)) return std::nullopt;
      return "上传失败";
    },
};

}  // namespace

// The object has static storage, so a reference to it stays valid while managers and tasks run.
const PLSyncKind& PLSyncKind::house() {
  return kHouse;
}

const PLSyncKind& PLSyncKind::checkAcceptance() {
  return kCheckAcceptance;
}

const PLSyncKind& PLSyncKind::secondLine() {
  return kSecondLine;
}
