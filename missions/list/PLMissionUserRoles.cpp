/*
 * Reads the signed-in user anew on each call and looks codes up by plain substring, so "AP02" also
 * matches inside a longer code; with no user signed in every gate answers false.
 */
#include "missions/list/PLMissionUserRoles.h"

#include <string>

#include "foundation/session/PLSingleton.h"

namespace PLMissionUserRoles {

bool userHas(const char* role) {
  auto user = PLSingleton::shareInstance().user();
  return user && user->permission().find(role) != std::string::npos;
}

bool companyHas(const char* code) {
  auto user = PLSingleton::shareInstance().user();
  return user && user->companyCode().value_or("").find(code) != std::string::npos;
}

bool userSupportsFee() {
  auto user = PLSingleton::shareInstance().user();
  return user && user->isSupportFee;
}

bool builderSide() {
  return userHas("AP02") || userHas("AP07");
}

}  // namespace PLMissionUserRoles
