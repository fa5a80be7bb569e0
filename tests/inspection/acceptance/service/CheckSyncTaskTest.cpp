// The refresh and upload tasks of check-acceptance and of the second line, each run from its
// start to its one finished report through the kind's real request handle.
#include <algorithm>
#include <tuple>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Clock.h"
#include "platform/os/Log.h"
#include "tests/inspection/acceptance/service/CheckSyncFixture.h"

namespace {

using Step = PLUploadStep;
using UploadReport = std::tuple<bool, std::uint64_t, PLUploadStep>;
using UploadReports = std::vector<UploadReport>;

constexpr int kBatch = 6;

class CheckSyncTaskTest : public CheckSyncTest {
 protected:
  void SetUp() override {
    CheckSyncTest::SetUp();
    row_ = listRow(kBatch, 4);
  }

  // How the back-end answers the one request of a run.
  enum class Answer { Scripted, Refused, TimeOut };

  // Pumps until the run has ended; a hanging request is timed out on the virtual clock.
  void finishRun(const char* path, Answer answer) {
    if (answer == Answer::TimeOut) {
      waitFor([&] { return !backend.requests(path).empty(); });
      os::Clock::advance(61);
    }
    waitForEnd();
    PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
  }
  void refresh(Answer answer = Answer::Scripted) {
    refresh_ = PLRefreshTask::modelControl();
    if (answer == Answer::Refused) {
      PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/");
    }
    startRefresh(*refresh_, row_, recorder());
    finishRun(kind().updatePath, answer);
  }
  void upload(Answer answer = Answer::Scripted) {
    upload_ = PLUploadTask::modelControl();
    if (answer == Answer::Refused) {
      PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/");
    }
    startUpload(*upload_, row_, [this](bool finished, std::uint64_t progress, PLUploadStep step) {
      std::lock_guard<std::mutex> lock(mutex_);
      uploads_.emplace_back(finished, progress, step);
      reports_.emplace_back(finished, progress);
    });
    finishRun(kind().insertPath, answer);
  }
  UploadReports uploads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return uploads_;
  }
  void forget() {
    clearRecords();
    backend.reset();
    replyCredential();
    std::lock_guard<std::mutex> lock(mutex_);
    uploads_.clear();
  }

  std::shared_ptr<PLDBBaseModel> row_;
  std::shared_ptr<PLRefreshTask> refresh_;
  std::shared_ptr<PLUploadTask> upload_;
  UploadReports uploads_;
};

TEST_P(CheckSyncTaskTest, RefreshMergesTheServerRows) {
  const std::string path = localBatch(kBatch, false);
  backend.reply(kind().updatePath, changedOnServer());
  refresh();
  // Only house inspection reports the start of its merge.
  EXPECT_EQ(reports(), (Reports{{false, 25}, {true, 100}}));
  EXPECT_TRUE(merged(path));
  EXPECT_TRUE(toasts().empty());
  // The problems table's newest local time and the batch it belongs to; an empty table asks
  // for everything.
  const os::Value body = backend.lastRequest(kind().updatePath)->json();
  if (ui()) {
    EXPECT_EQ(body["cka_order"],
              (os::Value{{"batch_info_id", kBatch}, {"last_modified_time", 100}}));
    EXPECT_EQ(body["cka_order_imgs"]["last_modified_time"], 0);
  } else {
    EXPECT_EQ(body["rx_cka_batch_check_order_map"], (os::Value{{"last_modified_time", 100}}));
    EXPECT_EQ(body["rx_cka_batch_check_img_map"]["last_modified_time"], 0);
    EXPECT_EQ(body["batch_id"], 7);
    EXPECT_EQ(body["building_id"], 5);
  }
}

// Every failure ends the run once with 25, shows nothing and leaves the database alone.
TEST_P(CheckSyncTaskTest, RefreshFailuresEndWithTwentyFive) {
  struct Case {
    const char* name;
    FakeBackend::Reply reply;
    Answer answer = Answer::Scripted;
    Reports expected = {{true, 25}};
    bool refuseMerge = false;
  };
  FakeBackend::Reply hang;
  hang.hang = true;
  const Case cases[] = {
      {"error status", answer("{}", 500)},
      {"envelope failure", answer(R"({"success":0,"error":"服务异常"})")},
      {"result is a list", answer(R"({"success":1,"result":[1,2]})")},
      {"no result", answer(R"({"success":1})")},
      {"not JSON", answer("<html>")},
      {"refused connection", answer("{}"), Answer::Refused},
      {"time-out", hang, Answer::TimeOut},
      // The server answered; the merge was rolled back.
      {"merge not stored",
       answer(os::toJSON(changedOnServer())),
       Answer::Scripted,
       {{false, 25}, {true, 25}},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    forget();
    // The refused insert is logged.
    if (c.refuseMerge) os::setLogSink([](os::LogLevel, const std::string&) {});
    const std::string path = localBatch(kBatch, false, c.refuseMerge ? mergeRefused() : "");
    const std::string before =
        scalar(path, "SELECT group_concat(unid) FROM " +
                         std::string(ui() ? "cka_order" : "rx_cka_batch_check_order"));
    backend.reply(kind().updatePath, c.reply);
    refresh(c.answer);
    EXPECT_EQ(reports(), c.expected);
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(scalar(path, "SELECT group_concat(unid) FROM " +
                               std::string(ui() ? "cka_order" : "rx_cka_batch_check_order")),
              before);
  }
}

// Two photos go to object storage first (half the progress bar), then the rows; the server's
// verdicts are written back.
TEST_P(CheckSyncTaskTest, UploadSendsFilesThenRows) {
  const std::string path = localBatch(kBatch, true);
  backend.reply(kind().insertPath, acceptance({kBatch}));
  upload();
  EXPECT_EQ(uploads(), (UploadReports{{false, 25, Step::Files},
                                      {false, 50, Step::Rows},
                                      {false, 75, Step::Rows},
                                      {true, 100, Step::Rows}}));
  EXPECT_TRUE(pendingOf(path).empty());
  for (const auto& key : photosOf(kBatch)) {
    EXPECT_TRUE(server.object(key)) << key;
  }
  EXPECT_TRUE(toasts().empty());
  const auto sent = backend.lastRequest(kind().insertPath);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sentIn(*sent), rowsOf(kBatch));
  if (!ui()) {
    // The second line's ids travel as texts.
    const os::Value body = sent->json();
    EXPECT_EQ(body["batch_id"], "7");
    EXPECT_EQ(body["building_id"], "5");
    EXPECT_EQ(body["project_id"], "3");
  }
}

// The outcomes of the row step: one finished report each, and only the rows the server took
// leave the waiting rows.
TEST_P(CheckSyncTaskTest, UploadOutcomes) {
  struct Case {
    const char* name;
    FakeBackend::Reply reply;
    std::uint64_t outcome;
    std::vector<std::string> toasts;  // checked when not empty
    std::size_t confirmed;            // rows the server took
    Answer answer = Answer::Scripted;
  };
  FakeBackend::Reply hang;
  hang.hang = true;
  const std::size_t all = rowsOf(kBatch, false).size();
  const Case cases[] = {
      {"every row taken", answer(os::toJSON(acceptance({kBatch}))), 100, {}, all},
      {"part of the rows taken", answer(os::toJSON(acceptance({kBatch}, true))), 99, {}, 1},
      {"a refused problem", answer(os::toJSON(refusal(kBatch))), 1, {kRefusalText}, all},
      {"result is a list", answer(R"({"success":1,"result":[1,2]})"), 50, {}, 0},
      // The request layer fails an envelope without a result.
      {"no result", answer(R"({"success":1})"), 0, {}, 0},
      {"envelope failure", answer(R"({"success":0,"error":"上传被拒"})"), 0, {"上传被拒"}, 0},
      {"error status", answer("", 502), 0, {}, 0},
      {"refused connection", answer("{}"), 0, {}, 0, Answer::Refused},
      {"time-out", hang, 0, {}, 0, Answer::TimeOut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    forget();
    const std::string path = localBatch(kBatch, false);
    backend.reply(kind().insertPath, c.reply);
    upload(c.answer);
    const auto r = uploads();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front(), (UploadReport{false, 50, Step::Rows}));
    EXPECT_EQ(r.back(), (UploadReport{true, c.outcome, Step::Rows}));
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const auto& x) { return std::get<0>(x); }), 1);
    if (!c.toasts.empty()) {
      EXPECT_EQ(toasts(), c.toasts);
    }
    EXPECT_EQ(pendingOf(path).size(), all - c.confirmed);
    EXPECT_EQ(credentialRequests(), 0u);
  }
}

// A run whose files did not all reach object storage ends in the file step, with its halved
// progress; 25 and 0 here are not the row step's codes, the step says so. No row is sent.
TEST_P(CheckSyncTaskTest, FileFailuresEndInTheFileStep) {
  struct Case {
    const char* name;
    int failingPhoto;  // -1: the credential fails
    UploadReports expected;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {"no credential", -1, {{true, 0, Step::Files}}, {"凭证失败"}},
      // 0 of 2 files, then 1 of 2.
      {"first photo", 0, {{false, 0, Step::Files}, {true, 25, Step::Files}}, {"图片上传失败"}},
      {"second photo", 1, {{false, 25, Step::Files}, {true, 25, Step::Files}}, {"图片上传失败"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    forget();
    server.clearFaults();
    PLSingleton::shareInstance().setOssToken(nullptr);
    const std::string path = localBatch(kBatch, true);
    backend.reply(kind().insertPath, acceptance({kBatch}));
    if (c.failingPhoto < 0) {
      backend.reply(kCredentialPath, R"({"success":0,"error":"凭证失败"})");
    } else {
      server.failKey(photosOf(kBatch)[c.failingPhoto], 500);
    }
    upload();
    EXPECT_EQ(uploads(), c.expected);
    const auto shown = toasts();
    // The storage client may show its own error text before the task's.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), c.toasts.back());
    EXPECT_TRUE(backend.requests(kind().insertPath).empty());
    EXPECT_EQ(pendingOf(path), rowsOf(kBatch));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CheckSyncTaskTest,
                         ::testing::Values(&kCheckAcceptanceKind, &kSecondLineKind),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
