#pragma once
// A quote screen pushed onto a navigation stack, as the quote screens open one another, with a
// signed-in user (labourOnly sets the anjuType flag of labour-only pricing) and the application's
// resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "quotes/PLSubClassifyModel.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

struct QuoteScreenScene {
  explicit QuoteScreenScene(bool labourOnly = false) {
    auto user = PLUserModel::fromDictionary({{"companyCode", "C9"}, {"accountId", "A1"}});
    user->anjuType = labourOnly;
    PLSingleton::shareInstance().setUser(user);
    h.setRoot(nav);
  }
  void push(const std::shared_ptr<ui::ViewController>& screen) {
    nav->pushViewController(screen, true);
    h.advance(0.5);
  }
  // Waits until `count` requests of the path arrived and every answer not held was handled.
  void settle(const std::string& path, size_t count) {
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return h.backend.requests(path).size() >= count; }))
        << path;
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    h.advance(0.5);
  }
  void tapBack(ui::ViewController& screen) {
    h.tap(screen.navigationItem().leftBarButtonItems().at(0)->view());
    h.advance(0.5);
  }
  ui::ViewController* top() { return nav->topViewController(); }
  bool shows(const std::string& text) {
    for (const auto& shown : h.visibleTexts())
      if (shown == text) return true;
    return false;
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav = std::make_shared<ui::NavigationController>(root);
};

// The first value of a query parameter, percent-decoded; nullopt when the query has none.
inline std::optional<std::string> queryValue(const FakeBackend::Request& request,
                                             const std::string& name) {
  const std::string& q = request.query;
  size_t start = 0;
  while (start <= q.size()) {
    const size_t end = std::min(q.find('&', start), q.size());
    const std::string pair = q.substr(start, end - start);
    const size_t eq = pair.find('=');
    if (pair.substr(0, eq) == name) {
      std::string raw = eq == std::string::npos ? "" : pair.substr(eq + 1), out;
      for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '%' && i + 2 < raw.size()) {
          out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
          i += 2;
        } else {
          out += raw[i] == '+' ? ' ' : raw[i];
        }
      }
      return out;
    }
    start = end + 1;
  }
  return std::nullopt;
}

// A JSON success envelope around the result.
inline std::string success(const os::Value& result) {
  return os::Value{{"success", 1}, {"result", result}}.dump();
}
