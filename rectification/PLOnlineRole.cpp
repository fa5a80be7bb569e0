/*
 * Reads the user from the session singleton on each call and keeps no copy, so a change of user
 * shows at the next call.
 */
#include "rectification/PLOnlineRole.h"

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"

std::string PLOnlineRole::permission() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->permission() : "";
}

bool PLOnlineRole::has(const char* code) {
  return permission().find(code) != std::string::npos;
}

// The order of the list decides: "AP07,AP01" gives "AP01".
std::string PLOnlineRole::requestCode() {
  const std::string all = permission();
  for (const char* code : {"AP01", "AP02", "AP07"})
    if (all.find(code) != std::string::npos) return code;
  return all;
}

std::string PLOnlineRole::accountId() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->accountId.value_or("") : "";
}
