// Object keys from the server and from downloaded databases become local paths: whatever the key,
// an accepted path lies strictly inside its folder.
#include <filesystem>
#include <string>

#include "FuzzCheck.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "platform/os/FileSystem.h"

namespace {

// The input bytes are taken as a key as they are, turned into a relative path once and then joined
// to each of these folders. They cover a plain folder, a trailing slash, the root and a relative
// base, where a simple prefix comparison would behave differently.
const char* const kFolders[] = {"/sandbox/Documents/u1/Files", "/sandbox/Documents/u1/Files/", "/",
                                "relative/Files"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string key = fuzz::bytes(data, size);
  const auto relative = PLLocalObjectFiles::relativePathForKey(key);
  if (relative) {
    FUZZ_CHECK(!relative->empty() && relative->front() != '/', "a key is a relative path");
    // C file calls stop at the first NUL, so a path holding one would name another file than the
    // one checked here.
    FUZZ_CHECK(relative->find('\0') == std::string::npos, "no NUL in a path");
  }
  for (const char* folder : kFolders) {
    const auto path = PLLocalObjectFiles::pathForKey(folder, key);
    // Acceptance must depend on the key alone, never on the folder it is joined to.
    FUZZ_CHECK(path.has_value() == relative.has_value(),
               "a key is refused in every folder or none");
    if (path) FUZZ_CHECK(fuzz::strictlyInside(folder, *path), "the path stays inside its folder");
    if (const auto joined = os::fs::confinedJoin(folder, key))
      FUZZ_CHECK(fuzz::strictlyInside(folder, *joined), "a confined join stays inside its base");
  }
  return 0;
}
