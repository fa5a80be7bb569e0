#include "foundation/media/PLAlbumManager.h"

#include <gtest/gtest.h>

#include "foundation/media/PLCustomActivity.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "tests/support/platform/TestFixture.h"

namespace {

std::shared_ptr<ui::Image> image(ui::Color color) {
  return ui::Image::filled(color, {4, 4});
}

class Album : public TestFixture {
 protected:
  // Saves through the manager and waits for the completion; the error it reported.
  std::optional<std::string> save(const std::shared_ptr<ui::Image>& img) {
    bool done = false;
    std::optional<std::string> error;
    PLAlbumManager::sharedManager().saveImage(
        img, kPLAlbumName,
        [&](const std::shared_ptr<ui::Image>& saved, const std::optional<std::string>& e) {
          EXPECT_EQ(saved, img);
          error = e;
          done = true;
        });
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return done; }, 10));
    return error;
  }
};

TEST_F(Album, TwoSavesMakeTheAlbumOnceAndEachSaveUsesAFreshLibrary) {
  auto first = PLAlbumManager::sharedManager().assetsLibrary();
  EXPECT_FALSE(save(image(ui::Color::redColor())));
  auto second = PLAlbumManager::sharedManager().assetsLibrary();
  EXPECT_NE(first, second);
  EXPECT_FALSE(save(image(ui::Color::blueColor())));
  auto albums = os::PhotoLibrary::albums();
  ASSERT_EQ(albums.size(), 1u);
  EXPECT_EQ(albums[0].name, "现场助手");
  EXPECT_EQ(albums[0].assetURLs.size(), 2u);
  EXPECT_EQ(os::PhotoLibrary::assets().size(), 2u);
}

TEST_F(Album, TheLastAlbumOfTheNameTakesTheImage) {
  auto library = os::PhotoLibrary::make();
  for (const char* name : {"现场助手", "其它", "现场助手"})
    library->createAlbum(name, [](auto, auto) {});
  os::MainQueue::pump();
  EXPECT_FALSE(save(image(ui::Color::redColor())));
  auto albums = os::PhotoLibrary::albums();
  ASSERT_EQ(albums.size(), 3u);
  EXPECT_TRUE(albums[0].assetURLs.empty());
  EXPECT_EQ(albums[2].assetURLs.size(), 1u);
}

TEST_F(Album, TheFirstFailingStepIsReported) {
  for (const char* step : {"writeImage", "enumerate", "createAlbum", "assetForURL"}) {
    SCOPED_TRACE(step);
    os::resetProcess();
    os::PhotoLibrary::failNext(step, 1, std::string(step) + " failed");
    EXPECT_EQ(save(image(ui::Color::redColor())), std::string(step) + " failed");
  }
  os::resetProcess();
  os::PhotoLibrary::setAuthorizationStatus(os::PhotoAuthorization::Denied);
  EXPECT_EQ(save(image(ui::Color::redColor())), "denied");
}

TEST_F(Album, ShareActivitySavesInOrderAndRetriesAFailureABoundedNumberOfTimes) {
  PLCustomActivity activity0;
  EXPECT_TRUE(activity0.canPerformWithActivityItems({}));
  EXPECT_EQ(activity0.activityTitle(), "保存至相册");

  auto run = [](const std::vector<PLCustomActivity::Item>& items) {
    auto activity = std::make_shared<PLCustomActivity>();
    std::optional<bool> finished;
    activity->setActivityDidFinish([&](bool all) { finished = all; });
    activity->prepareWithActivityItems(items);
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return finished.has_value(); }, 10));
    EXPECT_EQ(activity->itemsCount(), static_cast<int64_t>(items.size()));
    return finished.value_or(false);
  };

  auto a = image(ui::Color::redColor()), b = image(ui::Color::greenColor()),
       c = image(ui::Color::blueColor());
  EXPECT_TRUE(run({a, b, c}));
  auto assets = os::PhotoLibrary::assets();
  ASSERT_EQ(assets.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(ui::Image::fromData(assets[i].data)->pixelAt(0, 0),
              (std::vector{a, b, c}[i])->pixelAt(0, 0));

  os::resetProcess();
  os::PhotoLibrary::failNext("writeImage", 2);
  EXPECT_TRUE(run({a}));  // two failures, then the third attempt succeeds
  EXPECT_EQ(os::PhotoLibrary::assets().size(), 1u);

  os::resetProcess();
  os::PhotoLibrary::setAuthorizationStatus(os::PhotoAuthorization::Denied);
  EXPECT_FALSE(
      run({a, std::string("file:///no/such.mov")}));  // every attempt fails: given up, reported
  EXPECT_TRUE(os::PhotoLibrary::assets().empty());
}

}  // namespace
