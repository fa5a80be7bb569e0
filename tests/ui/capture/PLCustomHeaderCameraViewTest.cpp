#include "ui/capture/PLCustomHeaderCameraView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/Transaction.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

const ui::Color kRed = ui::Color::redColor();
const ui::Color kBlue = ui::Color::blueColor();

// A photo whose left half is red and right half blue.
ui::ImagePtr halves(int width, int height) {
  std::vector<std::uint8_t> px(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      auto* p = px.data() + (static_cast<size_t>(y) * width + x) * 4;
      p[0] = x < width / 2 ? 255 : 0;
      p[2] = x < width / 2 ? 0 : 255;
      p[3] = 255;
    }
  return std::make_shared<ui::Image>(width, height, 1, std::move(px));
}

bool near(ui::Color a, ui::Color b) {
  return std::abs(a.red() - b.red()) < 0.1 && std::abs(a.green() - b.green()) < 0.1 &&
         std::abs(a.blue() - b.blue()) < 0.1;
}

struct CameraViewScene : WidgetScene {
  explicit CameraViewScene(
      ui::ImagePtr scene = halves(300, 400),
      os::CameraAuthorizationStatus status = os::CameraAuthorizationStatus::Authorized) {
    back->scene = scene;
    front->scene = scene;
    os::CaptureDevice::all() = {back, front};
    os::CameraAuthorization::shared().setStatus(status);
    camera = show(std::make_shared<PLCustomHeaderCameraView>(ui::Rect{0, 100, 300, 400}));
  }
  std::vector<ui::ImagePtr> capture() {
    std::vector<ui::ImagePtr> got;
    camera->takePhoto([&](const ui::ImagePtr& image) { got.push_back(image); });
    h.pump();
    return got;
  }
  std::shared_ptr<os::CaptureDevice> back =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
  std::shared_ptr<os::CaptureDevice> front =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Front);
  std::shared_ptr<PLCustomHeaderCameraView> camera;
};

TEST(PLCustomHeaderCameraView, WithoutARectangleTheCaptureIsTheWholePhotoAndTheSessionStops) {
  CameraViewScene s;
  EXPECT_TRUE(s.camera->session()->isRunning());
  EXPECT_EQ(s.back->flashMode(), os::FlashMode::Auto);
  EXPECT_EQ(s.back->whiteBalanceMode(), os::WhiteBalanceMode::AutoWhiteBalance);
  auto got = s.capture();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->size(), (ui::Size{300, 400}));
  EXPECT_FALSE(s.camera->session()->isRunning());
  s.camera->restart();
  EXPECT_TRUE(s.camera->session()->isRunning());
}

TEST(PLCustomHeaderCameraView, GravityGivesTheOrientation) {
  struct Case {
    os::MotionManager::Gravity g;
    int orientation;
  };
  const Case cases[] = {
      {{0, -1, 0}, 1},           // upright
      {{0, 1, 0}, 2},            // upside down
      {{-1, 0, 0}, 3},           // landscape right
      {{1, 0, 0}, 4},            // landscape left
      {{0.05, -0.1, -0.99}, 1},  // flat: still the larger of x and y
      {{0.1, 0.1, -0.99}, 2},    // a tie goes to y
  };
  CameraViewScene s;
  EXPECT_EQ(s.camera->deviceOrientation(), 0);
  EXPECT_DOUBLE_EQ(s.camera->motionManager()->deviceMotionUpdateInterval, 1.0 / 15);
  for (const auto& c : cases) {
    os::MotionManager::pushGravity(c.g);
    EXPECT_EQ(s.camera->deviceOrientation(), c.orientation) << c.g.x << ", " << c.g.y;
  }
}

TEST(PLCustomHeaderCameraView, TheCaptureOrientationIsTheHeldOneElseLandscapeRight) {
  struct Case {
    std::optional<os::MotionManager::Gravity> g;
    int captured;
  };
  for (const auto& c : {Case{std::nullopt, 3}, Case{os::MotionManager::Gravity{0, -1, 0}, 1},
                        Case{os::MotionManager::Gravity{1, 0, 0}, 4}}) {
    CameraViewScene s;
    if (c.g) os::MotionManager::pushGravity(*c.g);
    s.capture();
    EXPECT_EQ(s.camera->imageOutput()->connectionWithMediaTypeVideo()->videoOrientation(),
              c.captured);
  }
}

TEST(PLCustomHeaderCameraView, ThePhotoIsCutToTheEffectiveRectangle) {
  struct Case {
    int width, height;   // the photo
    ui::Rect effective;  // in the 300 x 400 view
    ui::Size cut;
    ui::Color colour;  // what the cut shows
  };
  const Case cases[] = {
      // Portrait, the view's own shape: the rectangle maps one to one.
      {300, 400, {10, 50, 100, 80}, {100, 80}, kRed},
      {300, 400, {200, 50, 90, 80}, {90, 80}, kBlue},
      // Landscape at twice the size: s = 0.5, the view's x runs down the photo's height.
      {800, 600, {0, 0, 100, 100}, {200, 200}, kRed},
      {800, 600, {200, 300, 100, 100}, {200, 200}, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ui::toString(c.effective));
    CameraViewScene s(halves(c.width, c.height));
    s.camera->setEffectiveRect(c.effective);
    auto got = s.capture();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->size(), c.cut);
    EXPECT_TRUE(
        near(got[0]->pixelAt(got[0]->pixelWidth() / 2, got[0]->pixelHeight() / 2), c.colour));
  }
}

TEST(PLCustomHeaderCameraView, ALandscapePhotoMarkedTurnedIsCutFromTheSameCorner) {
  // Four colours, so that any turn of the bitmap shows.
  std::vector<std::uint8_t> px(800 * 600 * 4);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      auto* p = px.data() + (static_cast<size_t>(y) * 800 + x) * 4;
      p[0] = x < 400 ? 255 : 0;
      p[1] = y < 300 ? 255 : 0;
      p[2] = x >= 400 && y >= 300 ? 255 : 0;
      p[3] = 255;
    }
  auto photo = std::make_shared<ui::Image>(800, 600, 1, std::move(px));
  // Marked as turned half round: redrawn upright before the cut, which then starts from the
  // other corner, so the corners of the view still find the same corners of the scene.
  auto turned = photo->withOrientation(ui::ImageOrientation::Down);
  std::vector<ui::Color> seen;
  for (const ui::Rect& e : {ui::Rect{0, 0, 100, 100}, ui::Rect{200, 300, 100, 100}}) {
    SCOPED_TRACE(ui::toString(e));
    auto a = PLCustomHeaderCameraView::cutImage(*photo, {300, 400}, e);
    auto b = PLCustomHeaderCameraView::cutImage(*turned, {300, 400}, e);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->size(), (ui::Size{200, 200}));
    EXPECT_EQ(b->size(), a->size());
    EXPECT_EQ(a->pixelAt(100, 100), b->pixelAt(100, 100));
    seen.push_back(a->pixelAt(100, 100));
  }
  EXPECT_EQ(seen[0], kRed);                     // the scene's lower left
  EXPECT_EQ(seen[1], ui::Color::greenColor());  // its upper right
}

TEST(PLCustomHeaderCameraView, TheCoverSurroundsARectangleInsideTheView) {
  const ui::Rect view{0, 0, 300, 400};
  auto cover = PLCustomHeaderCameraView::coverPath(view, {50, 100, 200, 100});
  ASSERT_TRUE(cover);
  EXPECT_TRUE(cover->contains({10, 10}));
  EXPECT_TRUE(cover->contains({100, 50}));    // above
  EXPECT_TRUE(cover->contains({100, 300}));   // below
  EXPECT_TRUE(cover->contains({280, 150}));   // right
  EXPECT_FALSE(cover->contains({100, 150}));  // the rectangle itself
  EXPECT_FALSE(PLCustomHeaderCameraView::coverPath(view, {250, 100, 100, 100}));
  EXPECT_FALSE(PLCustomHeaderCameraView::coverPath({}, {0, 0, 0, 0}));

  CameraViewScene s;
  s.camera->setEffectiveRect({50, 100, 200, 100});
  const auto& sublayers = s.camera->layer().sublayers();
  ASSERT_GE(sublayers.size(), 2u);
  EXPECT_EQ(sublayers.back(), s.camera->effectiveRectLayer());
  EXPECT_EQ(sublayers[sublayers.size() - 2], s.camera->maskLayer());
  EXPECT_EQ(sublayers.front(), s.camera->previewLayer());
  s.camera->setEffectiveRect({250, 100, 100, 100});
  s.h.pump();
  EXPECT_FALSE(s.camera->maskLayer()->path);
}

TEST(PLCustomHeaderCameraView, WithoutPermissionThereIsNoCameraButMotionAndPinchStay) {
  for (auto status :
       {os::CameraAuthorizationStatus::Denied, os::CameraAuthorizationStatus::Restricted}) {
    CameraViewScene s(halves(300, 400), status);
    EXPECT_FALSE(s.camera->isAuthorized());
    EXPECT_EQ(s.camera->session(), nullptr);
    EXPECT_EQ(s.camera->previewLayer(), nullptr);
    EXPECT_NE(s.camera->motionManager(), nullptr);
    EXPECT_TRUE(s.capture().empty());
    s.h.tapAt(s.camera.get(), {100, 100});
    EXPECT_TRUE(s.camera->focusView()->isHidden());
    s.h.pinch(s.camera.get(), 2);
    EXPECT_EQ(s.camera->effectiveScale(), 1);
  }
}

TEST(PLCustomHeaderCameraView, TapsFocusAnywhereAndPinchesZoomToTheConnectionsMaximum) {
  CameraViewScene s;
  s.back->maxScaleAndCropFactor = 3;
  s.h.tapAt(s.camera.get(), {30, 20});
  EXPECT_EQ(s.back->focusPointOfInterest(), (ui::Point{20.0 / 400, 1 - 30.0 / 300}));
  EXPECT_TRUE(s.h.isVisible(s.camera->focusView()));
  s.h.advance(0.9);
  EXPECT_TRUE(s.camera->focusView()->isHidden());

  s.h.pinch(s.camera.get(), 2);
  EXPECT_DOUBLE_EQ(s.camera->effectiveScale(), 2);
  s.h.pinch(s.camera.get(), 2);
  EXPECT_DOUBLE_EQ(s.camera->effectiveScale(), 3);
  EXPECT_EQ(ui::Transaction::committedDurations().back(), 0.025);
  // The zoom changes only the preview.
  EXPECT_EQ(s.capture()[0]->size(), (ui::Size{300, 400}));
}

TEST(PLCustomHeaderCameraView, CamerasAndLights) {
  CameraViewScene s;
  s.camera->switchCamera(true);
  EXPECT_TRUE(s.camera->isCameraFront());
  EXPECT_EQ(s.camera->session()->inputs().front()->device(), s.front);
  s.capture();
  EXPECT_TRUE(s.camera->imageOutput()->connectionWithMediaTypeVideo()->isVideoMirrored());
  s.camera->switchCamera(false);
  EXPECT_EQ(s.camera->session()->inputs().front()->device(), s.back);

  s.camera->switchLight(1);
  EXPECT_EQ(s.back->flashMode(), os::FlashMode::On);
  EXPECT_EQ(s.camera->getCaptureFlashMode(), 1);
  s.back->hasFlash_ = false;
  s.camera->switchLight(0);
  EXPECT_EQ(s.camera->getCaptureFlashMode(), 1);
}

TEST(PLHeaderCameraResultView, RetakeAndUseReportTheShownImageAndLeave) {
  struct Case {
    const char* button;
    bool use;
  };
  for (const auto& c : {Case{"重拍", false}, Case{"使用", true}}) {
    SCOPED_TRACE(c.button);
    WidgetScene s;
    auto result = s.show(std::make_shared<PLHeaderCameraResultView>(ui::Rect{0, 0, 375, 600}));
    auto photo = halves(30, 40);
    result->resultImageView().setImage(photo);
    EXPECT_EQ(result->btnUsePhoto().frame(), (ui::Rect{375 - 80, 560, 60, 40}));
    EXPECT_EQ(result->btnRePhontgraph().frame(), (ui::Rect{20, 560, 60, 40}));
    std::vector<std::pair<bool, ui::ImagePtr>> got;
    result->setUserPhotoOrRePlay([&](bool use, const ui::ImagePtr& image) {
      got.push_back({use, image});
    });
    s.h.tap(s.h.button(c.button));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, c.use);
    EXPECT_EQ(got[0].second, photo);
    EXPECT_EQ(result->superview(), nullptr);
  }
}

TEST(PLHeaderCameraResultView, WithoutABlockTheViewStillLeaves) {
  WidgetScene s;
  auto result = s.show(std::make_shared<PLHeaderCameraResultView>(ui::Rect{0, 0, 375, 600}));
  s.h.tap(s.h.button("使用"));
  EXPECT_EQ(result->superview(), nullptr);
}

}  // namespace
