/*
 * Builds, reads and converts Value, the JSON-like variant that carries loosely typed data. Binary
 * data uses the variant's own binary type, while a date is an object with the single key "$date".
 * The conversion functions do not fail on a wrong type: they fall back to nullopt, zero, false or
 * the caller's fallback. member gives a shared null for an absent key, so a lookup can be passed
 * straight to a conversion.
 */
#include "platform/os/Value.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace os {

namespace {
const Value& nullValue() {
  static const Value null;
  return null;
}
std::string lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which bytes above 0x7F can be as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
}  // namespace

Value makeData(const Data& bytes) { return Value::binary(bytes); }
Value makeData(const std::string& bytes) { return Value::binary(Data(bytes.begin(), bytes.end())); }
bool isData(const Value& v) { return v.is_binary(); }
Data dataOf(const Value& v) {
  if (!v.is_binary()) return {};
  const auto& b = v.get_binary();
  return Data(b.begin(), b.end());
}

Value makeDate(double secondsSince1970) {
  Value v = Value::object();
  v["$date"] = secondsSince1970;
  return v;
}
bool isDate(const Value& v) {
  // The size test keeps a larger dictionary that happens to hold "$date" from passing as a date.
  // contains must come before the lookup, because operator[] on a const object requires the key to
  // exist.
  return v.is_object() && v.size() == 1 && v.contains("$date") && v["$date"].is_number();
}
double dateOf(const Value& v) { return isDate(v) ? v["$date"].get<double>() : 0.0; }

namespace {
// True when arrays and objects in `text` nest deeper than `limit`. Strings are skipped, so
// brackets inside them do not count; malformed text is left to the parser to refuse.
bool nestsDeeperThan(const std::string& text, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so an escaped quote does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, "[[1]]" passes and the third bracket of "[[[" returns at once. The
      // depth > 0 test below keeps a stray closing bracket from wrapping the unsigned counter.
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}
}  // namespace

std::optional<Value> parseJSON(const std::string& text) {
  if (nestsDeeperThan(text, kMaxNestingDepth)) return std::nullopt;
  // With exceptions turned off, a syntax error comes back as a discarded value. The text "null" is
  // valid and gives a null Value, not nullopt.
  Value v = Value::parse(text, nullptr, false);
  if (v.is_discarded()) return std::nullopt;
  return v;
}

std::string toJSON(const Value& v, bool pretty) {
  // An indent of -1 gives compact output on one line. The replace handler writes U+FFFD for
  // invalid UTF-8 in strings, where the default handler would throw.
  return v.dump(pretty ? 2 : -1, ' ', false, Value::error_handler_t::replace);
}

std::optional<std::string> stringValue(const Value& v) {
  if (v.is_string()) return v.get<std::string>();
  // Unsigned first: is_number_integer() holds for unsigned numbers too.
  if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_number_float()) {
    double d = v.get<double>();
    char buf[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3", and 3.0 as "3".
    snprintf(buf, sizeof buf, "%.15g", d);
    return std::string(buf);
  }
  if (v.is_boolean()) return std::string(v.get<bool>() ? "1" : "0");
  return std::nullopt;
}

std::string stringOr(const Value& v, const std::string& fallback) {
  auto s = stringValue(v);
  return s ? *s : fallback;
}

std::int64_t clampedInteger(double d) {
  if (std::isnan(d)) return 0;
  // The literal rounds to 2^63 as a double, one more than the largest int64, so the test must be
  // >= to keep that value from the cast, where it would be undefined. In range, the cast drops the
  // fraction: -2.9 gives -2.
  if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

std::int64_t integerValue(const Value& v) {
  // Unsigned first: is_number_integer() holds for unsigned numbers too.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) return clampedInteger(v.get<double>());
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  // Reads the leading number and ignores the rest: "12abc" gives 12, "abc" gives 0, and "1e3"
  // gives 1, where doubleValue gives 1000.
  if (v.is_string()) return std::strtoll(v.get_ref<const std::string&>().c_str(), nullptr, 10);
  return 0;
}

double doubleValue(const Value& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
  if (v.is_string()) return std::strtod(v.get_ref<const std::string&>().c_str(), nullptr);
  return 0.0;
}

bool boolValue(const Value& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0.0;
  if (v.is_string()) {
    std::string s = lower(v.get<std::string>());
    // Text counts by its leading whole number, so "0.5" is false although the number 0.5 is true.
    return s == "yes" || s == "true" || (std::strtoll(s.c_str(), nullptr, 10) != 0);
  }
  return false;
}

// The reference points into object, so it must not outlive it or be kept across changes to it. A
// missing key and a stored null look the same to the caller.
const Value& member(const Value& object, const std::string& key) {
  if (!object.is_object()) return nullValue();
  auto it = object.find(key);
  return it == object.end() ? nullValue() : *it;
}

}  // namespace os
