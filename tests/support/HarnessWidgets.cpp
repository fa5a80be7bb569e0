// The harness's part for the process-wide widgets: the application delegate's window, the toast
// and the loading indicator.
#include "support/Harness.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace {

class HarnessDelegate final : public ui::ApplicationDelegate {
 public:
  explicit HarnessDelegate(std::weak_ptr<ui::Window> window) : window_(std::move(window)) {}
  std::shared_ptr<ui::Window> window() const override { return window_.lock(); }

 private:
  std::weak_ptr<ui::Window> window_;
};

}  // namespace

void Harness::installWidgets() {
  appDelegate = std::make_shared<HarnessDelegate>(window);
  ui::Application::shared().setDelegate(appDelegate);
  PLToast::shareInstance();
  PLLoading::sharedInstance();
}

bool Harness::toastVisible() {
  pump();
  return isVisible(PLToast::shareInstance().view().get());
}

std::string Harness::toast() {
  return toastVisible() ? PLToast::shareInstance().label()->text() : "";
}
