#pragma once
// The resources folders the area-table benchmarks read: the shipped one beside the program, and
// a small one of the same provinces with only 40 cities and 67 districts, taken from the start of
// the shipped tables (the first district path is the same in both), against which the shipped
// tables are measured in the same run. The small folder's other resources (pictures) are copies
// of the shipped ones.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/os/FileSystem.h"
#include "platform/os/Value.h"

namespace plbench {

inline std::string shippedResources() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources").string();
}

// Made once per run in the system's temporary folder, and removed when the program ends.
class SmallAreaResources {
 public:
  SmallAreaResources() {
    namespace fs = std::filesystem;
    const fs::path shipped = shippedResources();
    const fs::path small =
        fs::temp_directory_path() / ("pl-bench-small-areas-" + std::to_string(::getpid()));
    fs::remove_all(small);
    fs::create_directories(small);
    // Copied, not linked: the bundle finds a resource in a folder below its root by walking the
    // folders, and a linked folder is not walked.
    fs::copy(shipped, small, fs::copy_options::recursive);
    auto list = [&](const char* name) {
      const auto text = os::fs::readFile((shipped / (std::string(name) + ".json")).string());
      const auto document = text ? os::parseJSON(*text) : std::nullopt;
      return document && document->contains("list") ? (*document)["list"] : os::Value::array();
    };
    auto write = [&](const char* name, const os::Value& entries) {
      const fs::path path = small / (std::string(name) + ".json");
      // Laid out as the shipped files are, so that both read alike per entry.
      os::fs::writeFileAtomically(path.string(), os::Value{{"list", entries}}.dump(1) + "\n");
    };
    os::Value cities = os::Value::array();
    for (const auto& city : list("cities"))
      if (cities.size() < 40) cities.push_back(city);
    os::Value areas = os::Value::array();
    for (const auto& area : list("areas"))
      for (const auto& city : cities)
        if (areas.size() < 67 && area.value("cityCode", "") == city.value("code", ""))
          areas.push_back(area);
    write("cities", cities);
    write("areas", areas);
    path_ = small.string();
  }
  ~SmallAreaResources() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  SmallAreaResources(const SmallAreaResources&) = delete;
  SmallAreaResources& operator=(const SmallAreaResources&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline const std::string& smallAreaResources() {
  static const SmallAreaResources folder;
  return folder.path();
}

}  // namespace plbench
