#include "account/PLSystemMaintenanceViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"

namespace {
os::RegisterClass<PLSystemMaintenanceViewController> registration(
    "PLSystemMaintenanceViewController");
}  // namespace

void PLSystemMaintenanceViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  if (!timeDictionary_.is_object()) return;
  auto member = [&](const char* key) {
    return os::stringValue(timeDictionary_.value(key, os::Value())).value_or("");
  };
  auto label =
      std::make_shared<ui::Label>(ui::Rect({20, 200}, {view()->bounds().size.width - 40, 40}));
  label->setText(member("start") + " - " + member("end"));
  view()->addSubview(label);
}
