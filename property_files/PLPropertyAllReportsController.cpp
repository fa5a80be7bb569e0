#include "property_files/PLPropertyAllReportsController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLPropertyAllReportsController> registration("PLPropertyAllReportsController");
}  // namespace

void PLPropertyAllReportsController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
