#pragma once
// A screen for the report views, against the fake back-end: waits for their answers and reads
// back the bodies they sent.
#include <map>
#include <string>

#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/os/Value.h"
#include "tests/ui/widgets/WidgetScene.h"

struct ReportScene : WidgetScene {
  // Replies are mapped where they arrive, so an answer is shown once the main queue has run it.
  ReportScene() { os::DispatchQueue::setInline(true); }

  static os::Value json(const std::string& text) { return *os::parseJSON(text); }

  // Runs the main queue until `count` requests reached the path and every answer was handled.
  void settle(const char* path, size_t count) {
    ASSERT_TRUE(
        os::MainQueue::runUntil([&] { return h.backend.requests(path).size() >= count; }, 10));
    auto idle = [] { return os::UrlSession::shared().transfersInFlight() == 0; };
    for (int i = 0; i < 400 && !idle(); ++i) os::MainQueue::runUntil(idle, 0.025);
    ASSERT_TRUE(idle());
    h.pump();
  }
  // The members of the last body sent to the path, as texts.
  std::map<std::string, std::string> lastBody(const char* path) {
    std::map<std::string, std::string> out;
    const os::Value body = h.backend.lastRequest(path)->json();
    for (const auto& [key, value] : body.items()) out[key] = value.get<std::string>();
    return out;
  }
};
