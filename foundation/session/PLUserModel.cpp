/*
 * Compares role and organisation records and works out which organisation, roles and header image
 * stand for the user. Each reading prefers the stored member and otherwise falls back to the front
 * entry of companyStructures, so replacing that list can change the answers. writeFields stores
 * these same readings.
 */
#include "foundation/session/PLUserModel.h"

bool PLUserCompanyPermissionsModel::isEqual(const PLUserCompanyPermissionsModel& other) const {
  if (this == &other) return true;
  if (!permission || !other.permission || !permissionName || !other.permissionName) return false;
  // The receiver "AP01AP02" matches another role "AP01" when the names agree, but not the reverse.
  // An empty code in `other` is found in every string, so then the names alone decide.
  return permission->find(*other.permission) != std::string::npos &&
         *permissionName == *other.permissionName;
}

bool PLUserCompanyModel::isEqual(const PLUserCompanyModel& other) const {
  if (this == &other) return true;
  if (!companyCode || !other.companyCode || !companyName || !other.companyName) return false;
  if (!permissions || !other.permissions) return false;
  if (*companyCode != *other.companyCode || *companyName != *other.companyName) return false;
  // Equal sizes must be established first, because the loop indexes both lists with the same i.
  if (permissions->size() != other.permissions->size()) return false;
  for (size_t i = 0; i < permissions->size(); ++i) {
    if (!(*permissions)[i].isEqual((*other.permissions)[i])) return false;
  }
  return true;
}

bool PLUserModel::isEqualCompanyStructures(const std::vector<PLUserCompanyModel>& a,
                                           const std::vector<PLUserCompanyModel>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!a[i].isEqual(b[i])) return false;
  }
  return true;
}

const PLUserCompanyModel* PLUserModel::firstCompany() const {
  if (!companyStructures || companyStructures->empty()) return nullptr;
  return &companyStructures->front();
}

std::optional<std::string> PLUserModel::companyName() const {
  if (storedCompanyName) return storedCompanyName;
  const auto* first = firstCompany();
  return first ? first->companyName : std::nullopt;
}

std::optional<std::string> PLUserModel::companyCode() const {
  // A stored "A,B" is skipped for the first organisation's code, while a stored "" has no comma
  // and is returned as it is.
  if (storedCompanyCode && storedCompanyCode->find(',') == std::string::npos)
    return storedCompanyCode;
  const auto* first = firstCompany();
  return first ? first->companyCode : std::nullopt;
}

std::string PLUserModel::permission() const {
  if (storedPermission) return *storedPermission;
  std::string joined;
  const auto* first = firstCompany();
  if (first && first->permissions) {
    // Codes are joined without a separator: "AP01" and "AP06" give "AP01AP06", which the substring
    // search in PLRoleHeaderImageName can still read.
    for (const auto& role : *first->permissions) joined += role.permission.value_or("");
  }
  return joined;
}

std::string PLUserModel::permissionName() const {
  if (storedPermissionName) return *storedPermissionName;
  std::string joined;
  const auto* first = firstCompany();
  if (first && first->permissions) {
    for (const auto& role : *first->permissions) joined += role.permissionName.value_or("") + "\n";
  }
  return joined;
}

void PLUserModel::writeFields(os::Value& dictionary) const {
  // The base goes first so that the derived readings replace its entries. Where companyName() or
  // companyCode() has no value, the base's result for that key stays.
  PLModel::writeFields(dictionary);
  if (auto v = companyName()) dictionary["companyName"] = *v;
  if (auto v = companyCode()) dictionary["companyCode"] = *v;
  dictionary["permission"] = permission();
  dictionary["permissionName"] = permissionName();
}

std::string PLRoleHeaderImageName(const std::string& permission) {
  static constexpr std::pair<const char*, const char*> kRoles[] = {
      {"AP01", "pl_user_header_engineer"},
      {"AP02", "pl_user_header_builder"},
      {"AP06", "pl_user_header_client"},
      {"AP07", "pl_user_header_builder"},
  };
  // Table order decides, not the order in the string: "AP02AP01" yields the engineer image.
  for (const auto& [code, image] : kRoles)
    if (permission.find(code) != std::string::npos) return image;
  return "pl_user_header_admin";
}
