#pragma once
// Small helpers on the bundle, the device and texts, shared by the screens.
#include <cstddef>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"

namespace PLBundle {
// "CFBundleShortVersionString" of the main bundle's information; "" when missing or not a text.
std::string pl_appVersion();
}  // namespace PLBundle

namespace PLDevice {
std::string pl_name();
std::string pl_model();
std::string pl_systemName();
std::string pl_systemVersion();
// The advertising identifier as an upper-case UUID text.
std::string pl_advertisingIdentifier();
// The marketing name of the machine identifier ("iPhone10,4" gives "iPhone 8"); an identifier that
// the table lacks comes back as it is.
std::string pl_modelName();
// The model name of a given machine identifier (what pl_modelName applies to the device's).
std::string pl_modelName(const std::string& machineIdentifier);
}  // namespace PLDevice

namespace PLString {
// The first n characters as a person counts them (composed sequences stay whole); the whole text
// when it is shorter.
std::string pl_prefix(const std::string& text, std::size_t n);
// The width of the text on one line in the font, raised to the next whole point.
double pl_width(const std::string& text, const ui::Font& font);
// The last component of the text taken as a file path ("a/b/c.jpg" gives "c.jpg").
std::string pl_lastPathComponent(const std::string& text);
// A new random UUID without its "-": 32 upper-case hexadecimal characters.
std::string pl_uuidWithoutHyphens();
}  // namespace PLString

namespace PLButtonBar {
// A save or submit bar whose pictures are marks beside its title: white, the title green while it
// can be pressed and grey while it cannot. The pictures stay the caller's.
void pl_markedBarStyle(ui::Button& button);
}  // namespace PLButtonBar
