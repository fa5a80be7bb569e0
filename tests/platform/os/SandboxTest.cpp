#include "platform/os/Sandbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"

namespace {

mode_t modeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Other local users must not read a user's databases, photos or keychain file, whatever the
// umask the process started with and however the root folder was made before.
TEST(Sandbox, RootIsOwnerOnlyWhateverTheUmask) {
  const std::string base = os::Sandbox::useTemporaryRoot();
  EXPECT_EQ(modeOf(base), 0700u);
  const mode_t saved = ::umask(0);
  struct Case {
    const char* name;
    bool existing;  // made beforehand, world-readable
  };
  for (const Case& c : {Case{"fresh", false}, Case{"existing", true}}) {
    SCOPED_TRACE(c.name);
    const std::string root = os::fs::join(base, std::string("nested/") + c.name);
    if (c.existing) {
      ASSERT_TRUE(os::fs::createDirectories(root));
      ASSERT_EQ(::chmod(root.c_str(), 0777), 0);
    }
    os::Sandbox::setRoot(root);
    EXPECT_EQ(modeOf(root), 0700u);
    EXPECT_TRUE(os::fs::isDirectory(os::Sandbox::preferences()));
  }
  ::umask(saved);
  os::resetProcess();
  os::fs::removeItem(base);
}

}  // namespace
