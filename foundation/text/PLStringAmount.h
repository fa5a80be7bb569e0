#pragma once
// Amounts and counts in text: capital numerals, rounding, locale formatting, spell-out and a
// small formula evaluator. Numeric texts read as C numbers do (leading blanks, sign, digits,
// fraction; reading stops at the first character that does not fit; no number reads 0) and are
// computed in double precision. Callable from any thread.
#include <optional>
#include <string>

#include "platform/os/Value.h"

namespace PLString {

// The amount in Chinese capital numerals ("壹仟零壹元伍角"); "零元整" for nil and zero. A negative
// amount is "负" and its absolute value; more than 29 integer digits gives "".
std::string convertAmount(const std::optional<std::string>& amount);
// Rounded to a whole number, halves away from zero ("2.5" gives "3", "-2.5" gives "-3").
std::string round(const std::string& text);
// The number in the locale's decimal style (group separators, at most three fraction digits);
// nil when the text is not a plain decimal number.
std::optional<std::string> formatCurrency(const std::string& number);
// The integer value (32-bit) spelled out in Chinese words ("12" gives "十二").
std::string chineseNumString(const std::string& text);
// "0" for nil, null, blank texts and values of 0 or less; otherwise the value's text.
std::string getShowNumberFromCnt(const os::Value& value);

// The sum, difference, product and quotient with two decimals ("%.2f"). The quotient is nil when
// the divisor reads as 0.
std::string addV1(const std::string& v1, const std::string& v2);
std::string subV1(const std::string& v1, const std::string& v2);
std::string mulV1(const std::string& v1, const std::string& v2);
std::optional<std::string> divV1(const std::string& v1, const std::string& v2);

// Numbers joined by "+" and "-", evaluated left to right with two-decimal steps. A sign right
// after an operator belongs to the number that follows ("3--2" is 5.00).
std::optional<std::string> calcSimpleFormula(const std::string& formula);
// The trailing / leading run of characters that are 0-9 or ".".
std::string lastNumberWithString(const std::string& text);
std::string firstNumberWithString(const std::string& text);
// "*" and "/" first, left to right, then "+" and "-" ("8/2*2" is 8.00).
std::optional<std::string> calcNormalFormula(const std::string& formula);
// Innermost parentheses first ("(1+2)*3" is 9.00).
std::optional<std::string> calcComplexFormulaString(const std::string& formula);
// The formula operations answer nil for a division by zero, unbalanced parentheses and
// characters other than digits, ".", the operators, parentheses (complex only) and blanks.

}  // namespace PLString
