/*
 * Ties each row to its numeric tag id and converts both ways. rawValue and tagIdText go from case
 * to number or text, while updateCIFEnumFromRaw goes back by searching kUpdateCIFCases. That array
 * is kept by hand beside the enum, so a new case needs an entry in both and a larger array size;
 * left out of the array, it would still convert to text but its number would not be found.
 */
#pragma once
// The rows of the customer information form, one per tag, with the tag id each row edits. The
// ids are not in ascending order: they come from the table, never from a rule.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

enum class UpdateCIFEnum : std::int64_t {
  Current_Countrycase = 172,
  Current_Provincecase = 173,
  Current_Citycase = 174,
  Current_Areacase = 175,
  Current_Streetcase = 176,
  Current_Adresscase = 177,
  Nationcase = 164,
  Schoolingcase = 199,
  Constellationcase = 114,
  IsSameJobcase = 197,
  IsOldCustomercase = 198,
  IsOpinionLeadercase = 234,
  Jobcase = 201,
  Industrycase = 202,
  Company_Typecase = 203,
  Companycase = 206,
  Workplace_Countrycase = 207,
  Workplace_Provincecase = 235,
  Workplace_Citycase = 236,
  Workplace_Areacase = 237,
  Workplace_Adresscase = 238,
  VehicleNumbercase = 212,
  VehicleGradecase = 214,
  FamilyStructurecase = 186,
  MaritalStatuscase = 166,
  SpouseJobcase = 185,
  ThereTheOldcase = 187,
  TheOldHealthcase = 188,
  ThereNannycase = 189,
  ChildrenNumbercase = 215,
  ChildEducationStagecase = 216,
  TherePetscase = 217,
  PetTypecase = 220,
  FamilyPolicyMakercase = 221,
  FamilyMonthlyIncomecase = 222,
  FamilyAnnualIncomecase = 223,
  Charactercase = 168,
  Hobbycase = 224,
  Entertainmentcase = 231,
  Sportscase = 225,
  Educationcase = 228,
};

// Every case in the form's row order.
inline constexpr std::array<UpdateCIFEnum, 41> kUpdateCIFCases = {
    UpdateCIFEnum::Current_Countrycase,
    UpdateCIFEnum::Current_Provincecase,
    UpdateCIFEnum::Current_Citycase,
    UpdateCIFEnum::Current_Areacase,
    UpdateCIFEnum::Current_Streetcase,
    UpdateCIFEnum::Current_Adresscase,
    UpdateCIFEnum::Nationcase,
    UpdateCIFEnum::Schoolingcase,
    UpdateCIFEnum::Constellationcase,
    UpdateCIFEnum::IsSameJobcase,
    UpdateCIFEnum::IsOldCustomercase,
    UpdateCIFEnum::IsOpinionLeadercase,
    UpdateCIFEnum::Jobcase,
    UpdateCIFEnum::Industrycase,
    UpdateCIFEnum::Company_Typecase,
    UpdateCIFEnum::Companycase,
    UpdateCIFEnum::Workplace_Countrycase,
    UpdateCIFEnum::Workplace_Provincecase,
    UpdateCIFEnum::Workplace_Citycase,
    UpdateCIFEnum::Workplace_Areacase,
    UpdateCIFEnum::Workplace_Adresscase,
    UpdateCIFEnum::VehicleNumbercase,
    UpdateCIFEnum::VehicleGradecase,
    UpdateCIFEnum::FamilyStructurecase,
    UpdateCIFEnum::MaritalStatuscase,
    UpdateCIFEnum::SpouseJobcase,
    UpdateCIFEnum::ThereTheOldcase,
    UpdateCIFEnum::TheOldHealthcase,
    UpdateCIFEnum::ThereNannycase,
    UpdateCIFEnum::ChildrenNumbercase,
    UpdateCIFEnum::ChildEducationStagecase,
    UpdateCIFEnum::TherePetscase,
    UpdateCIFEnum::PetTypecase,
    UpdateCIFEnum::FamilyPolicyMakercase,
    UpdateCIFEnum::FamilyMonthlyIncomecase,
    UpdateCIFEnum::FamilyAnnualIncomecase,
    UpdateCIFEnum::Charactercase,
    UpdateCIFEnum::Hobbycase,
    UpdateCIFEnum::Entertainmentcase,
    UpdateCIFEnum::Sportscase,
    UpdateCIFEnum::Educationcase,
};

inline constexpr std::int64_t rawValue(UpdateCIFEnum row) {
  return static_cast<std::int64_t>(row);
}

// The tag id as it travels: the raw value in decimal.
inline std::string tagIdText(UpdateCIFEnum row) {
  // Plain decimal without padding, so Constellationcase gives "114".
  return std::to_string(rawValue(row));
}

// The case of a tag id; none for a number outside the table.
inline constexpr std::optional<UpdateCIFEnum> updateCIFEnumFromRaw(std::int64_t raw) {
  // Searches the table instead of casting, since a cast would also accept numbers that have no
  // case. 235 returns Workplace_Provincecase; 204 lies between used ids but matches nothing and
  // returns nullopt, so a range check could not replace the loop.
  for (auto row : kUpdateCIFCases)
    if (rawValue(row) == raw) return row;
  return std::nullopt;
}

// Lets the enum be a key in unordered containers without naming a hasher. It has to be declared
// before the first use of such a container with this key.
template <>
struct std::hash<UpdateCIFEnum> {
  // Equal cases have equal raw values and so equal hashes, as unordered containers require.
  std::size_t operator()(UpdateCIFEnum row) const noexcept {
    return std::hash<std::int64_t>()(rawValue(row));
  }
};
