/*
 * Checks the style helpers by calling them directly and comparing with fixed expected values, from
 * fonts and colours to device names, version text and string cutting. Tests that read the screen
 * or the device build a Harness and set the global values first, then ask the helper. The bundle
 * test writes its own Info.plist under a temporary root and puts the process state back at its
 * end.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"
#include "platform/ui/Device.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/ui/Harness.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"

namespace {

TEST(PLStyleFonts, TheApplicationsThreeFontsExistAndDefaultToRegular14) {
  EXPECT_EQ(PLFont(), ui::Font::named("PingFangSC-Regular", 14));
  EXPECT_FALSE(PLFont().isSystemFont());
  EXPECT_EQ(PLFont(PLFontNameType::semibold, 17).name(), "PingFangSC-Semibold");
  EXPECT_EQ(PLFont(PLFontNameType::dinCondensedC, 22), ui::Font::named("BebasNeue-Regular", 22));
  EXPECT_FALSE(PLFont(PLFontNameType::dinCondensedC).isSystemFont());
  EXPECT_EQ(PLRegularFont(12).name(), "PingFangSC-Regular");
  EXPECT_EQ(PLSemiboldFont(12).name(), "PingFangSC-Semibold");
  // A font that cannot be made gives the system font of the size.
  ui::Font missing = PLFontNamed("NoSuchFace-Bold", 13);
  EXPECT_TRUE(missing.isSystemFont());
  EXPECT_EQ(missing.pointSize(), 13);
}

TEST(PLStyleColors, ComponentsAreOutOf255) {
  EXPECT_EQ(PLRGBColor(0, 186, 145), PLThemeGreenColor());
  // 51 / 255 is exactly 0.2; a divisor of 256 would give about 0.199 and fail.
  EXPECT_DOUBLE_EQ(PLRGBColor(255, 0, 51).blue(), 0.2);
  EXPECT_DOUBLE_EQ(PLRGBColor(1, 2, 3).alpha(), 1.0);
  EXPECT_DOUBLE_EQ(PLRGBColor(1, 2, 3, 0.4).alpha(), 0.4);
  EXPECT_EQ(PLPaleGrayBackgroundColor(), ui::Color::rgba255(0xF5, 0xF5, 0xF5));
  EXPECT_EQ(PLLightGrayBackgroundColor(), ui::Color::rgba255(240, 240, 240));
}

TEST(PLStyleMetrics, TheScreenIsReadOncePerProcess) {
  Harness h;
  // The size has to be set before the first PLScreenWidth() call, because that reading is kept:
  // the later change to 414 leaves the width at 320.
  ui::Screen::main().setSize({320, 568});
  EXPECT_EQ(PLScreenWidth(), 320);
  EXPECT_EQ(PLScreenHeight(), 568);
  ui::Screen::main().setSize({414, 896});
  EXPECT_EQ(PLScreenWidth(), 320);
}

TEST(PLStyleDevice, ModelNamesFromTheMachineIdentifier) {
  // An identifier without a known name comes back unchanged, as iPhone15,2, arm64 and the empty
  // text show.
  const std::pair<const char*, const char*> cases[] = {
      {"iPhone10,4", "iPhone 8"},
      {"iPhone10,6", "iPhone X"},
      {"iPad2,6", "iPad Mini"},
      {"iPhone9,1", "国行、日版、港行 iPhone 7"},
      {"x86_64", "Simulator"},
      {"iPhone14,5", "iPhone 13"},
      {"iPhone15,2", "iPhone15,2"},
      {"arm64", "arm64"},
      {"", ""},
  };
  for (const auto& [identifier, name] : cases)
    EXPECT_EQ(PLDevice::pl_modelName(identifier), name) << identifier;
  Harness h;
  ui::Device::current().machineIdentifier = "iPhone12,1";
  EXPECT_EQ(PLDevice::pl_modelName(), "iPhone 11");
  // Given in lower case on purpose, since the helper returns the identifier in upper case.
  ui::Device::current().advertisingIdentifier = "1e2d3c4b-0000-4000-8000-00000000abcd";
  EXPECT_EQ(PLDevice::pl_advertisingIdentifier(), "1E2D3C4B-0000-4000-8000-00000000ABCD");
}

TEST(PLStyleBundle, AppVersionIsEmptyUnlessItIsAText) {
  const std::string root = os::Sandbox::useTemporaryRoot();
  const std::string resources = os::fs::join(root, "resources");
  os::Bundle::setResourcesPath(resources);
  // The number 5 gives an empty text and not "5": a value of another type is not converted.
  const std::pair<os::Value, std::string> cases[] = {
      {"2.3.1", "2.3.1"}, {5, ""}, {os::Value(), ""}};
  for (const auto& [value, expected] : cases) {
    os::Value info = os::Value::object();
    // A null value stands for a missing key, so the third case writes a list without the version
    // entry.
    if (!value.is_null()) info["CFBundleShortVersionString"] = value;
    ASSERT_TRUE(os::plist::writeFile(os::fs::join(resources, "Info.plist"), info));
    os::resetProcess();  // the bundle reads its information once
    EXPECT_EQ(PLBundle::pl_appVersion(), expected) << value.dump();
  }
  // The path and the cached information are reset before the folder goes, so later tests do not
  // see this test's values.
  os::Bundle::setResourcesPath("");
  os::resetProcess();
  os::fs::removeItem(root);
}

TEST(PLStyleText, PrefixCountsWhatAPersonSeesAsCharacters) {
  EXPECT_EQ(PLString::pl_prefix("ab", 3), "ab");
  EXPECT_EQ(PLString::pl_prefix("ab", 0), "");
  EXPECT_EQ(PLString::pl_prefix("中文字", 2), "中文");
  // The thumb and its skin tone are two code points but one visible character, so a prefix of 1
  // keeps both.
  EXPECT_EQ(PLString::pl_prefix("👍🏽好", 1), "👍🏽");
  EXPECT_EQ(PLString::pl_prefix("", 2), "");
}

TEST(PLStyleText, WidthIsOneLineRoundedUp) {
  for (const ui::Font& font : {PLFont(), PLFont(PLFontNameType::regular, 15)}) {
    const double measured = ui::textWidth("abc", font);
    // Makes sure the raw width has a fraction; with a whole number the next check would pass even
    // without rounding up.
    EXPECT_NE(measured, std::ceil(measured));
    EXPECT_EQ(PLString::pl_width("abc", font), std::ceil(measured));
  }
  // 29 full-width characters of 14 points make 406, all on one line.
  EXPECT_EQ(
      PLString::pl_width("很长的一行文字不会换行很长的一行文字不会换行很长的一行文字", PLFont()),
      29 * 14);
}

TEST(PLStyleText, LastPathComponentAndUuid) {
  EXPECT_EQ(PLString::pl_lastPathComponent("new/a/photo.jpg"), "photo.jpg");
  EXPECT_EQ(PLString::pl_lastPathComponent("photo.jpg"), "photo.jpg");
  EXPECT_EQ(PLString::pl_lastPathComponent("/var/a/"), "a");
  const std::string id = PLString::pl_uuidWithoutHyphens();
  ASSERT_EQ(id.size(), 32u);
  // The cast is needed because the character functions are undefined for negative char values.
  for (char c : id)
    EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) &&
                !std::islower(static_cast<unsigned char>(c)))
        << id;
  EXPECT_NE(PLString::pl_uuidWithoutHyphens(), id);
}

}  // namespace
