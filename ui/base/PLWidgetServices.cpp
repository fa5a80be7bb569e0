/*
 * Connects the foundation's hooks to the toast and the loading indicator, and finds the window
 * they use.
 */
#include "ui/base/PLWidgetServices.h"

#include "foundation/hooks/PLUIServices.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

void PLInstallWidgetServices() {
  // Neither block captures a widget, so a second call just installs equivalent blocks.
  PLUIServices::install([](const std::string& text) { PLToast::shareInstance().showMessage(text); },
                        [] { PLLoading::dismissLoadingHUD(); });
}

std::shared_ptr<ui::Window> PLApplicationWindow() {
  OS_ASSERT_MAIN_THREAD();
  auto delegate = ui::Application::shared().delegate().lock();
  return delegate ? delegate->window() : nullptr;
}
