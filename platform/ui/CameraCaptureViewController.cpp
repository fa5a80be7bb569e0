#include "platform/ui/CameraCaptureViewController.h"

#include <algorithm>

#include "platform/device/PhotoLibrary.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Random.h"
#include "platform/os/Sandbox.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"

namespace ui {

namespace {

std::string newMoviePath() {
  static const char* kHex = "0123456789ABCDEF";
  std::string name;
  for (int i = 0; i < 32; ++i) name += kHex[os::Random::uniform(16)];
  return os::fs::join(os::Sandbox::tmp(), name + ".mov");
}

}  // namespace

CameraCaptureViewController::CameraCaptureViewController() = default;

CameraCaptureViewController::~CameraCaptureViewController() {
  if (session_) session_->stopRunning();
}

// ---- building the view ----

void CameraCaptureViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  auto root = view();
  root->setBackgroundColor(Color::black());
  session_ = std::make_shared<os::CaptureSession>();
  previewLayer_ = VideoPreviewLayer::make(session_);
  previewLayer_->setVideoGravity(kLayerVideoGravityResizeAspectFill);
  previewLayer_->setFrame(root->bounds());
  root->layer().addSublayer(previewLayer_);

  std::weak_ptr<CameraCaptureViewController> weak = weakSelf<CameraCaptureViewController>();
  auto doubleTap = std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer& g) {
    auto self = weak.lock();
    if (self && g.state() == GestureState::Ended) self->switchCamera();
  });
  doubleTap->numberOfTapsRequired = 2;
  auto tap = std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer& g) {
    if (auto self = weak.lock()) self->focusTapped(g);
  });
  tap->requireToFail(doubleTap);
  auto pinch = std::make_shared<PinchGestureRecognizer>([weak](GestureRecognizer& g) {
    if (auto self = weak.lock()) self->pinched(static_cast<PinchGestureRecognizer&>(g));
  });
  root->addGestureRecognizer(doubleTap);
  root->addGestureRecognizer(tap);
  root->addGestureRecognizer(pinch);
}

void CameraCaptureViewController::viewDidLayoutSubviews() {
  ViewController::viewDidLayoutSubviews();
  if (previewLayer_) previewLayer_->setFrame(view()->bounds());
}

void CameraCaptureViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  auto& access = os::CameraAuthorization::shared();
  switch (access.status()) {
    case os::CameraAuthorizationStatus::Authorized:
      startSession();
      break;
    case os::CameraAuthorizationStatus::NotDetermined: {
      std::weak_ptr<CameraCaptureViewController> weak = weakSelf<CameraCaptureViewController>();
      access.requestAccess([weak](bool granted) {
        auto self = weak.lock();
        if (!self) return;
        if (granted)
          self->startSession();
        else
          self->showAccessPrompt();
      });
      break;
    }
    default:
      showAccessPrompt();
      break;
  }
}

void CameraCaptureViewController::viewDidDisappear(bool animated) {
  ViewController::viewDidDisappear(animated);
  if (!isSessionRunning()) return;
  session_->stopRunning();
  if (auto r = receiver()) r->cameraSessionDidStop(*this);
}

// ---- the session ----

void CameraCaptureViewController::startSession() {
  if (!session_ || session_->isRunning()) return;
  if (!configured_) {
    session_->beginConfiguration();
    session_->setSessionPreset(videoQuality_);
    bool ok = attachCamera(position_);
    if (!ok && position_ == os::CaptureDevicePosition::Back)
      ok = attachCamera(os::CaptureDevicePosition::Front);
    photoOutput_ = std::make_shared<os::CapturePhotoOutput>();
    movieOutput_ = std::make_shared<os::CaptureMovieFileOutput>();
    if (ok && session_->canAddOutput(photoOutput_)) session_->addOutput(photoOutput_);
    if (ok && session_->canAddOutput(movieOutput_)) session_->addOutput(movieOutput_);
    session_->commitConfiguration();
    if (!ok) {
      os::logWarning("camera: no camera could be attached");
      if (auto r = receiver()) r->cameraDidFailToConfigure(*this);
      return;
    }
    configured_ = true;
  }
  session_->startRunning();
  if (auto r = receiver()) r->cameraSessionDidStart(*this);
}

bool CameraCaptureViewController::attachCamera(os::CaptureDevicePosition position) {
  auto devices = os::CaptureDevice::discover(position);
  if (devices.empty()) return false;
  auto input = os::CaptureDeviceInput::make(devices.front());
  if (!input) return false;
  if (input_) session_->removeInput(input_);
  if (!session_->canAddInput(input)) {
    if (input_) session_->addInput(input_);
    return false;
  }
  session_->addInput(input);
  input_ = input;
  position_ = position;
  return true;
}

void CameraCaptureViewController::showAccessPrompt() {
  if (auto r = receiver()) r->cameraNotAuthorized(*this);
  auto alert = AlertController::make("无法使用相机", "请在系统设置中允许访问相机",
                                     AlertControllerStyle::Alert);
  alert->addAction(AlertAction::make("取消", AlertActionStyle::Cancel));
  alert->addAction(AlertAction::make("前往设置", AlertActionStyle::Default, [](AlertAction&) {
    Application::shared().openURL(os::kOpenSettingsURLString);
  }));
  present(alert, true);
}

// ---- operations ----

void CameraCaptureViewController::takePhoto() {
  OS_ASSERT_MAIN_THREAD();
  if (!isSessionRunning() || !photoOutput_) return;
  os::CapturePhotoSettings settings;
  auto modes = photoOutput_->supportedFlashModes();
  settings.flashMode = std::find(modes.begin(), modes.end(), flashMode_) != modes.end()
                           ? flashMode_
                           : os::FlashMode::Off;
  std::weak_ptr<CameraCaptureViewController> weak = weakSelf<CameraCaptureViewController>();
  photoOutput_->capturePhoto(
      settings, [weak](std::optional<os::Data> jpeg, std::optional<std::string> error) {
        auto self = weak.lock();
        if (!self) return;
        auto image = jpeg ? Image::fromData(*jpeg) : nullptr;
        if (!image) {
          os::logWarning("camera: the photo carried no picture: %s", error.value_or("").c_str());
          return;
        }
        if (auto r = self->receiver()) r->cameraDidTakePhoto(*self, image);
      });
}

void CameraCaptureViewController::startVideoRecording() {
  OS_ASSERT_MAIN_THREAD();
  if (!isSessionRunning() || !movieOutput_) return;
  std::weak_ptr<CameraCaptureViewController> weak = weakSelf<CameraCaptureViewController>();
  movieOutput_->startRecording(
      newMoviePath(),
      [weak](const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto r = self->receiver()) r->cameraDidBeginRecording(*self);
      },
      [weak](const std::string& url, const std::optional<std::string>& error) {
        auto self = weak.lock();
        if (!self) return;
        auto r = self->receiver();
        if (!r) return;
        if (error)
          r->cameraDidFailToRecord(*self, *error);
        else
          r->cameraDidFinishProcessingVideo(*self, url);
      });
}

void CameraCaptureViewController::stopVideoRecording() {
  OS_ASSERT_MAIN_THREAD();
  if (!movieOutput_) return;
  const bool wasRecording = movieOutput_->isRecording();
  movieOutput_->stopRecording();
  if (!wasRecording) return;
  std::weak_ptr<CameraCaptureViewController> weak = weakSelf<CameraCaptureViewController>();
  os::MainQueue::async([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto r = self->receiver()) r->cameraDidFinishRecording(*self);
  });
}

void CameraCaptureViewController::switchCamera() {
  OS_ASSERT_MAIN_THREAD();
  if (!isSessionRunning() || isVideoRecording()) return;
  const auto other = position_ == os::CaptureDevicePosition::Back ? os::CaptureDevicePosition::Front
                                                                  : os::CaptureDevicePosition::Back;
  session_->beginConfiguration();
  const bool switched = attachCamera(other);
  session_->commitConfiguration();
  if (!switched) return;
  zoom_ = 1;
  if (auto r = receiver()) r->cameraDidSwitchCameras(*this);
}

// ---- gestures ----

void CameraCaptureViewController::focusTapped(GestureRecognizer& gesture) {
  if (gesture.state() != GestureState::Ended || !isSessionRunning() || !input_) return;
  const Point at = gesture.locationIn(view().get());
  const Size size = view()->bounds().size;
  if (size.width <= 0 || size.height <= 0) return;
  auto device = input_->device();
  if (!device->isFocusPointOfInterestSupported() || !device->lockForConfiguration()) return;
  const Point point{at.x / size.width, at.y / size.height};
  device->setFocusPointOfInterest(point);
  device->setFocusMode(os::FocusMode::AutoFocus);
  device->unlockForConfiguration();
  if (auto r = receiver()) r->cameraDidFocus(*this, at);
}

void CameraCaptureViewController::pinched(PinchGestureRecognizer& gesture) {
  if (!isSessionRunning() || !input_) return;
  if (gesture.state() == GestureState::Began) zoomAtPinchStart_ = zoom_;
  if (gesture.state() != GestureState::Changed) return;
  const double most = std::max(1.0, input_->device()->maxScaleAndCropFactor);
  zoom_ = std::clamp(zoomAtPinchStart_ * gesture.scale, 1.0, most);
  if (auto r = receiver()) r->cameraDidChangeZoom(*this, zoom_);
}

}  // namespace ui
