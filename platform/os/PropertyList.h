#pragma once
// Property lists (XML or binary) to and from os::Value. Dates and data map to the value
// helpers of Value.h; a null member has no property-list form and is left out.
#include <optional>
#include <string>

#include "platform/os/Value.h"

namespace os::plist {

std::optional<Value> parse(const std::string& bytes);  // XML or binary
std::string toXML(const Value& value);
std::string toBinary(const Value& value);
std::optional<Value> readFile(const std::string& path);
// Atomically; binary keeps fractions of dates, which XML rounds to whole seconds.
bool writeFile(const std::string& path, const Value& value, bool binary = false);

}  // namespace os::plist
