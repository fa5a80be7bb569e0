#pragma once
// The application host: what the phone's operating system does for the application, here on a
// Linux machine. It starts the demo back-end and object storage (or uses a given back-end), points
// the application's API root and object-storage endpoint at them, watches the requests and
// toasts, and serves the page that shows the application's windows and takes a person's input.
// The application itself runs on the main run loop, which the caller runs.
//
// Construct, use and destroy on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"

class ActivityLog;
class DemoServers;
class PageServer;

namespace ui {
class ApplicationDelegate;
class Window;
}  // namespace ui

class AppHost final {
 public:
  struct Options {
    int port = 8631;      // the page's port; 0 takes any free one
    std::string backend;  // the API root to use; empty: the demo back-end
    std::string pageDir;  // the page's files
    std::string demoDir;  // the demo fixtures
  };
  // Reads --port N and --backend URL; other arguments are left to the caller. nullopt with a
  // message in `error` when an option is malformed.
  static std::optional<Options> parse(const std::vector<std::string>& args, Options defaults,
                                      std::string& error);

  explicit AppHost(Options options);
  ~AppHost();
  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;

  // Starts the servers and points the application at them; throws std::runtime_error when the
  // page's port cannot be had or a demo fixture is broken.
  void start();
  // The page's address, "http://127.0.0.1:<port>/".
  std::string pageUrl() const;
  // The API root the application uses.
  std::string apiRoot() const;
  bool usesDemoData() const { return options_.backend.empty(); }

  PageServer& page() { return *page_; }
  ActivityLog& activity() { return *activity_; }
  DemoServers* demo() { return demo_.get(); }

  // The screens menu's entries and the push control's messages, as the page lists them.
  static os::Value menu();
  // Opens a screens-menu entry ("screen", {"className", "caption"}), goes back from the screen
  // shown ("back", {}) or sends a demo push message ("push", {"type","tapped"}), and notes it in
  // the log; "" when done, else why not. Main thread.
  static std::string act(ActivityLog& log, const std::string& action, const os::Value& request);

 private:
  void watchToasts();

  Options options_;
  std::unique_ptr<ActivityLog> activity_;
  std::unique_ptr<DemoServers> demo_;
  std::unique_ptr<PageServer> page_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::string lastToast_;
};
