#pragma once
// The application's home: Documents, Library (with Preferences), Library/Caches and tmp under a
// root that the host chooses. Tests get a fresh temporary root each. The root is owner-only
// (0700), so other local users cannot read what it holds.
#include <string>

namespace os {

class Sandbox final {
 public:
  // Makes `root` the home and creates its folders. Not reset by resetProcess(): a simulated
  // restart keeps the files.
  static void setRoot(const std::string& root);
  // A new empty folder under the system's temporary folder, made the home.
  static std::string useTemporaryRoot();
  static std::string home();
  static std::string documents();
  static std::string library();
  static std::string preferences();
  static std::string caches();
  static std::string tmp();
};

}  // namespace os
