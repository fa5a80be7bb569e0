/*
 * Simulates the camera pipeline and motion sensors from scripted state. A capture starts at an
 * output, whose connection looks up the session and takes the camera of its input; that camera's
 * scene becomes JPEG data. The data is made during the call, while the callback is queued on the
 * main queue. Outputs refer to their session by a raw pointer, which the session sets when it adds
 * them and clears when it is destroyed. Motion is separate: running managers are listed in the
 * shared state and gravity is pushed to their handlers.
 */
#include "platform/device/Capture.h"

#include <algorithm>
#include <utility>

#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

namespace {

// The managers are listed by raw pointer and not owned; each takes itself off the list when it
// stops or is destroyed.
struct CaptureState {
  std::vector<std::shared_ptr<CaptureDevice>> devices;
  bool motionAvailable = true;
  std::vector<MotionManager*> motionManagers;
};

CaptureState& state() {
  return Singleton<CaptureState>::get();
}

}  // namespace

// ---- authorisation ----

CameraAuthorization& CameraAuthorization::shared() {
  return Singleton<CameraAuthorization>::get();
}

void CameraAuthorization::requestAccess(std::function<void(bool granted)> completion) {
  OS_ASSERT_MAIN_THREAD();
  // Only an undecided status is settled here. Restricted or denied stays as it is and answers
  // false.
  if (status_ == CameraAuthorizationStatus::NotDetermined)
    status_ =
        requestAnswer ? CameraAuthorizationStatus::Authorized : CameraAuthorizationStatus::Denied;
  // Fixed now and not when the block runs, so a setStatus() in between does not alter this answer.
  const bool granted = status_ == CameraAuthorizationStatus::Authorized;
  MainQueue::async([completion = std::move(completion), granted] {
    if (completion) completion(granted);
  });
}

// ---- devices ----

std::vector<std::shared_ptr<CaptureDevice>>& CaptureDevice::all() {
  return state().devices;
}

std::shared_ptr<CaptureDevice> CaptureDevice::defaultVideoDevice() {
  auto& devices = all();
  for (auto& d : devices)
    if (d->position() == CaptureDevicePosition::Back) return d;
  return devices.empty() ? nullptr : devices.front();
}

std::vector<std::shared_ptr<CaptureDevice>> CaptureDevice::discover(
    CaptureDevicePosition position) {
  std::vector<std::shared_ptr<CaptureDevice>> out;
  for (auto& d : all())
    if (position == CaptureDevicePosition::Unspecified || d->position() == position)
      out.push_back(d);
  return out;
}

ui::ImagePtr CaptureDevice::currentScene() {
  // The exchange empties drawScene before the drawing runs, so one function draws at most once,
  // even if it returns nullptr or asks for the scene itself. A scene that is already set wins and
  // leaves drawScene unused.
  if (!scene && drawScene) scene = std::exchange(drawScene, nullptr)();
  return scene;
}

// The lock is a flag, not a count: one unlock ends it however often it was taken. A refusal does
// not clear a lock already held.
bool CaptureDevice::lockForConfiguration(std::string* error) {
  OS_ASSERT_MAIN_THREAD();
  if (lockFails) {
    if (error) *error = "The device could not be locked for configuration.";
    return false;
  }
  locked_ = true;
  return true;
}

// The setters test this before the mode, so a missing lock is logged even for an unsupported
// value. With the lock held, an unsupported value is dropped silently and the old one stays.
bool CaptureDevice::requireLock(const char* what) const {
  // The platform throws here; the stand-in refuses the change and says so.
  if (!locked_) os::logError("capture: %s set without the configuration lock", what);
  return locked_;
}

void CaptureDevice::setFlashMode(FlashMode mode) {
  if (requireLock("flashMode") && isFlashModeSupported(mode)) flashMode_ = mode;
}

void CaptureDevice::setTorchMode(TorchMode mode) {
  if (requireLock("torchMode") && isTorchModeSupported(mode)) torchMode_ = mode;
}

// The default set of modes does not contain Locked, so Locked is refused unless the host or a test
// adds it.
void CaptureDevice::setWhiteBalanceMode(WhiteBalanceMode mode) {
  if (requireLock("whiteBalanceMode") && isWhiteBalanceModeSupported(mode))
    whiteBalanceMode_ = mode;
}

// Changes the point alone; focusMode_ is set separately.
void CaptureDevice::setFocusPointOfInterest(ui::Point p) {
  if (requireLock("focusPointOfInterest") && focusSupported_) focusPoint_ = p;
}

void CaptureDevice::setFocusMode(FocusMode mode) {
  if (requireLock("focusMode") && isFocusModeSupported(mode)) focusMode_ = mode;
}

void CaptureDevice::setExposurePointOfInterest(ui::Point p) {
  if (requireLock("exposurePointOfInterest") && exposureSupported_) exposurePoint_ = p;
}

void CaptureDevice::setExposureMode(ExposureMode mode) {
  if (requireLock("exposureMode") && isExposureModeSupported(mode)) exposureMode_ = mode;
}

std::shared_ptr<CaptureDeviceInput> CaptureDeviceInput::make(
    const std::shared_ptr<CaptureDevice>& device, std::string* error) {
  if (!device || device->inputFails) {
    if (error) *error = "Cannot use the camera.";
    return nullptr;
  }
  return std::make_shared<CaptureDeviceInput>(device);
}

// ---- connection and outputs ----

std::shared_ptr<CaptureDevice> CaptureConnection::device() const {
  // Walks output, session and first input on each call and caches nothing, so swapping the
  // session's input changes the camera at once.
  CaptureSession* session = output_ ? output_->session_ : nullptr;
  if (!session || session->inputs().empty()) return nullptr;
  return session->inputs().front()->device();
}

bool CaptureConnection::isActive() const {
  CaptureSession* session = output_ ? output_->session_ : nullptr;
  return session && session->isRunning() && device() != nullptr;
}

double CaptureConnection::videoMaxScaleAndCropFactor() const {
  auto camera = device();
  return camera ? camera->maxScaleAndCropFactor : 1;
}

void CaptureConnection::setVideoScaleAndCropFactor(double factor) {
  // With a maximum of 16, a factor of 20 becomes 16 and 0.5 becomes 1. Without a camera the
  // maximum is 1, so the result is 1. The camera's maximum must not be below 1, because std::clamp
  // needs ordered bounds.
  scaleAndCrop_ = std::clamp(factor, 1.0, videoMaxScaleAndCropFactor());
}

CaptureOutput::CaptureOutput() : connection_(std::make_shared<CaptureConnection>(this)) {}

CaptureOutput::~CaptureOutput() = default;

std::shared_ptr<CaptureConnection> CaptureOutput::connectionWithMediaTypeVideo() const {
  // Callers get the same connection object each time, so its orientation, mirroring and crop
  // settings outlast a change of input, and still capture can compare pointers.
  if (!session_ || session_->inputs().empty()) return nullptr;
  return connection_;
}

std::optional<Data> CaptureOutput::shoot() const {
  auto camera = connection_->device();
  // Checked before the scene is requested, so a capture in a stopped session does not trigger a
  // costly drawing.
  if (!connection_->isActive() || !camera) return std::nullopt;
  auto scene = camera->currentScene();
  if (!scene) return std::nullopt;
  return scene->jpegData(0.9);
}

std::vector<FlashMode> CapturePhotoOutput::supportedFlashModes() const {
  auto camera = connection_->device();
  if (!camera || !camera->hasFlash()) return {FlashMode::Off};
  return {FlashMode::Off, FlashMode::On, FlashMode::Auto};
}

bool CapturePhotoOutput::capturePhoto(const CapturePhotoSettings& settings, Delegate delegate) {
  OS_ASSERT_MAIN_THREAD();
  auto modes = supportedFlashModes();
  // The settings default to Auto, which is refused when the camera has no flash or no camera is
  // connected. The delegate is then never called, so callers must check the result.
  if (std::find(modes.begin(), modes.end(), settings.flashMode) == modes.end()) {
    os::logError("capture: photo settings with a flash mode the camera does not support");
    return false;
  }
  // Recorded before the shot, so an accepted capture that yields no photo is listed too.
  flashModes_.push_back(settings.flashMode);
  // Taken now and delivered later: changing the scene or stopping the session after this call does
  // not affect the photo.
  auto jpeg = shoot();
  MainQueue::async([delegate = std::move(delegate), jpeg = std::move(jpeg)]() mutable {
    if (!delegate) return;
    if (jpeg)
      delegate(std::move(jpeg), std::nullopt);
    else
      delegate(std::nullopt, std::string("The capture carried no photo."));
  });
  return true;
}

void CaptureStillImageOutput::captureStillImageAsynchronously(
    const std::shared_ptr<CaptureConnection>& connection, Completion completion) {
  OS_ASSERT_MAIN_THREAD();
  // A connection of another output yields no data. A null one does match when this output has no
  // camera, but shoot() then returns nothing, so the completion gets the error either way.
  std::optional<Data> jpeg = connection == connectionWithMediaTypeVideo() ? shoot() : std::nullopt;
  MainQueue::async([completion = std::move(completion), jpeg = std::move(jpeg)]() mutable {
    if (!completion) return;
    if (jpeg)
      completion(std::move(jpeg), std::nullopt);
    else
      completion(std::nullopt, std::string("No sample buffer."));
  });
}

// ---- session ----

CaptureSession::~CaptureSession() {
  // Outputs are shared and may outlive the session; clearing the pointer makes them report no
  // connection and lets another session take them.
  for (auto& o : outputs_) o->session_ = nullptr;
}

bool CaptureSession::canAddInput(const std::shared_ptr<CaptureDeviceInput>& input) const {
  // To switch cameras, remove the old input first; addInput() ignores a second one without an
  // error.
  return input && inputs_.empty();
}

void CaptureSession::addInput(std::shared_ptr<CaptureDeviceInput> input) {
  OS_ASSERT_MAIN_THREAD();
  if (canAddInput(input)) inputs_.push_back(std::move(input));
}

void CaptureSession::removeInput(const std::shared_ptr<CaptureDeviceInput>& input) {
  OS_ASSERT_MAIN_THREAD();
  inputs_.erase(std::remove(inputs_.begin(), inputs_.end(), input), inputs_.end());
}

bool CaptureSession::canAddOutput(const std::shared_ptr<CaptureOutput>& output) const {
  // An output belongs to one session at a time, so adding it twice, even to the same session, is
  // refused.
  return output && !output->session_;
}

void CaptureSession::addOutput(std::shared_ptr<CaptureOutput> output) {
  OS_ASSERT_MAIN_THREAD();
  if (!canAddOutput(output)) return;
  // Must come before the move below, which leaves output empty.
  output->session_ = this;
  outputs_.push_back(std::move(output));
}

void CaptureSession::commitConfiguration() {
  // Pairs may nest and only the outermost commit counts: two begins and two commits add 1. A
  // commit without a begin changes nothing.
  if (configuring_ > 0 && --configuring_ == 0) ++configurations_;
}

// ---- motion ----

MotionManager::MotionManager() = default;

// Takes the raw pointer off the shared list before the object goes away.
MotionManager::~MotionManager() {
  stopDeviceMotionUpdates();
}

bool MotionManager::deviceMotionAvailable() {
  return state().motionAvailable;
}

void MotionManager::setDeviceMotionAvailable(bool available) {
  state().motionAvailable = available;
}

void MotionManager::pushGravity(const Gravity& gravity) {
  // A handler may stop its own manager: deliver to a copy of the list.
  auto managers = state().motionManagers;
  for (MotionManager* m : managers) {
    auto& live = state().motionManagers;
    // An earlier handler may have stopped or destroyed this manager, so the pointer is looked up
    // in the live list before it is used. A manager started during the push waits for the next
    // one.
    if (std::find(live.begin(), live.end(), m) == live.end()) continue;
    // A copy, because a handler that stops its own manager clears handler_ while it is running.
    auto handler = m->handler_;
    if (handler) handler(gravity);
  }
}

void MotionManager::startDeviceMotionUpdates(Handler handler) {
  // An empty handler, or a device without motion, leaves updates that already run as they are.
  if (!handler || !deviceMotionAvailable()) return;
  // Read before handler_ is replaced: starting again swaps the handler but must not list the
  // manager twice, or it would receive each push twice.
  const bool running = static_cast<bool>(handler_);
  handler_ = std::move(handler);
  if (!running) state().motionManagers.push_back(this);
}

void MotionManager::stopDeviceMotionUpdates() {
  handler_ = nullptr;
  // A manager may be destroyed after the shared state is gone; there is then no list to leave.
  if (!Singleton<CaptureState>::exists()) return;
  auto& live = state().motionManagers;
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

}  // namespace os
