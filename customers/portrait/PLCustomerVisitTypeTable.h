#pragma once
// The visit types, in the order the picker shows them: the code the request carries and the name
// the user sees.
#include <array>
#include <optional>
#include <string>

struct PLCustomerVisitType {
  const char* code;
  const char* name;
};

inline constexpr std::array<PLCustomerVisitType, 4> PLCustomerVisitTypeTable = {{
    {"0", "入住拜访"},
    {"1", "关系维护"},
    {"2", "关系修复"},
    {"3", "其他"},
}};

// The code of the type of that name; nullopt for another name.
inline std::optional<std::string> PLCustomerVisitTypeCode(const std::string& name) {
  for (const auto& type : PLCustomerVisitTypeTable)
    if (name == type.name) return std::string(type.code);
  return std::nullopt;
}
