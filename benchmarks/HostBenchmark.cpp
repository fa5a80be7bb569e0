// The application host. Start-up: from a fresh process state to the first tree of the sign-in
// screen written for the page, with the demo back-end, the demo object storage and the page server
// started and the application launched through its entry delegate (a device past its first
// launch, with no session, so the start-up shows the sign-in screen); the baseline does plainly
// the work any start must do (below), and an empty application's start (a window with an empty
// screen, laid out and written) is measured beside it. A frame: one tree of a
// list screen (a table of 200 rows, scrolled a row between frames, so the visible cells change)
// written for the page; the baseline is a snapshot of a plain view of the same size. The owner
// dashboards' overview page ("概览"), answered by the demo back-end and come to rest, is written
// for the page in the same way, beside the same baseline and beside a snapshot of its own views.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "analytics/PLOwnerRootViewController.h"
#include "app/host/ActivityLog.h"
#include "app/host/AppHost.h"
#include "app/host/DemoServers.h"
#include "app/host/PageImages.h"
#include "app/host/PageServer.h"
#include "app/host/ViewTreeWriter.h"
#include "benchmarks/Baseline.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/device/ObjectStorageClient.h"
#include "platform/os/Bundle.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UrlSession.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "shell/entry/PLEntryAppDelegate.h"
#include "tools/servers/FakeBackend.h"
#include "tools/servers/FakeObjectStorage.h"

namespace {

const std::string& sandbox() {
  static const std::string root = os::Sandbox::useTemporaryRoot();
  return root;
}

std::string besideProgram(const char* name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

void freshProcess() {
  os::resetProcess();
  os::Sandbox::setRoot(sandbox());
  ui::Screen::main().setSize({375, 812});
}

void BM_HostStartToSignIn(benchmark::State& state) {
  AppHost::Options options;
  options.port = 0;
  options.pageDir = besideProgram("host-page");
  options.demoDir = besideProgram("app-demo");
  for (auto _ : state) {
    // Only the start is timed: the previous run's stop and the reset are not.
    state.PauseTiming();
    freshProcess();
    os::UserDefaults::standard().setObject("lastVersion", "1.0.6");
    state.ResumeTiming();
    auto host = std::make_unique<AppHost>(options);
    host->start();
    auto entry = std::make_shared<PLEntryAppDelegate>();
    ui::Application::shared().setDelegate(entry);
    ui::Application::shared().deliverLaunch();
    os::MainQueue::pump();
    benchmark::DoNotOptimize(host->page().refreshTree());
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
  freshProcess();
}

class EmptyDelegate final : public ui::ApplicationDelegate {
 public:
  explicit EmptyDelegate(std::shared_ptr<ui::Window> w) : window_(std::move(w)) {}
  std::shared_ptr<ui::Window> window() const override { return window_; }

 private:
  std::shared_ptr<ui::Window> window_;
};

void BM_EmptyApplicationStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    freshProcess();
    state.ResumeTiming();
    auto window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    auto delegate = std::make_shared<EmptyDelegate>(window);
    ui::Application::shared().setDelegate(delegate);
    window->setRootViewController(std::make_shared<ui::ViewController>());
    window->makeKeyAndVisible();
    os::MainQueue::pump();
    PageImages images;
    ViewTreeWriter writer(images);
    benchmark::DoNotOptimize(writer.write());
    state.PauseTiming();
    window->setHidden(true);
    window.reset();
    delegate.reset();
    state.ResumeTiming();
  }
  freshProcess();
}

// What any start of the host must do, done plainly with nothing of the application: start its
// three servers bare (the demo back-end and object storage with no answers, the page server;
// each binds a port and starts its pool of threads), list, read and parse every demo answer file,
// list and read every demo object, and encode once, as the page is sent it, one picture of the
// watermark tile's size (the sign-in screen's: a third of the screen's width by a fifth of its
// height, at its scale).
void BM_PlainHostWork(benchmark::State& state) {
  const std::string demo = besideProgram("app-demo");
  for (auto _ : state) {
    state.PauseTiming();
    freshProcess();
    state.ResumeTiming();
    std::vector<std::string> answers;
    for (const auto& entry : std::filesystem::directory_iterator(demo + "/backend"))
      if (entry.path().extension() == ".json") answers.push_back(entry.path().string());
    const std::vector<std::string> objects = os::fs::listRecursive(demo + "/storage");
    auto backend = std::make_unique<FakeBackend>();
    auto storage = std::make_unique<FakeObjectStorage>("pl-demo-bucket");
    ActivityLog log;
    PageServer::Options options;
    options.pageDir = besideProgram("host-page");
    auto page = std::make_unique<PageServer>(std::move(options), log);
    size_t replies = 0, bytes = 0;
    for (const auto& file : answers)
      if (auto parsed = os::parseJSON(os::fs::readFile(file).value_or("")))
        replies += parsed->size();
    for (const auto& file : objects)
      bytes += os::fs::readFile(demo + "/storage/" + file).value_or("").size();
    const ui::Size screen = ui::Screen::main().bounds().size;
    const double scale = ui::Screen::main().scale();
    ui::Image tile(static_cast<int>(screen.width / 3 * scale),
                   static_cast<int>(screen.height / 5 * scale), scale, {});
    PageImages images;
    benchmark::DoNotOptimize(images.add(tile));
    benchmark::DoNotOptimize(replies + bytes);
    state.PauseTiming();
    page.reset();
    storage.reset();
    backend.reset();
    state.ResumeTiming();
  }
  freshProcess();
}

class Rows final : public ui::TableViewDataSource {
 public:
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 200; }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    auto cell = table.dequeueReusableCellWithIdentifier("row", path);
    cell->textLabel()->setText("3-2-" + std::to_string(1500 + path.row) + " 客厅墙面空鼓");
    cell->detailTextLabel()->setText("已查验");
    return cell;
  }
};

void BM_HostListFrame(benchmark::State& state) {
  freshProcess();
  auto window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
  auto root = std::make_shared<ui::ViewController>();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  auto rows = std::make_shared<Rows>();
  auto table = std::make_shared<ui::TableView>(root->view()->bounds());
  table->registerClass("row", [] {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Value1, "row");
  });
  table->setDataSource(rows);
  root->view()->addSubview(table);
  window->layoutIfNeeded();
  PageImages images;
  ViewTreeWriter writer(images);
  int frame = 0;
  for (auto _ : state) {
    table->setContentOffset({0, 44.0 * (++frame % 20)});
    benchmark::DoNotOptimize(writer.write());
  }
  window->setHidden(true);
  window.reset();
  freshProcess();
}

// The owner dashboards as the signed-in demo account opens them in the host: the demo servers,
// the application's resources and its overview page pushed over a first screen, come to rest.
class OwnerDashboards {
 public:
  OwnerDashboards() {
    freshProcess();
    os::Bundle::setResourcesPath(besideProgram("resources"));
    demo_ = std::make_unique<DemoServers>(besideProgram("app-demo"));
    PLHTTPManager::shareManager().setBaseUrl(demo_->backend().baseUrl());
    os::ObjectStorageClient::setDefaultEndpoint(demo_->storage().endpoint());
    const auto account = os::parseJSON(
        os::fs::readFile(besideProgram("app-demo") + "/backend/account.json").value_or(""));
    for (const auto& reply : account ? (*account)["replies"] : os::Value::array())
      if (reply["path"] == "uaa/app/base/auth/login") {
        PLSingleton::shareInstance().saveUserInfo(reply["body"]["result"]["engineer"]);
        break;
      }
    PLSingleton::shareInstance().infoQueue()->drain();
    window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->pushViewController(std::make_shared<PLOwnerRootViewController>(), false);
    // Every answer in and shown, and the page's animations over.
    for (int round = 0; round < 3; ++round) {
      os::MainQueue::runUntil(
          [] {
            return os::UrlSession::shared().transfersInFlight() == 0 &&
                   os::DispatchQueue::blocksOnTheirWay() == 0 && os::MainQueue::pump() == 0;
          },
          30);
      os::MainQueue::runUntil([] { return false; }, 0.5);
      window->layoutIfNeeded();
    }
  }
  ~OwnerDashboards() {
    window->setHidden(true);
    window.reset();
    demo_.reset();
    os::Bundle::setResourcesPath("");
    freshProcess();
  }
  std::shared_ptr<ui::Window> window;

 private:
  std::unique_ptr<DemoServers> demo_;
};

void BM_HostOwnerOverviewFrame(benchmark::State& state) {
  OwnerDashboards dashboards;
  PageImages images;
  ViewTreeWriter writer(images);
  // The first tree draws every picture; the counters show its time and how many pictures each
  // later tree draws again.
  const auto start = std::chrono::steady_clock::now();
  const size_t written = os::toJSON(writer.write()).size();
  const double first =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const std::uint64_t drawnFirst = writer.picturesDrawn();
  for (auto _ : state) benchmark::DoNotOptimize(writer.write());
  state.counters["bytes"] = static_cast<double>(written);
  state.counters["firstTreeMs"] = first;
  state.counters["drawnFirst"] = static_cast<double>(drawnFirst);
  state.counters["drawnAfter"] = benchmark::Counter(
      static_cast<double>(writer.picturesDrawn() - drawnFirst), benchmark::Counter::kAvgIterations);
}

void BM_OwnerOverviewSnapshot(benchmark::State& state) {
  OwnerDashboards dashboards;
  for (auto _ : state) benchmark::DoNotOptimize(dashboards.window->snapshotImage());
}

void BM_PlainViewSnapshot(benchmark::State& state) {
  freshProcess();
  auto view = std::make_shared<ui::View>(ui::Screen::main().bounds());
  view->setBackgroundColor(ui::Color::whiteColor());
  for (auto _ : state) benchmark::DoNotOptimize(view->snapshotImage());
  freshProcess();
}

// The start against the least any start must do (its servers, the demo fixtures, one picture of
// the watermark tile's size): that alone is about 1,400 times an empty application's start, which
// is measured beside it as the floor of the application's own part. The application's own part
// (its launch, the sign-in screen and its tree, the watermark) may cost at most as much again.
const bool kStartPaired =
    plbench::compareWithBaseline("BM_HostStartToSignIn", "BM_PlainHostWork", 2.0);
// Writing a list screen's tree for the page must stay well below drawing its pixels.
const bool kFramePaired =
    plbench::compareWithBaseline("BM_HostListFrame", "BM_PlainViewSnapshot", 2.0);
// So must the owner dashboards' overview, whose charts are drawn with gradients: a picture that
// has not changed since the last tree is not drawn again.
const bool kOwnerFramePaired =
    plbench::compareWithBaseline("BM_HostOwnerOverviewFrame", "BM_PlainViewSnapshot", 2.0);

}  // namespace

BENCHMARK(BM_EmptyApplicationStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_HostStartToSignIn)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_PlainHostWork)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_PlainViewSnapshot)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_HostListFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_HostOwnerOverviewFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_OwnerOverviewSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
