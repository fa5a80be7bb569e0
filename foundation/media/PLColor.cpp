#include "foundation/media/PLColor.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/os/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

namespace PLColor {

namespace {

// Whitespace and line breaks off both ends, upper case, no blanks inside.
std::string cleaned(const std::string& text) {
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  size_t begin = 0, end = text.size();
  while (begin < end && space(text[begin])) ++begin;
  while (end > begin && space(text[end - 1])) --end;
  std::string out;
  for (size_t i = begin; i < end; ++i)
    if (text[i] != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  return out;
}

}  // namespace

ui::Color colorWithHex(const std::optional<std::string>& hex) {
  if (!hex || hex->empty()) return ui::Color::none();
  // Screens ask for their colours row by row: the text is read in place, as cleaned() would
  // leave it (trimmed, inner spaces dropped, upper case), without building the cleaned copy.
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  size_t begin = 0, end = hex->size();
  while (begin < end && space(static_cast<unsigned char>((*hex)[begin]))) ++begin;
  while (end > begin && space(static_cast<unsigned char>((*hex)[end - 1]))) --end;
  char s[8];
  size_t size = 0;
  for (size_t i = begin; i < end; ++i) {
    if ((*hex)[i] == ' ') continue;
    if (size == sizeof s) return ui::Color::clear();  // longer than any colour
    s[size++] = static_cast<char>(std::toupper(static_cast<unsigned char>((*hex)[i])));
  }
  if (size < 6) return ui::Color::clear();
  size_t at = 0;
  if (s[0] == '0' && s[1] == 'X')
    at = 2;
  else if (s[0] == '#')
    at = 1;
  else if (size != 6)
    return ui::Color::clear();
  if (size - at < 6) return ui::Color::clear();
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int components[3];
  for (size_t i = 0; i < 3; ++i) {
    const int high = digit(s[at + 2 * i]), low = digit(s[at + 2 * i + 1]);
    if (high < 0 || low < 0) return ui::Color::clear();
    components[i] = high * 16 + low;
  }
  return ui::Color(components[0] / 255.0, components[1] / 255.0, components[2] / 255.0, 1.0);
}

ui::Color colorWithRGBString(const std::optional<std::string>& rgb) {
  if (!rgb || rgb->empty()) return ui::Color::none();
  const std::string s = cleaned(*rgb);
  if (s.size() != 9 ||
      !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return ui::Color::clear();
  std::string hex = "#";
  for (int i = 0; i < 3; ++i) {
    const int value = std::atoi(s.substr(static_cast<size_t>(i) * 3, 3).c_str());
    if (value > 255) return ui::Color::clear();
    hex += os::format("%02X", value);
  }
  return colorWithHex(hex);
}

}  // namespace PLColor

ui::Color PLColorFromHex(const std::optional<std::string>& hex) {
  return PLColor::colorWithHex(hex);
}

ui::Color PLColorFromRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  return ui::Color(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

bool PLIsIPhoneXSeries() {
  if (std::atoi(ui::Device::current().systemVersion.c_str()) < 11) return false;
  auto window = ui::Application::shared().mainWindow();
  return window && window->safeAreaInsets().bottom > 0;
}
