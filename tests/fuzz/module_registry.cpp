// Module registry files among the application's resources: the entries they list.
#include <unistd.h>

#include <string>

#include "FuzzCheck.h"
#include "platform/os/FileSystem.h"
#include "shell/pages/PLAppDelegate.h"

// The raw bytes are written to a file, read back through the module reader, and compared with an
// independent parse of the same text. A reader that returns nothing ends the run without further
// checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Runs once per process, so each input overwrites the same file. mkdtemp fills in the X
  // characters in place, which is why the template is a writable array.
  static const std::string root = [] {
    char folder[] = "/tmp/fuzz-registry-XXXXXX";
    return std::string(::mkdtemp(folder) ? folder : "/tmp/fuzz-registry");
  }();
  const std::string path = os::fs::join(root, "ExternalModules.json");
  const std::string text = fuzz::bytes(data, size);
  os::fs::writeFileAtomically(path, text);
  const auto entries = PLAppDelegate::modulesWithFilePath(path);
  if (!entries) return 0;
  // With exceptions turned off, text that is not JSON gives a discarded value instead of throwing,
  // and the next check can test for it.
  const auto json = os::Value::parse(text, nullptr, false);
  FUZZ_CHECK(!json.is_discarded() && json.is_array(), "only an array gives entries");
  FUZZ_CHECK(entries->size() == json.size(), "one entry per element, in order");
  for (std::size_t i = 0; i < entries->size(); ++i) {
    FUZZ_CHECK((*entries)[i] != nullptr, "every element makes an entry");
    const auto& element = json[i];
    if (element.is_object() && element.contains("alia") && element["alia"].is_string())
      FUZZ_CHECK((*entries)[i]->alia == element["alia"].get<std::string>(),
                 "the alias is read as written");
  }
  return 0;
}
