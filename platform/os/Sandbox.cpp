/*
 * Resolves the application's home folder and its subfolders on disk. The root sits in one
 * process-wide string guarded by gMutex: setRoot replaces it, and current picks a default on first
 * use when none has been set. The subfolder getters go through folder, which creates the path on
 * demand, so a getter also brings back a folder deleted since the last call.
 */
#include "platform/os/Sandbox.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "platform/os/FileSystem.h"

namespace os {

namespace {
std::mutex gMutex;
// The root holds the user's databases, photos and keychain file: owner-only whatever the umask,
// and tightened when it was made earlier with wider rights.
void makeOwnerOnly(const std::string& root) {
  fs::createDirectories(fs::parent(root));
  ::mkdir(root.c_str(), 0700);
  ::chmod(root.c_str(), 0700);
}
std::string& rootSlot() {
  static std::string root;
  return root;
}
std::string current() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (rootSlot().empty()) {
    // PL_SANDBOX_ROOT is taken as the whole root, while HOME is only the base of one: HOME=/data
    // gives /data/.local/share/field-service, and with neither set the base is /tmp.
    const char* env = std::getenv("PL_SANDBOX_ROOT");
    std::string home = env ? env : std::string(std::getenv("HOME") ? std::getenv("HOME") : "/tmp");
    rootSlot() = env ? home : fs::join(home, ".local/share/field-service");
    makeOwnerOnly(rootSlot());
  }
  return rootSlot();
}
std::string folder(const std::string& rel) {
  std::string path = fs::join(current(), rel);
  fs::createDirectories(path);
  return path;
}
}  // namespace

void Sandbox::setRoot(const std::string& root) {
  {
    std::lock_guard<std::mutex> lock(gMutex);
    rootSlot() = root;
  }
  makeOwnerOnly(root);
  for (const char* sub : {"Documents", "Library/Preferences", "Library/Caches", "tmp"})
    fs::createDirectories(fs::join(root, sub));
}

std::string Sandbox::useTemporaryRoot() {
  std::string base = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
  std::string templ = fs::join(base, "pl-sandbox-XXXXXX");
  // mkdtemp replaces the X's inside templ, so afterwards the string holds the real path.
  if (!mkdtemp(templ.data())) throw std::runtime_error("cannot create a sandbox folder");
  setRoot(templ);
  return templ;
}

std::string Sandbox::home() { return current(); }
std::string Sandbox::documents() { return folder("Documents"); }
std::string Sandbox::library() { return folder("Library"); }
std::string Sandbox::preferences() { return folder("Library/Preferences"); }
std::string Sandbox::caches() { return folder("Library/Caches"); }
std::string Sandbox::tmp() { return folder("tmp"); }

}  // namespace os
