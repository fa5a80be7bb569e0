/*
 * Gives records their public conversions and holds the lenient scalar readers that the Convert
 * templates call. Whole-record reads and writes go through virtual calls that PLModel overrides at
 * each level, down to the empty versions here. A scalar reader that returns false leaves its
 * output untouched, so the field keeps its value and its setter hook does not run.
 */
#include "foundation/net/PLRootModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/os/TextNumber.h"

std::shared_ptr<PLRootModel> PLRootModel::model() {
  return std::make_shared<PLRootModel>();
}

os::Value PLRootModel::toDictionary() const {
  os::Value dictionary = os::Value::object();
  writeFields(dictionary);
  return dictionary;
}

std::string PLRootModel::toJSONString() const {
  return os::toJSON(toDictionary());
}

os::Data PLRootModel::toJSONData() const {
  std::string text = toJSONString();
  return os::Data(text.begin(), text.end());
}

void PLRootModel::updateFromDictionary(const os::Value& dictionary) {
  if (!dictionary.is_object()) return;
  readFields(dictionary);
  didConvertFromDictionary(dictionary);
}

os::Value PLRootModel::valueForKey(const std::string& name) const {
  os::Value out;
  getField(name, out);
  return out;
}

bool PLRootModel::setValueForKey(const std::string& name, const os::Value& value) {
  return setField(name, value);
}

void PLRootModel::writeFields(os::Value&) const {}
void PLRootModel::readFields(const os::Value&) {}
bool PLRootModel::getField(const std::string&, os::Value&) const {
  return false;
}
// Reached when no level of the record knows the name; setValueForKey() passes this false on to its
// caller.
bool PLRootModel::setField(const std::string&, const os::Value&) {
  return false;
}
void PLRootModel::didConvertFromDictionary(const os::Value&) {}

namespace pl_mapping {

namespace {

std::string lowered(const std::string& s) {
  std::string out = s;
  // The parameter is unsigned because tolower() is undefined for negative values, which bytes of
  // non-ASCII text have where char is signed.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return out;
}

// A text without fraction or exponent is read as an integer, keeping digits a double would lose.
bool wholeNumberText(const std::string& s) {
  return s.find_first_of(".eE") == std::string::npos;
}

}  // namespace

bool readText(std::string& out, const os::Value& v) {
  // Null, arrays and objects are refused, so they never overwrite a text.
  if (v.is_string() || v.is_number() || v.is_boolean()) {
    out = os::stringOr(v);
    return true;
  }
  return false;
}

bool readBool(bool& out, const os::Value& v) {
  if (v.is_boolean()) {
    out = v.get<bool>();
    return true;
  }
  if (v.is_number()) {
    // Any non-zero number is true, so 0.5 reads as true here although readInteger() makes it 0.
    out = v.get<double>() != 0.0;
    return true;
  }
  if (v.is_string()) {
    std::string s = lowered(v.get<std::string>());
    if (s == "yes" || s == "true") {
      out = true;
    } else if (s == "no" || s == "false") {
      out = false;
    } else {
      // Other texts count by their numeric value: "2" gives true and "0" gives false.
      out = os::textDoubleValue(s) != 0.0;
    }
    return true;
  }
  return false;
}

bool readDouble(double& out, const os::Value& v) {
  if (v.is_number()) {
    out = v.get<double>();
    return true;
  }
  if (v.is_boolean()) {
    out = v.get<bool>() ? 1.0 : 0.0;
    return true;
  }
  if (v.is_string()) {
    out = os::textDoubleValue(v.get<std::string>());
    return true;
  }
  return false;
}

bool readInteger(std::int64_t& out, const os::Value& v) {
  // Unsigned first: is_number_integer() holds for unsigned numbers too.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    // The comparison is made unsigned, before the cast: 18446744073709551615 becomes
    // 9223372036854775807 and not -1.
    out = u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
              ? std::numeric_limits<std::int64_t>::max()
              : static_cast<std::int64_t>(u);
    return true;
  }
  if (v.is_number_integer()) {
    out = v.get<std::int64_t>();
    return true;
  }
  // "9007199254740993" keeps its last digit here, where a double would end in 2. "12.5" falls
  // through to readDouble() and ends as 12.
  if (v.is_string() && wholeNumberText(v.get<std::string>())) {
    out = os::textIntegerValue(v.get<std::string>());
    return true;
  }
  double d = 0;
  if (!readDouble(d, v)) return false;
  // Truncates toward zero; out-of-range and NaN values are clamped rather than undefined.
  if (std::isnan(d)) {
    // NaN compares false with both bounds below and would otherwise reach the cast.
    out = 0;
  } else if (d >= 9223372036854775807.0) {
    // As a double this literal is 2^63, one past the largest std::int64_t, so >= also catches the
    // first value that the cast could not hold.
    out = std::numeric_limits<std::int64_t>::max();
  } else if (d <= -9223372036854775808.0) {
    out = std::numeric_limits<std::int64_t>::min();
  } else {
    out = static_cast<std::int64_t>(d);
  }
  return true;
}

}  // namespace pl_mapping
