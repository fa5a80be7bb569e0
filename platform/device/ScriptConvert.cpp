/*
 * Turns loosely typed script values into colours, truth values and texts without reporting errors:
 * an unusable colour gives nullopt, other unusable values give false or an empty text. Colour text
 * is trimmed and lowercased once, then goes to the hex parser, the function parser or the name
 * table by its first characters.
 */
#include "platform/device/ScriptConvert.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "platform/os/Format.h"

namespace os {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  // A non-blank was found above, so the second search succeeds too. For "  a b " the first is at 2
  // and the last at 4, giving 3 characters.
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Accepts lowercase letters only; scriptColor() has already lowered the text.
std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

std::optional<ui::Color> fromHex(const std::string& digits) {
  std::vector<int> v;
  for (char c : digits) {
    auto d = hexDigit(c);
    if (!d) return std::nullopt;
    v.push_back(*d);
  }
  // Times 17 doubles a digit, as 15 * 17 = 255 and 8 * 17 = 136, so "f80" equals "ff8800".
  if (v.size() == 3) return ui::Color::rgba255(v[0] * 17, v[1] * 17, v[2] * 17);
  if (v.size() == 6 || v.size() == 8) {
    // The last pair is the alpha: "80" is 128 / 255, about 0.5.
    const double a = v.size() == 8 ? (v[6] * 16 + v[7]) / 255.0 : 1.0;
    return ui::Color::rgba255(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], a);
  }
  return std::nullopt;
}

std::optional<double> number(const std::string& text) {
  const std::string t = trim(text);
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  const double d = std::strtod(t.c_str(), &end);
  // The whole text must be used up, so "12px" is refused and not read as 12.
  if (end != t.c_str() + t.size()) return std::nullopt;
  return d;
}

std::optional<ui::Color> fromFunction(const std::string& text) {
  const bool alpha = text.rfind("rgba(", 0) == 0;
  const std::size_t open = alpha ? 4 : 3;
  // Also ensures the length below cannot wrap. For "rgb(1,2,3)", 10 - 3 - 2 = 5 characters are
  // taken from index 4: "1,2,3".
  if (text.back() != ')') return std::nullopt;
  std::vector<double> parts;
  std::stringstream in(text.substr(open + 1, text.size() - open - 2));
  std::string piece;
  while (std::getline(in, piece, ',')) {
    auto n = number(piece);
    if (!n) return std::nullopt;
    parts.push_back(*n);
  }
  if (parts.size() != (alpha ? 4u : 3u)) return std::nullopt;
  // Clamps first, then drops the fraction: 300 gives 255 and 12.9 gives 12.
  auto channel = [](double c) { return static_cast<int>(std::clamp(c, 0.0, 255.0)); };
  return ui::Color::rgba255(channel(parts[0]), channel(parts[1]), channel(parts[2]),
                            alpha ? std::clamp(parts[3], 0.0, 1.0) : 1.0);
}

}  // namespace

std::optional<ui::Color> scriptColor(const Value& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string text = lower(trim(value.get<std::string>()));
  if (text.empty()) return std::nullopt;
  if (text[0] == '#') return fromHex(text.substr(1));
  if (text.rfind("rgb(", 0) == 0 || text.rfind("rgba(", 0) == 0) return fromFunction(text);
  static const std::map<std::string, ui::Color> names = {
      {"black", ui::Color::black()},     {"white", ui::Color::whiteColor()},
      {"red", ui::Color::redColor()},    {"gray", ui::Color::gray()},
      {"clear", ui::Color::clear()},     {"transparent", ui::Color::clear()},
      {"green", ui::Color(0, 1, 0, 1)},  {"blue", ui::Color(0, 0, 1, 1)},
      {"yellow", ui::Color(1, 1, 0, 1)}, {"orange", ui::Color(1, 0.5, 0, 1)},
  };
  auto it = names.find(text);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

bool scriptBool(const Value& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  if (value.is_string()) {
    const std::string text = lower(trim(value.get<std::string>()));
    // Only these texts are false, after trimming and lowering: " FALSE " is false, but "no" and
    // "0.0" are true.
    return !(text.empty() || text == "0" || text == "false");
  }
  return false;
}

std::string scriptString(const Value& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  // Integers must be handled before the general number case, since %g keeps six significant
  // digits: 1234567 stays whole here but would become 1.23457e+06 there.
  if (value.is_number_integer()) return value.dump();
  if (value.is_number()) return os::format("%g", value.get<double>());
  return "";
}

}  // namespace os
