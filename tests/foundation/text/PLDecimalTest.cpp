/*
 * Checks a decimal type that keeps up to 38 digits exactly and answers "no value" when a result
 * does not fit. Texts go in through parse, which takes the whole text or nothing, or leading,
 * which takes the number at the front. Results are compared as printed text, so both the value and
 * its notation are fixed. The later tests cover arithmetic, division with a single rounding,
 * printing with fixed places and the way to and from JSON.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/text/PLDecimal.h"

namespace {

// Makes a missing value visible as "none", so tables can hold expected failures as plain text.
std::string shown(const std::optional<PLDecimal>& d) {
  return d ? d->toString() : "none";
}
// Takes the parsed value without a check, so the text must be one that strict parsing accepts.
PLDecimal dec(const char* text) {
  return *PLDecimal::parse(text);
}

}  // namespace

TEST(PLDecimal, ReadsTextsLeadingOrStrictly) {
  struct Case {
    const char* text;
    const char* leading;
    const char* strict;
  };
  const std::string big(38, '9');
  // leading skips blanks in front and gives 0 where no number starts, but "none" when a number is
  // there and out of range. Strict parsing refuses blanks and trailing text. Zeros at either end
  // do not use up digits: the long text ending in 12 is simply 12.
  const Case cases[] = {
      {"12.50", "12.5", "12.5"},
      {"", "0", "none"},
      {"abc", "0", "none"},
      {"  3.5元", "3.5", "none"},
      {" 7", "7", "none"},
      {"-0.05", "-0.05", "-0.05"},
      {"+4", "4", "4"},
      {".5", "0.5", "0.5"},
      {"5.", "5", "5"},
      {".", "0", "none"},
      {"-", "0", "none"},
      {"1.2.3", "1.2", "none"},
      {"1.5e3", "1500", "1500"},
      {"25E-2", "0.25", "0.25"},
      {"2e", "2", "none"},  // an exponent without digits is not read
      {"0e999999999", "0", "0"},
      {"1e39", "none", "none"},  // out of range: reported, never wrapped
      {"1e-39", "none", "none"},
      {"0000000000000000000000000000000000000000012", "12", "12"},
      {"1.000000000000000000000000000000000000000000", "1", "1"},
      {"inf", "0", "none"},
      {"nan", "0", "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown(PLDecimal::leading(c.text)), c.leading) << c.text;
    EXPECT_EQ(shown(PLDecimal::parse(c.text)), c.strict) << c.text;
  }
  EXPECT_EQ(shown(PLDecimal::parse(big)), big);
  // 39 digits, one more than fits.
  EXPECT_EQ(shown(PLDecimal::parse("1" + big)), "none");
  // The smallest step, 38 places after the point; 1e-39 in the table lies just beyond it.
  EXPECT_EQ(shown(PLDecimal::parse("0." + std::string(37, '0') + "1")),
            "0." + std::string(37, '0') + "1");
}

TEST(PLDecimal, ArithmeticIsExactAndReportsOverflow) {
  // The sums single or double precision get wrong.
  EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
  EXPECT_EQ(shown(dec("12345.67") * dec("3")), "37037.01");
  EXPECT_EQ(shown(dec("200000.01") - dec("0.01")), "200000");
  EXPECT_EQ(shown(dec("1.5") * dec("-2")), "-3");
  // The operators also work on optionals, so a chain of steps needs a single check at its end.
  EXPECT_EQ(shown(-std::optional<PLDecimal>(dec("2.5"))), "-2.5");
  const PLDecimal huge = dec(std::string(38, '9').c_str());
  // 38 nines plus 1 is 10^38, which has 39 digits.
  EXPECT_EQ(huge + dec("1"), std::nullopt);
  EXPECT_EQ(huge * dec("10"), std::nullopt);
  EXPECT_EQ(huge + dec("0.1"), std::nullopt);  // the point would need a 39th digit
  // The product needs more than 38 places. It is reported as missing and not rounded to zero.
  EXPECT_EQ(dec("0.0000000000000000001") * dec("0.00000000000000000001"), std::nullopt);
  EXPECT_EQ(std::nullopt + std::optional<PLDecimal>(dec("1")), std::nullopt);
  EXPECT_LT(dec("-1"), dec("0.5"));
  // Writing both numbers with one decimal place would need 39 digits, so the comparison must work
  // where a common scale does not fit.
  EXPECT_GT(huge, dec("0.5"));
  EXPECT_LT(-std::optional<PLDecimal>(huge), dec("-0.5"));
  // Equality is by value; trailing zeros make no difference.
  EXPECT_EQ(dec("2.50"), dec("2.5"));
  EXPECT_TRUE(dec("0.99").isBelowOne());
  EXPECT_TRUE(dec("-0.5").isBelowOne());
  EXPECT_FALSE(dec("1").isBelowOne());
}

TEST(PLDecimal, DivisionRoundsOnceHalfAwayFromZero) {
  struct Case {
    const char* dividend;
    const char* divisor;
    int places;
    const char* quotient;
  };
  // Ties move away from zero on both sides: 1/8 = 0.125 gives 0.13, and 5/-2 = -2.5 gives -3. A
  // tiny quotient rounds to 0 and is no failure, whereas a zero divisor, however written, and a
  // quotient beyond 38 digits give none.
  const Case cases[] = {
      {"7500", "100", 2, "75"},
      {"2", "3", 2, "0.67"},
      {"1", "3", 2, "0.33"},
      {"1.005", "1", 2, "1.01"},  // binary floating point gives 1.00
      {"-1.005", "1", 2, "-1.01"},
      {"1", "8", 2, "0.13"},
      {"930", "3", 2, "310"},
      {"5", "-2", 0, "-3"},
      {"1", "0", 2, "none"},
      {"1", "0.000", 2, "none"},
      {"0.0000000000000000000000000000000000001", "1000000000000000000000000000000000000", 2, "0"},
      {"99999999999999999999999999999999999999", "0.5", 0, "none"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shown(PLDecimal::divide(dec(c.dividend), dec(c.divisor), c.places)), c.quotient)
        << c.dividend << " / " << c.divisor;
  // A divisor too wide to bring to the dividend's places: the quotient, 0.6 of the last place,
  // still rounds up to one unit of it.
  const auto tiny = PLDecimal::divide(dec(("0.5" + std::string(37, '9')).c_str()),
                                      dec(("1" + std::string(36, '0') + "1").c_str()), 37);
  EXPECT_EQ(shown(tiny), "0." + std::string(36, '0') + "1");
}

TEST(PLDecimal, PrintsWithGivenPlacesAndAsJSON) {
  // Short values are padded to two places and longer ones rounded, with the carry running through:
  // 99.995 becomes 100.00. A negative value that rounds to zero loses its sign.
  const std::pair<const char*, const char*> twoPlaces[] = {
      {"0", "0.00"},        {"250", "250.00"},
      {"1.005", "1.01"},    {"2.675", "2.68"},
      {"-0.004", "0.00"},   {"-2.5", "-2.50"},
      {"0.1", "0.10"},      {"12345.675", "12345.68"},
      {"99.995", "100.00"}, {"200000.01", "200000.01"},
  };
  for (const auto& [text, expected] : twoPlaces) EXPECT_EQ(dec(text).toString(2), expected) << text;
  // Zero places print no decimal point.
  EXPECT_EQ(dec("2.5").toString(0), "3");
  EXPECT_EQ(dec("2.345").rounded(2), dec("2.35"));

  // The last entry is 2^64 - 1, the largest unsigned 64-bit integer, and must not pass through a
  // double on its way out.
  const std::pair<const char*, const char*> json[] = {
      {"12345.67", "12345.67"}, {"250", "250"}, {"250.00", "250"},
      {"-0.1", "-0.1"},         {"0", "0"},     {"18446744073709551615", "18446744073709551615"},
  };
  for (const auto& [text, expected] : json) {
    auto value = dec(text).toJSON();
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(value->dump(), expected) << text;
    // Whatever is written has to read back as the same decimal.
    EXPECT_EQ(PLDecimal::fromJSON(*value), dec(text)) << text;
  }
  // Whole values become JSON integers, so 250 is not written as 250.0.
  EXPECT_TRUE(dec("250").toJSON()->is_number_integer());
  // More digits than a JSON number of ours keeps: not written rather than changed.
  EXPECT_EQ(dec("99999999999999999999").toJSON(), std::nullopt);
  EXPECT_EQ(dec("0.12345678901234567890").toJSON(), std::nullopt);
  // A JSON number reads as written, not as the binary value it is stored in.
  EXPECT_EQ(shown(PLDecimal::fromJSON(os::Value(12345.67))), "12345.67");
  EXPECT_EQ(shown(PLDecimal::fromJSON(os::Value(0.1))), "0.1");
  EXPECT_EQ(shown(PLDecimal::fromJSON(os::Value(18446744073709551615u))), "18446744073709551615");
  // Text inside JSON is read strictly, so "3.5x" gives none where leading would give 3.5. Booleans
  // are not taken as 0 or 1.
  EXPECT_EQ(shown(PLDecimal::fromJSON(os::Value("3.5"))), "3.5");
  EXPECT_EQ(shown(PLDecimal::fromJSON(os::Value("3.5x"))), "none");
  EXPECT_EQ(shown(PLDecimal::fromJSON(os::Value(true))), "none");
  EXPECT_EQ(shown(PLDecimal::fromJSON(os::Value(1e300))), "none");
}
