/*
 * Checks the helpers that turn amounts given as text into capital numerals, grouped currency,
 * counts for display and results of typed formulas. They differ in how they treat bad text: some
 * read the number at the front or fall back to zero, others return no value, and the tables fix
 * which does which. Expected values are exact strings, so padding, signs and separators are part
 * of the contract.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "foundation/text/PLStringAmount.h"

using namespace PLString;

TEST(PLStringAmount, CapitalNumerals) {
  // A missing amount reads as zero and text after the number is ignored. A run of zeros between
  // digits gives a single 零, as in 1001.5 or 100010000. 整 closes amounts without 角 or 分, and 零角
  // fills the gap when there are 分 alone. An amount too long for the units gives an empty string.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "零元整"},
      {"0", "零元整"},
      {"0.00", "零元整"},
      {"0.001", "整"},  // prints as 0.00 but is not zero
      {"100", "壹佰元整"},
      {"1001.5", "壹仟零壹元伍角"},
      {"100000", "壹拾万元整"},
      {"100000000", "壹亿元整"},
      {"1000000000000", "壹兆元整"},
      {"100010000", "壹亿零壹万元整"},
      {"10010", "壹万零壹拾元整"},
      {"0.5", "伍角"},
      {"0.50", "伍角"},
      {"0.05", "零角伍分"},
      {"12.05", "壹拾贰元零角伍分"},
      {"3.5abc", "叁元伍角"},
      {"200000.01", "贰拾万元零角壹分"},  // single precision would give 贰分
      {"-5", "负伍元整"},
      {"1" + std::string(30, '0'), ""},  // 31 integer digits: no units left
  };
  for (const auto& [amount, expected] : cases)
    EXPECT_EQ(convertAmount(amount), expected) << amount.value_or("nil");
  // In 100000000 the group of ten-thousands is empty and must not leave its 万 behind the 亿.
  EXPECT_EQ(convertAmount("100000000").find("亿万"), std::string::npos);
}

TEST(PLStringAmount, RoundingAndFormatting) {
  // Halves move away from zero, -0.4 becomes "0" without a sign, and text is read from the front,
  // so "12abc" gives 12.
  const std::pair<const char*, const char*> rounds[] = {
      {"2.5", "3"},  {"-2.5", "-3"}, {"0.5", "1"},    {"1.49", "1"},
      {"-0.4", "0"}, {"abc", "0"},   {"12abc", "12"},
  };
  for (const auto& [text, expected] : rounds) EXPECT_EQ(PLString::round(text), expected) << text;

  // At most three decimals are kept and none are padded. The text must be a number as a whole, and
  // "1,000" is refused, so formatted output cannot be fed in again.
  const std::pair<const char*, std::optional<std::string>> currencies[] = {
      {"1234567.8915", "1,234,567.892"},
      {"1000", "1,000"},
      {"-1234.5", "-1,234.5"},
      {"0.1", "0.1"},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"", std::nullopt},
      {"1,000", std::nullopt},
  };
  for (const auto& [text, expected] : currencies) EXPECT_EQ(formatCurrency(text), expected) << text;

  EXPECT_EQ(chineseNumString("12"), "十二");
  EXPECT_EQ(chineseNumString("-10000"), "负一万");
  EXPECT_EQ(chineseNumString("abc"), "〇");
  // A value beyond 32 bits stops at the largest one, 2147483647, and does not wrap to a negative
  // number.
  EXPECT_EQ(chineseNumString("3000000000"), chineseNumString("2147483647"));  // 32-bit value
}

// An exponent that would write out more integer digits than the largest double has is no amount;
// one within that range, or one that only shrinks the value, is formatted as before.
TEST(PLStringAmount, AnExponentBeyondAnyAmountIsNotANumber) {
  // The largest double has 309 integer digits. The limit looks at the resulting value and not at
  // the exponent alone: 0.001e+311 is 1e308 and passes, while 0.001e+312 is 1e309 and does not.
  // Zero passes with a huge exponent.
  const std::pair<const char*, std::optional<std::string>> currencies[] = {
      {"25479e+333333789", std::nullopt},
      {"1e+100000000", std::nullopt},
      {"-1e+100000000", std::nullopt},
      {"1e309", std::nullopt},
      {"0.001e+312", std::nullopt},
      {"1e99999999999999999999999999", std::nullopt},
      {"1.5e3", "1500"},
      {"0.001e+311", "1" + std::string(308, '0')},
      {"0e+100000000", "0"},
      {"1e-100000000", "0"},
      {"12345e-2", "123.45"},
  };
  // Compared without group separators, so that the longest accepted value reads plainly.
  for (const auto& [text, expected] : currencies) {
    auto formatted = formatCurrency(text);
    if (formatted) std::erase(*formatted, ',');
    EXPECT_EQ(formatted, expected) << text;
  }
}

TEST(PLStringAmount, ShownCounts) {
  // Anything not above zero shows as "0", and 0.4 does too, since its whole part is 0. Accepted
  // text is returned untouched, including its blank or trailing letters. As a JSON number the
  // 20-digit value shows 14 significant digits; as text it keeps them all.
  const std::pair<os::Value, const char*> cases[] = {
      {os::Value(), "0"},
      {"   ", "0"},
      {"\t", "0"},
      {"0", "0"},
      {"-3", "0"},
      {"12", "12"},
      {" 7", " 7"},
      {"5abc", "5abc"},
      {5, "5"},
      {0, "0"},
      {2.7, "2.7"},
      {0.4, "0"},
      {os::Value::array(), "0"},
      // Out-of-range numbers from a reply are compared clamped, never cast.
      {os::Value::parse("51234512345601012363"), "5.1234512345601e+19"},
      {"51234512345601012363", "51234512345601012363"},
      {1e300, "1e+300"},
      {-1e300, "0"},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(getShowNumberFromCnt(value), expected) << value.dump();
}

TEST(PLStringAmount, TwoDecimalArithmetic) {
  EXPECT_EQ(addV1("200000.01", "0"), "200000.01");
  // 16777216 is 2^24, beyond which single precision skips whole numbers, so the added cent would
  // be lost there.
  EXPECT_EQ(addV1("16777216.01", "0.01"), "16777216.02");
  EXPECT_EQ(subV1("0.3", "0.1"), "0.20");
  EXPECT_EQ(mulV1("1.5", "3"), "4.50");
  EXPECT_EQ(divV1("1", "3"), "0.33");
  EXPECT_EQ(divV1("1", "0"), std::nullopt);
  // "abc" reads as 0, so this is a division by zero as well.
  EXPECT_EQ(divV1("1", "abc"), std::nullopt);
  // These two take an unsigned number touching the end or the start of the text; an operator or
  // sign in that place gives an empty string.
  EXPECT_EQ(lastNumberWithString("a+12.5"), "12.5");
  EXPECT_EQ(lastNumberWithString("12+"), "");
  EXPECT_EQ(firstNumberWithString("3.25*4"), "3.25");
  EXPECT_EQ(firstNumberWithString("-3"), "");
}

TEST(PLStringAmount, Formulas) {
  using Op = std::optional<std::string> (*)(const std::string&);
  // The function pointer lets one table drive the three evaluators, which share a signature.
  struct Case {
    Op op;
    const char* formula;
    std::optional<std::string> expected;
  };
  // The simple form knows plus and minus, with a sign allowed after an operator: 3--2 is 3 - (-2)
  // = 5. The normal form adds * and / with their precedence but refuses brackets. The complex form
  // resolves brackets and ignores blanks: ((1+2)*(3+4))/7 is 3 * 7 = 21, then 21 / 7 = 3.00. A
  // bracket may yield a negative operand, as in 2*(0-3). Unknown signs, unmatched brackets and
  // division by zero give no value.
  const Case cases[] = {
      {calcSimpleFormula, "1+2-3", "0.00"},
      {calcSimpleFormula, "-5+2", "-3.00"},
      {calcSimpleFormula, "", "0.00"},
      {calcSimpleFormula, "1.5+2.25", "3.75"},
      {calcSimpleFormula, "3--2", "5.00"},
      {calcSimpleFormula, "1*2", std::nullopt},
      {calcSimpleFormula, "1+a", std::nullopt},
      {calcNormalFormula, "8/2*2", "8.00"},  // left to right
      {calcNormalFormula, "2+3*4", "14.00"},
      {calcNormalFormula, "10-2*3", "4.00"},
      {calcNormalFormula, "2*3*4", "24.00"},
      {calcNormalFormula, "6/4", "1.50"},
      {calcNormalFormula, "1+2", "3.00"},
      {calcNormalFormula, "1/0", std::nullopt},
      {calcNormalFormula, "1+2/0*3", std::nullopt},
      {calcNormalFormula, "(1+2)*3", std::nullopt},
      {calcComplexFormulaString, "(1+2)*3", "9.00"},
      {calcComplexFormulaString, "(8/2)*2", "8.00"},
      {calcComplexFormulaString, "((1+2)*(3+4))/7", "3.00"},
      {calcComplexFormulaString, "2*(0-3)", "-6.00"},  // a negative value after "*"
      {calcComplexFormulaString, "5-(0-3)", "8.00"},
      {calcComplexFormulaString, "(0-6)/(0-2)", "3.00"},
      {calcComplexFormulaString, " 1 + 2 ", "3.00"},
      {calcComplexFormulaString, "200000.01+0", "200000.01"},
      {calcComplexFormulaString, "(1+2", std::nullopt},
      {calcComplexFormulaString, "1+2)", std::nullopt},
      {calcComplexFormulaString, "10/(5-5)", std::nullopt},
      {calcComplexFormulaString, "2^3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(c.op(c.formula), c.expected) << c.formula;
}
