#pragma once
// Numbers read out of text as the platform's string type reads them: leading whitespace skipped,
// an optional sign, digits, an optional fraction (and exponent for the decimal reader); reading
// stops at the first character that does not fit, and a text without a number reads as 0.
#include <cstdint>
#include <string_view>

namespace os {

double textDoubleValue(std::string_view text);
// The leading integer only ("12.9" reads 12), clamped to the type's range on overflow.
std::int64_t textIntegerValue(std::string_view text);
std::int32_t textIntValue(std::string_view text);

}  // namespace os
