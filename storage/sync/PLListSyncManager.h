#pragma once
// The part of a sync manager that depends on its kind's list row and list control: the rows the
// screen shows, the control that saves them, and the queue-all operations over typed rows. Main
// thread only, like the rest of the manager.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/os/MainQueue.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/sync/PLSyncManagerBase.h"

template <typename Derived, typename RowType, typename ControlType>
class PLListSyncManager : public PLSyncManagerBase {
 public:
  using Rows = std::vector<std::shared_ptr<RowType>>;

  // A new idle manager that resets itself on the session notifications.
  static std::shared_ptr<Derived> model() {
    auto manager = std::make_shared<Derived>();
    manager->observeSession();
    return manager;
  }

  // The rows the screen shows; every id is looked up here. Set before every request.
  const Rows& localList() const { return localList_; }
  void setLocalList(Rows rows) {
    OS_ASSERT_MAIN_THREAD();
    localList_ = std::move(rows);
  }
  // The list-table control through which rows are saved.
  const std::shared_ptr<ControlType>& control() const { return control_; }
  void setControl(std::shared_ptr<ControlType> control) {
    OS_ASSERT_MAIN_THREAD();
    control_ = std::move(control);
  }

  // Queue every row that needs a download (flag exactly 1) or an upload (flag exactly 2, or bit
  // 4) and is neither running nor waiting, then report (record type, progress, running id, not
  // finished), also when nothing was queued.
  void downLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows) {
    OS_ASSERT_MAIN_THREAD();
    queueAll(recordType, PLRootModelControl::upcast(rows), true);
  }
  void upLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows) {
    OS_ASSERT_MAIN_THREAD();
    queueAll(recordType, PLRootModelControl::upcast(rows), false);
  }
  // How many rows the operations above would queue.
  std::size_t allNeedDownLoadCountWithBatchArray(const Rows& rows) const {
    OS_ASSERT_MAIN_THREAD();
    return countAll(PLRootModelControl::upcast(rows), true);
  }
  std::size_t allNeedUpLoadCountWithBatchArray(const Rows& rows) const {
    OS_ASSERT_MAIN_THREAD();
    return countAll(PLRootModelControl::upcast(rows), false);
  }

 protected:
  explicit PLListSyncManager(const PLSyncKind& kind) : PLSyncManagerBase(kind) {}

  void dropListAndControl() override {
    localList_.clear();
    control_.reset();
  }
  // Every row the manager works on comes from its own list.
  static std::shared_ptr<RowType> typed(const Row& row) {
    return std::static_pointer_cast<RowType>(row);
  }

  Rows localList_;
  std::shared_ptr<ControlType> control_;
};
