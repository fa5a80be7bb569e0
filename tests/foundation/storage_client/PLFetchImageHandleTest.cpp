#include <gtest/gtest.h>

#include <set>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/media/PLImagesUtility.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLFetchImageHandle.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "tests/support/foundation/ObjectStorageSession.h"
#include "tests/support/platform/TestImages.h"

namespace {

class FetchImageHandle : public ObjectStorageSession {
 protected:
  struct Refresh {
    ui::ImagePtr image;
    std::int64_t index;
    std::optional<std::string> key;
  };
  void SetUp() override {
    ObjectStorageSession::SetUp();
    PLUIServices::install([this](const std::string& text) { toasts.push_back(text); }, nullptr);
    replyCredential();
  }
  PLFetchImageHandle::RefreshBlock recorder() {
    return [this](const ui::ImagePtr& image, std::int64_t index,
                  const std::optional<std::string>& key) {
      refreshes.push_back({image, index, key});
    };
  }
  void store(const std::string& key, int width) {
    PLImagesUtility::writeImageToDiskWithImages({testPicture(width, 10, false)}, {key}, "A1");
  }
  void serve(const std::string& key, int width) {
    auto png = testPicture(width, 10, false)->pngData();
    server.putObject(key, std::string(png.begin(), png.end()));
  }

  std::vector<Refresh> refreshes;
  std::vector<std::string> toasts;
};

TEST_F(FetchImageHandle, StoredImagesArriveBeforeTheCallReturns) {
  store("p/0000001.png", 11);
  store("p/0000002.png", 12);
  store("p/0000003.png", 13);
  PLFetchImageHandle::downLoadImageWithImagePaths(
      {"p/0000001.png", "p/0000002.png", "p/0000003.png"}, recorder());
  ASSERT_EQ(refreshes.size(), 3u);
  for (std::int64_t i = 0; i < 3; ++i) {
    EXPECT_EQ(refreshes[static_cast<size_t>(i)].index, i);
    EXPECT_EQ(refreshes[static_cast<size_t>(i)].image->pixelWidth(), 11 + i);
  }
  EXPECT_EQ(credentialRequests(), 0u);
  PLFetchImageHandle::downLoadImageWithImagePaths({}, recorder());
  EXPECT_EQ(refreshes.size(), 3u);
}

TEST_F(FetchImageHandle, MissingImagesFollowAndAreKeptForNextTime) {
  store("p/A000001.png", 21);
  serve("p/B000002.png", 22);
  store("p/C000003.png", 23);
  const std::vector<std::string> keys{"p/A000001.png", "p/B000002.png", "p/C000003.png"};
  PLFetchImageHandle::downLoadImageWithImagePaths(keys, recorder());
  ASSERT_EQ(refreshes.size(), 2u);
  EXPECT_EQ(refreshes[0].index, 0);
  EXPECT_EQ(refreshes[1].index, 2);
  waitFor([&] { return refreshes.size() == 3; });
  EXPECT_EQ(refreshes[2].index, 1);
  EXPECT_EQ(refreshes[2].key, "p/B000002.png");
  EXPECT_EQ(refreshes[2].image->pixelWidth(), 22);
  EXPECT_TRUE(os::fs::exists(os::fs::join(filesFolder(), "p/B000002.png")));

  server.clearRequests();
  refreshes.clear();
  PLFetchImageHandle::downLoadImageWithImagePaths(keys, recorder());
  EXPECT_EQ(refreshes.size(), 3u);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(FetchImageHandle, AKeyThatCannotBeFetchedGetsAnEmptyRefresh) {
  serve("p/D000004.png", 24);
  serve("escape00.png", 25);
  // A missing object and a key that names no place in the user's files both fail without
  // holding up the others.
  PLFetchImageHandle::downLoadImageWithImagePaths(
      {"p/gone0000.png", "p/D000004.png", "../../escape00.png"}, recorder());
  waitFor([&] { return refreshes.size() == 3; });
  os::MainQueue::pump();
  ASSERT_EQ(refreshes.size(), 3u);
  std::set<std::int64_t> positions;
  for (const auto& r : refreshes) {
    SCOPED_TRACE(r.index);
    positions.insert(r.index);
    if (r.index == 1) {
      EXPECT_EQ(r.image->pixelWidth(), 24);
    } else if (r.index == 0) {
      EXPECT_FALSE(r.image);
      EXPECT_FALSE(r.key);
    }
  }
  EXPECT_EQ(positions, (std::set<std::int64_t>{0, 1, 2}));
  EXPECT_TRUE(os::fs::exists(os::fs::join(filesFolder(), "p/D000004.png")));
  EXPECT_FALSE(os::fs::exists(os::fs::join(filesFolder(), "p/gone0000.png")));
  for (const auto& path : os::fs::listRecursive(root))
    EXPECT_EQ(path.find("escape00"), std::string::npos) << path;
}

TEST_F(FetchImageHandle, ACredentialFailureIsShownAsAToast) {
  backend.reply("uaa/app/base/auth/getOssAccessToken", R"({"success":0,"error":"凭证失败"})");
  store("p/E000005.png", 25);
  PLFetchImageHandle::downLoadImageWithImagePaths({"p/E000005.png", "p/F000006.png"}, recorder());
  waitFor([&] { return !toasts.empty(); });
  EXPECT_EQ(toasts, std::vector<std::string>{"凭证失败"});
  EXPECT_EQ(refreshes.size(), 1u);
}

}  // namespace
