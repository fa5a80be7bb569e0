// One back-end round trip as a feature makes it: a body record goes through a request class's kind
// table and the shared request road to the fake back-end on 127.0.0.1, the envelope comes back to
// the main queue, and its result is mapped into a record. The main queue is pumped until the answer
// has arrived, as a screen waits for it.
//
// The baseline does plainly what the road must do besides the POST: the request-timing log's file
// is rewritten and replaced when a request starts (on the calling thread) and when its answer
// arrives (on the transfer thread, before the caller hears of it), and the answer travels from the
// transfer thread back to the waiting caller. The POST itself is a bare libcurl POST of the same
// JSON body (one reused handle), the reply parsed with nlohmann. The bare POST alone, the platform's
// URL session alone and the log alone are measured beside them.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "benchmarks/Baseline.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/net/PLRequest.h"
#include "foundation/net/PLRequestStatusSaveHandle.h"
#include "foundation/net/PLRootModel.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UrlSession.h"
#include "tools/servers/FakeBackend.h"

namespace {

constexpr const char* kSavePath = "hi/room/check/save";
// Thread wake-ups and file replacements vary widely from run to run on a shared machine; more
// runs keep the medians steady.
constexpr int kRuns = 9;

// What an inspector sends when saving a room's check.
class PLRoomCheckSaveBody : public PLModel<PLRoomCheckSaveBody, PLRequestRootModel> {
 public:
  std::optional<std::string> roomId;
  std::optional<std::string> batchId;
  int64_t engineerId = 0;
  std::string statusCode;
  std::optional<std::string> remark;
  int64_t checkTime = 0;
  bool isOnsiteFinished = false;
  double coordinateX = 0;
  double coordinateY = 0;
  std::vector<std::string> photoUrls;

  static Fields fields() {
    return {
        PL_FIELD(roomId, "room_id"),
        PL_FIELD(batchId, "batch_id"),
        PL_FIELD(engineerId, "engineer_id"),
        PL_FIELD(statusCode, "status_code"),
        PL_FIELD(remark),
        PL_FIELD(checkTime, "check_time"),
        PL_FIELD(isOnsiteFinished, "is_onsite_finished"),
        PL_FIELD(coordinateX, "coordinate_x"),
        PL_FIELD(coordinateY, "coordinate_y"),
        PL_FIELD(photoUrls, "photo_urls"),
    };
  }
};

// The stored check the server answers with.
class PLRoomCheckRecord : public PLModel<PLRoomCheckRecord> {
 public:
  std::optional<std::string> ID;
  std::optional<std::string> roomId;
  std::optional<std::string> roomName;
  std::string statusCode;
  std::optional<std::string> statusName;
  int64_t engineerId = 0;
  std::optional<std::string> engineerName;
  std::optional<std::string> remark;
  int64_t checkTime = 0;
  int64_t updatedTime = 0;
  bool isOnsiteFinished = false;
  std::vector<std::string> photoUrls;

  static Fields fields() {
    return {
        PL_FIELD(ID, "id"),
        PL_FIELD(roomId, "room_id"),
        PL_FIELD(roomName, "room_name"),
        PL_FIELD(statusCode, "status_code"),
        PL_FIELD(statusName, "status_name"),
        PL_FIELD(engineerId, "engineer_id"),
        PL_FIELD(engineerName, "engineer_name"),
        PL_FIELD(remark),
        PL_FIELD(checkTime, "check_time"),
        PL_FIELD(updatedTime, "updated_time"),
        PL_FIELD(isOnsiteFinished, "is_onsite_finished"),
        PL_FIELD(photoUrls, "photo_urls"),
    };
  }
};

class PLRoomCheckRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { Detail = 1, Save = 2, Remove = 3 };

  PLRoomCheckRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind)
      : PLRequest(std::move(body)) {
    setupKind(kKinds, kind);
  }
  void send(Success success, Failure failure) { sendKind(std::move(success), std::move(failure)); }

 private:
  static constexpr PLRequestKind kKinds[] = {
      {Detail, "hi/room/check/detail", PLRequestVerb::Get},
      {Save, kSavePath, PLRequestVerb::Post, PLBodyStyle::Json},
      {Remove, "hi/room/check/remove"},
  };
};

std::shared_ptr<PLRoomCheckSaveBody> makeBody() {
  auto body = PLRoomCheckSaveBody::model();
  body->roomId = "1180245";
  body->batchId = "3307";
  body->engineerId = 880231;
  body->statusCode = "CHECKED";
  body->remark = "客厅墙面空鼓，已标记";
  body->checkTime = 1765700000000;
  body->isOnsiteFinished = true;
  body->coordinateX = 0.4125;
  body->coordinateY = 0.2875;
  body->photoUrls = {"hi/3307/1180245/a.jpg", "hi/3307/1180245/b.jpg"};
  return body;
}

const char* const kReply = R"({"success":1,"error":null,"result":{
  "id":"c-20251214-000317","room_id":"1180245","room_name":"3-2-1502","status_code":"CHECKED",
  "status_name":"已查验","engineer_id":880231,"engineer_name":"王工","remark":"客厅墙面空鼓，已标记",
  "check_time":1765700000000,"updated_time":1765700000450,"is_onsite_finished":1,
  "photo_urls":["hi/3307/1180245/a.jpg","hi/3307/1180245/b.jpg"],"reviewer":null}})";

// One fake back-end for the whole program, with the process set up as after sign-in.
struct Server {
  FakeBackend backend;

  Server() {
    const std::string root = os::Sandbox::useTemporaryRoot();
    const std::string resources = os::fs::join(root, "resources");
    os::plist::writeFile(os::fs::join(resources, "Info.plist"),
                         {{"CFBundleShortVersionString", "3.4.5"}});
    os::Bundle::setResourcesPath(resources);
    PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
    auto user = PLUserModel::model();
    user->setCompanyCode("C0021");
    PLSingleton::shareInstance().setUser(user);
    PLSingleton::shareInstance().setUserToken("bench-token");
    restart();
  }

  // The server keeps every request it saw; a fresh record per run keeps that from growing into
  // the measurement.
  void restart() {
    backend.reset();
    backend.reply(kSavePath, kReply);
  }
};

Server& server() {
  static Server s;
  s.restart();
  return s;
}

// What a round trip ends with. Shared with the blocks, so that an answer arriving after a
// time-out has nothing freed to write to.
struct Outcome {
  bool done = false;
  std::shared_ptr<PLRoomCheckRecord> record;
  bool parsed = false;
};

// The request-timing log as plainly as the request road must keep it: the ten newest entries in
// memory, and after each change the whole array written as a property list to a fresh file that
// then replaces the log (open, write, close, rename).
class PlainTimingFile {
 public:
  PlainTimingFile() : path_(os::fs::join(os::Sandbox::documents(), "plain-timing.plist")) {}

  void start(const std::string& id) {
    if (log_.size() >= 10) log_.erase(log_.size() - 1);
    log_.insert(log_.begin(), os::Value{{"url", "https://pl.example/hi/room/check/save"},
                                        {"Id", id},
                                        {"time", "1765700000000"}});
    write();
  }
  void end(const std::string& id) {
    for (auto& entry : log_)
      if (entry["Id"] == id) {
        entry["timeEnd"] = "1765700000450";
        break;
      }
    write();
  }

 private:
  void write() {
    const std::string bytes = os::plist::toXML(log_);
    const std::string tmp = path_ + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::close(fd) != 0 || ::rename(tmp.c_str(), path_.c_str()) != 0)
      std::abort();
  }

  std::string path_;
  os::Value log_ = os::Value::array();
};

void BM_RequestPipeline(benchmark::State& state) {
  server();
  for (auto _ : state) {
    auto request = std::make_shared<PLRoomCheckRequest>(makeBody(), PLRoomCheckRequest::Save);
    auto outcome = std::make_shared<Outcome>();
    request->send(
        [outcome](const os::Value& result) {
          outcome->record = PLRoomCheckRecord::fromDictionary(result);
          outcome->done = true;
        },
        [outcome](const std::optional<std::string>&) { outcome->done = true; });
    os::MainQueue::runUntil([&] { return outcome->done; }, 10);
    if (!outcome->record || outcome->record->roomName != "3-2-1502") {
      state.SkipWithError("the answer was not mapped");
      break;
    }
    benchmark::DoNotOptimize(outcome->record);
  }
  os::MainQueue::pump();
}

size_t appendReply(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// A bare libcurl POST of the body on one reused handle; the thread that performs it must be the
// one that made it.
class BareCurlPost {
 public:
  BareCurlPost(const std::string& url, const std::string& body) : url_(url), body_(body) {
    headers_ = curl_slist_append(headers_, "Content-Type: application/json");
    headers_ = curl_slist_append(headers_, "Accept: application/json");
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.c_str());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &appendReply);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  }
  ~BareCurlPost() {
    curl_slist_free_all(headers_);
    curl_easy_cleanup(easy_);
  }
  BareCurlPost(const BareCurlPost&) = delete;
  BareCurlPost& operator=(const BareCurlPost&) = delete;

  // The parsed reply; a discarded value when the POST failed or the reply is no JSON.
  nlohmann::json perform() {
    reply_.clear();
    if (curl_easy_perform(easy_) != CURLE_OK) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(reply_, nullptr, false);
  }

 private:
  std::string url_;
  std::string body_;
  std::string reply_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
};

std::string bodyText() {
  return os::toJSON(makeBody()->bodyDictionary());
}

void BM_BareCurlPost(benchmark::State& state) {
  Server& s = server();
  BareCurlPost post(s.backend.url(kSavePath), bodyText());
  for (auto _ : state) {
    auto parsed = post.perform();
    if (!parsed.is_object()) {
      state.SkipWithError("the POST failed");
      break;
    }
    benchmark::DoNotOptimize(parsed);
  }
  os::MainQueue::pump();  // the server's nudges of the main queue
}

// What the road must do, done plainly: the start entry written on the calling thread, the POST
// handed to a transfer thread that performs it, stamps the end and parses the reply, and the reply
// handed back to the caller waiting for it. Only one request is ever in flight, so the timing log
// is never touched by both threads at once.
class PlainRoad {
 public:
  PlainRoad(const std::string& url, const std::string& body)
      : transfer_([this, url, body] { run(url, body); }) {}
  ~PlainRoad() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    transfer_.join();
  }

  nlohmann::json post(const std::string& id) {
    log_.start(id);
    std::unique_lock<std::mutex> lock(mutex_);
    pending_ = id;
    changed_.notify_all();
    changed_.wait(lock, [&] { return answered_; });
    answered_ = false;
    return std::move(answer_);
  }

 private:
  void run(const std::string& url, const std::string& body) {
    BareCurlPost post(url, body);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return stopping_ || pending_; });
      if (stopping_) return;
      const std::string id = *pending_;
      pending_.reset();
      lock.unlock();
      auto parsed = post.perform();
      log_.end(id);
      lock.lock();
      answer_ = std::move(parsed);
      answered_ = true;
      changed_.notify_all();
    }
  }

  PlainTimingFile log_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> pending_;
  nlohmann::json answer_;
  bool answered_ = false;
  bool stopping_ = false;
  std::thread transfer_;  // last: starts once everything it uses is made
};

void BM_PlainRoadPost(benchmark::State& state) {
  Server& s = server();
  PlainRoad road(s.backend.url(kSavePath), bodyText());
  int n = 0;
  for (auto _ : state) {
    auto parsed = road.post("r" + std::to_string(n++));
    if (!parsed.is_object()) {
      state.SkipWithError("the POST failed");
      break;
    }
    benchmark::DoNotOptimize(parsed);
  }
  os::MainQueue::pump();
}

// The platform's shared URL session alone, with the same body and answer: the transport and the
// hop back to the main queue, without the request classes, the headers they add or the mapping.
void BM_UrlSessionPost(benchmark::State& state) {
  Server& s = server();
  const std::string body = bodyText();
  for (auto _ : state) {
    os::UrlRequest request;
    request.url = s.backend.url(kSavePath);
    request.method = "POST";
    request.headers.set("Content-Type", "application/json");
    request.headers.set("Accept", "application/json");
    request.body = body;
    auto outcome = std::make_shared<Outcome>();
    os::UrlSession::shared().start(std::move(request), [outcome](os::UrlResult r) {
      auto parsed = os::parseJSON(r.body);
      os::MainQueue::async([outcome, parsed = std::move(parsed)] {
        outcome->parsed = parsed.has_value();
        outcome->done = true;
      });
    });
    os::MainQueue::runUntil([&] { return outcome->done; }, 10);
    if (!outcome->parsed) {
      state.SkipWithError("the POST failed");
      break;
    }
  }
  os::MainQueue::pump();
}

// The request-timing log alone: the entry a request adds when it starts and the end it stamps.
void BM_RequestTimingLog(benchmark::State& state) {
  server();
  int n = 0;
  for (auto _ : state) {
    const std::string id = "r" + std::to_string(n++);
    PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle("https://pl.example/hi/room/check/save",
                                                           id, "1765700000000");
    PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle(id, "1765700000450");
  }
}

void BM_PlainTimingFile(benchmark::State& state) {
  server();
  PlainTimingFile log;
  int n = 0;
  for (auto _ : state) {
    const std::string id = "r" + std::to_string(n++);
    log.start(id);
    log.end(id);
  }
}

[[maybe_unused]] const bool kCompared =
    plbench::compareWithBaseline("BM_RequestPipeline", "BM_PlainRoadPost", 1.3);
[[maybe_unused]] const bool kTimingLogCompared =
    plbench::compareWithBaseline("BM_RequestTimingLog", "BM_PlainTimingFile", 1.3);

}  // namespace

BENCHMARK(BM_BareCurlPost)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRuns);
BENCHMARK(BM_PlainRoadPost)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRuns);
BENCHMARK(BM_UrlSessionPost)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRuns);
BENCHMARK(BM_PlainTimingFile)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRuns);
BENCHMARK(BM_RequestTimingLog)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRuns);
BENCHMARK(BM_RequestPipeline)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRuns);
