#pragma once
// The level of the address chooser's list; its raw value also indexes the entry of that level in
// an address path (1 province, 2 city, 3 district).
#include <cstdint>
#include <optional>

enum PLSourceType : int64_t {
  PLSourceTypeAbord = 0,     // countries and regions abroad
  PLSourceTypeProvince = 1,  // provinces
  PLSourceTypeCity = 2,      // cities of one province
  PLSourceTypeArea = 3,      // districts of one city
};

// The level of a raw value; none for any other value.
inline std::optional<PLSourceType> PLSourceTypeFromRawValue(int64_t raw) {
  if (raw < PLSourceTypeAbord || raw > PLSourceTypeArea) return std::nullopt;
  return static_cast<PLSourceType>(raw);
}
