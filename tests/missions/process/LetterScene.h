#pragma once
// The letter screens' tests: a signed-in user's navigation stack over the application's texts,
// the fake back-end's letter paths and a way to make the screens from their storyboards.
#include <memory>
#include <string>

#include "platform/ui/Storyboard.h"
#include "tests/missions/list/search/MissionScreenScene.h"

struct LetterScene : MissionScreenScene {
  static constexpr const char* kView = "app/fee/maintenanceNotification/view";
  static constexpr const char* kGetEmail = "app/fee/maintenanceNotification/getEmailMes";
  static constexpr const char* kUpdateEmail = "app/fee/maintenanceNotification/updateEmailMes";
  static constexpr const char* kResend = "app/fee/maintenanceNotification/reSendWxNotification";
  static constexpr const char* kUpsertCopier = "app/fee/maintenanceNotification/contacter/upsert";

  static std::string ok(const std::string& result) {
    return R"({"success":1,"result":)" + result + "}";
  }
  static std::string failed(const std::string& text) {
    return R"({"success":0,"error":")" + text + R"("})";
  }

  template <typename T>
  static std::shared_ptr<T> make(const char* storyboard, const char* identifier) {
    return std::dynamic_pointer_cast<T>(ui::Storyboard::storyboardWithName(storyboard)
                                            ->instantiateViewControllerWithIdentifier(identifier));
  }
  ui::ViewController* top() { return nav->topViewController(); }
  // Waits for the toast and returns its text.
  std::string waitForToast() {
    std::string told;
    os::MainQueue::runUntil(
        [&] {
          h.pump();
          told = h.toast();
          return !told.empty();
        },
        20);
    return told;
  }
};
