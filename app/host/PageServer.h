#pragma once
// The page server: plain HTML and script on http://127.0.0.1:<port>/ that show the application's
// windows at the phone's size and send a person's clicks, drags, wheel and typing back.
//
//   GET  /                 the phone page (page/index.html)
//   GET  /log              the second page: requests sent and toasts shown
//   GET  /tree?since=N     the view tree once its version differs from N (waits up to a few
//                          seconds, then answers the same version): {"version","info","tree"},
//                          the tree with the host's notice while one shows (HostNotice)
//   GET  /image/<id>.png   a picture of the tree
//   POST /input            one event or an array of them (PageInput), applied in order
//   GET  /activity         ActivityLog::json()
//   GET  /menu             Options::menu: the screens menu's entries and the push control's
//   messages POST /screen           {"className"}: opens that entry of the screens menu POST /push
//   {"type","tapped"}: sends that demo push message
//
// The server's threads never touch views: each hands its work to the main queue and waits for
// it, so the main run loop must be running (or pumped) while requests arrive. Construct and
// destroy on the main thread; destruction answers waiting requests with 503 and stops the server.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/os/Value.h"

class ActivityLog;

class PageServer final {
 public:
  struct Options {
    int port = 0;         // 0: any free port
    std::string pageDir;  // where index.html, log.html, page.js and page.css are
    os::Value info;       // shown by the page: {"demo": bool, "backend": url}
    // {"screens":[{"className","caption"}...],"pushes":[{"type","caption"}...]}
    os::Value menu = os::Value::object();
    // Main thread: does what POST /screen, /push and /back ask ("screen", "push" or "back", with
    // the request's body); "" when done, else why not.
    std::function<std::string(const std::string& action, const os::Value& request)> act;
  };

  // Binds 127.0.0.1:port and starts serving; throws std::runtime_error when it cannot bind.
  PageServer(Options options, ActivityLog& log);
  ~PageServer();
  PageServer(const PageServer&) = delete;
  PageServer& operator=(const PageServer&) = delete;

  int port() const;
  std::string url() const;  // "http://127.0.0.1:<port>/"

  // Main thread: writes the tree; the version goes up when it differs from the last one written.
  std::uint64_t refreshTree();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};
