/*
 * Does arithmetic on decimal text and writes amounts as digits, grouped numbers or Chinese
 * numerals. The formula functions build on one another: parentheses are reduced to plain formulas
 * by normalOf, which reduces "*" and "/" until simpleOf can add up what is left. Each operation
 * returns text with two decimals that the next one parses again, so intermediate results are
 * rounded too. Malformed characters, unbalanced parentheses and division by zero give nil, which
 * the callers pass up. No state is kept between calls.
 */
#include "foundation/text/PLStringAmount.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/rbnf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "foundation/text/IcuText.h"
#include "platform/os/TextNumber.h"
#include "platform/os/Utf16.h"

namespace PLString {

namespace {

// Indexed by the digit's value, so the order must stay 0 to 9.
const char32_t kNumerals[] = U"零壹贰叁肆伍陆柒捌玖";
// Indexed by the digit's place counted from the right: 0 is 元, 4 is 万, 8 is 亿. The length of the
// table limits how many integer digits capitalNumerals accepts.
const char32_t* const kUnits[] = {
    U"元",   U"拾",   U"佰",     U"仟",   U"万",   U"拾",     U"佰",   U"仟",   U"亿",   U"拾",
    U"佰",   U"仟",   U"兆",     U"拾",   U"佰",   U"仟",     U"京",   U"十京", U"百京", U"千京垓",
    U"十垓", U"百垓", U"千垓秭", U"十秭", U"百秭", U"千秭穰", U"十穰", U"百穰", U"千穰"};
constexpr size_t kUnitCount = sizeof kUnits / sizeof kUnits[0];

// The largest double has 309 integer digits, so with sign, point, decimals and NUL the text fits
// the buffer.
std::string twoDecimals(double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// Blanks removed; nil when any character is outside digits, ".", the four operators and, when
// allowed, parentheses.
std::optional<std::string> cleanFormula(const std::string& formula, bool allowParentheses) {
  std::string out;
  for (char c : formula) {
    if (c == ' ' || c == '\t') continue;
    bool ok = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == '*' || c == '/' ||
              (allowParentheses && (c == '(' || c == ')'));
    if (!ok) return std::nullopt;
    out += c;
  }
  return out;
}

// Declared early because convertAmount calls it before its definition.
std::string capitalNumerals(double value);

bool isNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

// Works from left to right with "+" and "-" only. An operator applies the one before it, held in
// pending, so the last number is added after the loop. "5--3" first gives 5.00, then the second
// "-" flips pending back to "+", and the result is 8.00.
std::string simpleOf(const std::string& formula) {
  std::string result = "0";
  char pending = '+';
  std::string operand;
  bool operandSeen = false;
  auto apply = [&] {
    result = pending == '+' ? addV1(result, operand) : subV1(result, operand);
    operand.clear();
  };
  for (char c : formula) {
    if (c == '+' || c == '-') {
      if (!operandSeen) {
        // A sign after an operator (or at the start) belongs to the next number.
        if (c == '-') pending = pending == '+' ? '-' : '+';
        continue;
      }
      apply();
      pending = c;
      operandSeen = false;
    } else {
      operand += c;
      operandSeen = true;
    }
  }
  apply();
  return result;
}

// Replaces the leftmost product or quotient by its value until none is left, which gives "*" and
// "/" precedence. "2+3*4" becomes "2+12.00", and simpleOf returns 14.00. Since values are rounded
// on the way, "10/3*3" passes through "3.33*3" and gives 9.99.
std::optional<std::string> normalOf(std::string formula) {
  for (;;) {
    size_t at = formula.find_first_of("*/");
    if (at == std::string::npos) return simpleOf(formula);
    std::string before = formula.substr(0, at);
    std::string left = lastNumberWithString(before);
    size_t rightStart = at + 1;
    // A negative intermediate value may follow the operator: its sign belongs to the operand.
    std::string sign;
    if (rightStart < formula.size() && (formula[rightStart] == '-' || formula[rightStart] == '+')) {
      sign = formula[rightStart];
      ++rightStart;
    }
    std::string right = sign + firstNumberWithString(formula.substr(rightStart));
    std::optional<std::string> value = formula[at] == '*' ? mulV1(left, right) : divV1(left, right);
    if (!value) return std::nullopt;
    // Both positions come from operand lengths, so left and right must be exact copies of the text
    // around the operator. A sign before the left operand stays in the formula: "-2*3" becomes
    // "-6.00".
    size_t leftStart = at - left.size();
    size_t rightEnd = at + 1 + right.size();
    formula = formula.substr(0, leftStart) + *value + formula.substr(rightEnd);
  }
}

// A plain decimal number over the whole text (blanks around it allowed) that an amount can be:
// its integer part has no more digits than the largest double's. An exponent could otherwise
// make a few bytes stand for millions of digits, every one of which the formatter writes out.
bool isPlainDecimal(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return false;
  std::string s = text.substr(begin, end - begin + 1);
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  size_t digits = 0;
  // Power of ten of the first digit that is not zero, while reading the mantissa.
  std::optional<long long> leading;
  // Leading zeros do not count: in "0012" the 1 sets leading to 0 and the 2 raises it to 1, for a
  // number in the tens.
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    if (leading)
      ++*leading;
    else if (s[i] != '0')
      leading = 0;
    ++i, ++digits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    // Places after the point count down from -1, so "0.05" has leading -2.
    long long place = -1;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      if (!leading && s[i] != '0') leading = place;
      --place;
      ++i, ++digits;
    }
  }
  if (digits == 0) return false;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    size_t exponentDigits = 0;
    constexpr long long kHuge = 1'000'000'000'000LL;  // beyond any text's length: stop counting
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      // The cap keeps a long run of exponent digits from overflowing.
      exponent = std::min(exponent * 10 + (s[i] - '0'), kHuge);
      ++i, ++exponentDigits;
    }
    if (exponentDigits == 0) return false;
    if (negative) exponent = -exponent;
  }
  // Anything left over means the text is not a number. After that, "1e308" passes, "1e309" is
  // refused, and "0.01e310" passes because -2 + 310 is 308.
  if (i != s.size()) return false;
  // Zero is zero whatever its exponent; small values round away, which costs nothing.
  return !leading || *leading + exponent <= std::numeric_limits<double>::max_exponent10;
}

}  // namespace

std::string convertAmount(const std::optional<std::string>& amount) {
  if (!amount) return "零元整";
  double value = os::textDoubleValue(*amount);
  if (value == 0.0) return "零元整";
  // Infinity and NaN have no digits to spell, so they give "".
  if (!std::isfinite(value)) return "";
  if (value < 0) return "负" + capitalNumerals(-value);
  return capitalNumerals(value);
}

namespace {

// Expects a finite value that is not negative; convertAmount handles sign and zero first. Digits
// are read from the left, each followed by its unit, and a run of zeros inside a group shrinks to
// one 零: 1005 gives 壹仟零伍元整.
std::string capitalNumerals(double value) {
  std::string printed = twoDecimals(value);
  size_t point = printed.find('.');
  std::string integer = printed.substr(0, point);
  std::string fraction = printed.substr(point + 1);
  if (integer.size() > kUnitCount) return "";

  std::u32string out;
  bool zeroPending = false;
  for (size_t i = 0; i < integer.size(); ++i) {
    int digit = integer[i] - '0';
    std::u32string unit = kUnits[integer.size() - 1 - i];
    // These units close a group of digits and are written even when their own digit is zero, as in
    // 壹拾万 for 100000.
    bool major = unit == U"万" || unit == U"亿" || unit == U"元" || unit == U"兆";
    if (digit != 0) {
      out += kNumerals[digit];
      out += unit;
      zeroPending = false;
    } else if (major) {
      // Zeros at the end of a group are not spoken, so the 零 just added gives way to the unit:
      // 1200 ends in 贰佰元, not 贰佰零元.
      if (zeroPending && !out.empty()) out.pop_back();
      out += unit;
      // A group made up of zeros would leave its unit directly behind a larger one. That unit is
      // taken back, so 100000000 reads 壹亿元整 and not 壹亿万元整.
      if (unit == U"万") {
        if (out.size() >= 2 && out[out.size() - 2] == U'亿') out.pop_back();
        if (out.size() >= 2 && out[out.size() - 2] == U'兆') out.pop_back();
      } else if (unit == U"亿") {
        if (out.size() >= 2 && out[out.size() - 2] == U'兆') out.pop_back();
      }
      zeroPending = false;
    } else {
      if (!zeroPending) out += U'零';
      zeroPending = true;
    }
  }
  // The fraction has exactly two digits, as twoDecimals prints them. 整 is added only when both are
  // zero; 1.05 ends in 零角伍分.
  if (fraction == "00") {
    out += U'整';
  } else if (fraction[1] == '0') {
    out += kNumerals[fraction[0] - '0'];
    out += U'角';
  } else {
    out += kNumerals[fraction[0] - '0'];
    out += U'角';
    out += kNumerals[fraction[1] - '0'];
    out += U'分';
  }
  // Amounts below one have no integer numeral before 元, so 0.50 reads 伍角.
  if (!out.empty() && out.front() == U'元') out.erase(0, 1);
  return os::fromUtf32(out);
}

}  // namespace

// Halves round away from zero: "2.5" gives "3" and "-2.5" gives "-3".
std::string round(const std::string& text) {
  double rounded = std::round(os::textDoubleValue(text));
  if (rounded == 0) return "0";  // no "-0"
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
  return buffer;
}

// Groups the digits and keeps at most three decimals, without a currency sign: "1234567.5" gives
// "1,234,567.5". The formatter gets the decimal text itself, so no digits are lost in a double.
std::optional<std::string> formatCurrency(const std::string& number) {
  if (!isPlainDecimal(number)) return std::nullopt;
  // isPlainDecimal has refused blank text, so both searches find a character.
  std::string trimmed = number.substr(number.find_first_not_of(" \t\r\n"));
  trimmed = trimmed.substr(0, trimmed.find_last_not_of(" \t\r\n") + 1);
  UErrorCode status = U_ZERO_ERROR;
  auto formatted =
      icu::number::NumberFormatter::withLocale(icu::Locale("zh_CN"))
          .precision(icu::number::Precision::maxFraction(3))
          .formatDecimal(icu::StringPiece(trimmed.data(), static_cast<int32_t>(trimmed.size())),
                         status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString text = formatted.toString(status);
  if (U_FAILURE(status)) return std::nullopt;
  return icu_text::fromIcu(text);
}

std::string chineseNumString(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat spellOut(icu::URBNF_SPELLOUT, icu::Locale("zh"), status);
  if (U_FAILURE(status)) return "";
  icu::UnicodeString out;
  spellOut.format(static_cast<int32_t>(os::textIntValue(text)), out);
  return icu_text::fromIcu(out);
}

// A positive count given as text comes back exactly as written, surrounding blanks included. Zero,
// negative counts, null, arrays and objects give "0".
std::string getShowNumberFromCnt(const os::Value& value) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos || os::textIntegerValue(text) <= 0) return "0";
    return text;
  }
  if (value.is_number() || value.is_boolean()) {
    return os::integerValue(value) > 0 ? os::stringOr(value) : "0";
  }
  return "0";
}

// Rounding to two decimals hides binary remainders: "0.1" and "0.2" give "0.30".
std::string addV1(const std::string& v1, const std::string& v2) {
  return twoDecimals(os::textDoubleValue(v1) + os::textDoubleValue(v2));
}

std::string subV1(const std::string& v1, const std::string& v2) {
  return twoDecimals(os::textDoubleValue(v1) - os::textDoubleValue(v2));
}

std::string mulV1(const std::string& v1, const std::string& v2) {
  return twoDecimals(os::textDoubleValue(v1) * os::textDoubleValue(v2));
}

std::optional<std::string> divV1(const std::string& v1, const std::string& v2) {
  double divisor = os::textDoubleValue(v2);
  // Tested on the parsed value, so "0", "0.00" and "-0" all give nil.
  if (divisor == 0.0) return std::nullopt;
  return twoDecimals(os::textDoubleValue(v1) / divisor);
}

std::optional<std::string> calcSimpleFormula(const std::string& formula) {
  auto clean = cleanFormula(formula, false);
  // simpleOf knows only signs and would take "*" or "/" as part of a number, so they are refused
  // here.
  if (!clean || clean->find_first_of("*/") != std::string::npos) return std::nullopt;
  return simpleOf(*clean);
}

// Takes the digits and points at the end of the text, without a sign: "2+3.5" gives "3.5". It is
// "" when the text ends in another character.
std::string lastNumberWithString(const std::string& text) {
  size_t start = text.size();
  while (start > 0 && isNumberCharacter(text[start - 1])) --start;
  return text.substr(start);
}

std::string firstNumberWithString(const std::string& text) {
  size_t end = 0;
  while (end < text.size() && isNumberCharacter(text[end])) ++end;
  return text.substr(0, end);
}

std::optional<std::string> calcNormalFormula(const std::string& formula) {
  auto clean = cleanFormula(formula, false);
  if (!clean) return std::nullopt;
  return normalOf(*clean);
}

// The last "(" has no other "(" behind it, so the first ")" after it closes an innermost pair.
// "2*(3+(4-6))" becomes "2*(3+-2.00)", then "2*1.00", and gives 2.00.
std::optional<std::string> calcComplexFormulaString(const std::string& formula) {
  auto clean = cleanFormula(formula, true);
  if (!clean) return std::nullopt;
  std::string s = *clean;
  for (size_t open = s.rfind('('); open != std::string::npos; open = s.rfind('(')) {
    size_t close = s.find(')', open);
    if (close == std::string::npos) return std::nullopt;
    auto inner = normalOf(s.substr(open + 1, close - open - 1));
    if (!inner) return std::nullopt;
    s = s.substr(0, open) + *inner + s.substr(close + 1);
  }
  // Every "(" has taken its ")" by now, so one that remains was never opened.
  if (s.find(')') != std::string::npos) return std::nullopt;
  return normalOf(s);
}

}  // namespace PLString
