#include "analytics/PLPocketZScope.h"

#include "foundation/session/PLSingleton.h"

std::optional<std::string> PLPocketZPermission() {
  auto user = PLSingleton::shareInstance().user();
  if (!user) return std::nullopt;
  // A stored text is sent as it is, an empty one included; without one, the roles of the
  // user's first organisation, when there are any.
  if (user->storedPermission) return user->storedPermission;
  std::string roles = user->permission();
  if (roles.empty()) return std::nullopt;
  return roles;
}

bool PLPocketZPermissionIs(const char* code) {
  const auto permission = PLPocketZPermission();
  return permission && *permission == code;
}

PLPocketZScopeFields PLPocketZScopeFieldsOf(const PLPocketZScope& scope) {
  PLPocketZScopeFields fields;
  fields.permission = PLPocketZPermission();
  const std::string p = fields.permission.value_or("");
  if (p == "AP04" || p == "AP03" || p == "AP05") {
    fields.companyId = scope.companyIdString;
  } else if (auto user = PLSingleton::shareInstance().user()) {
    fields.engineerId = user->accountId;
  }
  if (p == "AP04") fields.areaId = scope.areaIdString;
  fields.projectId = scope.projectIdString;
  fields.stageId = scope.stageIdString;
  return fields;
}
