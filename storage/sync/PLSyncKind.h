#pragma once
// What differs between the three inspection kinds in the offline sync: house inspection,
// check-acceptance and the second line. There is one constant object per kind; a manager chooses
// its kind once when it is made and a task when a run starts, and both read the kind's rules
// instead of asking which kind they serve.
//
// Immutable; read on any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/Value.h"
#include "storage/sync/PLSyncTask.h"

class PLBatchSyncHandle;
class PLDBBaseModel;

struct PLSyncKind {
  using Row = std::shared_ptr<PLDBBaseModel>;

  // ---- the list row (always a row of the kind's own list type) ----
  // The row's id as the managers keep it ("" when it has none).
  std::string (*idOf)(const PLDBBaseModel& row);
  // What a manager reports as the row's record type.
  std::int64_t (*recordTypeOf)(const PLDBBaseModel& row);
  // The row's changes go as online room-check materials (house only).
  bool (*isRemoteInspection)(const PLDBBaseModel& row);
  // A download stored a batch that was not on the device before.
  void (*didDownloadNewBatch)(const PLDBBaseModel& row);

  // ---- the tasks ----
  // The kind's start operation of each task.
  void (*startDownload)(PLDownLoadTask& task, const Row& row, PLSyncTaskResult result);
  void (*startRefresh)(PLRefreshTask& task, const Row& row, PLSyncTaskResult result);
  void (*startUpload)(PLUploadTask& task, const Row& row, PLUploadTaskResult result);
  // A new request service of the kind (PLBatchSyncHandle); nullptr when the program holds none.
  std::shared_ptr<PLBatchSyncHandle> (*makeHandle)();
  // The refresh reports (not finished, 75) when its merge starts.
  bool refreshReportsMerging;
  // The server's refusal in an upload reply: a dictionary with the text to show ("result_msg"),
  // or an empty value when nothing was refused. Kinds the server never refuses leave it null.
  os::Value (*refusalOf)(const os::Value& reply);
  // Problem orders go in numbered batches over several upload runs (PLHouseProblemBatch).
  bool uploadsProblemBatches;

  // ---- the runs ----
  // The download run goes on with the refresh and ends with it. Otherwise the run ends when the
  // database file is in, and the refresh goes on in the background.
  bool downloadRunIncludesRefresh;
  // A fully taken upload ends its run and refreshes the batch in the background, whose end shows
  // the toast. Otherwise the upload run shows "上传成功" itself.
  bool refreshesAfterUpload;
  // Runs that may have changed the problem lists post kPLUIProblemListNotification.
  bool announcesProblemLists;
  // The toast of an upload run whose rows the server did not all take; none when the task has
  // shown the server's own text.
  std::optional<std::string> (*uploadFailedToast)(const std::string& id, std::uint64_t progress,
                                                  PLUploadStep step);

  static const PLSyncKind& house();
  static const PLSyncKind& checkAcceptance();
  static const PLSyncKind& secondLine();
};
