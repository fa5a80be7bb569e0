// Page addresses come from web pages: the origin read from any address names a host without a
// path, user or port in it (for http and https read as a browser reads them), and a bundle file
// address is accepted only inside the bundle.
#include <string>

#include "FuzzCheck.h"
#include "platform/device/WebView.h"
#include "platform/os/Bundle.h"
#include "shell/web/PLProductWebPages.h"

namespace {

constexpr const char* kBundle = "/fuzz/App.app";

bool insideBundle(const std::string& url) {
  const std::string prefix = "file://";
  return url.rfind(prefix, 0) == 0 && fuzz::strictlyInside(kBundle, url.substr(prefix.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    os::Bundle::setResourcesPath(kBundle);
    return true;
  }();
  (void)ready;
  const std::string input = fuzz::bytes(data, size);
  const auto origin = os::WebSecurityOrigin::of(input);
  FUZZ_CHECK(origin.host.find_first_of("/?#@") == std::string::npos,
             "a host holds no path, query, fragment or user");
  FUZZ_CHECK(origin.port >= 0 && origin.port <= 65535, "a port is a port");
  if (origin.protocol == "https" || origin.protocol == "http")
    FUZZ_CHECK(origin.host.find('\\') == std::string::npos &&
                   (origin.port != (origin.protocol == "https" ? 443 : 80)),
               "a browser's reading: \\ ends the authority, the default port is no port");
  if (PLIsBundleFileURL(input)) {
    const std::string path = input.substr(0, input.find_first_of("?#"));
    FUZZ_CHECK(insideBundle(path), "an accepted bundle address lies inside the bundle");
  }
  if (const auto url = PLBundleFileURL(input)) {
    FUZZ_CHECK(insideBundle(*url), "a made bundle address lies inside the bundle");
  }
  return 0;
}
