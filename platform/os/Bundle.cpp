/*
 * Finds the app's resource folder and answers lookups in it: Info.plist values, files, settings,
 * translated strings and images. The path, language and overrides are process-wide and guarded by
 * gMutex, while each Bundle guards its file index and string tables with mutexes of its own. Image
 * and settings lookups go through findFile, which tries the exact path and then an index by file
 * name. The root is chosen in the constructor, so a path must be set before the Bundle is made to
 * be its root.
 */
#include "platform/os/Bundle.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"

namespace os {

namespace {
std::mutex gMutex;
// Bumped by setResourcesPath: a host or test that puts files into the resources folder names it
// again, and the file index made before is dropped.
std::atomic<unsigned> gGeneration{0};
// The slots return references to function statics, built on first use, so callers hold gMutex for
// as long as they touch the value.
std::string& pathSlot() {
  static std::string p;
  return p;
}
Value& overridesSlot() {
  static Value o = Value::object();
  return o;
}
std::string& languageSlot() {
  static std::string l = "zh-Hans";
  return l;
}
std::string defaultPath() {
  if (const char* env = std::getenv("PL_RESOURCES")) return env;
  char buf[4096];
  // readlink adds no terminator, so one byte of the buffer is held back for the zero written
  // below.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "resources";
  buf[n] = 0;
  return fs::join(fs::parent(buf), "resources");
}

// "key" = "value"; lines of a .strings file, with \" \\ \n escapes.
std::map<std::string, std::string> parseStrings(const std::string& text) {
  std::map<std::string, std::string> out;
  size_t i = 0;
  auto readQuoted = [&](std::string& s) -> bool {
    while (i < text.size() && text[i] != '"') ++i;
    if (i >= text.size()) return false;
    ++i;
    while (i < text.size() && text[i] != '"') {
      // A backslash takes the next character along, so an escaped quote does not end the string.
      // Besides n and t, the character stands for itself.
      if (text[i] == '\\' && i + 1 < text.size()) {
        char c = text[++i];
        s += c == 'n' ? '\n' : c == 't' ? '\t' : c;
      } else {
        s += text[i];
      }
      ++i;
    }
    ++i;
    return true;
  };
  while (i < text.size()) {
    std::string key, value;
    if (!readQuoted(key)) break;
    while (i < text.size() && text[i] != '=' && text[i] != '"') ++i;
    // A key with no quoted value after it is dropped and ends the parse; the pairs read before it
    // are kept.
    if (!readQuoted(value)) break;
    // When a key is repeated, the last value wins.
    out[key] = value;
    while (i < text.size() && text[i] != ';' && text[i] != '\n') ++i;
  }
  return out;
}
}  // namespace

Bundle& Bundle::main() {
  return Singleton<Bundle>::get();
}

void Bundle::setResourcesPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(gMutex);
  pathSlot() = path;
  ++gGeneration;
}

void Bundle::setLanguage(const std::string& language) {
  std::lock_guard<std::mutex> lock(gMutex);
  languageSlot() = language;
}

Bundle::Bundle() {
  {
    std::lock_guard<std::mutex> lock(gMutex);
    root_ = pathSlot().empty() ? defaultPath() : pathSlot();
  }
  // A missing or unreadable plist, or one whose top level is not a dictionary, becomes an empty
  // object, so lookups need no check of their own.
  info_ = plist::readFile(fs::join(root_, "Info.plist")).value_or(Value::object());
  if (!info_.is_object()) info_ = Value::object();
}

Value Bundle::infoValue(const std::string& key) const {
  return member(info_, key);
}
std::string Bundle::shortVersion() const {
  return stringOr(infoValue("CFBundleShortVersionString"));
}
std::string Bundle::buildNumber() const {
  return stringOr(infoValue("CFBundleVersion"));
}
std::string Bundle::displayName() const {
  auto name = stringOr(infoValue("CFBundleDisplayName"));
  // An absent or empty display name falls back to CFBundleName.
  return name.empty() ? stringOr(infoValue("CFBundleName")) : name;
}
std::string Bundle::identifier() const {
  return stringOr(infoValue("CFBundleIdentifier"));
}

std::optional<std::string> Bundle::findFile(const std::string& file) const {
  // The exact path wins over the index and is looked up on disk each time. A name with a folder in
  // it, like "img/a.png", can match only here, because the index is keyed by last components.
  if (std::string direct = fs::join(root_, file); fs::exists(direct)) return direct;
  std::lock_guard<std::mutex> lock(filesMutex_);
  if (!files_ || filesGeneration_ != gGeneration) {
    // Noted before the scan: if setResourcesPath runs during it, the numbers differ at the next
    // lookup and the index is built again.
    filesGeneration_ = gGeneration;
    files_.emplace();
    for (const auto& rel : fs::listRecursive(root_)) files_->emplace(fs::lastComponent(rel), rel);
  }
  auto found = files_->find(file);
  if (found == files_->end()) return std::nullopt;
  return fs::join(root_, found->second);
}

std::optional<std::string> Bundle::pathForResource(const std::string& name,
                                                   const std::string& type) const {
  return findFile(type.empty() ? name : name + "." + type);
}

Value Bundle::config() const {
  Value settings = Value::object();
  // The file is found and read before gMutex is taken, so this lock is never held together with
  // filesMutex_.
  if (auto path = pathForResource("Config", "plist"))
    if (auto v = plist::readFile(*path); v && v->is_object()) settings = std::move(*v);
  std::lock_guard<std::mutex> lock(gMutex);
  // An override replaces the whole value under its top-level key; nested objects are not merged.
  for (const auto& [key, value] : overridesSlot().items()) settings[key] = value;
  return settings;
}

void Bundle::setConfigOverrides(const Value& settings) {
  std::lock_guard<std::mutex> lock(gMutex);
  overridesSlot() = settings.is_object() ? settings : Value::object();
}

std::string Bundle::localizedString(const std::string& key, const std::string& table) const {
  std::string language;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    language = languageSlot();
  }
  // Tries the current language, then Base, then the root folder, and moves on when a table is
  // missing or lacks the key. With no match the key itself is returned.
  for (const std::string& folder :
       {language + ".lproj", std::string("Base.lproj"), std::string("")}) {
    const std::string path = fs::join(fs::join(root_, folder), table + ".strings");
    std::lock_guard<std::mutex> lock(tablesMutex_);
    auto cached = tables_.find(path);
    if (cached == tables_.end()) {
      auto text = fs::readFile(path);
      // A missing file is cached as nullopt, so it is not read from disk again on each lookup. The
      // path is the cache key, which keeps the tables of different languages apart.
      cached = tables_
                   .emplace(path, text ? std::optional(parseStrings(*text))
                                       : std::optional<std::map<std::string, std::string>>())
                   .first;
    }
    if (!cached->second) continue;
    if (auto it = cached->second->find(key); it != cached->second->end()) return it->second;
  }
  return key;
}

std::optional<std::string> Bundle::imagePath(const std::string& name) const {
  for (const std::string& file : {name + "@3x.png", name + "@2x.png", name + ".png",
                                  name + "@3x.jpg", name + "@2x.jpg", name + ".jpg", name})
    if (auto path = findFile(file)) return path;
  return std::nullopt;
}

}  // namespace os
