#include "shell/web/PLProductWebPages.h"

#include <filesystem>

#include "platform/device/WebView.h"
#include "platform/os/Bundle.h"

namespace {

constexpr const char* kFileScheme = "file://";

std::filesystem::path bundleRoot() {
  return std::filesystem::path(os::Bundle::main().resourcesPath()).lexically_normal();
}

// Whether `path` (absolute, normalised) names something inside the bundle's folder. The folder
// itself is not a page, so it is not inside.
bool insideBundle(const std::filesystem::path& path) {
  const auto root = bundleRoot();
  if (root.empty() || !root.is_absolute()) return false;
  const auto relative = path.lexically_relative(root);
  if (relative.empty() || relative == "." || relative.is_absolute()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace

bool PLIsProductWebPage(const std::string& url) {
  const auto origin = os::WebSecurityOrigin::of(url);
  if (origin.protocol != "https" || origin.host.empty()) return false;
  const os::Value hosts = os::member(os::Bundle::main().config(), "ProductWebHosts");
  if (!hosts.is_array()) return false;
  // Another port of a product host is another origin.
  for (const auto& host : hosts) {
    if (!host.is_string()) continue;
    const auto product = os::WebSecurityOrigin::of("https://" + host.get<std::string>() + "/");
    if (product.host == origin.host && product.port == origin.port) return true;
  }
  return false;
}

bool PLIsBundleFileURL(const std::string& url) {
  if (url.rfind(kFileScheme, 0) != 0) return false;
  std::string path = url.substr(std::string(kFileScheme).size());
  if (const auto end = path.find_first_of("?#"); end != std::string::npos) path.erase(end);
  // Escapes could hide a "..": a bundle address has none.
  if (path.find('%') != std::string::npos) return false;
  const std::filesystem::path file(path);
  return file.is_absolute() && insideBundle(file.lexically_normal());
}

std::optional<std::string> PLBundleFileURL(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::filesystem::path file(path);
  if (!file.is_absolute()) file = bundleRoot() / file;
  file = file.lexically_normal();
  if (!insideBundle(file)) return std::nullopt;
  return kFileScheme + file.string();
}
