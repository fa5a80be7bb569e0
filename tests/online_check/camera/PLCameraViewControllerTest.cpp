// The room check's in-app camera as a person uses it: the shutter in photo and video mode, the
// record ring and its one-minute limit, flash, switch and close, and the previews with their back
// and confirm buttons, down to the material file handed back.
#include "online_check/camera/PLCameraViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "online_check/camera/PLCameraPhotoPreviewViewController.h"
#include "online_check/camera/PLCameraVideoPreviewViewController.h"
#include "platform/device/AssetExportSession.h"
#include "platform/device/Capture.h"
#include "platform/device/MovieFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/RunLoop.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// One call of captureBlock as it arrived. The thread is noted during the call, because it can't be
// found out afterwards.
struct HandBack {
  std::string name;
  CaptureType type;
  bool onMain;
};

// Opens the camera over a plain root controller and collects what it hands back. The member
// initialisers run before the constructor body, so the devices and the opener exist when it uses
// them. Helpers that use camera need open() first, as the pointer is null until then.
struct CameraScene {
  CameraScene() {
    back->scene = ui::Image::filled(ui::Color::greenColor(), {300, 400}, 1);
    // Both cameras see the same picture, so only currentCamera() tells them apart.
    front->scene = back->scene;
    os::CaptureDevice::all() = {back, front};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    h.setRoot(opener);
  }

  // As the room check opens it.
  void open(CaptureType type) {
    camera = std::make_shared<PLCameraViewController>();
    camera->setVideoQuality("AVCaptureSessionPreset1280x720");
    camera->setShouldUseDeviceOrientation(true);
    camera->setFlashMode(os::FlashMode::Auto);
    camera->captureType = type;
    // The block keeps a pointer to this scene, so the scene must stay in place for as long as a
    // result can still arrive.
    camera->captureBlock = [this](const std::string& name, CaptureType t) {
      handed.push_back({name, t, os::MainQueue::isMainThread()});
    };
    // The camera gets a navigation stack of its own, presented over the opener. Closing it
    // therefore shows as the opener presenting nothing, which is what cameraClosed() reads.
    auto stack = std::make_shared<ui::NavigationController>(camera);
    stack->setModalPresentationStyle(ui::ModalPresentationStyle::CurrentContext);
    opener->present(stack, true);
    h.advance(1);
    // A fatal assertion in a helper returns from the helper only; the calling test carries on.
    ASSERT_EQ(h.visibleController(), camera.get());
    ASSERT_TRUE(camera->isSessionRunning());
  }

  // Only taps and lets no time pass, so a test can look at the moment before the camera reports
  // anything.
  void shoot() { h.tap(camera->shotBtn()->shotBtn()); }
  // A video started and reported as begun.
  void startRecording() {
    shoot();
    h.advance(0.1);
    ASSERT_EQ(camera->currentState(), CameraState::recording);
  }
  // Stopped by the shutter and the file reported.
  void stopRecording() {
    shoot();
    h.advance(0.1);
  }
  // False for a view that a preview covers, which is why the two icon helpers below look at
  // superviews instead.
  bool shows(const std::shared_ptr<ui::View>& v) { return h.isVisible(v.get()); }
  // The shutter's icon, whether or not a preview covers the camera.
  bool dotShown() {
    // The other icon must be gone as well, so dotShown() and squareShown() can't both be true.
    return camera->shotBtn()->shotIcon()->superview() &&
           !camera->shotBtn()->recordingIcon()->superview();
  }
  bool squareShown() {
    return camera->shotBtn()->recordingIcon()->superview() &&
           !camera->shotBtn()->shotIcon()->superview();
  }
  bool showsText(const std::string& text) {
    auto texts = h.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Finds buttons by the name of their picture, and gives null when no button shows it.
  ui::Button* imageButton(const std::string& image) {
    return h.find<ui::Button>(
        [&](const ui::Button& b) { return b.currentImage() && b.currentImage()->name() == image; });
  }
  // Lists the whole folder, so comparing it with a single name also proves that nothing else was
  // left there.
  std::vector<std::string> materialFiles() {
    return os::fs::listDirectory(PLSingleton::shareInstance().plMaterialPath());
  }
  bool cameraClosed() { return opener->presentedViewController() == nullptr; }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<os::CaptureDevice> back =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
  std::shared_ptr<os::CaptureDevice> front =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Front);
  std::shared_ptr<ui::NavigationController> opener =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLCameraViewController> camera;
  std::vector<HandBack> handed;
};

// The name is 32 upper-case hex digits, a dot and the extension, so substr(32) in the tests gives
// the extension with its dot.
const std::regex kMaterialName("[0-9A-F]{32}\\.(jpg|mp4)");

TEST(PLCameraViewController, TheModeLabelGivesWayToTheBadgeOnlyWhileRecording) {
  for (CaptureType type : {CaptureType::photo, CaptureType::video}) {
    SCOPED_TRACE(type == CaptureType::photo ? "photo" : "video");
    CameraScene s;
    s.open(type);
    const char* mode = type == CaptureType::photo ? "拍照" : "拍视频";
    ASSERT_TRUE(s.showsText(mode));
    EXPECT_FALSE(s.showsText("录制中"));
    EXPECT_EQ(s.camera->typeLabel()->frame().maxY(), s.camera->shotBtn()->frame().minY() - 10);
    // Photo mode has no recording, so the badge steps below are for video only.
    if (type == CaptureType::photo) continue;
    s.shoot();
    // The icon changes with the tap itself; the badge changes only once the recording is reported,
    // within the next 0.1 seconds.
    EXPECT_TRUE(s.squareShown());
    EXPECT_TRUE(s.showsText(mode)) << "the badge waits for the recording to begin";
    s.h.advance(0.1);
    EXPECT_FALSE(s.showsText(mode));
    ASSERT_TRUE(s.showsText("录制中"));
    EXPECT_EQ(s.camera->recordingView()->frame().size, (ui::Size{50, 18}));
    s.stopRecording();
    s.h.tap(s.imageButton("camera_back"));
    EXPECT_TRUE(s.showsText(mode));
    EXPECT_FALSE(s.showsText("录制中"));
  }
}

TEST(PLCameraViewController, ARecordingStopsItselfWithTheRingFullAfterOneMinute) {
  CameraScene s;
  s.open(CaptureType::video);
  s.startRecording();
  // The timer ticks every half second from the reported start, so 119 ticks make 59.5 seconds and
  // the ring stands just short of full.
  s.h.advance(59.5);  // 119 ticks
  EXPECT_DOUBLE_EQ(s.camera->shotBtn()->progress(), 59.5 / 60);
  EXPECT_EQ(s.camera->movieOutput()->stopRequests(), 0);
  EXPECT_TRUE(s.squareShown());
  s.h.advance(0.5);  // the 120th
  EXPECT_DOUBLE_EQ(s.camera->recordedLength, 60.0);
  EXPECT_DOUBLE_EQ(s.camera->shotBtn()->progress(), 1.0);
  // The tick that reaches 60 seconds asks for the stop itself, with no tap on the shutter.
  EXPECT_EQ(s.camera->movieOutput()->stopRequests(), 1);
  EXPECT_TRUE(s.dotShown());
  // With the timer gone, no later tick can lengthen the recording or ask for a second stop.
  EXPECT_FALSE(s.camera->recordTimer());
  // The file is reported 0.1 seconds after the stop request, so halfway there the camera must
  // still be in front.
  s.h.advance(0.05);
  EXPECT_EQ(s.h.visibleController(), s.camera.get()) << "waits for the file";
  s.h.advance(0.05);
  auto* preview = s.h.visibleControllerAs<PLCameraVideoPreviewViewController>();
  ASSERT_NE(preview, nullptr);
  auto movie = os::MovieFile::fromFile(*preview->videoURL);
  ASSERT_TRUE(movie);
  EXPECT_DOUBLE_EQ(movie->duration, 60.0);
  EXPECT_EQ(s.camera->currentState(), CameraState::initial);
  EXPECT_DOUBLE_EQ(s.camera->shotBtn()->progress(), 1.0) << "kept until the next tick";
}

TEST(PLCameraViewController, TheRecordTimerKeepsFiringWhileAFingerDrags) {
  CameraScene s;
  s.open(CaptureType::video);
  s.startRecording();
  // A drag puts the main run loop in tracking mode for as long as it lasts.
  os::RunLoop::main().pushMode(os::RunLoopMode::Tracking);
  // A timer set only for the default mode would stand still during tracking. Ten ticks in these
  // five seconds show that this one runs in both.
  s.h.advance(5);
  os::RunLoop::main().popMode();
  EXPECT_DOUBLE_EQ(s.camera->recordedLength, 5.0);
  EXPECT_DOUBLE_EQ(s.camera->shotBtn()->progress(), 5.0 / 60);
}

TEST(PLCameraViewController, TheShutterDecidesByWhatTheCameraReportedNotByItsIcon) {
  CameraScene s;
  s.open(CaptureType::video);
  auto output = s.camera->movieOutput();
  s.shoot();
  s.shoot();  // before the recording is reported as begun
  // The state is still initial at the second tap, so it asks for another start although the icon
  // is already the square.
  EXPECT_EQ(output->startRequests(), 2);
  EXPECT_EQ(output->stopRequests(), 0);
  EXPECT_TRUE(s.squareShown());
  s.h.advance(0.1);
  EXPECT_EQ(s.camera->currentState(), CameraState::recording);
  s.h.advance(2);
  s.shoot();
  EXPECT_TRUE(s.dotShown());
  s.shoot();  // after the stop, before the file
  // The state stays at recording until the file arrives, so the extra tap repeats the stop instead
  // of starting a new video.
  EXPECT_EQ(output->stopRequests(), 2);
  EXPECT_EQ(output->startRequests(), 2);
  EXPECT_TRUE(s.dotShown());
  s.h.advance(0.1);
  auto* preview = s.h.visibleControllerAs<PLCameraVideoPreviewViewController>();
  ASSERT_NE(preview, nullptr);
  // The doubled requests still give one movie, as long as the two seconds between the reported
  // start and the first stop.
  EXPECT_DOUBLE_EQ(os::MovieFile::fromFile(*preview->videoURL)->duration, 2.0);
}

TEST(PLCameraViewController, AStartThatFailsLeavesTheSquareButLetsTheNextTapStartAgain) {
  CameraScene s;
  s.open(CaptureType::video);
  s.camera->movieOutput()->startFails = true;
  s.shoot();
  // A full second is far more than a normal start needs, so a late report would have shown by now.
  s.h.advance(1);
  EXPECT_EQ(s.camera->currentState(), CameraState::initial);
  EXPECT_FALSE(s.camera->recordTimer());
  // The tap had already changed the icon, and nothing changes it back. The shutter goes by the
  // state, still initial, so the next tap starts a recording.
  EXPECT_TRUE(s.squareShown());
  EXPECT_TRUE(s.showsText("拍视频"));
  s.camera->movieOutput()->startFails = false;
  s.shoot();
  s.h.advance(0.1);
  EXPECT_EQ(s.camera->currentState(), CameraState::recording);
}

TEST(PLCameraViewController, PhotoModeNeverTouchesTheIconOrTheRing) {
  CameraScene s;
  s.open(CaptureType::photo);
  // The second round proves that coming back from the preview leaves the camera usable, not only
  // visible.
  for (int i = 0; i < 2; ++i) {
    s.shoot();
    EXPECT_TRUE(s.dotShown());
    // The preview is there straight after the tap, with no time advanced.
    ASSERT_NE(s.h.visibleControllerAs<PLCameraPhotoPreviewViewController>(), nullptr);
    s.h.tap(s.imageButton("camera_back"));
    ASSERT_EQ(s.h.visibleController(), s.camera.get()) << "ready for another photo";
    EXPECT_TRUE(s.dotShown());
    EXPECT_EQ(s.camera->shotBtn()->progress(), 0);
    EXPECT_TRUE(s.showsText("拍照"));
  }
  EXPECT_EQ(s.camera->movieOutput()->startRequests(), 0);
  EXPECT_TRUE(s.handed.empty());
  EXPECT_TRUE(s.materialFiles().empty());
}

TEST(PLCameraViewController, FlashStartsOnAndTapsGiveOffOnOff) {
  CameraScene s;
  s.open(CaptureType::photo);
  // open() asks for Auto, yet the button begins with the on picture, and so the first tap gives
  // Off.
  ASSERT_NE(s.imageButton("camera_flash_on"), nullptr);
  ASSERT_NE(s.h.button("闪光灯"), nullptr);
  // The third step returns to Off, so the taps go between two modes and never reach Auto.
  const struct {
    const char* image;
    os::FlashMode mode;
  } steps[] = {{"camera_flash_off", os::FlashMode::Off},
               {"camera_flash_on", os::FlashMode::On},
               {"camera_flash_off", os::FlashMode::Off}};
  for (const auto& step : steps) {
    s.h.tap(s.h.button("闪光灯"));
    EXPECT_NE(s.imageButton(step.image), nullptr) << step.image;
    EXPECT_EQ(s.camera->flashMode(), step.mode);
  }
  s.shoot();
  // The mode has to reach the capture itself, not only the button.
  EXPECT_EQ(s.camera->photoOutput()->capturedFlashModes().back(), os::FlashMode::Off);
}

TEST(PLCameraViewController, SwitchTurnsToTheOtherCameraAndCloseHandsNothingBack) {
  CameraScene s;
  s.open(CaptureType::photo);
  s.h.tap(s.h.button("翻转"));
  EXPECT_EQ(s.camera->currentCamera(), os::CaptureDevicePosition::Front);
  s.h.tap(s.h.button("翻转"));
  EXPECT_EQ(s.camera->currentCamera(), os::CaptureDevicePosition::Back);
  s.h.tap(s.imageButton("camera_close"));
  s.h.advance(1);
  EXPECT_TRUE(s.cameraClosed());
  EXPECT_TRUE(s.handed.empty());
  EXPECT_TRUE(s.materialFiles().empty());
}

TEST(PLCameraViewController, ConfirmingAPhotoWritesOneJpegAndHandsItsNameBackOnce) {
  CameraScene s;
  s.open(CaptureType::photo);
  s.shoot();
  s.h.tap(s.h.button("确认"));
  s.h.advance(1);
  EXPECT_TRUE(s.cameraClosed());
  // Fatal, because the lines below read the first entry.
  ASSERT_EQ(s.handed.size(), 1u);
  EXPECT_EQ(s.handed[0].type, CaptureType::photo);
  EXPECT_TRUE(s.handed[0].onMain);
  EXPECT_TRUE(std::regex_match(s.handed[0].name, kMaterialName)) << s.handed[0].name;
  EXPECT_EQ(s.handed[0].name.substr(32), ".jpg");
  // The name handed back has no folder; the receiver joins it to the material path, as done below.
  ASSERT_EQ(s.materialFiles(), std::vector<std::string>{s.handed[0].name});
  auto written = ui::Image::fromFile(
      os::fs::join(PLSingleton::shareInstance().plMaterialPath(), s.handed[0].name));
  ASSERT_NE(written, nullptr);
}

TEST(PLCameraViewController, ConfirmingAVideoClosesAtOnceAndHandsBackOnlyTheFinishedMovie) {
  CameraScene s;
  s.open(CaptureType::video);
  s.startRecording();
  s.h.advance(7);
  s.stopRecording();
  ASSERT_NE(s.h.visibleControllerAs<PLCameraVideoPreviewViewController>(), nullptr);
  // The export is held back so that the time between confirming and finishing can be examined. The
  // hold applies to the class, not to one session, and lasts until release().
  os::AssetExportSession::hold();
  s.h.tap(s.h.button("确认"));
  EXPECT_EQ(s.h.toast(), "视频处理中，请稍候");
  s.h.advance(1);
  EXPECT_TRUE(s.cameraClosed());
  // While the export is pending there is neither a call nor a partial file in the folder.
  EXPECT_TRUE(s.handed.empty());
  EXPECT_TRUE(s.materialFiles().empty());
  os::AssetExportSession::release();
  // The result comes through the main queue at no fixed moment, so the queue is run until it
  // arrives instead of advancing the clock.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !s.handed.empty(); }));
  ASSERT_EQ(s.handed.size(), 1u);
  EXPECT_EQ(s.handed[0].type, CaptureType::video);
  EXPECT_TRUE(s.handed[0].onMain);
  EXPECT_TRUE(std::regex_match(s.handed[0].name, kMaterialName)) << s.handed[0].name;
  EXPECT_EQ(s.handed[0].name.substr(32), ".mp4");
  EXPECT_EQ(s.materialFiles(), std::vector<std::string>{s.handed[0].name});
  auto movie = os::MovieFile::fromFile(
      os::fs::join(PLSingleton::shareInstance().plMaterialPath(), s.handed[0].name));
  ASSERT_TRUE(movie) << "complete when handed back";
  EXPECT_DOUBLE_EQ(movie->duration, 7.0);
}

TEST(PLCameraViewController, BackFromAPreviewWritesNothingAndLeavesTheCameraReadyForTheSameKind) {
  for (CaptureType type : {CaptureType::photo, CaptureType::video}) {
    SCOPED_TRACE(type == CaptureType::photo ? "photo" : "video");
    CameraScene s;
    s.open(type);
    // Two rounds in the same camera show that the first leaves no state behind that would block
    // the second.
    for (int round = 0; round < 2; ++round) {
      if (type == CaptureType::photo) {
        s.shoot();
      } else {
        s.startRecording();
        s.h.advance(1);
        s.stopRecording();
      }
      ASSERT_NE(s.h.button("确认"), nullptr);
      s.h.tap(s.imageButton("camera_back"));
      ASSERT_EQ(s.h.visibleController(), s.camera.get());
      EXPECT_FALSE(s.cameraClosed());
      EXPECT_EQ(s.camera->currentState(), CameraState::initial);
      EXPECT_TRUE(s.showsText(type == CaptureType::photo ? "拍照" : "拍视频"));
    }
    EXPECT_TRUE(s.handed.empty());
    EXPECT_TRUE(s.materialFiles().empty());
  }
}

TEST(PLCameraViewController, TheVideoPreviewHasNoControlsAndLoopsFromTheStart) {
  CameraScene s;
  s.open(CaptureType::video);
  s.startRecording();
  s.h.advance(3);
  s.stopRecording();
  auto* preview = s.h.visibleControllerAs<PLCameraVideoPreviewViewController>();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->playerController(), nullptr);
  EXPECT_FALSE(preview->playerController()->showsPlaybackControls());
  EXPECT_FALSE(s.h.isVisible(preview->playerController()->playPauseButton()));
  auto player = preview->player();
  EXPECT_GT(player->rate(), 0);
  // The movie lasts 3 seconds and playback begins as the preview opens, so 2.5 plus 0.5 lands
  // exactly on the end. Three passes show that the return to the start works every time, not just
  // once.
  for (int loop = 0; loop < 3; ++loop) {
    s.h.advance(2.5);
    EXPECT_DOUBLE_EQ(player->currentTime(), 2.5);
    s.h.advance(0.5);  // the end: back to the start and on
    EXPECT_DOUBLE_EQ(player->currentTime(), 0);
    EXPECT_GT(player->rate(), 0);
  }
}

TEST(PLCameraViewController, AFailedWriteOrExportHandsNothingBackAndShowsNothingMore) {
  // The photo can't be written, the export reports a failure, or the recorded movie can't be read.
  enum class Fault { photoWrite, exportFails, unreadableMovie };
  for (Fault fault : {Fault::photoWrite, Fault::exportFails, Fault::unreadableMovie}) {
    SCOPED_TRACE(static_cast<int>(fault));
    CameraScene s;
    const bool photo = fault == Fault::photoWrite;
    s.open(photo ? CaptureType::photo : CaptureType::video);
    if (photo) {
      s.shoot();
      // The material folder cannot be made: a file stands in its place.
      const std::string folder = PLSingleton::shareInstance().plMaterialPath();
      // The folder is spoiled after the shot and before the confirmation, because confirming is
      // what writes the file.
      os::fs::removeItem(folder);
      os::fs::writeFileAtomically(folder, "not a folder");
    } else {
      s.startRecording();
      s.h.advance(2);
      s.stopRecording();
      auto* preview = s.h.visibleControllerAs<PLCameraVideoPreviewViewController>();
      ASSERT_NE(preview, nullptr);
      if (fault == Fault::exportFails) os::AssetExportSession::setFailure("disk full");
      if (fault == Fault::unreadableMovie)
        os::fs::writeFileAtomically(preview->videoURL->substr(7), "broken");
    }
    s.h.tap(s.h.button("确认"));
    // No result will come to wait for, so the test waits for the pending work to end; only then
    // does an empty list mean anything.
    ASSERT_TRUE(waitUntilQuiet());
    s.h.advance(1);
    EXPECT_TRUE(s.cameraClosed());
    EXPECT_TRUE(s.handed.empty());
    // A video shows its processing notice before the outcome is known; a photo shows none.
    EXPECT_EQ(s.h.toast(), photo ? "" : "视频处理中，请稍候");
    // Three seconds let the notice go away, and an error message in its place would be seen here.
    s.h.advance(3);
    EXPECT_EQ(s.h.toast(), "");
    // The failure setting belongs to the class and would otherwise carry over to later exports.
    os::AssetExportSession::setFailure(std::nullopt);
  }
}

}  // namespace
