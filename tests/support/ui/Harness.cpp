#include "tests/support/ui/Harness.h"

#include "tests/support/foundation/Session.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

Harness::Harness() {
  connectBackend(backend);
  PLToast::shareInstance();
  PLLoading::sharedInstance();
}

// The process is reset while the back-end still runs, so nothing in flight meets a closed port.
Harness::~Harness() {
  finish();
}

bool Harness::toastVisible() {
  pump();
  return isVisible(PLToast::shareInstance().view().get());
}

std::string Harness::toast() {
  return toastVisible() ? PLToast::shareInstance().label()->text() : "";
}
