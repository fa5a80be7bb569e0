#pragma once
// The in-app camera of the room check: takes one photo or records one video (at most
// `maxVideoDuration` seconds, stopped by its own record timer), pushes the matching preview, and
// leaves the hand-back to it: once the person confirms there, `captureBlock` receives the new
// material file's name and kind. Its opener sets `captureType` and `captureBlock` and presents it
// inside a navigation controller. Main thread only.
#include <memory>
#include <string>

#include "online_check/camera/CaptureType.h"
#include "online_check/camera/PLCameraButton.h"
#include "platform/os/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CameraCaptureViewController.h"
#include "platform/ui/Label.h"

class PLCameraViewController : public ui::CameraCaptureViewController,
                               public ui::CameraCaptureDelegate {
 public:
  PLCameraViewController();
  ~PLCameraViewController() override;

  PLCaptureBlock captureBlock;  // empty: nobody is told
  CaptureType captureType = CaptureType::photo;
  CameraState currentState() const { return currentState_; }
  // Shows the recording badge for `recording`, the mode label otherwise.
  void setCurrentState(CameraState state);
  double maxVideoDuration = 60;
  double recordedLength = 0;
  const std::shared_ptr<os::Timer>& recordTimer() const { return recordTimer_; }
  const std::shared_ptr<ui::View>& recordingView();
  const std::shared_ptr<ui::Label>& typeLabel();
  const std::shared_ptr<PLCameraButton>& shotBtn() const { return shotBtn_; }
  double interval = 0.5;

  void setupControls();
  void switchPressed();
  void flashPressed();
  void closePressed();
  void shotPressed();
  void startRecordTimer();
  void updateRecordProgress();

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  // Events of the camera.
  void cameraDidTakePhoto(ui::CameraCaptureViewController&, const ui::ImagePtr& photo) override;
  void cameraDidBeginRecording(ui::CameraCaptureViewController&) override;
  void cameraDidFinishRecording(ui::CameraCaptureViewController&) override;
  void cameraDidFinishProcessingVideo(ui::CameraCaptureViewController&,
                                      const std::string& fileURL) override;
  void cameraDidSwitchCameras(ui::CameraCaptureViewController&) override;
  void cameraDidFocus(ui::CameraCaptureViewController&, ui::Point point) override;
  void cameraDidChangeZoom(ui::CameraCaptureViewController&, double zoom) override;

 private:
  void stopRecordTimer();

  CameraState currentState_ = CameraState::initial;
  std::shared_ptr<os::Timer> recordTimer_;
  std::shared_ptr<ui::View> recordingView_;
  std::shared_ptr<ui::Label> typeLabel_;
  std::shared_ptr<PLCameraButton> shotBtn_ = std::make_shared<PLCameraButton>();
  std::shared_ptr<ui::Button> closeBtn_;
  std::shared_ptr<ui::Button> flashBtn_;
  std::shared_ptr<ui::Button> switchBtn_;
};
