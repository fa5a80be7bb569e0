#pragma once
// The customer information record: everything known of one customer as plain texts, built by
// the portrait service from the customer's identity document and tags (never mapped from JSON).
// Texts are empty and optional texts absent by default, integers 0, the marks empty. An empty
// text or an absent optional text means the fact is missing. Main thread once handed over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PLHomePocketZUserInforResultModel final {
 public:
  // Written by the portrait screen from the chosen owner.
  std::string userName;
  // The date part of the birthday tag, and the whole years since its year.
  std::string birthdayStr;
  std::int64_t age = 0;
  std::string constellationStr;
  std::optional<std::string> addressCountryName;
  std::optional<std::string> addressProvinceName;
  std::optional<std::string> addressCityName;
  std::optional<std::string> addressRegionName;
  std::optional<std::string> addressComunityName;
  std::string jobAddressCountryName;
  std::string jobAddressProvinceName;
  std::string jobAddressCityName;
  std::string jobAddressRegionName;
  std::string jobAddressInforName;
  std::string jobUnitsName;
  std::optional<std::string> nationName;
  std::optional<std::string> educationName;
  // "个人" or "企业".
  std::string customerTypeName;
  std::string vocationName;
  std::string engagedIndustryName;
  std::string enterpriseTypeName;
  std::string ownertsHouseCount;
  std::string ownersParkCount;
  std::string ownersShopCount;
  std::string ownersCarCount;
  std::string ownersCarGrade;
  std::string familayStructureName;
  std::string spouseOccupationName;
  std::string familayHaveElder;
  // Kept for the readers; never filled.
  std::string familayElderCondition;
  std::string familayElderHealth;
  std::string familayNurseName;
  std::string familayChildrenCondition;
  std::string familayChildrenSchool;
  std::string familyPetName;
  // Never filled.
  std::string familyPetType;
  std::string familyPetHave;
  std::string familyMasterName;
  std::string familyMonthlyIncome;
  std::string familyYearIncom;
  std::string marriageStr;
  // Marks: "同行", "关系", "意见领袖"; the portrait screen appends its tag texts.
  std::vector<std::string> tags;
  // From the identity number: 1 male, 2 female, 0 undetermined.
  std::int64_t genderStr = 0;
  // The identity number, masked.
  std::string ownerIdCard;
  std::string ownerIdType;
  // Never filled.
  std::string abroadResident;
  std::string masterNatureName;
  std::string masterHobbyName;
  std::string masterLeisureName;
  std::string masterSportsPreference;
  std::string masterEducationTrain;
};
