#include "ui/style/PLExtensions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Device.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/TextLayout.h"
#include "ui/style/PLConstants.h"

namespace PLBundle {

std::string pl_appVersion() {
  const os::Value version = os::Bundle::main().infoValue("CFBundleShortVersionString");
  return version.is_string() ? version.get<std::string>() : "";
}

}  // namespace PLBundle

namespace PLDevice {

namespace {

// One property of the current device.
std::string pl_deviceStringProperty(std::string ui::Device::*property) {
  return ui::Device::current().*property;
}

struct ModelRow {
  const char* name;
  std::vector<const char*> identifiers;
};

// Machine identifiers and their marketing names; the first match wins.
const std::vector<ModelRow>& modelTable() {
  static const std::vector<ModelRow> table = {
      {"iPod Touch 1", {"iPod1,1"}},
      {"iPod Touch 2", {"iPod2,1"}},
      {"iPod Touch 3", {"iPod3,1"}},
      {"iPod Touch 4", {"iPod4,1"}},
      {"iPod Touch (5 Gen)", {"iPod5,1"}},
      {"iPod Touch 6", {"iPod7,1"}},
      {"iPhone 5", {"iPhone5,1"}},
      {"iPhone 5 (GSM+CDMA)", {"iPhone5,2"}},
      {"iPhone 5c (GSM)", {"iPhone5,3"}},
      {"iPhone 5c (GSM+CDMA)", {"iPhone5,4"}},
      {"iPhone 5s (GSM)", {"iPhone6,1"}},
      {"iPhone 5s (GSM+CDMA)", {"iPhone6,2"}},
      {"iPhone 6 Plus", {"iPhone7,1"}},
      {"iPhone 6", {"iPhone7,2"}},
      {"iPhone 6s", {"iPhone8,1"}},
      {"iPhone 6s Plus", {"iPhone8,2"}},
      {"iPhone SE", {"iPhone8,4"}},
      {"国行、日版、港行 iPhone 7", {"iPhone9,1"}},
      {"港行、国行 iPhone 7 Plus", {"iPhone9,2"}},
      {"美版、台版 iPhone 7", {"iPhone9,3"}},
      {"美版、台版 iPhone 7 Plus", {"iPhone9,4"}},
      {"iPhone 8", {"iPhone10,1", "iPhone10,4"}},
      {"iPhone 8 Plus", {"iPhone10,2", "iPhone10,5"}},
      {"iPhone X", {"iPhone10,3", "iPhone10,6"}},
      {"iPhone XS", {"iPhone11,2"}},
      {"iPhone XS Max (China)", {"iPhone11,4"}},
      {"iPhone XS Max", {"iPhone11,6"}},
      {"iPhone XR", {"iPhone11,8"}},
      {"iPhone 11", {"iPhone12,1"}},
      {"iPhone 11 Pro", {"iPhone12,3"}},
      {"iPhone 11 Pro Max", {"iPhone12,5"}},
      {"iPhone 12 mini", {"iPhone13,1"}},
      {"iPhone 12", {"iPhone13,2"}},
      {"iPhone 12 Pro", {"iPhone13,3"}},
      {"iPhone 12 Pro Max", {"iPhone13,4"}},
      {"iPhone 13 Pro", {"iPhone14,2"}},
      {"iPhone 13 Pro Max", {"iPhone14,3"}},
      {"iPhone 13 mini", {"iPhone14,4"}},
      {"iPhone 13", {"iPhone14,5"}},
      {"iPad", {"iPad1,1"}},
      {"iPad 3G", {"iPad1,2"}},
      {"iPad 2", {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}},
      {"iPad Mini", {"iPad2,5", "iPad2,6", "iPad2,7"}},
      {"iPad 3", {"iPad3,1", "iPad3,2", "iPad3,3"}},
      {"iPad 4", {"iPad3,4", "iPad3,5", "iPad3,6"}},
      {"iPad Air", {"iPad4,1", "iPad4,2", "iPad4,3"}},
      {"iPad Mini 2", {"iPad4,4", "iPad4,5", "iPad4,6"}},
      {"iPad Mini 3", {"iPad4,7", "iPad4,8", "iPad4,9"}},
      {"iPad Mini 4", {"iPad5,1", "iPad5,2"}},
      {"iPad Air 2", {"iPad5,3", "iPad5,4"}},
      {"iPad Pro 9.7", {"iPad6,3", "iPad6,4"}},
      {"iPad Pro 12.9", {"iPad6,7", "iPad6,8"}},
      {"Apple TV 2", {"AppleTV2,1"}},
      {"Apple TV 3", {"AppleTV3,1", "AppleTV3,2"}},
      {"Apple TV 4", {"AppleTV5,3"}},
      {"Simulator", {"i386", "x86_64"}},
  };
  return table;
}

}  // namespace

std::string pl_name() {
  return pl_deviceStringProperty(&ui::Device::name);
}
std::string pl_model() {
  return pl_deviceStringProperty(&ui::Device::model);
}
std::string pl_systemName() {
  return pl_deviceStringProperty(&ui::Device::systemName);
}
std::string pl_systemVersion() {
  return pl_deviceStringProperty(&ui::Device::systemVersion);
}

std::string pl_advertisingIdentifier() {
  std::string id = pl_deviceStringProperty(&ui::Device::advertisingIdentifier);
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
  return id;
}

std::string pl_modelName(const std::string& machineIdentifier) {
  for (const auto& row : modelTable()) {
    for (const char* identifier : row.identifiers) {
      if (machineIdentifier == identifier) return row.name;
    }
  }
  return machineIdentifier;
}

std::string pl_modelName() {
  return pl_modelName(ui::Device::current().machineIdentifier);
}

}  // namespace PLDevice

namespace PLString {

std::string pl_prefix(const std::string& text, std::size_t n) {
  size_t end = 0;  // UTF-16 offset after the characters taken so far
  const size_t length = os::utf16Length(text);
  for (size_t taken = 0; taken < n && end < length; ++taken)
    end = os::composedCharacterRange(text, end).end();
  return os::utf16Substring(text, 0, end);
}

double pl_width(const std::string& text, const ui::Font& font) {
  ui::TextAttributes attributes;
  attributes.font = font;
  ui::Rect r = ui::boundingRect(text, {ui::kGreatestFiniteMagnitude, 20},
                                ui::UsesLineFragmentOrigin, attributes);
  return std::ceil(r.width());
}

std::string pl_lastPathComponent(const std::string& text) {
  return os::fs::lastComponent(text);
}

std::string pl_uuidWithoutHyphens() {
  return generateUuidStringNeedRemovePartition(true);
}

}  // namespace PLString

namespace PLButtonBar {

void pl_markedBarStyle(ui::Button& button) {
  button.setBackgroundColor(ui::Color::whiteColor());
  button.setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateNormal);
  button.setTitleColor(PLColorFromHex(PLGrayC8Hex), ui::StateDisabled);
}

}  // namespace PLButtonBar
