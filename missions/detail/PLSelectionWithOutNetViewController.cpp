#include "missions/detail/PLSelectionWithOutNetViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLSelectionWithOutNetViewController> registration(
    "PLSelectionWithOutNetViewController");
}  // namespace

void PLSelectionWithOutNetViewController::setMarkInfo(std::vector<std::string> markInfo,
                                                      bool isSupportMuiltple, std::int64_t type,
                                                      LastBlockBack lastBlockBack) {
  OS_ASSERT_MAIN_THREAD();
  markInfo_ = std::move(markInfo);
  isSupportMuiltple_ = isSupportMuiltple;
  type_ = type;
  lastBlockBack_ = std::move(lastBlockBack);
}

void PLSelectionWithOutNetViewController::handBack(const Records& chosen) {
  OS_ASSERT_MAIN_THREAD();
  if (lastBlockBack_) lastBlockBack_(chosen);
  dismiss(true);
}

void PLSelectionWithOutNetViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
