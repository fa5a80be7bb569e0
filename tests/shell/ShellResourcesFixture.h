#pragma once
// The application's own resources (information, "Config", texts, images) in a sandbox copy that a
// test may change, and a harness.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/os/Bundle.h"
#include "platform/os/PropertyList.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/ui/Harness.h"

// Copies the built application resources into `sandboxRoot`/resources; the copy's folder.
inline std::string copyAppResources(const std::string& sandboxRoot) {
  namespace fs = std::filesystem;
  const fs::path source = fs::read_symlink("/proc/self/exe").parent_path() / "app-resources";
  const std::string resources = sandboxRoot + "/resources";
  fs::create_directories(resources);
  for (const char* entry : {"Info.plist", "Config.plist", "zh-Hans.lproj", "images"})
    fs::copy(source / entry, fs::path(resources) / entry, fs::copy_options::recursive);
  return resources;
}

// Changes a "Config" setting of a resources copy (the bundle reads it afresh at each use).
inline void setConfigSetting(const std::string& resources, const std::string& key,
                             const os::Value& value) {
  const std::string path = resources + "/Config.plist";
  os::Value config = os::plist::readFile(path).value_or(os::Value::object());
  config[key] = value;
  ASSERT_TRUE(os::plist::writeFile(path, config));
}

class ShellResourcesFixture : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    resources = copyAppResources(sandboxRoot());
    os::Bundle::setResourcesPath(resources);
    h = std::make_unique<Harness>();
  }
  void TearDown() override {
    h.reset();
    os::Bundle::setResourcesPath("");
    TestFixture::TearDown();
  }
  void setConfig(const std::string& key, const os::Value& value) {
    setConfigSetting(resources, key, value);
  }

  std::string resources;
  std::unique_ptr<Harness> h;
};
