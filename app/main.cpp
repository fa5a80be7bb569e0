// The application host: prepares the sandbox and the bundle, starts the host's servers (the page on
// --port, the demo back-end unless --backend URL), then runs the application loop with the entry
// delegate "PLEntryAppDelegate" until it is stopped (Ctrl-C, SIGTERM, or --exit-after SECONDS).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/host/AppHost.h"
#include "app/host/CrashReport.h"
#include "foundation/session/PLViewController.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "platform/device/RemoteImageLoader.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/RunLoop.h"
#include "platform/os/Sandbox.h"
#include "platform/ui/ApplicationMain.h"
#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "ui/capture/PLAvPlayer.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) {
  gStop = 1;
}
}  // namespace

int main(int argc, char** argv) {
  double exitAfter = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--exit-after") == 0 && i + 1 < argc) exitAfter = std::atof(argv[++i]);
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  // A person's report of an ended host then carries the cause and where they were.
  CrashReport::install();

  os::Sandbox::setRoot(os::Sandbox::home());
  // Downloaded databases are checked by the database layer, above the object-storage layer.
  PLInstallDownloadedDatabaseChecks();
  // Recordings' lengths come from the media stack, above the object-storage layer.
  PLAvPlayer::installDurationReader();
  // A new storage credential empties the image cache, whose pictures were fetched with the old one.
  PLTokenRequest::setRemoteImageCacheClearer([] { os::RemoteImageLoader::shared().clearAll(); });
  auto& bundle = os::Bundle::main();
  std::printf("%s %s (%s): runtime started; sandbox %s\n", bundle.displayName().c_str(),
              bundle.shortVersion().c_str(), bundle.buildNumber().c_str(),
              os::Sandbox::home().c_str());
  // What every screen does about the end of a session.
  PLViewController::install();

  const std::string here = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  AppHost::Options defaults;
  defaults.pageDir = here + "/host-page";
  defaults.demoDir = here + "/demo";
  std::string error;
  auto options = AppHost::parse(std::vector<std::string>(argv + 1, argv + argc), defaults, error);
  if (!options) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  auto hostPtr = std::make_unique<AppHost>(*options);
  AppHost& host = *hostPtr;
  try {
    host.start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Host: %s\n", e.what());
    hostPtr.reset();
    os::resetProcess();
    return 1;
  }
  std::printf("Back-end: %s%s\n", host.apiRoot().c_str(),
              host.usesDemoData() ? " (demo data)" : "");
  std::printf("Open %s to use the application (requests and toasts: %slog)\n",
              host.pageUrl().c_str(), host.pageUrl().c_str());
  std::fflush(stdout);

  auto& loop = os::RunLoop::main();
  // Signals cannot touch the run loop directly; a watchdog block polls the flag. It notes the
  // screen shown too, for the report of an ended host.
  std::function<void()> watch = [&] {
    if (gStop) {
      loop.stop();
      return;
    }
    CrashReport::noteShownScreen();
    os::MainQueue::after(0.2, watch);
  };
  os::MainQueue::async(watch);
  if (exitAfter >= 0) os::MainQueue::after(exitAfter, [&] { loop.stop(); });
  const int result = ui::ApplicationMain(argc, argv, std::nullopt, "PLEntryAppDelegate");
  // The host first, then every singleton in order, before static destruction would drop them
  // in no particular order.
  hostPtr.reset();
  os::resetProcess();
  std::printf("Host stopped.\n");
  return result;
}
