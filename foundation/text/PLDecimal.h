#pragma once
// An exact decimal number for money and quantities: a signed coefficient of at most 38 digits and
// at most 38 places after the point. Sums, differences and products are exact; a quotient is
// rounded once, to the places asked for, halves away from zero. Anything that does not fit is
// reported as nullopt, never wrapped or rounded away. No binary floating point is used in the
// arithmetic. Values are plain and callable from any thread.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/Value.h"

class PLDecimal {
 public:
  static constexpr int kMaxDigits = 38;
  static constexpr int kMaxPlaces = 38;

  PLDecimal() = default;
  explicit PLDecimal(std::int64_t whole);

  // The text's leading number as amounts are read on screens: leading blanks, a sign, digits with
  // one optional point, an optional exponent ("1.5e3"); reading stops at the first character that
  // does not fit, and a text without a leading number reads 0. Nullopt only when the number is
  // out of range.
  static std::optional<PLDecimal> leading(std::string_view text);
  // The whole text as a number (no blanks around it); nullopt when it is not one or is out of
  // range.
  static std::optional<PLDecimal> parse(std::string_view text);
  // A JSON number (a floating one through its shortest round-trip text, so 12345.67 reads as
  // written) or a text read strictly; nullopt for anything else.
  static std::optional<PLDecimal> fromJSON(const os::Value& value);

  // The shortest exact text: no exponent, no trailing zeros ("15", "2.5", "-0.01").
  std::string toString() const;
  // Rounded to `places` places, halves away from zero, always with that many places ("0.00").
  // A value that rounds to zero prints without a sign.
  std::string toString(int places) const;
  // A JSON number with the value's own digits: an integer when it is whole; nullopt when the
  // number cannot travel as a JSON number without changing.
  std::optional<os::Value> toJSON() const;

  // Rounded to `places` (0 to kMaxPlaces) places, halves away from zero.
  std::optional<PLDecimal> rounded(int places) const;
  // The quotient rounded once to `places` places, halves away from zero; nullopt for a zero
  // divisor or a result out of range (also when the dividend widened to those places would pass
  // 38 digits).
  static std::optional<PLDecimal> divide(const PLDecimal& dividend, const PLDecimal& divisor,
                                         int places);

  bool isZero() const { return coefficient_ == 0; }
  bool isNegative() const { return coefficient_ < 0; }
  // The whole part is 0: the value lies strictly between -1 and 1.
  bool isBelowOne() const;
  bool isWhole() const { return places_ == 0; }
  // Places after the point in toString().
  int places() const { return places_; }

  friend bool operator==(const PLDecimal& a, const PLDecimal& b) {
    return a.coefficient_ == b.coefficient_ && a.places_ == b.places_;
  }
  friend std::strong_ordering operator<=>(const PLDecimal& a, const PLDecimal& b);

 private:
  using Int = __int128;
  PLDecimal(Int coefficient, int places) : coefficient_(coefficient), places_(places) {}
  // coefficient × 10^zeros with `places` places, trailing zeros of the fraction stripped; nullopt
  // when the result does not fit.
  static std::optional<PLDecimal> make(Int coefficient, int places, int zeros = 0);
  // The mantissa digits (no point) × 10^exponent.
  static std::optional<PLDecimal> fromDigits(bool negative, std::string digits, long long exponent);
  friend std::optional<PLDecimal> operator+(const std::optional<PLDecimal>& a,
                                            const std::optional<PLDecimal>& b);
  friend std::optional<PLDecimal> operator*(const std::optional<PLDecimal>& a,
                                            const std::optional<PLDecimal>& b);
  friend std::optional<PLDecimal> operator-(const std::optional<PLDecimal>& a);

  // Always normalised: no trailing zero after the point, so equal values compare equal.
  Int coefficient_ = 0;
  int places_ = 0;
};

// Exact arithmetic; nullopt in, or a result out of range, gives nullopt.
std::optional<PLDecimal> operator+(const std::optional<PLDecimal>& a,
                                   const std::optional<PLDecimal>& b);
std::optional<PLDecimal> operator-(const std::optional<PLDecimal>& a,
                                   const std::optional<PLDecimal>& b);
std::optional<PLDecimal> operator*(const std::optional<PLDecimal>& a,
                                   const std::optional<PLDecimal>& b);
std::optional<PLDecimal> operator-(const std::optional<PLDecimal>& a);
