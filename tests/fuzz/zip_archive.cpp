// Downloaded patch packages: listing and unpacking zip archives into a folder.
#include <unistd.h>

#include <string>

#include "FuzzCheck.h"
#include "platform/device/ZipArchive.h"
#include "platform/os/FileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder serves the whole process. mkdtemp writes the final name into its argument, hence
  // the writable array.
  static const std::string root = [] {
    char folder[] = "/tmp/fuzz-zip-XXXXXX";
    return std::string(::mkdtemp(folder) ? folder : "/tmp/fuzz-zip");
  }();
  const std::string zip = os::fs::join(root, "in.zip");
  // The target lies one level below "out", so an entry such as "../x" that escaped it would land
  // in "out", where the loop below sees it.
  const std::string target = os::fs::join(root, "out/dist");
  // Cleared beforehand too, so leftovers of an interrupted run are not taken for this input's
  // entries.
  os::fs::removeItem(os::fs::join(root, "out"));
  os::fs::writeFileAtomically(zip, fuzz::bytes(data, size));

  const auto entries = os::ZipArchive::entries(zip);
  const bool unpacked = os::ZipArchive::unpack(zip, target);
  if (unpacked) FUZZ_CHECK(entries.has_value(), "what unpacks can be listed");
  // Nothing is ever written beside the target folder.
  for (const auto& name : os::fs::listDirectory(os::fs::join(root, "out")))
    FUZZ_CHECK(name == "dist", "entries stay inside the folder");
  os::fs::removeItem(os::fs::join(root, "out"));
  return 0;
}
