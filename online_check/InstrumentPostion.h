#pragma once
// The meters a delivery room check records, in their order: electricity, water and gas. A
// material whose class tag is a meter's raw value is that meter's one photo and carries the
// reading in its remark; any other class tag names a position.
#include <array>
#include <optional>
#include <string>

enum class InstrumentPostion { electric, water, gas };

inline constexpr std::array<InstrumentPostion, 3> kAllInstrumentPostions = {
    InstrumentPostion::electric, InstrumentPostion::water, InstrumentPostion::gas};

inline std::string rawValue(InstrumentPostion meter) {
  switch (meter) {
    case InstrumentPostion::electric:
      return "电表";
    case InstrumentPostion::water:
      return "水表";
    case InstrumentPostion::gas:
      return "气表";
  }
  return "";
}

// The meter of exactly one of the three raw values; nothing for any other text.
inline std::optional<InstrumentPostion> instrumentPostion(const std::string& raw) {
  for (auto meter : kAllInstrumentPostions)
    if (rawValue(meter) == raw) return meter;
  return std::nullopt;
}
