#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "platform/os/FileSystem.h"
#include "support/ObjectStorageSession.h"
#include "support/TestImages.h"

namespace {

TEST(PLLocalObjectFilesKeys, OneLeadingSlashIsDroppedAndEscapesAreRefused) {
  struct Case {
    std::string key;
    std::optional<std::string> relative;
  };
  const Case cases[] = {
      {"new/a/b.png", "new/a/b.png"},
      {"/new/a/b.png", "new/a/b.png"},
      {"//new/a/b.png", std::nullopt},
      {"../b.png", std::nullopt},
      {"new/../../b.png", std::nullopt},
      {"new/..", std::nullopt},
      {std::string("new/\0b.png", 10), std::nullopt},
      {"", std::nullopt},
      {"/", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(PLLocalObjectFiles::relativePathForKey(c.key), c.relative);
    auto joined = PLLocalObjectFiles::pathForKey("/base/Files", c.key);
    EXPECT_EQ(joined.has_value(), c.relative.has_value());
    if (joined) {
      EXPECT_EQ(*joined, "/base/Files/" + *c.relative);
    }
  }
}

class LocalImageFiles : public ObjectStorageSession {
 protected:
  std::string fileOf(const std::string& key) { return os::fs::join(PLLocalObjectFiles::filesFolderForUser("A1"), key); }
  static bool isPng(const std::optional<std::string>& bytes) { return bytes && bytes->compare(1, 3, "PNG") == 0; }
};

TEST_F(LocalImageFiles, FormatsFollowTheFolderAndTheKey) {
  auto image = testPicture(8, 8, false);
  // A new folder stores everything as PNG.
  PLLocalObjectFiles::writeImages({image, image}, {"new/a/first.png", "/new/a/second.jpg"}, "A1");
  EXPECT_TRUE(isPng(os::fs::readFile(fileOf("new/a/first.png"))));
  EXPECT_TRUE(isPng(os::fs::readFile(fileOf("new/a/second.jpg"))));
  EXPECT_EQ(fileOf("new/a/first.png"), os::fs::join(PLCurrentUserFilesPath(), "new/a/first.png"));

  // An existing folder: ".png" keys get JPEG, paths with "jpg" get PNG, existing files are kept.
  os::fs::writeFileAtomically(fileOf("new/a/kept.png"), "KEEP");
  PLLocalObjectFiles::writeImages({image, image, image, image},
                                  {"new/b/photo.png", "new/b/photo.jpg", "new/a/kept.png", "../../outside.png"}, "A1");
  EXPECT_TRUE(isJpegData(*os::fs::readFile(fileOf("new/b/photo.png"))));
  EXPECT_TRUE(isPng(os::fs::readFile(fileOf("new/b/photo.jpg"))));
  EXPECT_EQ(os::fs::readFile(fileOf("new/a/kept.png")), "KEEP");
  EXPECT_FALSE(os::fs::exists(os::fs::join(os::fs::parent(PLCurrentUserRootPath()), "outside.png")));
  EXPECT_TRUE(ui::Image::fromFile(fileOf("new/b/photo.png")));
}

TEST_F(LocalImageFiles, MissingKeysAreFoundByTheirPath) {
  auto image = testPicture(8, 8, false);
  PLLocalObjectFiles::writeImages({image}, {"x/photo1.jpg"}, "A1");
  auto missing = PLLocalObjectFiles::missingImageKeys(
      {"x/photo1.jpg", "/x/photo1.jpg", "y/photo1.jpg", "a.jpg", "z/photo2.png", "../up/photo3.png"}, "A1");
  // The same name in another folder does not hide a missing image; short and refused keys are out.
  EXPECT_EQ(missing, (std::vector<std::string>{"y/photo1.jpg", "z/photo2.png"}));
}

}  // namespace
