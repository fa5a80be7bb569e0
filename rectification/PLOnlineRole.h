#pragma once
// The signed-in user's roles as the online rectification screens read them: codes are tested by
// substring of the permission string, and requests act under the first of "AP01", "AP02",
// "AP07" the user holds, else under the whole string. Main thread only.
#include <string>

class PLOnlineRole {
 public:
  // The signed-in user's permission string ("" when nobody is signed in).
  static std::string permission();
  static bool has(const char* code);
  static std::string requestCode();
  static std::string accountId();
};
