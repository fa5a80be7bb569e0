// The only host source that includes <httplib.h>, compiled with its own flags (top CMakeLists).
#include "app/host/PageServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/host/ActivityLog.h"
#include "app/host/HostNotice.h"
#include "app/host/PageImages.h"
#include "app/host/PageInput.h"
#include "app/host/ViewTreeWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/InteractionHold.h"
#include "platform/ui/Window.h"
#include "tools/servers/ListenThread.h"

namespace {

constexpr double kLongPollSeconds = 5;

std::string readFile(const std::string& path) {
  return os::fs::readFile(path).value_or("");
}

}  // namespace

struct PageServer::Impl : std::enable_shared_from_this<PageServer::Impl> {
  Options options;
  ActivityLog& log;
  httplib::Server server;
  servers::ListenThread listener;
  int port = 0;

  // Main thread only.
  PageImages images;
  ViewTreeWriter writer{images};
  PageInput input;
  std::string lastTree;

  // Shared with the server's threads.
  std::mutex mutex;
  bool stopping = false;
  std::uint64_t version = 0;
  std::string treeReply;  // the last reply of /tree

  Impl(Options o, ActivityLog& l) : options(std::move(o)), log(l) {}

  // Runs `work` on the main queue and waits for it; false when the server stops first.
  bool onMain(std::function<void()> work) {
    struct Wait {
      std::mutex mutex;
      std::condition_variable done;
      bool finished = false;
    };
    auto wait = std::make_shared<Wait>();
    // The block may outlive the server in the main queue: it holds the server weakly.
    os::MainQueue::async([weak = weak_from_this(), wait, work = std::move(work)] {
      auto self = weak.lock();
      if (!self) return;
      {
        std::lock_guard<std::mutex> lock(self->mutex);
        if (self->stopping) return;
      }
      work();
      std::lock_guard<std::mutex> lock(wait->mutex);
      wait->finished = true;
      wait->done.notify_all();
    });
    std::unique_lock<std::mutex> lock(wait->mutex);
    while (!wait->finished) {
      wait->done.wait_for(lock, std::chrono::milliseconds(100));
      std::lock_guard<std::mutex> stopLock(mutex);
      if (stopping && !wait->finished) return false;
    }
    return true;
  }

  std::uint64_t refreshTree() {
    OS_ASSERT_MAIN_THREAD();
    os::Value drawn = writer.write();
    // While a screen slides or a pop-up springs, the phone takes no touch: the page says so, so
    // that what drives it (a test, as a person does) waits for it to come to rest.
    drawn["held"] = ui::isIgnoringInteractionEvents();
    // What the host says beside the phone, about a service of the phone it does not connect.
    if (os::Value notice = HostNotice::current(); !notice.is_null()) drawn["notice"] = notice;
    std::string tree = os::toJSON(drawn);
    std::lock_guard<std::mutex> lock(mutex);
    if (tree != lastTree || treeReply.empty()) {
      if (tree != lastTree) ++version;
      lastTree = std::move(tree);
      treeReply = "{\"version\":" + std::to_string(version) +
                  ",\"info\":" + os::toJSON(options.info) + ",\"tree\":" + lastTree + "}";
    }
    return version;
  }

  // Main thread: what the input changed is laid out before the page asks for the tree.
  static void layoutWindows() {
    for (auto& w : ui::Application::shared().windows())
      if (!w->isHidden()) w->layoutIfNeeded();
  }

  void serveFile(httplib::Response& res, const std::string& name, const char* type) {
    std::string body = readFile(options.pageDir + "/" + name);
    if (body.empty()) {
      res.status = 404;
      res.set_content("missing " + name, "text/plain");
      return;
    }
    res.set_header("Cache-Control", "no-store");
    res.set_content(body, type);
  }

  void routes() {
    server.Get("/", [this](const httplib::Request&, httplib::Response& res) {
      serveFile(res, "index.html", "text/html; charset=utf-8");
    });
    server.Get("/log", [this](const httplib::Request&, httplib::Response& res) {
      serveFile(res, "log.html", "text/html; charset=utf-8");
    });
    server.Get("/page.js", [this](const httplib::Request&, httplib::Response& res) {
      serveFile(res, "page.js", "text/javascript; charset=utf-8");
    });
    server.Get("/page.css", [this](const httplib::Request&, httplib::Response& res) {
      serveFile(res, "page.css", "text/css; charset=utf-8");
    });
    server.Get("/tree", [this](const httplib::Request& req, httplib::Response& res) {
      std::uint64_t since = 0;
      bool hasSince = req.has_param("since");
      if (hasSince) since = std::strtoull(req.get_param_value("since").c_str(), nullptr, 10);
      auto deadline =
          std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongPollSeconds);
      for (;;) {
        std::uint64_t now = 0;
        if (!onMain([this, &now] { now = refreshTree(); })) {
          res.status = 503;
          return;
        }
        if (!hasSince || now != since || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
      }
      std::lock_guard<std::mutex> lock(mutex);
      res.set_header("Cache-Control", "no-store");
      res.set_content(treeReply, "application/json");
    });
    server.Get(R"(/image/(p[0-9a-f]+)\.png)",
               [this](const httplib::Request& req, httplib::Response& res) {
                 auto png = images.png(req.matches[1]);
                 if (!png) {
                   res.status = 404;
                   return;
                 }
                 res.set_header("Cache-Control", "max-age=3600, immutable");
                 res.set_content(*png, "image/png");
               });
    server.Post("/input", [this](const httplib::Request& req, httplib::Response& res) {
      auto parsed = os::parseJSON(req.body);
      if (!parsed || !(parsed->is_object() || parsed->is_array())) {
        res.status = 400;
        res.set_content(R"({"errors":["not a JSON event"]})", "application/json");
        return;
      }
      os::Value events = parsed->is_array() ? *parsed : os::Value::array({*parsed});
      os::Value errors = os::Value::array();
      std::uint64_t shown = 0;
      bool ran = onMain([this, &events, &errors, &shown] {
        for (const auto& e : events) {
          std::string error = input.apply(e);
          if (!error.empty()) errors.push_back(error);
          os::MainQueue::pump();
        }
        layoutWindows();
        shown = refreshTree();
      });
      if (!ran) {
        res.status = 503;
        return;
      }
      // The tree's version once the input was applied: the page has drawn what the input did
      // when it shows that version or a later one.
      res.set_content(os::toJSON(os::Value{{"errors", errors}, {"version", shown}}),
                      "application/json");
    });
    server.Get("/menu", [this](const httplib::Request&, httplib::Response& res) {
      res.set_header("Cache-Control", "no-store");
      res.set_content(os::toJSON(options.menu), "application/json");
    });
    for (const char* action : {"screen", "push", "back"}) {
      server.Post(std::string("/") + action,
                  [this, action](const httplib::Request& req, httplib::Response& res) {
                    auto parsed = os::parseJSON(req.body);
                    if (!parsed || !parsed->is_object()) {
                      res.status = 400;
                      res.set_content(R"({"error":"not a JSON object"})", "application/json");
                      return;
                    }
                    std::string error = "the host does not open screens or send messages";
                    std::uint64_t shown = 0;
                    bool ran = onMain([this, action, &parsed, &error, &shown] {
                      if (options.act) error = options.act(action, *parsed);
                      os::MainQueue::pump();
                      layoutWindows();
                      shown = refreshTree();
                    });
                    if (!ran) {
                      res.status = 503;
                      return;
                    }
                    res.set_content(os::toJSON(os::Value{{"error", error}, {"version", shown}}),
                                    "application/json");
                  });
    }
    server.Get("/activity", [this](const httplib::Request&, httplib::Response& res) {
      res.set_header("Cache-Control", "no-store");
      res.set_content(os::toJSON(log.json()), "application/json");
    });
  }
};

PageServer::PageServer(Options options, ActivityLog& log)
    : impl_(std::make_shared<Impl>(std::move(options), log)) {
  OS_ASSERT_MAIN_THREAD();
  impl_->routes();
  auto& s = impl_->server;
  // Each answer closes its connection: stopping the server then never waits out an idle
  // kept-alive connection (on loopback a new connection per poll costs nothing).
  s.set_keep_alive_max_count(1);
  s.set_tcp_nodelay(true);
  // Long polls hold a thread each; a few pages may be open at once.
  s.new_task_queue = [] { return new httplib::ThreadPool(16); };
  int wanted = impl_->options.port;
  impl_->port = wanted > 0 ? (s.bind_to_port("127.0.0.1", wanted) ? wanted : -1)
                           : s.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0)
    throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(wanted) +
                             " (in use? try --port)");
  impl_->listener.start(impl_->server);
  while (!s.is_running()) std::this_thread::yield();
}

PageServer::~PageServer() {
  OS_ASSERT_MAIN_THREAD();
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->listener.stop(impl_->server, impl_->port);
}

int PageServer::port() const {
  return impl_->port;
}

std::string PageServer::url() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + "/";
}

std::uint64_t PageServer::refreshTree() {
  return impl_->refreshTree();
}
