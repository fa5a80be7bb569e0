#include "app/host/AppHost.h"

#include <stdexcept>

#include "app/host/ActivityLog.h"
#include "app/host/DemoPhone.h"
#include "app/host/DemoPushes.h"
#include "app/host/DemoServers.h"
#include "app/host/HostNotice.h"
#include "app/host/HostScreens.h"
#include "app/host/PageServer.h"
#include "foundation/net/PLHTTPManager.h"
#include "platform/device/ChatClient.h"
#include "platform/device/ObjectStorageClient.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace {

constexpr double kToastWatchInterval = 0.1;

}  // namespace

std::optional<AppHost::Options> AppHost::parse(const std::vector<std::string>& args, Options o,
                                               std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--port" && a != "--backend") continue;
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    const std::string& v = args[++i];
    if (a == "--port") {
      char* end = nullptr;
      long port = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end || port < 0 || port > 65535) {
        error = "--port wants a port number, not \"" + v + "\"";
        return std::nullopt;
      }
      o.port = static_cast<int>(port);
    } else {
      if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
        error = "--backend wants an http:// or https:// URL, not \"" + v + "\"";
        return std::nullopt;
      }
      o.backend = v.back() == '/' ? v : v + "/";
    }
  }
  return o;
}

AppHost::AppHost(Options options)
    : options_(std::move(options)), activity_(std::make_unique<ActivityLog>()) {}

AppHost::~AppHost() {
  OS_ASSERT_MAIN_THREAD();
  *alive_ = false;
  os::UrlSession::setTransferObserver(nullptr);
  os::ChatClient::shared().setRequestObserver(nullptr);
  os::Bundle::setConfigOverrides(os::Value::object());
  page_.reset();
}

void AppHost::start() {
  OS_ASSERT_MAIN_THREAD();
  ui::Screen::main().setSize({375, 812});
  DemoPhone::equip();
  if (usesDemoData()) {
    // Beside the application's folders, so that its ids go on where the last run of this home
    // left them, as the rows the application stored there expect.
    demo_ =
        std::make_unique<DemoServers>(options_.demoDir, os::Sandbox::home() + "/demo-backend-ids");
    os::ObjectStorageClient::setDefaultEndpoint(demo_->storage().endpoint());
    // The version checks go to the demo back-end as well, whatever server the build names, and
    // the product's web pages (built on the production host) come from the demo server.
    const std::string upgrades = demo_->backend().baseUrl();
    os::Bundle::setConfigOverrides({{"UpgradeServerProd", upgrades},
                                    {"UpgradeServerPrep", upgrades},
                                    {"UpgradeServerTest", upgrades},
                                    {"ProdEndpoint", demo_->webRoot()}});
  }
  PLHTTPManager::shareManager().setBaseUrl(apiRoot());

  ActivityLog* log = activity_.get();
  os::UrlSession::setTransferObserver([log](const os::UrlRequest& request,
                                            const os::UrlResult& result) {
    log->addRequest(request.method, request.url, result.response ? result.response->statusCode : 0,
                    result.error ? result.error->localizedDescription : "");
  });
  // No chat application takes the shares: the page says so, and the log lists each.
  os::ChatClient::shared().setRequestObserver([log](const os::ChatShareRequest& request) {
    log->addHostAction("share", HostNotice::describeShare(request),
                       "the host connects no chat app");
    HostNotice::show(HostNotice::shareNotSent(request));
  });
  // Toasts of every layer show through the process's one toast, on the key window.
  PLToast::shareInstance();
  PLLoading::sharedInstance();
  watchToasts();

  PageServer::Options page;
  page.port = options_.port;
  page.pageDir = options_.pageDir;
  page.info = {{"demo", usesDemoData()}, {"backend", apiRoot()}};
  page.menu = menu();
  page.act = [log](const std::string& action, const os::Value& request) {
    return act(*log, action, request);
  };
  page_ = std::make_unique<PageServer>(std::move(page), *activity_);
}

os::Value AppHost::menu() {
  os::Value out{{"screens", os::Value::array()}, {"pushes", os::Value::array()}};
  for (const auto& s : HostScreens::entries())
    out["screens"].push_back(os::Value{{"className", s.className}, {"caption", s.caption}});
  for (const auto& p : DemoPushes::entries())
    out["pushes"].push_back(os::Value{{"type", p.type}, {"caption", p.caption}});
  return out;
}

std::string AppHost::act(ActivityLog& log, const std::string& action, const os::Value& request) {
  auto text = [&request](const char* key) {
    return request.contains(key) && request[key].is_string() ? request[key].get<std::string>()
                                                             : std::string();
  };
  std::string error;
  std::string what;
  if (action == "screen") {
    what = text("className");
    error = HostScreens::open(what, text("caption"));
  } else if (action == "back") {
    what = "back";
    error = HostScreens::back();
  } else if (action == "push") {
    const bool tapped = request.contains("tapped") && request["tapped"].is_boolean() &&
                        request["tapped"].get<bool>();
    what = "type " + text("type") + (tapped ? ", tapped" : ", in the foreground");
    error = DemoPushes::send(text("type"), tapped);
  } else {
    error = "unknown action \"" + action + "\"";
  }
  log.addHostAction(action, what, error);
  return error;
}

std::string AppHost::pageUrl() const {
  return page_ ? page_->url() : "";
}

std::string AppHost::apiRoot() const {
  return usesDemoData() && demo_ ? demo_->backend().baseUrl() : options_.backend;
}

// The toast is a view: the host notes each text it shows while polling the main queue.
void AppHost::watchToasts() {
  std::weak_ptr<bool> alive = alive_;
  os::MainQueue::after(kToastWatchInterval, [this, alive] {
    if (alive.expired() || !*alive.lock()) return;
    auto view = PLToast::shareInstance().view();
    bool shown = view && view->window() && !view->isHidden() && view->alpha() > 0.01;
    std::string text = shown ? PLToast::shareInstance().label()->text() : "";
    if (!text.empty() && text != lastToast_) activity_->addToast(text);
    lastToast_ = text;
    watchToasts();
  });
}
