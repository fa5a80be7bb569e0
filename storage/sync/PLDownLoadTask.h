#pragma once
// Fetches a batch's database file and every file that the database names from object storage,
// through a prefix download control, and passes the control's reports on unchanged: (not
// finished, 20) when the database file has arrived, then 20 to 100 over the named files, or
// (finished, 0) without a storage credential or when the database file was not fetched.
//
// One run per object, started on the main thread. Before its credential has arrived the task is
// held only by its owner: a task released meanwhile reports nothing. Afterwards the steps keep it
// alive until the run has ended. Reports come on the thread of the step that made them
// (PLSyncTask.h).
#include <memory>
#include <optional>
#include <string>

#include "storage/sync/PLSyncTask.h"

class PLBaseInfoModel;
class PLUIBaseInfoModel;
class PLRXBaseInfoModel;
class PLOSSPrefixDownLoadControl;

class PLDownLoadTask : public PLModelControl<PLDownLoadTask, PLSyncTask> {
 public:
  // House inspection and the second line download by `dbUrl`, check-acceptance by `db_file`.
  virtual void startTask(const std::shared_ptr<PLBaseInfoModel>& model, PLSyncTaskResult result);
  virtual void startTask(const std::shared_ptr<PLRXBaseInfoModel>& model,
                         PLSyncTaskResult result);
  virtual void startUITask(const std::shared_ptr<PLUIBaseInfoModel>& model,
                           PLSyncTaskResult result);
  // The credential and transfer steps of a started run.
  void downLoadDBToLocal();
  // Detaches the storage client from the control and releases it: a file step still queued then
  // ends the run with its progress so far.
  void clear() override;

  const PLSyncTaskResult& result() const { return result_; }
  const std::string& dbPrefix() const { return dbPrefix_; }
  const std::shared_ptr<PLOSSPrefixDownLoadControl>& control() const { return control_; }

 private:
  void start(const std::optional<std::string>& key, PLSyncTaskResult result);
  // The finished report; drops the control's block, which holds the task.
  void finish(std::uint64_t progress,
              const std::shared_ptr<PLOSSPrefixDownLoadControl>& control);

  PLSyncTaskResult result_;
  PLRunEnd<std::uint64_t> finished_;
  std::string dbPrefix_;
  std::shared_ptr<PLOSSPrefixDownLoadControl> control_;
};
