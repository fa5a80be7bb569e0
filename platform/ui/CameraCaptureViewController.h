#pragma once
// A full-screen camera screen for subclasses to put their controls on: it owns the capture
// session (a camera input, a photo output and a movie output), the live preview filling the view,
// the camera permission (asked when undecided; when refused, an alert that leads to the system
// settings) and the gestures (tap to focus, double tap to switch cameras, pinch to zoom). The
// rear camera comes first. It takes photos and records movies into its temporary folder, with no
// length limit of its own, and tells its event receiver what happened, always on the main queue.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Capture.h"
#include "platform/device/CaptureMovieFileOutput.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/VideoPreviewLayer.h"
#include "platform/ui/ViewController.h"

namespace ui {

class CameraCaptureViewController;

// What the camera screen reports; every event is optional (does nothing by default).
class CameraCaptureDelegate {
 public:
  virtual ~CameraCaptureDelegate() = default;
  virtual void cameraSessionDidStart(CameraCaptureViewController&) {}
  virtual void cameraSessionDidStop(CameraCaptureViewController&) {}
  virtual void cameraDidTakePhoto(CameraCaptureViewController&, const ImagePtr& photo) {
    (void)photo;
  }
  virtual void cameraDidBeginRecording(CameraCaptureViewController&) {}
  // The stop was asked for while the recording ran; the file follows.
  virtual void cameraDidFinishRecording(CameraCaptureViewController&) {}
  // The recorded movie's file ("file://" address), complete.
  virtual void cameraDidFinishProcessingVideo(CameraCaptureViewController&,
                                              const std::string& fileURL) {
    (void)fileURL;
  }
  virtual void cameraDidFailToRecord(CameraCaptureViewController&, const std::string& error) {
    (void)error;
  }
  virtual void cameraDidSwitchCameras(CameraCaptureViewController&) {}
  virtual void cameraDidFocus(CameraCaptureViewController&, Point point) { (void)point; }
  virtual void cameraDidChangeZoom(CameraCaptureViewController&, double zoom) { (void)zoom; }
  virtual void cameraDidFailToConfigure(CameraCaptureViewController&) {}
  virtual void cameraNotAuthorized(CameraCaptureViewController&) {}
};

class CameraCaptureViewController : public ViewController {
 public:
  CameraCaptureViewController();
  ~CameraCaptureViewController() override;

  // Settings.
  std::weak_ptr<CameraCaptureDelegate> cameraDelegate() const { return delegate_; }
  void setCameraDelegate(std::weak_ptr<CameraCaptureDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  // A session preset ("AVCaptureSessionPreset1280x720", ...), used when the session starts.
  const std::string& videoQuality() const { return videoQuality_; }
  void setVideoQuality(std::string preset) { videoQuality_ = std::move(preset); }
  bool shouldUseDeviceOrientation() const { return useDeviceOrientation_; }
  void setShouldUseDeviceOrientation(bool on) { useDeviceOrientation_ = on; }
  os::FlashMode flashMode() const { return flashMode_; }
  void setFlashMode(os::FlashMode mode) { flashMode_ = mode; }

  // Operations; each does nothing while the session does not run.
  void takePhoto();
  void startVideoRecording();
  void stopVideoRecording();
  void switchCamera();

  // State.
  bool isSessionRunning() const { return session_ && session_->isRunning(); }
  bool isVideoRecording() const { return movieOutput_ && movieOutput_->isRecording(); }
  os::CaptureDevicePosition currentCamera() const { return position_; }
  double zoom() const { return zoom_; }
  const std::shared_ptr<os::CaptureSession>& session() const { return session_; }
  const std::shared_ptr<os::CapturePhotoOutput>& photoOutput() const { return photoOutput_; }
  const std::shared_ptr<os::CaptureMovieFileOutput>& movieOutput() const { return movieOutput_; }
  const std::shared_ptr<VideoPreviewLayer>& previewLayer() const { return previewLayer_; }

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  bool prefersStatusBarHidden() const override { return true; }

 private:
  void startSession();
  bool attachCamera(os::CaptureDevicePosition position);
  void showAccessPrompt();
  void focusTapped(GestureRecognizer& gesture);
  void pinched(PinchGestureRecognizer& gesture);
  std::shared_ptr<CameraCaptureDelegate> receiver() const { return delegate_.lock(); }

  std::weak_ptr<CameraCaptureDelegate> delegate_;
  std::string videoQuality_ = "AVCaptureSessionPresetHigh";
  bool useDeviceOrientation_ = false;
  os::FlashMode flashMode_ = os::FlashMode::Off;
  os::CaptureDevicePosition position_ = os::CaptureDevicePosition::Back;
  double zoom_ = 1;
  double zoomAtPinchStart_ = 1;
  bool configured_ = false;
  std::shared_ptr<os::CaptureSession> session_;
  std::shared_ptr<os::CaptureDeviceInput> input_;
  std::shared_ptr<os::CapturePhotoOutput> photoOutput_;
  std::shared_ptr<os::CaptureMovieFileOutput> movieOutput_;
  std::shared_ptr<VideoPreviewLayer> previewLayer_;
};

}  // namespace ui
