/*
 * Registers each file found under a folder with the back-end as an HTML reply, keyed by its path
 * within that folder.
 */
#include "app/host/DemoWebPages.h"

#include "platform/os/FileSystem.h"
#include "tools/servers/FakeBackend.h"

namespace DemoWebPages {

std::vector<std::string> serve(FakeBackend& backend, const std::string& webDir) {
  std::vector<std::string> served;
  for (const std::string& path : os::fs::listRecursive(webDir)) {
    FakeBackend::Reply page;
    // An unreadable file is still served, as an empty page, and counted.
    page.body = os::fs::readFile(os::fs::join(webDir, path)).value_or("");
    page.contentType = "text/html; charset=utf-8";
    backend.reply(path, page);
    served.push_back(path);
  }
  return served;
}

}  // namespace DemoWebPages
