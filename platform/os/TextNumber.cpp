/*
 * Reads numbers from the front of a text without failing. numberPrefix cuts out the part that has
 * the shape of a decimal number and the C library converts just that part, so forms strtod would
 * take on its own, such as "inf" or the hexadecimal "0x10", read as 0.
 */
#include "platform/os/TextNumber.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace os {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The longest prefix (after whitespace) that is a decimal number; empty when there is none.
std::string_view numberPrefix(std::string_view s, bool withFraction) {
  size_t i = 0;
  while (i < s.size() && isSpace(s[i])) ++i;
  size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (withFraction && i < s.size() && s[i] == '.') {
    size_t j = i + 1;
    size_t fraction = 0;
    while (j < s.size() && isDigit(s[j])) ++j, ++fraction;
    // A point counts with digits on either side: "5." and ".5" are numbers, a lone "." is not.
    if (digits + fraction > 0) {
      i = j;
      digits += fraction;
    }
  }
  if (digits == 0) return {};
  if (withFraction && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t exp = 0;
    while (j < s.size() && isDigit(s[j])) ++j, ++exp;
    // An exponent needs a digit to be taken: "2e3" reads 2000, while "2e" and "2e+" stop before
    // the e and read 2.
    if (exp > 0) i = j;
  }
  return s.substr(start, i - start);
}

}  // namespace

double textDoubleValue(std::string_view text) {
  std::string number(numberPrefix(text, true));
  return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

std::int64_t textIntegerValue(std::string_view text) {
  std::string number(numberPrefix(text, false));
  // strtoll clamps to the range on overflow.
  return number.empty() ? 0 : std::strtoll(number.c_str(), nullptr, 10);
}

std::int32_t textIntValue(std::string_view text) {
  std::int64_t v = textIntegerValue(text);
  // Narrowing without these checks would change the value: "3000000000" reads 2147483647 here.
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace os
