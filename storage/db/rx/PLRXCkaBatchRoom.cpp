/*
 * Copies a standard by field name: the name list drives the loop, a getter taken from the field
 * table reads each value, and setValueForKey() stores it in a new object.
 */
#include "storage/db/rx/PLRXCkaBatchRoom.h"

using Standard = PLRXCkaBatchPresetRoomStandardRelation;

std::vector<std::string> Standard::allPropertyNames() {
  std::vector<std::string> names;
  for (const auto& field : fields()) names.push_back(field.name);
  return names;
}

Standard::Getter Standard::creatGetterWithPropertyName(const std::string& name) {
  for (auto& field : fields()) {
    if (field.name != name) continue;
    // fields() builds a new table per call, so moving `write` out changes nothing for later
    // lookups.
    return [write = std::move(field.write)](const Standard& standard) {
      auto value = write(standard);
      return value ? std::move(*value) : os::Value();
    };
  }
  return {};
}

os::Value Standard::displayCurrentModlePropertyBy(const std::string& name) const {
  const auto getter = creatGetterWithPropertyName(name);
  return getter ? getter(*this) : os::Value();
}

std::shared_ptr<Standard> Standard::copy() const {
  auto copy = model();
  for (const auto& name : allPropertyNames())
    copy->setValueForKey(name, displayCurrentModlePropertyBy(name));
  return copy;
}
