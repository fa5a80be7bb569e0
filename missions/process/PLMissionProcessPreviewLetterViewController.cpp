#include "missions/process/PLMissionProcessPreviewLetterViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLMissionProcessPreviewLetterViewController> scene(
    "MissonProcess", "PLMissionProcessPreviewLetterViewController");
}  // namespace

void PLMissionProcessPreviewLetterViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
