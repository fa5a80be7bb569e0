#include "foundation/text/PLDecimal.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

using Int = __int128;

// 10^n for n in 0...38; every coefficient stays at most kLimit in magnitude.
Int pow10(int n) {
  Int p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}
const Int kLimit = pow10(PLDecimal::kMaxDigits) - 1;

Int magnitude(Int v) {
  return v < 0 ? -v : v;
}

// v × 10^n when it stays within the limit.
std::optional<Int> scaleUp(Int v, int n) {
  if (n < 0) return std::nullopt;
  for (int i = 0; i < n; ++i) {
    if (magnitude(v) > kLimit / 10) return std::nullopt;
    v *= 10;
  }
  return v;
}

// numerator ÷ denominator (denominator > 0) to the nearest integer, halves away from zero.
Int roundedQuotient(Int numerator, Int denominator) {
  Int q = numerator / denominator;
  const Int r = magnitude(numerator % denominator);
  if (r >= denominator - r) q += numerator < 0 ? -1 : 1;
  return q;
}

bool isBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

struct Scan {
  bool found = false;  // a number was read
  size_t end = 0;      // where reading stopped
  bool negative = false;
  std::string digits;      // mantissa digits, point removed
  long long exponent = 0;  // power of ten applied to `digits`
};

// Reads a number at `at`: sign, digits with one optional point (at least one digit), optional
// exponent taken only when digits follow it.
Scan scanNumber(std::string_view text, size_t at) {
  Scan s;
  size_t i = at;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    s.negative = text[i] == '-';
    ++i;
  }
  long long fraction = 0;
  bool point = false;
  size_t mantissaDigits = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      ++mantissaDigits;
      // Leading zeros carry nothing; skipping them keeps long zero runs cheap.
      if (!(c == '0' && s.digits.empty())) s.digits.push_back(c);
      if (point) ++fraction;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return s;
  s.found = true;
  s.end = i;
  s.exponent = -fraction;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    if (j < text.size() && isDigit(text[j])) {
      long long e = 0;
      for (; j < text.size() && isDigit(text[j]); ++j) {
        // Far beyond any range: the value is out of range (or 0) either way.
        if (e < 1000000) e = e * 10 + (text[j] - '0');
      }
      s.exponent += negativeExponent ? -e : e;
      s.end = j;
    }
  }
  return s;
}

}  // namespace

PLDecimal::PLDecimal(std::int64_t whole) : coefficient_(whole), places_(0) {}

std::optional<PLDecimal> PLDecimal::make(Int coefficient, int places, int zeros) {
  if (zeros > 0) {
    auto up = scaleUp(coefficient, zeros);
    if (!up) return std::nullopt;
    coefficient = *up;
  }
  if (coefficient == 0) return PLDecimal();
  while (places > 0 && coefficient % 10 == 0) {
    coefficient /= 10;
    --places;
  }
  if (places < 0) {
    auto up = scaleUp(coefficient, -places);
    if (!up) return std::nullopt;
    coefficient = *up;
    places = 0;
  }
  if (places > kMaxPlaces || magnitude(coefficient) > kLimit) return std::nullopt;
  return PLDecimal(coefficient, places);
}

std::optional<PLDecimal> PLDecimal::fromDigits(bool negative, std::string digits,
                                               long long exponent) {
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  if (digits.empty()) return PLDecimal();
  const long long length = static_cast<long long>(digits.size());
  // More digits than a value holds, whole digits beyond the limit, or places beyond it.
  if (length > kMaxDigits || length + exponent > kMaxDigits || -exponent > kMaxPlaces)
    return std::nullopt;
  Int coefficient = 0;
  for (char c : digits) coefficient = coefficient * 10 + (c - '0');
  if (negative) coefficient = -coefficient;
  return make(coefficient, exponent < 0 ? static_cast<int>(-exponent) : 0,
              exponent > 0 ? static_cast<int>(exponent) : 0);
}

std::optional<PLDecimal> PLDecimal::parse(std::string_view text) {
  // The fast path every other reader ends in: plain digits with an optional sign and point.
  bool plain = !text.empty();
  bool point = false;
  size_t digitCount = 0;
  for (size_t i = 0; i < text.size() && plain; ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      ++digitCount;
    } else if (c == '.' && !point) {
      point = true;
    } else if (!(i == 0 && (c == '-' || c == '+'))) {
      plain = false;
    }
  }
  if (plain && digitCount > 0 && digitCount <= static_cast<size_t>(kMaxDigits)) {
    Int coefficient = 0;
    int places = 0;
    bool afterPoint = false;
    for (char c : text) {
      if (c == '.') {
        afterPoint = true;
      } else if (isDigit(c)) {
        coefficient = coefficient * 10 + (c - '0');
        if (afterPoint) ++places;
      }
    }
    if (text[0] == '-') coefficient = -coefficient;
    return make(coefficient, places);
  }
  const Scan s = scanNumber(text, 0);
  if (!s.found || s.end != text.size()) return std::nullopt;
  return fromDigits(s.negative, s.digits, s.exponent);
}

std::optional<PLDecimal> PLDecimal::leading(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  const Scan s = scanNumber(text, at);
  if (!s.found) return PLDecimal();
  return fromDigits(s.negative, s.digits, s.exponent);
}

std::optional<PLDecimal> PLDecimal::fromJSON(const os::Value& value) {
  if (value.is_number_unsigned()) return parse(std::to_string(value.get<std::uint64_t>()));
  if (value.is_number_integer()) return PLDecimal(value.get<std::int64_t>());
  if (value.is_number_float()) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
    if (result.ec != std::errc()) return std::nullopt;
    return parse(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
  }
  if (value.is_string()) return parse(value.get_ref<const std::string&>());
  return std::nullopt;
}

std::string PLDecimal::toString() const {
  Int m = magnitude(coefficient_);
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m > 0);
  while (digits.size() <= static_cast<size_t>(places_)) digits.push_back('0');
  std::reverse(digits.begin(), digits.end());
  if (places_ > 0) digits.insert(digits.size() - static_cast<size_t>(places_), ".");
  return coefficient_ < 0 ? "-" + digits : digits;
}

std::string PLDecimal::toString(int places) const {
  places = std::clamp(places, 0, kMaxPlaces);
  std::string text;
  if (places >= places_) {
    text = toString();
  } else {
    // Rounded in a wider range than a value holds, so even the largest value prints.
    const Int q = roundedQuotient(coefficient_, pow10(places_ - places));
    text = PLDecimal(q, 0).toString();
    if (places > 0) {
      const bool negative = text[0] == '-';
      std::string digits = negative ? text.substr(1) : text;
      while (digits.size() <= static_cast<size_t>(places)) digits.insert(0, "0");
      digits.insert(digits.size() - static_cast<size_t>(places), ".");
      text = negative ? "-" + digits : digits;
    }
  }
  const size_t point = text.find('.');
  const int have = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  if (places > 0 && point == std::string::npos) text += ".";
  text.append(static_cast<size_t>(places - have), '0');
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::optional<os::Value> PLDecimal::toJSON() const {
  if (places_ == 0 && coefficient_ >= std::numeric_limits<std::int64_t>::min() &&
      coefficient_ <= std::numeric_limits<std::int64_t>::max())
    return os::Value(static_cast<std::int64_t>(coefficient_));
  if (places_ == 0 && coefficient_ > 0 && coefficient_ <= std::numeric_limits<std::uint64_t>::max())
    return os::Value(static_cast<std::uint64_t>(coefficient_));
  // A JSON value holds other numbers as doubles; keep only those whose shortest text is ours.
  const std::string text = toString();
  double d = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), d);
  if (result.ec != std::errc()) return std::nullopt;
  os::Value value(d);
  if (fromJSON(value) != *this) return std::nullopt;
  return value;
}

std::optional<PLDecimal> PLDecimal::rounded(int places) const {
  if (places < 0 || places > kMaxPlaces) return std::nullopt;
  if (places >= places_) return *this;
  return make(roundedQuotient(coefficient_, pow10(places_ - places)), places);
}

std::optional<PLDecimal> PLDecimal::divide(const PLDecimal& dividend, const PLDecimal& divisor,
                                           int places) {
  if (divisor.isZero() || places < 0 || places > kMaxPlaces) return std::nullopt;
  // dividend ÷ divisor × 10^places = a × 10^(divisor places + places − dividend places) ÷ b.
  Int numerator = dividend.coefficient_;
  Int denominator = divisor.coefficient_;
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const int shift = divisor.places_ + places - dividend.places_;
  if (shift >= 0) {
    auto up = scaleUp(numerator, shift);
    if (!up) return std::nullopt;
    numerator = *up;
  } else {
    auto up = scaleUp(denominator, -shift);
    if (!up) {
      // The widened divisor passes every dividend, so the quotient is below one unit of the last
      // place: it rounds to that unit when the dividend is at least half the divisor, else to 0.
      const auto tenth = scaleUp(denominator, -shift - 1);
      if (!tenth || magnitude(numerator) / 5 < *tenth) return PLDecimal();
      return make(numerator < 0 ? -1 : 1, places);
    }
    denominator = *up;
  }
  return make(roundedQuotient(numerator, denominator), places);
}

bool PLDecimal::isBelowOne() const {
  return magnitude(coefficient_) < pow10(places_);
}

std::strong_ordering operator<=>(const PLDecimal& a, const PLDecimal& b) {
  const auto difference = a - b;
  if (difference) {
    if (difference->isZero()) return std::strong_ordering::equal;
    return difference->isNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  // Too far apart to subtract: signs decide, then the wider whole part.
  if (a.isNegative() != b.isNegative())
    return a.isNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
  const bool aBigger = a.places_ < b.places_;
  if (a.isNegative()) return aBigger ? std::strong_ordering::less : std::strong_ordering::greater;
  return aBigger ? std::strong_ordering::greater : std::strong_ordering::less;
}

std::optional<PLDecimal> operator+(const std::optional<PLDecimal>& a,
                                   const std::optional<PLDecimal>& b) {
  if (!a || !b) return std::nullopt;
  const int places = std::max(a->places_, b->places_);
  const auto x = scaleUp(a->coefficient_, places - a->places_);
  const auto y = scaleUp(b->coefficient_, places - b->places_);
  if (!x || !y) return std::nullopt;
  // Each term is within 10^38, so the sum fits the 128-bit integer before the range check.
  return PLDecimal::make(*x + *y, places);
}

std::optional<PLDecimal> operator-(const std::optional<PLDecimal>& a) {
  if (!a) return std::nullopt;
  return PLDecimal(-a->coefficient_, a->places_);
}

std::optional<PLDecimal> operator-(const std::optional<PLDecimal>& a,
                                   const std::optional<PLDecimal>& b) {
  return a + (-b);
}

std::optional<PLDecimal> operator*(const std::optional<PLDecimal>& a,
                                   const std::optional<PLDecimal>& b) {
  if (!a || !b) return std::nullopt;
  if (a->isZero() || b->isZero()) return PLDecimal();
  const Int x = magnitude(a->coefficient_);
  const Int y = magnitude(b->coefficient_);
  if (x > kLimit / y) return std::nullopt;
  const Int product = a->coefficient_ * b->coefficient_;
  const int places = a->places_ + b->places_;
  return PLDecimal::make(product, places);
}
