#pragma once
// Shared by the fuzz targets of replies: records read from any input must write an object that
// reads back to itself, and a list reply gives one record per object it holds.
#include <cstddef>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "platform/os/Value.h"

namespace fuzz {

// How many elements of a JSON array are objects: the records a list reply should give.
inline std::size_t objectsIn(const os::Value& list) {
  std::size_t count = 0;
  if (list.is_array())
    for (const auto& element : list) count += element.is_object() ? 1 : 0;
  return count;
}

// The same members, whatever their order.
inline bool sameMembers(const os::Value& a, const os::Value& b) {
  return nlohmann::json::parse(os::toJSON(a)) == nlohmann::json::parse(os::toJSON(b));
}

template <typename Record>
void roundTrip(const os::Value& input) {
  const os::Value written = Record::fromDictionary(input)->toDictionary();
  FUZZ_CHECK(written.is_object(), "a record writes an object");
  FUZZ_CHECK(sameMembers(Record::fromDictionary(written)->toDictionary(), written),
             "a written record reads back to itself");
}

}  // namespace fuzz
