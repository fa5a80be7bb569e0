// The screenshot warning of the screens with a customer's personal data, as it happens on a
// device: a screenshot lands in the photo library and the system says so; a second later the
// shown screen warns and asks to delete that image, and only that image.
#include "customers/portrait/PLScreenshotBlockViewController.h"

#include <gtest/gtest.h>

#include "platform/device/PhotoLibrary.h"
#include "platform/os/Clock.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

constexpr const char* kWarning = "该页面包含敏感信息，请删除这张照片！";

using os::PhotoLibrary;

struct Screenshots : MissionScreenScene {
  Screenshots() { screen = push(std::make_shared<PLScreenshotBlockViewController>()); }
  // The image lands in the library (unless not saved) and the notification follows.
  std::string take(bool saved = true) {
    std::string id;
    if (saved)
      id = PhotoLibrary::seedAsset(ui::Image::filled(ui::Color::black(), {4, 4})->pngData());
    os::NotificationCenter::defaultCenter().post(ui::kUserDidTakeScreenshotNotification);
    h.pump();
    return id;
  }
  std::shared_ptr<PLScreenshotBlockViewController> screen;
};

TEST(PLScreenshotBlockViewController, AScreenshotIsWarnedOfAndItsImageAskedToBeDeleted) {
  Screenshots s;
  const auto id = s.take();
  s.h.advance(0.9);
  EXPECT_FALSE(s.h.toastVisible());
  EXPECT_TRUE(PhotoLibrary::deleteRequests().empty());
  s.h.advance(0.2);
  EXPECT_EQ(s.h.toast(), kWarning);
  EXPECT_EQ(PhotoLibrary::deleteRequests(), std::vector<std::vector<std::string>>{{id}});
  PhotoLibrary::answerDeleteRequest(0, true);
  EXPECT_TRUE(waitUntilQuiet());
  EXPECT_TRUE(PhotoLibrary::assets().empty());
}

TEST(PLScreenshotBlockViewController, TwoScreenshotsGiveTwoWarningsEachForItsOwnImage) {
  Screenshots s;
  const auto first = s.take();
  s.h.advance(0.2);
  const auto second = s.take();
  s.h.advance(0.9);
  EXPECT_EQ(s.h.toast(), kWarning);
  EXPECT_EQ(PhotoLibrary::deleteRequests().size(), 1u);
  s.h.advance(0.2);
  EXPECT_EQ(PhotoLibrary::deleteRequests(),
            (std::vector<std::vector<std::string>>{{second}, {second}}))
      << "each asks for the newest image at its own time";
  (void)first;
}

TEST(PLScreenshotBlockViewController, OnlyTheToastWhenNoImageIsTheScreenshot) {
  struct Case {
    const char* what;
    std::function<void()> library;
  };
  for (const Case& c : {
           Case{"empty library", [] {}},
           Case{"an older photo of the user's",
                [] {
                  PhotoLibrary::seedAsset(ui::Image::filled(ui::Color::black(), {4, 4})->pngData(),
                                          os::Clock::now() - 2.5);
                }},
       }) {
    SCOPED_TRACE(c.what);
    Screenshots s;
    c.library();
    s.take(false);
    s.h.advance(1.1);
    EXPECT_EQ(s.h.toast(), kWarning);
    EXPECT_TRUE(PhotoLibrary::deleteRequests().empty());
  }
}

TEST(PLScreenshotBlockViewController, NoReactionWhenCoveredOrGone) {
  {
    Screenshots s;
    s.nav->pushViewController(std::make_shared<ui::ViewController>(), false);
    s.h.advance(1);
    s.take();
    s.h.advance(1.5);
    EXPECT_FALSE(s.h.toastVisible());
    EXPECT_TRUE(PhotoLibrary::deleteRequests().empty());
    s.nav->popViewController(false);
    s.h.advance(1);
    s.take();
    s.h.advance(1.1);
    EXPECT_EQ(PhotoLibrary::deleteRequests().size(), 1u) << "it observes again when shown";
  }
  Screenshots s;
  s.take();
  s.h.advance(0.3);
  s.nav->popViewController(false);
  std::weak_ptr<PLScreenshotBlockViewController> gone = s.screen;
  s.screen.reset();
  // The stack keeps the screen it popped last until the next pop.
  s.push(std::make_shared<ui::ViewController>());
  s.nav->popViewController(false);
  s.h.pump();
  ASSERT_TRUE(gone.expired());
  s.h.advance(1.5);
  EXPECT_FALSE(s.h.toastVisible());
  EXPECT_TRUE(PhotoLibrary::deleteRequests().empty());
}

}  // namespace
