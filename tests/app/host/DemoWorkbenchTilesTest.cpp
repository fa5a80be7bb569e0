// Each workbench function of the demo back-end names a picture of its own, drawn at the tile's
// icon size, so no tile shows a picture made for something else or none at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/os/Value.h"
#include "platform/ui/Image.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

os::Value demoFunctions() {
  const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-demo" /
                    "backend" / "workbench.json";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto value = os::parseJSON(text.str());
  if (!value) return os::Value();
  for (const auto& reply : (*value)["replies"])
    if (reply["path"] == "/yqxbase/app/func/getAppFuncListByEnterpriseId")
      return reply["body"]["result"];
  return os::Value();
}

TEST(DemoWorkbenchTiles, EveryFunctionNamesADrawnPictureOfItsOwnAtTheTilesSize) {
  ApplicationResources resources;
  Harness h;
  const os::Value functions = demoFunctions();
  ASSERT_FALSE(functions.empty());
  std::set<std::string> seen;
  for (const auto& function : functions) {
    const std::string name = function["funcName"].get<std::string>();
    ASSERT_TRUE(function["image"].is_string()) << name;
    const std::string picture = function["image"].get<std::string>();
    EXPECT_TRUE(seen.insert(picture).second) << name << " shares " << picture;
    auto image = ui::Image::named(picture);
    ASSERT_NE(image, nullptr) << name << ": no picture " << picture;
    // The tile's icon view is 50 x 50.
    EXPECT_EQ(image->size(), (ui::Size{50, 50})) << name << ": " << picture;
  }
}

}  // namespace
