#pragma once
// Colours named by the screens: hexadecimal texts, nine-digit decimal texts and integer triples,
// and the test for full-screen devices.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Color.h"

namespace PLColor {

// Six hexadecimal digits, alone or after "#" or "0X", read after trimming, upper-casing and
// removing inner blanks; digits after the sixth are ignored. No colour for nil or "", the clear
// colour for anything malformed (also non-hexadecimal digits or fewer than six after a prefix).
ui::Color colorWithHex(const std::optional<std::string>& hex);
// Nine decimal digits, three per component ("255255255" is white). No colour for nil or "";
// the clear colour for any other length, a non-digit or a component above 255.
ui::Color colorWithRGBString(const std::optional<std::string>& rgb);

}  // namespace PLColor

// PLColor::colorWithHex.
ui::Color PLColorFromHex(const std::optional<std::string>& hex);
// Components / 255; the alpha is taken as it comes (1 or more is opaque).
ui::Color PLColorFromRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha);
// System version 11 or later and a bottom safe-area inset above 0 in the application's window.
bool PLIsIPhoneXSeries();
