#pragma once
// The toast and the loading indicator live in the base-screen layer, above the foundation and
// the offline engine that report through them. The widgets install themselves here when the
// application (or a test harness) starts them; until then a toast text only goes to the debug
// console. Callable from any thread.
#include <functional>
#include <string>

namespace PLUIServices {

// Shows `text` as the process-wide toast (PLToast::showMessage:).
void showToast(const std::string& text);
// Hides the global loading indicator (PLLoading::dismissLoadingHUD).
void dismissLoading();

// Installs the widgets' entry points; an empty function removes one. Reset with the process.
void install(std::function<void(const std::string&)> toast, std::function<void()> dismissLoading);

}  // namespace PLUIServices
