/*
 * Drives the simulated camera from device to picture: an input joins a camera to a session, and
 * the session's outputs and a preview layer turn the camera's scene into JPEGs or pixels. Camera
 * tests start from Rig, change the camera or start the session, and pump the harness so that
 * queued completions run before results are read. The device list and the authorisation object are
 * shared between tests, so a test sets or checks the state it starts from. The closing tests need
 * just the harness, for authorisation, motion, transactions and image orientation.
 */
#include "platform/device/Capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/Transaction.h"
#include "platform/ui/VideoPreviewLayer.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// Members are built in declaration order before the constructor body runs, so the harness exists
// before the camera and session and is destroyed after them. The input is made in the body, once
// the camera has its scene and is listed.
struct Rig {
  Rig() {
    // The 40 x 30 size at scale 1 is what the photo test reads back and what the preview's
    // placement is worked out from.
    camera->scene = ui::Image::filled(ui::Color::redColor(), {40, 30}, 1);
    // Assigning replaces the whole static list, so a camera listed by an earlier test does not
    // remain.
    os::CaptureDevice::all() = {camera};
    input = os::CaptureDeviceInput::make(camera);
    session->addInput(input);
    session->addOutput(photo);
    session->addOutput(still);
  }
  ScreenHarness h;
  std::shared_ptr<os::CaptureDevice> camera =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
  std::shared_ptr<os::CaptureDeviceInput> input;
  std::shared_ptr<os::CaptureSession> session = std::make_shared<os::CaptureSession>();
  std::shared_ptr<os::CapturePhotoOutput> photo = std::make_shared<os::CapturePhotoOutput>();
  std::shared_ptr<os::CaptureStillImageOutput> still =
      std::make_shared<os::CaptureStillImageOutput>();
};

TEST(Capture, APhotoIsTheScenesJpegOnlyWhileTheSessionRuns) {
  Rig r;
  std::vector<std::optional<os::Data>> got;
  // Both kinds of output share this callback. A capture without a JPEG is kept as an empty
  // optional, so the positions in got match the order of the captures.
  auto keep = [&](std::optional<os::Data> jpeg, std::optional<std::string>) {
    got.push_back(std::move(jpeg));
  };
  ASSERT_NE(r.photo->connectionWithMediaTypeVideo(), nullptr);
  // The connection exists as soon as the output has joined the session, but it becomes active only
  // when the session runs.
  EXPECT_FALSE(r.photo->connectionWithMediaTypeVideo()->isActive());
  // A stopped session does not refuse the call. It returns true and reports the failure later,
  // through the callback, as got[0].
  EXPECT_TRUE(r.photo->capturePhoto({os::FlashMode::Off}, keep));
  r.session->startRunning();
  EXPECT_TRUE(r.photo->capturePhoto({os::FlashMode::Auto}, keep));
  r.still->captureStillImageAsynchronously(r.still->connectionWithMediaTypeVideo(), keep);
  EXPECT_TRUE(got.empty());  // delivered on the main queue
  r.h.pump();
  ASSERT_EQ(got.size(), 3u);
  // The session was running by the time this was delivered, yet there is no JPEG: whether the
  // session runs is judged at the call, not at delivery.
  EXPECT_FALSE(got[0]);
  ASSERT_TRUE(got[1]);
  auto image = ui::Image::fromData(*got[1]);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), (ui::Size{40, 30}));
  EXPECT_TRUE(got[2]);
}

// A scene left to be drawn is drawn by the first capture, once, and every photo carries it.
TEST(Capture, ASceneLeftToBeDrawnIsDrawnOnceByTheFirstCapture) {
  Rig r;
  int drawn = 0;
  // Without a stored scene the camera has to turn to drawScene, and the counter shows how often it
  // does.
  r.camera->scene = nullptr;
  r.camera->drawScene = [&] {
    ++drawn;
    return ui::Image::filled(ui::Color::blueColor(), {20, 10}, 1);
  };
  r.session->startRunning();
  std::vector<std::optional<os::Data>> got;
  auto keep = [&](std::optional<os::Data> jpeg, std::optional<std::string>) {
    got.push_back(std::move(jpeg));
  };
  EXPECT_EQ(drawn, 0);
  EXPECT_TRUE(r.photo->capturePhoto({os::FlashMode::Off}, keep));
  EXPECT_TRUE(r.photo->capturePhoto({os::FlashMode::Off}, keep));
  r.h.pump();
  EXPECT_EQ(drawn, 1);
  ASSERT_EQ(got.size(), 2u);
  for (const auto& jpeg : got) {
    ASSERT_TRUE(jpeg);
    auto image = ui::Image::fromData(*jpeg);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (ui::Size{20, 10}));
  }
}

// The preview shows what the camera sees while its session runs, placed by the gravity, and black
// otherwise.
TEST(Capture, ThePreviewShowsTheScenePlacedByItsGravityWhileTheSessionRuns) {
  Rig r;
  auto preview = ui::VideoPreviewLayer::make(r.session);
  preview->setBounds({0, 0, 80, 30});  // twice the scene's width
  // Each call renders into a fresh context and samples the middle row, so no pixels from the case
  // before can leak into the next one.
  auto shown = [&](double x) {
    ui::GraphicsContext ctx({80, 30}, true, 1);
    preview->render(ctx);
    return ctx.image()->pixelAt(static_cast<int>(x), 15);
  };
  const ui::Color red = ui::Color::redColor(), black = ui::Color::black();
  // The 40 x 30 scene meets an 80 x 30 layer. Aspect scales by min(80/40, 30/30) = 1, so the
  // picture covers x 20 to 60: x 5 is in the black bar and x 40 is red. Aspect fill scales by 2 to
  // 80 x 60 and crops the height; plain resize stretches to 80 x 30. Both reach x 5.
  struct Case {
    bool running;
    const char* gravity;
    ui::Color left, middle;  // at x 5 and 40
  } cases[] = {
      {false, ui::kLayerVideoGravityResizeAspect, black, black},
      {true, ui::kLayerVideoGravityResizeAspect, black, red},  // 40 x 30, centred
      {true, ui::kLayerVideoGravityResizeAspectFill, red, red},
      {true, ui::kLayerVideoGravityResize, red, red},
  };
  for (const auto& c : cases) {
    // The first case stops a session that never started and the later ones start one that already
    // runs, so both calls must tolerate being repeated.
    if (c.running)
      r.session->startRunning();
    else
      r.session->stopRunning();
    preview->setVideoGravity(c.gravity);
    EXPECT_EQ(shown(5), c.left) << c.gravity << (c.running ? " running" : " stopped");
    EXPECT_EQ(shown(40), c.middle) << c.gravity << (c.running ? " running" : " stopped");
  }
}

TEST(Capture, AFlashModeTheCameraLacksIsRefused) {
  Rig r;
  r.camera->hasFlash_ = false;
  r.session->startRunning();
  bool called = false;
  // Unlike a capture on a stopped session, this is refused at once: the call returns false and the
  // callback is never queued.
  EXPECT_FALSE(r.photo->capturePhoto({os::FlashMode::Auto}, [&](auto, auto) { called = true; }));
  r.h.pump();
  EXPECT_FALSE(called);
  EXPECT_EQ(r.photo->supportedFlashModes(), (std::vector<os::FlashMode>{os::FlashMode::Off}));
}

TEST(Capture, SettingsNeedTheLockAndTheZoomKeepsToTheMaximum) {
  Rig r;
  // Without the lock the setter changes nothing and reports nothing, so the point stays at its
  // starting value, the centre.
  r.camera->setFocusPointOfInterest({0.2, 0.3});
  EXPECT_EQ(r.camera->focusPointOfInterest(), (ui::Point{0.5, 0.5}));
  ASSERT_TRUE(r.camera->lockForConfiguration());
  r.camera->setFocusPointOfInterest({0.2, 0.3});
  r.camera->unlockForConfiguration();
  EXPECT_EQ(r.camera->focusPointOfInterest(), (ui::Point{0.2, 0.3}));
  r.camera->lockFails = true;
  EXPECT_FALSE(r.camera->lockForConfiguration());

  r.camera->maxScaleAndCropFactor = 4;
  auto connection = r.photo->connectionWithMediaTypeVideo();
  // The limit is set on the camera but applies to the output's connection: 9 is asked for, 4 is
  // the maximum, and 4 is kept.
  connection->setVideoScaleAndCropFactor(9);
  EXPECT_EQ(connection->videoScaleAndCropFactor(), 4);
}

TEST(Capture, OneCameraInputAtATimeAndTheDefaultIsTheBackCamera) {
  Rig r;
  auto front = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Front);
  // The front camera is listed first, so the default must be chosen by position and not by order
  // in the list.
  os::CaptureDevice::all() = {front, r.camera};
  EXPECT_EQ(os::CaptureDevice::defaultVideoDevice(), r.camera);
  EXPECT_EQ(os::CaptureDevice::discover(os::CaptureDevicePosition::Front).size(), 1u);
  // The rig's session already holds the back camera's input, which is why a second camera is
  // turned away.
  EXPECT_FALSE(r.session->canAddInput(os::CaptureDeviceInput::make(front)));
  front->inputFails = true;
  EXPECT_EQ(os::CaptureDeviceInput::make(front), nullptr);
}

TEST(Capture, AuthorisationAsksOnceAndKeepsTheAnswer) {
  ScreenHarness h;
  auto& auth = os::CameraAuthorization::shared();
  EXPECT_EQ(auth.status(), os::CameraAuthorizationStatus::NotDetermined);
  // The answer is read when the first request is made. By the time of the pump requestAnswer is
  // true, yet both callbacks receive false, since the second request gets the stored answer.
  auth.requestAnswer = false;
  std::vector<bool> answers;
  auth.requestAccess([&](bool granted) { answers.push_back(granted); });
  auth.requestAnswer = true;
  auth.requestAccess([&](bool granted) { answers.push_back(granted); });
  h.pump();
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(auth.status(), os::CameraAuthorizationStatus::Denied);
}

TEST(Capture, GravityReachesRunningMotionManagersOnly) {
  ScreenHarness h;
  os::MotionManager running, stopped;
  std::vector<double> xs;
  running.startDeviceMotionUpdates([&](const os::MotionManager::Gravity& g) { xs.push_back(g.x); });
  stopped.startDeviceMotionUpdates([&](const os::MotionManager::Gravity&) { xs.push_back(-1); });
  stopped.stopDeviceMotionUpdates();
  // Delivery is immediate, with no pump needed. The stopped manager would have added -1, so a lone
  // 0.5 shows that it heard nothing.
  os::MotionManager::pushGravity({0.5, 0, -1});
  EXPECT_EQ(xs, (std::vector<double>{0.5}));
  os::MotionManager::setDeviceMotionAvailable(false);
  os::MotionManager late;
  late.startDeviceMotionUpdates([&](const os::MotionManager::Gravity&) { xs.push_back(-2); });
  EXPECT_FALSE(late.isDeviceMotionActive());
}

TEST(Capture, TransactionsRecordTheirDurationAndImagesTurnUpright) {
  ScreenHarness h;
  ui::Transaction::begin();
  ui::Transaction::setAnimationDuration(0.025);
  ui::Transaction::commit();
  // This transaction sets no duration and is recorded with the default 0.25, so the 0.025 set
  // before does not carry over.
  ui::Transaction::begin();
  ui::Transaction::commit();
  EXPECT_EQ(ui::Transaction::committedDurations(), (std::vector<double>{0.025, 0.25}));

  // Rows run from the top, four bytes to a pixel: red and blue above, green and black below. Four
  // different colours let each turn be told from the others.
  std::vector<std::uint8_t> px = {255, 0,   0, 255, 0, 0, 255, 255,
                                  0,   255, 0, 255, 0, 0, 0,   255};  // 2 x 2
  auto image = std::make_shared<ui::Image>(2, 2, 1, px);
  // Down is a half turn, so the top left pixel comes from the bottom right one, black. The
  // mirrored image below swaps columns and keeps rows, which puts blue at the top left and black
  // beneath it.
  auto down = image->withOrientation(ui::ImageOrientation::Down)->upright();
  EXPECT_EQ(down->imageOrientation(), ui::ImageOrientation::Up);
  EXPECT_EQ(down->pixelAt(0, 0), image->pixelAt(1, 1));
  auto mirrored = image->withOrientation(ui::ImageOrientation::UpMirrored)->upright();
  EXPECT_EQ(mirrored->pixelAt(0, 0), image->pixelAt(1, 0));
  EXPECT_EQ(mirrored->pixelAt(0, 1), image->pixelAt(1, 1));
}

}  // namespace
