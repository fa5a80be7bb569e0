#pragma once
// The repair worker screens as the process screen opens them: made from their storyboard and
// pushed on a signed-in user's stack over the fake back-end.
#include <memory>
#include <string>

#include "platform/ui/Storyboard.h"
#include "tests/missions/list/search/MissionScreenScene.h"

struct WorkerScene : MissionScreenScene {
  static constexpr const char* kWorkersPath = "cs/task/maintenanceWorker";
  static constexpr const char* kNewWorkerPath = "cs/task/theNewMaintenanceWorker";

  template <typename T>
  static std::shared_ptr<T> make(const char* identifier) {
    auto board = ui::Storyboard::storyboardWithName("MissonProcess");
    return std::dynamic_pointer_cast<T>(board->instantiateViewControllerWithIdentifier(identifier));
  }
  static std::string ok(const std::string& result) {
    return R"({"success":1,"result":)" + result + "}";
  }
  static std::string failed(const std::string& text) {
    return R"({"success":0,"error":")" + text + R"("})";
  }
  ui::ViewController* top() { return nav->topViewController(); }
};
