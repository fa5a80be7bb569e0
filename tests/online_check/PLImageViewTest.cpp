// Material pictures and video thumbnails shown from the device or from object storage.
#include "online_check/PLImageView.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "online_check/PLMaterialFileURL.h"
#include "platform/device/MovieFile.h"
#include "platform/device/RemoteImageLoader.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "tests/support/foundation/ObjectStorageSession.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestImages.h"

namespace {

class ImageViewTest : public ObjectStorageSession {
 protected:
  void SetUp() override {
    ObjectStorageSession::SetUp();
    // The application's placeholder picture in this test's bundle.
    const auto images =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-resources" / "images";
    for (const char* file : {"占位图@2x.png", "占位图@3x.png"})
      std::filesystem::copy_file(images / file, std::filesystem::path(resources) / file);
    // As the application installs it at start-up.
    PLTokenRequest::setRemoteImageCacheClearer([] { os::RemoteImageLoader::shared().clearAll(); });
    PLSingleton::shareInstance().setOssToken(token());
    placeholder_ = ui::Image::named("占位图");
    ASSERT_TRUE(placeholder_);
    view_ = std::make_shared<ui::ImageView>();
  }
  void TearDown() override {
    PLTokenRequest::setRemoteImageCacheClearer(nullptr);
    ObjectStorageSession::TearDown();
  }

  static std::string png(int width, int height) {
    const auto data = testPicture(width, height, false)->pngData();
    return std::string(data.begin(), data.end());
  }
  // A movie whose frames (a picture width wide) start at the given times.
  static std::string movie(const std::vector<std::pair<double, int>>& frames) {
    os::MovieFile m;
    m.duration = 3;
    for (const auto& [time, width] : frames) {
      const auto data = testPicture(width, 2, false)->pngData();
      m.frames.push_back({time, data});
    }
    return m.data();
  }
  static void writeMaterialFile(const std::string& name, const std::string& bytes) {
    os::fs::writeFileAtomically(*PLMaterialFileURL(name), bytes);
  }
  static PLInspectMaterialModel material(std::int64_t type, std::string localUrl,
                                         std::string materialsUrl) {
    PLInspectMaterialModel m;
    m.materialsType = type;
    m.localUrl = std::move(localUrl);
    m.materialsUrl = std::move(materialsUrl);
    return m;
  }
  // Shows the material and waits until nothing more can come; the width shown (0 for none, -1
  // for the placeholder).
  int show(const PLInspectMaterialModel& m) {
    PLImageView::pl_setMaterialImage(view_, m, placeholder_);
    EXPECT_TRUE(waitUntilQuiet());
    os::MainQueue::pump();
    return shown();
  }
  int shown() const {
    auto image = view_->image();
    if (!image) return 0;
    if (image == placeholder_ || image->name() == "占位图") return -1;
    return image->pixelWidth();
  }
  std::size_t requests(const std::string& method) const { return server.requests(method).size(); }

  ui::ImagePtr placeholder_;
  std::shared_ptr<ui::ImageView> view_;
};

TEST_F(ImageViewTest, FilesOnTheDeviceNeverAskStorage) {
  server.putObject("new/onlineInspection/P1.jpg", png(9, 2));
  writeMaterialFile("P1.jpg", png(7, 2));
  writeMaterialFile("V1.mp4", movie({{0.5, 5}}));
  struct Case {
    const char* label;
    PLInspectMaterialModel material;
    int width;
  };
  const Case cases[] = {
      {"local picture", material(0, "P1.jpg", "new/onlineInspection/P1.jpg"), 7},
      {"local video", material(1, "V1.mp4", "new/onlineInspection/V1.mp4"), 5},
      {"video with nothing", material(1, "", ""), -1},
      {"picture with nothing", material(0, "none.jpg", ""), -1},
      // A name that is no file of the folder has no file: the placeholder stays.
      {"name outside the folder", material(0, "../P1.jpg", ""), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(show(c.material), c.width) << c.label;
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(credentialRequests(), 0u);
}

// A stored video signs twice the first time (thumbnail and address cache), then only for the
// thumbnail while its address is cached.
TEST_F(ImageViewTest, StoredVideoSignsTwiceThenOnce) {
  const std::string key = "new/onlineInspection/V2.mp4";
  server.putObject(key, movie({{0, 3}, {1, 6}}));
  EXPECT_EQ(show(material(1, "V2.mp4", key)), 6);
  EXPECT_EQ(requests("HEAD"), 2u);
  const auto url = PLOSSVideoURLCache().objectForKey(key);
  ASSERT_TRUE(url);
  EXPECT_EQ(server.fetch(*url).status, 200);

  EXPECT_EQ(show(material(1, "V2.mp4", key)), 6);
  EXPECT_EQ(requests("HEAD"), 3u);
}

// No frame by 1 s: the placeholder, not cached, so the next attempt reads the movie again.
TEST_F(ImageViewTest, MovieWithoutAFrameAtOneSecondIsTriedAgain) {
  writeMaterialFile("V3.mp4", movie({{2, 4}}));
  const std::string address = "file://" + *PLMaterialFileURL("V3.mp4");
  EXPECT_EQ(show(material(1, "V3.mp4", "")), -1);
  EXPECT_FALSE(os::RemoteImageLoader::shared().imageForKey(address));

  writeMaterialFile("V3.mp4", movie({{0.5, 8}}));
  EXPECT_EQ(show(material(1, "V3.mp4", "")), 8);
  EXPECT_TRUE(os::RemoteImageLoader::shared().imageForKey(address));
}

// Stored pictures are fetched once while the cache lasts; a new credential empties it.
TEST_F(ImageViewTest, NewCredentialReloadsStoredPictures) {
  const std::string key = "new/onlineInspection/P4.jpg";
  server.putObject(key, png(6, 2));
  EXPECT_EQ(show(material(0, "", key)), 6);
  EXPECT_EQ(show(material(0, "", key)), 6);
  EXPECT_EQ(requests("GET"), 1u);
  const auto get = server.requests("GET").front();
  EXPECT_EQ(get.query.count("x-oss-process") ? get.query.at("x-oss-process") : "",
            "style/thumbnail");

  PLSingleton::shareInstance().setOssToken(nullptr);
  replyCredential();
  auto request = std::make_shared<PLTokenRequest>();
  bool answered = false;
  request->tokenRequest([&](auto) { answered = true; }, [&](const auto&) { answered = true; });
  os::MainQueue::runUntil([&] { return answered; });

  EXPECT_EQ(show(material(0, "", key)), 6);
  EXPECT_EQ(requests("GET"), 2u);
}

// An image view given another material before the first one's picture arrives shows only the
// last; the late picture is still cached.
TEST_F(ImageViewTest, ReusedViewShowsOnlyItsLastMaterial) {
  const std::string key = "new/onlineInspection/P5.jpg";
  server.putObject(key, png(9, 2));
  writeMaterialFile("P6.jpg", png(3, 2));
  server.holdKey(key);
  PLImageView::pl_setMaterialImage(view_, material(0, "", key), placeholder_);
  server.waitUntilWaiting(1);
  PLImageView::pl_setMaterialImage(view_, material(0, "P6.jpg", ""), placeholder_);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return shown() == 3; }));
  server.releaseKey(key);
  ASSERT_TRUE(os::MainQueue::runUntil(
      [&] { return os::RemoteImageLoader::shared().imageForKey(key) != nullptr; }));
  ASSERT_TRUE(waitUntilQuiet());
  os::MainQueue::pump();
  EXPECT_EQ(shown(), 3);
}

}  // namespace
