#pragma once
// The application's read-only resources folder: "Info.plist" (short version, build number,
// display name, identifier), the "Config" property list, localised strings, named images and
// files by name and type.
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/os/Value.h"

namespace os {

class Bundle final {
 public:
  static Bundle& main();
  // Where the resources are; defaults to $PL_RESOURCES or "resources" beside the executable.
  static void setResourcesPath(const std::string& path);
  Bundle();

  std::string resourcesPath() const { return root_; }
  Value infoDictionary() const { return info_; }
  Value infoValue(const std::string& key) const;
  std::string shortVersion() const;  // CFBundleShortVersionString
  std::string buildNumber() const;   // CFBundleVersion
  std::string displayName() const;   // CFBundleDisplayName, else CFBundleName
  std::string identifier() const;    // CFBundleIdentifier

  // Path of "name.type" among the resources (searched recursively), nullopt when absent.
  std::optional<std::string> pathForResource(const std::string& name,
                                             const std::string& type) const;
  // The "Config" property list, an empty dictionary when absent, with the overriding settings
  // over it.
  Value config() const;
  // Settings that take the place of the "Config" file's, for a host that runs the application
  // against servers of its own; they stay until cleared (an empty object), as the resources
  // path does.
  static void setConfigOverrides(const Value& settings);
  // Localised text of `key` from "<language>.lproj/<table>.strings"; the key itself when absent.
  std::string localizedString(const std::string& key,
                              const std::string& table = "Localizable") const;
  // The file of a named image: "name@3x.png", "name@2x.png", "name.png", then ".jpg".
  std::optional<std::string> imagePath(const std::string& name) const;

  static void setLanguage(const std::string& language);  // default "zh-Hans"

 private:
  std::string root_;
  Value info_;
  // Parsed string tables by their path (nullopt: no such file). The bundle's files do not change
  // while it runs, and screens look texts up as they lay out.
  mutable std::mutex tablesMutex_;
  mutable std::map<std::string, std::optional<std::map<std::string, std::string>>> tables_;
  // Each file name's path below the root, the first in listing order, made on the first search:
  // screens name images as they lay out, and a walk of the whole folder each time cost more than
  // drawing them.
  mutable std::mutex filesMutex_;
  mutable std::optional<std::map<std::string, std::string>> files_;
  mutable unsigned filesGeneration_ = 0;
  std::optional<std::string> findFile(const std::string& file) const;
};

}  // namespace os
