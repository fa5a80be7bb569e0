#include "online_check/camera/PLCameraViewController.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "online_check/camera/PLCameraPhotoPreviewViewController.h"
#include "online_check/camera/PLCameraVideoPreviewViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "ui/style/PLConstants.h"

os::RegisterClass<PLCameraViewController> PLCameraViewControllerRegistration(
    "PLCameraViewController");

namespace {
constexpr double kShutterSide = 75;
constexpr double kShutterBottom = 36;
constexpr double kAboveShutter = 10;
constexpr double kBadgeWidth = 50;
constexpr double kBadgeHeight = 18;
constexpr double kBadgeDot = 6;
constexpr double kBadgeTextGap = 5;
constexpr double kBadgeTextWidth = 36;
constexpr double kBadgeTextHeight = 16;
constexpr double kCloseLeft = 25;
constexpr double kFlashRight = 10;
constexpr double kFlashTop = 42;
constexpr double kSwitchGap = 30;
constexpr double kImageTitleSpacing = 4;
constexpr const char* kBadgeDotHex = "FF755F";

ui::Color white() {
  return PLColorFromHex(std::string(PLWhiteHex));
}

std::shared_ptr<ui::Button> imageAboveTitleButton(const char* image, const char* title) {
  auto button = ui::Button::make(ui::ButtonType::Custom);
  button->setImage(ui::Image::named(image));
  button->setTitle(std::string(title));
  button->setTitleColor(white());
  button->titleLabel().setFont(PLFont(PLFontNameType::regular, 12));
  button->sizeToFit();
  button->layoutIfNeeded();
  PLButton::pl_layoutImageAboveTitle(*button, kImageTitleSpacing);
  return button;
}
}  // namespace

PLCameraViewController::PLCameraViewController() = default;

PLCameraViewController::~PLCameraViewController() {
  stopRecordTimer();
}

// ---- state ----

void PLCameraViewController::setCurrentState(CameraState state) {
  currentState_ = state;
  const bool recording = state == CameraState::recording;
  typeLabel()->setHidden(recording);
  recordingView()->setHidden(!recording);
}

const std::shared_ptr<ui::View>& PLCameraViewController::recordingView() {
  if (!recordingView_) {
    recordingView_ = std::make_shared<ui::View>(ui::Rect{0, 0, kBadgeWidth, kBadgeHeight});
    auto dot = std::make_shared<ui::View>(
        ui::Rect{0, (kBadgeHeight - kBadgeDot) / 2, kBadgeDot, kBadgeDot});
    dot->setBackgroundColor(PLColorFromHex(std::string(kBadgeDotHex)));
    dot->layer().setCornerRadius(kBadgeDot / 2);
    recordingView_->addSubview(dot);
    auto text = std::make_shared<ui::Label>(ui::Rect{kBadgeDot + kBadgeTextGap,
                                                     (kBadgeHeight - kBadgeTextHeight) / 2,
                                                     kBadgeTextWidth, kBadgeTextHeight});
    text->setText("录制中");
    text->setFont(PLFont(PLFontNameType::regular, 12));
    text->setTextColor(white());
    recordingView_->addSubview(text);
    recordingView_->setHidden(true);
  }
  return recordingView_;
}

const std::shared_ptr<ui::Label>& PLCameraViewController::typeLabel() {
  if (!typeLabel_) {
    typeLabel_ = std::make_shared<ui::Label>();
    typeLabel_->setFont(PLFont(PLFontNameType::regular, 16));
    typeLabel_->setTextColor(white());
  }
  return typeLabel_;
}

// ---- building the view ----

void PLCameraViewController::viewDidLoad() {
  ui::CameraCaptureViewController::viewDidLoad();
  if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
  setCameraDelegate(weakSelf<PLCameraViewController>());
  setupControls();
}

void PLCameraViewController::setupControls() {
  auto root = view();
  std::weak_ptr<PLCameraViewController> weak = weakSelf<PLCameraViewController>();

  root->addSubview(shotBtn_);
  shotBtn_->clickBlock = [weak](std::optional<CameraState>) {
    if (auto self = weak.lock()) self->shotPressed();
  };

  // Built once, for the kind the opener set.
  typeLabel()->setText(captureType == CaptureType::video ? "拍视频" : "拍照");
  typeLabel_->sizeToFit();
  root->addSubview(typeLabel_);
  root->addSubview(recordingView());

  closeBtn_ = ui::Button::make(ui::ButtonType::Custom);
  closeBtn_->setImage(ui::Image::named("camera_close"));
  closeBtn_->sizeToFit();
  closeBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->closePressed();
      },
      ui::TouchUpInside);
  root->addSubview(closeBtn_);

  flashBtn_ = imageAboveTitleButton("camera_flash_on", "闪光灯");
  flashBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->flashPressed();
      },
      ui::TouchUpInside);
  root->addSubview(flashBtn_);

  switchBtn_ = imageAboveTitleButton("camera_switch", "翻转");
  switchBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->switchPressed();
      },
      ui::TouchUpInside);
  root->addSubview(switchBtn_);
}

void PLCameraViewController::viewDidLayoutSubviews() {
  ui::CameraCaptureViewController::viewDidLayoutSubviews();
  auto root = view();
  const ui::Rect b = root->bounds();
  const ui::EdgeInsets safe = root->safeAreaInsets();
  const ui::Rect shutter{(b.width() - kShutterSide) / 2,
                         b.height() - safe.bottom - kShutterBottom - kShutterSide, kShutterSide,
                         kShutterSide};
  shotBtn_->setFrame(shutter);
  const double shutterMidX = shutter.midX();
  const ui::Size label = typeLabel_->frame().size;
  typeLabel_->setFrame({shutterMidX - label.width / 2,
                        shutter.minY() - kAboveShutter - label.height, label.width, label.height});
  recordingView_->setFrame({shutterMidX - kBadgeWidth / 2,
                            shutter.minY() - kAboveShutter - kBadgeHeight, kBadgeWidth,
                            kBadgeHeight});
  const ui::Size close = closeBtn_->frame().size;
  closeBtn_->setFrame({kCloseLeft, shutter.midY() - close.height / 2, close.width, close.height});
  const ui::Size flash = flashBtn_->frame().size;
  const ui::Rect flashFrame{b.width() - kFlashRight - flash.width, safe.top + kFlashTop,
                            flash.width, flash.height};
  flashBtn_->setFrame(flashFrame);
  const ui::Size sw = switchBtn_->frame().size;
  switchBtn_->setFrame(
      {flashFrame.midX() - sw.width / 2, flashFrame.maxY() + kSwitchGap, sw.width, sw.height});
}

// ---- reactions ----

void PLCameraViewController::switchPressed() {
  switchCamera();
}

void PLCameraViewController::flashPressed() {
  if (flashMode() == os::FlashMode::Off) {
    setFlashMode(os::FlashMode::On);
    flashBtn_->setImage(ui::Image::named("camera_flash_on"));
  } else {
    setFlashMode(os::FlashMode::Off);
    flashBtn_->setImage(ui::Image::named("camera_flash_off"));
  }
}

void PLCameraViewController::closePressed() {
  if (auto nav = navigationController())
    nav->dismiss(true);
  else
    dismiss(true);
}

void PLCameraViewController::shotPressed() {
  if (captureType == CaptureType::photo) {
    takePhoto();
  } else if (currentState_ == CameraState::recording) {
    stopVideoRecording();
    shotBtn_->setState(CameraState::initial);
  } else {
    startVideoRecording();
    shotBtn_->setState(CameraState::recording);
  }
}

void PLCameraViewController::startRecordTimer() {
  stopRecordTimer();
  std::weak_ptr<PLCameraViewController> weak = weakSelf<PLCameraViewController>();
  recordTimer_ = os::Timer::make(interval, true, [weak](os::Timer&) {
    if (auto self = weak.lock()) self->updateRecordProgress();
  });
  // Common modes: the ring keeps filling while a finger is on the screen.
  recordTimer_->add(os::RunLoopMode::Common);
}

void PLCameraViewController::updateRecordProgress() {
  recordedLength += interval;
  shotBtn_->setProgress(recordedLength / maxVideoDuration);
  if (recordedLength + interval > maxVideoDuration) {
    stopRecordTimer();
    stopVideoRecording();
    shotBtn_->setState(CameraState::initial);
  }
}

void PLCameraViewController::stopRecordTimer() {
  if (recordTimer_) recordTimer_->invalidate();
  recordTimer_.reset();
}

// ---- events of the camera ----

void PLCameraViewController::cameraDidTakePhoto(ui::CameraCaptureViewController&,
                                                const ui::ImagePtr& photo) {
  auto preview = std::make_shared<PLCameraPhotoPreviewViewController>();
  preview->captureBlock = captureBlock;
  preview->image = photo;
  if (auto nav = navigationController()) nav->pushViewController(preview, false);
}

void PLCameraViewController::cameraDidBeginRecording(ui::CameraCaptureViewController&) {
  setCurrentState(CameraState::recording);
  recordedLength = 0;
  startRecordTimer();
}

void PLCameraViewController::cameraDidFinishRecording(ui::CameraCaptureViewController&) {
  stopRecordTimer();
}

void PLCameraViewController::cameraDidFinishProcessingVideo(ui::CameraCaptureViewController&,
                                                            const std::string& fileURL) {
  os::logDebug("%s", fileURL.c_str());
  auto preview = std::make_shared<PLCameraVideoPreviewViewController>();
  preview->captureBlock = captureBlock;
  preview->videoURL = fileURL;
  if (auto nav = navigationController()) nav->pushViewController(preview, false);
  setCurrentState(CameraState::initial);
}

void PLCameraViewController::cameraDidSwitchCameras(ui::CameraCaptureViewController&) {
  os::logDebug("cameraDidSwitchCameras");
}

void PLCameraViewController::cameraDidFocus(ui::CameraCaptureViewController&, ui::Point) {
  os::logDebug("cameraDidFocus");
}

void PLCameraViewController::cameraDidChangeZoom(ui::CameraCaptureViewController&, double) {
  os::logDebug("cameraDidChangeZoom");
}
