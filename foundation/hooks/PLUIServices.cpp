#include "foundation/hooks/PLUIServices.h"

#include <mutex>

#include "platform/os/Log.h"
#include "platform/os/Process.h"

namespace PLUIServices {

namespace {
struct Hooks {
  std::mutex mutex;
  std::function<void(const std::string&)> toast;
  std::function<void()> dismiss;
};
Hooks& hooks() {
  static Hooks* h = [] {
    auto* created = new Hooks;  // lives for the process; reset clears its contents
    os::onEveryProcessReset([created] {
      std::lock_guard<std::mutex> lock(created->mutex);
      created->toast = nullptr;
      created->dismiss = nullptr;
    });
    return created;
  }();
  return *h;
}
}  // namespace

void showToast(const std::string& text) {
  std::function<void(const std::string&)> toast;
  {
    std::lock_guard<std::mutex> lock(hooks().mutex);
    toast = hooks().toast;
  }
  if (toast) {
    toast(text);
  } else {
    os::logInfo("toast: %@", text);
  }
}

void dismissLoading() {
  std::function<void()> dismiss;
  {
    std::lock_guard<std::mutex> lock(hooks().mutex);
    dismiss = hooks().dismiss;
  }
  if (dismiss) dismiss();
}

void install(std::function<void(const std::string&)> toast, std::function<void()> dismissLoading) {
  std::lock_guard<std::mutex> lock(hooks().mutex);
  hooks().toast = std::move(toast);
  hooks().dismiss = std::move(dismissLoading);
}

}  // namespace PLUIServices
