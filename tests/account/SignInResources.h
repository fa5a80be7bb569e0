#pragma once
// The application's own information, settings and texts in a copy that a test may change, and the
// private half of the demo deployment's sign-in key, with which a test reads what the sign-in
// screens encrypt. The resources must be in place before anything reads the bundle, so before the
// harness: SignInFixture does that. The destructor points the bundle back at no resources.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/Bundle.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Value.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/ui/Harness.h"

class SignInResources {
 public:
  explicit SignInResources(const std::string& root) : path(root + "/resources") {
    namespace fs = std::filesystem;
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path();
    fs::create_directories(path);
    for (const char* entry : {"Info.plist", "Config.plist", "zh-Hans.lproj", "images"})
      if (fs::exists(exe / "app-resources" / entry))
        fs::copy(exe / "app-resources" / entry, fs::path(path) / entry,
                 fs::copy_options::recursive);
    std::ifstream key(exe / "app-demo" / "login-private-key.txt");
    std::stringstream text;
    text << key.rdbuf();
    privateKey = text.str();
    while (!privateKey.empty() && std::isspace(static_cast<unsigned char>(privateKey.back())))
      privateKey.pop_back();
    os::Bundle::setResourcesPath(path);
  }
  ~SignInResources() { os::Bundle::setResourcesPath(""); }
  SignInResources(const SignInResources&) = delete;
  SignInResources& operator=(const SignInResources&) = delete;

  void setConfig(const std::string& key, const os::Value& value) {
    const std::string file = path + "/Config.plist";
    os::Value config = os::plist::readFile(file).value_or(os::Value::object());
    config[key] = value;
    os::plist::writeFile(file, config);
    os::Bundle::setResourcesPath(path);  // read again
  }

  std::string path;
  std::string privateKey;  // Base64 of the PKCS #8 key
};

// Whether a visible label or button shows exactly the text (the harness's finders fail the test
// when there is none).
inline bool shows(ScreenHarness& h, const std::string& text) {
  h.pump();
  for (const auto& t : h.visibleTexts())
    if (t == text) return true;
  return false;
}

// A fixture whose harness starts with the application's resources in place.
class SignInFixture : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    resources.emplace(sandboxRoot());
    h.emplace();
  }
  void TearDown() override {
    h.reset();
    resources.reset();
    TestFixture::TearDown();
  }

  std::optional<SignInResources> resources;
  std::optional<Harness> h;
};
