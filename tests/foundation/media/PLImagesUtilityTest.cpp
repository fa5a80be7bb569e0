/*
 * Writes small images into an account's Files folder and then reads the disk, to pin how keys
 * become paths, which encoding each file gets and which keys count as still to fetch. The write
 * tests depend on whether Files exists before the call, so most of them create it first and one
 * leaves it out on purpose. Filter tests plant one-byte files instead of images, since the names
 * alone decide there. The last two tests work on key strings only and need no session fixture.
 */
#include "foundation/media/PLImagesUtility.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "tests/foundation/session/SessionFixture.h"

namespace {

enum class Format { None, Png, Jpeg };

class PLImagesUtilityTest : public SessionFixture {
 protected:
  static ui::ImagePtr image(ui::Color color = ui::Color::rgba255(0, 186, 145)) {
    return ui::Image::filled(color, {4, 4});
  }
  // The user id goes through PLAccountFolderName here, so expected paths hold for ids that are not
  // plain folder names, such as "../other".
  std::string files(const std::string& user = "U1") const {
    return os::fs::join(os::fs::join(PLDocumentsPath(), PLAccountFolderName(user)), "Files");
  }
  // Judges by the leading bytes, never by the file name. A missing file or one under four bytes
  // gives None, so a write that failed shows up as a wrong format. The casts matter because plain
  // char may be signed, and 0x89 or 0xFF would then never compare equal.
  static Format formatAt(const std::string& path) {
    auto bytes = os::fs::readFile(path);
    if (!bytes || bytes->size() < 4) return Format::None;
    if (static_cast<unsigned char>((*bytes)[0]) == 0x89 && bytes->substr(1, 3) == "PNG")
      return Format::Png;
    if (static_cast<unsigned char>((*bytes)[0]) == 0xFF &&
        static_cast<unsigned char>((*bytes)[1]) == 0xD8)
      return Format::Jpeg;
    return Format::None;
  }
  // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked failed but runs
  // on.
  void touch(const std::string& relative, const std::string& user = "U1") const {
    ASSERT_TRUE(os::fs::writeFileAtomically(os::fs::join(files(user), relative), "x"));
  }
};

TEST_F(PLImagesUtilityTest, WritesEachImageUnderItsKeyInTheFormatTheFolderStateChooses) {
  // A folder that already exists: "jpg" in the path gives PNG, anything else JPEG.
  ASSERT_TRUE(os::fs::createDirectories(files()));
  PLImagesUtility::writeImageToDiskWithImages(
      {image(), image(), image()}, {"new/a/b/photo.jpg", "new/a/b/photo.png", "/lead/slash/p.jpg"},
      "U1");
  EXPECT_EQ(formatAt(files() + "/new/a/b/photo.jpg"), Format::Png);
  EXPECT_EQ(formatAt(files() + "/new/a/b/photo.png"), Format::Jpeg);
  EXPECT_EQ(formatAt(files() + "/lead/slash/p.jpg"), Format::Png);
  // What callers rely on: the file reads back as the image, whatever the name says.
  for (const char* key : {"new/a/b/photo.jpg", "new/a/b/photo.png", "lead/slash/p.jpg"}) {
    auto back = ui::Image::fromFile(os::fs::join(files(), key));
    ASSERT_TRUE(back) << key;
    // The match is exact even for photo.png, which went through lossy JPEG. That works for one
    // flat colour that survives the encoding; a different default colour in image() may come back
    // slightly off.
    EXPECT_EQ(back->pixelAt(1, 1), ui::Color::rgba255(0, 186, 145)) << key;
  }
}

// Files must not exist before this call. Neither key contains "jpg", so both would be JPEG in an
// existing folder. The second is PNG too, although the first write has made the folder by then:
// the state before the call decides for the whole batch.
TEST_F(PLImagesUtilityTest, AFolderMadeByTheWriteGetsPngForEveryKey) {
  PLImagesUtility::writeImageToDiskWithImages({image(), image()},
                                              {"first/one/a.png", "first/one/b.jpeg"}, "U1");
  EXPECT_EQ(formatAt(files() + "/first/one/a.png"), Format::Png);
  EXPECT_EQ(formatAt(files() + "/first/one/b.jpeg"), Format::Png);
}

TEST_F(PLImagesUtilityTest, KeepsAFileAlreadyThereAndSkipsWhatCannotBeWritten) {
  ASSERT_TRUE(os::fs::createDirectories(files()));
  PLImagesUtility::writeImageToDiskWithImages({image(ui::Color::redColor())},
                                              {"keep/old/photo.png"}, "U1");
  const auto before = os::fs::readFile(files() + "/keep/old/photo.png");
  ASSERT_TRUE(before);
  // A second write of the same key, a missing image and a key that is a folder do not stop the
  // image after them.
  ASSERT_TRUE(os::fs::createDirectories(files() + "/a/folder.png"));
  // Images and keys pair up by index, so the null image belongs to "gone/x.png" and the folder
  // clash to "a/folder.png".
  PLImagesUtility::writeImageToDiskWithImages(
      {image(ui::Color::blueColor()), nullptr, image(), image()},
      {"keep/old/photo.png", "gone/x.png", "a/folder.png", "later/y.png"}, "U1");
  // The first write was red and the second blue, so identical bytes prove that the file was not
  // replaced.
  EXPECT_EQ(os::fs::readFile(files() + "/keep/old/photo.png"), before);
  EXPECT_FALSE(os::fs::exists(files() + "/gone/x.png"));
  EXPECT_TRUE(os::fs::isDirectory(files() + "/a/folder.png"));
  EXPECT_EQ(os::fs::listDirectory(files() + "/a"),
            std::vector<std::string>{"folder.png"});  // no leftovers
  EXPECT_EQ(formatAt(files() + "/later/y.png"), Format::Jpeg);
}

TEST_F(PLImagesUtilityTest, RefusesKeysThatWouldLeaveTheFilesFolder) {
  ASSERT_TRUE(os::fs::createDirectories(files()));
  const std::string outside = os::fs::join(root_, "outside");
  ASSERT_TRUE(os::fs::createDirectories(outside));
  std::filesystem::create_symlink(outside, files() + "/linked");
  // From Files, "../escape.png" would land in the account folder, and "ok/../../../escape2.png"
  // goes into ok, back out, then two levels up to Documents. The explicit length 9 keeps the
  // embedded NUL, which would otherwise end the string at "nul". "linked/through.png" has no dots
  // at all and leaves only through the symlink.
  const std::vector<std::string> keys = {"../escape.png",
                                         "ok/../../../escape2.png",
                                         std::string("nul\0x.png", 9),
                                         "/",
                                         "//etc/abs.png",
                                         "linked/through.png",
                                         "fine/after.png"};
  PLImagesUtility::writeImageToDiskWithImages(std::vector<ui::ImagePtr>(keys.size(), image()), keys,
                                              "U1");
  EXPECT_TRUE(os::fs::listDirectory(outside).empty());
  EXPECT_FALSE(os::fs::exists(os::fs::parent(files()) + "/escape.png"));
  EXPECT_FALSE(os::fs::exists(PLDocumentsPath() + "/escape2.png"));
  // The valid key comes last to show that refusals do not end the batch. Being stored, it is also
  // absent from the filter result below.
  EXPECT_TRUE(os::fs::exists(files() + "/fine/after.png"));
  // Refused keys are not reported as still to fetch either: they can never be stored.
  EXPECT_EQ(PLImagesUtility::filterImageKeysBySuffixKeys(keys, "U1", false),
            std::vector<std::string>{});
}

TEST_F(PLImagesUtilityTest, AnOddUserIdStaysOneFolderUnderDocuments) {
  PLImagesUtility::writeImageToDiskWithImages({image()}, {"odd/user/p.png"}, "../other");
  EXPECT_TRUE(os::fs::exists(files("../other") + "/odd/user/p.png"));
  EXPECT_TRUE(os::fs::isInside(PLDocumentsPath(), files("../other")));
}

TEST_F(PLImagesUtilityTest, KeysStillToFetchAreFoundByTheirWholePath) {
  touch("x/photo1.jpg");
  touch("y/other.png");
  const std::vector<std::string> keys = {"x/photo1.jpg", "/x/photo1.jpg", "z/photo1.jpg",
                                         "y/other.png",  "y/photo2.jpeg", "a.jpg",
                                         "q/r/new.png"};
  // A same-named photo in another folder does not hide a missing one; the short key "a.jpg" is
  // left out while the others are checked.
  EXPECT_EQ(PLImagesUtility::filterImageKeysBySuffixKeys(keys, "U1", false),
            (std::vector<std::string>{"z/photo1.jpg", "y/photo2.jpeg", "q/r/new.png"}));
  // Without a Files folder every (long enough) key is still to fetch.
  EXPECT_EQ(PLImagesUtility::filterImageKeysBySuffixKeys({"x/photo1.jpg", "tiny"}, "U2", false),
            std::vector<std::string>{"x/photo1.jpg"});
  // Without the flag nothing is deleted.
  EXPECT_TRUE(os::fs::exists(files() + "/y/other.png"));
}

// Each planted file holds the same single byte, so only the extension can spare data.db while
// b.png goes. The nested d.jpg shows that the deletion reaches subfolders.
TEST_F(PLImagesUtilityTest, SyncDeletesOnlyImageFilesOfNoGivenKey) {
  touch("keep/a.jpg");
  touch("b.png");
  touch("deep/c/d.jpg");
  touch("short.png");
  touch("notes/data.db");
  EXPECT_EQ(PLImagesUtility::filterImageKeysBySuffixKeys({"keep/a.jpg", "/short.png"}, "U1", true),
            std::vector<std::string>{});
  EXPECT_TRUE(os::fs::exists(files() + "/keep/a.jpg"));
  EXPECT_TRUE(os::fs::exists(files() + "/short.png"));  // a short key still keeps its file
  EXPECT_TRUE(os::fs::exists(files() + "/notes/data.db"));
  EXPECT_FALSE(os::fs::exists(files() + "/b.png"));
  EXPECT_FALSE(os::fs::exists(files() + "/deep/c/d.jpg"));
}

// The match is case-sensitive, needs the dot and looks only at the end, so "a/4.JPG", "a/png" and
// "a/6.jpg.txt" drop out, while a bare ".png" passes.
TEST(PLImagesUtilityKeys, ImageKeysBySuffixAsWritten) {
  EXPECT_EQ(PLImagesUtility::getImagesFromImagesKeys({"a/1.png", "a/2.jpg", "a/3.jpeg", "a/4.JPG",
                                                      "a/5.gif", "a/png", "a/6.jpg.txt", ".png"}),
            (std::vector<std::string>{"a/1.png", "a/2.jpg", "a/3.jpeg", ".png"}));
}

// A key without a slash is its own name. One short key empties the whole result instead of being
// skipped, so callers cannot pair a partial list with their keys.
TEST(PLImagesUtilityKeys, NamesOfKeysOrNoneWhenOneIsShort) {
  EXPECT_EQ(PLImagesUtility::getKeysSuffixWithKeys({"new/a/photo.jpg", "plainkey.png"}),
            (std::vector<std::string>{"photo.jpg", "plainkey.png"}));
  EXPECT_TRUE(PLImagesUtility::getKeysSuffixWithKeys({"new/a/photo.jpg", "图片.png"}).empty());
  EXPECT_TRUE(PLImagesUtility::getKeysSuffixWithKeys({}).empty());
}

}  // namespace
