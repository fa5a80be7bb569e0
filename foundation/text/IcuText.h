#pragma once
// Small bridges between UTF-8 std::string and ICU, shared by the text functions.
#include <unicode/unistr.h>

#include <optional>
#include <string>
#include <string_view>

namespace icu_text {

inline icu::UnicodeString toIcu(std::string_view utf8) {
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

inline std::string fromIcu(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Whether the whole text matches the ICU regular expression.
bool matchesWhole(std::string_view pattern, std::string_view text);

}  // namespace icu_text
