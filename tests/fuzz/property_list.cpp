// Property lists from outside (a stored settings file): XML and binary reading, and writing what
// was read (or any JSON value a caller may store) and reading it back.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "FuzzCheck.h"
#include "ValueWalk.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Value.h"

namespace {

// What a property list cannot hold as it is: a null member is left out when written, and a
// text or key with NUL is repaired (the library cuts text at NUL).
bool holdsWhatIsNotKept(const os::Value& value) {
  bool found = false;
  const auto hasNul = [](const std::string& text) { return text.find('\0') != std::string::npos; };
  fuzz::walkTogether(value, value, [&](const os::Value& a, const os::Value&) {
    if (a.is_null() || (a.is_string() && hasNul(a.get_ref<const std::string&>()))) found = true;
    if (a.is_object())
      for (const auto& member : a.items()) found = found || hasNul(member.key());
    return true;
  });
  return found;
}

// The format keeps dates as 32-bit seconds from 2001: one outside that range comes back at the
// nearest end, and NaN as 2001 itself.
double storableDate(double seconds) {
  constexpr double kEpoch2001 = 978307200;
  if (std::isnan(seconds)) return kEpoch2001;
  return std::clamp(seconds - kEpoch2001,
                    static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                    static_cast<double>(std::numeric_limits<std::int32_t>::max())) +
         kEpoch2001;
}

// Binary keeps every value; dates to the microsecond.
bool sameAfterBinary(const os::Value& before, const os::Value& after) {
  return fuzz::walkTogether(before, after, [](const os::Value& a, const os::Value& b) {
    if (os::isDate(a) || os::isDate(b)) {
      return os::isDate(a) && os::isDate(b) &&
             std::fabs(storableDate(os::dateOf(a)) - os::dateOf(b)) <= 1e-5;
    }
    if (a.is_number_integer() && b.is_number_integer())
      return a.get<std::int64_t>() == b.get<std::int64_t>();
    // NaN is never equal to itself, yet a NaN that comes back as NaN was kept.
    if (a.is_number_float() && b.is_number_float()) {
      const double x = a.get<double>();
      const double y = b.get<double>();
      return x == y || (std::isnan(x) && std::isnan(y));
    }
    if (a.is_structured()) return a.type() == b.type();
    return a == b;
  });
}

// XML keeps the shape and every text, integer, bool and data; reals and dates may be rounded.
bool sameShapeAfterXML(const os::Value& before, const os::Value& after) {
  return fuzz::walkTogether(before, after, [](const os::Value& a, const os::Value& b) {
    if (os::isDate(a) || os::isDate(b)) return os::isDate(a) && os::isDate(b);
    if (a.is_number_float() || b.is_number_float()) return a.is_number() && b.is_number();
    if (a.is_number_integer() && b.is_number_integer())
      return a.get<std::int64_t>() == b.get<std::int64_t>();
    if (a.is_structured()) return a.type() == b.type();
    return a == b;
  });
}

void roundTrip(const os::Value& value) {
  const std::string binary = os::plist::toBinary(value);
  const auto fromBinary = os::plist::parse(binary);
  FUZZ_CHECK(fromBinary.has_value(), "a written binary property list reads back");
  const std::string xml = os::plist::toXML(value);
  const auto fromXML = os::plist::parse(xml);
  FUZZ_CHECK(fromXML.has_value(), "a written XML property list reads back");
  if (holdsWhatIsNotKept(value)) return;
  FUZZ_CHECK(sameAfterBinary(value, *fromBinary), "binary round trip keeps the value");
  FUZZ_CHECK(sameShapeAfterXML(value, *fromXML), "XML round trip keeps the value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::bytes(data, size);
  if (const auto read = os::plist::parse(input)) roundTrip(*read);
  // Values that came from JSON (replies kept in settings), dates written as {"$date": seconds}.
  if (const auto json = os::parseJSON(input); json && json->is_structured()) roundTrip(*json);
  return 0;
}
