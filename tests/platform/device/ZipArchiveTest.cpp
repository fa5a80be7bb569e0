/*
 * Builds small archives in the sandbox's temporary folder and checks what listing and unpacking
 * make of them, from plain entries to hostile and damaged ones. A helper writes the archive and
 * returns its path, and tests unpack it into a separate folder under documents, so the archive
 * itself never shows up among the unpacked files. Results are then read back from the disk.
 */
#include "platform/device/ZipArchive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/os/Sandbox.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/platform/TestZip.h"

namespace {

class ZipArchiveTest : public TestFixture {
 protected:
  std::string zipOf(const std::vector<TestZipEntry>& entries) {
    // The name is fixed, so a path returned earlier refers to the newest archive once another one
    // is written.
    const std::string path = os::fs::join(os::Sandbox::tmp(), "p.zip");
    EXPECT_TRUE(writeTestZip(path, entries));
    return path;
  }
  std::string folder() const { return os::fs::join(os::Sandbox::documents(), "dist"); }
  unsigned modeOf(const std::string& path) {
    // Zeroed because EXPECT_EQ does not return: after a failed stat the method goes on and yields
    // 0.
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // The mask drops the file type but keeps the set-user-id, set-group-id and sticky bits; with
    // 0777 a surviving 04000 would go unnoticed.
    return st.st_mode & 07777;
  }
};

TEST_F(ZipArchiveTest, ListsEntriesWithNamesSizesAndModes) {
  auto entries = os::ZipArchive::entries(
      zipOf({{"a/", "", 040755}, {"a/b.js", "hello", 0100644}, {"c.txt", "xy", std::nullopt}}));
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].name, "a/");
  EXPECT_TRUE((*entries)[0].isDirectory);
  EXPECT_EQ((*entries)[1].name, "a/b.js");
  EXPECT_EQ((*entries)[1].size, 5u);
  EXPECT_EQ((*entries)[1].mode, 0100644u);
  EXPECT_FALSE((*entries)[2].mode);
  EXPECT_FALSE(os::ZipArchive::entries(os::fs::join(os::Sandbox::tmp(), "missing.zip")));
}

TEST_F(ZipArchiveTest, UnpacksOverTheFolderKeepingFilesTheArchiveDoesNotHold) {
  os::fs::writeFileAtomically(os::fs::join(folder(), "index.js"), "old");
  os::fs::writeFileAtomically(os::fs::join(folder(), "keep.js"), "kept");
  ASSERT_TRUE(os::ZipArchive::unpack(
      zipOf({{"index.js", "new", 0100644}, {"pages/a/b.js", "deep", std::nullopt}}), folder()));
  EXPECT_EQ(os::fs::readFile(os::fs::join(folder(), "index.js")), "new");
  EXPECT_EQ(os::fs::readFile(os::fs::join(folder(), "pages/a/b.js")), "deep");
  EXPECT_EQ(os::fs::readFile(os::fs::join(folder(), "keep.js")), "kept");
}

TEST_F(ZipArchiveTest, KeepsOnlyPermissionBitsAndTheOwnersAccess) {
  // 0104755 is a regular file with set-user-id and 0755, of which 0755 stays. 0100000 grants
  // nobody anything and still comes out as 0600, and the folder's 043000 loses its 03000 and gains
  // 0700.
  ASSERT_TRUE(os::ZipArchive::unpack(
      zipOf({{"run.sh", "x", 0104755}, {"locked.txt", "y", 0100000}, {"d/", "", 043000}}),
      folder()));
  EXPECT_EQ(modeOf(os::fs::join(folder(), "run.sh")), 0755u);  // no set-user-id
  EXPECT_EQ(modeOf(os::fs::join(folder(), "locked.txt")), 0600u);
  EXPECT_EQ(modeOf(os::fs::join(folder(), "d")), 0700u);  // no sticky bit
}

TEST_F(ZipArchiveTest, RefusesTheWholeArchiveForOneUnsafeEntry) {
  struct Case {
    const char* what;
    TestZipEntry bad;
  };
  // The target is documents/dist, so both parent cases would land on documents/evil.js. The NUL
  // name needs its explicit length of 16 (5 + 1 + 10), or the string would end at the harmless
  // "ok.js". In the last three cases only the type bits of the mode make the entry unacceptable.
  const std::vector<Case> cases = {
      {"absolute", {"/tmp/evil.js", "x", std::nullopt}},
      {"parent", {"../evil.js", "x", std::nullopt}},
      {"parent inside", {"pages/../../evil.js", "x", std::nullopt}},
      {"backslash", {"..\\evil.js", "x", std::nullopt}},
      {"nul", {std::string("ok.js\0../../evil", 16), "x", std::nullopt}},
      {"symbolic link", {"link", "/etc/passwd", 0120777}},
      {"device", {"dev", "", 020644}},
      {"fifo", {"fifo", "", 010644}},
  };
  for (const auto& c : cases) {
    os::fs::removeItem(folder());
    os::fs::writeFileAtomically(os::fs::join(folder(), "index.js"), "old");
    // The bad entry sits between two good ones: writing entries until the bad one is met would
    // leave "new" in index.js, and skipping it would also leave z.js.
    EXPECT_FALSE(os::ZipArchive::unpack(
        zipOf({{"index.js", "new", std::nullopt}, c.bad, {"z.js", "z", std::nullopt}}), folder()))
        << c.what;
    EXPECT_EQ(os::fs::readFile(os::fs::join(folder(), "index.js")), "old") << c.what;
    EXPECT_EQ(os::fs::listRecursive(folder()), std::vector<std::string>{"index.js"}) << c.what;
    EXPECT_FALSE(os::fs::exists(os::fs::join(os::Sandbox::documents(), "evil.js"))) << c.what;
  }
}

TEST_F(ZipArchiveTest, FailsOnDamagedOrForeignFiles) {
  const std::string damaged = os::fs::join(os::Sandbox::tmp(), "damaged.zip");
  os::fs::writeFileAtomically(damaged,
                              damagedTestZipBytes({{"index.js", "payload", std::nullopt}}));
  EXPECT_FALSE(os::ZipArchive::unpack(damaged, folder()));

  const std::string foreign = os::fs::join(os::Sandbox::tmp(), "foreign.zip");
  os::fs::writeFileAtomically(foreign, "this is not a zip archive");
  EXPECT_FALSE(os::ZipArchive::unpack(foreign, folder()));
  EXPECT_FALSE(os::ZipArchive::entries(foreign));
}

}  // namespace
