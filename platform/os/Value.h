#pragma once
// The one value type for JSON, property lists, user defaults and notification objects.
// Member order is kept; integers, doubles and bools stay apart. Binary data uses the binary
// kind; a date is an object holding only the member "$date" (seconds since 1970).
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace os {

using Value = nlohmann::ordered_json;
using Data = std::vector<std::uint8_t>;

Value makeData(const Data& bytes);
Value makeData(const std::string& bytes);
bool isData(const Value& v);
Data dataOf(const Value& v);

Value makeDate(double secondsSince1970);
bool isDate(const Value& v);
double dateOf(const Value& v);

// Deepest nesting of arrays and objects read from outside text (JSON here, property lists too).
// Copying, comparing, dumping and normalising a value recurse once per level, so text nested
// deeper would exhaust the stack; no reply or stored file of ours comes near this.
inline constexpr std::size_t kMaxNestingDepth = 256;
// Parses JSON text; nullopt when it is not valid JSON or nests deeper than kMaxNestingDepth.
std::optional<Value> parseJSON(const std::string& text);
// Compact UTF-8 JSON; invalid UTF-8 is replaced rather than thrown.
std::string toJSON(const Value& v, bool pretty = false);

// Lenient readers used where the platform would answer nil / 0 for a wrong shape.
std::optional<std::string> stringValue(const Value& v);  // text as is, numbers as decimal text
std::string stringOr(const Value& v, const std::string& fallback = "");
std::int64_t integerValue(const Value& v);  // numbers truncated, texts parsed, else 0
// A double truncated toward zero, clamped to the int64 range; NaN gives 0. Use it wherever an
// outside double becomes an integer: a plain cast of an out-of-range double is undefined.
std::int64_t clampedInteger(double d);
double doubleValue(const Value& v);
bool boolValue(const Value& v);  // numbers != 0, "yes"/"true"/"1" texts
// A member of an object, or null for anything else.
const Value& member(const Value& object, const std::string& key);

}  // namespace os
