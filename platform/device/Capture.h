#pragma once
// Cameras and capture, scripted by the host or a test: the camera authorisation, the capture
// devices the phone has (by position, each with what it supports and a scene image standing for
// what its lens sees), device inputs, the session, the photo and still-image outputs that turn
// the scene into JPEG data, and the outputs' video connection. Results arrive on the main queue.
// Main thread only; reset with the process.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/os/Object.h"
#include "platform/os/Value.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

namespace os {

enum class CameraAuthorizationStatus {
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  Authorized = 3
};

// Camera permission. Not determined until set; a request answers with `requestAnswer` and
// records the choice (authorised or denied).
class CameraAuthorization final {
 public:
  static CameraAuthorization& shared();
  CameraAuthorizationStatus status() const { return status_; }
  void setStatus(CameraAuthorizationStatus status) { status_ = status; }
  // Asks the person when not determined (answered on the main queue); otherwise answers with
  // the current status.
  void requestAccess(std::function<void(bool granted)> completion);
  bool requestAnswer = true;

 private:
  CameraAuthorizationStatus status_ = CameraAuthorizationStatus::NotDetermined;
};

enum class CaptureDevicePosition { Unspecified = 0, Back = 1, Front = 2 };
enum class FlashMode { Off = 0, On = 1, Auto = 2 };
enum class TorchMode { Off = 0, On = 1, Auto = 2 };
enum class FocusMode { Locked = 0, AutoFocus = 1, ContinuousAutoFocus = 2 };
enum class ExposureMode { Locked = 0, AutoExpose = 1, ContinuousAutoExposure = 2 };
enum class WhiteBalanceMode { Locked = 0, AutoWhiteBalance = 1, ContinuousAutoWhiteBalance = 2 };

class CaptureDevice final : public Object {
 public:
  explicit CaptureDevice(CaptureDevicePosition position) : position_(position) {}

  // The phone's cameras (the host or a test sets them; none by default).
  static std::vector<std::shared_ptr<CaptureDevice>>& all();
  // The default video camera: the first back camera, else the first one; nullptr without any.
  static std::shared_ptr<CaptureDevice> defaultVideoDevice();
  // Built-in wide-angle cameras at the position (any position for Unspecified).
  static std::vector<std::shared_ptr<CaptureDevice>> discover(CaptureDevicePosition position);

  CaptureDevicePosition position() const { return position_; }

  // Configuration: every setter below needs the lock.
  bool lockForConfiguration(std::string* error = nullptr);
  void unlockForConfiguration() { locked_ = false; }
  bool isLocked() const { return locked_; }

  bool hasFlash() const { return hasFlash_; }
  bool isFlashModeSupported(FlashMode mode) const { return hasFlash_ || mode == FlashMode::Off; }
  FlashMode flashMode() const { return flashMode_; }
  void setFlashMode(FlashMode mode);
  bool isTorchModeSupported(TorchMode mode) const { return hasFlash_ || mode == TorchMode::Off; }
  TorchMode torchMode() const { return torchMode_; }
  void setTorchMode(TorchMode mode);
  bool isWhiteBalanceModeSupported(WhiteBalanceMode mode) const {
    return whiteBalanceModes_.count(mode) > 0;
  }
  WhiteBalanceMode whiteBalanceMode() const { return whiteBalanceMode_; }
  void setWhiteBalanceMode(WhiteBalanceMode mode);
  bool isFocusPointOfInterestSupported() const { return focusSupported_; }
  bool isFocusModeSupported(FocusMode mode) const {
    return focusSupported_ || mode == FocusMode::Locked;
  }
  ui::Point focusPointOfInterest() const { return focusPoint_; }
  void setFocusPointOfInterest(ui::Point p);
  FocusMode focusMode() const { return focusMode_; }
  void setFocusMode(FocusMode mode);
  bool isExposurePointOfInterestSupported() const { return exposureSupported_; }
  bool isExposureModeSupported(ExposureMode mode) const {
    return exposureSupported_ || mode == ExposureMode::Locked;
  }
  ui::Point exposurePointOfInterest() const { return exposurePoint_; }
  void setExposurePointOfInterest(ui::Point p);
  ExposureMode exposureMode() const { return exposureMode_; }
  void setExposureMode(ExposureMode mode);

  // What the host or a test sets.
  bool hasFlash_ = true;
  bool focusSupported_ = true;
  bool exposureSupported_ = true;
  std::set<WhiteBalanceMode> whiteBalanceModes_{WhiteBalanceMode::AutoWhiteBalance,
                                                WhiteBalanceMode::ContinuousAutoWhiteBalance};
  bool lockFails = false;   // lockForConfiguration refuses
  bool inputFails = false;  // no input can be made from it
  double maxScaleAndCropFactor = 16;
  ui::ImagePtr scene;  // what the lens sees; nullptr: captures carry no photo
  // Draws the scene the first time a capture needs it, for a phone whose scene is costly to
  // draw and may never be used (it becomes `scene`).
  std::function<ui::ImagePtr()> drawScene;
  // `scene`, drawn first when it is still to be drawn.
  ui::ImagePtr currentScene();

 private:
  bool requireLock(const char* what) const;

  CaptureDevicePosition position_;
  bool locked_ = false;
  FlashMode flashMode_ = FlashMode::Off;
  TorchMode torchMode_ = TorchMode::Off;
  WhiteBalanceMode whiteBalanceMode_ = WhiteBalanceMode::ContinuousAutoWhiteBalance;
  ui::Point focusPoint_{0.5, 0.5};
  FocusMode focusMode_ = FocusMode::ContinuousAutoFocus;
  ui::Point exposurePoint_{0.5, 0.5};
  ExposureMode exposureMode_ = ExposureMode::ContinuousAutoExposure;
};

class CaptureDeviceInput final : public Object {
 public:
  // nullptr (and the reason in `error`) when there is no device or it gives no input.
  static std::shared_ptr<CaptureDeviceInput> make(const std::shared_ptr<CaptureDevice>& device,
                                                  std::string* error = nullptr);
  explicit CaptureDeviceInput(std::shared_ptr<CaptureDevice> device) : device_(std::move(device)) {}
  const std::shared_ptr<CaptureDevice>& device() const { return device_; }

 private:
  std::shared_ptr<CaptureDevice> device_;
};

class CaptureSession;
class CaptureOutput;

// The video connection of an output in a session with a camera input.
class CaptureConnection final : public Object {
 public:
  explicit CaptureConnection(CaptureOutput* output) : output_(output) {}
  // In a running session with a camera input.
  bool isActive() const;
  bool isVideoOrientationSupported() const { return true; }
  int videoOrientation() const { return videoOrientation_; }  // 1 portrait ... 4 landscape left
  void setVideoOrientation(int orientation) { videoOrientation_ = orientation; }
  double videoScaleAndCropFactor() const { return scaleAndCrop_; }
  // Kept within 1 and the maximum, as the platform does.
  void setVideoScaleAndCropFactor(double factor);
  double videoMaxScaleAndCropFactor() const;
  bool isVideoMirroringSupported() const { return true; }
  bool isVideoMirrored() const { return mirrored_; }
  void setVideoMirrored(bool mirrored) { mirrored_ = mirrored; }
  // The camera feeding it (nullptr when none).
  std::shared_ptr<CaptureDevice> device() const;

 private:
  CaptureOutput* output_;
  int videoOrientation_ = 1;
  double scaleAndCrop_ = 1;
  bool mirrored_ = false;
};

class CaptureOutput : public Object {
 public:
  CaptureOutput();
  ~CaptureOutput() override;
  // The video connection while the output is in a session with a camera input; else nullptr.
  std::shared_ptr<CaptureConnection> connectionWithMediaTypeVideo() const;
  CaptureSession* session() const { return session_; }

 protected:
  // The JPEG of the camera's scene, or nullopt without a scene or camera.
  std::optional<Data> shoot() const;
  std::shared_ptr<CaptureConnection> connection_;

 private:
  friend class CaptureSession;
  friend class CaptureConnection;
  CaptureSession* session_ = nullptr;
};

struct CapturePhotoSettings {
  FlashMode flashMode = FlashMode::Auto;
};

class CapturePhotoOutput final : public CaptureOutput {
 public:
  // The photo's JPEG data (nullopt when the capture carried none) and an error text.
  using Delegate = std::function<void(std::optional<Data> jpeg, std::optional<std::string> error)>;
  // The flash modes of the camera feeding it (off only without one).
  std::vector<FlashMode> supportedFlashModes() const;
  // Refuses (returns false, delivers nothing) settings whose flash mode the camera lacks, as the
  // platform does; otherwise the photo is delivered on the main queue.
  bool capturePhoto(const CapturePhotoSettings& settings, Delegate delegate);
  // The flash mode of each capture taken, in order.
  const std::vector<FlashMode>& capturedFlashModes() const { return flashModes_; }

 private:
  std::vector<FlashMode> flashModes_;
};

class CaptureStillImageOutput final : public CaptureOutput {
 public:
  // The sample's JPEG data, nullopt when there is none (an inactive connection, no scene).
  using Completion =
      std::function<void(std::optional<Data> jpeg, std::optional<std::string> error)>;
  void captureStillImageAsynchronously(const std::shared_ptr<CaptureConnection>& connection,
                                       Completion completion);
};

class CaptureSession final : public Object {
 public:
  ~CaptureSession() override;
  const std::string& sessionPreset() const { return preset_; }
  void setSessionPreset(std::string preset) { preset_ = std::move(preset); }

  // One camera input at a time.
  bool canAddInput(const std::shared_ptr<CaptureDeviceInput>& input) const;
  void addInput(std::shared_ptr<CaptureDeviceInput> input);
  void removeInput(const std::shared_ptr<CaptureDeviceInput>& input);
  const std::vector<std::shared_ptr<CaptureDeviceInput>>& inputs() const { return inputs_; }
  bool canAddOutput(const std::shared_ptr<CaptureOutput>& output) const;
  void addOutput(std::shared_ptr<CaptureOutput> output);
  const std::vector<std::shared_ptr<CaptureOutput>>& outputs() const { return outputs_; }

  void beginConfiguration() { ++configuring_; }
  void commitConfiguration();
  bool isConfiguring() const { return configuring_ > 0; }
  int configurationCount() const { return configurations_; }

  void startRunning() { running_ = true; }
  void stopRunning() { running_ = false; }
  bool isRunning() const { return running_; }

 private:
  std::string preset_ = "AVCaptureSessionPresetHigh";
  std::vector<std::shared_ptr<CaptureDeviceInput>> inputs_;
  std::vector<std::shared_ptr<CaptureOutput>> outputs_;
  int configuring_ = 0;
  int configurations_ = 0;
  bool running_ = false;
};

// Device motion: gravity in g along the device's axes, pushed by the host or a test to every
// manager whose updates run.
class MotionManager final : public Object {
 public:
  struct Gravity {
    double x = 0, y = 0, z = 0;
  };
  using Handler = std::function<void(const Gravity& gravity)>;

  MotionManager();
  ~MotionManager() override;
  // Whether the device has motion sensors (true unless the host or a test says otherwise).
  static bool deviceMotionAvailable();
  static void setDeviceMotionAvailable(bool available);
  // Delivers the gravity to the handlers of the running managers (on the calling thread).
  static void pushGravity(const Gravity& gravity);

  bool isDeviceMotionAvailable() const { return deviceMotionAvailable(); }
  double deviceMotionUpdateInterval = 0.01;
  void startDeviceMotionUpdates(Handler handler);
  void stopDeviceMotionUpdates();
  bool isDeviceMotionActive() const { return static_cast<bool>(handler_); }

 private:
  Handler handler_;
};

}  // namespace os
