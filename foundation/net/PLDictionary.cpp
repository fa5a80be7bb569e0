#include "foundation/net/PLDictionary.h"

namespace PLDictionary {

os::Value changeType(const os::Value& value) {
  if (value.is_object()) return nullDic(value);
  if (value.is_array()) return nullArr(value);
  if (value.is_string()) return stringToString(value.get<std::string>());
  if (value.is_null()) return nullToString();
  return value;
}

os::Value nullDic(const os::Value& object) {
  os::Value out = os::Value::object();
  if (!object.is_object()) return out;
  for (const auto& [key, member] : object.items()) out[key] = changeType(member);
  return out;
}

os::Value nullArr(const os::Value& array) {
  os::Value out = os::Value::array();
  if (!array.is_array()) return out;
  for (const auto& element : array) out.push_back(changeType(element));
  return out;
}

std::string stringToString(const std::string& text) {
  return text;
}

std::string nullToString() {
  return "";
}

}  // namespace PLDictionary
