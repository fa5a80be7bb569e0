/*
 * Builds two-button alerts whose "前往" action leads to the system settings. Both functions share
 * that action and differ in the title and in the order in which the buttons are added. They return
 * once the alert is presented, and a tap is handled later by the action's block.
 */
#include "ui/base/PLSettingsAlert.h"

#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"

namespace {

// Makes a new action for each alert; its block captures nothing and so depends on no screen.
std::shared_ptr<ui::AlertAction> goToSettings() {
  return ui::AlertAction::make("前往", ui::AlertActionStyle::Default, [](auto&) {
    auto& app = ui::Application::shared();
    // When the system refuses the address, nothing is opened.
    if (app.canOpenURL(os::kOpenSettingsURLString)) app.openURL(os::kOpenSettingsURLString);
  });
}

}  // namespace

void PLPresentSettingsAlert(ui::ViewController& presenter, const std::string& message) {
  OS_ASSERT_MAIN_THREAD();
  auto alert = ui::AlertController::make(std::nullopt, message, ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(goToSettings());
  presenter.present(alert, true);
}

void PLPresentTitledSettingsAlert(ui::ViewController& presenter, const std::string& title,
                                  const std::string& message) {
  OS_ASSERT_MAIN_THREAD();
  auto alert = ui::AlertController::make(title, message, ui::AlertControllerStyle::Alert);
  alert->addAction(goToSettings());
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  presenter.present(alert, true);
}
