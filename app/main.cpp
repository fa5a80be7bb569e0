// The application host: prepares the sandbox and the bundle, then runs the application loop with
// the entry delegate "PLEntryAppDelegate" until it is stopped (Ctrl-C, SIGTERM, or --exit-after
// SECONDS).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/session/PLViewController.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/RunLoop.h"
#include "platform/os/Sandbox.h"
#include "platform/ui/ApplicationMain.h"
#include "storage/db/PLDownloadedDatabaseChecks.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) { gStop = 1; }
}  // namespace

int main(int argc, char** argv) {
  double exitAfter = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--exit-after") == 0 && i + 1 < argc) exitAfter = std::atof(argv[++i]);
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);

  os::Sandbox::setRoot(os::Sandbox::home());
  // Downloaded databases are checked by the database layer, above the object-storage layer.
  PLInstallDownloadedDatabaseChecks();
  auto& bundle = os::Bundle::main();
  std::printf("%s %s (%s): runtime started; sandbox %s\n", bundle.displayName().c_str(),
              bundle.shortVersion().c_str(), bundle.buildNumber().c_str(),
              os::Sandbox::home().c_str());
  std::fflush(stdout);
  // What every screen does about the end of a session.
  PLViewController::install();

  auto& loop = os::RunLoop::main();
  // Signals cannot touch the run loop directly; a watchdog block polls the flag.
  std::function<void()> watch = [&] {
    if (gStop) {
      loop.stop();
      return;
    }
    os::MainQueue::after(0.2, watch);
  };
  os::MainQueue::async(watch);
  if (exitAfter >= 0) os::MainQueue::after(exitAfter, [&] { loop.stop(); });
  const int result = ui::ApplicationMain(argc, argv, std::nullopt, "PLEntryAppDelegate");
  std::printf("Host stopped.\n");
  return result;
}
