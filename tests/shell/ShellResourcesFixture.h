#pragma once
// The application's own resources (information, "Config", texts) in a sandbox copy that a test
// may change, and a harness.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/os/Bundle.h"
#include "platform/os/PropertyList.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/ui/Harness.h"

class ShellResourcesFixture : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    namespace fs = std::filesystem;
    const fs::path source = fs::read_symlink("/proc/self/exe").parent_path() / "app-resources";
    resources = sandboxRoot() + "/resources";
    fs::create_directories(resources);
    for (const char* entry : {"Info.plist", "Config.plist", "zh-Hans.lproj", "images"})
      fs::copy(source / entry, fs::path(resources) / entry, fs::copy_options::recursive);
    os::Bundle::setResourcesPath(resources);
    h = std::make_unique<Harness>();
  }
  void TearDown() override {
    h.reset();
    os::Bundle::setResourcesPath("");
    TestFixture::TearDown();
  }
  // Changes a "Config" setting (read afresh at each use).
  void setConfig(const std::string& key, const os::Value& value) {
    const std::string path = resources + "/Config.plist";
    os::Value config = os::plist::readFile(path).value_or(os::Value::object());
    config[key] = value;
    ASSERT_TRUE(os::plist::writeFile(path, config));
  }

  std::string resources;
  std::unique_ptr<Harness> h;
};
