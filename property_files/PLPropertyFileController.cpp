#include "property_files/PLPropertyFileController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLPropertyFileController> registration("PLPropertyFileController");
}  // namespace

void PLPropertyFileController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
