// The application host: prepares the sandbox and the bundle, starts the host's servers (the page on
// --port, the demo back-end unless --backend URL), then runs the application loop with the entry
// delegate "PLEntryAppDelegate" until it is stopped (Ctrl-C, SIGTERM, or --exit-after SECONDS).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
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

void say(const char* text) {
  for (size_t left = std::strlen(text); left > 0;) {
    const ssize_t n = ::write(STDOUT_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

// A signal that reaches a thread which does not block it (one started before the host blocked
// them) is handed to the stopping thread through this pipe.
int gSignalPipe[2] = {-1, -1};
void onSignal(int signal) {
  const int saved = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &number, 1);
  errno = saved;
}

// Ctrl-C and SIGTERM are taken by a thread of their own, and never by a handler that leaves a
// flag for a block on the main queue to find: a block can be dropped or delayed, and the signal
// is then lost. The first signal stops the application loop itself; as long as the stop is under
// way it is asked again now and then, since a loop that starts (or is reset) after a stop
// forgets it. A second signal during the stop ends the process at once.
class SignalStop final {
 public:
  // Before other threads start: they inherit the blocked signals, so the signalfd receives them.
  SignalStop() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    signalFd_ = ::signalfd(-1, &signals_, SFD_CLOEXEC);
    doneFd_ = ::eventfd(0, EFD_CLOEXEC);
    if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
      struct sigaction action {};
      action.sa_handler = onSignal;
      action.sa_flags = SA_RESTART;
      sigemptyset(&action.sa_mask);
      ::sigaction(SIGINT, &action, nullptr);
      ::sigaction(SIGTERM, &action, nullptr);
    }
    thread_ = std::thread([this] { watch(); });
  }
  // Once the host has stopped.
  ~SignalStop() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(doneFd_, &one, sizeof one);
    thread_.join();
    ::close(signalFd_);
    ::close(doneFd_);
  }
  SignalStop(const SignalStop&) = delete;
  SignalStop& operator=(const SignalStop&) = delete;

 private:
  void watch() {
    constexpr int kAskAgainMs = 50;
    bool stopping = false;
    const auto received = [&stopping](int signal) {
      if (stopping) {
        say("Host: ended at once by a second signal.\n");
        ::_exit(128 + signal);
      }
      stopping = true;
      say("Host: stopping (Ctrl-C again ends it at once).\n");
    };
    for (;;) {
      pollfd fds[3] = {{doneFd_, POLLIN, 0}, {signalFd_, POLLIN, 0}, {gSignalPipe[0], POLLIN, 0}};
      if (::poll(fds, 3, stopping ? kAskAgainMs : -1) < 0 && errno != EINTR) return;
      if (fds[0].revents & POLLIN) return;
      if (fds[1].revents & POLLIN) {
        signalfd_siginfo infos[4];
        const ssize_t n = ::read(signalFd_, infos, sizeof infos);
        for (ssize_t i = 0; i < n / static_cast<ssize_t>(sizeof infos[0]); ++i)
          received(static_cast<int>(infos[i].ssi_signo));
      }
      if (fds[2].revents & POLLIN) {
        char numbers[16];
        const ssize_t n = ::read(gSignalPipe[0], numbers, sizeof numbers);
        for (ssize_t i = 0; i < n; ++i) received(numbers[i]);
      }
      if (stopping) os::RunLoop::main().stop();
    }
  }

  sigset_t signals_;
  int signalFd_ = -1;
  int doneFd_ = -1;
  std::thread thread_;
};

// Test tooling: PL_HOST_SLOW_STOP=SECONDS makes the stop linger that long before it releases
// anything, so that a test can signal the host again while it stops.
void lingerIfAsked() {
  const char* seconds = std::getenv("PL_HOST_SLOW_STOP");
  if (!seconds || !*seconds) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(seconds)));
}

}  // namespace

int main(int argc, char** argv) {
  double exitAfter = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--exit-after") == 0 && i + 1 < argc) exitAfter = std::atof(argv[++i]);
  }
  // A person's report of an ended host then carries the cause and where they were.
  CrashReport::install();
  SignalStop signalStop;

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
  // The screen shown, for the report of an ended host.
  std::function<void()> note = [&] {
    CrashReport::noteShownScreen();
    os::MainQueue::after(0.2, note);
  };
  os::MainQueue::async(note);
  if (exitAfter >= 0) os::MainQueue::after(exitAfter, [&] { loop.stop(); });
  const int result = ui::ApplicationMain(argc, argv, std::nullopt, "PLEntryAppDelegate");
  lingerIfAsked();
  // The host first, then every singleton in order, before static destruction would drop them
  // in no particular order.
  hostPtr.reset();
  os::resetProcess();
  std::printf("Host stopped.\n");
  return result;
}
