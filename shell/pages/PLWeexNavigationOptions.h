#pragma once
// How the navigation module and handler read a page's navigation options.
#include <cstdint>
#include <optional>

#include "platform/os/Value.h"

namespace PLWeexNavigationOptions {

// false only when "animated" is the text "false" in any case.
bool animated(const os::Value& options);
// "closeLevel" as an integer (a number, or a text holding one); nullopt when absent or unreadable.
std::optional<std::int64_t> closeLevel(const os::Value& options);

}  // namespace PLWeexNavigationOptions
