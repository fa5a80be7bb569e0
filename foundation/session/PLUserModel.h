#pragma once
// The signed-in user: who the user is, the enterprise and organisations the user belongs to, the
// current organisation and the role codes held in it. The session singleton keeps one shared
// instance for the whole session and stores its dictionary form as the user info; every feature
// reads it. All records here map to and from JSON under their own names.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"
#include "foundation/net/PLRootModel.h"

// A check-acceptance project-manager record; defined by the check-acceptance layer, which fills
// `permissionArray` in memory.
class PLUIManagerModel;

// One role of the user in an organisation.
class PLUserCompanyPermissionsModel : public PLModel<PLUserCompanyPermissionsModel> {
 public:
  std::optional<std::string> permission;      // one role code, such as "AP01"
  std::optional<std::string> permissionName;  // its display name

  static Fields fields() {
    return {
        PL_FIELD(permission),
        PL_FIELD(permissionName),
    };
  }

  // Not symmetric: equal when this role's code contains the other's as a substring and the names
  // are equal; an absent value on either side makes them unequal.
  bool isEqual(const PLUserCompanyPermissionsModel& other) const;
};

// One organisation of the user.
class PLUserCompanyModel : public PLModel<PLUserCompanyModel> {
 public:
  std::optional<std::string> companyCode;
  std::optional<std::string> companyName;
  std::optional<std::vector<PLUserCompanyPermissionsModel>> permissions;  // in the server's order

  static Fields fields() {
    return {
        PL_FIELD(companyCode),
        PL_FIELD(companyName),
        PL_FIELD(permissions),
    };
  }

  // Same code, same name and role lists equal pairwise in order (this side's roles as receivers).
  // An absent code, name or role list on either side makes them unequal.
  bool isEqual(const PLUserCompanyModel& other) const;
};

class PLUserModel : public PLModel<PLUserModel, PLRequestRootModel> {
 public:
  std::optional<std::string> accountNumber;
  std::optional<std::string> accountId;  // also the name of the user's folder under Documents
  std::optional<std::string> mail;
  std::optional<std::string> name;
  std::optional<std::string> loginName;
  std::optional<std::string> phone;
  std::optional<std::string> password;
  std::optional<std::string> agreementReadFlag;
  std::optional<std::string> enterpriseId;
  std::optional<std::vector<PLUserCompanyModel>> companyStructures;  // the first is the default

  // The current organisation and its roles. Read them through companyCode(), companyName(),
  // permission() and permissionName(), which fall back to the first organisation; these members
  // hold only what was stored or assigned.
  std::optional<std::string> storedPermission;
  std::optional<std::string> storedCompanyCode;
  std::optional<std::string> storedPermissionName;
  std::optional<std::string> storedCompanyName;

  // Filled in memory by check-acceptance; never read from or written to dictionaries.
  std::vector<std::shared_ptr<PLUIManagerModel>> permissionArray;
  std::optional<std::string>
      identity;                      // "UI01", "UI02" or "" in the current check-acceptance batch
  std::optional<std::string> token;  // taken out before the record is stored
  std::optional<std::string> builderId;
  std::optional<std::string> builderName;
  std::optional<std::string> regionCode;
  std::optional<std::string> regionName;
  std::optional<std::string> headImg;
  std::optional<std::string> headerImgNamePlace;
  bool isSupportFee = false;
  bool anjuType = false;
  bool isCameraEdit = false;

  static Fields fields() {
    return {
        PL_FIELD(accountNumber),
        PL_FIELD(accountId),
        PL_FIELD(mail),
        PL_FIELD(name),
        PL_FIELD(loginName),
        PL_FIELD(phone),
        PL_FIELD(password),
        PL_FIELD(agreementReadFlag),
        PL_FIELD(enterpriseId),
        PL_FIELD(companyStructures),
        PLField<Self>("permission", &Self::storedPermission),
        PLField<Self>("companyCode", &Self::storedCompanyCode),
        PLField<Self>("permissionName", &Self::storedPermissionName),
        PLField<Self>("companyName", &Self::storedCompanyName),
        PL_FIELD(identity),
        PL_FIELD(token),
        PL_FIELD(builderId),
        PL_FIELD(builderName),
        PL_FIELD(regionCode),
        PL_FIELD(regionName),
        PL_FIELD(headImg),
        PL_FIELD(headerImgNamePlace),
        PL_FIELD(isSupportFee),
        PL_FIELD(anjuType),
        PL_FIELD(isCameraEdit),
    };
  }

  // The stored name, an empty one included; otherwise the first organisation's name.
  std::optional<std::string> companyName() const;
  // The stored code when it is a single code (or empty); otherwise (none stored, or several
  // joined by ",") the first organisation's code.
  std::optional<std::string> companyCode() const;
  // The stored codes; otherwise the first organisation's role codes run together ("" without any).
  std::string permission() const;
  // The stored names; otherwise each role name of the first organisation followed by "\n".
  std::string permissionName() const;

  void setCompanyName(std::optional<std::string> value) { storedCompanyName = std::move(value); }
  void setCompanyCode(std::optional<std::string> value) { storedCompanyCode = std::move(value); }
  void setPermission(std::optional<std::string> value) { storedPermission = std::move(value); }
  void setPermissionName(std::optional<std::string> value) {
    storedPermissionName = std::move(value);
  }

  // Two organisation lists are equal when they have the same length and are equal pairwise, in
  // order, the entries of `a` acting as receivers.
  static bool isEqualCompanyStructures(const std::vector<PLUserCompanyModel>& a,
                                       const std::vector<PLUserCompanyModel>& b);

 protected:
  // The dictionary form carries the derived readings, so a record stored without a name of its
  // own keeps the first organisation's name.
  void writeFields(os::Value& dictionary) const override;

 private:
  const PLUserCompanyModel* firstCompany() const;
};

// One builder (repair company) with its engineer, or one recheck person, as the rectification
// screens list them from "builderList" or "recheckPerson".
class PLCompanyModel : public PLModel<PLCompanyModel> {
 public:
  std::optional<std::string> builderName;
  std::optional<int64_t> builderId;
  bool isSelect = false;  // chosen in the list on screen
  std::optional<std::string> engineerName;
  std::optional<int64_t> engineerId;
  std::optional<int64_t> recheckPersonId;
  std::optional<std::string> recheckPersonName;

  static Fields fields() {
    return {
        PL_FIELD(builderName),       PL_FIELD(builderId),  PL_FIELD(isSelect),
        PL_FIELD(engineerName),      PL_FIELD(engineerId), PL_FIELD(recheckPersonId),
        PL_FIELD(recheckPersonName),
    };
  }
};

// The role placeholder image of a user's role codes (tested by substring, in the order AP01
// engineer, AP02 builder, AP06 client, AP07 builder; the first match wins), or the
// administrator's when none matches.
std::string PLRoleHeaderImageName(const std::string& permission);
