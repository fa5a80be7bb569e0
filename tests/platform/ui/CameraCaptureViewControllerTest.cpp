// The camera screen base: camera permission, the session it starts, photos, focus, switching
// cameras and what it reports to its receiver.
#include "platform/ui/CameraCaptureViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/NavigationController.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// Logs each report as a word in order of arrival and keeps photos in a list of their own, so a
// test can compare the whole event list exactly.
struct Receiver : ui::CameraCaptureDelegate {
  void cameraSessionDidStart(ui::CameraCaptureViewController&) override {
    events.push_back("start");
  }
  void cameraSessionDidStop(ui::CameraCaptureViewController&) override { events.push_back("stop"); }
  void cameraDidTakePhoto(ui::CameraCaptureViewController&, const ui::ImagePtr& p) override {
    photos.push_back(p);
  }
  void cameraDidSwitchCameras(ui::CameraCaptureViewController&) override {
    events.push_back("switch");
  }
  void cameraDidFocus(ui::CameraCaptureViewController&, ui::Point) override {
    events.push_back("focus");
  }
  void cameraDidFailToConfigure(ui::CameraCaptureViewController&) override {
    events.push_back("configure failed");
  }
  void cameraNotAuthorized(ui::CameraCaptureViewController&) override {
    events.push_back("not authorised");
  }
  std::vector<std::string> events;
  std::vector<ui::ImagePtr> photos;
};

// Puts a camera screen into a navigation controller with the given permission and cameras.
// Everything the screen looks up is set before it becomes the root, because showing it is what
// asks for access and starts the session. The members below are initialised before this body runs,
// so the cameras and the receiver already exist here.
struct Scene {
  explicit Scene(os::CameraAuthorizationStatus status, bool withCameras = true,
                 bool answer = true) {
    // Both cameras see the same picture of 40 by 30 points at scale 1, which is the size a photo
    // is expected to have.
    back->scene = ui::Image::filled(ui::Color::redColor(), {40, 30}, 1);
    front->scene = back->scene;
    // The front camera comes first in the list, so a screen that merely took the first device
    // would fail the check for the rear one.
    if (withCameras) os::CaptureDevice::all() = {front, back};
    os::CameraAuthorization::shared().setStatus(status);
    os::CameraAuthorization::shared().requestAnswer = answer;
    // Set before the screen is shown, otherwise the report of the session's start would be missed.
    camera->setCameraDelegate(receiver);
    h.setRoot(std::make_shared<ui::NavigationController>(camera));
    h.pump();
  }
  ScreenHarness h;
  std::shared_ptr<os::CaptureDevice> back =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
  std::shared_ptr<os::CaptureDevice> front =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Front);
  std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
  std::shared_ptr<ui::CameraCaptureViewController> camera =
      std::make_shared<ui::CameraCaptureViewController>();
};

TEST(CameraCaptureViewController, StartsTheRearCameraOnceAccessIsGrantedElseLeadsToTheSettings) {
  struct Case {
    const char* name;
    os::CameraAuthorizationStatus status;
    // What the person answers when asked. It matters only while the status is not determined: the
    // denied case has true here and still does not run.
    bool answer;
    bool runs;
  } cases[] = {
      {"authorised", os::CameraAuthorizationStatus::Authorized, true, true},
      {"asked, granted", os::CameraAuthorizationStatus::NotDetermined, true, true},
      {"asked, refused", os::CameraAuthorizationStatus::NotDetermined, false, false},
      {"denied", os::CameraAuthorizationStatus::Denied, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(c.status, true, c.answer);
    EXPECT_EQ(s.camera->isSessionRunning(), c.runs);
    if (c.runs) {
      // Comparing the whole list also shows that the start is reported once and nothing else with
      // it.
      EXPECT_EQ(s.receiver->events, std::vector<std::string>{"start"});
      EXPECT_EQ(s.camera->currentCamera(), os::CaptureDevicePosition::Back);
      EXPECT_EQ(s.camera->session()->inputs().front()->device(), s.back);
      EXPECT_FALSE(s.h.alertTitle());
      continue;
    }
    // A refusal just given and an earlier denial end alike: one report to the receiver, and an
    // alert whose button opens the settings.
    EXPECT_EQ(s.receiver->events, std::vector<std::string>{"not authorised"});
    ASSERT_EQ(s.h.alertTitle(), "无法使用相机");
    s.h.tapAlert("前往设置");
    EXPECT_EQ(s.h.openedURLs(), std::vector<std::string>{"app-settings:"});
  }
}

TEST(CameraCaptureViewController, WithoutACameraTheSessionNeverStarts) {
  Scene s(os::CameraAuthorizationStatus::Authorized, false);
  EXPECT_FALSE(s.camera->isSessionRunning());
  EXPECT_EQ(s.receiver->events, std::vector<std::string>{"configure failed"});
  // Without a session both calls must do nothing. The second that follows gives a late photo time
  // to arrive before the list is checked.
  s.camera->takePhoto();
  s.camera->startVideoRecording();
  s.h.advance(1);
  EXPECT_TRUE(s.receiver->photos.empty());
}

TEST(CameraCaptureViewController, PhotosFocusAndSwitchingReportToTheReceiver) {
  Scene s(os::CameraAuthorizationStatus::Authorized);
  s.camera->setFlashMode(os::FlashMode::On);
  s.camera->takePhoto();
  // The photo is delivered through queued work, so it is in the list only after the pump.
  s.h.pump();
  ASSERT_EQ(s.receiver->photos.size(), 1u);
  EXPECT_EQ(s.receiver->photos[0]->size(), (ui::Size{40, 30}));
  EXPECT_EQ(s.camera->photoOutput()->capturedFlashModes().back(), os::FlashMode::On);

  s.h.tapAt(s.camera->view().get(), {100, 200});
  s.h.advance(1);  // no second tap follows
  EXPECT_EQ(s.receiver->events.back(), "focus");
  // The focus point is a fraction of the view's size, not a position in points: 100 of 375 across
  // is about 0.267.
  EXPECT_NEAR(s.back->focusPointOfInterest().x, 100 / 375.0, 1e-9);

  s.camera->switchCamera();
  EXPECT_EQ(s.receiver->events.back(), "switch");
  EXPECT_EQ(s.camera->currentCamera(), os::CaptureDevicePosition::Front);
  // The flash mode is still on from the first photo. Only the camera now in use loses its flash,
  // so the second capture has to record the mode as off.
  s.front->hasFlash_ = false;
  s.camera->takePhoto();  // a flash the camera lacks is left off
  s.h.pump();
  EXPECT_EQ(s.receiver->photos.size(), 2u);
  EXPECT_EQ(s.camera->photoOutput()->capturedFlashModes().back(), os::FlashMode::Off);
}

}  // namespace
