#include "missions/process/PLSelectionWithNetViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"

namespace {
os::RegisterClass<PLSelectionWithNetViewController> registration(
    "PLSelectionWithNetViewController");
}  // namespace

void PLSelectionWithNetViewController::setMarkInfo(std::vector<std::string> markInfo,
                                                   bool isSupportMuiltple,
                                                   ResultBlock lastBlockBack) {
  OS_ASSERT_MAIN_THREAD();
  selectedArray_ = std::move(markInfo);
  muiltpleSelectAble_ = isSupportMuiltple;
  resultBlock_ = std::move(lastBlockBack);
}

void PLSelectionWithNetViewController::handBack(const Records& chosen) {
  OS_ASSERT_MAIN_THREAD();
  // The block may push or pop screens of its own; the screen stays alive until it has popped.
  auto self = shared_from_this();
  if (resultBlock_) resultBlock_(chosen);
  if (auto nav = navigationController()) nav->popViewController(true);
}

void PLSelectionWithNetViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
