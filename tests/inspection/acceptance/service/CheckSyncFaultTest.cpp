// The check-acceptance and second-line sync managers with their real tasks against the fake
// back-end and the fake object-storage server: one step of batch a's run fails while batch b
// waits behind it. The run must end with the right outcome and toast and leave a's flags right,
// b must get its turn, and a later good sync of a must bring every change to the server without
// sending again a row the server has confirmed.
#include <algorithm>
#include <atomic>
#include <map>
#include <type_traits>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Clock.h"
#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/sync/PLDownLoadTask.h"
#include "storage/sync/PLRXInfoListDSManager.h"
#include "storage/sync/PLUIInfoListDSManager.h"
#include "tests/inspection/acceptance/service/CheckSyncFixture.h"
#include "tests/support/platform/Quiet.h"

namespace {

// Every task the manager creates, its reports seen before the manager hears them: the test knows
// when every run has ended, notices a run that ends twice, and can refuse the connection of one
// task's request.
class TaskLedger final : public std::enable_shared_from_this<TaskLedger> {
 public:
  enum class Task { Download, Refresh, Upload };
  // Where a refused connection begins: the requests a task makes as it starts (credential,
  // refresh request), or the row request of an upload, made right after its report of 50. It
  // ends with the start, or with the upload's next report.
  enum class Cut { AtStart, AtRows };

  explicit TaskLedger(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

  // The next task of that kind meets a refused connection at `cut`.
  void refuseNext(Task task, Cut cut) {
    armed_ = true;
    task_ = task;
    cut_ = cut;
  }
  void disarm() { armed_ = false; }

  // Starts one task through `start`, with a watched result callback. Main thread.
  template <typename... Rest>
  void start(Task task, std::function<void(bool, std::uint64_t, Rest...)> result,
             const std::type_identity_t<
                 std::function<void(std::function<void(bool, std::uint64_t, Rest...)>)>>& start) {
    ++started_;
    const bool target = armed_ && task_ == task;
    const Cut cut = cut_;
    if (target) armed_ = false;
    auto self = shared_from_this();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    auto cutting = std::make_shared<bool>(false);
    auto watched = [self, ended, cutting, target, cut, result](
                       bool finished, std::uint64_t progress, Rest... rest) {
      if (*cutting) {
        self->heal();
        *cutting = false;
      } else if (target && cut == Cut::AtRows && !finished && progress == 50) {
        self->refuse();
        *cutting = true;
      }
      if (finished && ended->exchange(true)) ++self->endedTwice_;
      if (result) result(finished, progress, rest...);
      // Counted behind the manager's own handling of the report on the main queue.
      if (finished) os::MainQueue::async([self] { ++self->ended_; });
    };
    if (target && cut == Cut::AtStart) {
      refuse();
      start(watched);
      heal();
    } else {
      start(watched);
    }
  }

  // Runs started and not ended yet.
  int running() const { return started_ - ended_; }
  int endedTwice() const { return endedTwice_; }

 private:
  void refuse() { PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/"); }
  void heal() { PLHTTPManager::shareManager().setBaseUrl(baseUrl_); }

  const std::string baseUrl_;
  bool armed_ = false;
  Task task_ = Task::Download;
  Cut cut_ = Cut::AtStart;
  std::atomic<int> started_ = 0;
  std::atomic<int> ended_ = 0;
  std::atomic<int> endedTwice_ = 0;
};

using Task = TaskLedger::Task;

class WatchedDownLoadTask final : public PLDownLoadTask {
 public:
  explicit WatchedDownLoadTask(std::shared_ptr<TaskLedger> ledger) : ledger_(std::move(ledger)) {}
  void startTask(const std::shared_ptr<PLBaseInfoModel>& m, PLSyncTaskResult r) override {
    ledger_->start(Task::Download, std::move(r),
                   [&](PLSyncTaskResult w) { PLDownLoadTask::startTask(m, std::move(w)); });
  }
  void startTask(const std::shared_ptr<PLRXBaseInfoModel>& m, PLSyncTaskResult r) override {
    ledger_->start(Task::Download, std::move(r),
                   [&](PLSyncTaskResult w) { PLDownLoadTask::startTask(m, std::move(w)); });
  }
  void startUITask(const std::shared_ptr<PLUIBaseInfoModel>& m, PLSyncTaskResult r) override {
    ledger_->start(Task::Download, std::move(r),
                   [&](PLSyncTaskResult w) { PLDownLoadTask::startUITask(m, std::move(w)); });
  }

 private:
  std::shared_ptr<TaskLedger> ledger_;
};

class WatchedRefreshTask final : public PLRefreshTask {
 public:
  explicit WatchedRefreshTask(std::shared_ptr<TaskLedger> ledger) : ledger_(std::move(ledger)) {}
  void startTask(const std::shared_ptr<PLBaseInfoModel>& m, PLSyncTaskResult r) override {
    ledger_->start(Task::Refresh, std::move(r),
                   [&](PLSyncTaskResult w) { PLRefreshTask::startTask(m, std::move(w)); });
  }
  void startUItask(const std::shared_ptr<PLUIBaseInfoModel>& m, PLSyncTaskResult r) override {
    ledger_->start(Task::Refresh, std::move(r),
                   [&](PLSyncTaskResult w) { PLRefreshTask::startUItask(m, std::move(w)); });
  }
  void startRXtask(const std::shared_ptr<PLRXBaseInfoModel>& m, PLSyncTaskResult r) override {
    ledger_->start(Task::Refresh, std::move(r),
                   [&](PLSyncTaskResult w) { PLRefreshTask::startRXtask(m, std::move(w)); });
  }

 private:
  std::shared_ptr<TaskLedger> ledger_;
};

class WatchedUploadTask final : public PLUploadTask {
 public:
  explicit WatchedUploadTask(std::shared_ptr<TaskLedger> ledger) : ledger_(std::move(ledger)) {}
  void startTask(const std::shared_ptr<PLBaseInfoModel>& m, PLUploadTaskResult r) override {
    ledger_->start(Task::Upload, std::move(r),
                   [&](PLUploadTaskResult w) { PLUploadTask::startTask(m, std::move(w)); });
  }
  void startUITask(const std::shared_ptr<PLUIBaseInfoModel>& m, PLUploadTaskResult r) override {
    ledger_->start(Task::Upload, std::move(r),
                   [&](PLUploadTaskResult w) { PLUploadTask::startUITask(m, std::move(w)); });
  }
  void startRXTask(const std::shared_ptr<PLRXBaseInfoModel>& m, PLUploadTaskResult r) override {
    ledger_->start(Task::Upload, std::move(r),
                   [&](PLUploadTaskResult w) { PLUploadTask::startRXTask(m, std::move(w)); });
  }

 private:
  std::shared_ptr<TaskLedger> ledger_;
};

// How a step fails.
enum class Fault { Status, Refused, TimeOut, NotDictionary, Storage, Partial, Refusal };
// The steps of a's run that can be made to fail.
enum class Step { Credential, DatabaseFile, FirstPhoto, SecondPhoto, Rows, Refresh };

struct Injection {
  Fault fault;
  Step step;
};

// What the server has confirmed of a's rows when the failing run has ended.
enum class Confirmed { None, First, All };

struct Case {
  const char* step;
  Injection at;
  std::uint64_t end;                // a's progress in its end report
  std::vector<std::string> toasts;  // a's toasts of the outcome, its background refresh's included
  std::int64_t flag;                // a's flag afterwards, in memory
  std::int64_t stored;              // and in the list table
  Confirmed confirmed = Confirmed::None;
  bool checkAcceptanceOnly = false;  // the refresh after a fully taken upload
};

// One kind of run: the flag a and b start with, whether it downloads (otherwise a has two
// photos and b none), and the toast of b's good run.
struct Flow {
  std::int64_t flag;
  bool download;
  const char* toastOfB;
};

constexpr int kA = 1;
constexpr int kB = 2;

class CheckSyncFaultTest : public CheckSyncTest {
 protected:
  void SetUp() override {
    CheckSyncTest::SetUp();
    PLInstallDownloadedDatabaseChecks();
    ledger_ = std::make_shared<TaskLedger>(backend.baseUrl());
    auto& makers = PLSyncTaskMakers::shared();
    makers.download = [l = ledger_] { return std::make_shared<WatchedDownLoadTask>(l); };
    makers.refresh = [l = ledger_] { return std::make_shared<WatchedRefreshTask>(l); };
    makers.upload = [l = ledger_] { return std::make_shared<WatchedUploadTask>(l); };

    auto reported = [this](std::uint64_t progress, const std::string& id, bool finished) {
      if (!finished || id == "-1") return;
      std::lock_guard<std::mutex> lock(mutex_);
      ends_[id].push_back(progress);
    };
    if (ui()) {
      listControl_ = PLRootModelControl::modelControl();
      listControl_->setDbm(PLDBManager::openDBManagerWithType(4));
      ASSERT_TRUE(listControl_->dbm());
      listControl_->dbm()->createTable(kPLUIInfoListTable,
                                       "id integer, db_file text, upFlag integer, "
                                       "last_modified_time double, is_deleted integer");
      auto manager = PLUIInfoListDSManager::model();
      manager->setControl(listControl_);
      manager->setInfoListChangedCallback(reported);
      checkAcceptance_ = manager;
      manager_ = manager;
    } else {
      auto control = PLRXInfoListControl::modelControl();
      listControl_ = control;
      auto manager = PLRXInfoListDSManager::model();
      manager->setControl(control);
      manager->setInfoListChangedCallback(reported);
      secondLine_ = manager;
      manager_ = manager;
    }
  }

  void reset() {
    rows_.clear();
    backend.reset();
    replyCredential();
    backend.reply(kind().updatePath, changedOnServer());
    backend.reply(kind().insertPath, acceptance({kA, kB}));
    PLSingleton::shareInstance().setOssToken(nullptr);
  }
  std::shared_ptr<PLDBBaseModel> addRow(int n, std::int64_t flag) {
    auto row = listRow(n, flag);
    if (ui()) {
      EXPECT_TRUE(listControl_->updateObjByBatchID(row, kPLUIInfoListTable));
    } else {
      EXPECT_TRUE(listControl_->updateObjByBatchBuildingId(row, kPLRXInfoListTable));
    }
    rows_.push_back(row);
    if (ui()) {
      PLUIInfoListDSManager::Rows rows;
      for (const auto& r : rows_) rows.push_back(std::static_pointer_cast<PLUIBaseInfoModel>(r));
      checkAcceptance_->setLocalList(rows);
    } else {
      PLRXInfoListDSManager::Rows rows;
      for (const auto& r : rows_) rows.push_back(std::static_pointer_cast<PLRXBaseInfoModel>(r));
      secondLine_->setLocalList(rows);
    }
    return row;
  }
  std::int64_t storedFlag(int n) {
    const auto rows = listControl_->dbm()->queryRows(
        ui() ? "SELECT upFlag FROM UIInfoListTable WHERE id = ?"
             : "SELECT upFlag FROM RXInfoListTable WHERE batchBuildingId = ?",
        {std::to_string(n)});
    if (!rows || rows->empty()) return -1;
    return os::integerValue(os::member(rows->front(), "upFlag"));
  }
  // The batch database on the server, as it is downloaded.
  void putDatabase(int n) {
    os::fs::removeItem(os::fs::join(filesFolder(), "made/" + keyOf(n)));
    const std::string made = makeBatch("made/" + keyOf(n), schema());
    server.putObject(keyOf(n), *os::fs::readFile(made));
  }

  static const char* pathOf(Step step, const CheckKind& kind) {
    switch (step) {
      case Step::Credential:
        return kCredentialPath;
      case Step::Rows:
        return kind.insertPath;
      case Step::Refresh:
        return kind.updatePath;
      default:
        return "";
    }
  }
  void inject(const Injection& at, bool download) {
    const char* path = pathOf(at.step, kind());
    FakeBackend::Reply hang;
    hang.hang = true;
    switch (at.fault) {
      case Fault::Status:
        backend.replyOnce(path, answer(R"({"message":"down"})", 500));
        break;
      case Fault::TimeOut:
        backend.replyOnce(path, hang);
        break;
      case Fault::NotDictionary:
        backend.replyOnce(path, answer(R"({"success":1,"result":[1,2]})"));
        break;
      case Fault::Partial:
        backend.replyOnce(path, answer(os::toJSON(acceptance({kA}, true))));
        break;
      case Fault::Refusal:
        backend.replyOnce(path, answer(os::toJSON(refusal(kA))));
        break;
      case Fault::Refused:
        if (at.step == Step::Refresh) {
          ledger_->refuseNext(Task::Refresh, TaskLedger::Cut::AtStart);
        } else if (at.step == Step::Rows) {
          ledger_->refuseNext(Task::Upload, TaskLedger::Cut::AtRows);
        } else {
          ledger_->refuseNext(download ? Task::Download : Task::Upload, TaskLedger::Cut::AtStart);
        }
        break;
      case Fault::Storage:
        server.failKey(at.step == Step::DatabaseFile ? keyOf(kA)
                       : at.step == Step::FirstPhoto ? photosOf(kA)[0]
                                                     : photosOf(kA)[1],
                       500);
        break;
    }
  }
  void heal() {
    server.clearFaults();
    ledger_->disarm();
  }

  // Queues the batches and pumps until each has ended and no task runs any more, also not a
  // refresh in the background; a hanging request is timed out on the virtual clock once every
  // other task has ended.
  void runAll(const std::vector<int>& batches, const Injection* at = nullptr) {
    {
      clearRecords();
      std::lock_guard<std::mutex> lock(mutex_);
      ends_.clear();
    }
    const bool hangs = at && at->fault == Fault::TimeOut;
    const std::string path = hangs ? pathOf(at->step, kind()) : "";
    const std::size_t before = hangs ? backend.requests(path).size() : 0;
    for (int n : batches) manager_->touchTaskWithBatchBuildingId(std::to_string(n));
    if (hangs) {
      waitFor([&] { return backend.requests(path).size() > before && ledger_->running() == 1; });
      os::Clock::advance(61);
    }
    waitFor([&] {
      std::lock_guard<std::mutex> lock(mutex_);
      for (int n : batches) {
        if (ends_.count(std::to_string(n)) == 0) return false;
      }
      return ledger_->running() == 0;
    });
    // Whatever would report twice has done so by now.
    ASSERT_TRUE(waitUntilQuiet());
  }
  // The end reports of batch n.
  std::vector<std::uint64_t> endsOf(int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    return ends_[std::to_string(n)];
  }
  // The outcome toasts shown, in sorted order; texts of the request layer and the storage client
  // are left out.
  std::vector<std::string> outcomeToasts() {
    static const std::set<std::string> outcomes = {"下载成功", "下载失败",     "上传成功",
                                                   "上传失败", "部分上传成功", "更新成功",
                                                   "更新失败", "图片上传失败", kRefusalText};
    std::vector<std::string> shown;
    for (const auto& text : toasts()) {
      if (outcomes.count(text)) shown.push_back(text);
    }
    std::sort(shown.begin(), shown.end());
    return shown;
  }
  // The rows of batch n that the upload requests from `first` on carried.
  std::set<std::string> sentSince(std::size_t first, int n) const {
    const auto all = rowsOf(n);
    std::set<std::string> sent;
    const auto requests = backend.requests(kind().insertPath);
    for (std::size_t i = first; i < requests.size(); ++i) {
      for (const auto& key : sentIn(requests[i])) {
        if (all.count(key)) sent.insert(key);
      }
    }
    return sent;
  }

  void runCases(const Flow& flow, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      if (c.checkAcceptanceOnly && !ui()) continue;
      SCOPED_TRACE(c.step);
      reset();
      std::string pathA;
      if (flow.download) {
        putDatabase(kA);
        putDatabase(kB);
        pathA = os::fs::join(filesFolder(), keyOf(kA));
        os::fs::removeItem(pathA);
        os::fs::removeItem(os::fs::join(filesFolder(), keyOf(kB)));
      } else {
        pathA = localBatch(kA, true);
        localBatch(kB, false);
      }
      const auto rowA = addRow(kA, flow.flag);
      const auto rowB = addRow(kB, flow.flag);

      inject(c.at, flow.download);
      runAll({kA, kB}, &c.at);
      heal();
      EXPECT_EQ(endsOf(kA), std::vector<std::uint64_t>{c.end});
      EXPECT_EQ(endsOf(kB), std::vector<std::uint64_t>{100});
      std::vector<std::string> expected = c.toasts;
      expected.push_back(flow.toastOfB);
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(outcomeToasts(), expected);
      EXPECT_EQ(rowA->upFlag(), c.flag);
      EXPECT_EQ(storedFlag(kA), c.stored);
      EXPECT_EQ(rowB->upFlag() & (PLListFlag::kNotDownloaded | PLListFlag::kChanged), 0);
      EXPECT_EQ(ledger_->endedTwice(), 0);
      if (!flow.download) {
        EXPECT_TRUE(pendingOf(localPath(rowB).value()).empty());
      }

      // What the server confirmed of a in the failing run.
      std::set<std::string> held;
      if (!flow.download) {
        const auto pending = pendingOf(pathA);
        for (const auto& key : rowsOf(kA)) {
          if (!pending.count(key)) held.insert(key);
        }
        const std::size_t confirmed[] = {0, 1, rowsOf(kA).size()};
        EXPECT_EQ(held.size(), confirmed[static_cast<int>(c.confirmed)]);
      }

      // A later good sync of a.
      const std::size_t sentBefore = backend.requests(kind().insertPath).size();
      const bool refreshes =
          (c.flag & PLListFlag::kDownloaded) != 0 || (ui() && c.flag == PLListFlag::kChanged);
      runAll({kA});
      EXPECT_EQ(outcomeToasts(),
                (std::vector<std::string>{c.flag == PLListFlag::kNotDownloaded ? "下载成功"
                                          : (c.flag & PLListFlag::kDownloaded) ? "更新成功"
                                                                               : "上传成功"}));
      EXPECT_EQ(rowA->upFlag(), PLListFlag::kDownloaded);
      EXPECT_EQ(storedFlag(kA), PLListFlag::kDownloaded);
      EXPECT_EQ(ledger_->endedTwice(), 0);
      if (c.flag == PLListFlag::kNotDownloaded || refreshes) {
        EXPECT_TRUE(merged(pathA));
      }
      if (flow.download) continue;
      // Every change of a reached the server, and none it had confirmed went again.
      EXPECT_TRUE(pendingOf(pathA).empty());
      for (const auto& key : photosOf(kA)) {
        EXPECT_TRUE(server.object(key)) << key;
      }
      const auto sent = sentSince(sentBefore, kA);
      for (const auto& key : sent) {
        EXPECT_EQ(held.count(key), 0u) << key << " sent again";
        held.insert(key);
      }
      EXPECT_EQ(held, rowsOf(kA));
    }
  }

  std::shared_ptr<TaskLedger> ledger_;
  std::shared_ptr<PLRootModelControl> listControl_;
  std::shared_ptr<PLSyncManagerBase> manager_;
  std::shared_ptr<PLUIInfoListDSManager> checkAcceptance_;
  std::shared_ptr<PLRXInfoListDSManager> secondLine_;
  std::vector<std::shared_ptr<PLDBBaseModel>> rows_;
  std::map<std::string, std::vector<std::uint64_t>> ends_;
};

// The download ends once the database file is in; the refresh that follows runs in the
// background and ends silently, so its failure leaves the download done.
TEST_P(CheckSyncFaultTest, DownloadStepFailures) {
  const std::int64_t notDownloaded = PLListFlag::kNotDownloaded;
  const std::int64_t downloaded = PLListFlag::kDownloaded;
  const std::vector<Case> cases = {
      {"credential, error status",
       {Fault::Status, Step::Credential},
       0,
       {"下载失败"},
       notDownloaded,
       notDownloaded},
      {"credential, refused connection",
       {Fault::Refused, Step::Credential},
       0,
       {"下载失败"},
       notDownloaded,
       notDownloaded},
      {"credential, time-out",
       {Fault::TimeOut, Step::Credential},
       0,
       {"下载失败"},
       notDownloaded,
       notDownloaded},
      {"credential, not a dictionary",
       {Fault::NotDictionary, Step::Credential},
       0,
       {"下载失败"},
       notDownloaded,
       notDownloaded},
      {"database file",
       {Fault::Storage, Step::DatabaseFile},
       0,
       {"下载失败"},
       notDownloaded,
       notDownloaded},
      {"refresh, error status",
       {Fault::Status, Step::Refresh},
       100,
       {"下载成功"},
       downloaded,
       downloaded},
      {"refresh, refused connection",
       {Fault::Refused, Step::Refresh},
       100,
       {"下载成功"},
       downloaded,
       downloaded},
      {"refresh, time-out",
       {Fault::TimeOut, Step::Refresh},
       100,
       {"下载成功"},
       downloaded,
       downloaded},
      {"refresh, not a dictionary",
       {Fault::NotDictionary, Step::Refresh},
       100,
       {"下载成功"},
       downloaded,
       downloaded},
  };
  runCases({notDownloaded, true, "下载成功"}, cases);
}

// The upload's own steps fail the same way whether a refresh follows or not. Before a refresh
// the end progress is halved, a failure shows "更新失败", and rows that reached the server (also
// without a result, or only in part) are refreshed.
std::vector<Case> uploadStepCases(bool thenRefresh) {
  const std::int64_t changed = PLListFlag::kChanged;
  const std::int64_t downloaded = PLListFlag::kDownloaded;
  const std::int64_t start = thenRefresh ? changed | downloaded : changed;
  const std::string failed = thenRefresh ? "更新失败" : "上传失败";
  auto half = [&](std::uint64_t p) { return thenRefresh ? p / 2 : p; };
  // The end of a run whose rows reached the server: the refresh's, or the upload's own.
  auto reached = [&](std::uint64_t p, std::string toast) {
    return std::make_pair(thenRefresh ? 100 : p, thenRefresh ? std::string("更新成功") : toast);
  };
  const auto noResult = reached(50, failed);
  const auto partial = reached(99, "部分上传成功");
  const auto refusal = reached(1, "");
  std::vector<std::string> refusalToasts = {kRefusalText};
  if (!refusal.second.empty()) refusalToasts.push_back(refusal.second);
  std::vector<Case> cases = {
      {"credential, error status", {Fault::Status, Step::Credential}, 0, {failed}, start, start},
      {"credential, refused connection",
       {Fault::Refused, Step::Credential},
       0,
       {failed},
       start,
       start},
      {"credential, time-out", {Fault::TimeOut, Step::Credential}, 0, {failed}, start, start},
      {"credential, not a dictionary",
       {Fault::NotDictionary, Step::Credential},
       0,
       {failed},
       start,
       start},
      // One of two photos: the file step ends with its halved progress, 25.
      {"first photo",
       {Fault::Storage, Step::FirstPhoto},
       half(25),
       {"图片上传失败", failed},
       start,
       start},
      {"second photo",
       {Fault::Storage, Step::SecondPhoto},
       half(25),
       {"图片上传失败", failed},
       start,
       start},
      {"row request, error status", {Fault::Status, Step::Rows}, 0, {failed}, start, start},
      {"row request, refused connection", {Fault::Refused, Step::Rows}, 0, {failed}, start, start},
      {"row request, time-out", {Fault::TimeOut, Step::Rows}, 0, {failed}, start, start},
      // The rows stay waiting; a refresh clears bit 4 and keeps bit 2.
      {"row request, not a dictionary",
       {Fault::NotDictionary, Step::Rows},
       noResult.first,
       {noResult.second},
       changed,
       changed},
      {"server took part of the rows",
       {Fault::Partial, Step::Rows},
       partial.first,
       {partial.second},
       changed,
       changed,
       Confirmed::First},
      // The task shows the server's text; the manager adds nothing of its own.
      {"server refused a problem",
       {Fault::Refusal, Step::Rows},
       refusal.first,
       refusalToasts,
       changed,
       changed,
       Confirmed::All},
  };
  // Every row taken, then the refresh fails: bit 2 is gone (saved before the refresh, with the
  // running mark) and bit 4 stays. Only check-acceptance refreshes after an upload alone.
  const std::int64_t stored = thenRefresh ? downloaded | PLListFlag::kUploading : downloaded;
  const std::uint64_t end = thenRefresh ? 62 : 100;
  const std::pair<const char*, Fault> refreshFaults[] = {
      {"refresh, error status", Fault::Status},
      {"refresh, refused connection", Fault::Refused},
      {"refresh, time-out", Fault::TimeOut},
      {"refresh, not a dictionary", Fault::NotDictionary}};
  for (const auto& [name, fault] : refreshFaults) {
    cases.push_back({name,
                     {fault, Step::Refresh},
                     end,
                     {"更新失败"},
                     downloaded,
                     stored,
                     Confirmed::All,
                     !thenRefresh});
  }
  return cases;
}

// An upload alone (flag 2). A fully taken check-acceptance upload is refreshed in the background,
// which shows the toast of the run.
TEST_P(CheckSyncFaultTest, UploadStepFailures) {
  runCases({PLListFlag::kChanged, false, "上传成功"}, uploadStepCases(false));
}

// Upload then refresh (flags 2 and 4).
TEST_P(CheckSyncFaultTest, UploadThenRefreshStepFailures) {
  runCases({PLListFlag::kChanged | PLListFlag::kDownloaded, false, "更新成功"},
           uploadStepCases(true));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CheckSyncFaultTest,
                         ::testing::Values(&kCheckAcceptanceKind, &kSecondLineKind),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
