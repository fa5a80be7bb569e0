#include "ui/base/PLWidgetServices.h"

#include "foundation/hooks/PLUIServices.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

void PLInstallWidgetServices() {
  PLUIServices::install([](const std::string& text) { PLToast::shareInstance().showMessage(text); },
                        [] { PLLoading::dismissLoadingHUD(); });
}
