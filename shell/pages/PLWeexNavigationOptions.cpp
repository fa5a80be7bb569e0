#include "shell/pages/PLWeexNavigationOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/os/TextNumber.h"

namespace PLWeexNavigationOptions {

bool animated(const os::Value& options) {
  if (!options.is_object() || !options.contains("animated") || !options["animated"].is_string())
    return true;
  std::string text = options["animated"].get<std::string>();
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text != "false";
}

std::optional<std::int64_t> closeLevel(const os::Value& options) {
  if (!options.is_object() || !options.contains("closeLevel")) return std::nullopt;
  const os::Value& v = options["closeLevel"];
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number()) {
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e15) return std::nullopt;
    return static_cast<std::int64_t>(d);
  }
  if (v.is_string()) return os::textIntegerValue(v.get<std::string>());
  return std::nullopt;
}

}  // namespace PLWeexNavigationOptions
